// Small pieces the pool yard's pictures share, in the house style: shrubs, flower dots, palms and
// umbrellas seen from above, loungers, stone and paver fills.
import * as kit from '../kit/index.mjs';

const { PALETTE: C, shape, ellipse, poly, rect } = kit;
export const FLOWERS = ['#ff6f91', '#ffd23f', '#b983ff', '#ff9f43', '#f4f4f4', '#ff4f6a'];

// A round shrub of a few overlapping puffs around (x, y), radius r.
export function shrub(ctx, x, y, r, seed, fill = '#4f9a45', width = 3) {
  const rnd = kit.seeded(seed), p = kit.newPath();
  for (let i = 0; i < 5; i++) {
    const a = (i / 5) * Math.PI * 2 + rnd.range(0, 1);
    p.addPath(ellipse(x + Math.cos(a) * r * 0.45, y + Math.sin(a) * r * 0.35, r * rnd.range(0.5, 0.7)));
  }
  shape(ctx, p.simplify(), { fill, shadow: kit.shade(fill, 0.25), highlight: true, depth: r * 0.18, width });
}

// Flowers sprinkled in a rectangle.
export function flowerBed(ctx, x, y, w, h, n, seed, size = 5) {
  const rnd = kit.seeded(seed);
  for (let i = 0; i < n; i++) {
    ctx.fillStyle = rnd.pick(FLOWERS);
    ctx.beginPath(); ctx.arc(x + rnd.range(0, w), y + rnd.range(0, h), size * rnd.range(0.6, 1.2), 0, Math.PI * 2); ctx.fill();
  }
}

// A palm seen from above: a star of fronds round a brown centre, with its shadow to the lower right.
export function palmTop(ctx, x, y, r, seed, width = 3) {
  const rnd = kit.seeded(seed);
  ctx.save(); ctx.globalAlpha = 0.22; ctx.fillStyle = '#1c2a14';
  ctx.beginPath(); ctx.ellipse(x + r * 0.6, y + r * 0.5, r, r * 0.8, 0, 0, Math.PI * 2); ctx.fill(); ctx.restore();
  const n = 9;
  for (let i = 0; i < n; i++) {
    const a = (i / n) * Math.PI * 2 + rnd.range(-0.15, 0.15), len = r * rnd.range(0.85, 1.05);
    const tip = [x + Math.cos(a) * len, y + Math.sin(a) * len];
    const side = [Math.cos(a + Math.PI / 2) * r * 0.16, Math.sin(a + Math.PI / 2) * r * 0.16];
    const mid = [x + Math.cos(a) * len * 0.5, y + Math.sin(a) * len * 0.5];
    shape(ctx, poly([[x, y], [mid[0] + side[0], mid[1] + side[1]], tip, [mid[0] - side[0], mid[1] - side[1]]], 1),
      { fill: i % 2 ? '#5faa48' : '#4f9a40', shadow: '#356e2c', depth: r * 0.05, width });
  }
  shape(ctx, ellipse(x, y, r * 0.14), { fill: '#8a6138', shadow: false, width });
}

// A round market umbrella from above, eight panels in two colours.
export function umbrellaTop(ctx, x, y, r, a = '#f6efe0', b = '#2f8c9a', width = 3) {
  ctx.save(); ctx.globalAlpha = 0.2; ctx.fillStyle = '#1c2a14';
  ctx.beginPath(); ctx.arc(x + r * 0.45, y + r * 0.4, r, 0, Math.PI * 2); ctx.fill(); ctx.restore();
  for (let i = 0; i < 8; i++) {
    const a0 = (i / 8) * Math.PI * 2, a1 = ((i + 1) / 8) * Math.PI * 2;
    shape(ctx, poly([[x, y], [x + Math.cos(a0) * r, y + Math.sin(a0) * r], [x + Math.cos(a1) * r, y + Math.sin(a1) * r]]),
      { fill: i % 2 ? a : b, shadow: false, width: width * 0.6 });
  }
  shape(ctx, ellipse(x, y, r * 0.08), { fill: '#e8d6b0', shadow: false, width: width * 0.6 });
}

// A lounger from above, w long, head towards `dir` (1 up, −1 down), with a towel.
export function loungerTop(ctx, x, y, w, dir, towel, width = 3) {
  const h = w * 0.36;
  shape(ctx, rect(x - h / 2, y - w / 2, h, w, h * 0.25), { fill: '#f4f1ea', shadow: '#cfc6b6', depth: 3, width });
  const head = dir > 0 ? y - w / 2 : y + w / 2 - w * 0.3;
  shape(ctx, rect(x - h / 2 + 3, head + 3, h - 6, w * 0.3 - 6, 4), { fill: '#e8e2d4', shadow: false, width: width * 0.6 });
  shape(ctx, rect(x - h / 2 + 4, y - w * 0.12, h - 8, w * 0.3, 3), { fill: towel, shadow: kit.shade(towel, 0.2), depth: 2, width: width * 0.6 });
}

// Staggered stone slabs over a rectangle, with fine joints and speckles.
export function slabs(ctx, x, y, w, h, size, seed, base = '#e4d5c1') {
  const rnd = kit.seeded(seed);
  ctx.save();
  ctx.beginPath(); ctx.rect(x, y, w, h); ctx.clip();
  ctx.fillStyle = base; ctx.fillRect(x, y, w, h);
  for (let row = 0, yy = y; yy < y + h; row++, yy += size / 2) {
    for (let xx = x - (row % 2 ? size / 2 : 0); xx < x + w; xx += size) {
      ctx.fillStyle = kit.mix(base, rnd.chance(0.5) ? '#ffffff' : '#c8b08c', rnd.range(0, 0.25));
      ctx.fillRect(xx + 1, yy + 1, size - 2, size / 2 - 2);
    }
  }
  ctx.fillStyle = 'rgba(120,96,70,.35)';
  for (let i = 0; i < (w * h) / 300; i++) ctx.fillRect(x + rnd.range(0, w), y + rnd.range(0, h), 1.5, 1.5);
  ctx.restore();
}

// Blotches of lighter and darker green over a lawn rectangle, and mowing stripes.
export function lawn(ctx, x, y, w, h, seed, base = '#6cb552', stripes = 0) {
  const rnd = kit.seeded(seed);
  ctx.fillStyle = base; ctx.fillRect(x, y, w, h);
  if (stripes) {
    ctx.fillStyle = 'rgba(255,255,255,.06)';
    for (let sx = x; sx < x + w; sx += stripes * 2) ctx.fillRect(sx, y, stripes, h);
  }
  for (let i = 0; i < (w * h) / 2500; i++) {
    ctx.fillStyle = rnd.chance(0.5) ? 'rgba(40,90,30,.12)' : 'rgba(200,240,140,.12)';
    ctx.beginPath(); ctx.ellipse(x + rnd.range(0, w), y + rnd.range(0, h), rnd.range(8, 40), rnd.range(6, 24), 0, 0, Math.PI * 2); ctx.fill();
  }
}

export { C };
