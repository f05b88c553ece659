// Small things the rooms are furnished with: toys, paint tins, barrels, crates, pillars, string lights,
// coral and kelp, gold coins and chests, cookies, tools. Each is drawn standing on (x, y) unless told.
import * as kit from '../kit/index.mjs';

const { PALETTE: C, rect, poly, ellipse, shape, inkLine, glow, shade, light } = kit;

export function teddy(ctx, x, y, s, colour = C.woodLight) {
  for (const dx of [-0.32, 0.32]) shape(ctx, ellipse(x + dx * s, y - s * 1.25, s * 0.16), { fill: colour, shadow: shade(colour, 0.3), depth: 2, width: 2 });
  shape(ctx, ellipse(x, y - s * 0.45, s * 0.42, s * 0.45), { fill: colour, shadow: shade(colour, 0.3), highlight: true, depth: 4, width: 2.5 });
  shape(ctx, ellipse(x, y - s * 1.05, s * 0.32), { fill: colour, shadow: shade(colour, 0.3), highlight: true, depth: 3, width: 2.5 });
  shape(ctx, ellipse(x, y - s * 0.98, s * 0.13, s * 0.1), { fill: C.cream, shadow: false, width: 1.5 });
  for (const dx of [-0.12, 0.12]) { ctx.fillStyle = C.ink; ctx.beginPath(); ctx.arc(x + dx * s, y - s * 1.12, s * 0.035, 0, 7); ctx.fill(); }
  shape(ctx, poly([[x - s * 0.15, y - s * 0.78], [x + s * 0.15, y - s * 0.78], [x, y - s * 0.7]]), { fill: C.red, shadow: false, width: 1.5 });
}

export function ball(ctx, x, y, r, colour = C.red) {
  shape(ctx, ellipse(x, y - r, r), { fill: colour, shadow: shade(colour, 0.3), highlight: true, depth: r * 0.25, width: 2.5 });
  inkLine(ctx, [[x - r * 0.95, y - r * 1.1], [x + r * 0.95, y - r * 0.9]], C.white, r * 0.18, C.ink, 0);
}

export function block(ctx, x, y, s, colour) {
  shape(ctx, rect(x - s / 2, y - s, s, s, 3), { fill: colour, shadow: shade(colour, 0.3), highlight: true, depth: s * 0.12, width: 2.5 });
  shape(ctx, ellipse(x, y - s / 2, s * 0.18), { fill: light(colour, 0.4), shadow: false, width: 1.5 });
}

export function dreidel(ctx, x, y, s, colour = C.blue) {
  shape(ctx, poly([[x - s * 0.4, y - s * 0.9], [x + s * 0.4, y - s * 0.9], [x + s * 0.4, y - s * 0.35], [x, y], [x - s * 0.4, y - s * 0.35]], 0.2), { fill: colour, shadow: shade(colour, 0.3), highlight: true, depth: 3, width: 2.5 });
  inkLine(ctx, [[x, y - s * 0.9], [x, y - s * 1.2]], C.gold, s * 0.1, C.ink, 1.5);
}

export function toyTrain(ctx, x, y, s) {
  const cars = [C.red, C.blue, C.green];
  cars.forEach((col, i) => {
    const cx = x + i * s * 1.15;
    shape(ctx, rect(cx, y - s * 0.75, s, s * 0.55, 4), { fill: col, shadow: shade(col, 0.3), highlight: true, depth: 3, width: 2.5 });
    if (i === 0) shape(ctx, rect(cx + s * 0.1, y - s * 1.15, s * 0.35, s * 0.42, 3), { fill: col, shadow: shade(col, 0.3), depth: 3, width: 2.5 });
    for (const wx of [0.25, 0.75]) shape(ctx, ellipse(cx + wx * s, y - s * 0.15, s * 0.15), { fill: C.ink, shadow: false, width: 1.5 });
  });
}

export function giftBox(ctx, x, y, w, h, colour, ribbon = C.gold) {
  shape(ctx, rect(x - w / 2, y - h, w, h, 3), { fill: colour, shadow: shade(colour, 0.3), highlight: true, depth: 4, width: 2.5 });
  inkLine(ctx, [[x, y - h], [x, y]], ribbon, w * 0.12, C.ink, 1);
  inkLine(ctx, [[x - w / 2, y - h * 0.55], [x + w / 2, y - h * 0.55]], ribbon, w * 0.1, C.ink, 1);
  for (const dx of [-1, 1]) shape(ctx, ellipse(x + dx * w * 0.14, y - h - w * 0.08, w * 0.16, w * 0.09, dx * 0.5), { fill: ribbon, shadow: shade(ribbon, 0.3), depth: 2, width: 2 });
}

export function paintTin(ctx, x, y, s, colour) {
  shape(ctx, rect(x - s / 2, y - s, s, s, 4), { fill: C.silver, shadow: C.silverDeep, highlight: true, depth: 4, width: 2.5 });
  shape(ctx, rect(x - s / 2, y - s * 0.72, s, s * 0.4), { fill: colour, shadow: shade(colour, 0.25), depth: 2, width: 2 });
  shape(ctx, ellipse(x, y - s, s / 2, s * 0.12), { fill: light(C.silver, 0.2), shadow: false, width: 2 });
  shape(ctx, poly([[x - s * 0.2, y - s * 1.02], [x + s * 0.1, y - s * 1.02], [x + s * 0.05, y - s * 0.85]]), { fill: colour, shadow: false, width: 1.5 });
}

export function barrel(ctx, x, y, w, h) {
  shape(ctx, poly([[x - w * 0.44, y - h], [x + w * 0.44, y - h], [x + w / 2, y - h / 2], [x + w * 0.44, y], [x - w * 0.44, y], [x - w / 2, y - h / 2]], 0.6), { fill: C.wood, shadow: C.woodDeep, highlight: true, depth: w * 0.1, width: 3 });
  for (const k of [0.18, 0.82]) inkLine(ctx, [[x - w * 0.47, y - h * k], [x + w * 0.47, y - h * k]], C.silverDeep, 6, C.ink, 1.5);
  for (const k of [-0.2, 0.2]) inkLine(ctx, [[x + k * w, y - h + 4], [x + k * w * 1.1, y - h / 2], [x + k * w, y - 4]], C.woodDeep, 2, C.ink, 0);
}

export function crate(ctx, x, y, s) {
  shape(ctx, rect(x - s / 2, y - s, s, s, 2), { fill: C.woodLight, shadow: C.wood, highlight: true, depth: 5, width: 3 });
  inkLine(ctx, [[x - s / 2 + 6, y - s + 6], [x + s / 2 - 6, y - 6]], C.wood, 8, C.ink, 1.5);
  kit.strokePath(ctx, rect(x - s / 2 + 6, y - s + 6, s - 12, s - 12, 2), C.woodDeep, 2);
}

// A fluted pillar from the top of the picture down to y.
export function pillar(ctx, x, y, w, colour = C.gold) {
  shape(ctx, rect(x - w / 2, 0, w, y - w * 0.4), { fill: colour, shadow: shade(colour, 0.3), highlight: true, depth: w * 0.18, width: 3 });
  for (let k = 1; k < 4; k++) inkLine(ctx, [[x - w / 2 + (w * k) / 4, 4], [x - w / 2 + (w * k) / 4, y - w * 0.45]], shade(colour, 0.2), 3, C.ink, 0);
  shape(ctx, rect(x - w * 0.7, y - w * 0.45, w * 1.4, w * 0.45, 4), { fill: colour, shadow: shade(colour, 0.3), depth: 4, width: 3 });
}

// A string of glowing bulbs hanging between (x0, y0) and (x1, y1) with sag.
export function stringLights(ctx, x0, y0, x1, y1, sag, { seed = 'lights', every = 46 } = {}) {
  const r = kit.seeded(seed), n = Math.max(2, Math.round(Math.hypot(x1 - x0, y1 - y0) / every));
  const at = (t) => [x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)];
  const pts = Array.from({ length: 21 }, (_, i) => at(i / 20));
  inkLine(ctx, pts, '#3a3030', 2, C.ink, 0);
  for (let i = 1; i < n; i++) {
    const [bx, by] = at(i / n), col = r.pick(['#ffe27a', '#ff9a6a', '#9ae0ff', '#ffb0e0', '#b0ff9a']);
    glow(ctx, bx, by + 8, 22, col, 0.7);
    shape(ctx, ellipse(bx, by + 8, 5, 7), { fill: col, shadow: false, width: 1.5 });
  }
}

export function kelp(ctx, x, y, h, { seed = 'kelp', colour = '#3f8a5a' } = {}) {
  const r = kit.seeded(seed), pts = [];
  for (let i = 0; i <= 10; i++) pts.push([x + Math.sin(i * 0.9 + r.range(0, 3)) * h * 0.05, y - (h * i) / 10]);
  inkLine(ctx, pts, colour, h * 0.035, shade(colour, 0.5), 2);
  for (let i = 2; i < 10; i += 2) {
    const [px, py] = pts[i], side = i % 4 ? 1 : -1;
    shape(ctx, ellipse(px + side * h * 0.05, py, h * 0.06, h * 0.02, side * 0.6), { fill: colour, shadow: shade(colour, 0.3), depth: 2, width: 1.5 });
  }
}

export function coral(ctx, x, y, s, colour) {
  const arm = (x0, y0, a, len, d) => {
    const x1 = x0 + Math.cos(a) * len, y1 = y0 + Math.sin(a) * len;
    inkLine(ctx, [[x0, y0], [x1, y1]], colour, s * 0.09 * (1 - d * 0.25), shade(colour, 0.45), 2);
    if (d < 3) { arm(x1, y1, a - 0.45, len * 0.72, d + 1); arm(x1, y1, a + 0.4, len * 0.7, d + 1); }
    else shape(ctx, ellipse(x1, y1, s * 0.05), { fill: light(colour, 0.3), shadow: false, width: 1.5 });
  };
  arm(x, y, -Math.PI / 2, s * 0.35, 0);
}

export function fishSilhouette(ctx, x, y, s, colour, facing = 1) {
  ctx.save(); ctx.translate(x, y); ctx.scale(facing, 1);
  shape(ctx, poly([[-s * 0.5, 0], [-s * 0.85, -s * 0.25], [-s * 0.85, s * 0.25]]), { fill: colour, shadow: false, width: 1.5 });
  shape(ctx, ellipse(0, 0, s * 0.55, s * 0.28), { fill: colour, shadow: shade(colour, 0.25), highlight: true, depth: 2, width: 1.5 });
  ctx.fillStyle = C.ink; ctx.beginPath(); ctx.arc(s * 0.3, -s * 0.05, s * 0.05, 0, 7); ctx.fill();
  ctx.restore();
}

export function coinPile(ctx, x, y, w, { seed = 'gold' } = {}) {
  const r = kit.seeded(seed);
  glow(ctx, x, y - w * 0.15, w * 0.7, '#ffd86a', 0.45);
  shape(ctx, ellipse(x, y, w / 2, w * 0.2), { fill: C.gold, shadow: C.goldDeep, highlight: true, depth: 5, width: 3 });
  for (let i = 0; i < w / 6; i++) {
    const cx = x + r.range(-0.42, 0.42) * w, cy = y - r.range(0, 0.22) * w * (1 - Math.abs(cx - x) / w);
    shape(ctx, ellipse(cx, cy, w * 0.045, w * 0.025, r.range(-0.4, 0.4)), { fill: C.goldLight, shadow: C.goldDeep, depth: 1.5, width: 1.5 });
  }
}

export function chest(ctx, x, y, w) {
  const h = w * 0.62;
  shape(ctx, rect(x - w / 2, y - h * 0.6, w, h * 0.6, 4), { fill: C.wood, shadow: C.woodDeep, highlight: true, depth: 5, width: 3 });
  shape(ctx, poly([[x - w / 2, y - h * 0.6], [x - w * 0.45, y - h], [x + w * 0.45, y - h], [x + w / 2, y - h * 0.6]], 0.3), { fill: C.woodLight, shadow: C.wood, depth: 4, width: 3 });
  for (const k of [-0.3, 0.3]) inkLine(ctx, [[x + k * w, y - h + 2], [x + k * w, y - 2]], C.gold, 7, C.ink, 1.5);
  shape(ctx, rect(x - w * 0.06, y - h * 0.66, w * 0.12, h * 0.18, 2), { fill: C.gold, shadow: C.goldDeep, depth: 2, width: 2 });
  glow(ctx, x, y - h * 0.62, w * 0.5, '#ffe27a', 0.5);
}

export function cookie(ctx, x, y, r, { seed = 'cookie' } = {}) {
  const rr = kit.seeded(seed);
  shape(ctx, ellipse(x, y, r, r * 0.95), { fill: C.dough, shadow: C.doughDeep, highlight: true, depth: r * 0.15, width: 2.5 });
  for (let i = 0; i < 5; i++) shape(ctx, ellipse(x + rr.range(-0.55, 0.55) * r, y + rr.range(-0.5, 0.5) * r, r * 0.12), { fill: '#5a3420', shadow: false, width: 1 });
}

export function hangingTool(ctx, x, y, kind, s) {
  inkLine(ctx, [[x, y - 6], [x, y + 2]], C.silverDeep, 3, C.ink, 1);
  if (kind === 'saw') {
    shape(ctx, poly([[x - s * 0.1, y], [x + s * 0.1, y], [x + s * 0.16, y + s], [x - s * 0.16, y + s]]), { fill: C.silver, shadow: C.silverDeep, depth: 2, width: 2 });
    shape(ctx, rect(x - s * 0.14, y - s * 0.05, s * 0.28, s * 0.22, 4), { fill: C.woodLight, shadow: C.wood, depth: 2, width: 2 });
  } else if (kind === 'hammer') {
    inkLine(ctx, [[x, y], [x, y + s]], C.woodLight, s * 0.08, C.ink, 2);
    shape(ctx, rect(x - s * 0.22, y, s * 0.44, s * 0.16, 2), { fill: C.silverDeep, shadow: shade(C.silverDeep, 0.3), depth: 2, width: 2 });
  } else {
    inkLine(ctx, [[x, y], [x, y + s * 0.55]], C.red, s * 0.1, C.ink, 2);
    inkLine(ctx, [[x, y + s * 0.55], [x, y + s]], C.silver, s * 0.05, C.ink, 1.5);
  }
}
