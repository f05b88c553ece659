// The late riser in headless Chromium with one of her photographs missing (a 404): the scene still starts
// (the wait for pictures is capped), runs its clock to the end, and shows the room's big coin over the exit
// pipe, so the coin Family Play's castle needs can always be had. And her room's framing at every window
// shape: the clock, her head and her bubble in the picture, below the counters.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { photoRect, bubbleAt } from '../web/game/setpieces/tiblo.js';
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

test('at 4:3, 16:10, 16:9, 21:9 and 32:9 the clock, her head and her bubble stay in the picture, the bubble by her mouth', () => {
  const points = JSON.parse(fs.readFileSync(path.resolve(process.env.GH_BUILD || 'build', 'webroot/game/assets/real/rooms/tiblo/points.json'), 'utf8')).pictures;
  const COUNTERS = 24; // the counters' and the room name's bottom
  for (const aspect of [4 / 3, 16 / 10, 16 / 9, 21 / 9, 32 / 9]) {
    const vh = 192, vw = vh * aspect, r = photoRect(vw, vh);
    const at = ([fx, fy]) => [r.x + fx * r.w, r.y + fy * r.h];
    const R = 0.095 * 1.12 * r.h, [cx, cy] = at([0.72, 0.3]);
    const boxes = {
      clock: [cx - R, cy - R, cx + R, cy + R],
      'head sitting up': [...at(points.sit.head), ...at(points.sit.head)],
      'head on the edge': [...at(points.edge.head), ...at(points.edge.head)],
      'head walking out': [...at([0.53, 0.25]), ...at([0.93, 0.25])],
    };
    const b = bubbleAt(r, vw, points.sit.head);
    boxes.bubble = [b.x - b.w / 2, b.y - b.h / 2, b.x + b.w / 2, b.y + b.h / 2];
    for (const [name, [x0, y0, x1, y1]] of Object.entries(boxes)) {
      assert.ok(x0 >= 0 && x1 <= vw && y0 >= COUNTERS && y1 <= vh, `${aspect.toFixed(2)}: ${name} at ${[x0, y0, x1, y1].map(Math.round)} in ${Math.round(vw)} × ${vh}`);
    }
    assert.ok(boxes.bubble[2] < boxes.clock[0] || boxes.bubble[3] < boxes.clock[1], `${aspect.toFixed(2)}: the bubble clear of the clock`);
    const [mx, my] = at(points.sit.head);
    assert.ok(Math.hypot(b.tip[0] - mx, b.tip[1] - my) < 0.05 * r.h && b.tip[1] > b.root[1] && b.tip[0] < b.root[0], `${aspect.toFixed(2)}: the tail points down to her mouth`);
  }
});
