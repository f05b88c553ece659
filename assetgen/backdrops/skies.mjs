// Skies and far layers: the menus' night landscape and city, the day-and-night sky's Milky Way, clouds and
// planets, and the far and middle photos of the sky, fort and cave themes. Strips that the game repeats
// sideways meet themselves at their ends.
import * as kit from '../kit/index.mjs';
import { cloud, stars, hills, house, pineTree, windowPane } from './scenery.mjs';

const { PALETTE: C, rect, poly, ellipse, shape, glow, shade, light, tilingNoise, paintPixels, ramp } = kit;

function gradient(ctx, w, h, stops, y0 = 0, y1 = h) {
  const g = ctx.createLinearGradient(0, y0, 0, y1);
  for (const [t, c] of stops) g.addColorStop(t, c);
  ctx.fillStyle = g;
  ctx.fillRect(0, 0, w, h);
}

// Draws fn at x and, when it comes near an end, once more a strip's width away, so the strip repeats cleanly.
function around(w, x, reach, fn) {
  fn(x);
  if (x < reach) fn(x + w);
  if (x > w - reach) fn(x - w);
}

function moon(ctx, x, y, r) {
  glow(ctx, x, y, r * 4, '#fff1c0', 0.45);
  shape(ctx, ellipse(x, y, r), { fill: C.moon, shadow: '#e6cf92', depth: r * 0.15, width: 3 });
  for (const [dx, dy, s] of [[-0.3, -0.2, 0.18], [0.25, 0.3, 0.12], [0.1, -0.4, 0.09]]) shape(ctx, ellipse(x + dx * r, y + dy * r, s * r), { fill: '#eedcaa', shadow: false, outline: false });
}

export function bgNight() {
  const w = 2048, h = 1024;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  gradient(ctx, w, h, [[0, C.nightDeep], [0.55, C.night], [0.8, C.dusk], [1, '#4a3c78']]);
  const r = kit.seeded('bg-night-stars');
  for (let i = 0; i < 420; i++) {
    const x = r.range(0, w), y = r.range(0, h * 0.7), s = r.range(0.7, 2.6), a = r.range(0.4, 1);
    around(w, x, 20, (sx) => { ctx.globalAlpha = a; ctx.fillStyle = '#fffbe8'; ctx.beginPath(); ctx.arc(sx, y, s, 0, 7); ctx.fill(); if (s > 2.3) glow(ctx, sx, y, 14, '#fff6d0', 0.5); });
  }
  ctx.globalAlpha = 1;
  around(w, 1500, 140, (x) => moon(ctx, x, 190, 60));
  hills(ctx, w, h * 0.7, 50, '#2c2f66', { seed: 'night-far', bumps: 3, bottom: h + 10 });
  hills(ctx, w, h * 0.8, 36, '#232552', { seed: 'night-mid', bumps: 5, bottom: h + 10 });
  // a little snowy village with lit windows along the near ridge
  for (let i = 0; i < 7; i++) {
    const x = 80 + i * 290;
    around(w, x, 200, (hx) => house(ctx, hx, h * 0.9, 150, 110, { wall: i % 2 ? '#4a3a5e' : '#3d3658', roofColour: '#2a2340', snow: true, floors: 1, cols: 2, lit: 0.85, seed: `night-${i}`, width: 3 }));
    around(w, x + 200, 60, (tx) => pineTree(ctx, tx, h * 0.92, 120, { snow: true }));
  }
  shape(ctx, rect(-10, h * 0.9, w + 20, h * 0.12), { fill: '#c7d2ea', shadow: '#9aa8cc', depth: 6, lightDir: [0, -1], width: 3 });
  return canvas;
}

export function bgCity() {
  const w = 2048, h = 640;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  const r = kit.seeded('bg-city');
  // an old walled city of stone towers and domes, warm windows in the blue night
  for (let i = 0; i < 16; i++) {
    const x = i * 128 + r.range(-20, 20), bw = r.range(90, 150), bh = r.range(160, 360);
    around(w, x, 160, (bx) => {
      shape(ctx, rect(bx, h - bh, bw, bh), { fill: '#2e3560', shadow: '#232849', depth: 8, width: 3 });
      if (i % 3 === 0) shape(ctx, ellipse(bx + bw / 2, h - bh, bw * 0.42, bw * 0.4), { fill: i % 2 ? C.goldDeep : '#3c4478', shadow: i % 2 ? '#8a5a18' : '#2a3058', depth: 8, width: 3 });
      for (let k = 0; k < 6; k++) windowPane(ctx, bx + 14 + (k % 3) * (bw - 28) / 3, h - bh + 40 + Math.floor(k / 3) * 70, 16, 26, { lit: k % 4 !== 1, width: 2 });
    });
  }
  shape(ctx, rect(-10, h - 90, w + 20, 100), { fill: '#b9a27c', shadow: '#8e7a5a', depth: 6, lightDir: [0, -1], width: 3 });
  for (let x = 0; x < w; x += 64) shape(ctx, rect(x + 4, h - 110, 40, 24, 2), { fill: '#b9a27c', shadow: '#8e7a5a', depth: 3, width: 3 });
  return canvas;
}

// The Milky Way: a soft band of stars on black, added over the night sky.
export function milkyWay() {
  const w = 2048, h = 1024;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  ctx.fillStyle = '#000'; ctx.fillRect(0, 0, w, h);
  const n = tilingNoise('milky', 512, 4, 5), band = ramp([[0, '#000000'], [0.5, '#1a1630'], [0.8, '#4a4070'], [1, '#c8b8e8']]);
  const img = ctx.getImageData(0, 0, w, h);
  for (let y = 0; y < h; y++) for (let x = 0; x < w; x++) {
    const centre = h * 0.5 + Math.sin((x / w) * Math.PI * 2) * h * 0.18, d = Math.abs(y - centre) / (h * 0.22);
    const [rr, gg, bb] = band(Math.max(0, 1 - d) * (0.55 + n(x % 512, y % 512) * 0.7));
    const i = (y * w + x) * 4; img.data[i] = rr; img.data[i + 1] = gg; img.data[i + 2] = bb;
  }
  ctx.putImageData(img, 0, 0);
  stars(ctx, w, h, 1600, { seed: 'milky-stars' });
  return canvas;
}

// Thin cirrus streaks on transparency, repeating sideways.
export function cirrus() {
  const w = 2048, h = 256;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  const r = kit.seeded('cirrus');
  for (let i = 0; i < 26; i++) {
    const x = r.range(0, w), y = r.range(40, h - 40), len = r.range(200, 520), thick = r.range(6, 16);
    const alpha = r.range(0.25, 0.55), tilt = r.range(-0.05, 0.05);
    around(w, x, len, (sx) => {
      ctx.save(); ctx.globalAlpha = alpha;
      const g = ctx.createLinearGradient(sx - len / 2, 0, sx + len / 2, 0);
      g.addColorStop(0, 'rgba(255,255,255,0)'); g.addColorStop(0.5, '#ffffff'); g.addColorStop(1, 'rgba(255,255,255,0)');
      ctx.fillStyle = g; ctx.beginPath(); ctx.ellipse(sx, y, len / 2, thick, tilt, 0, 7); ctx.fill();
      ctx.restore();
    });
  }
  return canvas;
}

// A band of puffy cumulus on transparency, repeating sideways.
export function cumulus() {
  const w = 2048, h = 520;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  const r = kit.seeded('cumulus');
  for (let i = 0; i < 8; i++) {
    const x = i * 256 + r.range(0, 90), cw = r.range(260, 380), y = h * 0.68 + r.range(-30, 30), seed = `cumulus-${i}`;
    around(w, x, cw, (cx) => cloud(ctx, cx, y, cw, { seed, width: 4 }));
  }
  return canvas;
}

function planet(size, draw) {
  const { canvas, ctx } = kit.makeCanvas(size, size);
  draw(ctx, size / 2);
  return kit.cropTight(canvas).canvas;
}

export const saturn = () => planet(200, (ctx, c) => {
  shape(ctx, ellipse(c, c, 90, 22, -0.35), { fill: 'rgba(0,0,0,0)', shadow: false, outline: '#d8c08a', width: 10 });
  shape(ctx, ellipse(c, c, 46), { fill: '#e9cf8e', shadow: '#b89a5a', highlight: true, depth: 9, width: 4 });
  for (const dy of [-14, 0, 14]) kit.inkLine(ctx, [[c - 40, c + dy], [c + 40, c + dy]], '#c9a868', 3, C.ink, 0);
  const front = kit.arc(c, c, 90, 22, 0.1, Math.PI - 0.1);
  ctx.save(); ctx.translate(c, c); ctx.rotate(-0.35); ctx.translate(-c, -c); kit.strokePath(ctx, front, '#d8c08a', 10); ctx.restore();
});
export const jupiter = () => planet(120, (ctx, c) => {
  shape(ctx, ellipse(c, c, 54), { fill: '#e2b488', shadow: '#a8765a', highlight: true, depth: 10, width: 4 });
  for (const [dy, col] of [[-26, '#c08a64'], [-8, '#f2d8b8'], [10, '#b8785a'], [28, '#d8a880']]) kit.inkLine(ctx, [[c - 50, c + dy], [c + 50, c + dy]], col, 7, C.ink, 0);
  shape(ctx, ellipse(c + 16, c + 14, 9, 6), { fill: '#c8583c', shadow: false, width: 2 });
  kit.strokePath(ctx, ellipse(c, c, 54), C.ink, 4);
});
export const mars = () => planet(72, (ctx, c) => {
  shape(ctx, ellipse(c, c, 32), { fill: '#d2623c', shadow: '#8e3a22', highlight: true, depth: 6, width: 3 });
  shape(ctx, ellipse(c - 8, c - 22, 10, 4), { fill: C.snow, shadow: false, outline: false });
});

// The sky theme: far sunset cloudscape and a middle layer of cloud hills with a transparent top.
export function skyFar() {
  const w = 2048, h = 1152;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  gradient(ctx, w, h, [[0, '#5a86d0'], [0.55, '#f0b890'], [1, '#ffd9a8']]);
  glow(ctx, 560, h * 0.62, 260, '#fff4c8', 0.8);
  shape(ctx, ellipse(560, h * 0.62, 70), { fill: '#fff3c8', shadow: false, width: 3 });
  for (let i = 0; i < 9; i++) cloud(ctx, 120 + i * 240, h * (0.3 + (i % 3) * 0.15), 300 + (i % 4) * 60, { seed: `skyfar-${i}`, fill: '#fff2e6', shadow: '#f0c0a8', width: 4 });
  hills(ctx, w, h * 0.85, 40, '#f7e3d8', { seed: 'skyfar-base', bumps: 9, bottom: h + 10, width: 4 });
  return canvas;
}

export function skyMid() {
  const w = 2048, h = 560;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  hills(ctx, w, h * 0.45, 90, '#fff6ee', { seed: 'skymid', bumps: 4, bottom: h + 10, width: 4 });
  for (let i = 0; i < 6; i++) cloud(ctx, 160 + i * 340, h * 0.42, 260, { seed: `skymid-${i}`, width: 4 });
  return canvas;
}

function fortress(ctx, x, groundY, w, h, colour) {
  shape(ctx, rect(x, groundY - h, w, h), { fill: colour, shadow: shade(colour, 0.25), depth: 8, width: 3 });
  for (let bx = x; bx < x + w - 10; bx += 28) shape(ctx, rect(bx, groundY - h - 18, 18, 20), { fill: colour, shadow: shade(colour, 0.25), depth: 3, width: 3 });
  windowPane(ctx, x + w / 2 - 10, groundY - h * 0.7, 20, 34, { width: 2 });
}

export function fortFar() {
  const w = 2048, h = 1152;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  gradient(ctx, w, h, [[0, '#0d0c26'], [0.6, '#2c2456'], [1, '#5a3a6e']]);
  stars(ctx, w, h, 260, { seed: 'fort-stars', maxY: 0.6 });
  moon(ctx, 1600, 200, 55);
  hills(ctx, w, h * 0.7, 60, '#1c1a44', { seed: 'fort-hills', bumps: 4, bottom: h + 10 });
  for (let i = 0; i < 6; i++) fortress(ctx, 120 + i * 330, h * 0.72, 90, 260 + (i % 3) * 60, '#24224e');
  return canvas;
}

export function fortMid() {
  const w = 2048, h = 600;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  for (let x = -20; x < w + 20; x += 512) fortress(ctx, x + 80, h, 340, 300, '#3a2f5e');
  shape(ctx, rect(-10, h - 180, w + 20, 190), { fill: '#4a3c6e', shadow: '#362a56', depth: 8, width: 3 });
  for (let x = 0; x < w; x += 48) shape(ctx, rect(x + 6, h - 208, 30, 30), { fill: '#4a3c6e', shadow: '#362a56', depth: 3, width: 3 });
  return canvas;
}

export function caveFar() {
  const w = 2048, h = 1152;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  gradient(ctx, w, h, [[0, '#0e1020'], [0.5, '#1c2440'], [1, '#0e1020']]);
  const r = kit.seeded('cave');
  for (let i = 0; i < 40; i++) {
    const x = r.range(0, w), len = r.range(80, 300), wd = r.range(30, 70);
    shape(ctx, poly([[x - wd, -10], [x + wd, -10], [x, len]], 0.3), { fill: '#2a3050', shadow: '#1a1f36', depth: 5, width: 3 });
    shape(ctx, poly([[x - wd, h + 10], [x + wd, h + 10], [x + 10, h - len * 0.8]], 0.3), { fill: '#262b48', shadow: '#1a1f36', depth: 5, width: 3 });
  }
  for (let i = 0; i < 24; i++) {
    const x = r.range(0, w), y = r.range(h * 0.3, h * 0.8);
    glow(ctx, x, y, 40, '#5fc8ff', 0.35);
    shape(ctx, poly([[x, y - 22], [x + 8, y], [x, y + 6], [x - 8, y]]), { fill: '#7fd8ff', shadow: '#3a8ac8', depth: 3, width: 2 });
  }
  return canvas;
}


