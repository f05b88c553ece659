// The dance room's frame in headless Chromium with software WebGL at 1280 × 720 (pixel ratio 1): the room
// with its 3D dance layer as the game shows it here (an element over the game canvas), the same layer copied
// onto the game canvas instead (as with a hardware renderer), and the same room with its 2D dancers, same
// size and same stretch of the show. A frame's cost is the time of the game's animation-frame callback plus
// the flush of the game canvas (a one-pixel read, the same for all), so the canvas's deferred drawing is
// counted too. For the copy, the layer's share is split into its render call and the copy itself.
// Prints the medians, their difference (target under 4 ms) and ratio, the 16.7 ms budget, the load average.
// Usage: node bench/dance-frame.mjs [frames]   (after staging; GH_BUILD=<dir> picks another staged tree)
import os from 'node:os';
import { serveTree } from '../tests/lib/static-server.mjs';
import { launchBrowser, openPage } from '../tests/lib/browser.mjs';
import { median } from './lib/frames.mjs';

const FRAMES = Number(process.argv[2]) || 300;
const ROUNDS = 5;
const BUDGET = 1000 / 60;

// Times every animation-frame callback of the page (with the canvas flush) and, while the layer lives,
// its render and the copy of its canvas. Installed before the game starts its loop.
const TIMER = () => {
  const raf = window.requestAnimationFrame.bind(window);
  window.bench = { on: false, frame: [], render: [], copy: [] };
  window.requestAnimationFrame = (cb) => raf((ts) => {
    const t0 = performance.now();
    cb(ts);
    if (!window.bench.on) return;
    const cv = document.getElementById('cv');
    if (cv) cv.getContext('2d').getImageData(0, 0, 1, 1);
    window.bench.frame.push(performance.now() - t0);
  });
};

// The layer's render (the commands handed to the renderer) and the copy of its canvas onto the game canvas
// (which waits for the drawing to finish), the copy between two flushes of the game canvas so that only
// its own work is counted. Only while window.bench.split is set, since the extra flush costs a little.
const SPLIT = () => {
  const layer = GH.LV.stage.layer, inner = layer.inner, render = inner.render.bind(inner);
  inner.render = (a) => {
    const t0 = performance.now();
    const r = render(a);
    if (window.bench.split) window.bench.render.push(performance.now() - t0);
    return r;
  };
  const c = document.getElementById('cv').getContext('2d'), draw = c.drawImage;
  c.drawImage = function timed(img, ...rest) {
    if (img !== layer.canvas || !window.bench.split) return draw.call(this, img, ...rest);
    this.getImageData(0, 0, 1, 1);
    const t0 = performance.now();
    draw.call(this, img, ...rest);
    this.getImageData(0, 0, 1, 1);
    window.bench.copy.push(performance.now() - t0);
    return undefined;
  };
};

// n frames of the show from show time T0 on (split: timing the layer's parts instead of whole frames).
async function measure(page, n, T0, split = false) {
  await page.evaluate(([t, sp]) => {
    GH.LV.stage.T = t;
    Object.assign(window.bench, { on: !sp, split: sp, frame: [], render: [], copy: [] });
  }, [T0, split]);
  await page.waitForFunction((count) => Math.max(window.bench.frame.length, window.bench.copy.length) >= count, n,
    { timeout: 600000, polling: 500 });
  return page.evaluate(() => { window.bench.on = window.bench.split = false; return window.bench; });
}

const server = await serveTree();
const browser = await launchBrowser();
try {
  const { page, context } = await openPage(browser, server.url, { width: 1280, height: 720, deviceScaleFactor: 1 });
  await page.addInitScript(TIMER);
  await page.reload();
  await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 120000 });
  const slot = await page.evaluate(() => GH_LEVELS.findIndex((f) => f().key === '1-3'));
  await page.evaluate((s) => GH.go('intro', { slot: s }), slot);
  await page.waitForFunction(() => GH.scene === 'level' && GH.P, null, { timeout: 60000 });
  await page.evaluate(() => GH.warpTo('dancestage'));
  await page.waitForFunction(() => GH.LV.stage && GH.LV.stage.phase === 'show' && GH.LV.stage.layer && GH.LV.stage.layer.ready,
    null, { timeout: 120000, polling: 200 });
  await page.evaluate(SPLIT);
  // The three ways take turns in rounds, so that the machine's changing load falls on each alike; each
  // round starts further on in the show (the waltz, the turn, the leaps, the circling, the finale).
  const WAYS = { layer: { software: true, ready: true }, copied: { software: false, ready: true }, flat: { ready: false } };
  const got = { layer: [], copied: [], flat: [], render: [], copy: [] };
  for (let round = 0; round < ROUNDS; round++) {
    for (const [way, set] of Object.entries(WAYS)) {
      await page.evaluate((o) => {
        for (const [k, value] of Object.entries(o)) Object.defineProperty(GH.LV.stage.layer, k, { value, configurable: true, writable: true });
      }, set);
      const T0 = 3.4 + 4.5 * round;
      await measure(page, 20, T0); // settling: the element shown or hidden, textures, shaders
      got[way].push(...(await measure(page, FRAMES / ROUNDS, T0)).frame);
      if (way === 'copied') {
        const parts = await measure(page, FRAMES / ROUNDS / 2, T0, true);
        got.render.push(...parts.render); got.copy.push(...parts.copy);
      }
    }
  }
  await context.close();
  const [layer, copied, flat, parts] = [{ frame: got.layer }, { frame: got.copied }, { frame: got.flat }, got];

  const [m3, mc, m2] = [median(layer.frame), median(copied.frame), median(flat.frame)];
  console.log(`load average ${os.loadavg().map((x) => x.toFixed(1)).join(' ')} on ${os.cpus().length} cores`);
  console.log(`dance room 1280 × 720, ${FRAMES} frames each over the show, median frame (callback + canvas flush):`);
  console.log(`  with the 3D layer (element over the canvas)  ${m3.toFixed(2)} ms`);
  console.log(`  the layer copied onto the canvas            ${mc.toFixed(2)} ms   (layer render ${median(parts.render).toFixed(2)} ms, copy ${median(parts.copy).toFixed(2)} ms)`);
  console.log(`  with 2D dancers                             ${m2.toFixed(2)} ms`);
  console.log(`  layer adds ${(m3 - m2).toFixed(2)} ms (target under 4; copied: ${(mc - m2).toFixed(2)} ms); ratio ${(m3 / m2).toFixed(2)}; with the layer / 60 Hz budget ${(m3 / BUDGET).toFixed(2)} (target below 1)`);
} finally {
  await browser.close();
  await server.close();
}
