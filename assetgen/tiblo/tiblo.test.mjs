// The late riser's media as her scene relies on them, read from the staged tree: four photographs in one
// 3:2 framing, a transparent walking cut-out, and a sound as long as the scene with the clock's bong at one.
import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { loadImage } from '@napi-rs/canvas';
import { readAudio, RATE } from '../kit/music.mjs';
import { TIBLO_T } from './sound.mjs';

const TREE = path.resolve(process.env.GH_BUILD || 'build', 'webroot', 'game');
const load = (rel) => loadImage(fs.readFileSync(path.join(TREE, rel)));

test('four photographs in one 1536 × 1024 framing and a see-through walking cut-out', async () => {
  for (const m of ['sleep', 'sit', 'edge', 'noon']) {
    const img = await load(`assets/real/rooms/tiblo/${m}.jpg`);
    assert.deepEqual([img.width, img.height], [1536, 1024], m);
  }
  const walk = await load('assets/real/rooms/tiblo/walk.webp');
  assert.ok(walk.height > walk.width, 'standing upright');
});

test('the sound lasts the scene, and the clock strikes one at 5.6 s', async () => {
  const [l] = await readAudio(path.join(TREE, 'assets/sfx/tiblo-friday.mp3'));
  assert.ok(l.length / RATE >= TIBLO_T.out, `${l.length / RATE} s`);
  const rms = (a, b) => { let s = 0; for (let i = Math.round(a * RATE); i < Math.round(b * RATE); i++) s += l[i] * l[i]; return Math.sqrt(s / ((b - a) * RATE)); };
  assert.ok(rms(TIBLO_T.stop, TIBLO_T.stop + 0.3) > 2 * rms(TIBLO_T.stop - 0.35, TIBLO_T.stop - 0.05), 'the bong stands out');
});
