// The closing film in headless Chromium: `?finale` plays over the map tiles without a missing request, held
// moments show their scenes (the flight over the house, climbing, cruising, coming down and over the Mount,
// each with a varied ground in every quarter of the window; the storm, the House landed, the night Menorah,
// the end card; screenshots in <build>/screens/ for a person to look at), the end card's buttons lead where
// they should, and without the outro song the film's own chords, wind and shofar sound (read from the film's
// record of what it started).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serveTree } from './lib/static-server.mjs';
import { pngPixels } from './lib/png-pixels.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';

const OUT = path.resolve(process.env.GH_BUILD || 'build', 'screens');
const OFFSET = 45 - 17.3, END = 68.3;

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); fs.mkdirSync(OUT, { recursive: true }); });
after(async () => { await browser?.close(); await server?.close(); });

const playing = (page) => page.waitForFunction(() => window.GH && GH.finale && GH.finale().phase === 'playing', null, { timeout: 40000 });

// The `?finale` page (960 × 540), opened once and shared by the tests. filmPage() first waits until the
// page's flight tiles are in, so every film a test opens there starts with the flight, at its offset.
let shared = null;
async function plainPage() {
  if (!shared) {
    shared = await openPage(browser, `${server.url}?finale=1&auto=1`, { width: 960, height: 540 });
    await playing(shared.page);
  }
  return shared;
}
async function filmPage() {
  const opened = await plainPage();
  await opened.page.waitForFunction(() => GH.finale().flightReady, null, { timeout: 60000, polling: 250 });
  return opened;
}

// The title first, with the flight's tiles loading as from the last boss fight on, then the film.
async function openFilm(size) {
  const opened = await openPage(browser, server.url, size);
  const { page } = opened;
  await page.waitForFunction(() => window.GH && GH.scene === 'title', null, { timeout: 20000 });
  await page.evaluate(() => GH.prefetchFinale());
  await page.waitForFunction(() => GH.finale().flightReady, null, { timeout: 60000, polling: 250 });
  await page.evaluate(() => GH.startFinale({ t: 0 }));
  await playing(page);
  return opened;
}

// Starts the film at film clock F (no tap), waits until it plays and holds it there.
async function startAt(page, F, extra = {}) {
  await page.evaluate(([t, o]) => GH.startFinale({ t, ...o }), [F, extra]);
  await page.waitForFunction((t) => { const s = GH.finale(); return s.phase === 'playing' && s.F >= t - 0.01; }, F, { timeout: 40000 });
  await page.evaluate((t) => GH.finaleModule().hold(t), F);
}
// Distinct colours in each quarter of a screenshot (top left, top right, bottom left, bottom right), counted
// over 8 × 8 blocks (their mean colour at 5 bits a channel), so the film's grain does not count: a flat plain
// gives few, a ground with its fields, hills, towns and shores many.
async function quarterColours(png) {
  const { data: d, width: W, height: H } = await pngPixels(png), B = 8;
  return [[0, 0], [1, 0], [0, 1], [1, 1]].map(([qx, qy]) => {
    const seen = new Set();
    for (let y = qy * H / 2; y + B <= (qy + 1) * H / 2; y += B) {
      for (let x = qx * W / 2; x + B <= (qx + 1) * W / 2; x += B) {
        const sum = [0, 0, 0];
        for (let j = 0; j < B; j++) for (let i = 0; i < B; i++) for (let k = 0; k < 3; k++) sum[k] += d[4 * ((y + j) * W + x + i) + k];
        seen.add(sum.map((v) => (v / (B * B)) >> 3).join(','));
      }
    }
    return seen.size;
  });
}
const MIN_COLOURS = 200;

// Runs the film's clock on by real seconds at once.
const step = (page, seconds) => page.evaluate((s) => GH.finaleModule().step(s), seconds);

test('?finale plays; with its tiles in, held moments of the flight and after show their scenes; no request is missing', async () => {
  assert.deepEqual((await plainPage()).errors, []);
  const { context, page, errors } = await openFilm({ width: 1280, height: 720 });
  const first = await page.evaluate(() => GH.finale());
  assert.equal(first.flight, true, 'the tiles were in time for the flight');
  await page.waitForTimeout(500);
  assert.ok((await page.evaluate(() => GH.finale().F)) > first.F, 'the film clock runs');
  // [screenshot, film clock, layers that must be drawn]; the flight's moments must show a varied ground
  // in every quarter of the window.
  const MOMENTS = [
    ['finale-flight-house', 3, ['flight']],
    ['finale-flight-climb', 10, ['flight']],
    ['finale-flight-cruise', 22, ['flight']],
    ['finale-flight-descent', 37, ['flight']],
    ['finale-flight-over-the-mount', 41, ['flight']],
    ['finale-storm', OFFSET + 21.5, ['city', 'storm']],
    ['finale-pillar', OFFSET + 23.9, ['city', 'storm']],
    ['finale-house-landed', OFFSET + 37, ['city', 'house-landed']],
    ['finale-gate', OFFSET + 46.5, ['gate']],
    ['finale-night', OFFSET + 62, ['night:7']],
  ];
  for (const [name, F, layers] of MOMENTS) {
    await page.evaluate((f) => GH.finaleModule().hold(f), F);
    await page.waitForTimeout(300);
    // The view's own tiles come in (asked for at the queue's front).
    if (F < 45) await page.waitForFunction(() => { const v = GH.finale().view; return v.tiles > 0 && v.settled === v.tiles; }, null, { timeout: 30000, polling: 200 });
    const shown = await page.evaluate(() => GH.finale().layers);
    for (const l of layers) assert.ok(shown.includes(l), `${name}: ${l} drawn (drew ${shown.join(', ')})`);
    const png = await page.screenshot({ path: path.join(OUT, `${name}.png`) });
    if (F < 45) {
      const counts = await quarterColours(png);
      assert.ok(counts.every((n) => n >= MIN_COLOURS), `${name}: distinct colours by quarter ${counts.join(', ')} (a flat plain shows under ${MIN_COLOURS})`);
    }
  }
  assert.deepEqual(errors, [], 'no script errors and no failed requests (every tile asked for is there)');
  await context.close();
});

test('the end card: replay starts the film again, continue leads to the end screen; the arrows choose, Enter takes the highlighted one', async () => {
  const { page, errors } = await filmPage();
  await startAt(page, END + OFFSET - 0.3);
  await step(page, 0.5);
  assert.ok(await page.evaluate(() => GH.finale().cardShown));
  await page.waitForTimeout(2200);
  await page.screenshot({ path: path.join(OUT, 'finale-end-card.png') });
  assert.equal(await page.locator('#finale-totals').count(), 0, 'no totals button outside a finished family game');
  await page.locator('#finale-replay').dispatchEvent('pointerdown');
  const again = await page.evaluate(() => GH.finale());
  assert.ok(again.F < 1 && !again.cardShown && again.phase === 'playing', 'replay starts from the beginning');
  await startAt(page, END + OFFSET - 0.3);
  await step(page, 0.5);
  await page.locator('#finale-continue').dispatchEvent('pointerdown');
  await page.waitForFunction(() => GH.scene === 'ending');
  assert.equal(await page.evaluate(() => GH.finale().open), false);

  // By keys: continue is highlighted first; Left moves to replay and Enter replays; Right and Enter continue.
  await startAt(page, END + OFFSET - 0.3);
  await step(page, 0.5);
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('Enter');
  assert.ok(await page.evaluate(() => GH.finale().F < 1), 'Left, Enter: replay');
  await startAt(page, END + OFFSET - 0.3);
  await step(page, 0.5);
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => GH.scene === 'ending');

  await startAt(page, END + OFFSET - 0.3, { famTotals: true });
  await step(page, 0.5);
  assert.equal(await page.locator('#finale-totals').count(), 1);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => GH.scene === 'famtotals');
  assert.deepEqual(errors, []);
});

test('auto-end continues by itself 2.5 s of film clock after the end, with the totals when the family is done', async () => {
  const { page, errors } = await filmPage();
  await startAt(page, END + OFFSET - 0.2, { autoEnd: true, famTotals: true });
  await step(page, (0.2 + 2.4) * 1.4 / 1.15); // to the end, then 2.4 s of film clock (after the walk: real / G): still open
  assert.equal(await page.evaluate(() => GH.finale().open), true);
  assert.equal(await page.locator('#finale-card').evaluate((e) => e.style.display), 'none', 'no end card');
  await step(page, 0.2);
  await page.waitForFunction(() => GH.scene === 'famtotals', null, { timeout: 5000 });
  assert.deepEqual(errors, []);
});

test('with the outro song wanted but missing, the film plays its own wind, chords and shofar', async () => {
  const { page, errors } = await filmPage();
  await startAt(page, 0, { ownerMusic: true });
  await step(page, 1.5);
  let s = await page.evaluate(() => GH.finale());
  assert.ok(s.deferring && s.musicGain === 0, 'at first the film waits for the song, its own music muted');
  await step(page, 0.7);
  s = await page.evaluate(() => GH.finale());
  assert.ok(!s.deferring && s.musicGain === 1, 'a song silent for 2 s no longer holds the own music back');
  assert.ok(s.sounds.includes('wind') && s.sounds.includes('chord'), `own music sounds (${s.sounds.join(', ')})`);
  // From the storm's calm to the end card the own music carries every moment: some of it is always ringing.
  await startAt(page, OFFSET + 24.5);
  const rings = [];
  for (const t of [25.6, 27, 29, 31, 40, 50, 58, 62, 66, 70, 78, 88]) {
    await page.evaluate((F) => GH.finaleModule().stepTo(F), OFFSET + t);
    rings.push(await page.evaluate(() => { const f = GH.finale(); return { t: f.t, gain: f.musicGain, on: f.ringing }; }));
  }
  for (const r of rings) assert.ok(r.gain === 1 && r.on > 0, `own music at film time ${r.t.toFixed(1)}: ${JSON.stringify(r)}`);
  // 22.2 s of real clock (film clock 11.4) is the first blast's window without a song.
  await startAt(page, 11.4, { ownerMusic: true });
  await step(page, 0.1);
  assert.ok((await page.evaluate(() => GH.finale().sounds)).includes('shofar'));
  assert.deepEqual(errors, []);
});

test('the pillar of fire stands tall: from the storm\'s eye down to the dome, bright all along', async () => {
  const { page, errors } = await filmPage();
  await startAt(page, OFFSET + 24.0);
  await page.waitForTimeout(300);
  const { pillar } = await page.evaluate(() => GH.finale());
  assert.ok(pillar && pillar.strike[1] - pillar.top[1] >= 0.35, `the pillar spans ${JSON.stringify(pillar)}`);
  const dim = await page.evaluate(({ top, strike }) => {
    const cv = document.querySelector('#finale canvas'), c = cv.getContext('2d');
    const out = [];
    for (let k = 0.15; k <= 0.85; k += 0.1) {
      const x = (top[0] + (strike[0] - top[0]) * k) * cv.width, y = (top[1] + (strike[1] - top[1]) * k) * cv.height;
      const [r, g] = c.getImageData(Math.round(x), Math.round(y), 1, 1).data;
      if (r + g < 380) out.push([k.toFixed(2), r, g]);
    }
    return out;
  }, pillar);
  assert.deepEqual(dim, [], 'no dim stretch along the pillar');
  assert.deepEqual(errors, []);
});
