// Screenshots of every menu scene and the world map at a wide and a narrow window, written to
// <build>/screens/ for a person to look at; the run itself checks that no scene throws while drawn.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';

const OUT = path.resolve(process.env.GH_BUILD || 'build', 'screens');
const SIZES = { wide: [1280, 600], narrow: [640, 480] };

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); fs.mkdirSync(OUT, { recursive: true }); });
after(async () => { await browser?.close(); await server?.close(); });

const scriptErrors = (errors) => errors.filter((e) => !/^404 .*\/assets\//.test(e));

// [file name, what to do in the page before the picture]
const SHOTS = [
  ['title', () => GH.go('title')],
  ['mode', () => GH.go('mode')],
  ['select', () => GH.go('select')],
  ['settings', () => GH.go('settings', { back: 'title' })],
  ['remap', () => GH.go('remap', { back: 'title' })],
  ['gameover', () => GH.go('gameover')],
  ['ending', () => GH.go('ending')],
  ['intro', () => GH.go('intro', { slot: 1 })],
  ['map', () => GH.go('map')],
  ['map-cleared', () => GH.go('map', { justCleared: 2, needBig: true })],
  ['map-opening', () => {
    window.GH_UNLK_FREEZE = 2.95;
    Object.assign(GH.save, { fam: { on: true, level: 0, unl: 2, doneL: { 0: true }, coins: {} } });
    GH.go('map', { justCleared: 0, opened: 1 });
  }],
];

for (const [size, [width, height]] of Object.entries(SIZES)) {
  test(`every menu scene and the map drawn at ${width} × ${height}`, async () => {
    const { context, page, errors } = await openPage(browser, server.url, { width, height });
    await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 15000 });
    for (const [name, act] of SHOTS) {
      await page.evaluate(act);
      await page.waitForTimeout(name === 'ending' ? 1500 : 500);
      await page.screenshot({ path: path.join(OUT, `${size}-${name}.png`) });
    }
    await page.evaluate(() => { delete window.GH_UNLK_FREEZE; GH.save.fam = null; GH.go('intro', { slot: 0 }); });
    await page.waitForFunction(() => GH.scene === 'level');
    await page.keyboard.press('Enter');
    await page.waitForTimeout(400);
    await page.screenshot({ path: path.join(OUT, `${size}-pause.png`) });
    await page.evaluate(() => GH.go('settings', { back: 'pause' }));
    await page.waitForTimeout(300);
    await page.screenshot({ path: path.join(OUT, `${size}-settings-over-level.png`) });
    assert.deepEqual(scriptErrors(errors), []);
    await context.close();
  });
}
