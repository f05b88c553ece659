// The rooms' back walls: one decodable JPEG for every room photo of the room table, wider than a screen,
// listed in the manifest with its true size; and the three walls the shows draw themselves holding their
// measured points: the studio's blank sign panel, the playground's ground line and floor, the stage's LED
// wall, truss lamps and floor lines.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { loadImage, createCanvas } from '@napi-rs/canvas';
import { PIPE_ROOMS } from '../../web/rooms/pipe-rooms.js';
import { HOME_ROOMS } from '../../web/rooms/home-rooms.js';
import { parseHex } from '../kit/colour.mjs';
import { createFamilyOutput } from '../family-output.mjs';
import { PANEL_FILL } from './own-walls.mjs';
import rooms, { MANIFEST_PATH } from './index.mjs';

let dir, manifest;
const file = (rel) => path.join(dir, 'out', rel);

async function pixels(rel) {
  const img = await loadImage(fs.readFileSync(file(rel)));
  const c = createCanvas(img.width, img.height);
  c.getContext('2d').drawImage(img, 0, 0);
  const { data } = c.getContext('2d').getImageData(0, 0, img.width, img.height);
  const at = (x, y) => { const i = (Math.round(y) * img.width + Math.round(x)) * 4; return [data[i], data[i + 1], data[i + 2]]; };
  return { width: img.width, height: img.height, at };
}
const near = (a, b, tol) => a.every((v, i) => Math.abs(v - b[i]) <= tol);
const luma = ([r, g, b]) => 0.3 * r + 0.59 * g + 0.11 * b;
// The mean colour of row y over the whole width.
function rowMean(p, y) {
  const sum = [0, 0, 0];
  for (let x = 0; x < p.width; x += 4) p.at(x, y).forEach((v, i) => { sum[i] += v; });
  return sum.map((v) => v / Math.ceil(p.width / 4));
}

before(async () => {
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'rooms-art-'));
  await rooms.make(createFamilyOutput(dir).out);
  manifest = JSON.parse(fs.readFileSync(file(MANIFEST_PATH), 'utf8')).rooms;
});
after(() => fs.rmSync(dir, { recursive: true, force: true }));

test('every room photo of the room table is a JPEG that decodes, at the size and aspect the manifest gives', async () => {
  const table = { ...PIPE_ROOMS, ...HOME_ROOMS };
  const photos = Object.entries(table).filter(([, r]) => r.bgImage);
  assert.equal(photos.length, 23);
  for (const [id, r] of photos) {
    assert.equal(manifest[id].path, r.bgImage, id);
    const bytes = fs.readFileSync(file(r.bgImage));
    assert.deepEqual([bytes[0], bytes[1], bytes[2]], [0xff, 0xd8, 0xff], id);
    const p = await pixels(r.bgImage);
    assert.deepEqual([p.width, p.height], [manifest[id].width, manifest[id].height], id);
    const aspect = p.width / p.height, own = id === 'swings' || id === 'dancestage';
    assert.ok(own ? aspect === 1.5 : aspect >= 2 && aspect <= 3, `${id}: aspect ${aspect}`);
  }
});

test('the dance studio: a blank panel where the record puts the sign, with plain room round it for the glow, framed off from the wall', async () => {
  const m = manifest.twirlan, conf = PIPE_ROOMS.twirlan.dance;
  assert.deepEqual([m.panel.x0, +(m.panel.x1 - m.panel.x0).toFixed(3), m.signFy], [conf.signFx, conf.signFw, conf.signFy]);
  const p = await pixels(m.path), fill = parseHex(PANEL_FILL).slice(0, 3);
  const { x0, x1, y0, y1 } = m.panel, W = p.width, H = p.height;
  for (let i = 1; i < 12; i++) for (let j = 1; j < 6; j++) {
    const x = (x0 + ((x1 - x0) * i) / 12) * W, y = (y0 + ((y1 - y0) * j) / 6) * H;
    assert.ok(near(p.at(x, y), fill, 6), `plain at (${x}, ${y}): ${p.at(x, y)}`);
  }
  const room = m.panel.room, midY = (y0 + y1) / 2 * H;
  for (const [x, y] of [[x0 * W - room + 6, midY], [x1 * W + room - 6, midY]]) assert.ok(near(p.at(x, y), fill, 6), `plain room at (${x}, ${y})`);
  for (const [x, y] of [[x0 * W - room - 6, midY], [x1 * W + room + 6, midY], [(x0 + x1) / 2 * W, y0 * H - 16], [(x0 + x1) / 2 * W, y1 * H + room * 0.6 + 6]]) {
    assert.ok(!near(p.at(x, y), fill, 30), `framed at (${x}, ${y})`);
  }
});

test('the playground: the ground line at 81 % and the room floor at 86 %, each a clear edge across the picture', async () => {
  const m = manifest.swings;
  assert.deepEqual([m.aspect, m.ground, m.floor], [1.5, 0.81, 0.86]);
  const p = await pixels(m.path);
  for (const k of [m.ground, m.floor]) {
    const y = Math.round(k * p.height);
    const above = rowMean(p, y - 6), below = rowMean(p, y + 6), line = rowMean(p, y);
    assert.ok(Math.hypot(...above.map((v, i) => v - below[i])) > 30, `an edge at ${k}`);
    assert.ok(luma(line) < Math.min(luma(above), luma(below)), `the inked line at ${k}`);
  }
});

test('the stage: the LED wall, the seven lamp heads on the truss, the floor lines', async () => {
  const m = manifest.dancestage;
  assert.deepEqual([m.aspect, m.floor, m.dancers, m.front], [1.5, 0.85, 0.8, 0.875]);
  const p = await pixels(m.path), W = p.width, H = p.height;
  const isLed = ([r, g, b]) => b > 170 && b > g + 60;
  let bx0 = W, bx1 = 0, by0 = H, by1 = 0;
  for (let y = 0; y < H * 0.75; y += 2) for (let x = 0; x < W; x += 2) {
    if (!isLed(p.at(x, y))) continue;
    bx0 = Math.min(bx0, x); bx1 = Math.max(bx1, x); by0 = Math.min(by0, y); by1 = Math.max(by1, y);
  }
  const led = m.led;
  for (const [got, want, name] of [[bx0, led.x0 * W, 'left'], [bx1, led.x1 * W, 'right'], [by0, led.y0 * H, 'top'], [by1, led.y1 * H, 'bottom']]) {
    assert.ok(Math.abs(got - want) <= 6, `LED wall ${name} at ${got}, wanted ${want}`);
  }
  assert.deepEqual([m.lamps.x.length, m.lamps.y], [7, 0.345]);
  for (const k of m.lamps.x) {
    assert.ok(p.at(k * W, m.lamps.y * H).every((v) => v > 225), `lamp head at ${k}`);
    assert.ok(luma(p.at((k + 0.04) * W, m.lamps.y * H)) < 120, `dark between the lamps at ${k}`);
  }
  const front = Math.round(m.front * H);
  assert.ok(luma(rowMean(p, front + 20)) < 30, 'dark below the stage front');
  assert.ok(luma(rowMean(p, Math.round(m.dancers * H) - 8)) > luma(rowMean(p, front + 20)), 'the lit stage floor');
});
