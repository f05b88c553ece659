// Seamless textures: noise fills whose pattern repeats exactly every `size` pixels, and shape drawing that
// wraps round the edges, so a texture tiles without a visible seam.
import { parseHex } from './colour.mjs';
import { valueNoise } from './random.mjs';

// Fractal value noise in [0, 1] that repeats every `size` pixels; `cells` is the coarsest lattice count.
export function tilingNoise(seed, size, cells = 4, octaves = 4) {
  const layers = Array.from({ length: octaves }, (_, i) => ({ n: valueNoise(`${seed}/${i}`, cells << i), f: (cells << i) / size, w: 0.5 ** i }));
  const total = layers.reduce((s, l) => s + l.w, 0);
  return (x, y) => layers.reduce((s, l) => s + l.n(x * l.f, y * l.f) * l.w, 0) / total;
}

// Fills a size × size square at (ox, oy) by colouring each pixel from `colourAt(x, y)` → [r, g, b] (0-255).
export function paintPixels(ctx, ox, oy, size, colourAt) {
  const img = ctx.createImageData(size, size);
  const d = img.data;
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) {
      const [r, g, b, a = 255] = colourAt(x, y);
      const i = (y * size + x) * 4;
      d[i] = r; d[i + 1] = g; d[i + 2] = b; d[i + 3] = a;
    }
  }
  ctx.putImageData(img, ox, oy);
}

// A gradient lookup through colour stops [[t, '#hex'], ...] for t in [0, 1].
export function ramp(stops) {
  const parsed = stops.map(([t, c]) => [t, parseHex(c)]);
  return (t) => {
    t = Math.max(0, Math.min(1, t));
    let i = 0;
    while (i < parsed.length - 2 && t > parsed[i + 1][0]) i++;
    const [t0, a] = parsed[i], [t1, b] = parsed[i + 1];
    const k = t1 > t0 ? Math.max(0, Math.min(1, (t - t0) / (t1 - t0))) : 0;
    return [a[0] + (b[0] - a[0]) * k, a[1] + (b[1] - a[1]) * k, a[2] + (b[2] - a[2]) * k];
  };
}

// Runs draw(ctx) nine times, shifted by a whole tile in every direction, clipped to the tile at (ox, oy):
// whatever crosses one edge comes back in at the opposite one.
export function wrapped(ctx, ox, oy, size, draw) {
  ctx.save();
  ctx.beginPath();
  ctx.rect(ox, oy, size, size);
  ctx.clip();
  for (const dy of [-size, 0, size]) {
    for (const dx of [-size, 0, size]) {
      ctx.save();
      ctx.translate(ox + dx, oy + dy);
      draw(ctx);
      ctx.restore();
    }
  }
  ctx.restore();
}
