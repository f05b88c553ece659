// Pieces of scenery shared by the backdrops: houses with lit windows (a little menorah in each), trees and
// palms, street lamps, clouds, stars and rolling hills, all in the house style.
import * as kit from '../kit/index.mjs';

const { PALETTE: C, rect, poly, ellipse, shape, inkLine, glow, shade, light } = kit;

// A window: frame, warm glass (lit) or night-blue glass, and a tiny lit menorah on the sill when asked.
export function windowPane(ctx, x, y, w, h, { lit = true, menorah = false, frame = C.cream, width = 3 } = {}) {
  const glass = lit ? '#ffd27a' : '#3a4a78';
  if (lit) glow(ctx, x + w / 2, y + h / 2, Math.max(w, h) * 1.1, '#ffcf70', 0.35);
  shape(ctx, rect(x, y, w, h, 2), { fill: glass, shadow: lit ? '#f0a040' : '#2a3660', depth: w * 0.12, outline: C.ink, width });
  inkLine(ctx, [[x + w / 2, y], [x + w / 2, y + h]], frame, width, C.ink, 0);
  inkLine(ctx, [[x, y + h * 0.45], [x + w, y + h * 0.45]], frame, width, C.ink, 0);
  kit.strokePath(ctx, rect(x, y, w, h, 2), frame, width);
  kit.strokePath(ctx, rect(x - width / 2, y - width / 2, w + width, h + width, 3), C.ink, width * 0.7);
  if (menorah) smallMenorah(ctx, x + w / 2, y + h - width, w * 0.7);
}

// A nine-light menorah `w` wide standing on (x, baseY).
export function smallMenorah(ctx, x, baseY, w) {
  const h = w * 0.45;
  ctx.save();
  ctx.strokeStyle = C.goldDeep; ctx.lineWidth = Math.max(1.5, w / 40);
  ctx.beginPath();
  ctx.moveTo(x, baseY); ctx.lineTo(x, baseY - h);
  for (let i = 1; i <= 4; i++) {
    const dx = (i / 4) * w * 0.48;
    ctx.moveTo(x - dx, baseY - h); ctx.quadraticCurveTo(x - dx, baseY - h * 0.3, x, baseY - h * 0.3);
    ctx.moveTo(x + dx, baseY - h); ctx.quadraticCurveTo(x + dx, baseY - h * 0.3, x, baseY - h * 0.3);
  }
  ctx.stroke();
  for (let i = -4; i <= 4; i++) {
    const fx = x + (i / 4) * w * 0.48, fy = baseY - h - (i === 0 ? h * 0.25 : 0);
    glow(ctx, fx, fy - 2, w * 0.09, '#fff0a0', 0.9);
    ctx.fillStyle = '#fff6c0';
    ctx.beginPath(); ctx.ellipse(fx, fy - w * 0.03, w * 0.018, w * 0.04, 0, 0, Math.PI * 2); ctx.fill();
  }
  ctx.restore();
}

// A house standing on groundY: x is its left edge. Roofs: 'gable', 'flat' (with a cornice) or 'hip'.
// Returns the y of the top of its walls (the roof line of a flat roof).
export function house(ctx, x, groundY, w, h, { wall = C.brick, roof = 'gable', roofColour = C.roof, floors = 2,
  cols = 3, snow = false, lit = 0.7, seed = 'house', door = true, doorColour = C.woodDeep, menorah = true, width = 4 } = {}) {
  const r = kit.seeded(seed), top = groundY - h;
  shape(ctx, rect(x, top, w, h), { fill: wall, shadow: shade(wall, 0.2), highlight: true, depth: w * 0.025, width });
  if (roof === 'gable' || roof === 'hip') {
    const peak = roof === 'gable' ? [[x + w / 2, top - h * 0.4]] : [[x + w * 0.7, top - h * 0.32], [x + w * 0.3, top - h * 0.32]];
    const pts = [[x - w * 0.06, top + 4], ...(roof === 'gable' ? peak : peak.reverse()), [x + w * 1.06, top + 4]];
    shape(ctx, poly(pts), { fill: roofColour, shadow: shade(roofColour, 0.25), depth: h * 0.04, width });
    if (snow) shape(ctx, poly([[pts[0][0] - 4, pts[0][1] - 6], ...pts.slice(1, -1).map(([px, py]) => [px, py - 12]), [pts.at(-1)[0] + 4, pts.at(-1)[1] - 6],
      [pts.at(-1)[0] - 10, pts.at(-1)[1] + 6], ...pts.slice(1, -1).reverse().map(([px, py]) => [px, py + 8]), [pts[0][0] + 10, pts[0][1] + 6]], 0.5),
      { fill: C.snow, shadow: C.snowShade, depth: 4, width: width * 0.8 });
  } else {
    shape(ctx, rect(x - w * 0.03, top - h * 0.03, w * 1.06, h * 0.05, 3), { fill: shade(wall, 0.15), depth: 4, width });
    if (snow) shape(ctx, rect(x - w * 0.03, top - h * 0.05, w * 1.06, h * 0.03, 6), { fill: C.snow, shadow: C.snowShade, depth: 3, width: width * 0.8 });
  }
  const floorH = (h - (door ? 0 : 0)) / floors, colW = w / cols;
  for (let f = 0; f < floors; f++) {
    for (let c = 0; c < cols; c++) {
      const isDoor = door && f === floors - 1 && c === Math.floor(cols / 2);
      const wx = x + c * colW + colW * 0.25, wy = top + f * floorH + floorH * 0.22;
      if (isDoor) continue;
      windowPane(ctx, wx, wy, colW * 0.5, floorH * 0.52, { lit: r.chance(lit), menorah: menorah && r.chance(0.6), width: Math.max(2, width * 0.7) });
    }
  }
  if (door) {
    const dw = colW * 0.46, dh = floorH * 0.72, dx = x + Math.floor(cols / 2) * colW + (colW - dw) / 2;
    shape(ctx, rect(dx, groundY - dh, dw, dh, dw * 0.12), { fill: doorColour, shadow: shade(doorColour, 0.3), depth: dw * 0.08, width });
    shape(ctx, ellipse(dx + dw * 0.8, groundY - dh * 0.45, dw * 0.06), { fill: C.gold, shadow: false, width: width * 0.5 });
    shape(ctx, rect(dx - dw * 0.15, groundY - dh * 0.06, dw * 1.3, dh * 0.06), { fill: C.stone, depth: 2, width: width * 0.8 });
  }
  return top;
}

export function pineTree(ctx, x, groundY, h, { snow = false, width = 3 } = {}) {
  shape(ctx, rect(x - h * 0.05, groundY - h * 0.2, h * 0.1, h * 0.2), { fill: C.woodDeep, shadow: false, width });
  for (let i = 0; i < 3; i++) {
    const y = groundY - h * (0.15 + i * 0.27), w = h * (0.42 - i * 0.1);
    shape(ctx, poly([[x - w, y], [x, y - h * 0.42], [x + w, y]], 0.3), { fill: C.pine, shadow: C.pineDeep, depth: w * 0.15, width });
    if (snow) shape(ctx, poly([[x - w * 0.5, y - h * 0.2], [x, y - h * 0.42], [x + w * 0.5, y - h * 0.2], [x, y - h * 0.26]], 0.4), { fill: C.snow, shadow: C.snowShade, depth: 2, width: width * 0.7 });
  }
}

export function palm(ctx, x, groundY, h, { seed = 'palm', width = 3 } = {}) {
  const r = kit.seeded(seed), lean = r.range(-0.12, 0.12) * h;
  const top = [x + lean, groundY - h];
  inkLine(ctx, [[x, groundY], [x + lean * 0.4, groundY - h * 0.5], top], '#a47a4a', h * 0.05, C.ink, width);
  for (let i = 0; i < 7; i++) {
    const a = -Math.PI / 2 + (i - 3) * 0.5 + r.range(-0.1, 0.1), len = h * r.range(0.3, 0.42);
    const tip = [top[0] + Math.cos(a) * len, top[1] + Math.sin(a) * len * 0.55 + len * 0.35];
    const mid = [top[0] + Math.cos(a) * len * 0.5, top[1] + Math.sin(a) * len * 0.5 - len * 0.05];
    shape(ctx, poly([top, [mid[0], mid[1] - len * 0.09], tip, [mid[0], mid[1] + len * 0.09]], 1), { fill: C.grass, shadow: C.grassDeep, depth: 4, width });
  }
  for (const dx of [-1, 1]) shape(ctx, ellipse(top[0] + dx * h * 0.025, top[1] + h * 0.03, h * 0.025), { fill: C.brown, shadow: false, width: width * 0.7 });
}

export function streetLamp(ctx, x, groundY, h, { width = 3 } = {}) {
  glow(ctx, x, groundY - h, h * 0.45, '#ffd98a', 0.5);
  inkLine(ctx, [[x, groundY], [x, groundY - h]], '#2f3442', h * 0.035, C.ink, width);
  shape(ctx, poly([[x - h * 0.07, groundY - h], [x + h * 0.07, groundY - h], [x + h * 0.05, groundY - h * 1.12], [x - h * 0.05, groundY - h * 1.12]], 0.3),
    { fill: '#ffe6a0', shadow: '#f0b050', depth: 3, width });
  shape(ctx, poly([[x - h * 0.09, groundY - h * 1.12], [x + h * 0.09, groundY - h * 1.12], [x, groundY - h * 1.2]]), { fill: '#2f3442', shadow: false, width });
}

export function cloud(ctx, x, y, w, { fill = C.cloud, shadow = '#d7d9e6', width = 3, seed = 'cloud' } = {}) {
  const r = kit.seeded(seed);
  const puffs = [];
  for (let i = 0; i < 6; i++) puffs.push([x + (i / 5 - 0.5) * w * 0.8, y - Math.sin((i / 5) * Math.PI) * w * 0.12 + r.range(-4, 4), w * r.range(0.13, 0.2)]);
  const path = kit.newPath();
  for (const [px, py, pr] of puffs) path.addPath(kit.ellipse(px, py, pr, pr * 0.85));
  path.addPath(kit.rect(x - w * 0.42, y - w * 0.05, w * 0.84, w * 0.12, w * 0.06));
  shape(ctx, path.simplify(), { fill, shadow, depth: w * 0.035, lightDir: [0, -1], width });
}

export function stars(ctx, w, h, count, { seed = 'stars', maxY = 1 } = {}) {
  const r = kit.seeded(seed);
  for (let i = 0; i < count; i++) {
    const x = r.range(0, w), y = r.range(0, h * maxY), s = r.range(0.6, 2.2);
    ctx.fillStyle = r.chance(0.2) ? '#ffe7a8' : '#ffffff';
    ctx.globalAlpha = r.range(0.5, 1);
    ctx.beginPath(); ctx.arc(x, y, s, 0, Math.PI * 2); ctx.fill();
    if (s > 1.9) glow(ctx, x, y, s * 5, '#fff6d0', 0.4);
  }
  ctx.globalAlpha = 1;
}

// A line of hills across [0, w] whose ends meet at the same height, so the strip repeats without a seam.
export function hills(ctx, w, baseY, amp, fill, { seed = 'hills', bumps = 5, bottom, width = 3 } = {}) {
  const r = kit.seeded(seed);
  const phases = Array.from({ length: 3 }, () => r.range(0, Math.PI * 2));
  const p = kit.newPath();
  p.moveTo(-10, bottom);
  for (let x = -10; x <= w + 10; x += 8) {
    const t = (x / w) * Math.PI * 2;
    const y = baseY - amp * (0.5 * Math.sin(t * bumps + phases[0]) + 0.3 * Math.sin(t * (bumps * 2 + 1) + phases[1]) + 0.2 * Math.sin(t * 2 + phases[2]));
    p.lineTo(x, y);
  }
  p.lineTo(w + 10, bottom);
  p.closePath();
  shape(ctx, p, { fill, shadow: shade(fill, 0.18), depth: amp * 0.12, lightDir: [0, -1], width });
}

export { light };
