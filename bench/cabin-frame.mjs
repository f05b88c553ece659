// The airliner cabin's frame in headless Chromium with software WebGL at 1280 × 720: the time between
// animation frames while the cabin runs, standing at the door looking down the aisle and seated in 1A
// during the climb (the windows streaming clouds, the seat screen redrawn), beside an empty three.js scene
// drawn by a renderer of the same kind and size. Prints the medians, their ratios to the empty scene and to
// the 16.7 ms budget of a 60 Hz display, the drawing-buffer size, and the load average.
// Usage: node bench/cabin-frame.mjs [frames]   (after staging; GH_BUILD=<dir> picks another staged tree)
import os from 'node:os';
import { serveTree } from '../tests/lib/static-server.mjs';
import { launchBrowser, openPage } from '../tests/lib/browser.mjs';

const FRAMES = Number(process.argv[2]) || 90;
const BUDGET = 1000 / 60;
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

// The peer: an unlit renderer like the cabin's (no antialiasing, no shadow maps, output as drawn), nothing to draw.
const EMPTY = `<!doctype html><html><body style="margin:0;background:#000"><canvas id="c" style="width:100vw;height:100vh;display:block"></canvas>
<script type="module">
import * as THREE from './js/yeshiva/three.module.js';
const r = new THREE.WebGLRenderer({ canvas: document.getElementById('c'), antialias: false, powerPreference: 'high-performance' });
r.outputColorSpace = THREE.LinearSRGBColorSpace; r.setPixelRatio(1); r.setSize(innerWidth, innerHeight, false);
const scene = new THREE.Scene(); scene.background = new THREE.Color('#cfccc5');
const cam = new THREE.PerspectiveCamera(62, innerWidth / innerHeight, 0.03, 40);
const loop = () => { r.render(scene, cam); requestAnimationFrame(loop); }; loop();
window.ready = true;
</script></body></html>`;

// Animation-frame intervals in ms, n of them, after a short settling.
const intervals = (page, n) => page.evaluate((count) => new Promise((done) => {
  const t = [];
  let last = null, skip = 10;
  const f = (now) => {
    if (last !== null && skip-- <= 0) t.push(now - last);
    last = now;
    if (t.length < count) requestAnimationFrame(f); else done(t);
  };
  requestAnimationFrame(f);
}), n);

const server = await serveTree(undefined, { '/bench-empty.html': EMPTY });
const browser = await launchBrowser();
try {
  const size = { width: 1280, height: 720, deviceScaleFactor: 1 };
  const peer = await openPage(browser, `${server.url}bench-empty.html`, size);
  await peer.page.waitForFunction(() => window.ready, null, { timeout: 120000 });
  const empty = median(await intervals(peer.page, FRAMES));
  await peer.context.close();

  const { page, context } = await openPage(browser, server.url, size);
  await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 120000 });
  await page.evaluate(() => { GH.loadLevel(0); GH.go('level'); GH.enterPlane(); });
  await page.waitForFunction(() => !!document.querySelector('#pcabin canvas'), null, { timeout: 600000, polling: 500 });
  await page.evaluate(async () => {
    window.cabinModule = await import(new URL('js/plane/cabin.js?v=55', document.baseURI).href);
  });
  // every seated person's picture in, so the frames measured draw the whole family
  await page.waitForFunction(() => {
    const s = window.cabinModule.cabinState();
    return s && s.family.list.every((p) => p.upper);
  }, null, { timeout: 600000, polling: 500 });
  const buffer = await page.evaluate(() => { const c = document.querySelector('#pcabin canvas'); return `${c.width} × ${c.height}`; });
  const standing = median(await intervals(page, FRAMES));
  await page.evaluate(() => {
    const s = window.cabinModule.cabinState();
    Object.assign(s.walker, { x: -1.3, z: 0.15 });
    window.dispatchEvent(new KeyboardEvent('keydown', { code: 'Space' }));
    s.flightSpeed = 30;
  });
  await page.waitForFunction(() => {
    const f = window.cabinModule.cabinState().flight;
    return f.phase === 'climb' && f.t > 12;
  }, null, { timeout: 600000, polling: 500 });
  await page.evaluate(() => { window.cabinModule.cabinState().flightSpeed = 1; });
  const seated = median(await intervals(page, FRAMES));
  await context.close();

  console.log(`load average ${os.loadavg().map((x) => x.toFixed(1)).join(' ')} on ${os.cpus().length} cores; cabin drawing buffer ${buffer}`);
  console.log(`empty three.js scene median frame ${empty.toFixed(2)} ms`);
  for (const [name, ms] of [['standing at the door', standing], ['seated in the climb', seated]]) {
    console.log(`cabin ${name}: median frame ${ms.toFixed(2)} ms; ratio to empty ${(ms / empty).toFixed(2)}; `
      + `to the 60 Hz budget ${(ms / BUDGET).toFixed(2)} (target below 1: median under ${BUDGET.toFixed(1)} ms)`);
  }
} finally {
  await browser.close();
  await server.close();
}
