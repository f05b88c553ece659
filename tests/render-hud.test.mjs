// The heads-up display: what it shows and hides for the run state it is given.
import test from 'node:test';
import assert from 'node:assert/strict';
import { createCanvas } from '@napi-rs/canvas';
import { installCanvasPage } from '../web/game/render/test-canvas.mjs';

installCanvasPage();
const { drawHUD, geltText, titleSize, megaColour, bannerAlpha } = await import('../web/game/flow/hud.js');

// Draws the display for `over` on a fresh canvas; returns the texts with their sizes.
function shown(over) {
  const c = createCanvas(640, 360).getContext('2d');
  const texts = [];
  const fill = c.fillText.bind(c);
  c.fillText = (s, x, y) => { texts.push({ s, size: parseFloat(/(\d+(\.\d+)?)px/.exec(c.font)[1]), x, y }); fill(s, x, y); };
  drawHUD(c, { vw: 340, vh: 192, lives: 3, coins: 7, name: '1-2', state: 'play', mega: 0, megaFull: 12, now: 0, ...over });
  return texts;
}
const has = (texts, s) => texts.some((t) => t.s === s);

test('gelt shows at least two digits', () => {
  for (const [n, want] of [[0, '× 00'], [7, '× 07'], [123, '× 123']]) assert.equal(geltText(n), want);
  assert.ok(has(shown({ coins: 7 }), '× 07'));
});

test('a name too long for the gap at 4.5 units is left out; a short one is drawn at 8', () => {
  assert.equal(titleSize((z) => 2 * z, 200), 8);
  assert.equal(titleSize((z) => 100 * z, 200), 0);
  assert.ok(titleSize((z) => 20 * z, 150) < 8);
  const short = shown({ name: '1-2' }).find((t) => t.s === '1-2');
  assert.equal(short.size, 8);
  assert.ok(!has(shown({ vw: 200, name: 'Luzzi Drennic & Wenla: The Dance Show, a very long room name' }), 'Luzzi Drennic & Wenla: The Dance Show, a very long room name'));
});

test('signs show only in play; banners hide during a pipe move and sit low in the swings room', () => {
  const sign = { yi: 'שילד', en: 'Hold B or Y to run' };
  assert.ok(has(shown({ sign }), 'Hold B or Y to run'));
  assert.ok(!has(shown({ sign, state: 'tally' }), 'Hold B or Y to run'));
  assert.ok(has(shown({ state: 'tally' }), 'Level clear!'));
  const banner = { yi: 'די שאקלען', en: 'The Swings', t: 1 };
  assert.ok(!has(shown({ banner, pipe: { phase: 'in', t: 0.1 } }), 'The Swings'));
  assert.equal(shown({ banner }).find((t) => t.s === 'The Swings').y, 28 + 27);
  assert.equal(shown({ banner, room: 'swings' }).find((t) => t.s === 'The Swings').y, 192 - 44 + 27);
  assert.deepEqual([0, 0.15, 1, 2.75, 3.2].map(bannerAlpha), [0, 0.5, 1, 0.5, 0]);
});

test('the MEGA bar blinks only in its last 2.5 s', () => {
  assert.equal(megaColour(3.2), '#ffc83a');   // floor(25.6) odd, but not yet the last 2.5 s
  assert.equal(megaColour(2.3), '#ffc83a');   // floor(18.4) even
  assert.equal(megaColour(2.4), '#ffffff');   // floor(19.2) odd
  assert.ok(has(shown({ mega: 3 }), 'MEGA'));
  assert.ok(!has(shown({ mega: 0 }), 'MEGA'));
});

test('a sign is one compact panel, at most a sixth of the screen tall, with both texts inside it', () => {
  const sign = { yi: '← → = גיין · Z/Space אדער X = שפרינג', en: '← → = walk · Z/Space or X = jump' };
  for (const [ww, wh] of [[1280, 720], [2560, 720], [800, 600], [412, 915]]) {
    const sc = Math.max(1, Math.floor((wh / 192) * 16) / 16), vw = ww / sc, vh = wh / sc;
    const c = createCanvas(ww, wh).getContext('2d');
    const boxes = [], texts = [];
    const round = c.roundRect.bind(c), fill = c.fillText.bind(c);
    c.roundRect = (x, y, w, h, r) => { boxes.push({ x, y, w, h }); round(x, y, w, h, r); };
    c.fillText = (s, x, y) => { texts.push({ s, w: c.measureText(s).width, x }); fill(s, x, y); };
    drawHUD(c, { vw, vh, lives: 3, coins: 0, name: '', state: 'play', mega: 0, megaFull: 12, now: 0, sign });
    const box = boxes.at(-1), at = `${ww} × ${wh}`;
    assert.ok(box.h <= vh / 6, `${at}: panel ${box.h} tall`);
    assert.ok(box.x >= 0 && box.x + box.w <= vw, `${at}: panel inside the screen`);
    for (const t of texts.filter((t) => t.s.includes('Z/Space'))) {
      assert.ok(t.w <= box.w - 8, `${at}: "${t.s}" (${t.w.toFixed(1)}) fits the panel (${box.w.toFixed(1)})`);
    }
    assert.equal(texts.filter((t) => t.s.includes('Z/Space')).length, 2, at);
  }
});

test("a room's name shows in both languages on one line where it fits, on two in a 4:3 window, else in English alone", () => {
  const plain = (texts) => texts.map((t) => ({ ...t, s: t.s.replace(/[\u200E\u200F]/g, '') }));
  const paint = { name: "Kesli's Purple Paint Shop", yiName: 'קעסלי׳ס פורפל פעינט שאפ' };
  const one = plain(shown({ ...paint })).find((t) => t.s === `${paint.yiName} · ${paint.name}`);
  assert.ok(one, 'one line at 16:9');
  const two = plain(shown({ ...paint, vw: 256 }));
  const yi = two.find((t) => t.s === paint.yiName), en = two.find((t) => t.s === paint.name);
  assert.ok(yi && en && yi.y < en.y, two.map((t) => t.s).join(' | '));
  const narrow = plain(shown({ name: 'Swings', yiName: 'די שאקלען אויפן שפילפלאץ הינטער דער שול', vw: 190 })).map((t) => t.s);
  assert.ok(narrow.includes('Swings') && !narrow.some((s) => s.includes('שאקלען')), narrow.join(' | '));
});
