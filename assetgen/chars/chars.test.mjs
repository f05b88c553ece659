// The family's pictures as the game reads them: every file there, cut-outs cropped tight, the usual
// shapes, portraits square, the standing lines where the game cuts, the swing pusher's arms and coat where
// that scene lifts them, and the same bytes on every run.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { loadImage, createCanvas } from '@napi-rs/canvas';
import family from './index.mjs';
import { PEOPLE, SIDE_IDLE } from './people.mjs';
import { standingPicture } from './render.mjs';
import { createFamilyOutput } from '../family-output.mjs';

async function runFamily() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'chars-'));
  const { out, record } = createFamilyOutput(work);
  await family.make(out);
  const files = new Map(record().files.map((rel) => [rel, fs.readFileSync(path.join(work, 'out', rel))]));
  fs.rmSync(work, { recursive: true, force: true });
  return files;
}

async function pixels(bytes) {
  const img = await loadImage(bytes);
  const c = createCanvas(img.width, img.height);
  c.getContext('2d').drawImage(img, 0, 0);
  return { width: img.width, height: img.height, data: c.getContext('2d').getImageData(0, 0, img.width, img.height).data };
}

let files;
before(async () => { files = await runFamily(); });

test('every member has each of their pictures and nothing else', () => {
  const expected = PEOPLE.flatMap(({ id }) => ['idle', 'run', 'jump', 'portrait', 'back', ...(SIDE_IDLE.includes(id) ? ['idle_side'] : [])]
    .map((n) => `assets/chars/${id}/${n}.webp`));
  assert.equal(PEOPLE.length, 23);
  assert.deepEqual([...files.keys()].sort(), expected.sort());
});

// Width to height, around the shapes the game assumes before a picture has loaded.
const ASPECT = { idle: [0.25, 0.55], back: [0.25, 0.55], run: [0.5, 0.85], jump: [0.38, 0.62], idle_side: [0.18, 0.45] };

test('cut-outs touch all four edges, keep their alpha and have their usual shape', async () => {
  for (const [rel, bytes] of files) {
    const pose = path.basename(rel, '.webp');
    const { width, height, data } = await pixels(bytes);
    if (pose === 'portrait') {
      assert.equal(width, height, `${rel} is square`);
      continue;
    }
    const alpha = (x, y) => data[(y * width + x) * 4 + 3];
    const rowHas = (y) => Array.from({ length: width }, (_, x) => alpha(x, y)).some((a) => a > 0);
    const colHas = (x) => Array.from({ length: height }, (_, y) => alpha(x, y)).some((a) => a > 0);
    assert.ok(rowHas(0) && rowHas(height - 1) && colHas(0) && colHas(width - 1), `${rel} is cropped tight`);
    assert.equal(alpha(0, 0), 0, `${rel} is a cut-out with a transparent background`);
    const [lo, hi] = ASPECT[pose];
    assert.ok(width / height >= lo && width / height <= hi, `${rel} aspect ${(width / height).toFixed(2)} in [${lo}, ${hi}]`);
  }
});

test('front views put the hips and knees on the lines where the game cuts them', () => {
  for (const person of PEOPLE) {
    const { lines } = standingPicture(person, 'front');
    const baby = person.age === 'baby';
    assert.ok(Math.abs(lines.hip - (baby ? 0.6 : 0.55)) <= 0.01, `${person.id} hip at ${lines.hip.toFixed(3)}`);
    assert.ok(Math.abs(lines.knee - (baby ? 0.74 : 0.765)) <= 0.012, `${person.id} knee at ${lines.knee.toFixed(3)}`);
  }
});

test("the swing pusher's picture has skin-coloured hands in the hand boxes, a dark coat and sleeves that are not skin", async () => {
  const { width, height, data } = await pixels(files.get('assets/chars/gudri/idle.webp'));
  const s = width / 73;
  assert.ok(height / s > 180 && height / s < 196, `height ${(height / s).toFixed(0)} frame units`);
  const skin = (r, g, b) => r > 80 && r - g > 8 && r - b > 18;
  const box = (x0, y0, x1, y1) => {
    const out = { opaque: 0, skin: 0, lum: 0 };
    for (let y = Math.round(y0 * s); y < Math.min(height, Math.round(y1 * s)); y++) {
      for (let x = Math.round(x0 * s); x < Math.min(width, Math.round(x1 * s)); x++) {
        const i = (y * width + x) * 4;
        if (data[i + 3] < 200) continue;
        out.opaque++;
        if (skin(data[i], data[i + 1], data[i + 2])) out.skin++;
        out.lum += (data[i] + data[i + 1] + data[i + 2]) / 765;
      }
    }
    return { ...out, skinShare: out.skin / (out.opaque || 1), lum: out.lum / (out.opaque || 1) };
  };
  const coat = box(30, 150, 38, 170);
  assert.ok(coat.opaque > 0 && coat.lum < 0.25, `coat box brightness ${coat.lum.toFixed(2)}`);
  for (const [name, hand] of [['right', box(13, 139, 33, 163)], ['left', box(53, 134, 68, 159)]]) {
    assert.ok(hand.skinShare > 0.2, `${name} hand box skin share ${hand.skinShare.toFixed(2)}`);
  }
  for (const [name, sleeve] of [['right', box(2, 70, 24, 125)], ['left', box(46, 70, 60, 125)]]) {
    assert.ok(sleeve.opaque > 0 && sleeve.skinShare < 0.02, `${name} sleeve skin share ${sleeve.skinShare.toFixed(2)}`);
  }
});

// Where the swings expect each child's hands: height from the top and distance from the middle, as
// fractions of the standing picture.
const SWING_HANDS = [['anwe', 0.63, 0.37], ['teppor', 0.63, 0.37], ['pelnobaby', 0.63, 0.41]];

test('the swinging children hold their hands out at the sides where the swings expect them', async () => {
  for (const [id, row, spread] of SWING_HANDS) {
    const { width, height, data } = await pixels(files.get(`assets/chars/${id}/idle.webp`));
    const skinNear = (fx, fy) => {
      let n = 0;
      for (let y = Math.round((fy - 0.04) * height); y <= Math.round((fy + 0.04) * height); y++) {
        for (let x = Math.round((fx - 0.06) * width); x <= Math.round((fx + 0.06) * width); x++) {
          const i = (y * width + x) * 4;
          if (data[i + 3] > 200 && data[i] > 180 && data[i] - data[i + 2] > 30) n++;
        }
      }
      return n;
    };
    for (const fx of [0.5 - spread, 0.5 + spread]) assert.ok(skinNear(fx, row) > 10, `${id} has a hand at (${fx.toFixed(2)}, ${row})`);
  }
});

test('a second run gives the same bytes', async () => {
  const again = await runFamily();
  for (const [rel, bytes] of files) assert.ok(bytes.equals(again.get(rel)), `${rel} is the same`);
});
