// Pieces the rooms' back walls are built from, in the house style (outlined, two-tone shaded, warm light):
// walls and their patterns, wainscots, floors, framed paintings, windows with curtains, lamps, shelves,
// drapes, rugs, plants and the warm wash over a finished wall.
import * as kit from '../kit/index.mjs';
import { smallMenorah, stars, cloud, hills } from '../backdrops/scenery.mjs';

const { PALETTE: C, rect, poly, ellipse, shape, inkLine, glow, shade, light, mix, rgba } = kit;

// A wall from the top down to floorY, in a vertical gradient from `top` to `bottom`.
export function wall(ctx, w, floorY, top, bottom) {
  const g = ctx.createLinearGradient(0, 0, 0, floorY);
  g.addColorStop(0, top); g.addColorStop(1, bottom);
  ctx.fillStyle = g; ctx.fillRect(0, 0, w, floorY);
}

// Vertical wallpaper stripes between y0 and y1.
export function stripes(ctx, w, y0, y1, colour, { every = 48, width = 18, alpha = 0.18 } = {}) {
  ctx.save(); ctx.globalAlpha = alpha; ctx.fillStyle = colour;
  for (let x = 0; x < w; x += every) ctx.fillRect(x, y0, width, y1 - y0);
  ctx.restore();
}

// A small repeated motif (a four-petal flower) over the wall between y0 and y1.
export function motif(ctx, w, y0, y1, colour, { every = 64, size = 7, alpha = 0.25 } = {}) {
  ctx.save(); ctx.globalAlpha = alpha; ctx.fillStyle = colour;
  for (let y = y0 + every / 2, row = 0; y < y1; y += every, row++) {
    for (let x = (row % 2) * every / 2; x < w + every; x += every) {
      for (let k = 0; k < 4; k++) {
        const a = (k * Math.PI) / 2;
        ctx.beginPath(); ctx.ellipse(x + Math.cos(a) * size, y + Math.sin(a) * size, size * 0.8, size * 0.45, a, 0, Math.PI * 2); ctx.fill();
      }
    }
  }
  ctx.restore();
}

// Raised wooden panels along the lower wall from y0 to floorY, with a rail on top.
export function wainscot(ctx, w, y0, floorY, colour, { panel = 160 } = {}) {
  shape(ctx, rect(-4, y0, w + 8, floorY - y0), { fill: colour, shadow: shade(colour, 0.15), depth: 4, lightDir: [0, -1], width: 3 });
  for (let x = 16; x < w; x += panel) {
    shape(ctx, rect(x, y0 + 22, panel - 32, floorY - y0 - 44, 6), { fill: light(colour, 0.1), shadow: shade(colour, 0.2), highlight: true, depth: 5, width: 2.5 });
  }
  shape(ctx, rect(-4, y0 - 10, w + 8, 16, 4), { fill: light(colour, 0.2), shadow: shade(colour, 0.1), depth: 3, width: 3 });
}

export function baseboard(ctx, w, floorY, colour) {
  shape(ctx, rect(-4, floorY - 18, w + 8, 20), { fill: colour, shadow: shade(colour, 0.25), depth: 3, lightDir: [0, -1], width: 3 });
}

// A wooden floor from floorY to the bottom, planks running towards the viewer.
export function planks(ctx, w, floorY, h, colour, { seed = 'floor' } = {}) {
  const r = kit.seeded(seed);
  const g = ctx.createLinearGradient(0, floorY, 0, h);
  g.addColorStop(0, shade(colour, 0.25)); g.addColorStop(1, light(colour, 0.15));
  ctx.fillStyle = g; ctx.fillRect(0, floorY, w, h - floorY);
  ctx.save(); ctx.strokeStyle = rgba(shade(colour, 0.5), 0.7); ctx.lineWidth = 2;
  const vx = w / 2, rows = 6;
  for (let x = -w; x < 2 * w; x += 70) { ctx.beginPath(); ctx.moveTo(vx + (x - vx) * 0.55, floorY); ctx.lineTo(x, h); ctx.stroke(); }
  for (let i = 1; i < rows; i++) {
    const y = floorY + (h - floorY) * (i / rows) ** 1.4;
    for (let x = r.range(0, 200); x < w; x += r.range(180, 320)) { ctx.beginPath(); ctx.moveTo(x, y); ctx.lineTo(x + r.range(20, 60), y); ctx.stroke(); }
  }
  ctx.restore();
  kit.strokePath(ctx, rect(-4, floorY, w + 8, 1), C.ink, 3);
}

// A floor of square tiles in two colours, in perspective.
export function checkerFloor(ctx, w, floorY, h, a, b) {
  const rows = 5, vx = w / 2;
  for (let i = 0; i < rows; i++) {
    const y0 = floorY + (h - floorY) * (i / rows) ** 1.3, y1 = floorY + (h - floorY) * ((i + 1) / rows) ** 1.3;
    const k0 = 0.55 + 0.45 * (i / rows), k1 = 0.55 + 0.45 * ((i + 1) / rows), step = 90;
    for (let j = -30; j < 30; j++) {
      const x0 = j * step, x1 = (j + 1) * step;
      ctx.fillStyle = (i + j) % 2 ? a : b;
      ctx.beginPath();
      ctx.moveTo(vx + (x0 - vx) * k0, y0); ctx.lineTo(vx + (x1 - vx) * k0, y0);
      ctx.lineTo(vx + (x1 - vx) * k1, y1); ctx.lineTo(vx + (x0 - vx) * k1, y1); ctx.closePath(); ctx.fill();
    }
  }
  kit.strokePath(ctx, rect(-4, floorY, w + 8, 1), C.ink, 3);
}

// A little landscape painting (no writing) inside a gilded frame at (x, y).
export function painting(ctx, x, y, w, h, { seed = 'painting', frame = C.gold } = {}) {
  const r = kit.seeded(seed);
  shape(ctx, rect(x - 12, y - 12, w + 24, h + 24, 4), { fill: frame, shadow: shade(frame, 0.3), highlight: true, depth: 5, width: 3 });
  ctx.save();
  ctx.beginPath(); ctx.rect(x, y, w, h); ctx.clip();
  const skies = [['#f7b27a', '#fde3b0'], ['#7fb4e6', '#d8ecf8'], ['#3b3a78', '#c27a9a'], ['#9fd0c4', '#f2efd4']];
  const [s0, s1] = r.pick(skies);
  const g = ctx.createLinearGradient(0, y, 0, y + h);
  g.addColorStop(0, s0); g.addColorStop(1, s1);
  ctx.fillStyle = g; ctx.fillRect(x, y, w, h);
  glow(ctx, x + r.range(0.2, 0.8) * w, y + h * 0.35, h * 0.4, '#fff1c0', 0.7);
  ctx.translate(x, y);
  hills(ctx, w, h * 0.62, h * 0.08, r.pick(['#7a9a5a', '#6a7ab0', '#a0785a']), { seed: `${seed}-a`, bottom: h + 10, width: 1.5, bumps: 2 });
  hills(ctx, w, h * 0.8, h * 0.06, r.pick(['#4f7a44', '#5a5a8a', '#8a5a3a']), { seed: `${seed}-b`, bottom: h + 10, width: 1.5, bumps: 3 });
  if (r.chance(0.5)) {
    const tx = r.range(0.2, 0.8) * w;
    shape(ctx, rect(tx - 3, h * 0.62, 6, h * 0.2), { fill: C.woodDeep, shadow: false, width: 1 });
    shape(ctx, ellipse(tx, h * 0.58, h * 0.12, h * 0.1), { fill: C.grass, shadow: C.grassDeep, depth: 2, width: 1.5 });
  }
  ctx.restore();
  kit.strokePath(ctx, rect(x, y, w, h), C.ink, 2.5);
}

// A window onto the evening (or a snowy night) with a lit menorah on its sill and curtains at its sides.
export function windowView(ctx, x, y, w, h, { night = false, snow = false, curtain = C.red, seed = 'window', menorah = true } = {}) {
  shape(ctx, rect(x - 14, y - 14, w + 28, h + 28, 6), { fill: C.cream, shadow: shade(C.cream, 0.2), highlight: true, depth: 4, width: 3 });
  ctx.save();
  ctx.beginPath(); ctx.rect(x, y, w, h); ctx.clip();
  const g = ctx.createLinearGradient(0, y, 0, y + h);
  if (night) { g.addColorStop(0, C.nightDeep); g.addColorStop(1, C.dusk); } else { g.addColorStop(0, '#6d7fc8'); g.addColorStop(0.6, '#f0a070'); g.addColorStop(1, '#ffd9a0'); }
  ctx.fillStyle = g; ctx.fillRect(x, y, w, h);
  ctx.translate(x, y);
  if (night) stars(ctx, w, h, 30, { seed, maxY: 0.6 });
  else cloud(ctx, w * 0.35, h * 0.3, w * 0.45, { seed, width: 2, fill: '#ffe2c8', shadow: '#e8b0a0' });
  hills(ctx, w, h * 0.78, h * 0.05, night ? '#2a2f5a' : '#8a5a6a', { seed: `${seed}-h`, bottom: h + 10, width: 2, bumps: 2 });
  if (snow) {
    const r = kit.seeded(`${seed}-snow`);
    ctx.fillStyle = '#ffffff';
    for (let i = 0; i < 60; i++) { ctx.globalAlpha = r.range(0.5, 1); ctx.beginPath(); ctx.arc(r.range(0, w), r.range(0, h), r.range(1.2, 3), 0, 7); ctx.fill(); }
    ctx.globalAlpha = 1;
  }
  ctx.restore();
  inkLine(ctx, [[x + w / 2, y], [x + w / 2, y + h]], C.cream, 8, C.ink, 2);
  inkLine(ctx, [[x, y + h * 0.45], [x + w, y + h * 0.45]], C.cream, 8, C.ink, 2);
  kit.strokePath(ctx, rect(x, y, w, h), C.ink, 3);
  shape(ctx, rect(x - 24, y + h + 8, w + 48, 16, 4), { fill: C.cream, shadow: shade(C.cream, 0.2), depth: 3, width: 3 });
  if (menorah) smallMenorah(ctx, x + w / 2, y + h + 6, Math.min(w * 0.6, 140));
  for (const side of [-1, 1]) drape(ctx, side < 0 ? x - 40 : x + w - 20, y - 30, 60, h + 70, curtain, { tie: true });
  shape(ctx, rect(x - 60, y - 40, w + 120, 14, 7), { fill: C.goldDeep, shadow: shade(C.goldDeep, 0.3), depth: 3, width: 2.5 });
}

// A hanging fabric with folds from (x, y), w wide and h tall; `tie` gathers it at two thirds.
export function drape(ctx, x, y, w, h, colour, { tie = false, folds = 4 } = {}) {
  const pinch = tie ? 0.35 : 1;
  const pts = [[x, y], [x + w, y], [x + w * (tie ? 0.5 + pinch / 2 : 1), y + h * 0.62], [x + w, y + h], [x, y + h], [x + w * (tie ? 0.5 - pinch / 2 : 0), y + h * 0.62]];
  shape(ctx, poly(pts, tie ? 0.5 : 0), { fill: colour, shadow: shade(colour, 0.3), highlight: true, depth: w * 0.12, width: 2.5 });
  ctx.save(); ctx.clip(poly(pts, tie ? 0.5 : 0));
  for (let i = 1; i < folds; i++) {
    const fx = x + (w * i) / folds;
    inkLine(ctx, [[fx, y + 4], [x + w / 2 + (fx - x - w / 2) * (tie ? 0.3 : 1), y + h * 0.62], [fx, y + h]], shade(colour, 0.18), 5, shade(colour, 0.4), 1);
  }
  ctx.restore();
  if (tie) shape(ctx, ellipse(x + w / 2, y + h * 0.62, w * 0.28, 8), { fill: C.gold, shadow: C.goldDeep, depth: 2, width: 2 });
}

// A lamp hanging on a cord from the ceiling, its shade at (x, y), with its warm pool of light.
export function hangingLamp(ctx, x, y, size, colour = C.goldDeep) {
  glow(ctx, x, y + size * 0.6, size * 4, '#ffd98a', 0.45);
  inkLine(ctx, [[x, -10], [x, y]], '#3a2a20', 3, C.ink, 1);
  shape(ctx, poly([[x - size * 0.35, y], [x + size * 0.35, y], [x + size * 0.8, y + size * 0.6], [x - size * 0.8, y + size * 0.6]], 0.2), { fill: colour, shadow: shade(colour, 0.3), highlight: true, depth: 4, width: 3 });
  shape(ctx, ellipse(x, y + size * 0.66, size * 0.28, size * 0.14), { fill: '#fff4c8', shadow: false, width: 2 });
}

// A chandelier of candles at (x, y).
export function chandelier(ctx, x, y, w) {
  glow(ctx, x, y, w * 1.4, '#ffdf90', 0.45);
  inkLine(ctx, [[x, -10], [x, y - w * 0.2]], C.goldDeep, 4, C.ink, 1.5);
  shape(ctx, ellipse(x, y, w * 0.5, w * 0.12), { fill: C.gold, shadow: C.goldDeep, highlight: true, depth: 4, width: 3 });
  for (let i = 0; i < 7; i++) {
    const cx = x - w * 0.45 + (i * w * 0.9) / 6;
    shape(ctx, rect(cx - 4, y - w * 0.22, 8, w * 0.18, 2), { fill: C.candle, shadow: C.wax, depth: 2, width: 2 });
    kit.flame(ctx, cx, y - w * 0.22, w * 0.1, { width: 1.2 });
  }
}

// A shelf board at (x, y), w wide, on two brackets, with `items(x, y)` standing on it.
export function shelf(ctx, x, y, w, colour = C.wood) {
  for (const bx of [x + 20, x + w - 30]) shape(ctx, poly([[bx, y], [bx + 10, y], [bx + 10, y + 26]]), { fill: shade(colour, 0.2), shadow: false, width: 2 });
  shape(ctx, rect(x, y - 2, w, 12, 3), { fill: colour, shadow: shade(colour, 0.3), highlight: true, depth: 3, width: 2.5 });
}

// A row of books standing on a shelf at y, from x to x + w.
export function books(ctx, x, y, w, { seed = 'books' } = {}) {
  const r = kit.seeded(seed), colours = [C.red, C.blue, C.green, C.plum, C.goldDeep, C.teal, C.brown];
  for (let bx = x; bx < x + w - 14;) {
    const bw = r.range(12, 22), bh = r.range(48, 70), tilt = r.chance(0.1) ? r.range(-0.15, 0.15) : 0;
    ctx.save(); ctx.translate(bx + bw / 2, y); ctx.rotate(tilt);
    const col = r.pick(colours);
    shape(ctx, rect(-bw / 2, -bh, bw, bh, 2), { fill: col, shadow: shade(col, 0.3), depth: 2, width: 2 });
    inkLine(ctx, [[-bw / 2 + 2, -bh * 0.8], [bw / 2 - 2, -bh * 0.8]], C.goldLight, 2, C.ink, 0);
    ctx.restore();
    bx += bw + 1;
  }
}

// A potted plant standing on (x, floorY).
export function plant(ctx, x, floorY, h, { seed = 'plant', pot = C.brick } = {}) {
  const r = kit.seeded(seed);
  for (let i = 0; i < 9; i++) {
    const a = -Math.PI / 2 + r.range(-1.1, 1.1), len = h * r.range(0.55, 0.85);
    const tip = [x + Math.cos(a) * len * 0.6, floorY - h * 0.3 + Math.sin(a) * len];
    shape(ctx, poly([[x, floorY - h * 0.3], [(x + tip[0]) / 2 - 10, (floorY - h * 0.3 + tip[1]) / 2], tip, [(x + tip[0]) / 2 + 10, (floorY - h * 0.3 + tip[1]) / 2]], 1), { fill: r.pick([C.grass, C.green, C.pine]), shadow: C.grassDeep, depth: 3, width: 2 });
  }
  shape(ctx, poly([[x - h * 0.18, floorY - h * 0.32], [x + h * 0.18, floorY - h * 0.32], [x + h * 0.13, floorY], [x - h * 0.13, floorY]], 0.2), { fill: pot, shadow: shade(pot, 0.3), highlight: true, depth: 4, width: 3 });
}

// A rug lying on the floor, centred at cx, its far edge at y.
export function rug(ctx, cx, y, w, h, colour, border = C.gold) {
  const p = poly([[cx - w * 0.42, y], [cx + w * 0.42, y], [cx + w / 2, y + h], [cx - w / 2, y + h]]);
  shape(ctx, p, { fill: colour, shadow: shade(colour, 0.2), depth: 3, lightDir: [0, -1], width: 2.5 });
  ctx.save(); ctx.clip(p); ctx.strokeStyle = border; ctx.lineWidth = 5;
  ctx.beginPath(); ctx.moveTo(cx - w * 0.38, y + 10); ctx.lineTo(cx + w * 0.38, y + 10); ctx.lineTo(cx + w * 0.45, y + h - 10); ctx.lineTo(cx - w * 0.45, y + h - 10); ctx.closePath(); ctx.stroke();
  ctx.restore();
}

// A door with panels, standing on floorY.
export function door(ctx, x, floorY, w, h, colour = C.woodDeep) {
  shape(ctx, rect(x - 12, floorY - h - 12, w + 24, h + 12, 4), { fill: C.cream, shadow: shade(C.cream, 0.2), depth: 3, width: 3 });
  shape(ctx, rect(x, floorY - h, w, h, 3), { fill: colour, shadow: shade(colour, 0.3), highlight: true, depth: 6, width: 3 });
  for (const [py, ph] of [[0.08, 0.38], [0.54, 0.38]]) shape(ctx, rect(x + w * 0.15, floorY - h + h * py, w * 0.7, h * ph, 4), { fill: light(colour, 0.08), shadow: shade(colour, 0.2), depth: 3, width: 2 });
  shape(ctx, ellipse(x + w * 0.85, floorY - h * 0.48, 6), { fill: C.gold, shadow: C.goldDeep, depth: 1.5, width: 2 });
}

// The warm finishing wash: candle-coloured light from above and a soft darkening towards the corners.
export function warmth(ctx, w, h, { alpha = 0.16, vignette = 0.28 } = {}) {
  ctx.save();
  ctx.globalCompositeOperation = 'soft-light';
  kit.fillVertical(ctx, w, h, [[0, rgba('#ffc070', alpha * 2)], [1, rgba('#ff9050', alpha)]]);
  ctx.restore();
  const g = ctx.createRadialGradient(w / 2, h * 0.45, h * 0.3, w / 2, h * 0.45, Math.max(w, h) * 0.75);
  g.addColorStop(0, 'rgba(0,0,0,0)'); g.addColorStop(1, `rgba(20,10,20,${vignette})`);
  ctx.fillStyle = g; ctx.fillRect(0, 0, w, h);
}

export { mix };
