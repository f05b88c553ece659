// The classroom's frame in headless Chromium with software WebGL in a 1280 × 720 window (the places draw
// fewer pixels there and scale them up; see SOFT_PIXEL_RATIO in js/room3d.js): the time
// between animation frames while the place runs (the player standing inside, the lesson, the boys and the
// teacher moving), beside an empty three.js scene drawn by a renderer of the same settings and size.
// Prints both medians, their ratio and the 16.7 ms budget of a 60 Hz display, with the load average.
// Usage: node bench/classroom-frame.mjs [frames]   (after staging; GH_BUILD=<dir> picks another staged tree)
import os from 'node:os';
import { serveTree } from '../tests/lib/static-server.mjs';
import { launchBrowser, openPage } from '../tests/lib/browser.mjs';

const FRAMES = Number(process.argv[2]) || 120;
const BUDGET = 1000 / 60;
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

// The peer: the renderer the places make (js/room3d.js, so the same settings on this software renderer),
// nothing to draw but the background.
const EMPTY = `<!doctype html><html><body style="margin:0;background:#000"><canvas id="c" style="width:100vw;height:100vh;display:block"></canvas>
<script type="module">
import * as THREE from './js/yeshiva/three.module.js';
import { makeRenderer } from './js/room3d.js';
const r = makeRenderer(THREE, document.getElementById('c'));
const scene = new THREE.Scene(); scene.background = new THREE.Color('#9fb3c8');
const cam = new THREE.PerspectiveCamera(64, innerWidth / innerHeight, 0.05, 60);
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
  await page.evaluate(() => { GH.loadLevel(0); GH.go('level'); GH.enterClassroom(); });
  await page.waitForFunction(() => !!document.querySelector('#yclass canvas'), null, { timeout: 600000, polling: 500 });
  await page.evaluate(async () => {
    window.classModule = await import(new URL('js/yeshiva/class.js?v=19', document.baseURI).href);
  });
  await page.waitForFunction(() => {
    const s = window.classModule.classState();
    return s && s.boys && !s.auto;
  }, null, { timeout: 600000, polling: 500 });
  const room = median(await intervals(page, FRAMES));
  await context.close();

  console.log(`load average ${os.loadavg().map((x) => x.toFixed(1)).join(' ')} on ${os.cpus().length} cores`);
  console.log(`classroom median frame ${room.toFixed(2)} ms; empty three.js scene ${empty.toFixed(2)} ms; ratio ${(room / empty).toFixed(2)}`);
  console.log(`classroom / 60 Hz budget ${(room / BUDGET).toFixed(2)} (target below 1: median under ${BUDGET.toFixed(1)} ms)`);
} finally {
  await browser.close();
  await server.close();
}
