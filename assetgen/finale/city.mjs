// The finale's landscapes: the hills at sunset; Jerusalem at sunset in one fixed frame (with the golden
// dome, without it, or with the House standing on the mountain, pixel for pixel the same elsewhere); and
// Jerusalem at night with the House. Warm, outlined, drawn from seeded randomness.
import * as kit from '../kit/index.mjs';
import { POINTS } from './points.mjs';
import { drawHouse, HOUSE_ASPECT } from './house.mjs';

const { PALETTE: C, rect, poly, shape, shade, seeded, glow } = kit;

// Rolling hills: a ridge line across the width from a seeded generator, filled downward.
function ridge(ctx, W, H, y, amp, colour, seed, outline = C.ink) {
  const r = seeded(seed), pts = [[-40, H + 400]];
  for (let x = -40; x <= W + 40; x += (W + 80) / 12) pts.push([x, y + (r.next() - 0.5) * amp]);
  pts.push([W + 40, H + 400]);
  shape(ctx, poly(pts, 1), { fill: colour, shadow: shade(colour, 0.15), depth: 6, width: 2.5, outline });
}

function sunsetSky(ctx, W, H, horizon) {
  kit.fillVertical(ctx, W, horizon, [[0, '#3b3a78'], [0.35, '#8a4f86'], [0.65, '#e07a5f'], [1, '#ffcf86']]);
}

export function hills() {
  const W = 1600, H = 900, { canvas, ctx } = kit.makeCanvas(W, H);
  sunsetSky(ctx, W, H, H);
  glow(ctx, 1180, 520, 260, '#ffe3a0', 0.8);
  shape(ctx, kit.ellipse(1180, 520, 60), { fill: '#fff2c0', shadow: false, outline: false });
  ridge(ctx, W, H, 560, 90, '#8c5a7a', 'hills far');
  ridge(ctx, W, H, 640, 110, '#7a5068', 'hills mid');
  ridge(ctx, W, H, 740, 120, '#5e4a4e', 'hills near');
  const r = seeded('hills trees');
  for (let i = 0; i < 40; i++) {
    const x = r.range(0, W), y = r.range(720, 880), h = r.range(30, 70);
    shape(ctx, poly([[x, y - h], [x + h * 0.18, y], [x - h * 0.18, y]], 0.6), { fill: '#3c3a34', shadow: false, width: 1.5 });
  }
  glow(ctx, 1180, 560, 700, '#ff9a50', 0.25);
  return canvas;
}

// One row of stone houses whose feet sit at y, from a seeded generator; lit windows for the evening.
function houses(ctx, W, y, size, seed, lit) {
  const r = seeded(seed);
  const STONE = ['#d9c29a', '#cdb185', '#e2cfa8', '#c4a77c'];
  for (let x = -size; x < W + size; x += size * r.range(0.8, 1.3)) {
    const w = size * r.range(0.9, 1.4), h = size * r.range(0.6, 1.1), fill = r.pick(STONE);
    shape(ctx, rect(x, y - h, w, h), { fill, shadow: shade(fill, 0.22), depth: size * 0.06, width: 1.6 });
    if (r.chance(0.25)) shape(ctx, kit.ellipse(x + w / 2, y - h, w * 0.22, w * 0.18), { fill: '#e8dcc0', shadow: shade('#e8dcc0', 0.2), depth: 2, width: 1.4 });
    for (let i = 0; i < 2; i++) {
      const wx = x + w * (0.25 + 0.4 * i), wy = y - h * 0.6, on = r.chance(lit);
      const win = kit.newPath();
      win.moveTo(wx - size * 0.06, wy + size * 0.16); win.lineTo(wx - size * 0.06, wy); win.arc(wx, wy, size * 0.06, Math.PI, 0); win.lineTo(wx + size * 0.06, wy + size * 0.16); win.closePath();
      shape(ctx, win, { fill: on ? '#ffcf6a' : '#5a4636', shadow: false, width: 1 });
      if (on) glow(ctx, wx, wy + size * 0.06, size * 0.3, '#ffb347', 0.25);
    }
  }
}

function cypress(ctx, x, y, h) {
  shape(ctx, poly([[x, y - h], [x + h * 0.14, y - h * 0.4], [x + h * 0.08, y], [x - h * 0.08, y], [x - h * 0.14, y - h * 0.4]], 1),
    { fill: '#3f5a3a', shadow: '#2a3d28', depth: 3, width: 1.6 });
}

// The golden dome on its blue octagonal drum, standing on the platform at x with its top near (x, top).
function dome(ctx, x, platformY) {
  const drumW = 150, drumTop = 262;
  shape(ctx, rect(x - drumW / 2, drumTop, drumW, platformY - drumTop), { fill: '#3f78a8', shadow: '#2a557e', highlight: true, depth: 6, width: 2.5 });
  for (let i = 0; i < 5; i++) {
    const ax = x - drumW / 2 + 16 + i * 29, ay = drumTop + 26;
    const a = kit.newPath();
    a.moveTo(ax, ay + 40); a.lineTo(ax, ay + 10); a.arc(ax + 8, ay + 10, 8, Math.PI, 0); a.lineTo(ax + 16, ay + 40); a.closePath();
    shape(ctx, a, { fill: '#1e3550', shadow: false, width: 1.5 });
  }
  shape(ctx, rect(x - drumW / 2, drumTop, drumW, 10), { fill: '#e8dcc0', shadow: false, width: 2 });
  const d = kit.newPath();
  d.moveTo(x - 68, drumTop); d.ellipse(x, drumTop, 68, 72, 0, Math.PI, 0); d.closePath();
  shape(ctx, d, { fill: C.gold, shadow: C.goldDeep, highlight: C.goldLight, depth: 10, width: 2.5 });
  kit.inkLine(ctx, [[x, drumTop - 72], [x, drumTop - 96]], C.goldLight, 3, C.ink, 1.5);
  glow(ctx, x - 20, drumTop - 40, 60, '#fff2b0', 0.45);
}

// Jerusalem at sunset, the one frame of the city pictures. variant: 'dome' (as it was), 'bare' (the dome
// gone) or 'house' (the House standing on the mountain).
export function jerusalem(variant) {
  const J = POINTS.jlm, W = J.w, H = J.h, { canvas, ctx } = kit.makeCanvas(W, H);
  const platformY = J.foot[1];
  sunsetSky(ctx, W, H, H);
  glow(ctx, 1420, 300, 320, '#ffe3a0', 0.75);
  shape(ctx, kit.ellipse(1420, 300, 48), { fill: '#fff2c0', shadow: false, outline: false });
  ridge(ctx, W, H, 300, 40, '#9a6a86', 'jlm ridge far');
  ridge(ctx, W, H, 360, 50, '#8a6070', 'jlm ridge mid');
  // the mountain and the platform's walls
  shape(ctx, poly([[560, 520], [640, platformY], [1180, platformY], [1260, 520]]), { fill: '#cbb188', shadow: '#a88d66', highlight: true, depth: 8, width: 2.5 });
  ctx.save();
  ctx.strokeStyle = 'rgba(110,80,50,.35)';
  ctx.lineWidth = 1.2;
  for (let y = platformY + 14; y < 520; y += 14) { ctx.beginPath(); ctx.moveTo(560, y); ctx.lineTo(1260, y); ctx.stroke(); }
  ctx.restore();
  shape(ctx, rect(640, platformY - 6, 540, 8), { fill: '#e6d6b4', shadow: false, width: 2 });
  for (const x of [680, 720, 1020, 1090, 1140]) cypress(ctx, x, platformY, 60);
  if (variant === 'dome') dome(ctx, J.dome[0], platformY);
  // the grey-roofed hall at the platform's south end
  shape(ctx, rect(1110, platformY - 34, 60, 34), { fill: '#a9a9ad', shadow: '#86868c', depth: 3, width: 2 });
  if (variant === 'house') drawHouse(ctx, J.foot[0], J.foot[1], J.houseW * W);
  // the old city before it, row by row toward the viewer
  for (let i = 0; i < 8; i++) houses(ctx, W, 470 + i * 70, 70 + i * 12, `jlm row ${i}`, 0.35);
  for (let i = 0; i < 2; i++) houses(ctx, W, 1020 + i * 60, 150, `jlm front ${i}`, 0.35);
  glow(ctx, 1300, 500, 900, '#ff9a50', 0.18);
  return canvas;
}

// Jerusalem at night with the House, its top at the night picture's point.
export function night() {
  const N = POINTS.night, W = N.w, H = N.h, { canvas, ctx } = kit.makeCanvas(W, H);
  kit.fillVertical(ctx, W, H, [[0, '#050824'], [0.5, '#121a48'], [0.75, '#2a2250'], [1, '#1a1430']]);
  const r = seeded('night stars');
  for (let i = 0; i < 260; i++) glow(ctx, r.range(0, W), r.range(0, 560), r.range(1.5, 4), C.star, r.range(0.4, 0.9));
  ridge(ctx, W, H, 700, 50, '#221c3c', 'night ridge');
  const w = 520, footY = N.top[1] + w * HOUSE_ASPECT;
  shape(ctx, poly([[N.top[0] - 420, H], [N.top[0] - 330, footY], [N.top[0] + 330, footY], [N.top[0] + 420, H]]), { fill: '#3a3040', shadow: '#2a2232', depth: 8, width: 2.5 });
  glow(ctx, N.top[0], footY - 100, 420, '#ffb050', 0.35);
  drawHouse(ctx, N.top[0], footY, w, { lit: 1 });
  ctx.save();
  ctx.globalCompositeOperation = 'multiply';
  const dusk = ctx.createLinearGradient(0, N.top[1] - 200, 0, footY);
  dusk.addColorStop(0, 'rgba(255,255,255,1)');
  dusk.addColorStop(1, 'rgba(120,120,190,1)');
  ctx.fillStyle = dusk;
  ctx.fillRect(0, N.top[1] - 200, W, H);
  ctx.restore();
  glow(ctx, N.top[0], footY - 120, 300, '#ffcf80', 0.3);
  for (let i = 0; i < 6; i++) houses(ctx, W, footY + 40 + i * 36, 44 + i * 6, `night row ${i}`, 0.6);
  for (let i = 0; i < 2; i++) houses(ctx, W, H + 20 + i * 30, 70, `night front ${i}`, 0.6);
  ctx.fillStyle = 'rgba(10,10,40,.35)';
  ctx.fillRect(0, footY, W, H - footY);
  return canvas;
}
