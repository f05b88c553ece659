// Paints one satellite-like map tile (256 × 256, Web Mercator z/x/y): sea, land shaped by the Natural Earth
// coastlines, land colours by climate, and the drawn places (the family's street, Jerusalem's old city and
// the Temple Mount). Every colour is a function of the place on the earth, so a child tile agrees with its
// parent's quarter; deep sea is darkened at zoom 7 and above by the factors the flight's shader undoes.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { createCanvas, Path2D } from '@napi-rs/canvas';
import { feature } from 'topojson-client';
import { geoMercator, geoPath } from 'd3-geo';
import { unproject, seaLift } from '../../web/places/finale/flypath.js';
import { drawStreet, drawOldCity, nearHome, nearJerusalem } from './places.mjs';

const SIZE = 256, GRID = 16; // coarse colours on a 17 × 17 grid, fine noise per pixel
const SEA = [14, 44, 92]; // deep open sea as zoom 6 shows it (red low, blue above red, green low)

// The land polygons, projected once to Web Mercator pixels of the zoom-0 world by d3-geo, which also cuts
// them at the date line and the map's edge; each ring with its box and the boxes of its runs of points.
function landPolygons(scale) {
  const require = createRequire(import.meta.url);
  const topo = JSON.parse(fs.readFileSync(require.resolve(`world-atlas/land-${scale}.json`), 'utf8'));
  const land = feature(topo, topo.objects.land);
  let ring = null;
  const rings = [];
  const recorder = {
    beginPath() {},
    moveTo(x, y) { ring = [x, y]; },
    lineTo(x, y) { ring.push(x, y); },
    closePath() { if (ring && ring.length >= 6) rings.push(Float64Array.from(ring)); ring = null; },
    arc() {},
  };
  const path = geoPath(geoMercator().scale(256 / (2 * Math.PI)).translate([128, 128]).precision(0), recorder);
  path(land);
  return rings.map((xy) => ({ xy, chunks: chunkBoxes(xy), box: boxOf(xy, 0, xy.length / 2) }));
}

// [x0, x1, y0, y1] of points a to b (exclusive) of a ring.
function boxOf(xy, a, b) {
  let x0 = Infinity, x1 = -Infinity, y0 = Infinity, y1 = -Infinity;
  for (let i = a; i < b; i++) {
    const x = xy[2 * i], y = xy[2 * i + 1];
    if (x < x0) x0 = x; if (x > x1) x1 = x; if (y < y0) y0 = y; if (y > y1) y1 = y;
  }
  return [x0, x1, y0, y1];
}

// Rings are cut into runs of CHUNK points with their boxes: a run lying wholly beyond one side of a tile is
// drawn as its two ends only, which leaves the fill inside the tile exactly as it was.
const CHUNK = 24;
function chunkBoxes(xy) {
  const n = xy.length / 2, out = [];
  for (let a = 0; a < n; a += CHUNK) out.push(boxOf(xy, a, Math.min(n, a + CHUNK)));
  return out;
}
const beyond = (b, t) => b[1] < t[0] || b[0] > t[1] || b[3] < t[2] || b[2] > t[3];

// Smooth value noise with a different lattice per octave.
function lattice(ix, iy, k) {
  let h = Math.imul(ix, 374761393) ^ Math.imul(iy, 668265263) ^ Math.imul(k + 1, 2246822519);
  h = Math.imul(h ^ (h >>> 13), 1274126177);
  return ((h ^ (h >>> 16)) >>> 0) / 4294967296 - 0.5;
}
function noise(x, y, k) {
  const ix = Math.floor(x), iy = Math.floor(y);
  let fx = x - ix, fy = y - iy;
  fx = fx * fx * (3 - 2 * fx); fy = fy * fy * (3 - 2 * fy);
  const a = lattice(ix, iy, k), b = lattice(ix + 1, iy, k), c = lattice(ix, iy + 1, k), d = lattice(ix + 1, iy + 1, k);
  return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
}
// Octave k has a wavelength of 64 / 2^k zoom-0 pixels; fine octaves keep a small steady weight so every
// zoom shows some texture.
const WEIGHT = (k) => (k < 8 ? 0.5 * Math.pow(0.55, k) : 0.04);
function octaves(X, Y, k0, k1) {
  let v = 0;
  for (let k = k0; k <= k1; k++) { const f = 2 ** k / 64; v += WEIGHT(k) * noise(X * f, Y * f, k); }
  return v;
}

// The three finest octaves of tile (z, x, y) at every pixel centre. Their lattices fall on the tile's pixel
// grid (8, 4 and 2 pixels a cell), so the lattice values are hashed once per tile and blended per pixel.
const FINE = new Float32Array(256 * 256);
function fineOctaves(z, x, y) {
  FINE.fill(0);
  for (let o = 0; o < 3; o++) {
    const k = z + 3 + o, cell = 8 >> o, cells = 256 / cell, w = WEIGHT(k);
    const n = cells + 1, lat = new Float32Array(n * n);
    for (let j = 0; j < n; j++) for (let i = 0; i < n; i++) lat[j * n + i] = lattice(x * cells + i, y * cells + j, k);
    const fade = new Float32Array(cell);
    for (let p = 0; p < cell; p++) { const t = (p + 0.5) / cell; fade[p] = t * t * (3 - 2 * t); }
    for (let py = 0; py < 256; py++) {
      const j = (py / cell) | 0, fy = fade[py % cell], row = j * n;
      for (let px = 0; px < 256; px++) {
        const i = (px / cell) | 0, fx = fade[px % cell];
        const a = lat[row + i], b = lat[row + i + 1], c = lat[row + n + i], d = lat[row + n + i + 1];
        FINE[py * 256 + px] += w * (a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy);
      }
    }
  }
  return FINE;
}

// How dry the land is: deserts as soft blobs (lat, lon, spread in degrees).
const DESERTS = [[23, 10, 24, 8], [24, 45, 12, 7], [30, 60, 10, 5], [42, 103, 15, 5], [33, -112, 8, 5],
  [-25, 133, 14, 7], [-23, 20, 6, 4], [31, 35.5, 2.2, 1.6], [29, 34.8, 3, 2.5], [-24, -69, 3, 8]];
function dryness(lat, lon) {
  let d = 0;
  for (const [la, lo, sx, sy] of DESERTS) {
    const dx = (lon - lo) / sx, dy = (lat - la) / sy;
    d = Math.max(d, Math.exp(-(dx * dx + dy * dy)));
  }
  return d;
}
const mix3 = (a, b, t) => [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t];
const FOREST = [52, 78, 42], TROPIC = [34, 70, 36], STEPPE = [128, 122, 82], DESERT = [196, 164, 116];
const TUNDRA = [122, 116, 98], ICE = [230, 236, 242], CITY_NY = [124, 122, 118], CITY_J = [188, 176, 152];

// The land colour (before fine noise) at a place.
function landColour(lat, lon, n) {
  const a = Math.abs(lat);
  let c = mix3(FOREST, TROPIC, Math.max(0, 1 - a / 18));
  const dry = Math.min(1, dryness(lat, lon) * 1.25 + n * 0.5);
  c = mix3(c, STEPPE, Math.min(1, Math.max(0, dry * 1.6)));
  c = mix3(c, DESERT, Math.max(0, dry * 1.6 - 0.6) / 1.0);
  if (a > 55) c = mix3(c, TUNDRA, Math.min(1, (a - 55) / 10));
  const greenland = Math.exp(-(((lat - 74) / 12) ** 2 + ((lon + 41) / 20) ** 2)) * 2.5;
  const ice = Math.min(1, Math.max(greenland, (-60 - lat) / 4, (a - 76) / 4));
  if (ice > 0) c = mix3(c, ICE, ice);
  const ny = nearHome(lat, lon), jm = nearJerusalem(lat, lon);
  if (ny) c = mix3(c, CITY_NY, ny);
  if (jm) c = mix3(c, CITY_J, jm);
  return c;
}

export function makePainter() {
  const fineLand = landPolygons('50m'), coarseLand = landPolygons('110m'); // the coarse one below zoom 4
  const canvas = createCanvas(SIZE, SIZE), ctx = canvas.getContext('2d');
  const img = ctx.createImageData(SIZE, SIZE), d = img.data;
  const SEA_MASK = new Uint8ClampedArray(SIZE * SIZE * 4);
  const mask = createCanvas(SIZE, SIZE), mctx = mask.getContext('2d');

  // The land mask of one tile: white where the land polygons lie.
  function paintMask(z, x, y) {
    const span = 256 / 2 ** z, tx0 = x * span, ty0 = y * span, m = span * 0.01; // the tile's box in zoom-0 pixels
    const tile = [tx0 - m, tx0 + span + m, ty0 - m, ty0 + span + m];
    const near = (z < 4 ? coarseLand : fineLand).filter((p) => !beyond(p.box, tile));
    if (!near.length) return SEA_MASK;
    const scale = 2 ** z;
    mctx.fillStyle = '#000';
    mctx.fillRect(0, 0, SIZE, SIZE);
    mctx.fillStyle = '#fff';
    const parts = [];
    const point = (xy, i) => parts.push(parts.length ? 'L' : 'M', Math.round((xy[2 * i] - tx0) * scale * 8) / 8,
      Math.round((xy[2 * i + 1] - ty0) * scale * 8) / 8);
    for (const { xy, chunks } of near) {
      const start = parts.length, n = xy.length / 2;
      chunks.forEach((b, c) => {
        const a = c * CHUNK, e = Math.min(n, a + CHUNK) - 1;
        if (beyond(b, tile)) { point(xy, a); if (e > a) point(xy, e); } else for (let i = a; i <= e; i++) point(xy, i);
      });
      parts[start] = 'M';
      parts.push('Z');
    }
    if (!parts.length) return SEA_MASK;
    mctx.fill(new Path2D(parts.join(' ')), 'nonzero');
    return mctx.getImageData(0, 0, SIZE, SIZE).data;
  }

  // Coarse colours (climate and the broad octaves) on the grid, per channel, for land and sea.
  function coarse(z, x, y) {
    const n = GRID + 1, land = new Float32Array(n * n * 3), shade = new Float32Array(n * n);
    const kCoarse = z + 2;
    for (let j = 0; j < n; j++) {
      for (let i = 0; i < n; i++) {
        const X = (x + i / GRID) * 256 / 2 ** z, Y = (y + j / GRID) * 256 / 2 ** z;
        const { lat, lon } = unproject(X, Y);
        const v = octaves(X, Y, 0, kCoarse);
        const c = landColour(lat, lon, v);
        land.set(c, (j * n + i) * 3);
        shade[j * n + i] = v;
      }
    }
    return { land, shade };
  }

  return function paint(z, x, y) {
    const m = paintMask(z, x, y);
    const { land, shade } = coarse(z, x, y);
    const [lg, lb] = seaLift(z), sf = [1, lg, lb], n = GRID + 1, step = SIZE / GRID;
    const fine = fineOctaves(z, x, y);
    for (let py = 0; py < SIZE; py++) {
      const gy = py / step, j = Math.min(GRID - 1, Math.floor(gy)), fy = gy - j;
      for (let px = 0; px < SIZE; px++) {
        const gx = px / step, i = Math.min(GRID - 1, Math.floor(gx)), fx = gx - i;
        const a = j * n + i, b = a + 1, c = a + n, e = c + 1;
        const w00 = (1 - fx) * (1 - fy), w10 = fx * (1 - fy), w01 = (1 - fx) * fy, w11 = fx * fy;
        const v = shade[a] * w00 + shade[b] * w10 + shade[c] * w01 + shade[e] * w11 + fine[py * SIZE + px];
        const o = (py * SIZE + px) * 4, t = m[o] / 255, lum = 1 + 0.55 * v;
        const sea = 1 + 0.12 * v;
        for (let ch = 0; ch < 3; ch++) {
          const sc = SEA[ch] * sea / sf[ch];
          if (t === 0) { d[o + ch] = sc; continue; }
          const lc = (land[a * 3 + ch] * w00 + land[b * 3 + ch] * w10 + land[c * 3 + ch] * w01 + land[e * 3 + ch] * w11) * lum;
          d[o + ch] = sc + (lc - sc) * t;
        }
        d[o + 3] = 255;
      }
    }
    ctx.putImageData(img, 0, 0);
    if (z >= 12) { drawStreet(ctx, z, x, y); drawOldCity(ctx, z, x, y); }
    return canvas;
  };
}
