// The evening playground's loop as the page plays it, read from the staged tree: over a minute of sound
// that closes on itself (no jump in level or sample where its end meets its start), and no steady tone in
// it (a whistle or a beeping carrier that stays at one pitch through the file is what a listener hears as
// a test tone, however it is pulsed).
import test from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { readAudio, RATE } from '../kit/music.mjs';
import { powerSpectrum } from '../kit/dsp.mjs';
import { LOOP_SECONDS } from './index.mjs';

const FILE = process.env.GH_PLAYGROUND
  || path.resolve(process.env.GH_BUILD || 'build', 'webroot', 'game', 'assets/music/playground-evening.mp3');
const rms = (a) => Math.sqrt(a.reduce((s, v) => s + v * v, 0) / a.length);

// For each 2 s stretch, its averaged spectrum's narrow peaks between 300 Hz and 10 kHz (a bin standing 6 dB
// over the median of its ±500 Hz and over the bins 65 Hz to either side) → how many stretches each bin
// (with its neighbours) peaks in, and the number of stretches.
function narrowPeaks(x) {
  const N = 4096, per = Math.round((2 * RATE) / N), hz = RATE / N;
  const counts = new Map();
  let windows = 0;
  for (let s = 0; s + per * N <= x.length; s += per * N, windows++) {
    const p = new Float64Array(N / 2 + 1);
    for (let f = 0; f < per; f++) powerSpectrum(x, s + f * N, N).forEach((v, k) => { p[k] += v; });
    const seen = new Set();
    for (let k = Math.round(300 / hz); k < Math.round(10000 / hz); k++) {
      const around = Array.from(p.subarray(k - 48, k + 49)).sort((a, b) => a - b);
      if (p[k] > 4 * around[48] && p[k] > 4 * p[k - 6] && p[k] > 4 * p[k + 6]) for (const j of [k - 1, k, k + 1]) seen.add(j);
    }
    for (const k of seen) counts.set(k, (counts.get(k) || 0) + 1);
  }
  return { counts, windows, hz };
}

test('the playground loop is over a minute long and runs on from its end into its start', async () => {
  const [l] = await readAudio(FILE);
  assert.ok(l.length / RATE >= 60, `${l.length / RATE} s`);
  assert.ok(Math.abs(l.length / RATE - LOOP_SECONDS) < 0.05, `${l.length / RATE} s`);
  const w = Math.round(0.25 * RATE);
  const head = rms(l.subarray(0, w)), tail = rms(l.subarray(l.length - w));
  assert.ok(head > 0 && tail > 0, 'sound at both ends');
  assert.ok(Math.max(head, tail) / Math.min(head, tail) < 3, `levels ${head} / ${tail}`);
  assert.ok(Math.abs(l[0] - l[l.length - 1]) < 0.05, 'no step at the seam');
});

test('no narrow spectral peak holds its pitch through the playground loop', async () => {
  const [l, r] = await readAudio(FILE);
  const { counts, windows, hz } = narrowPeaks(l.map((v, i) => (v + r[i]) / 2));
  const steady = [...counts].filter(([, n]) => n > windows / 2).map(([k, n]) => `${Math.round(k * hz)} Hz in ${n} of ${windows}`);
  assert.deepEqual(steady, [], 'steady tones');
});
