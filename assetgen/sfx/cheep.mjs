// The big fish's hungry call: a low wobbling hum with closed lips ("hmmm") that tears open into a rising,
// growling "RAW" and snaps shut on a "P", then a gulp and a handful of bubbles. Drawn sample by sample as a
// voiced source (coherent harmonics of one pitch) weighted by a mouth that morphs from the nasal hum to the
// open vowel; every irregularity comes from the seeded generator.
import { seeded, valueNoise } from '../kit/random.mjs';

export const RATE = 44100;
export const LENGTH = 1.05;

const smooth = (a, b, t) => { const x = Math.min(1, Math.max(0, (t - a) / (b - a))); return x * x * (3 - 2 * x); };
const lerp = (a, b, x) => a + (b - a) * x;
// Piecewise curve through [time, value] points, eased between them.
const curve = (points) => (t) => {
  if (t <= points[0][0]) return points[0][1];
  for (let i = 1; i < points.length; i++) {
    const [t1, v1] = points[i];
    if (t <= t1) return lerp(points[i - 1][1], v1, smooth(points[i - 1][0], t1, t));
  }
  return points[points.length - 1][1];
};

// Pitch in Hz: a slow hungry rise, the jump of the "RAW", the fall into the "P".
const PITCH = curve([[0, 62], [0.4, 92], [0.5, 185], [0.62, 170], [0.78, 105]]);
// 0 = lips closed (hum), 1 = mouth wide open.
const OPEN = curve([[0, 0], [0.4, 0], [0.5, 1], [0.64, 1], [0.76, 0.35]]);
// Loudness of the voice; the lips slam shut at 0.78.
const VOICE = curve([[0, 0], [0.06, 0.2], [0.38, 0.27], [0.5, 1], [0.7, 0.9], [0.765, 0.75], [0.785, 0]]);

// Resonances [centre Hz, width Hz, weight] of the closed (nasal) and the open mouth, blended by OPEN.
const HUM = [[260, 110, 1], [1000, 220, 0.05], [2300, 320, 0.03]];
const RAW = [[720, 150, 1], [1150, 170, 0.75], [2600, 280, 0.22]];

function mouth(open) {
  return HUM.map(([f, b, g], i) => [lerp(f, RAW[i][0], open), lerp(b, RAW[i][1], open), lerp(g, RAW[i][2], open)]);
}

const weight = (formants, f) => formants.reduce((s, [c, b, g]) => s + g / (1 + ((f - c) / b) ** 2), 0);

// A bubble: a short sine whose pitch climbs as it rises and pops.
function bubble(buf, start, freq, life, amp) {
  const from = Math.round(start * RATE), n = Math.round(life * RATE);
  let phase = 0;
  for (let i = 0; i < n && from + i < buf.length; i++) {
    const x = i / n;
    phase += (2 * Math.PI * freq * (1 + 1.4 * x * x)) / RATE;
    buf[from + i] += amp * Math.sin(phase) * Math.min(1, i / 40) * Math.exp(-4 * x) * (1 - x);
  }
}

// The call as mono samples in [-1, 1].
export function cheepSamples(seed = 'cheep-hungry') {
  const rnd = seeded(seed);
  const jitter = valueNoise(`${seed}/jitter`);
  const buf = new Float32Array(Math.round(LENGTH * RATE));
  // Scattered harmonic phases keep the peaks low, so the voice is loud without spiking.
  const offsets = Array.from({ length: 128 }, () => rnd.range(0, 2 * Math.PI));
  let phase = 0;
  for (let i = 0; i < buf.length; i++) {
    const t = i / RATE;
    const loud = VOICE(t);
    if (loud <= 0) continue;
    const open = OPEN(t);
    // Wobble: a slow belly vibrato that deepens, plus a rough growl while the mouth is open.
    const vibrato = 1 + 0.045 * smooth(0.05, 0.35, t) * Math.sin(2 * Math.PI * 5.5 * t);
    const rough = 1 + 0.05 * open * (jitter(t * 90, 0) - 0.5);
    const f0 = PITCH(t) * vibrato * rough;
    phase += (2 * Math.PI * f0) / RATE;
    const formants = mouth(open);
    let s = 0;
    for (let k = 1; k * f0 < 5000; k++) s += (weight(formants, k * f0) / k) * Math.sin(k * phase + offsets[k]);
    // The growl's flutter and the hum's gurgle.
    const flutter = 1 - 0.35 * open * (0.5 + 0.5 * Math.sin(2 * Math.PI * 31 * t))
      - 0.18 * (1 - open) * (0.5 + 0.5 * Math.sin(2 * Math.PI * 12 * t + 2 * Math.sin(2 * Math.PI * 3 * t)));
    buf[i] = s * loud * flutter;
  }
  normalise(buf, 0.8);

  // The gulp: a deep thump as the lips close.
  const gulpAt = 0.785, gulpLife = 0.13;
  let gp = 0;
  for (let i = Math.round(gulpAt * RATE), n = 0; n < gulpLife * RATE; i++, n++) {
    const x = n / (gulpLife * RATE);
    gp += (2 * Math.PI * lerp(190, 48, Math.sqrt(x))) / RATE;
    buf[i] += 0.75 * Math.sin(gp) * Math.min(1, n / 60) * (1 - x) ** 2;
  }
  // A few small bubbles escape during the hum, a burst after the gulp.
  for (let b = 0; b < 3; b++) bubble(buf, rnd.range(0.08, 0.36), rnd.range(700, 1100), rnd.range(0.03, 0.05), 0.12);
  for (let b = 0; b < 7; b++) {
    bubble(buf, 0.83 + b * 0.024 + rnd.range(0, 0.012), rnd.range(480, 1350), rnd.range(0.03, 0.06), rnd.range(0.16, 0.3));
  }

  // A quick fade at the very end so nothing clicks.
  const fadeFrom = LENGTH - 0.06;
  for (let i = Math.round(fadeFrom * RATE); i < buf.length; i++) buf[i] *= 1 - smooth(fadeFrom, LENGTH, i / RATE);
  normalise(buf, 0.89);
  return buf;
}

function normalise(buf, peak) {
  let max = 0;
  for (const v of buf) max = Math.max(max, Math.abs(v));
  if (max > 0) for (let i = 0; i < buf.length; i++) buf[i] *= peak / max;
}

// 16-bit mono PCM WAV of the samples.
export function wavBytes(samples, rate = RATE) {
  const data = Buffer.alloc(samples.length * 2);
  for (let i = 0; i < samples.length; i++) {
    data.writeInt16LE(Math.round(Math.max(-1, Math.min(1, samples[i])) * 32767), i * 2);
  }
  const head = Buffer.alloc(44);
  head.write('RIFF', 0, 'latin1');
  head.writeUInt32LE(36 + data.length, 4);
  head.write('WAVEfmt ', 8, 'latin1');
  head.writeUInt32LE(16, 16);
  head.writeUInt16LE(1, 20);
  head.writeUInt16LE(1, 22);
  head.writeUInt32LE(rate, 24);
  head.writeUInt32LE(rate * 2, 28);
  head.writeUInt16LE(2, 32);
  head.writeUInt16LE(16, 34);
  head.write('data', 36, 'latin1');
  head.writeUInt32LE(data.length, 40);
  return Buffer.concat([head, data]);
}
