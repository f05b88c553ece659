// The pool yard's pictures held against their manifest and the place's layout: sizes and shapes, the
// flight's view centres on the landmarks of the aerial picture, the fountain, lanterns and walking line of
// the garden, and the deck's far edge along the bottom of the back-yard picture.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { loadImage, createCanvas } from '@napi-rs/canvas';
import { createFamilyOutput } from '../family-output.mjs';
import { FLIGHT, GARDEN, applyPoints } from '../../web/places/pool/layout.js';
import pool from './index.mjs';

let dir, points;
const file = (rel) => path.join(dir, 'out', rel);

async function pixels(rel) {
  const img = await loadImage(fs.readFileSync(file(rel)));
  const c = createCanvas(img.width, img.height);
  c.getContext('2d').drawImage(img, 0, 0);
  const { data } = c.getContext('2d').getImageData(0, 0, img.width, img.height);
  const at = (fx, fy) => {
    const x = Math.min(img.width - 1, Math.floor(fx * img.width)), y = Math.min(img.height - 1, Math.floor(fy * img.height));
    const i = (y * img.width + x) * 4;
    return [data[i], data[i + 1], data[i + 2]];
  };
  return { width: img.width, height: img.height, at };
}

const water = ([r, g, b]) => b > r + 40 && g > r;
const stone = ([r, g, b]) => r > 190 && g > 170 && b > 130 && r >= b;
const terracotta = ([r, g, b]) => r > 150 && r > g + 40 && g > b;
const warmLight = ([r, g, b]) => r > 230 && g > 200 && b < g;

before(async () => {
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pool-art-'));
  await pool.make(createFamilyOutput(dir).out);
  points = JSON.parse(fs.readFileSync(file('assets/pool/points.json'), 'utf8'));
});
after(() => fs.rmSync(dir, { recursive: true, force: true }));

test('the aerial picture: tall enough for the closest view, and each keyframe over its landmark', async () => {
  const p = await pixels('assets/pool/aerial.webp');
  assert.ok(p.height >= 2048 && p.width / p.height >= 0.75, `${p.width} x ${p.height}`);
  assert.deepEqual([p.width, p.height], [points.aerial.width, points.aerial.height]);
  const a = points.aerial, [k0, k1, k2, k3, k4] = FLIGHT.keys;
  assert.deepEqual([[k0.cx, k0.cy], [k1.cx, k1.cy], [k2.cx, k2.cy], [k3.cx, k3.cy], [k4.dx, k4.dy]],
    [a.gate, a.fountain, a.roof, a.roofBack, a.deck]);
  assert.ok(water(p.at(...a.fountain)), `fountain ${p.at(...a.fountain)}`);
  assert.ok(terracotta(p.at(...a.roof)), `roof ${p.at(...a.roof)}`);
  assert.ok(stone(p.at(...a.deck)), `deck ${p.at(...a.deck)}`);
  assert.ok(water(p.at((a.pool.x0 + a.pool.x1) / 2, (a.pool.y0 + a.pool.y1) / 2)), 'pool');
  // the gate: dark iron bars across the drive at the gate's point, lawn-free
  const bars = [-0.02, -0.01, 0.01, 0.02].map((dx) => p.at(a.gate[0] + dx, a.gate[1]));
  const lawn = ([r, g, b]) => g > r && g > b;
  assert.ok(!bars.some(lawn) && bars.filter(([r, g, b]) => r + g + b < 200).length >= 2, JSON.stringify(bars));
  const [sr, sg, sb] = p.at(...a.street);
  assert.ok(Math.abs(sr - sb) < 30 && sr < 140, `street ${[sr, sg, sb]}`);
});

test('the garden: 8:3, the fountain and lanterns on their points, the path under the walking line', async () => {
  const p = await pixels('assets/pool/garden.webp'), g = points.garden;
  assert.ok(Math.abs(p.width / p.height - 8 / 3) < 0.005, `${p.width} x ${p.height}`);
  const spout = p.at(g.fountain.x, g.fountain.y);
  assert.ok(spout[2] > 200 && spout[1] > 200 && spout[0] > 160, `spout ${spout}`);
  for (const [x, y] of g.lanterns) assert.ok(warmLight(p.at(x, y)), `lantern at ${x},${y}: ${p.at(x, y)}`);
  const row = (y) => Array.from({ length: 60 }, (_, i) => p.at((i + 0.5) / 60, y));
  assert.ok(row(g.ground).every(stone), 'the walking line runs on the paving');
  assert.ok(row(g.path[0] - 0.04).filter(stone).length < 30, 'above the path is garden');
  // the place's built-in garden record is the manifest's, so the game looks the same before it loads
  const before = JSON.parse(JSON.stringify(GARDEN));
  applyPoints(points);
  assert.deepEqual({ ...GARDEN, aspect: before.aspect }, before);
});

test('the back yard: about 3:1, sky at the top and the far deck along its bottom edge', async () => {
  const p = await pixels('assets/pool/yardreal.webp');
  assert.ok(Math.abs(p.width / p.height - 3) < 0.3, `${p.width} x ${p.height}`);
  const bottom = Array.from({ length: 40 }, (_, i) => p.at((i + 0.5) / 40, 0.99));
  assert.ok(bottom.filter(stone).length >= 30, JSON.stringify(bottom.slice(0, 6)));
  const [r, , b] = p.at(0.5, 0.02);
  assert.ok(b > 150 || r > 200, 'sky');
});
