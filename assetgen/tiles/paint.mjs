// Paints one map tile (256 × 256, Web Mercator z/x/y) as the earth seen from above on a winter evening:
// sea and lakes with their shallows, land by region (woods, fields, desert, snow), hills shaded from the
// relief, towns, rivers, roads and the drawn places. Every colour is a function of the place and the pixel's
// size on the ground, where what is finer than a pixel shows as its mean: a child tile is its parent's
// quarter in more detail. Deep sea is darkened at zoom 7 and above by what the flight's shader brightens.
import { createCanvas } from '@napi-rs/canvas';
import { unproject, seaLift } from '../../web/places/finale/flypath.js';
import { SIZE, tileGrid, addOctaves, noiseAt } from './noise.mjs';
import { loadShapes, tilePath, coastField } from './shapes.mjs';
import { baseHeight, rangesNear, heights, hillshade } from './relief.mjs';
import { region, snowCover, fields, smooth, SNOW, SNOW_WOOD, MARL } from './cover.mjs';
import { townAt, town, parkAt, parksNear, parkGround, PARK_KIND, OLD_STYLE } from './towns.mjs';
import { nearOldCity, oldCityAt, mountGround } from './jerusalem.mjs';
import { drawOverlays } from './places.mjs';

const M_PER_UNIT = 40075016.686 / 256; // Mercator metres per zoom-0 pixel
const SEA = [14, 44, 92], SHELF = [22, 66, 108], COAST = [34, 92, 118], LAKE = [48, 86, 106], SALT_LAKE = [52, 104, 118];
const EXAGGERATE = 2.2;

// The flight's shader: how much of a colour (0…255) counts as deep open sea.
function deepShare(r, g, b) {
  const s = (a, c, v) => { const t = Math.max(0, Math.min(1, (v - a) / (c - a))); return t * t * (3 - 2 * t); };
  return (1 - s(0.10, 0.16, r / 255)) * s(0.02, 0.07, (b - r) / 255) * (1 - s(0.22, 0.30, g / 255));
}

// The stored colour whose brightening by the shader gives colour d[o…o+2] (the picture zoom 6 would show).
function unlift(d, o, lg, lb) {
  const r = d[o], g = d[o + 1], b = d[o + 2];
  if (deepShare(r, g / lg, b / lb) <= 0) return;
  let sg = g / lg, sb = b / lb;
  for (let i = 0; i < 3; i++) {
    const k = deepShare(r, sg, sb);
    sg = g / (1 + (lg - 1) * k); sb = b / (1 + (lb - 1) * k);
  }
  d[o + 1] = sg; d[o + 2] = sb;
}

// Smooth fields of a tile on a coarse grid (every `step` pixels, from one step before the tile to one after),
// read back bilinearly per pixel.
function coarseFields(z, x, y, step, coast) {
  const n = SIZE / step + 3, span = 256 / 2 ** z;
  const ll = (q) => unproject((x + q / SIZE) * span, (y + q / SIZE) * span);
  const a = ll(-step), b = ll(SIZE + step);
  const near = rangesNear([b.lat, a.lat, a.lon, b.lon]);
  const ch = 18, f = new Float32Array(n * n * ch);
  for (let j = 0; j < n; j++) {
    for (let i = 0; i < n; i++) {
      const { lat, lon } = unproject((x + (i - 1) * step / SIZE) * span, (y + (j - 1) * step / SIZE) * span);
      const { h, rugged } = baseHeight(lat, lon, near);
      const X = (x + (i - 1) * step / SIZE) * span, Y = (y + (j - 1) * step / SIZE) * span;
      const broad = noiseAt(X, Y, 6, 4) + 0.8 * noiseAt(X, Y, 8, 4) + 0.6 * noiseAt(X, Y, 10, 4) + 0.4 * noiseAt(X, Y, 12, 4);
      const r = region(lat, lon, h, broad), t = townAt(lat, lon);
      const o = (j * n + i) * ch;
      f[o] = h; f[o + 1] = rugged; f[o + 2] = r.wood; f[o + 3] = r.farm; f[o + 4] = r.dry; f[o + 5] = r.snowline;
      f.set(r.woodColour, o + 6); f.set(r.openColour, o + 9);
      f[o + 12] = t.town; f[o + 13] = t.w.indexOf(Math.max(...t.w)); f[o + 14] = lat; f[o + 15] = lon;
      const cw = coast(lat, lon);
      f[o + 16] = cw[0]; f[o + 17] = cw[1];
    }
  }
  return { f, n, ch, step };
}

// Bilinear reads of the coarse fields at pixel (px, py) of the tile (pixel centres), into v.
function readCoarse(cf, px, py, v) {
  const { f, n, ch, step } = cf;
  const gx = (px + 0.5) / step + 1, gy = (py + 0.5) / step + 1;
  const i = Math.min(n - 2, Math.floor(gx)), j = Math.min(n - 2, Math.floor(gy)), fx = gx - i, fy = gy - j;
  const o00 = (j * n + i) * ch, o10 = o00 + ch, o01 = o00 + n * ch, o11 = o01 + ch;
  const w00 = (1 - fx) * (1 - fy), w10 = fx * (1 - fy), w01 = (1 - fx) * fy, w11 = fx * fy;
  for (let c = 0; c < 18; c++) v[c] = f[o00 + c] * w00 + f[o10 + c] * w10 + f[o01 + c] * w01 + f[o11 + c] * w11;
  v[13] = f[(Math.round(gy) * n + Math.round(gx)) * ch + 13]; // the town's style: the nearest point's
  return v;
}

export function makePainter() {
  const shapes = loadShapes();
  const coast = coastField(shapes.landGeo, createCanvas);
  const canvas = createCanvas(SIZE, SIZE), ctx = canvas.getContext('2d');
  const img = ctx.createImageData(SIZE, SIZE), d = img.data;
  const mask = createCanvas(SIZE, SIZE), mctx = mask.getContext('2d');
  const water = new Float32Array(SIZE * SIZE), lake = new Float32Array(SIZE * SIZE);
  const v = new Float32Array(18), col = [0, 0, 0], fc = [0, 0, 0], tc = [0, 0, 0];
  const N1 = (SIZE + 2) ** 2, buf = () => new Float32Array(SIZE * SIZE);
  const tone = buf(), woods = buf(), edge = buf(), shade = buf();
  const base = new Float32Array(N1), rug = new Float32Array(N1), hgt = new Float32Array(N1);

  // Coverage (0…1) of the filled path in the mask canvas, into out.
  function coverage(path, out, invert) {
    mctx.fillStyle = '#000';
    mctx.fillRect(0, 0, SIZE, SIZE);
    if (path) { mctx.fillStyle = '#fff'; mctx.fill(path, 'nonzero'); }
    const px = mctx.getImageData(0, 0, SIZE, SIZE).data;
    for (let i = 0; i < SIZE * SIZE; i++) out[i] = invert ? 1 - px[4 * i] / 255 : px[4 * i] / 255;
  }

  return function paint(z, x, y) {
    const landPath = tilePath(shapes.land, z, x, y, { rough: 0.18 });
    coverage(landPath, water, true);
    const lakePath = z >= 3 ? tilePath(shapes.lakes, z, x, y, { rough: 0.2 }) : null;
    if (lakePath) coverage(lakePath, lake, false); else lake.fill(0);
    let land = 0;
    for (let i = 0; i < SIZE * SIZE; i++) { water[i] = Math.max(water[i], lake[i]); land += 1 - water[i]; }

    const p = M_PER_UNIT / 2 ** z; // a pixel's Mercator metres
    const cf = coarseFields(z, x, y, z <= 4 ? 4 : 8, coast);
    const g1 = tileGrid(z, x, y, 1), n1 = g1.n;
    const g0 = tileGrid(z, x, y, 0);
    // Noise: land tone, woods' patches, towns' ragged edges, the sea's swell.
    tone.fill(0);
    addOctaves(tone, g0, 8, 40, (k) => 0.5 * 0.72 ** (k - 8) + 0.03, 1);
    if (land) {
      woods.fill(0); edge.fill(0);
      addOctaves(woods, g0, 10, 40, (k) => (k <= 17 ? 0.7 * 0.8 ** (k - 10) : 0.06), 2);
      addOctaves(edge, g0, 11, 40, (k) => (k <= 18 ? 0.6 * 0.78 ** (k - 11) : 0.05), 3);
      for (let q = 0; q < n1; q++) for (let r = 0; r < n1; r++) {
        readCoarse(cf, r - 1, q - 1, v);
        base[q * n1 + r] = v[0]; rug[q * n1 + r] = v[1];
      }
      heights(g1, base, rug, hgt);
      const lat = unproject((x + 0.5) * 256 / 2 ** z, (y + 0.5) * 256 / 2 ** z).lat;
      hillshade(hgt, n1, p * Math.cos(lat * Math.PI / 180), EXAGGERATE, shade);
    }
    const X0 = x * SIZE, Y0 = y * SIZE, unit = 2 ** z;
    const tileM = 256 / unit * M_PER_UNIT, old = z >= 11 && nearOldCity(x * tileM, (x + 1) * tileM, -(y + 1) * tileM, -y * tileM);
    const top = unproject(x * 256 / unit, y * 256 / unit), bottom = unproject((x + 1) * 256 / unit, (y + 1) * 256 / unit);
    const parks = z >= 10 ? parksNear([bottom.lat, top.lat, top.lon, bottom.lon]) : [];
    for (let py = 0; py < SIZE; py++) {
      for (let px = 0; px < SIZE; px++) {
        const i = py * SIZE + px, o = 4 * i;
        readCoarse(cf, px, py, v);
        const lat = v[14], lon = v[15];
        // Water: deep sea, lighter over the shelves near land; lakes.
        const sh = smooth(0.02, 0.5, v[17]) * 0.6 + smooth(0.05, 0.6, v[16]) * 0.4, cs = smooth(0.35, 0.9, v[16]);
        const lk = lake[i], lc = lon > 35.3 && lon < 35.7 && lat > 30.9 && lat < 31.85 ? SALT_LAKE : LAKE, ws = 1 + 0.1 * tone[i];
        let wr = SEA[0] + (SHELF[0] - SEA[0]) * sh, wg = SEA[1] + (SHELF[1] - SEA[1]) * sh, wb = SEA[2] + (SHELF[2] - SEA[2]) * sh;
        wr = (wr + (COAST[0] - wr) * cs); wg = (wg + (COAST[1] - wg) * cs); wb = (wb + (COAST[2] - wb) * cs);
        wr = (wr + (lc[0] - wr) * lk) * ws; wg = (wg + (lc[1] - wg) * lk) * ws; wb = (wb + (lc[2] - wb) * lk) * ws;
        const w = water[i];
        if (w >= 1) { d[o] = wr; d[o + 1] = wg; d[o + 2] = wb; d[o + 3] = 255; continue; }
        // Land.
        const hq = (py + 1) * n1 + px + 1, h = hgt[hq];
        const forest = smooth(-0.12, 0.12, woods[i] + v[2] - 0.5) * smooth(0, 0.12, v[2]);
        for (let c = 0; c < 3; c++) col[c] = v[9 + c];
        const e = (X0 + px + 0.5) / unit * M_PER_UNIT, nn = -(Y0 + py + 0.5) / unit * M_PER_UNIT;
        if (v[3] > 0.02) {
          fields(e, nn, p, fc);
          const k = v[3] * smooth(-0.2, 0.15, tone[i] * 0.6 + edge[i]);
          for (let c = 0; c < 3; c++) col[c] += (fc[c] - col[c]) * k;
        }
        for (let c = 0; c < 3; c++) col[c] += (v[6 + c] - col[c]) * forest;
        // The dry hollow of the Dead Sea: pale marl round its shores.
        if (h < -320) { const k = smooth(-320, -410, h) * 0.6; for (let c = 0; c < 3; c++) col[c] += (MARL[c] - col[c]) * k; }
        const snow = snowCover(h + 450 * woods[i], v[5]);
        if (snow > 0) for (let c = 0; c < 3; c++) col[c] += (SNOW[c] + (SNOW_WOOD[c] - SNOW[c]) * forest - col[c]) * snow;
        const shd = shade[i];
        // Towns, thinner on steep slopes and ragged at their edges.
        let tw = 0;
        if (v[12] > 0.05) {
          const slope = Math.abs(shd - 1);
          // Built on the hills' backs; the valleys between stay green.
          const valley = smooth(-20, -110, h - base[hq]) * 0.6;
          tw = smooth(0.45, 0.6, v[12] + 0.9 * edge[i] - 0.6 * Math.max(0, slope - 0.25) - valley);
          const pk = parks.length ? parkAt(lat, lon, parks) : 0;
          if (pk > 0) {
            parkGround(e, nn, p, PARK_KIND[0], fc);
            for (let c = 0; c < 3; c++) col[c] += (fc[c] - col[c]) * pk;
            tw *= 1 - pk;
          }
          if (tw > 0) {
            town(v[13], e, nn, p, tc);
            for (let c = 0; c < 3; c++) col[c] += (tc[c] - col[c]) * tw;
          }
        }
        const oc = old ? oldCityAt(e, nn) : 0;
        if (oc) {
          if (oc === 1) town(OLD_STYLE, e, nn, p, col); else mountGround(e, nn, p, col);
          tw = 1;
        }
        // Towns take part of the hills' shade; the Mount's paving lies level.
        const lit = oc === 2 ? 1 : (shd + (1 - shd) * 0.45 * tw) * (1 + 0.16 * tone[i] * (1 - 0.5 * tw));
        d[o] = wr + (col[0] * lit - wr) * (1 - w);
        d[o + 1] = wg + (col[1] * lit - wg) * (1 - w);
        d[o + 2] = wb + (col[2] * lit - wb) * (1 - w);
        d[o + 3] = 255;
      }
    }
    ctx.putImageData(img, 0, 0);
    drawOverlays(ctx, z, x, y, { shapes, landPath, p });
    if (z >= 7) {
      const [lg, lb] = seaLift(z), out = ctx.getImageData(0, 0, SIZE, SIZE), od = out.data;
      for (let o = 0; o < od.length; o += 4) unlift(od, o, lg, lb);
      ctx.putImageData(out, 0, 0);
    }
    return canvas;
  };
}
