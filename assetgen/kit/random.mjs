// Seeded randomness: every random choice in the generator comes from here, so two runs draw the same bytes.

// A small fast generator (mulberry32) seeded from a number or a string.
export function seeded(seed) {
  let s = typeof seed === 'number' ? seed >>> 0 : hashString(String(seed));
  const next = () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    next,
    range: (lo, hi) => lo + (hi - lo) * next(),
    int: (lo, hi) => Math.floor(lo + (hi - lo + 1) * next()),
    pick: (list) => list[Math.floor(next() * list.length)],
    chance: (p) => next() < p,
  };
}

export function hashString(str) {
  let h = 2166136261;
  for (let i = 0; i < str.length; i++) h = Math.imul(h ^ str.charCodeAt(i), 16777619);
  return h >>> 0;
}

// Smooth value noise in [0, 1] at (x, y), repeating every `period` units when a period is given, so
// textures built on it tile without seams.
export function valueNoise(seed, period = 0) {
  const base = hashString(String(seed));
  const lattice = (ix, iy) => {
    if (period) { ix = ((ix % period) + period) % period; iy = ((iy % period) + period) % period; }
    let h = Math.imul(ix, 374761393) ^ Math.imul(iy, 668265263) ^ base;
    h = Math.imul(h ^ (h >>> 13), 1274126177);
    return ((h ^ (h >>> 16)) >>> 0) / 4294967296;
  };
  const fade = (t) => t * t * (3 - 2 * t);
  return (x, y) => {
    const ix = Math.floor(x), iy = Math.floor(y), fx = fade(x - ix), fy = fade(y - iy);
    const a = lattice(ix, iy), b = lattice(ix + 1, iy), c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
    return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
  };
}
