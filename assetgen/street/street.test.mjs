// The street set pieces' pictures held against the points the game reads: the airliner's door on its art
// box in both pictures (framed identically), the drone's four rotors, and the school façade's ground line
// and double door where the room across the street opens it.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { loadImage, createCanvas } from '@napi-rs/canvas';
import { STREET_ROOMS } from '../../web/rooms/street.js';
import { createFamilyOutput } from '../family-output.mjs';
import street from './index.mjs';

let dir, points;
const file = (rel) => path.join(dir, 'out', rel);

async function pixels(rel) {
  const img = await loadImage(fs.readFileSync(file(rel)));
  const c = createCanvas(img.width, img.height);
  c.getContext('2d').drawImage(img, 0, 0);
  const { data } = c.getContext('2d').getImageData(0, 0, img.width, img.height);
  const at = (x, y) => { const i = (Math.floor(y) * img.width + Math.floor(x)) * 4; return [data[i], data[i + 1], data[i + 2], data[i + 3]]; };
  return { width: img.width, height: img.height, at };
}

// The bounding box of the pixels passing keep(rgba) inside the box [x0, y0, x1, y1).
function boundsOf(p, keep, [x0, y0, x1, y1]) {
  let bx0 = Infinity, by0 = Infinity, bx1 = -1, by1 = -1;
  for (let y = y0; y < y1; y++) for (let x = x0; x < x1; x++) {
    if (!keep(p.at(x, y))) continue;
    bx0 = Math.min(bx0, x); bx1 = Math.max(bx1, x); by0 = Math.min(by0, y); by1 = Math.max(by1, y);
  }
  return { x0: bx0, y0: by0, x1: bx1 + 1, y1: by1 + 1 };
}

before(async () => {
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'street-art-'));
  await street.make(createFamilyOutput(dir).out);
  points = JSON.parse(fs.readFileSync(file('assets/street/points.json'), 'utf8'));
});
after(() => fs.rmSync(dir, { recursive: true, force: true }));

test('the airliner: nose left, both pictures framed alike, the open doorway exactly on the art box door', async () => {
  const { photo, door } = points.plane;
  assert.deepEqual([door.x0, door.x1, door.sill], [84, 104, 128]);
  const shut = await pixels('assets/plane/plane-closed.webp'), open = await pixels('assets/plane/plane-open.webp');
  assert.deepEqual([open.width, open.height], [shut.width, shut.height]);
  assert.ok(Math.abs(shut.width / shut.height - photo.w / photo.h) < 0.01, 'photo aspect');
  const k = shut.width / photo.w, art = (x, y) => [(x - photo.x) * k, (y - photo.y) * k];
  // the warm lit cabin shows through the open door only
  const warm = ([r, g, b, a]) => a > 200 && r > 150 && g > 0.5 * r && b < 0.8 * g;
  const [dx0, dy0] = art(door.x0 - 30, door.top - 10), [dx1, dy1] = art(door.x1 + 30, door.sill + 10);
  const box = [Math.round(dx0), Math.round(dy0), Math.round(dx1), Math.round(dy1)];
  const lit = boundsOf(open, warm, box);
  const [ex0, ey0] = art(door.x0, door.top), [ex1, ey1] = art(door.x1, door.sill);
  for (const [got, want, name] of [[lit.x0, ex0, 'left'], [lit.x1, ex1, 'right'], [lit.y1, ey1, 'sill'], [lit.y0, ey0, 'top']]) {
    assert.ok(Math.abs(got - want) <= 2.5 * k, `door ${name} at ${got}, wanted ${want.toFixed(1)}`);
  }
  assert.equal(boundsOf(shut, warm, box).x1, 0, 'no lit doorway on the shut plane');
  // the nose is the leftmost opaque point, at the fuselage's height; the fin rises at the right
  const nose = boundsOf(shut, ([, , , a]) => a > 128, [0, 0, Math.round(40 * k), shut.height]);
  assert.ok(nose.y0 > shut.height * 0.4, 'nose low at the left');
  const fin = boundsOf(shut, ([, , , a]) => a > 128, [Math.round(shut.width * 0.8), 0, shut.width, Math.round(shut.height * 0.2)]);
  assert.ok(fin.x0 < Infinity, 'fin at the upper right');
});

test('the drone: four rotor discs where the manifest says, 44 px at scale 1 keeps its shape', async () => {
  const d = await pixels('assets/real/drone.webp');
  assert.deepEqual([d.width, d.height], [points.drone.width, points.drone.height]);
  assert.equal(points.drone.rotors.length, 4);
  for (const [fx, fy, fw] of points.drone.rotors) {
    const [, , , a] = d.at(fx * d.width, fy * d.height);
    assert.ok(a > 60, `rotor disc at ${fx}, ${fy}`);
    assert.ok(fw > 0.05 && fw < 0.2);
  }
  const [hx, hy] = points.drone.hang;
  assert.ok(d.at(hx * d.width, hy * d.height - 2)[3] > 128, 'the gimbal hangs at the cord point');
  assert.ok(d.width > d.height * 1.5, 'wider than tall');
});

test('the school façade: 720 tall, ground at 680, the double door where the room record opens it', async () => {
  const room = STREET_ROOMS.yeshiva415, f = points.facade, p = await pixels('assets/yeshiva/larkmoor415.webp');
  assert.deepEqual([p.height, f.height, f.ground], [720, 720, 680]);
  assert.ok(p.width >= 3335 && p.width === f.width);
  assert.equal(room.street.ground, f.ground / f.height);
  // drawn room.street.h tall with the ground line on the floor (+1): picture pixels → world px
  const k = room.street.h / f.height, top = 193 - room.street.h * room.street.ground;
  const world = { x0: f.door.x0 * k, x1: f.door.x1 * k, y0: top + f.door.y0 * k, y1: top + f.door.y1 * k };
  for (const key of ['x0', 'x1', 'y0', 'y1']) assert.ok(Math.abs(world[key] - room.door[key]) < 0.5, `door ${key} ${world[key]}`);
  assert.ok(p.width * k >= 16 * 55, 'covers the whole room');
  // the sky is see-through, the pavement starts at the ground line, the door is solid wood
  assert.equal(p.at(10, 5)[3], 0);
  assert.ok(p.at(40, f.ground + 2)[3] === 255 && p.at(40, f.ground - 1)[3] === 255);
  const [r, g, b, a] = p.at((f.door.x0 + f.door.x1) / 2 - 20, f.door.y1 - 30);
  assert.ok(a === 255 && r > g && g > b && r < 160, `door wood ${r},${g},${b}`);
});
