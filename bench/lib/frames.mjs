// What the frame benchmarks share: order statistics of frame costs, the animation-frame intervals of a
// page, the time of one drawing of a place's view, the peer page the 3D places are measured beside (an empty
// three.js scene drawn by the places' own renderer, so both run with the same settings on this machine's
// renderer), and opening a place.
import { openPage } from '../../tests/lib/browser.mjs';
import { PLACES } from '../../web/game/places/table.js';

// The q-quantile of xs (0.5 the median, 0.99 the 99th percentile).
export const percentile = (xs, q) => {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor(q * s.length))];
};
export const median = (xs) => percentile(xs, 0.5);

// Animation-frame intervals in ms, n of them, after a short settling.
export const frameIntervals = (page, n) => page.evaluate((count) => new Promise((done) => {
  const t = [];
  let last = null, skip = 10;
  const f = (now) => {
    if (last !== null && skip-- <= 0) t.push(now - last);
    last = now;
    if (t.length < count) requestAnimationFrame(f); else done(t);
  };
  requestAnimationFrame(f);
}), n);

// The median time of one extra drawing of an open place's view between animation frames (render plus a
// one-pixel read, which waits for the drawing), which shows gains that the 60 Hz frame pacing hides. `state`
// names the place module's state entry (its record has renderer, scene and cam).
export const drawTime = (page, state) => page.evaluate(async (name) => {
  const s = window.placeModule[name]();
  const gl = s.renderer.getContext(), px = new Uint8Array(4), times = [];
  for (let i = 0; i < 31; i++) {
    await new Promise((done) => requestAnimationFrame(done));
    gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, px); // the frame's own drawing finished first
    const t0 = performance.now();
    s.renderer.render(s.scene, s.cam);
    gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, px);
    times.push(performance.now() - t0);
  }
  return times.sort((a, b) => a - b)[15];
}, state);

// The peer page: the renderer the places make (js/room3d.js), nothing to draw but a background colour.
// Serve it beside the staged tree as /bench-empty.html (serveTree's extra routes); peerMedian measures it.
export const emptyScenePage = (background) => `<!doctype html><html><body style="margin:0;background:#000"><canvas id="c" style="width:100vw;height:100vh;display:block"></canvas>
<script type="module">
import * as THREE from './js/yeshiva/three.module.js';
import { makeRenderer } from './js/room3d.js';
const r = makeRenderer(THREE, document.getElementById('c'));
const scene = new THREE.Scene(); scene.background = new THREE.Color('${background}');
const cam = new THREE.PerspectiveCamera(64, innerWidth / innerHeight, 0.05, 60);
const loop = () => { r.render(scene, cam); requestAnimationFrame(loop); }; loop();
window.ready = true;
</script></body></html>`;

// The median animation-frame interval of the peer page served at `${url}bench-empty.html`.
export async function peerMedian(browser, url, size, frames) {
  const { page, context } = await openPage(browser, `${url}bench-empty.html`, size);
  await page.waitForFunction(() => window.ready, null, { timeout: 120000 });
  const ms = median(await frameIntervals(page, frames));
  await context.close();
  return ms;
}

// Opens the game at its first level and hands over to place `place` (a row of the places' table) through
// the debug handle's `enter` member; resolves once the place's `canvas` is in the page, with the page's own
// copy of the place's module (the host's URL and version) at window.placeModule.
export async function openPlace(browser, url, size, { place, enter, canvas }) {
  const { module, version } = PLACES[place];
  const { page, context } = await openPage(browser, url, size);
  await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 120000 });
  await page.evaluate((name) => { GH.loadLevel(0); GH.go('level'); GH[name](); }, enter);
  await page.waitForFunction((sel) => !!document.querySelector(sel), canvas, { timeout: 600000, polling: 500 });
  await page.evaluate(async (path) => {
    window.placeModule = await import(new URL(path, document.baseURI).href);
  }, `${module}?v=${version}`);
  return { page, context };
}
