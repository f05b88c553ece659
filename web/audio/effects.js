// The named sound effects: each a short recipe of tones and noise bursts scheduled from time t on a kit
// bound to the effects bus — k.tone(wave, Hz, t, dur, vol, opts), k.noise(t, dur, vol, hp, lp),
// k.voice(spec), k.notes(wave, noteNumbers, t, step, dur, vol, opts). Also the rooms' little organ.
import { midiHz as hz } from './synth.js';

const rnd = (a, b) => a + Math.random() * (b - a);
const glide = (to, time) => ({ slideTo: to, slideTime: time });

// The sucking gulp of the big fish: length d seconds, strength v.
function gulp(k, t, d, v) {
  k.voice({ t, stop: t + d + 0.05, filter: { type: 'bandpass', Q: 3, f: [[2400, t], [380, t + 0.9 * d]] },
    gain: [[0.0001, t], [0.8 * v, t + 0.25 * d], [0.0001, t + d]] });
  k.voice({ t, stop: t + d + 0.05, wave: 'square', freq: [[70, t], [130, t + 0.7 * d], [85, t + d]], wobble: [11, 9],
    filter: { type: 'lowpass', f: 650, Q: 5 }, gain: [[0.0001, t], [0.75 * v, t + 0.08], [0.0001, t + d]] });
  const n = Math.round(12 * d);
  for (let i = 0; i < n; i++) {
    const f = rnd(260, 520);
    k.tone('sine', f, t + 0.05 + (i * 0.8 * d) / n, 0.05, 0.22 * v, { slideTo: 2.6 * f });
  }
}

// Notes as squares with a triangle an octave below: [note, offset, length] each.
function doubled(k, t, list, sqVol, triVol) {
  for (const [m, off, len] of list) {
    k.tone('square', hz(m), t + off, len, sqVol);
    k.tone('triangle', hz(m - 12), t + off, len, triVol);
  }
}

const CLEAR = [
  [67, 0, 0.15], [72, 0.15, 0.15], [76, 0.3, 0.15], [79, 0.45, 0.15], [84, 0.6, 0.15], [88, 0.75, 0.15],
  [91, 0.9, 0.45], [88, 1.35, 0.45], [68, 1.8, 0.15], [72, 1.95, 0.15], [75, 2.1, 0.15], [80, 2.25, 0.15],
  [84, 2.4, 0.15], [87, 2.55, 0.15], [92, 2.7, 0.6],
];

export const EFFECTS = {
  jump: (k, t) => k.tone('square', 280, t, 0.16, 0.14, glide(640, 0.13)),
  bigjump: (k, t) => k.tone('square', 200, t, 0.2, 0.15, glide(520, 0.17)),
  spin: (k, t) => {
    [500, 680, 860, 1040].forEach((f, i) => k.tone('triangle', f, t + 0.035 * i, 0.06, 0.14));
    k.noise(t, 0.18, 0.07, 3000);
  },
  coin: (k, t) => {
    k.tone('square', 988, t, 0.07, 0.13);
    k.tone('square', 1319, t + 0.06, 0.22, 0.13);
  },
  bump: (k, t) => k.tone('square', 160, t, 0.08, 0.2, glide(90)),
  brick: (k, t) => {
    k.noise(t, 0.22, 0.35, 300, 4000);
    k.tone('square', 220, t, 0.08, 0.15, glide(70));
  },
  appear: (k, t) => k.notes('square', [60, 64, 67, 72, 64, 67, 72, 76], t, 0.04, 0.06, 0.08),
  grow: (k, t) => k.notes('square', [60, 67, 64, 72, 67, 76, 72, 79], t, 0.05, 0.07, 0.12),
  shrink: (k, t) => k.notes('square', [79, 72, 76, 67, 72, 64, 67, 60], t, 0.05, 0.07, 0.12),
  fire: (k, t) => {
    k.tone('square', 900, t, 0.06, 0.12, glide(300));
    k.noise(t, 0.05, 0.1, 2000);
  },
  stomp: (k, t) => k.tone('square', 380, t, 0.12, 0.22, glide(100, 0.1)),
  flush: (k, t) => {
    k.tone('square', 520, t, 0.05, 0.16, glide(260));
    k.voice({ t: t + 0.04, stop: t + 1.1, filter: { type: 'bandpass', Q: 2.2, f: [[1800, t + 0.04], [260, t + 0.95]] },
      gain: [[0.0001, t + 0.04], [0.55, t + 0.12], [0.0001, t + 1.05]] });
    for (let i = 0; i < 6; i++) k.tone('sine', 700 - 80 * i, t + 0.35 + 0.09 * i, 0.07, 0.12, glide(220 - 20 * i, 0.06));
    k.tone('triangle', 300, t + 0.95, 0.25, 0.08, glide(900, 0.22));
  },
  kick: (k, t) => {
    k.tone('square', 600, t, 0.07, 0.2, glide(200));
    k.noise(t, 0.06, 0.15, 1000);
  },
  poof: (k, t) => {
    k.noise(t, 0.3, 0.25, 600, 5000);
    k.tone('sine', 900, t, 0.25, 0.07, glide(1800));
  },
  oneup: (k, t) => k.notes('square', [76, 79, 88, 84, 86, 91], t, 0.08, 0.1, 0.12),
  die: (k, t) => {
    k.tone('square', 600, t, 0.3, 0.15, glide(200));
    k.notes('square', [71, 77, 77, 77, 76, 74, 72], t + 0.4, 0.16, 0.14, 0.13);
  },
  pound: (k, t) => {
    k.noise(t, 0.3, 0.35, 60, 1500);
    k.tone('sine', 140, t, 0.3, 0.4, glide(40));
  },
  pause: (k, t) => k.notes('square', [76, 72, 76, 72], t, 0.07, 0.06, 0.1),
  click: (k, t) => k.tone('square', 660, t, 0.05, 0.1),
  select: (k, t) => {
    k.tone('triangle', 523, t, 0.08, 0.2);
    k.tone('triangle', 784, t + 0.07, 0.18, 0.2);
  },
  flag: (k, t) => k.tone('square', 300, t, 0.9, 0.12, glide(1200, 0.85)),
  check: (k, t) => k.notes('triangle', [67, 72, 76, 79], t, 0.08, 0.3, 0.22),
  clear: (k, t) => doubled(k, t, CLEAR, 0.1, 0.18),
  boss: (k, t) => {
    k.tone('sawtooth', 90, t, 0.5, 0.25, glide(60));
    k.noise(t, 0.4, 0.2, 100, 900);
  },
  trumpet: (k, t) => {
    k.tone('sawtooth', 233, t, 0.12, 0.18);
    k.tone('sawtooth', 311, t + 0.12, 0.5, 0.2, { ...glide(330, 0.4), vib: 7 });
  },
  light: (k, t) => {
    k.notes('triangle', [62, 66, 69, 74, 78, 81, 86], t, 0.06, 1.2, 0.14);
    k.noise(t, 0.4, 0.08, 3000);
  },
  pipe: (k, t) => {
    for (let i = 0; i < 3; i++) k.tone('square', hz(55 - 5 * i), t + 0.11 * i, 0.1, 0.14, glide(hz(50 - 5 * i), 0.09));
  },
  megagrow: (k, t) => {
    doubled(k, t, [48, 52, 55, 60, 64, 67, 72, 76, 79, 84].map((m, i) => [m, 0.06 * i, 0.12]), 0.12, 0.2);
    k.noise(t + 0.55, 0.4, 0.2, 80, 1200);
  },
  megastomp: (k, t) => {
    k.noise(t, 0.5, 0.45, 40, 900);
    k.tone('sine', 110, t, 0.5, 0.55, glide(30, 0.45));
    k.tone('square', 70, t, 0.2, 0.15, glide(40));
  },
  megastep: (k, t) => {
    k.tone('sine', 90, t, 0.18, 0.4, glide(40, 0.16));
    k.noise(t, 0.1, 0.12, 40, 600);
  },
  mini: (k, t) => k.notes('sine', [84, 88, 91, 96, 91, 96, 100], t, 0.045, 0.06, 0.13),
  spring: (k, t) => k.tone('triangle', 220, t, 0.25, 0.25, { ...glide(880, 0.2), vib: 12 }),
  vine: (k, t) => k.tone('square', 400, t, 0.4, 0.1, glide(900)),
  creak: (k, t) => {
    k.tone('triangle', 1320, t, 0.26, 0.022, { ...glide(1080, 0.24), vib: 7, attack: 0.03 });
    k.tone('sine', 2210, t + 0.02, 0.18, 0.01, { slideTo: 1900, attack: 0.03 });
  },
  lever: (k, t) => {
    for (let i = 0; i < 5; i++) {
      k.tone('square', 1500 - 120 * i, t + 0.07 * i, 0.025, 0.09);
      k.noise(t + 0.07 * i, 0.03, 0.12, 2500);
    }
    k.noise(t + 0.4, 0.35, 0.45, 80, 2200);
    k.tone('triangle', 180, t + 0.4, 0.5, 0.35, glide(120));
    k.tone('sine', 620, t + 0.42, 0.6, 0.08, { vib: 9 });
  },
  belt: (k, t) => {
    k.tone('sawtooth', 55, t, 1.4, 0.12, { ...glide(110, 0.8), attack: 0.15 });
    k.tone('square', 110, t, 1.4, 0.04, { ...glide(220, 0.8), attack: 0.15 });
    for (let i = 0; i < 10; i++) k.noise(t + 0.3 + 0.1 * i, 0.05, 0.12, 400, 2500);
  },
  beltclack: (k, t) => {
    k.noise(t, 0.05, 0.08, 500, 2500);
    k.tone('sine', 70, t, 0.12, 0.08);
  },
  lid: (k, t) => {
    k.noise(t, 0.03, 0.4, 2500, 9000);
    k.tone('square', 1800, t, 0.025, 0.12, glide(900));
    k.noise(t + 0.04, 0.02, 0.25, 3000, 9000);
  },
  stamp: (k, t) => {
    k.noise(t, 0.06, 0.3, 300, 3000);
    k.tone('sine', 220, t, 0.08, 0.18, glide(120));
  },
  sizzle: (k, t) => k.noise(t, 0.6, 0.1, 3000, 9000),
  plop: (k, t) => {
    k.tone('sine', 380, t, 0.12, 0.3, glide(140));
    k.noise(t, 0.08, 0.15, 200, 1500);
  },
  chuu: (k, t) => gulp(k, t, 0.55, 0.3),
  chuuu: (k, t) => gulp(k, t, 1.15, 0.5),
  chomp: (k, t) => {
    [[0, 300], [0.12, 240]].forEach(([off, f]) => {
      k.noise(t + off, 0.03, 0.45, 1800, 7000);
      k.tone('square', f, t + off, 0.08, 0.22, glide(0.3 * f));
      k.tone('sine', 140, t + off, 0.14, 0.45, glide(45));
    });
    k.tone('sine', 160, t + 0.3, 0.16, 0.35, glide(520));
    k.tone('sine', 420, t + 0.44, 0.1, 0.2, glide(150));
  },
  burp: (k, t) => k.voice({ t, stop: t + 0.7, wave: 'sawtooth', freq: [[110, t], [70, t + 0.6]], wobble: [28, 25],
    filter: { type: 'lowpass', f: 700, Q: 6 }, gain: [[0.0001, t], [0.5, t + 0.04], [0.0001, t + 0.65]] }),
  spit: (k, t) => {
    k.tone('sine', 300, t, 0.12, 0.4, glide(1100));
    k.noise(t, 0.15, 0.3, 1500, 8000);
    for (let i = 0; i < 5; i++) k.tone('sine', 600 + 180 * i, t + 0.12 + 0.05 * i, 0.06, 0.12, glide(1400 + 200 * i));
  },
  bubble: (k, t) => {
    for (const off of [0, 0.09]) {
      const f = rnd(200, 320);
      k.tone('sine', f, t + off, 0.09, 0.16, glide(3.5 * f));
    }
  },
  door: (k, t) => {
    k.tone('square', 1200, t, 0.03, 0.12, glide(700));
    k.noise(t, 0.05, 0.2, 2000);
    k.voice({ t: t + 0.12, stop: t + 1.1, wave: 'sawtooth', wobble: [23, 18],
      freq: [[95, t + 0.12], [150, t + 0.55, 'lin'], [80, t + 1.0, 'lin']],
      filter: { type: 'bandpass', f: 900, Q: 6 },
      gain: [[0.0001, t + 0.12], [0.5, t + 0.2], [0.5, t + 0.8], [0.0001, t + 1.05]] });
    k.noise(t + 1.0, 0.25, 0.3, 60, 700);
    k.tone('sine', 90, t + 1.0, 0.25, 0.3, glide(50));
  },
  cheer: (k, t) => {
    for (const off of [0, 0.12, 0.24]) k.noise(t + off, 0.9, 0.16, 500, 3000);
    [62, 66, 69, 74, 78, 81, 86].forEach((m, i) => {
      k.tone('sine', hz(m), t + 0.07 * i, 0.5, 0.14, { vib: 6 });
      k.tone('triangle', hz(m - 12), t + 0.07 * i, 0.4, 0.08);
    });
    k.notes('sine', [62, 66, 69, 74], t + 0.55, 0, 1.2, 0.1, { vib: 5, attack: 0.02 });
  },
  laugh: (k, t) => {
    for (let i = 0; i < 5; i++) {
      const s = t + 0.26 * i, f0 = 150 - 9 * i;
      k.voice({ t: s, stop: s + 0.25, wave: 'sawtooth', freq: [[1.25 * f0, s], [0.8 * f0, s + 0.2]],
        filter: { type: 'bandpass', f: 650, Q: 1.6 }, gain: [[0.0001, s], [0.7, s + 0.02], [0.0001, s + 0.22]] });
      k.noise(s, 0.08, 0.12, 800, 3000);
      k.tone('sine', 0.5 * f0, s, 0.22, 0.25, glide(0.38 * f0));
    }
  },
  thunder: (k, t) => {
    k.noise(t, 0.12, 0.6, 1500, 9000);
    k.noise(t + 0.05, 1.4, 0.55, 30, 500);
    k.tone('sine', 70, t + 0.03, 0.9, 0.5, glide(30, 0.8));
  },
  crack: (k, t) => {
    for (let i = 0; i < 5; i++) k.noise(t + 0.025 * i + rnd(0, 0.02), 0.05, 0.4, 2500, 12000);
    k.tone('square', 1400, t, 0.05, 0.08, glide(300));
  },
  boom: (k, t) => {
    k.noise(t, 2.0, 0.8, 20, 700);
    k.noise(t, 0.25, 0.5, 800, 6000);
    k.tone('sine', 90, t, 1.4, 0.9, glide(24, 1.2));
    k.tone('sawtooth', 60, t, 0.6, 0.2, glide(30));
  },
  charge: (k, t) => {
    k.tone('sawtooth', 120, t, 1.1, 0.06, { ...glide(480, 1.1), attack: 0.3 });
    k.noise(t, 1.1, 0.05, 2000, 6000);
  },
  whoosh: (k, t) => {
    k.voice({ t, stop: t + 1.3, filter: { type: 'bandpass', Q: 1.5, f: [[300, t], [2400, t + 0.6], [300, t + 1.2]] },
      gain: [[0.0001, t], [0.4, t + 0.55], [0.0001, t + 1.25]] });
    k.notes('triangle', [67, 71, 74, 79], t + 0.5, 0.06, 0.25, 0.1);
  },
};

// One note of the rooms' soft organ at time t: a wrong note is a short falling sine; a right one a sine
// with vibrato, a sine an octave below and a triangle an octave above.
export function organNote(k, t, m, wrong) {
  const f = hz(m);
  if (wrong) {
    k.tone('sine', f, t, 0.32, 0.14, { slideTo: 0.92 * f, attack: 0.01 });
    return;
  }
  k.tone('sine', f, t, 0.85, 0.3, { attack: 0.012, vib: 5 });
  k.tone('sine', f / 2, t, 0.85, 0.14, { attack: 0.012 });
  k.tone('triangle', f * 2, t, 0.45, 0.06, { attack: 0.012 });
}

// The kit the recipes use, bound to one destination.
export function kitFor(synth, dest) {
  return {
    tone: (wave, f, t, dur, vol, o) => synth.tone(dest, wave, f, t, dur, vol, o),
    noise: (t, dur, vol, hp, lp) => synth.noise(dest, t, dur, vol, hp, lp),
    voice: (spec) => synth.voice(dest, spec),
    notes: (wave, list, t, step, dur, vol, o) =>
      list.forEach((m, i) => synth.tone(dest, wave, hz(m), t + step * i, dur, vol, o)),
  };
}
