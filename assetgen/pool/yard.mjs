// The back yard behind the pool at about 3:1, its bottom edge the deck's far edge: an evening sky, palms
// and a hedge, white cabanas with striped curtains on the lawn, and loungers and umbrellas on the strip of
// travertine along the bottom.
import * as kit from '../kit/index.mjs';
import { palm } from '../backdrops/scenery.mjs';
import { YARD } from './points.mjs';
import { shrub, flowerBed, slabs, lawn, C } from './pieces.mjs';

const { shape, rect, ellipse, poly } = kit;
const W = YARD.width, H = YARD.height;
const X = (f) => f * W, Y = (f) => f * H;

export function yard() {
  const { canvas, ctx } = kit.makeCanvas(W, H);
  kit.fillVertical(ctx, W, H, [[0, '#6f8fd0'], [0.3, '#f3b27a'], [0.55, '#ffe0a8']]);
  kit.glow(ctx, X(0.7), Y(0.42), 420, '#fff0c0', 0.6);
  // far palms and the hedge at the back of the lawn
  for (let i = 0; i < 9; i++) palm(ctx, 120 + i * 280, Y(0.66), Y(0.5 + 0.08 * (i % 3)), { seed: `yard-far-palm-${i}`, width: 4 });
  for (let x = 0; x < W + 60; x += 90) shrub(ctx, x, Y(0.66), 60, `yard-hedge-${x}`, '#3f8a3e');
  lawn(ctx, 0, Y(0.68), W, Y(0.88) - Y(0.68), 'yard-lawn', '#6cb552', 50);
  kit.inkLine(ctx, [[-10, Y(0.68)], [W + 10, Y(0.68)]], '#4f9a45', 2, C.ink, 2);
  flowerBed(ctx, 0, Y(0.69), W, 30, 220, 'yard-flowers', 7);
  // string lights between the palms
  for (let i = 0; i < 8; i++) {
    const a = [160 + i * 280, Y(0.3)], b = [440 + i * 280, Y(0.3)];
    ctx.strokeStyle = '#3a2e2e'; ctx.lineWidth = 2;
    ctx.beginPath(); ctx.moveTo(a[0], a[1]); ctx.quadraticCurveTo((a[0] + b[0]) / 2, a[1] + 60, b[0], b[1]); ctx.stroke();
    for (let k = 1; k < 8; k++) {
      const t = k / 8, x = a[0] + (b[0] - a[0]) * t, y = a[1] + 2 * t * (1 - t) * 60;
      kit.glow(ctx, x, y + 6, 18, '#ffe6a0', 0.7);
      ctx.fillStyle = '#fff3c0'; ctx.beginPath(); ctx.arc(x, y + 6, 5, 0, Math.PI * 2); ctx.fill();
    }
  }
  for (const x of [0.12, 0.5, 0.86]) cabana(ctx, X(x), Y(0.88), 300, 330);
  // the far deck strip with loungers and umbrellas
  slabs(ctx, 0, Y(0.88), W, H - Y(0.88), 64, 'yard-deck');
  kit.inkLine(ctx, [[-10, Y(0.88)], [W + 10, Y(0.88)]], '#f2e8da', 4, C.ink, 2);
  const towels = ['#ff6f91', '#2f8cff', '#ffd23f', '#28c98a', '#ff9a1f', '#a45cff'];
  for (let i = 0; i < 9; i++) {
    const x = 140 + i * 260;
    if (i % 3 === 1) umbrella(ctx, x, H - 4, 250, i % 2 ? '#2f8c9a' : '#e8512a');
    else lounger(ctx, x, H - 6, 200, towels[i % towels.length]);
  }
  const g = ctx.createLinearGradient(0, 0, 0, H);
  g.addColorStop(0, 'rgba(255,170,90,.12)'); g.addColorStop(1, 'rgba(255,200,120,.05)');
  ctx.fillStyle = g; ctx.fillRect(0, 0, W, H);
  return canvas;
}

// A white cabana: posts, a peaked canvas roof with a scalloped valance, tied-back striped curtains and a
// day bed inside.
function cabana(ctx, cx, foot, w, h) {
  const x0 = cx - w / 2, x1 = cx + w / 2, top = foot - h * 0.72;
  shape(ctx, rect(x0 + 10, top, w - 20, foot - top), { fill: '#f0c890', shadow: '#d8a870', depth: 6, width: 3 });
  shape(ctx, rect(x0 + 40, foot - 70, w - 80, 50, 10), { fill: '#f6efe0', shadow: '#d8ccbc', highlight: true, depth: 5, width: 3 });
  for (const [px, py, col] of [[cx - 60, foot - 80, '#2f8c9a'], [cx, foot - 84, '#ffd23f'], [cx + 60, foot - 80, '#2f8c9a']]) {
    shape(ctx, ellipse(px, py, 28, 20), { fill: col, shadow: kit.shade(col, 0.2), depth: 4, width: 2.5 });
  }
  for (const s of [-1, 1]) {
    const ex = s < 0 ? x0 : x1;
    shape(ctx, poly([[ex, top], [ex - s * 70, top], [ex - s * 30, foot - h * 0.3], [ex - s * 40, foot], [ex, foot]], 0.3), { fill: '#ffffff', shadow: '#d8dce6', depth: 6, width: 3 });
    ctx.save(); ctx.clip(poly([[ex, top], [ex - s * 70, top], [ex - s * 30, foot - h * 0.3], [ex - s * 40, foot], [ex, foot]], 0.3));
    ctx.fillStyle = 'rgba(47,140,154,.55)';
    for (let k = 0; k < 70; k += 22) ctx.fillRect(ex - s * k - (s < 0 ? 0 : 11), top, 11, foot - top);
    ctx.restore();
    kit.inkLine(ctx, [[ex, top], [ex, foot]], '#f6efe0', 10, C.ink, 3);
  }
  shape(ctx, poly([[x0 - 30, top], [cx, foot - h], [x1 + 30, top]]), { fill: '#ffffff', shadow: '#d8dce6', highlight: true, depth: 10, lightDir: [-1, 0], width: 4 });
  const val = kit.newPath();
  val.moveTo(x0 - 30, top);
  for (let x = x0 - 30; x < x1 + 30; x += 40) val.quadraticCurveTo(x + 20, top + 30, x + 40, top);
  val.closePath();
  shape(ctx, val, { fill: '#2f8c9a', shadow: '#1f6a76', depth: 3, width: 3 });
  shape(ctx, ellipse(cx, foot - h - 6, 10), { fill: C.gold, shadow: C.goldDeep, depth: 3, width: 2.5 });
}

// A lounger from the side, its foot on `foot`, length w, with a towel and the raised back to the left.
function lounger(ctx, cx, foot, w, towel) {
  const x0 = cx - w / 2, seat = foot - 34;
  for (const x of [x0 + 20, x0 + w - 20]) kit.inkLine(ctx, [[x, seat], [x, foot]], '#cfc6b6', 6, C.ink, 2);
  shape(ctx, poly([[x0 + 40, seat], [x0 + w, seat], [x0 + w, seat - 14], [x0 + 40, seat - 14], [x0, seat - 80], [x0 - 14, seat - 74]], 0.2),
    { fill: '#f4f1ea', shadow: '#cfc6b6', depth: 4, width: 3 });
  shape(ctx, poly([[x0 + 60, seat - 14], [x0 + w - 20, seat - 14], [x0 + w - 24, seat - 24], [x0 + 64, seat - 24]], 0.2),
    { fill: towel, shadow: kit.shade(towel, 0.2), depth: 3, width: 2.5 });
}

// A market umbrella from the side, its pole's foot on `foot`, h tall.
function umbrella(ctx, x, foot, h, colour) {
  kit.inkLine(ctx, [[x, foot], [x, foot - h]], '#e8d6b0', 8, C.ink, 2);
  shape(ctx, rect(x - 30, foot - 14, 60, 14, 4), { fill: '#9c8a74', shadow: false, width: 3 });
  const top = foot - h, r = h * 0.55;
  const canopy = poly([[x - r, top + r * 0.32], [x, top - r * 0.12], [x + r, top + r * 0.32]], 0.15);
  shape(ctx, canopy, { fill: colour, shadow: kit.shade(colour, 0.2), highlight: true, depth: 8, lightDir: [-1, 0], width: 4 });
  ctx.save(); ctx.clip(canopy);
  ctx.fillStyle = 'rgba(255,255,255,.75)';
  for (let k = -2; k <= 2; k += 2) ctx.fill(poly([[x + k * r * 0.2, top - r * 0.1], [x + (k + 1) * r * 0.42, top + r * 0.4], [x + k * r * 0.42, top + r * 0.4]]));
  ctx.restore();
  for (let k = -4; k <= 4; k++) {
    ctx.fillStyle = k % 2 ? colour : '#ffffff';
    ctx.beginPath(); ctx.arc(x + (k * r) / 4.5, top + r * 0.32 + 4, r / 9, 0, Math.PI); ctx.fill();
  }
}
