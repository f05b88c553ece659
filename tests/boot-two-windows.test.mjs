// Two windows of the game on one profile: each joins the record the other stores into its live one, so the
// last writer no longer erases the other's progress (even when both store at the same moment), and a reset
// in one holds in the other.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser } from './lib/browser.mjs';
import { enterFirstLevel, standOnFirstCoin } from './lib/first-level.mjs';

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

test("a window takes the other window's newer save record, family coins included", async () => {
  const context = await browser.newContext(); // one profile: both pages share local storage
  try {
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
    await context.close();
  }
});

test('two windows that store their progress at the same moment both keep both', async () => {
  const context = await browser.newContext();
  try {
    const pages = [await context.newPage(), await context.newPage()];
    for (const p of pages) {
      await p.goto(server.url);
      await p.waitForFunction(() => window.GH && GH.scene !== 'loading');
    }
    // Each finishes a different level and stores its whole record, as writeSave does, at one agreed moment,
    // then stays busy a while so neither sees the other's record before storing its own.
    const at = Date.now() + 500;
    await Promise.all(pages.map((p, i) => p.evaluate(([slot, t]) => {
      while (Date.now() < t);
      GH.save.done[slot] = true;
      GH.save.best[slot] = 100 * (slot + 1);
      localStorage.setItem('gh2_save', JSON.stringify(GH.save));
      while (Date.now() < t + 100);
    }, [i + 1, at])));
    const both = () => JSON.stringify(GH.save.done) === '{"1":true,"2":true}'
      && JSON.stringify(JSON.parse(localStorage.gh2_save).done) === '{"1":true,"2":true}';
    for (const p of pages) await p.waitForFunction(both, null, { timeout: 5000 });
    assert.deepEqual(await pages[0].evaluate(() => JSON.parse(localStorage.gh2_save).best), { 1: 200, 2: 300 });
  } finally {
    await context.close();
  }
});

test('"Reset progress" in one window holds against a coin taken in the other', async () => {
  const context = await browser.newContext({ viewport: { width: 960, height: 540 } });
  try {
    // Progress made earlier, stored before the first page of the profile opens.
    await context.addInitScript(() => {
      if (localStorage.getItem('seeded')) return;
      localStorage.setItem('seeded', '1');
      localStorage.setItem('gh2_save', JSON.stringify({ order2: true, order3: true,
        unlocked: 4, done: { 0: true, 1: true, 2: true }, gelt: 50, char: 16, charChosen: true }));
    });
    const ready = (p) => p.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 15000 });
    const [a, b] = [await context.newPage(), await context.newPage()];
    await a.goto(server.url);
    await b.goto(server.url);
    await Promise.all([ready(a), ready(b)]);
    assert.equal(await b.evaluate(() => GH.save.unlocked), 4);

    // Window A: settings, the reset row (second from the end) twice; the page starts again.
    await a.bringToFront();
    await a.evaluate(() => GH.go('settings'));
    await a.keyboard.press('ArrowUp'); // wraps to the last row
    const last = await (await a.waitForFunction(() => GH.menuSel > 0 && GH.menuSel)).jsonValue();
    await a.keyboard.press('ArrowUp');
    await a.waitForFunction((n) => GH.menuSel === n, last - 1);
    await a.keyboard.press('Enter');
    await a.waitForTimeout(300); // armed
    await a.keyboard.press('Enter');
    await b.waitForFunction(() => GH.save.unlocked === 1);

    // Window B takes a coin in the first level: the player stands on the first loose coin.
    await b.bringToFront();
    await enterFirstLevel(b);
    await standOnFirstCoin(b);
    await b.waitForFunction(() => GH.save.gelt === 1, null, { timeout: 5000 });
    await b.reload();
    await ready(b);
    const kept = await b.evaluate(() => ({ unlocked: GH.save.unlocked, done: GH.save.done, gelt: GH.save.gelt }));
    assert.deepEqual(kept, { unlocked: 1, done: {}, gelt: 1 });
    await ready(a);
    assert.equal(await a.evaluate(() => JSON.parse(localStorage.gh2_save).unlocked), 1);
  } finally {
    await context.close();
  }
});
