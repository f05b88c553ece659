// The rooftop sukkah's frame in headless Chromium with software WebGL at 1280 × 720 (pixel ratio 1): the
// time between animation frames with the player standing in the sukkah's opening looking down the table
// (the family, the decorations, the lights and the song), beside an empty three.js scene drawn by a
// renderer of the same settings and size. Prints both medians, their ratio and the 16.7 ms budget of a
// 60 Hz display, with the load average, and how long the frame's drawing itself takes.
// Usage: node bench/sukkah-frame.mjs [frames]   (after staging; GH_BUILD=<dir> picks another staged tree)
import os from 'node:os';
import { serveTree } from '../tests/lib/static-server.mjs';
import { launchBrowser } from '../tests/lib/browser.mjs';
import { median, frameIntervals, emptyScenePage, peerMedian, openPlace } from './lib/frames.mjs';

const FRAMES = Number(process.argv[2]) || 120;
const BUDGET = 1000 / 60;

const server = await serveTree(undefined, { '/bench-empty.html': emptyScenePage('#6494c6') });
const browser = await launchBrowser();
try {
  const size = { width: 1280, height: 720, deviceScaleFactor: 1 };
  const empty = await peerMedian(browser, server.url, size, FRAMES);

  const { page, context } = await openPlace(browser, server.url, size, { place: 'roof', enter: 'enterRoof', canvas: '#sukka canvas' });
  await page.waitForFunction(() => {
    const s = window.placeModule.roofState();
    return s && s.people && s.frames > 5;
  }, null, { timeout: 600000, polling: 500 });
  // in the opening, looking down the table, the song playing
  await page.evaluate(() => Object.assign(window.placeModule.roofState().walker, { x: 3.4, z: -0.3, yaw: 0.25, pitch: -0.08 }));
  const room = median(await frameIntervals(page, FRAMES));
  const drop = await page.evaluate(() => window.placeModule.roofState().watch.dropped);
  // the frame's drawing itself (a frame interval is a whole number of 60 Hz ticks): the place's own render
  // timed with a 1-pixel read that waits for it, for a few dozen frames after the intervals were taken
  const work = await page.evaluate((count) => new Promise((done) => {
    const st = window.placeModule.roofState(), r = st.renderer, gl = r.getContext(), render = r.render;
    const px = new Uint8Array(4), t = [];
    r.render = (scene, cam) => {
      const t0 = performance.now();
      render.call(r, scene, cam);
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, px);
      t.push(performance.now() - t0);
      if (t.length === count) { r.render = render; done({ ms: t, ratio: r.getPixelRatio() }); }
    };
  }), Math.max(20, FRAMES / 3));
  await context.close();

  console.log(`load average ${os.loadavg().map((x) => x.toFixed(1)).join(' ')} on ${os.cpus().length} cores`);
  console.log(`sukkah median frame ${room.toFixed(2)} ms; empty three.js scene ${empty.toFixed(2)} ms; ratio ${(room / empty).toFixed(2)}${drop ? ' (resolution dropped by the frame watch)' : ''}`);
  console.log(`sukkah / 60 Hz budget ${(room / BUDGET).toFixed(2)} (target below 1: median under ${BUDGET.toFixed(1)} ms)`);
  console.log(`sukkah frame's drawing (render + finish) median ${median(work.ms).toFixed(1)} ms at pixel ratio ${work.ratio}`);
} finally {
  await browser.close();
  await server.close();
}
