// Evening birdsong, synthesized note by note. A note is a whistle whose pitch follows a glide (rising,
// falling, arched or dipped) with a fast wobble on top, a few harmonics, a breathy band of noise round its
// pitch and a flutter in its loudness; notes are strung into the phrase types of the birds about at dusk:
// the blackbird's fluty warble ending in a squeaky twitter, the wren's rattling trill, the robin's thin
// wandering phrases, the sparrows' chirrups, sharp alarm "chinks" and a wood pigeon cooing far off.
// Each bird has its own voice (pitch, pace, place, distance) and varies every phrase it sings.
import { RATE, filter, lowpass, highpass, pan, stereo } from '../kit/dsp.mjs';
import { mixInto } from '../kit/music.mjs';

// One note into the mono buffer `out` from `at` seconds:
//   dur (s), f0 → f1 (Hz) with `bend` (Hz added at the middle: an arch, or a dip when negative),
//   fm: [rate Hz, depth as a fraction] of the fast wobble, h: weights of harmonics 2 and 3,
//   breath: share of noise in the carrier, flutter: [rate Hz, depth], attack: share of the note rising.
export function birdNote(out, at, n, rng) {
  const len = Math.round(n.dur * RATE), from = Math.round(at * RATE);
  const [fmRate, fmDepth] = n.fm || [0, 0];
  const [flRate, flDepth] = n.flutter || [0, 0];
  const [h2, h3] = n.h || [0.12, 0.04];
  const breath = n.breath ?? 0.25, attack = n.attack ?? 0.12;
  let phase = rng.range(0, 6.28), n1 = 0, noise = 0;
  const fmPhase = rng.range(0, 6.28), flPhase = rng.range(0, 6.28);
  for (let i = 0; i < len && from + i < out.length; i++) {
    if (from + i < 0) continue;
    const x = i / len, t = i / RATE;
    const f = (n.f0 + (n.f1 - n.f0) * x + (n.bend || 0) * Math.sin(Math.PI * x))
      * (1 + fmDepth * Math.sin(2 * Math.PI * fmRate * t + fmPhase));
    phase += (2 * Math.PI * f) / RATE;
    // the noise band: white noise smoothed twice to a few hundred hertz, riding on the carrier
    n1 += 0.1 * (rng.range(-1, 1) - n1);
    noise += 0.1 * (n1 - noise);
    const env = (x < attack ? Math.sin((Math.PI / 2) * (x / attack)) : Math.cos((Math.PI / 2) * ((x - attack) / (1 - attack))) ** 1.5)
      * (1 - flDepth * (0.5 + 0.5 * Math.sin(2 * Math.PI * flRate * t + flPhase)));
    const tone = Math.sin(phase) + h2 * Math.sin(2 * phase + 0.6) + h3 * Math.sin(3 * phase + 1.3);
    out[from + i] += n.amp * env * tone * (1 - breath + breath * 6 * noise);
  }
  return at + n.dur;
}

// The phrase types: each lays its notes from `t` with the bird's voice `v` (pitch scale `k`, pace `pace`)
// and returns the time it ends.
const PHRASES = {
  // fluty notes wandering between 1.4 and 3 kHz, then (often) a quick squeaky twitter
  warble(buf, t, v, rng) {
    const notes = rng.int(2, 5);
    let f = v.k * rng.range(1500, 2300);
    for (let i = 0; i < notes; i++) {
      const dur = rng.range(0.09, 0.28) * v.pace, to = v.k * rng.range(1350, 2900);
      t = birdNote(buf, t, { dur, f0: f, f1: to, bend: rng.range(-400, 600), fm: [rng.range(6, 22), rng.range(0.004, 0.02)],
        h: [rng.range(0.08, 0.2), 0.04], breath: 0.12, flutter: [rng.range(25, 60), rng.range(0.1, 0.35)], amp: rng.range(0.6, 1) }, rng);
      t += rng.range(0.02, 0.09) * v.pace;
      f = to * rng.range(0.9, 1.15);
    }
    if (rng.chance(0.75)) {
      t += rng.range(0.03, 0.1);
      for (let i = 0, m = rng.int(3, 9); i < m; i++) {
        const hi = v.k * rng.range(4200, 7200);
        t = birdNote(buf, t, { dur: rng.range(0.025, 0.05), f0: hi, f1: hi * rng.range(0.55, 0.8), fm: [rng.range(80, 160), 0.03],
          h: [0.25, 0.1], breath: 0.4, attack: 0.2, amp: rng.range(0.25, 0.5) }, rng);
        t += rng.range(0.008, 0.03);
      }
    }
    return t;
  },
  // a loud rattle: many short identical chirps, fast, drifting in pitch, swelling and dying
  trill(buf, t, v, rng) {
    const m = rng.int(10, 26), rate = rng.range(14, 24) / v.pace, hi = v.k * rng.range(4800, 6500), lo = hi * rng.range(0.6, 0.75);
    const drift = rng.range(-0.2, 0.12);
    for (let i = 0; i < m; i++) {
      const x = i / m, g = Math.sin(Math.PI * (0.15 + 0.85 * x)) * rng.range(0.8, 1);
      birdNote(buf, t, { dur: 0.7 / rate, f0: hi * (1 + drift * x), f1: lo * (1 + drift * x), fm: [rng.range(90, 200), 0.02],
        h: [0.2, 0.08], breath: 0.3, attack: 0.15, amp: 0.55 * g }, rng);
      t += (1 / rate) * rng.range(0.92, 1.08);
    }
    return t;
  },
  // thin high notes, each sliding its own way, some with a fast vibrato
  robin(buf, t, v, rng) {
    for (let i = 0, m = rng.int(3, 7); i < m; i++) {
      const f = v.k * rng.range(2600, 6800);
      t = birdNote(buf, t, { dur: rng.range(0.05, 0.22) * v.pace, f0: f, f1: f * rng.range(0.7, 1.4), bend: rng.range(-500, 500),
        fm: rng.chance(0.5) ? [rng.range(30, 70), rng.range(0.02, 0.05)] : [10, 0.006],
        h: [0.08, 0.02], breath: 0.18, flutter: [rng.range(40, 90), 0.2], amp: rng.range(0.3, 0.7) }, rng);
      t += rng.range(0.02, 0.12) * v.pace;
    }
    return t;
  },
  // "cheep cheep": short arched notes with strong harmonics and noise
  chirrup(buf, t, v, rng) {
    for (let i = 0, m = rng.int(2, 6); i < m; i++) {
      const f = v.k * rng.range(2800, 4300);
      t = birdNote(buf, t, { dur: rng.range(0.06, 0.12), f0: f * 0.85, f1: f * rng.range(0.75, 1), bend: f * rng.range(0.2, 0.45),
        fm: [rng.range(60, 120), 0.03], h: [0.45, 0.25], breath: 0.45, attack: 0.25, amp: rng.range(0.4, 0.7) }, rng);
      t += rng.range(0.08, 0.25);
    }
    return t;
  },
  // one or two sharp falling clicks, the evening alarm
  chink(buf, t, v, rng) {
    for (let i = 0, m = rng.int(1, 3); i < m; i++) {
      const f = v.k * rng.range(5000, 6500);
      t = birdNote(buf, t, { dur: rng.range(0.02, 0.035), f0: f, f1: f * 0.5, h: [0.3, 0.15], breath: 0.35, attack: 0.08, amp: 0.6 }, rng);
      t += rng.range(0.15, 0.4);
    }
    return t;
  },
  // a soft low "coo-COO-coo, coo-coo"
  coo(buf, t, v, rng) {
    const f = v.k * rng.range(420, 520);
    const pattern = [[0.32, 1, 0.8], [0.55, 1.1, 1], [0.3, 0.95, 0.7], [0.25, 1, 0.6], [0.3, 0.95, 0.5]];
    for (const [d, p, a] of pattern.slice(0, rng.int(3, 5))) {
      t = birdNote(buf, t, { dur: d, f0: f * p * 0.96, f1: f * p * 0.9, bend: f * 0.08, fm: [5, 0.01], h: [0.3, 0.08],
        breath: 0.2, attack: 0.35, amp: 0.5 * a }, rng);
      t += rng.range(0.08, 0.14);
    }
    return t;
  },
};

// The birds about the playground: which phrases each sings, how high and fast, where (pan), how far off
// (a darker, quieter voice far away), and the pause between its phrases.
const BIRDS = [
  { kinds: ['warble'], k: 1, pace: 1, pan: -0.55, far: 0.35, rest: [2.2, 5] },
  { kinds: ['warble'], k: 0.9, pace: 1.15, pan: 0.6, far: 0.75, rest: [3, 7] },
  { kinds: ['trill', 'chink'], k: 1.05, pace: 0.9, pan: 0.3, far: 0.5, rest: [4, 9] },
  { kinds: ['robin'], k: 1, pace: 1, pan: -0.2, far: 0.45, rest: [2.5, 6] },
  { kinds: ['chirrup', 'chirrup', 'chink'], k: 1.1, pace: 1, pan: 0.8, far: 0.25, rest: [1.5, 5] },
  { kinds: ['chirrup'], k: 0.95, pace: 1, pan: -0.8, far: 0.6, rest: [2, 6] },
  { kinds: ['coo'], k: 1, pace: 1, pan: -0.35, far: 0.85, rest: [9, 16] },
];

// All the birds over `seconds` → [left, right], quiet enough to mix under the rest.
export function birdsong(seconds, rng) {
  const mix = stereo(seconds);
  for (const bird of BIRDS) {
    const buf = new Float32Array(mix[0].length);
    for (let t = rng.range(0.2, bird.rest[1]); t < seconds - 1.5;) {
      t = PHRASES[rng.pick(bird.kinds)](buf, t, bird, rng) + rng.range(...bird.rest);
    }
    // distance: the far ones lose their highs and their loudness
    const shaped = filter(buf, lowpass(9000 - 5500 * bird.far, 0.6), highpass(300));
    mixInto(mix, pan(shaped, bird.pan, 0.12 * (1 - 0.7 * bird.far)));
  }
  return mix;
}
