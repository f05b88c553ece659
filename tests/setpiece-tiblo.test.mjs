// The late riser in headless Chromium with one of her photographs missing (a 404): the scene still starts
// (the wait for pictures is capped), runs its clock to the end, and shows the room's big coin over the exit
// pipe, so the coin Family Play's castle needs can always be had.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

test('with a photograph missing the late riser still plays to its end and shows her coin', async () => {
  const { context, page, errors } = await openPage(browser, server.url, { width: 960, height: 540 });
  await context.route('**/assets/real/rooms/tiblo/edge.jpg*', (r) => r.fulfill({ status: 404, body: '' }));
  await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 60000 });
  await page.evaluate(() => GH.go('intro', { slot: 0 }));
  await page.waitForFunction(() => GH.scene === 'level' && GH.P, null, { timeout: 30000 });
  await page.evaluate(() => GH.warpTo('tiblo'));
  await page.waitForFunction(() => GH.LV.tiblo && GH.LV.tiblo.t > 1, null, { timeout: 60000 });
  // she has the room: the player's walking speed is taken away each step, so holding right barely creeps
  await page.keyboard.down('ArrowRight');
  const x0 = await page.evaluate(() => GH.P.x);
  await page.waitForFunction(() => GH.LV.tiblo.t > 2, null, { timeout: 60000 });
  const crept = (await page.evaluate(() => GH.P.x)) - x0;
  assert.ok(crept < 16, `moved ${crept} px in a second of holding right (walking would be 88)`);
  await page.keyboard.up('ArrowRight');
  await page.waitForFunction(() => GH.LV.tiblo.done, null, { timeout: 120000 });
  assert.ok(await page.evaluate(() => GH.LV.bigCoin && GH.LV.bigCoin.shown), 'the coin is shown at the end');
  assert.deepEqual(errors.filter((e) => !e.includes('tiblo/edge.jpg')), []);
  await context.close();
});
