// The singer holds a spoken syllable on a note: the sung vowel is at the pitch asked (whatever pitch the
// voice spoke at), the result as long as asked, and the vowel does not fade while it is held.
import test from 'node:test';
import assert from 'node:assert/strict';
import { speak } from '../kit/speech.mjs';
import { RATE } from '../kit/dsp.mjs';
import { analyse, sing, trim } from './singer.mjs';

test('a spoken "sa" sung at 147, 220 and 294 Hz for 0.9 s keeps its pitch and its strength', async () => {
  const [l] = await speak("[[s'a:]]", { voice: 'de+m3', pitch: 90, speed: 90 });
  const x = trim(l), an = analyse(x);
  for (const f of [147, 220, 294]) {
    const y = sing(x, an, 0.9, () => f);
    assert.equal(y.length, Math.round(0.9 * RATE));
    const back = analyse(y);
    const mid = back.period.slice(back.period.length >> 2, -(back.period.length >> 2)).sort((a, b) => a - b);
    const heard = RATE / mid[mid.length >> 1];
    assert.ok(Math.abs(heard / f - 1) < 0.02, `${f} Hz sung as ${heard.toFixed(1)} Hz`);
    const third = (k) => { let e = 0; for (let i = 0; i < 0.2 * RATE; i++) e += y[back.v0 + Math.round(k * 0.2 * RATE) + i] ** 2; return e; };
    assert.ok(third(2) > third(0) / 2, `${f} Hz: the held vowel fades`);
  }
});
