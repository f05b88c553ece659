// The street set pieces' page tests on a stepped clock: the real page in headless Chromium, every place
// module answered with 404 (so each hand-over comes straight back, as with a place that is missing), a
// level entered through its intro card with its foes taken away, and the keyboard held while the clock
// moves on only when the test moves it, so a slow machine changes nothing.
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';

export const PLACE_MODULES = ['yeshiva/class', 'sukka/roof', 'pool/pool', 'plane/cabin'];
const FRAME = 50; // milliseconds of clock per slice, between which fetches and imports may settle

// o.places: the place modules answered with 404 (all of them unless given); o.width, o.height: the window.
export async function startStreetPage({ places = PLACE_MODULES, width = 320, height = 180 } = {}) {
  const server = await serveTree();
  const browser = await launchBrowser();
  const { context, page, errors } = await openPage(browser, 'about:blank', { width, height });
  for (const m of places) await page.route(`**/js/${m}.js*`, (r) => r.fulfill({ status: 404, body: '' }));
  await page.clock.install({ time: 0 });
  await page.clock.pauseAt(1000);
  await page.goto(server.url, { waitUntil: 'domcontentloaded', timeout: 120000 });
  const close = async () => { await context.close(); await browser.close(); await server.close(); };
  return { page, errors, close };
}

// Moves the clock on until fn(arg) (run in the page) is true; fails after maxMs of game clock.
export async function runUntil(page, fn, maxMs = 20000, arg) {
  for (let t = 0; t <= maxMs; t += FRAME) {
    if (await page.evaluate(fn, arg)) return t;
    await page.clock.runFor(FRAME);
  }
  throw new Error(`not reached within ${maxMs} ms of clock: ${fn}`);
}

export const run = (page, ms) => page.clock.runFor(ms);

// Waits in real time (pictures and manifests come over the network, not on the test's clock) until fn() is
// true in the page, moving the clock a little between looks.
export async function settled(page, fn, maxMs = 60000) {
  const pause = (ms) => new Promise((r) => setTimeout(r, ms));
  for (let t = 0; t < maxMs; t += 100) {
    if (await page.evaluate(fn)) return;
    await page.clock.runFor(20);
    await pause(100);
  }
  throw new Error(`not settled: ${fn}`);
}

// Into the level with key `key` through its intro card, its foes gone.
export async function play(page, key) {
  await runUntil(page, () => window.GH && GH.scene !== 'loading', 30000);
  const slot = await page.evaluate((k) => GH_LEVELS.findIndex((f) => f().key === k), key);
  await page.evaluate((s) => GH.go('intro', { slot: s }), slot);
  await runUntil(page, () => GH.scene === 'level' && GH.P && GH.LV);
  await page.evaluate(() => GH.ENTS.forEach((e) => { if (['soldier', 'hoplite', 'flyer', 'shield'].includes(e.kind)) e.active = false; }));
}

// The player standing on the floor with its centre under column col.
export const under = (page, col) => page.evaluate((c) => {
  const P = GH.P;
  Object.assign(P, { x: 16 * c + 8 - P.w / 2, y: 192 - P.h, vx: 0, vy: 0, onGround: true });
}, col);

// Holds key for ms of clock.
export async function hold(page, key, ms) {
  await page.keyboard.down(key);
  await run(page, ms);
  await page.keyboard.up(key);
}

// Holds key until the on-screen button `id` (a walk-up prompt) shows.
export async function holdUntilButton(page, key, id, maxMs = 10000) {
  await page.keyboard.down(key);
  try { await runUntil(page, buttonShown, maxMs, id); } finally { await page.keyboard.up(key); }
}

// A jump with the jump key, long enough to reach a box three rows above the floor.
export const jump = (page) => hold(page, 'Space', 300);

// In the page: whether the on-screen button `id` shows.
export const buttonShown = (id) => { const el = document.getElementById(id); return !!el && el.style.display === 'block'; };

// What the test checks was not lost: lives, gelt and score.
export const purse = (page) => page.evaluate(() => ({ lives: GH.game.lives, gelt: GH.game.gelt }));

// Console errors other than the places left missing on purpose and pictures the tree does not have.
export const realErrors = (errors) => errors.filter((e) => !/could not open|\/js\/(yeshiva|sukka|pool|plane)\/|^404 .*\/assets\//.test(e));

// Where the player stands and what is being played, for comparing with what a set piece should leave.
export const spot = (page) => page.evaluate(() => ({
  x: Math.round(GH.P.x + GH.P.w / 2), feet: Math.round(GH.P.y + GH.P.h), face: GH.P.face, hidden: !!GH.P.hidden,
  room: GH.LV.room || null, scene: GH.scene,
}));

// Back from the pool yard: standing on the floor just past the side gate, facing on, with no solid cell
// inside the body (the stone steps stand right beside the gate).
export async function assertPastGate(page) {
  const [gate, inWall] = await page.evaluate(() => {
    const P = GH.P, cells = [];
    for (let x = Math.floor(P.x / 16); x <= Math.floor((P.x + P.w - 0.01) / 16); x++) {
      for (let y = Math.floor(P.y / 16); y <= Math.floor((P.y + P.h - 0.01) / 16); y++) cells.push(GH.tile(x, y));
    }
    return [GH.LV.def.ostrel.gate, cells.filter((c) => '#B?USCMPKJFLQDW'.includes(c))];
  });
  const { x, ...rest } = await spot(page);
  assert.deepEqual(rest, { feet: 192, face: 1, hidden: false, room: null, scene: 'level' });
  assert.ok(x > gate && x <= gate + 22, `past the gate at ${x}`);
  assert.deepEqual(inWall, [], 'no stone inside the body');
}
