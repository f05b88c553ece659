// The debug handle in the real page: levels loaded and read through it, tiles written, the player's form
// and power-ups applied at the player's position, and a switch to a scene that does not exist refused.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';
import { enterFirstLevel } from './lib/first-level.mjs';

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

test('loadLevel, tile, setTile, setForm and powerUp act on the live level and player', async () => {
  const { context, page, errors } = await openPage(browser, server.url, { width: 960, height: 540 });
  await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 15000 });
  await enterFirstLevel(page);
  const seen = await page.evaluate(() => {
    GH.loadLevel(1, false);
    const out = { level: [GH.game.level, GH.LV.name] };
    out.outside = [GH.tile(-1, 5), GH.tile(3, -1), GH.tile(GH.LV.w, 5)];
    GH.setTile(4, 3, 'B');
    GH.setTile(-1, 3, 'B'); // outside: nothing
    out.written = [GH.tile(4, 3), GH.LV.g[3][4], GH.tile(-1, 3)];
    const P = GH.P, bottom = P.y + P.h, left = P.x;
    GH.setForm(1);
    out.big = [P.form, P.y + P.h === bottom, P.x === left, P.h > 20];
    const lives = GH.game.lives;
    GH.powerUp('1up');
    GH.powerUp('star');
    GH.powerUp('fire');
    out.powers = [GH.game.lives - lives, P.star > 0, P.form];
    return out;
  });
  assert.deepEqual(seen, {
    level: [1, '1-2'],
    outside: ['S', '.', 'S'],
    written: ['B', 'B', 'S'],
    big: [1, true, true, true],
    powers: [1, true, 2],
  });
  assert.deepEqual(errors.filter((e) => !/^404 .*\/assets\//.test(e)), []);
  await context.close();
});

test('go to a scene that is not registered keeps the current scene running', async () => {
  const { context, page, errors } = await openPage(browser, server.url, { width: 960, height: 540 });
  await page.waitForFunction(() => window.GH && GH.scene === 'title', null, { timeout: 15000 });
  const refused = await page.evaluate(() => GH.go('famtotals-missing'));
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => GH.scene === 'mode', null, { timeout: 5000 });
  assert.equal(refused, false);
  assert.equal(errors.length, 1);
  assert.match(errors[0], /famtotals-missing/);
  await context.close();
});
