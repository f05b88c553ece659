// Crickets starting up at dusk, as they make their sound: a wing's file scrapes over the other wing's
// scraper, each tooth a tiny click that rings the wing's resonant patch. So a pulse (one closing of the
// wings) is a fast, irregular train of clicks through a resonator near 4-5 kHz, a chirp is a few pulses,
// and a cricket chirps on and off at its own, wandering rate. Each cricket has its own pitch; no two chirps
// are quite alike, so nothing in the mix is a steady tone.
import { RATE, pan, stereo, filter, bandpass } from '../kit/dsp.mjs';
import { mixInto } from '../kit/music.mjs';

// A resonator (two-pole band pass at f with quality q) rung by clicks: one pulse into out from `at`.
function pulse(out, at, { dur, f, q, teeth, amp }, rng) {
  const from = Math.round(at * RATE), len = Math.round(dur * RATE);
  const r = Math.exp((-Math.PI * f) / (q * RATE));
  let y1 = 0, y2 = 0, c1 = 0, c2 = 0, next = 0;
  // the wing's pitch falls a little as the file runs down the teeth
  for (let i = 0; i < len + 400 && from + i < out.length; i++) {
    const x = i / len;
    let click = 0;
    if (i < len && i >= next) {
      click = (0.6 + 0.4 * rng.next()) * Math.sin(Math.PI * x) ** 0.5;
      next = i + Math.max(1, Math.round((RATE / teeth) * rng.range(0.6, 1.4)));
    }
    const w = (2 * Math.PI * f * (1.02 - 0.05 * x)) / RATE;
    // a band pass: the click's difference over two samples rings the two poles
    const y = click - c2 + 2 * r * Math.cos(w) * y1 - r * r * y2;
    c2 = c1; c1 = click; y2 = y1; y1 = y;
    if (from + i >= 0) out[from + i] += amp * y * (1 - r);
  }
}

// Singers: carrier (Hz), pulses a chirp, pulse rate (a second), chirp rate, where, how loud, when they sing.
const CRICKETS = [
  { f: 4300, pulses: [3, 5], rate: 30, chirps: 2.2, pan: -0.6, amp: 1, spells: [[0, 22], [30, 60]] },
  { f: 4650, pulses: [4, 6], rate: 36, chirps: 1.6, pan: 0.5, amp: 0.7, spells: [[8, 48]] },
  { f: 4050, pulses: [2, 4], rate: 26, chirps: 2.8, pan: 0.1, amp: 0.45, spells: [[18, 40], [50, 70]] },
  { f: 5100, pulses: [5, 9], rate: 44, chirps: 1.1, pan: 0.85, amp: 0.35, spells: [[0, 14], [36, 70]] },
];

// The crickets over `seconds` → [left, right].
export function crickets(seconds, rng) {
  const mix = stereo(seconds);
  for (const c of CRICKETS) {
    const buf = new Float32Array(mix[0].length);
    for (const [a, b] of c.spells) {
      // a singer's pitch wanders with warmth and effort; its chirp rate drifts and breathes
      let f = c.f * rng.range(0.97, 1.03);
      for (let t = a + rng.range(0, 0.5); t < Math.min(b, seconds - 0.3);) {
        const swell = Math.min(1, (t - a) / 3, (b - t) / 3);
        f = Math.min(c.f * 1.06, Math.max(c.f * 0.94, f * rng.range(0.985, 1.015)));
        const n = rng.int(...c.pulses), period = 1 / (c.rate * rng.range(0.9, 1.1));
        for (let k = 0; k < n; k++) {
          pulse(buf, t + k * period, { dur: period * rng.range(0.55, 0.7), f: f * rng.range(0.99, 1.01), q: rng.range(14, 22),
            teeth: rng.range(2200, 3600), amp: c.amp * swell * rng.range(0.75, 1) }, rng);
        }
        t += (1 / c.chirps) * rng.range(0.8, 1.25) + (rng.chance(0.06) ? rng.range(0.5, 2) : 0);
      }
    }
    mixInto(mix, pan(filter(buf, bandpass(c.f, 3), bandpass(c.f, 3)), c.pan, 0.8));
  }
  return mix;
}
