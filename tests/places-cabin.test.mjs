// The airliner cabin in the real page with software WebGL: handed over from the plane's door on the cloud,
// the cabin is drawn, real key presses walk the player down the aisle to seat 1A, sitting down starts the
// flight (run fast through the cabin's flight clock; the seat screen's little airliner moves along the
// route), standing up keeps the flight going, and the exit button hands back to the cloud exactly once.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';
import { PLANE_V } from '../web/game/places/table.js';

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

const cabin = (page, read) => page.evaluate((src) => (0, eval)(src)(window.cabinModule.cabinState()), read.toString());
const cabinReady = (page, pred, arg) => page.waitForFunction(([src, a]) => {
  const s = window.cabinModule && window.cabinModule.cabinState();
  return !!s && (0, eval)(src)(s, a);
}, [pred.toString(), arg], { timeout: 120000, polling: 100 });

test('the cabin: boarded from the cloud, walked to 1A with real keys, the flight on the seat screen, and out to the cloud once', async () => {
  const { context, page, errors } = await openPage(browser, server.url, { width: 640, height: 360 });
  await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 90000, polling: 250 });
  // the sky level, the player at the docked plane's door just before the boarding hands over
  await page.evaluate(() => {
    GH.loadLevel(GH_LEVELS.findIndex((f) => f().key === '1-4'));
    GH.go('level');
    GH.cloudBox(157, 8);
    Object.assign(GH.game.sky, { phase: 'door', t: 1.9, plane: 1, door: 1, ding: true, went: false });
    window.starts = 0;
    const a = window.GHAudio, start = a.startMusic.bind(a);
    a.startMusic = (m) => { window.starts++; return start(m); };
  });
  await page.waitForFunction(() => !!document.querySelector('#pcabin canvas'), null, { timeout: 90000, polling: 250 });
  assert.equal(await page.evaluate(() => GH.scene), 'plane');
  // the same module instance the page loaded (its address carries the version)
  await page.evaluate(async (v) => {
    window.cabinModule = await import(new URL(`js/plane/cabin.js?v=${v}`, document.baseURI).href);
  }, PLANE_V);
  const start = await cabin(page, (s) => ({ x: s.walker.x, z: s.walker.z, seated: s.seated, phase: s.flight.phase }));
  assert.deepEqual(start, { x: -1.32, z: 2.4, seated: false, phase: 'gate' });
  // the caption and the keys line read in both languages, the Yiddish first
  const pairs = await page.evaluate(() => [...document.querySelectorAll('#pcabin div[dir=rtl] + div')]
    .map((en) => [en.previousElementSibling.textContent, en.textContent]));
  for (const english of [/^Business class/, /^W A S D/]) {
    const pair = pairs.find(([, en]) => english.test(en));
    assert.ok(pair && /[\u05d0-\u05ea]/.test(pair[0]), JSON.stringify(pairs));
  }

  // down the aisle with the arrow key until the seat is near, then Space sits down
  await page.keyboard.down('ArrowUp');
  await cabinReady(page, (s) => Math.hypot(s.walker.x + 1.3, s.walker.z - 0.15) < 0.9);
  await page.keyboard.up('ArrowUp');
  assert.equal(await page.evaluate(() => document.getElementById('pcabinSit').style.display), 'block');
  await page.keyboard.press('Space');
  await cabinReady(page, (s) => s.seated);
  assert.equal(await cabin(page, (s) => s.flight.phase), 'gate', 'the take-off waits 3.5 s after sitting');

  // the flight on a fast clock: the roll, the climb, and the map's airliner moving along the route
  const before = await cabin(page, (s) => { s.flightSpeed = 40; return s.own.plane; });
  await cabinReady(page, (s) => s.flight.phase === 'climb' && s.flight.alt > 1000);
  await cabinReady(page, (s, from) => s.own.plane.x > from.x + 2 && s.own.plane.y < from.y, before);

  // standing up keeps the flight going; sitting again does not start it over
  await page.keyboard.press('Space');
  await cabinReady(page, (s) => !s.seated);
  const standing = await cabin(page, (s) => s.flight.progress);
  await cabinReady(page, (s, p) => s.flight.progress > p, standing);
  await page.keyboard.press('Space');
  await cabinReady(page, (s) => s.seated);
  assert.notEqual(await cabin(page, (s) => s.flight.phase), 'gate');

  // the exit button: back on the cloud at the plane's door, once
  await page.click('#pcabinExit');
  await page.waitForFunction(() => GH.scene === 'level' && !document.getElementById('pcabin'), null, { timeout: 90000, polling: 250 });
  assert.equal(await page.evaluate(() => GH.leavePlane()), false, 'a second leave does nothing');
  const back = await page.evaluate(() => ({ phase: GH.game.sky.phase, starts: window.starts, open: window.cabinModule.isOpen() }));
  assert.deepEqual(back, { phase: 'out', starts: 1, open: false });
  assert.deepEqual(errors.filter((e) => !/^404 .*\/assets\/(chars|real)\//.test(e)), []);
  await context.close();
});
