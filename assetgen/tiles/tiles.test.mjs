// The staged map tiles against what the flight relies on: every key of TILES is a file and every file a key;
// every tile, scaled down, shows its parent's quarter (block by block, deep sea taken as the flight's shader
// brightens it), so zooms pass into each other unseen; deep sea is painted darker at zoom 7 and above by
// exactly that brightening; and no zoom is a flat plain.
// Reads the staged tree of $GH_BUILD (or build/): run after tools/stage.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { loadImage, createCanvas } from '@napi-rs/canvas';
import { seaLift } from '../../web/places/finale/flypath.js';

const ROOT = path.resolve(process.env.GH_BUILD || 'build', 'webroot/game');
const { TILES } = await import(pathToFileURL(path.join(ROOT, 'js/finale/tiles.js')).href);
const tileFile = (key) => path.join(ROOT, 'assets/tiles', `${key}.webp`);
const zoomOf = (key) => +key.split('/')[0];

function listTiles(dir = path.join(ROOT, 'assets/tiles'), rel = '') {
  return fs.readdirSync(path.join(dir, rel), { withFileTypes: true }).flatMap((e) => {
    const r = rel ? `${rel}/${e.name}` : e.name;
    return e.isDirectory() ? listTiles(dir, r) : [r.replace(/\.webp$/, '')];
  });
}

// The flight's shader: the share of a colour (0…255) that counts as deep open sea.
function deepShare(r, g, b) {
  const s = (a, c, v) => { const t = Math.max(0, Math.min(1, (v - a) / (c - a))); return t * t * (3 - 2 * t); };
  return (1 - s(0.10, 0.16, r / 255)) * s(0.02, 0.07, (b - r) / 255) * (1 - s(0.22, 0.30, g / 255));
}

const canvas = createCanvas(256, 256), ctx = canvas.getContext('2d');
async function pixels(key) {
  ctx.drawImage(await loadImage(fs.readFileSync(tileFile(key))), 0, 0);
  return ctx.getImageData(0, 0, 256, 256).data;
}

// A tile as the flight shows it, in 64 × 64 blocks of 4 × 4 pixels: { rgb (Float32Array), deep (share of
// pixels that are deep sea), raw (mean colour before the brightening) }.
async function blocks(key) {
  const d = await pixels(key), [lg, lb] = seaLift(zoomOf(key));
  const rgb = new Float32Array(64 * 64 * 3), raw = [0, 0, 0];
  let deep = 0;
  for (let y = 0; y < 256; y++) {
    for (let x = 0; x < 256; x++) {
      const o = 4 * (y * 256 + x), k = deepShare(d[o], d[o + 1], d[o + 2]), b = 3 * ((y >> 2) * 64 + (x >> 2));
      deep += k;
      rgb[b] += d[o] / 16; rgb[b + 1] += d[o + 1] * (1 + (lg - 1) * k) / 16; rgb[b + 2] += d[o + 2] * (1 + (lb - 1) * k) / 16;
      raw[0] += d[o]; raw[1] += d[o + 1]; raw[2] += d[o + 2];
    }
  }
  return { rgb, deep: deep / 65536, raw: raw.map((v) => v / 65536) };
}

// Differences, per block of 8 × 8 child pixels, between a child scaled down and its parent's quarter.
function quarterDiffs(child, parent, qx, qy) {
  const out = [];
  for (let j = 0; j < 32; j++) {
    for (let i = 0; i < 32; i++) {
      const p = 3 * ((qy * 32 + j) * 64 + qx * 32 + i);
      let worst = 0;
      for (let c = 0; c < 3; c++) {
        const a = (child.rgb[3 * ((2 * j) * 64 + 2 * i) + c] + child.rgb[3 * ((2 * j) * 64 + 2 * i + 1) + c] +
          child.rgb[3 * ((2 * j + 1) * 64 + 2 * i) + c] + child.rgb[3 * ((2 * j + 1) * 64 + 2 * i + 1) + c]) / 4;
        worst = Math.max(worst, Math.abs(a - parent.rgb[p + c]));
      }
      out.push(worst);
    }
  }
  return out.sort((a, b) => a - b);
}

test('every key of TILES is a tile file and every tile file is a key', () => {
  const files = listTiles();
  assert.ok(TILES.size > 1000, `a whole flight's tiles (${TILES.size})`);
  assert.deepEqual(files.filter((k) => !TILES.has(k)), [], 'files outside TILES');
  assert.deepEqual([...TILES].filter((k) => !fs.existsSync(tileFile(k))), [], 'keys without a file');
  for (let z = 0; z <= 3; z++) for (let x = 0; x < 1 << z; x++) for (let y = 0; y < 1 << z; y++) assert.ok(TILES.has(`${z}/${x}/${y}`));
});

// Every tile with its parent in the set, zoom by zoom: the child scaled down to the parent's pixels and
// compared block by block (8 × 8 of its pixels) with the parent's quarter. The median block stays close
// (the same ground, not just the same mean), and hardly any block differs much (a town painted grey at
// one zoom and green at the next, or a coast or a street drawn in the wrong place, would).
test('each tile, scaled down, shows its parent\'s quarter at every zoom', async () => {
  const cache = new Map();
  const get = async (key) => { if (!cache.has(key)) cache.set(key, await blocks(key)); return cache.get(key); };
  const byZoom = new Map();
  for (const key of [...TILES].sort((a, b) => zoomOf(a) - zoomOf(b))) {
    const [z, x, y] = key.split('/').map(Number);
    const parent = `${z - 1}/${x >> 1}/${y >> 1}`;
    if (!z || !TILES.has(parent)) continue;
    const diffs = quarterDiffs(await get(key), await get(parent), x & 1, y & 1);
    if (!byZoom.has(z)) byZoom.set(z, []);
    byZoom.get(z).push({ key, median: diffs[512], p95: diffs[972] });
    if (cache.size > 600) for (const k of [...cache.keys()].filter((k) => zoomOf(k) < z - 1)) cache.delete(k);
  }
  assert.equal(byZoom.size, 19, 'every zoom from 1 to 19 has tiles with parents');
  for (const [z, list] of byZoom) {
    const worstMedian = list.reduce((a, b) => (b.median > a.median ? b : a)), worstP95 = list.reduce((a, b) => (b.p95 > a.p95 ? b : a));
    assert.ok(worstMedian.median < 11, `zoom ${z}: ${worstMedian.key}'s median block is ${worstMedian.median.toFixed(1)} off its parent's`);
    assert.ok(worstP95.p95 < 32, `zoom ${z}: ${worstP95.key}'s 95th-percentile block is ${worstP95.p95.toFixed(1)} off its parent's`);
  }
});

test('deep sea is darkened at zoom 7 and above by the factors the flight brightens it with', async () => {
  const seas = [...TILES].filter((k) => zoomOf(k) >= 7 && zoomOf(k) <= 12).filter((_, i) => i % 5 === 0);
  let checked = 0;
  for (const key of seas) {
    const tile = await blocks(key);
    if (tile.deep < 0.98) continue;
    const [z, x, y] = key.split('/').map(Number), up = z - 6, anc = `6/${x >> up}/${y >> up}`;
    if (!TILES.has(anc)) continue;
    const a = await blocks(anc), n = 1 << up, span = 64 / n, bx = (x % n) * span, by = (y % n) * span;
    const mean = [0, 0, 0];
    for (let j = 0; j < Math.max(1, span); j++) for (let i = 0; i < Math.max(1, span); i++) {
      const b = 3 * ((Math.floor(by) + j) * 64 + Math.floor(bx) + i);
      for (let c = 0; c < 3; c++) mean[c] += a.rgb[b + c];
    }
    const cells = Math.max(1, span) ** 2, shown = [0, 1, 2].map((c) => tile.rgb.reduce((s, v, i) => s + (i % 3 === c ? v : 0), 0) / 4096);
    for (let c = 1; c < 3; c++) {
      assert.ok(Math.abs(shown[c] - mean[c] / cells) < 6, `${key}: brightened ${shown.map(Math.round)} against zoom 6's ${mean.map((v) => Math.round(v / cells))}`);
      assert.ok(tile.raw[c] < mean[c] / cells - 3, `${key} is painted darker than zoom 6 (${tile.raw.map(Math.round)})`);
    }
    checked++;
  }
  assert.ok(checked >= 3, `open-sea tiles from zoom 7 on (${checked})`);
});
