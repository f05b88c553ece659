// The evening playground's loop as the page plays it, read from the staged tree: a whole loop of sound
// that closes on itself (no jump in level or sample where its end meets its start).
import test from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { readAudio, RATE } from '../kit/music.mjs';
import { LOOP_SECONDS } from './index.mjs';

const FILE = path.resolve(process.env.GH_BUILD || 'build', 'webroot', 'game', 'assets/music/playground-evening.mp3');
const rms = (a) => Math.sqrt(a.reduce((s, v) => s + v * v, 0) / a.length);

test('the playground loop is a whole loop long and runs on from its end into its start', async () => {
  const [l] = await readAudio(FILE);
  assert.ok(Math.abs(l.length / RATE - LOOP_SECONDS) < 0.05, `${l.length / RATE} s`);
  const w = Math.round(0.25 * RATE);
  const head = rms(l.subarray(0, w)), tail = rms(l.subarray(l.length - w));
  assert.ok(head > 0 && tail > 0, 'sound at both ends');
  assert.ok(Math.max(head, tail) / Math.min(head, tail) < 3, `levels ${head} / ${tail}`);
  assert.ok(Math.abs(l[0] - l[l.length - 1]) < 0.05, 'no step at the seam');
});
