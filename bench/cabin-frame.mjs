// The airliner cabin's frame in headless Chromium with software WebGL at 1280 × 720: the time between
// animation frames while the cabin runs, standing at the door looking down the aisle (once settled there) and seated in 1A
// during the climb (the windows streaming clouds, the seat screen redrawn), beside an empty three.js scene
// drawn by a renderer of the same kind and size. Prints the medians, their ratios to the empty scene and to
// the 16.7 ms budget of a 60 Hz display, the drawing-buffer size, the load average, and for each view the
// median time of drawing the cabin once (render plus a one-pixel read, which waits for the drawing), which
// shows gains that the 60 Hz frame pacing hides.
// Usage: node bench/cabin-frame.mjs [frames]   (after staging; GH_BUILD=<dir> picks another staged tree)
import os from 'node:os';
import { serveTree } from '../tests/lib/static-server.mjs';
import { launchBrowser } from '../tests/lib/browser.mjs';
import { median, frameIntervals, emptyScenePage, peerMedian, openPlace, drawTime } from './lib/frames.mjs';

const FRAMES = Number(process.argv[2]) || 90;
const BUDGET = 1000 / 60;

const server = await serveTree(undefined, { '/bench-empty.html': emptyScenePage('#cfccc5') });
const browser = await launchBrowser();
try {
  const size = { width: 1280, height: 720, deviceScaleFactor: 1 };
  const empty = await peerMedian(browser, server.url, size, FRAMES);

  const { page, context } = await openPlace(browser, server.url, size, { place: 'plane', enter: 'enterPlane', canvas: '#pcabin canvas' });
  // every seated person's picture in, so the frames measured draw the whole family
  await page.waitForFunction(() => {
    const s = window.placeModule.cabinState();
    return s && s.family.mesh.visible;
  }, null, { timeout: 600000, polling: 500 });
  // settled at the door first: a room that cannot keep a 60 Hz display on this machine lowers its drawing
  // size once within its first couple of seconds, and the settled frame is what a player then gets
  await frameIntervals(page, 150);
  const buffer = await page.evaluate(() => { const c = document.querySelector('#pcabin canvas'); return `${c.width} × ${c.height}`; });
  const standing = median(await frameIntervals(page, FRAMES));
  const standingDraw = await drawTime(page, 'cabinState');
  await page.evaluate(() => {
    const s = window.placeModule.cabinState();
    Object.assign(s.walker, { x: -1.3, z: 0.15 });
    window.dispatchEvent(new KeyboardEvent('keydown', { code: 'Space' }));
    s.flightSpeed = 30;
  });
  await page.waitForFunction(() => {
    const f = window.placeModule.cabinState().flight;
    return f.phase === 'climb' && f.t > 12;
  }, null, { timeout: 600000, polling: 500 });
  await page.evaluate(() => { window.placeModule.cabinState().flightSpeed = 1; });
  const seated = median(await frameIntervals(page, FRAMES));
  const seatedDraw = await drawTime(page, 'cabinState');
  await context.close();

  console.log(`load average ${os.loadavg().map((x) => x.toFixed(1)).join(' ')} on ${os.cpus().length} cores; cabin drawing buffer ${buffer}`);
  console.log(`empty three.js scene median frame ${empty.toFixed(2)} ms`);
  for (const [name, ms, draw] of [['standing at the door', standing, standingDraw], ['seated in the climb', seated, seatedDraw]]) {
    console.log(`cabin ${name}: median frame ${ms.toFixed(2)} ms; ratio to empty ${(ms / empty).toFixed(2)}; `
      + `to the 60 Hz budget ${(ms / BUDGET).toFixed(2)} (target below 1: median under ${BUDGET.toFixed(1)} ms); `
      + `drawing ${draw.toFixed(1)} ms`);
  }
} finally {
  await browser.close();
  await server.close();
}
