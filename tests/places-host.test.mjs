// The places' host in the real page: a place module that fails to load (missing, or broken) is logged, the
// player is back in the level as it was with its music, the page keeps running, and the place is remembered
// as failed.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';

let server, browser;
before(async () => {
  server = await serveTree(undefined, { '/js/sukka/roof.js': 'export function openRoof( {' });
  browser = await launchBrowser();
});
after(async () => { await browser?.close(); await server?.close(); });

test('a place module that fails to load leaves the player in the level as it was, and the page runs on', async () => {
  const { context, page, errors } = await openPage(browser, server.url);
  await page.route('**/js/plane/cabin.js*', (r) => r.fulfill({ status: 404, body: '' })); // the missing one
  await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 15000 });
  await page.evaluate(() => {
    GH.loadLevel(0);
    GH.go('level');
    window.musicLog = [];
    const a = window.GHAudio;
    const start = a.startMusic.bind(a), stop = a.stopMusic.bind(a);
    a.startMusic = (m) => { window.musicLog.push(`start ${m}`); return start(m); };
    a.stopMusic = () => { window.musicLog.push('stop'); return stop(); };
  });
  const before = await page.evaluate(() => ({ x: GH.P.x, y: GH.P.y, key: GH.LV.key, gelt: GH.game.gelt }));
  for (const [enter, name] of [['enterRoof', 'roof'], ['enterPlane', 'plane']]) { // broken, missing
    errors.length = 0;
    await page.evaluate((fn) => { window.musicLog.length = 0; GH[fn](); }, enter);
    await page.waitForFunction(() => GH.scene === 'level');
    const seen = await page.evaluate(() => ({
      at: { x: GH.P.x, y: GH.P.y, key: GH.LV.key, gelt: GH.game.gelt }, music: window.musicLog, failed: GH.failedPlaces(),
    }));
    assert.deepEqual(seen.at, before, name);
    const music = await page.evaluate(() => GH.LV.music);
    assert.equal(seen.music[0], 'stop', name);
    assert.deepEqual(seen.music.filter((m) => m.startsWith('start')), [`start ${music}`], name);
    assert.ok(seen.failed.includes(name), name);
    assert.ok(errors.some((e) => e.includes(`the ${name} could not open`)), `${name}: ${errors.join(' | ')}`);
  }
  // The page keeps running: the level still steps and answers the keys.
  await page.keyboard.down('ArrowRight');
  await page.waitForFunction((x) => GH.P.x > x + 8, before.x);
  await page.keyboard.up('ArrowRight');
  await context.close();
});
