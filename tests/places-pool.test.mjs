// The pool yard in the real page on a stepped clock, reached through the debug handle from the Florida
// house: each way in draws its picture, real key presses move the player, the drone flight is skipped with
// a jump, the big coin shows after its wait, is reached from the pool by the steps and pays once, the
// player stays in the picture at the yard's far end, where the screen points back to the way out, the
// garden stays inside its picture in a wide window, and every way out hands back to the street once, with
// the player beside the side gate.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { POOL_V } from '../web/game/places/table.js';
import { YARD, POOL_END } from '../web/places/pool/layout.js';
import { FLOAT_Y } from '../web/places/pool/yard-move.js';
import { pngPixels } from './lib/png-pixels.mjs';
import { startStreetPage, PLACE_MODULES, play, run, runUntil, settled, purse, realErrors, assertPastGate } from './street-fixture.mjs';

let page, errors, close;
before(async () => ({ page, errors, close } = await startStreetPage({
  places: PLACE_MODULES.filter((m) => m !== 'pool/pool'), width: 640, height: 360,
})));
after(async () => { await close?.(); });

// The place's live state, read in the page through the module the host loaded.
const pool = (read, arg) => page.evaluate(([src, a]) => (0, eval)(src)(window.poolModule.poolState(), a), [read.toString(), arg]);

// Into the place from the street, with its module kept on the page and the picture `pic` drawn.
async function enter(mode, pic) {
  await page.evaluate((m) => GH.enterPool(m), mode);
  await settled(page, () => !!document.querySelector('#poolyard canvas'));
  await page.evaluate(async (v) => { window.poolModule = await import(new URL(`js/pool/pool.js?v=${v}`, document.baseURI).href); }, POOL_V);
  await settled(page, new Function(`const s = window.poolModule.poolState(); return !!s && !!s.pics.get('${pic}');`));
  await run(page, 700); // past the fade-in
}

// The pixels of the screen's top-left corner, above the deck, where the way-out cue points from.
async function corner() {
  return (await pngPixels(await page.screenshot({ clip: { x: 0, y: 120, width: 90, height: 70 } }))).data;
}

// Distinct colours in a grid over a screenshot of the window.
async function colours() {
  const { data, width, height } = await pngPixels(await page.screenshot()), seen = new Set();
  for (let y = 10; y < height; y += 23) for (let x = 10; x < width; x += 29) {
    const i = (y * width + x) * 4;
    seen.add(`${data[i] >> 4},${data[i + 1] >> 4},${data[i + 2] >> 4}`);
  }
  return seen.size;
}

// Back on the street past the side gate, the overlay gone, the leave callback run once.
async function assertBack(before) {
  await runUntil(page, () => GH.scene === 'level');
  await run(page, 300);
  await assertPastGate(page);
  assert.deepEqual(await page.evaluate(() => ({
    overlay: !!document.getElementById('poolyard'), open: window.poolModule.isOpen(), starts: window.starts,
  })), { overlay: false, open: false, starts: before + 1 });
  await page.evaluate(() => window.poolModule.close()); // a second close does nothing
  await run(page, 200);
  assert.equal(await page.evaluate(() => window.starts), before + 1);
}

test('by drone: the flight is drawn and skipped with a jump, the yard walked, the coin paid once, out at the left end', async () => {
  await play(page, '1-2');
  await page.evaluate(() => {
    window.starts = 0;
    const a = window.GHAudio, start = a.startMusic.bind(a);
    a.startMusic = (m) => { window.starts++; return start(m); };
  });
  const wallet = await purse(page);
  await enter('drone', 'aerial');
  assert.equal(await pool((s) => s.phase), 'flight');
  assert.ok(await colours() > 25, 'the aerial picture is drawn');
  await pool((s) => { s.phaseT = 0.9; }); // the skip opens only after 1.2 s
  await page.keyboard.press('Space');
  await run(page, 100);
  assert.deepEqual(await pool((s) => [s.phase, !!s.fade]), ['flight', false]);
  await run(page, 300);
  await page.keyboard.press('Space');
  await runUntil(page, () => window.poolModule.poolState().phase === 'yard');
  assert.ok(await pool((s) => s.phaseT < 0.2 && s.t < 5), 'skipped, not flown to the end');
  await runUntil(page, () => window.poolModule.poolState().yard.arrivedAt !== null);
  assert.deepEqual(await pool((s) => [s.player.x, s.player.y, s.player.onGround]), [420, 280, true]);
  await settled(page, () => !!window.poolModule.poolState().pics.get('yardreal'));
  assert.ok(await colours() > 25, 'the yard is drawn');

  await page.keyboard.down('ArrowRight');
  await run(page, 800);
  await page.keyboard.up('ArrowRight');
  const walked = await pool((s) => s.player.x);
  assert.ok(walked > 480 && walked < 560, `walked right to ${walked}`);

  // the coin shows after its wait (brought forward to its last moment here); it needs a jump, and pays once
  assert.equal(await pool((s) => s.yard.coin.shown), false);
  await pool((s) => { s.yard.arrivedAt = s.yard.t - 7.5; });
  await run(page, 300);
  assert.equal(await pool((s) => s.yard.coin.shown), false, 'not before its time');
  await runUntil(page, () => window.poolModule.poolState().yard.coin.shown, 500);
  // from the water at the pool's right end, by the keys: out onto the steps, over the wall, along the far deck
  await pool((s, y) => Object.assign(s.player, { x: y.end - 30, y: y.float, vx: 0, vy: 0, onGround: false, swimming: true }), { end: POOL_END, float: FLOAT_Y });
  await page.keyboard.down('ArrowRight');
  for (let i = 0; i < 8 && await pool((s) => s.player.x < 1700); i++) {
    await page.keyboard.down('Space');
    await run(page, 350);
    await page.keyboard.up('Space');
    await run(page, 250);
  }
  await runUntil(page, () => window.poolModule.poolState().player.x >= 2040, 8000);
  await page.keyboard.up('ArrowRight');
  await run(page, 300);
  assert.deepEqual(await pool((s) => [s.player.onGround, s.player.y, s.player.swimming]), [true, YARD.ground, false]);
  assert.deepEqual(await purse(page), wallet, 'out of reach from the deck');
  assert.equal(await pool((s) => s.yard.showWayOut), false, 'no way-out cue yet');
  const plain = await corner(), camX = await pool((s) => s.camX);
  for (let i = 0; i < 2; i++) {
    await page.keyboard.down('Space');
    await run(page, 400);
    await page.keyboard.up('Space');
    await run(page, 600);
  }
  assert.deepEqual(await purse(page), { ...wallet, gelt: wallet.gelt + 5 });
  assert.equal(await pool((s) => s.yard.coin.got), true);
  // on to the far end, where the camera stops: every picture of the player stays inside the view, and the
  // screen's left edge points to the way out
  await page.keyboard.down('ArrowRight');
  await run(page, 1500);
  await page.keyboard.up('ArrowRight');
  const edge = await pool((s) => ['idle', 'run', 'jump'].map((k) => {
    const img = s.pics.player(k);
    return s.player.x - s.camX + (62 * img.naturalWidth) / img.naturalHeight / 2 - s.W;
  }));
  assert.ok(Math.max(...edge) <= 0, `the player's picture past the view's right edge by ${edge}`);
  assert.equal(await pool((s) => s.camX), camX, 'the camera stands where it stood before the coin');
  const cue = await corner();
  let changed = 0;
  for (let i = 0; i < cue.length; i += 4) if (Math.abs(cue[i] - plain[i]) + Math.abs(cue[i + 1] - plain[i + 1]) + Math.abs(cue[i + 2] - plain[i + 2]) > 40) changed++;
  assert.ok(changed > 800, `the way-out cue is drawn at the left edge (${changed} pixels)`);

  await pool((s) => Object.assign(s.player, { x: 70 }));
  await page.keyboard.down('ArrowLeft');
  await runUntil(page, () => GH.scene === 'level');
  await page.keyboard.up('ArrowLeft');
  await assertBack(0);
  assert.deepEqual(await purse(page), { ...wallet, gelt: wallet.gelt + 5 });
});

test('by the gate: the garden walked, left at its start only after a moment; again on into the yard without the coin, out with Esc', async () => {
  let starts = await page.evaluate(() => window.starts);
  await enter('gate', 'garden');
  assert.equal(await pool((s) => s.phase), 'garden');
  assert.ok(await colours() > 25, 'the garden is drawn');
  await page.keyboard.down('ArrowRight');
  await run(page, 500);
  await page.keyboard.up('ArrowRight');
  assert.ok(await pool((s) => s.player.x > 70), 'walked along the path');
  await pool((s) => { s.phaseT = 0; s.player.x = 20; });
  await page.keyboard.down('ArrowLeft');
  await run(page, 600);
  assert.deepEqual(await pool((s) => [s.phase, s.player.x, !!s.fade]), ['garden', 14, false]);
  await runUntil(page, () => GH.scene === 'level');
  await page.keyboard.up('ArrowLeft');
  await assertBack(starts);

  starts = await page.evaluate(() => window.starts);
  await enter('gate', 'garden');
  await pool((s) => { s.player.x = 900; });
  await page.keyboard.down('ArrowRight');
  await runUntil(page, () => window.poolModule.poolState().phase === 'yard');
  await page.keyboard.up('ArrowRight');
  assert.deepEqual(await pool((s) => [s.player.x, s.yard.how, s.yard.coin.offered]), [40, 'gate', false]);
  await run(page, 600);
  await page.keyboard.press('Escape');
  await assertBack(starts);
  assert.deepEqual(realErrors(errors), []);
});

test('in a window wider than the garden picture (32:9) nothing drifts over the bars either side of it', async () => {
  const starts = await page.evaluate(() => window.starts);
  await page.setViewportSize({ width: 1280, height: 360 });
  try {
    await enter('gate', 'garden');
    await run(page, 8000); // the petals fall from the top well into the picture
    const bar = await pool((s) => Math.floor(-s.camX) - 2);
    assert.ok(bar > 40, `pillarboxed: bars ${bar} wide`);
    const { data, width, height } = await pngPixels(await page.screenshot());
    const lit = [];
    for (const x0 of [0, width - bar]) {
      rows: for (let y = 60; y < height; y++) { // below the way-out button
        for (let x = x0; x < x0 + bar; x++) {
          const i = 4 * (y * width + x);
          if (data[i] + data[i + 1] + data[i + 2] > 30) { lit.push(x); break rows; }
        }
      }
    }
    assert.deepEqual(lit, [], 'the bars stay dark');
    await page.keyboard.press('Escape');
    await assertBack(starts);
  } finally {
    await page.setViewportSize({ width: 640, height: 360 });
  }
});
