// The generated tree as the game relies on it: every boot picture present and decodable, the soldiers'
// plume the only recolourable red, tight crops, the menorah's wicks on their cups, seamless textures and
// strips, the street's measured points, the icon images; and two runs giving identical bytes.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { loadImage, createCanvas } from '@napi-rs/canvas';
import { generate } from './index.mjs';
import { plumePasses, PLUME_BOX, soldier } from './sprites/soldiers.mjs';
import { WICKS } from './sprites/menorah.mjs';
import { CELLS } from './textures/cells.mjs';
import { GROUND } from './textures/index.mjs';
import { LARKMOOR } from './backdrops/streets.mjs';

const CHARACTERS = ['ruver', 'nuvela', 'kesli', 'dorvy', 'tiblo', 'yarni', 'luzzi', 'havrel', 'meksa', 'pelno', 'gudri',
  'tarvo', 'nodrel', 'kavri', 'luzzidrennic', 'wenla', 'mommy', 'luzzio', 'yarnio', 'pimbo', 'teppor', 'anwe', 'pelnobaby'];
const SIDE_IDLE = ['teppor', 'anwe', 'pelnobaby'];
const SPR = 'assets/real/spr';
// The pictures the page loads before the title.
const BOOT = [
  'assets/soldier1.webp', 'assets/soldier2.webp', 'assets/soldier-flat.webp',
  ...['gelt', 'dreidel', 'jug', 'menorah', 'amphora', 'crate', 'thorns'].map((n) => `assets/${n}.webp`),
  'assets/bg-night.jpg', 'assets/bg-city.webp', 'assets/real/tex/atlas.jpg',
  ...['megajar', 'minijar', 'donut', 'latke', 'cookie', 'lamp', 'shield', 'elephant1', 'elephant2',
    'toilet1', 'toilet2', 'toilet-flat', 'toilet-lid', 'toilet-fly1', 'toilet-fly2'].map((n) => `${SPR}/${n}.webp`),
  ...CHARACTERS.flatMap((id) => ['run', 'jump', 'portrait', SIDE_IDLE.includes(id) ? 'idle_side' : 'idle'].map((p) => `assets/chars/${id}/${p}.webp`)),
];
const CUTOUTS = [
  'assets/soldier1.webp', 'assets/soldier-flat.webp', 'assets/gelt.webp', 'assets/dreidel.webp', 'assets/jug.webp',
  `${SPR}/donut.webp`, `${SPR}/latke.webp`, `${SPR}/elephant1.webp`, `${SPR}/elephant2.webp`, `${SPR}/toilet-lid.webp`,
  'assets/real/dreidel-g.webp', 'assets/bg/1-2/banner.webp', 'assets/real/lv/fsky/saturn.webp',
  ...['snow', 'sun', 'grey', 'sky'].map((n) => `assets/real/castles/${n}.webp`),
];

const MAGIC = {
  webp: (b) => b.toString('latin1', 0, 4) === 'RIFF' && b.toString('latin1', 8, 12) === 'WEBP',
  jpg: (b) => b[0] === 0xff && b[1] === 0xd8 && b[2] === 0xff,
  png: (b) => b.readUInt32BE(0) === 0x89504e47,
};

let root, outDir;
const file = (rel) => path.join(outDir, rel);

async function pixels(rel) {
  const img = await loadImage(fs.readFileSync(file(rel)));
  const c = createCanvas(img.width, img.height);
  c.getContext('2d').drawImage(img, 0, 0);
  const { data } = c.getContext('2d').getImageData(0, 0, img.width, img.height);
  const at = (x, y) => { const i = (Math.floor(y) * img.width + Math.floor(x)) * 4; return [data[i], data[i + 1], data[i + 2], data[i + 3]]; };
  return { width: img.width, height: img.height, data, at };
}

// The families whose pictures this file checks; the other families have tests of their own.
const FAMILIES = ['fonts', 'three', 'icon', 'sprites', 'textures', 'backdrops', 'castles', 'chars', 'sfx'];

before(async () => {
  root = fs.mkdtempSync(path.join(os.tmpdir(), 'assetgen-art-'));
  outDir = path.join(root, 'out');
  await generate({ outDir, extraDir: path.join(root, 'extra'), include: FAMILIES, log: () => {} });
});

test('every boot picture exists with its kind\'s magic bytes and decodes', async () => {
  for (const rel of BOOT) {
    assert.ok(fs.existsSync(file(rel)), `${rel} exists`);
    const bytes = fs.readFileSync(file(rel));
    assert.ok(MAGIC[path.extname(rel).slice(1)](bytes), `${rel} has the right magic bytes`);
    const img = await loadImage(bytes);
    assert.ok(img.width > 0 && img.height > 0, `${rel} decodes`);
  }
});

test('in the soldiers only the plume passes the recolouring test', async () => {
  for (const frame of [0, 1]) {
    const pic = await pixels(`assets/soldier${frame + 1}.webp`);
    const { at } = soldier(frame);
    const [x0, y0] = at(PLUME_BOX.x0, PLUME_BOX.y0), [x1, y1] = at(PLUME_BOX.x1, PLUME_BOX.y1);
    let inside = 0;
    for (let y = 0; y < pic.height; y++) for (let x = 0; x < pic.width; x++) {
      const [r, g, b, a] = pic.at(x, y);
      if (!a || !plumePasses(r, g, b)) continue;
      assert.ok(x >= x0 && x <= x1 && y >= y0 && y <= y1, `frame ${frame}: red pixel outside the plume at ${x},${y}`);
      inside++;
    }
    assert.ok(inside > 500, `frame ${frame}: the plume is there (${inside} pixels)`);
  }
});

test('cut-outs are cropped tight on all four sides', async () => {
  for (const rel of CUTOUTS) {
    const { width, height, at } = await pixels(rel);
    const anyOpaque = (n, f) => Array.from({ length: n }, (_, i) => f(i)).some(([, , , a]) => a > 0);
    assert.ok(anyOpaque(width, (x) => at(x, 0)), `${rel}: top row`);
    assert.ok(anyOpaque(width, (x) => at(x, height - 1)), `${rel}: bottom row`);
    assert.ok(anyOpaque(height, (y) => at(0, y)), `${rel}: left column`);
    assert.ok(anyOpaque(height, (y) => at(width - 1, y)), `${rel}: right column`);
  }
});

test('each menorah wick tip stands on its cup with open air above', async () => {
  const { width, height, at } = await pixels('assets/menorah.webp');
  for (const [fx, fy] of WICKS) {
    const x = fx * width, y = fy * height;
    assert.ok(at(x, y + 3)[3] > 200, `wick at ${fx},${fy}`);
    const [r, g, b, a] = at(x, y + 0.045 * height);
    assert.ok(a > 200 && r > 150 && r > g && g > b, `gold cup under ${fx},${fy}`);
    if (y > 0.04 * height) assert.equal(at(x, y - 0.04 * height)[3], 0, `air above ${fx},${fy}`);
  }
});

// How the difference across the wrap-round edge compares with the sharpest change between neighbouring
// columns (or rows) inside: at most about 1 for a seamless tile, well above for a visible seam.
function seamRatio(pic, x0, y0, w, h, vertical) {
  const diff = (p, q) => Math.abs(p[0] - q[0]) + Math.abs(p[1] - q[1]) + Math.abs(p[2] - q[2]);
  const line = (i, j) => vertical ? [x0 + i, y0 + j] : [x0 + j, y0 + i];
  const n = vertical ? w : h, len = vertical ? h : w;
  const between = (a, b) => { let s = 0; for (let j = 0; j < len; j++) s += diff(pic.at(...line(a, j)), pic.at(...line(b, j))); return s / len; };
  let sharpest = 1;
  for (let i = 1; i < n; i++) sharpest = Math.max(sharpest, between(i - 1, i));
  return between(n - 1, 0) / sharpest;
}

test('plain atlas cells, the castle materials and the repeated strips tile without seams', async () => {
  const atlas = await pixels('assets/real/tex/atlas.jpg');
  const cell = atlas.width / 6;
  assert.equal(atlas.width, cell * 6);
  assert.ok(atlas.height >= cell * 4);
  const cases = CELLS.flatMap(([name, , plain], i) => plain
    ? [[`atlas ${name}`, atlas, (i % 6) * cell, Math.floor(i / 6) * cell, cell, cell, true, true]] : []);
  for (const rel of ['assets/real/tex/basalt.jpg', 'assets/real/tex/lava.jpg']) {
    const p = await pixels(rel);
    cases.push([rel, p, 0, 0, p.width, p.height, true, true]);
  }
  for (const rel of ['assets/bg-night.jpg', 'assets/bg-city.webp', 'assets/real/lv/fsky/cumulus.webp']) {
    const p = await pixels(rel);
    cases.push([rel, p, 0, 0, p.width, p.height, true, false]);
  }
  for (const [name, pic, x, y, w, h, across, down] of cases) {
    if (across) assert.ok(seamRatio(pic, x, y, w, h, true) < 1.25, `${name}: seam across`);
    if (down) assert.ok(seamRatio(pic, x, y, w, h, false) < 1.25, `${name}: seam down`);
  }
});

test('every atlas cell is its own material right up to its border', async () => {
  const atlas = await pixels('assets/real/tex/atlas.jpg');
  const n = atlas.width / 6, band = 16;
  CELLS.forEach(([name, paint], i) => {
    const alone = createCanvas(n, n), ctx = alone.getContext('2d');
    ctx.fillStyle = GROUND;
    ctx.fillRect(0, 0, n, n);
    paint(ctx, 0, 0, n);
    const own = ctx.getImageData(0, 0, n, n).data, ox = (i % 6) * n, oy = Math.floor(i / 6) * n;
    // the mean colour difference in each side's band, against the cell painted on its own
    const sides = { left: [0, 0, band, n], right: [n - band, 0, band, n], top: [0, 0, n, band], bottom: [0, n - band, n, band] };
    for (const [side, [x0, y0, w, h]] of Object.entries(sides)) {
      let sum = 0;
      for (let y = y0; y < y0 + h; y++) for (let x = x0; x < x0 + w; x++) {
        const p = atlas.at(ox + x, oy + y), k = (y * n + x) * 4;
        sum += Math.abs(p[0] - own[k]) + Math.abs(p[1] - own[k + 1]) + Math.abs(p[2] - own[k + 2]);
      }
      assert.ok(sum / (w * h * 3) < 12, `${name}: ${side} border is its own material (${(sum / (w * h * 3)).toFixed(1)})`);
    }
  });
});

test('Larkmoor Street: transparent sky, the roof line under the ladder point, the ground line', async () => {
  const pic = await pixels('assets/bg/1-1/street-tall.webp');
  assert.deepEqual([pic.width, pic.height], [LARKMOOR.width, LARKMOOR.height]);
  for (const x of [10, 2000, LARKMOOR.width - 10]) assert.equal(pic.at(x, 5)[3], 0, `sky at ${x}`);
  let top = 0;
  while (pic.at(LARKMOOR.ladderX, top)[3] === 0) top++;
  assert.ok(Math.abs(top - LARKMOOR.roofY) <= 4, `roof line at ${top}`);
  for (let x = 0; x < LARKMOOR.width; x += 97) assert.equal(pic.at(x, LARKMOOR.ground + 6)[3], 255, `ground at ${x}`);
});

test('end castles have their door at the bottom centre', async () => {
  for (const name of ['snow', 'sun', 'grey', 'sky']) {
    const { width, height, at } = await pixels(`assets/real/castles/${name}.webp`);
    const [r, g, b, a] = at(width / 2, height - 0.06 * height);
    assert.ok(a === 255 && r < 140 && g < 110 && b < 90, `${name}: dark door at the bottom centre`);
  }
});

test('the Windows icon images are square 32-bit RGBA PNGs of the six sizes', () => {
  for (const size of [16, 32, 48, 64, 128, 256]) {
    const b = fs.readFileSync(path.join(root, 'extra', `icon-${size}.png`));
    assert.ok(MAGIC.png(b));
    assert.deepEqual([b.readUInt32BE(16), b.readUInt32BE(20), b[24], b[25]], [size, size, 8, 6], `icon-${size}.png`);
  }
});

test('a second run from scratch gives identical bytes', async () => {
  const again = path.join(root, 'again');
  await generate({ outDir: again, extraDir: path.join(root, 'again-extra'), include: FAMILIES, log: () => {} });
  const list = (dir, rel = '') => fs.readdirSync(path.join(dir, rel), { withFileTypes: true })
    .flatMap((e) => e.isDirectory() ? list(dir, `${rel}${e.name}/`) : [`${rel}${e.name}`]).sort();
  const first = list(outDir);
  assert.deepEqual(list(again), first);
  for (const rel of first) assert.ok(fs.readFileSync(path.join(outDir, rel)).equals(fs.readFileSync(path.join(again, rel))), `${rel} identical`);
});
