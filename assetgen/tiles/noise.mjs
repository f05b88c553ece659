// Value noise for the map tiles, anchored to the world so every zoom samples the same function. Octave k has
// lattice cells of 256 / 2^k zoom-0 pixels; a tile of zoom z meets it with cells of 2^(z + 8 - k) of its own
// pixels, so a tile's finer octaves are hashed once per lattice point and blended per pixel. A child tile
// carries its parent's octaves plus one finer one, which averages out over its 2 × 2 pixels: the parent's
// picture in more detail.

export const SIZE = 256;

// A repeatable number in [-0.5, 0.5) for lattice point (i, j) of octave k and purpose salt.
export function lattice(i, j, k, salt = 0) {
  let h = Math.imul(i, 374761393) ^ Math.imul(j, 668265263) ^ Math.imul(k + 1 + salt * 131, 2246822519);
  h = Math.imul(h ^ (h >>> 13), 1274126177);
  return ((h ^ (h >>> 16)) >>> 0) / 4294967296 - 0.5;
}

// A repeatable number in [0, 1) for two integers and a salt (shapes placed on a grid).
export function hash2(i, j, salt = 0) {
  let h = Math.imul(i | 0, 0x27d4eb2d) ^ Math.imul(j | 0, 0x165667b1) ^ Math.imul(salt + 7, 0x9e3779b1);
  h = Math.imul(h ^ (h >>> 15), 0x85ebca6b);
  h = Math.imul(h ^ (h >>> 13), 0xc2b2ae35);
  return ((h ^ (h >>> 16)) >>> 0) / 4294967296;
}

const fade = (t) => t * t * (3 - 2 * t);

// Smooth noise (−0.5…0.5) at (x, y) on a lattice of `cell` units, its points those of octave k and salt.
export function smoothNoise(x, y, cell, k, salt = 0) {
  const fx = x / cell, fy = y / cell, i = Math.floor(fx), j = Math.floor(fy), u = fade(fx - i), v = fade(fy - j);
  const a = lattice(i, j, k, salt), b = lattice(i + 1, j, k, salt), c = lattice(i, j + 1, k, salt), d = lattice(i + 1, j + 1, k, salt);
  return a + (b - a) * u + (c - a) * v + (a - b - c + d) * u * v;
}

// Noise of octave k at a zoom-0 point (X, Y).
export const noiseAt = (X, Y, k, salt = 0) => smoothNoise(X, Y, 256 / 2 ** k, k, salt);

// A grid over tile (z, x, y) and `margin` pixels round it: n × n pixel centres, row-major.
export function tileGrid(z, x, y, margin = 0) {
  return { z, x, y, margin, n: SIZE + 2 * margin };
}

// Adds amp(k) × octave k for k0 ≤ k ≤ k1 to out (a Float32Array over grid g). Octaves whose cells are
// smaller than two pixels are left out: they would only be pixel noise, averaging away at this zoom.
export function addOctaves(out, g, k0, k1, amp, salt = 0) {
  const { z, x, y, margin, n } = g;
  const top = Math.min(k1, z + 7);
  for (let k = k0; k <= top; k++) {
    const w = amp(k);
    if (!w) continue;
    const shift = z + 8 - k; // cells of 2^shift pixels (may be far larger than the tile)
    const cell = 2 ** shift;
    const ox = x * SIZE - margin, oy = y * SIZE - margin; // the grid's first pixel, in this zoom's pixels
    const i0 = Math.floor(ox / cell), j0 = Math.floor(oy / cell);
    const ni = Math.floor((ox + n - 1) / cell) - i0 + 2, nj = Math.floor((oy + n - 1) / cell) - j0 + 2;
    const lat = new Float32Array(ni * nj);
    for (let j = 0; j < nj; j++) for (let i = 0; i < ni; i++) lat[j * ni + i] = lattice(i0 + i, j0 + j, k, salt);
    const fx = new Float32Array(n), ix = new Int32Array(n);
    for (let p = 0; p < n; p++) {
      const u = (ox + p + 0.5) / cell, iu = Math.floor(u);
      ix[p] = iu - i0; fx[p] = fade(u - iu);
    }
    for (let q = 0; q < n; q++) {
      const v = (oy + q + 0.5) / cell, jv = Math.floor(v), fy = fade(v - jv), row = (jv - j0) * ni, o = q * n;
      for (let p = 0; p < n; p++) {
        const a0 = row + ix[p], a = lat[a0], b = lat[a0 + 1], c = lat[a0 + ni], d = lat[a0 + ni + 1], f = fx[p];
        out[o + p] += w * (a + (b - a) * f + (c - a) * fy + (a - b - c + d) * f * fy);
      }
    }
  }
  return out;
}
