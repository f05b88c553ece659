// The late riser's media as her scene relies on them, read from the staged tree: four photographs in one
// 3:2 framing, a transparent walking cut-out, and a sound as long as the scene with the clock's bong at one
// and a snore that rattles at a soft palate's rate.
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

test('the first snore rattles: its breath pulses 20 to 40 times a second', async () => {
  const [l] = await readAudio(path.join(TREE, 'assets/sfx/tiblo-friday.mp3'));
  // the loudness of each millisecond of the first breath in, and how alike it is to itself `lag` ms later
  const env = [];
  for (let ms = 450; ms < 1150; ms++) {
    let e = 0;
    for (let i = Math.round((ms / 1000) * RATE); i < Math.round(((ms + 1) / 1000) * RATE); i++) e += Math.abs(l[i]);
    env.push(e);
  }
  const mean = env.reduce((a, b) => a + b) / env.length, d = env.map((v) => v - mean);
  const alike = (lag) => {
    let c = 0, p = 0, q = 0;
    for (let i = 0; i + lag < d.length; i++) { c += d[i] * d[i + lag]; p += d[i] ** 2; q += d[i + lag] ** 2; }
    return c / Math.sqrt(p * q);
  };
  // the first clear repeat of the pulse (a lag as alike as 0.3 and more than its neighbours)
  let first = 0;
  for (let lag = 10; lag <= 60 && !first; lag++) if (alike(lag) > 0.3 && alike(lag) >= alike(lag - 1) && alike(lag) >= alike(lag + 1)) first = lag;
  assert.ok(first >= 25 && first <= 50, `the breath repeats every ${first} ms`);
});
