// The rooftop sukkah's frame in headless Chromium with software WebGL at 1280 × 720 (pixel ratio 1): the
// time between animation frames with the player standing in the sukkah's opening looking down the table
// (the family, the decorations, the lights and the song), beside an empty three.js scene drawn by a
// renderer of the same settings and size. Prints both medians, their ratio and the 16.7 ms budget of a
// 60 Hz display, with the load average.
// Usage: node bench/sukkah-frame.mjs [frames]   (after staging; GH_BUILD=<dir> picks another staged tree)
import os from 'node:os';
import { serveTree } from '../tests/lib/static-server.mjs';
import { launchBrowser, openPage } from '../tests/lib/browser.mjs';

const FRAMES = Number(process.argv[2]) || 120;
const BUDGET = 1000 / 60;
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

// The peer: the sukkah's renderer settings on software GL (no antialias, sRGB, no tone mapping, no shadow
// maps, half the pixels drawn).
const EMPTY = `<!doctype html><html><body style="margin:0;background:#000"><canvas id="c" style="width:100vw;height:100vh;display:block"></canvas>
<script type="module">
import * as THREE from './js/yeshiva/three.module.js';
const r = new THREE.WebGLRenderer({ canvas: document.getElementById('c'), antialias: false, powerPreference: 'high-performance' });
r.outputColorSpace = THREE.SRGBColorSpace;
r.setPixelRatio(0.5); r.setSize(innerWidth, innerHeight, false);
const scene = new THREE.Scene(); scene.background = new THREE.Color('#6494c6');
const cam = new THREE.PerspectiveCamera(64, innerWidth / innerHeight, 0.05, 400);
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
  await page.evaluate(() => { GH.loadLevel(0); GH.go('level'); GH.enterRoof(); });
  await page.waitForFunction(() => !!document.querySelector('#sukka canvas'), null, { timeout: 600000, polling: 500 });
  await page.evaluate(async () => {
    window.roofModule = await import(new URL('js/sukka/roof.js?v=52', document.baseURI).href);
  });
  await page.waitForFunction(() => {
    const s = window.roofModule.roofState();
    return s && s.people && s.frames > 5;
  }, null, { timeout: 600000, polling: 500 });
  // in the opening, looking down the table, the song playing
  await page.evaluate(() => Object.assign(window.roofModule.roofState().walker, { x: 3.4, z: -0.3, yaw: 0.25, pitch: -0.08 }));
  const room = median(await intervals(page, FRAMES));
  const drop = await page.evaluate(() => window.roofModule.roofState().watch.dropped);
  await context.close();

  console.log(`load average ${os.loadavg().map((x) => x.toFixed(1)).join(' ')} on ${os.cpus().length} cores`);
  console.log(`sukkah median frame ${room.toFixed(2)} ms; empty three.js scene ${empty.toFixed(2)} ms; ratio ${(room / empty).toFixed(2)}${drop ? ' (resolution dropped by the frame watch)' : ''}`);
  console.log(`sukkah / 60 Hz budget ${(room / BUDGET).toFixed(2)} (target below 1: median under ${BUDGET.toFixed(1)} ms)`);
} finally {
  await browser.close();
  await server.close();
}
