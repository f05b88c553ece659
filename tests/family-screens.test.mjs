// Family Play's screens in headless Chromium: "New game" over a saved game, leaving for Single Player, and
// the family totals at the finale's end.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser } from './lib/browser.mjs';
import { frames, waitScene, pause, scriptErrors, startGame, shot } from './lib/family-page.mjs';

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

test('"New game" over a saved game needs a second tap and starts the film; Single Player leaves Family Play', async () => {
  const { context, page } = await startGame(browser, server.url);
  await page.evaluate(() => {
    GH.fam.begin();
    GH.save.fam.coins = { kesli: 7 };
    GH.go('famchoice');
  });
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await frames(page);
  assert.equal(await page.evaluate(() => GH.scene), 'famchoice');
  await shot(page, 'famchoice-armed');
  await page.keyboard.press('Enter');
  await waitScene(page, 'famintro');
  assert.deepEqual(await page.evaluate(() => [GH.save.fam.turn, GH.save.fam.coins]), [0, {}]);

  await page.evaluate(() => { GH.save.single = 5; GH.go('mode'); });
  await frames(page);
  await page.keyboard.press('Enter'); // Single Player, taken on the menu's next frame
  await page.waitForFunction(() => GH.scene !== 'mode', null, { timeout: 15000 });
  assert.deepEqual(await page.evaluate(() => [GH.save.fam.on, GH.save.char]), [false, 5]);
  await context.close();
});

test("?finale&famend: the film's end card leads to the family totals, and a tap leaves them for the title", async () => {
  // Started past its end, the film shows its end card at once; with famend it offers the totals.
  const { context, page, errors } = await startGame(browser, `${server.url}?finale=1&famend=1&auto=1&t=100`);
  await page.waitForFunction(() => GH.finale().cardShown, null, { timeout: 40000 });
  await page.keyboard.press('Enter');
  await waitScene(page, 'famtotals');
  await page.evaluate(() => { GH.save.fam = { on: true, done: true, coins: { ruver: 12, kesli: 30, anwe: 4 } }; });
  await frames(page);
  await shot(page, 'famtotals');
  // in a 4:3 window every member's name stays near the cards' size: a long one has its family name cut short
  await page.setViewportSize({ width: 1024, height: 768 });
  await frames(page);
  const names = await page.evaluate(() => new Promise((done) => {
    const seen = new Map(), proto = CanvasRenderingContext2D.prototype, fill = proto.fillText;
    proto.fillText = function (s, ...rest) {
      if (/^\d+\. /.test(s)) seen.set(s, parseFloat(/([\d.]+)px/.exec(this.font)[1]));
      return fill.call(this, s, ...rest);
    };
    requestAnimationFrame(() => requestAnimationFrame(() => { proto.fillText = fill; done([...seen]); }));
  }));
  const sizes = names.map(([, px]) => px);
  assert.equal(names.length, 22, JSON.stringify(names));
  assert.ok(Math.min(...sizes) >= 0.8 * Math.max(...sizes), JSON.stringify(names));
  assert.ok(names.some(([n]) => n === '18. Luzzi O.'), JSON.stringify(names));
  await shot(page, 'famtotals-4x3');
  await pause(1600);
  await page.mouse.click(480, 300);
  await waitScene(page, 'title');
  assert.equal(await page.evaluate(() => GH.save.fam.on), false);
  assert.deepEqual(scriptErrors(errors), []);
  await context.close();
});
