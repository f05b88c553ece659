// The classroom's surfaces, all seamless at their real sizes: the wooden floor (1.6 m a tile), the plaster
// wall (1.25 m), the suspended-ceiling tile (0.61 m), the bright light panel (0.58 × 1.18 m), and the row
// of houses across the street seen through the windows (16 × 10.6 m).
import { makeCanvas, tilingNoise, paintPixels, seeded, shape, rect, poly, fillVertical, light, PALETTE } from '../kit/index.mjs';
import { parseHex } from '../kit/colour.mjs';

const rgb = (hex) => parseHex(hex);
const lerp3 = (a, b, t) => [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t];

// Oak planks running along the tile's height, 8 across, each with its own tone, long grain and staggered
// butt joints; every joint and edge lands inside the tile, so it repeats without a seam.
export function floorTile(size = 512) {
  const { canvas, ctx } = makeCanvas(size, size);
  const planks = 8, pw = size / planks;
  const r = seeded('yeshiva-floor');
  const tones = Array.from({ length: planks }, () => r.range(-0.12, 0.12));
  const joints = Array.from({ length: planks }, () => Math.floor(r.range(0, size)));
  // long grain: a whole number of the noise's periods across and down, so it meets itself at the edges
  const grain = tilingNoise('yeshiva-floor-grain', size, 1, 3);
  const fine = tilingNoise('yeshiva-floor-fine', size, 16, 2);
  const dark = rgb('#7a4a2a'), pale = rgb('#c08a58');
  paintPixels(ctx, 0, 0, size, (x, y) => {
    const i = Math.floor(x / pw), u = x - i * pw;
    const g = grain(x * 12, y);
    const streak = 0.5 + 0.5 * Math.sin((x * 0.9 + g * 28) * 0.7);
    let t = 0.45 + tones[i] + (streak - 0.5) * 0.25 + (fine(x, y) - 0.5) * 0.22;
    if (u < 1.2 || u > pw - 1.2) t -= 0.35;                 // the gap between planks
    const dj = Math.abs(((y - joints[i] + size * 1.5) % size) - size / 2);
    if (dj > size / 2 - 1.2) t -= 0.32;                       // the butt joint
    return lerp3(dark, pale, Math.max(0, Math.min(1, t)));
  });
  return canvas;
}

// Warm off-white plaster with a soft trowel mottle.
export function wallTile(size = 512) {
  const { canvas, ctx } = makeCanvas(size, size);
  const n = tilingNoise('yeshiva-wall', size, 4, 5);
  const m = tilingNoise('yeshiva-wall-fine', size, 32, 2);
  const a = rgb('#e4dccb'), b = rgb('#f4eee2');
  paintPixels(ctx, 0, 0, size, (x, y) => lerp3(a, b, Math.min(1, Math.max(0, 0.2 + n(x, y) * 0.9 + (m(x, y) - 0.5) * 0.18))));
  return canvas;
}

// A white acoustic tile with fissures, framed by the grey rail of the grid on its edges.
export function ceilingTile(size = 256) {
  const { canvas, ctx } = makeCanvas(size, size);
  const n = tilingNoise('yeshiva-ceil', size, 8, 3);
  const r = seeded('yeshiva-ceil-pits');
  const pits = new Set();
  for (let i = 0; i < 900; i++) pits.add(Math.floor(r.range(0, size)) + size * Math.floor(r.range(0, size)));
  const rail = rgb('#b9b6ae'), face = rgb('#f1efe9'), shadowed = rgb('#d8d5cd');
  paintPixels(ctx, 0, 0, size, (x, y) => {
    const e = Math.min(x, y, size - 1 - x, size - 1 - y);
    if (e < 3) return rail;
    let c = lerp3(shadowed, face, Math.min(1, 0.55 + n(x, y) * 0.5));
    if (e < 7) c = lerp3(c, shadowed, 0.6);
    if (pits.has(x + size * y) || pits.has(x + 1 + size * y)) c = lerp3(c, rgb('#a8a49b'), 0.55);
    return c;
  });
  return canvas;
}

// A recessed light panel: a white frame round a glowing diffuser with a fine prismatic pattern.
export function lightPanel(w = 128, h = 256) {
  const { canvas, ctx } = makeCanvas(w, h);
  ctx.fillStyle = '#d9d6cf';
  ctx.fillRect(0, 0, w, h);
  ctx.fillStyle = '#bdb9b0';
  ctx.fillRect(4, 4, w - 8, h - 8);
  const g = ctx.createLinearGradient(0, 0, w, 0);
  g.addColorStop(0, '#fff6e6');
  g.addColorStop(0.5, '#ffffff');
  g.addColorStop(1, '#fff6e6');
  ctx.fillStyle = g;
  ctx.fillRect(9, 9, w - 18, h - 18);
  ctx.fillStyle = 'rgba(225,220,210,0.35)';
  for (let y = 12; y < h - 12; y += 4) ctx.fillRect(10, y, w - 20, 1);
  ctx.fillStyle = 'rgba(200,196,188,0.8)';
  ctx.fillRect(w / 2 - 1, 9, 2, h - 18);
  return canvas;
}

// The street seen from the classroom: a late-afternoon sky, a row of brick and stone houses with bay
// windows, stoops and bare trees in the house style, the pavement at the bottom.
export function streetView(w = 1536, h = 1018) {
  const { canvas, ctx } = makeCanvas(w, h);
  fillVertical(ctx, w, h, [[0, '#9ec3e6'], [0.45, '#d8e6f0'], [0.62, '#f4e4c8'], [1, '#f0d8b0']]);
  const r = seeded('yeshiva-view');
  const ground = h * 0.86;
  // far roofs
  ctx.fillStyle = '#b8b4c6';
  for (let x = 0; x < w; x += r.range(60, 120)) ctx.fillRect(x, h * 0.36 + r.range(-20, 30), r.range(70, 140), h);
  // the houses
  let x = -20;
  const bricks = [PALETTE.brick, '#a45a44', '#c27a52', PALETTE.stone, '#9a5a48', '#b98a6a'];
  while (x < w) {
    const hw = r.range(230, 320), top = h * r.range(0.18, 0.3);
    const wall = r.pick(bricks);
    shape(ctx, rect(x, top, hw, ground - top), { fill: wall, depth: 6, width: 3 });
    // cornice and roof
    shape(ctx, rect(x - 6, top - 14, hw + 12, 18), { fill: light(wall, 0.35), depth: 3, width: 2.5 });
    shape(ctx, poly([[x - 6, top - 14], [x + hw / 2, top - 70], [x + hw + 6, top - 14]]), { fill: PALETTE.roof, depth: 5, width: 3 });
    // brick courses
    ctx.strokeStyle = 'rgba(60,30,20,0.16)';
    ctx.lineWidth = 1;
    for (let y = top + 8; y < ground; y += 9) { ctx.beginPath(); ctx.moveTo(x + 2, y); ctx.lineTo(x + hw - 2, y); ctx.stroke(); }
    // windows, three floors
    const cols = 3, ww = hw / 5.2;
    for (let f = 0; f < 3; f++) {
      const wy = top + 30 + f * ((ground - top - 120) / 3);
      for (let c = 0; c < cols; c++) {
        const wx = x + hw * (0.12 + c * 0.3);
        const lit = r.chance(0.25);
        shape(ctx, rect(wx - 5, wy - 5, ww + 10, ww * 1.45 + 10), { fill: '#efe6d6', depth: 2, width: 2 });
        shape(ctx, rect(wx, wy, ww, ww * 1.45), { fill: lit ? '#f6d98a' : '#5a6a86', shadow: lit ? '#e0b85a' : '#3c4a66', depth: 4, width: 2 });
        ctx.strokeStyle = '#efe6d6';
        ctx.lineWidth = 3;
        ctx.beginPath();
        ctx.moveTo(wx + ww / 2, wy); ctx.lineTo(wx + ww / 2, wy + ww * 1.45);
        ctx.moveTo(wx, wy + ww * 0.7); ctx.lineTo(wx + ww, wy + ww * 0.7);
        ctx.stroke();
      }
    }
    // the front door and stoop
    const dx = x + hw * 0.42;
    shape(ctx, rect(dx, ground - 96, hw * 0.18, 96), { fill: r.pick(['#3c5a3a', '#5a2e2a', '#2e3e5a']), depth: 4, width: 2.5 });
    shape(ctx, rect(dx - 14, ground - 14, hw * 0.18 + 28, 14), { fill: PALETTE.stoneLight, depth: 3, width: 2 });
    x += hw + r.range(4, 16);
  }
  // bare trees along the pavement
  for (let tx = 120; tx < w; tx += r.range(300, 420)) {
    ctx.strokeStyle = PALETTE.ink;
    ctx.lineCap = 'round';
    const branch = (bx, by, len, ang, wdt, depth) => {
      const ex = bx + Math.cos(ang) * len, ey = by + Math.sin(ang) * len;
      ctx.lineWidth = wdt + 2;
      ctx.strokeStyle = PALETTE.ink;
      ctx.beginPath(); ctx.moveTo(bx, by); ctx.lineTo(ex, ey); ctx.stroke();
      ctx.lineWidth = wdt;
      ctx.strokeStyle = PALETTE.woodDeep;
      ctx.beginPath(); ctx.moveTo(bx, by); ctx.lineTo(ex, ey); ctx.stroke();
      if (depth > 0) {
        branch(ex, ey, len * 0.72, ang - r.range(0.25, 0.55), wdt * 0.68, depth - 1);
        branch(ex, ey, len * 0.72, ang + r.range(0.25, 0.55), wdt * 0.68, depth - 1);
      }
    };
    branch(tx, ground + 10, 150, -Math.PI / 2 + r.range(-0.08, 0.08), 12, 5);
  }
  // pavement and kerb
  shape(ctx, rect(-10, ground, w + 20, h - ground + 10), { fill: '#c9c1b4', depth: 4, width: 3 });
  ctx.fillStyle = 'rgba(80,70,60,0.25)';
  for (let px = 0; px < w; px += 64) ctx.fillRect(px, ground, 2, h - ground);
  // warm afternoon light over everything
  const haze = ctx.createLinearGradient(0, 0, w, 0);
  haze.addColorStop(0, 'rgba(255,220,160,0.18)');
  haze.addColorStop(1, 'rgba(255,240,210,0.04)');
  ctx.fillStyle = haze;
  ctx.fillRect(0, 0, w, h);
  return canvas;
}
