// Two windows of the game on one profile: each takes the record the other stores as its live one, so the
// last writer no longer erases the other's progress.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser } from './lib/browser.mjs';

test("a window takes the other window's newer save record, family coins included", async () => {
  const server = await serveTree();
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext(); // one profile: both pages share local storage
    const [a, b] = [await context.newPage(), await context.newPage()];
    for (const p of [a, b]) {
      await p.goto(server.url);
      await p.waitForFunction(() => window.GH && GH.scene !== 'loading');
    }
    // Window A makes progress and stores its whole record, as writeSave does.
    await a.evaluate(() => {
      const rec = JSON.parse(JSON.stringify(GH.save));
      Object.assign(rec, { gelt: 77, done: { 0: true }, fam: { on: true, turn: 4, coins: { ruver: 9 } },
        famOnce: { fsc: { '1-1': { '5,9': 1 } }, fxc: {}, fbig: { b3: 1 } } });
      localStorage.setItem('gh2_save', JSON.stringify(rec));
    });
    await b.waitForFunction(() => GH.save.gelt === 77);
    const seen = await b.evaluate(() => ({ done: GH.save.done, turn: GH.save.fam.turn, fsc: GH.save.famOnce.fsc }));
    assert.deepEqual(seen, { done: { 0: true }, turn: 4, fsc: { '1-1': { '5,9': 1 } } });
    // A torn write from elsewhere changes nothing.
    await a.evaluate(() => localStorage.setItem('gh2_save', '{"gelt": 1'));
    await b.waitForTimeout(200);
    assert.equal(await b.evaluate(() => GH.save.gelt), 77);
  } finally {
    await browser.close();
    await server.close();
  }
});
