// The staged map tiles against what the flight relies on: every key of TILES is a file and every file a key,
// a child tile's average colour agrees with its parent's quarter (deep sea compared after the shader's
// brightening), and deep sea is painted darker at zoom 7 and above by exactly that brightening.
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

function listTiles(dir = path.join(ROOT, 'assets/tiles'), rel = '') {
  return fs.readdirSync(path.join(dir, rel), { withFileTypes: true }).flatMap((e) => {
    const r = rel ? `${rel}/${e.name}` : e.name;
    return e.isDirectory() ? listTiles(dir, r) : [r.replace(/\.webp$/, '')];
  });
}

// Deep open sea as the flight's shader finds it (red low, blue above red, green low).
const deepSea = (r, g, b) => r < 36 && b - r > 14 && g < 70;

// Mean colour of a box of a tile, deep sea brightened by the shader's factors for the tile's zoom.
async function mean(key, x0 = 0, y0 = 0, size = 256) {
  const img = await loadImage(fs.readFileSync(tileFile(key)));
  const c = createCanvas(256, 256), ctx = c.getContext('2d');
  ctx.drawImage(img, 0, 0);
  const d = ctx.getImageData(x0, y0, size, size).data, [lg, lb] = seaLift(+key.split('/')[0]);
  const sum = [0, 0, 0];
  let sea = 0;
  for (let i = 0; i < d.length; i += 4) {
    const isSea = deepSea(d[i], d[i + 1], d[i + 2]);
    sea += isSea;
    sum[0] += d[i]; sum[1] += d[i + 1] * (isSea ? lg : 1); sum[2] += d[i + 2] * (isSea ? lb : 1);
  }
  const n = d.length / 4;
  return { rgb: sum.map((v) => v / n), sea: sea / n };
}

test('every key of TILES is a tile file and every tile file is a key', () => {
  const files = listTiles();
  assert.ok(TILES.size > 1000, `a whole flight's tiles (${TILES.size})`);
  assert.deepEqual(files.filter((k) => !TILES.has(k)), [], 'files outside TILES');
  assert.deepEqual([...TILES].filter((k) => !fs.existsSync(tileFile(k))), [], 'keys without a file');
  for (let z = 0; z <= 3; z++) for (let x = 0; x < 1 << z; x++) for (let y = 0; y < 1 << z; y++) assert.ok(TILES.has(`${z}/${x}/${y}`));
});

test('a child tile agrees with its parent\'s quarter, deep sea taken as the flight shows it', async () => {
  const keys = [...TILES].filter((k) => +k.split('/')[0] > 0).filter((_, i) => i % 23 === 0);
  let worst = 0;
  for (const key of keys) {
    const [z, x, y] = key.split('/').map(Number);
    const parent = `${z - 1}/${x >> 1}/${y >> 1}`;
    if (!TILES.has(parent)) continue;
    const child = await mean(key), quarter = await mean(parent, (x & 1) * 128, (y & 1) * 128, 128);
    const diff = Math.max(...child.rgb.map((v, i) => Math.abs(v - quarter.rgb[i])));
    worst = Math.max(worst, diff);
    assert.ok(diff < 20, `${key} against ${parent}: ${child.rgb.map(Math.round)} vs ${quarter.rgb.map(Math.round)}`);
  }
  assert.ok(worst > 0);
});

test('deep sea is darkened at zoom 7 and above by the factors the flight brightens it with', async () => {
  const seaTiles = [];
  for (const key of [...TILES].filter((_, i) => i % 7 === 0)) {
    const z = +key.split('/')[0];
    if (z < 5 || z > 12) continue;
    const img = await loadImage(fs.readFileSync(tileFile(key)));
    const c = createCanvas(256, 256), ctx = c.getContext('2d');
    ctx.drawImage(img, 0, 0);
    const d = ctx.getImageData(0, 0, 256, 256).data;
    let g = 0, b = 0, all = true;
    for (let i = 0; i < d.length; i += 4) { if (!deepSea(d[i], d[i + 1], d[i + 2])) { all = false; break; } g += d[i + 1]; b += d[i + 2]; }
    if (all) seaTiles.push({ z, g: g / 65536, b: b / 65536 });
  }
  const low = seaTiles.filter((s) => s.z <= 6), high = seaTiles.filter((s) => s.z >= 7);
  assert.ok(low.length && high.length, `open-sea tiles on both sides of zoom 7 (${low.length}, ${high.length})`);
  const ref = low[0];
  for (const s of high) {
    const [lg, lb] = seaLift(s.z);
    assert.ok(Math.abs(s.g * lg - ref.g) < 6 && Math.abs(s.b * lb - ref.b) < 8, `zoom ${s.z}: ${s.g.toFixed(1)}, ${s.b.toFixed(1)} brightened to zoom 6's ${ref.g.toFixed(1)}, ${ref.b.toFixed(1)}`);
    assert.ok(s.g < ref.g - 3, `zoom ${s.z} sea is darker than zoom 6's`);
  }
});
