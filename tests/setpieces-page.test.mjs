// The shared picture wait in the real page: a room show whose pictures all answer 404 still starts at once
// (a failed picture counts as settled), measured on the game's own clock, never past the 8 s cap.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

test('a show whose pictures 404 starts within 8 s of play', async () => {
  const { context, page, errors } = await openPage(browser, server.url, { width: 960, height: 540 });
  await page.route('**/assets/real/rooms/tiblo/**', (route) => route.fulfill({ status: 404, body: '' }));
  await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 15000 });
  const slot = await page.evaluate(() => GH_LEVELS.findIndex((f) => f().key === '1-1'));
  await page.evaluate((s) => GH.go('intro', { slot: s }), slot);
  await page.waitForFunction(() => GH.scene === 'level' && GH.P, null, { timeout: 10000 });
  await page.evaluate(() => GH.warpTo('tiblo'));
  await page.waitForFunction(() => GH.LV.room === 'tiblo' && GH.LV.tiblo && GH.LV.tiblo.t > 0, null, { timeout: 20000 });
  const seen = await page.evaluate(() => ({
    waited: GH.LV.t - GH.LV.tiblo.t,
    failed: GH.LV.tiblo.wait.pictures.filter((img) => img.complete && !img.naturalWidth).length,
  }));
  assert.ok(seen.waited < 8, `started after ${seen.waited} s of play`);
  assert.equal(seen.failed, 5);
  assert.ok(errors.some((e) => /^404 .*tiblo/.test(e)));
  await context.close();
});
