// The classroom's frame in headless Chromium with software WebGL in a 1280 × 720 window (the places draw
// fewer pixels there and scale them up; see SOFT_PIXEL_RATIO in js/room3d.js): the time
// between animation frames while the place runs (the player standing inside, the lesson, the boys and the
// teacher moving), beside an empty three.js scene drawn by a renderer of the same settings and size.
// Prints both medians, their ratio and the 16.7 ms budget of a 60 Hz display, with the load average, and
// how long one drawing of the room's view takes.
// Usage: node bench/classroom-frame.mjs [frames]   (after staging; GH_BUILD=<dir> picks another staged tree)
import os from 'node:os';
import { serveTree } from '../tests/lib/static-server.mjs';
import { launchBrowser } from '../tests/lib/browser.mjs';
import { median, frameIntervals, emptyScenePage, peerMedian, openPlace, drawTime } from './lib/frames.mjs';

const FRAMES = Number(process.argv[2]) || 120;
const BUDGET = 1000 / 60;

const server = await serveTree(undefined, { '/bench-empty.html': emptyScenePage('#9fb3c8') });
const browser = await launchBrowser();
try {
  const size = { width: 1280, height: 720, deviceScaleFactor: 1 };
  const empty = await peerMedian(browser, server.url, size, FRAMES);

  const { page, context } = await openPlace(browser, server.url, size, { place: 'classroom', enter: 'enterClassroom', canvas: '#yclass canvas' });
  await page.waitForFunction(() => {
    const s = window.placeModule.classState();
    return s && s.boys && !s.auto;
  }, null, { timeout: 600000, polling: 500 });
  const room = median(await frameIntervals(page, FRAMES));
  const ratio = await page.evaluate(() => window.placeModule.classState().renderer.getPixelRatio());
  const drawing = await drawTime(page, 'classState');
  await context.close();

  console.log(`load average ${os.loadavg().map((x) => x.toFixed(1)).join(' ')} on ${os.cpus().length} cores`);
  console.log(`classroom median frame ${room.toFixed(2)} ms; empty three.js scene ${empty.toFixed(2)} ms; ratio ${(room / empty).toFixed(2)}`);
  console.log(`classroom pixel ratio at the end ${ratio} (its frame watch lowers it once on a slow machine); drawing ${drawing.toFixed(1)} ms`);
  console.log(`classroom / 60 Hz budget ${(room / BUDGET).toFixed(2)} (target below 1: median under ${BUDGET.toFixed(1)} ms)`);
} finally {
  await browser.close();
  await server.close();
}
