// The decoration sheet: flower balls, hanging fruit and lanterns, and the upright round things of the
// table (chandelier, candlestick, wine cup, flower vase) in 128-px cells of one picture, and its layout
// (each item's cell in pixels and its width/height) for the place's camera-facing batch. Hanging things
// hang from a cord that reaches the top of their cell; upright things stand on its bottom.
import { makeCanvas, shape, ellipse, rect, poly, glow, inkLine, seeded } from '../kit/index.mjs';

export const CELL = 128;
const COLS = 6;

function flowerBall(ctx, rnd, petals, heart) {
  inkLine(ctx, [[64, 0], [64, 30]], '#3c6b3a', 2, '#1d2a1a', 1);
  shape(ctx, ellipse(64, 72, 40), { fill: '#4f8a46', shadow: '#2f5a2c', depth: 6 });
  for (let i = 0; i < 34; i++) {
    const a = rnd.range(0, Math.PI * 2), r = Math.sqrt(rnd.next()) * 32;
    const x = 64 + Math.cos(a) * r, y = 72 + Math.sin(a) * r;
    shape(ctx, ellipse(x, y, 8), { fill: petals[i % petals.length], depth: 2, width: 1.2, highlight: true });
    shape(ctx, ellipse(x, y, 2.5), { fill: heart, shadow: false, outline: false });
  }
}

function pomegranate(ctx) {
  inkLine(ctx, [[64, 0], [64, 40]], '#c9a24a', 2, '#5a4420', 1);
  shape(ctx, ellipse(64, 78, 30, 28), { fill: '#c2303a', shadow: '#7e1a24', depth: 7, highlight: '#ef7a7a' });
  shape(ctx, poly([[56, 50], [60, 40], [64, 47], [68, 40], [72, 50]]), { fill: '#a8262f', depth: 2 });
}

function grapes(ctx) {
  inkLine(ctx, [[64, 0], [64, 30]], '#6b4a2a', 3, '#2d1d10', 1);
  shape(ctx, poly([[64, 30], [92, 22], [86, 44]], 2), { fill: '#5f9a48', depth: 3 });
  const rows = [4, 4, 3, 3, 2, 1];
  rows.forEach((n, r) => {
    for (let i = 0; i < n; i++) {
      const x = 64 + (i - (n - 1) / 2) * 15, y = 42 + r * 13;
      shape(ctx, ellipse(x, y, 8.5), { fill: '#6d3a8a', shadow: '#3e1e55', depth: 2.5, highlight: '#b08ad0', width: 1.4 });
    }
  });
}

function lemon(ctx) {
  inkLine(ctx, [[64, 0], [64, 44]], '#3c6b3a', 2, '#1d2a1a', 1);
  shape(ctx, ellipse(64, 76, 24, 32, 0.2), { fill: '#f2d43a', shadow: '#c49a18', depth: 6, highlight: '#fff3a0' });
  shape(ctx, ellipse(76, 44, 12, 5, -0.5), { fill: '#4f8a46', depth: 2 });
}

function lantern(ctx, body, band) {
  inkLine(ctx, [[64, 0], [64, 22]], '#2b2420', 2, '#000', 1);
  glow(ctx, 64, 70, 60, '#ffd27a', 0.5);
  shape(ctx, rect(52, 22, 24, 10, 3), { fill: band, depth: 2 });
  shape(ctx, ellipse(64, 70, 34, 38), { fill: body, shadow: false, highlight: '#fff2c0' });
  for (const dx of [-20, 0, 20]) inkLine(ctx, [[64 + dx * 0.4, 34], [64 + dx, 70], [64 + dx * 0.4, 106]], band, 2, 'rgba(0,0,0,.4)', 0.5);
  shape(ctx, rect(54, 106, 20, 8, 3), { fill: band, depth: 2 });
  inkLine(ctx, [[64, 114], [64, 126]], '#d23a2a', 3, '#6a1a12', 1);
}

function chandelier(ctx) {
  inkLine(ctx, [[64, 0], [64, 44]], '#caa24a', 3, '#5a4420', 1);
  shape(ctx, ellipse(64, 84, 44, 10), { fill: '#e3bb52', shadow: '#9a7420', depth: 3 });
  for (let i = 0; i < 7; i++) {
    const x = 22 + i * 14;
    glow(ctx, x, 62, 20, '#fff0b0', 0.8);
    shape(ctx, rect(x - 3, 64, 6, 16, 2), { fill: '#fbf3df', depth: 1, width: 1 });
    shape(ctx, ellipse(x, 58, 3, 6), { fill: '#ffd46a', shadow: false, outline: false });
  }
  for (let i = 0; i < 9; i++) shape(ctx, ellipse(26 + i * 9.5, 100 + (i % 2) * 6, 3.5, 6), { fill: '#f4fbff', depth: 1, width: 1, highlight: true });
  shape(ctx, ellipse(64, 112, 8, 10), { fill: '#f4fbff', depth: 2, highlight: true });
}

function candlestick(ctx) {
  glow(ctx, 64, 24, 30, '#ffe9a0', 0.8);
  shape(ctx, ellipse(64, 24, 5, 11), { fill: '#ffc94a', shadow: false, outline: false });
  shape(ctx, rect(58, 34, 12, 30, 2), { fill: '#fbf5e6', depth: 2, width: 1.4 });
  shape(ctx, poly([[48, 66], [80, 66], [70, 78], [68, 112], [84, 124], [44, 124], [60, 112], [58, 78]], 2), { fill: '#d9dde2', shadow: '#8d939b', depth: 4, highlight: '#ffffff' });
}

function cup(ctx) {
  shape(ctx, poly([[34, 20], [94, 20], [88, 62], [70, 76], [70, 104], [92, 122], [36, 122], [58, 104], [58, 76], [40, 62]], 2),
    { fill: '#dfe3e8', shadow: '#8a9098', depth: 5, highlight: '#ffffff' });
  shape(ctx, rect(38, 22, 52, 12, 3), { fill: '#7a1828', shadow: false, width: 1 });
}

function vase(ctx, rnd) {
  shape(ctx, poly([[46, 72], [82, 72], [88, 124], [40, 124]], 2), { fill: '#e9eef2', shadow: '#9aa4ae', depth: 4, highlight: true });
  for (let i = 0; i < 16; i++) {
    const a = -Math.PI / 2 + rnd.range(-1.2, 1.2), r = rnd.range(18, 50);
    const x = 64 + Math.cos(a) * r, y = 70 + Math.sin(a) * r;
    inkLine(ctx, [[64, 74], [x, y]], '#3c6b3a', 2, '#1d2a1a', 0.8);
    shape(ctx, ellipse(x, y, 9), { fill: ['#f4f0f6', '#f2a0b8', '#fff6e0'][i % 3], depth: 2, width: 1.2, highlight: true });
  }
}

// [id, draw, hangs]
const ITEMS = [
  ['flowerRose', (c, r) => flowerBall(c, r, ['#f2a0b8', '#e36a8e', '#fbd0dc'], '#c23b62'), true],
  ['flowerWhite', (c, r) => flowerBall(c, r, ['#fbf8f2', '#f1e7d6', '#ffffff'], '#e0b84a'), true],
  ['pomegranate', pomegranate, true],
  ['grapes', grapes, true],
  ['lemon', lemon, true],
  ['lanternRed', (c) => lantern(c, '#e2533c', '#c9a24a'), true],
  ['lanternGold', (c) => lantern(c, '#f2b634', '#8e2e45'), true],
  ['chandelier', chandelier, true],
  ['candlestick', candlestick, false],
  ['cup', cup, false],
  ['vase', vase, false],
];

// The sheet and its layout: { canvas, layout: { w, h, items: { id: { x, y, w, h, hangs } } } }.
export function decoSheet() {
  const rows = Math.ceil(ITEMS.length / COLS);
  const { canvas, ctx } = makeCanvas(COLS * CELL, rows * CELL);
  const items = {};
  ITEMS.forEach(([id, draw, hangs], i) => {
    const x = (i % COLS) * CELL, y = Math.floor(i / COLS) * CELL;
    ctx.save();
    ctx.beginPath();
    ctx.rect(x, y, CELL, CELL);
    ctx.clip();
    ctx.translate(x, y);
    draw(ctx, seeded(`sukka/deco/${id}`));
    ctx.restore();
    items[id] = { x, y, w: CELL, h: CELL, hangs };
  });
  return { canvas, layout: { w: canvas.width, h: canvas.height, items } };
}
