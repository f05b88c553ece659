// The flashback film's score as notes: a warm opening in the old city, the light dying (19.72–23.63 s), a
// dark minor middle under the decrees and the hidden learning, a hush and the first war drum at exactly
// 66.36 s, the battle, the search for pure oil and the Menorah lit again, and "today" from 121.79 s to a
// held close after 135.9 s. The clock is one beat per second, so every time below is in seconds.
import { midiFile, renderMidi, encodeMp3 } from '../kit/music.mjs';

export const CUES = { lightDies: [19.72, 23.63], firstDrum: 66.36, today: 121.79, end: 135.9 };
export const LENGTH = 138.5;

const P = { strings: 48, slowStrings: 49, tremolo: 44, pizz: 45, harp: 46, timpani: 47, choir: 52, oboe: 68,
  clarinet: 71, flute: 73, horn: 60, brass: 61, cello: 42, bass: 43, celesta: 8 };
const DRUM = { kick: 35, bass: 36, lowTom: 41, midTom: 45, crash: 49, snare: 38, roll: 40 };

// A track of notes {t, d, n, v}.
function track(program, channel, opts = {}) {
  return { program, channel, volume: opts.volume ?? 100, pan: opts.pan ?? 64, reverb: opts.reverb ?? 70, notes: [] };
}

// Appends a line of [note or null (a rest), beats] from t0 at the given tempo; returns the end time.
function line(tr, t0, bpm, notes, v = 80, legato = 0.95) {
  const b = 60 / bpm;
  let t = t0;
  for (const [n, beats] of notes) {
    if (n != null) tr.notes.push({ t, d: beats * b * legato, n, v });
    t += beats * b;
  }
  return t;
}

const chord = (tr, t, d, notes, v = 70) => notes.forEach((n) => tr.notes.push({ t, d, n, v }));

// Broken chords up and down over [t0, t1), one note every `step` seconds.
function arpeggio(tr, t0, t1, step, notes, v = 60) {
  const seq = [...notes, ...notes.slice(1, -1).reverse()];
  for (let t = t0, i = 0; t < t1 - 0.01; t += step, i++) tr.notes.push({ t, d: step * 2, n: seq[i % seq.length], v });
}

// A crescendo of single strokes on a drum from t0 to t1.
function roll(tr, t0, t1, n, v0, v1, step = 0.07) {
  for (let t = t0; t < t1 - 0.001; t += step) tr.notes.push({ t, d: 0.1, n, v: Math.round(v0 + (v1 - v0) * ((t - t0) / (t1 - t0))) });
}

export function scoreSong() {
  const strings = track(P.strings, 0, { volume: 92 }), harp = track(P.harp, 1, { pan: 40 }), flute = track(P.flute, 2, { pan: 80 });
  const choir = track(P.choir, 3, { volume: 84 }), bass = track(P.bass, 4, { volume: 96 }), oboe = track(P.oboe, 5, { pan: 76 });
  const pizz = track(P.pizz, 6, { pan: 50 }), brass = track(P.brass, 7, { volume: 96 }), timp = track(P.timpani, 8, { volume: 110 });
  const drums = { program: 0, channel: 9, volume: 120, reverb: 40, notes: [] };
  const horn = track(P.horn, 10, { pan: 70 }), celesta = track(P.celesta, 11, { pan: 90, volume: 80 });
  const tremolo = track(P.tremolo, 12, { volume: 85 }), clarinet = track(P.clarinet, 13, { pan: 60 });

  // 0–19.72: Jerusalem long ago and the Menorah burning, D major, 72 a minute.
  const D = [50, 54, 57, 62], G = [43, 55, 59, 62], A = [45, 57, 61, 64], Bm = [47, 54, 59, 62];
  [[0, D], [3.33, G], [6.67, A], [10, D], [13.33, Bm], [16.67, G]].forEach(([t, c]) => {
    chord(strings, t, 3.4, c.slice(1), 58);
    bass.notes.push({ t, d: 3.3, n: c[0] - 12, v: 70 });
    arpeggio(harp, t, t + 3.33, 0.4167, c.map((n) => n + 12), 52);
  });
  line(flute, 1.7, 72, [[74, 2], [76, 1], [78, 1.5], [76, 0.5], [74, 2], [null, 1], [73, 1], [74, 1], [76, 2], [69, 2],
    [71, 1.5], [73, 0.5], [74, 2], [76, 1], [78, 1], [81, 3], [null, 1], [79, 1], [78, 1], [76, 2]], 78);

  // 19.72–23.63: the light dies: the melody falls, a cold tremolo swells and sinks away.
  line(flute, 19.72, 60, [[74, 0.8], [72, 0.8], [70, 0.9], [67, 1.4]], 62, 1);
  chord(tremolo, 19.72, 3.8, [50, 53, 56, 59], 48);
  bass.notes.push({ t: 19.72, d: 3.9, n: 38, v: 80 });
  timp.notes.push({ t: 19.72, d: 2, n: 38, v: 70 });

  // 23.63–35.93: broken jars and darkness: low drones, a sombre choir in D minor.
  chord(choir, 23.9, 6, [50, 53, 57], 60);
  chord(choir, 29.95, 6, [48, 52, 55], 50);
  bass.notes.push({ t: 23.63, d: 6.2, n: 38, v: 72 }, { t: 29.95, d: 6, n: 34, v: 66 });
  [24.2, 25.6, 27.1].forEach((t) => drums.notes.push({ t, d: 0.3, n: DRUM.lowTom, v: 50 }));
  line(oboe, 30.4, 54, [[62, 1.5], [61, 0.5], [62, 1], [57, 2]], 60);

  // 35.93–55.67: the decree and the hidden learning: pizzicato walk, oboe and clarinet, D minor.
  const Dm = [50, 53, 57], Gm = [43, 55, 58], A7 = [45, 55, 61], Bb = [46, 53, 58];
  const walk = [[35.93, Dm], [39.26, Gm], [42.6, A7], [45.93, Dm], [49.26, Bb], [52.6, A7]];
  walk.forEach(([t, c]) => {
    for (let k = 0; k < 8; k++) pizz.notes.push({ t: t + k * 0.4167, d: 0.3, n: c[k % 3] - (k % 2 ? 0 : 12), v: 62 });
    chord(strings, t, 3.3, c.map((n) => n + 12), 46);
  });
  line(oboe, 36.2, 72, [[74, 1.5], [72, 0.5], [70, 1], [69, 1], [67, 2], [69, 2], [70, 1], [69, 1], [67, 1], [65, 1], [64, 4]], 70);
  line(clarinet, 46.4, 72, [[62, 1], [65, 1], [69, 2], [67, 1], [65, 1], [64, 2], [62, 1], [64, 1], [65, 1], [67, 1], [69, 4]], 66);

  // 55.67–66.36: scrolls hidden, dreidels spun: a light celesta tune, a build-up, a hush before the drum.
  line(celesta, 55.9, 96, [[74, 0.5], [77, 0.5], [81, 0.5], [77, 0.5], [74, 0.5], [76, 0.5], [77, 1], [76, 0.5], [74, 0.5],
    [73, 0.5], [74, 0.5], [76, 1], [69, 1], [74, 0.5], [77, 0.5], [81, 0.5], [77, 0.5], [79, 0.5], [77, 0.5], [76, 1], [74, 2]], 70);
  for (let t = 55.67; t < 62.2; t += 0.625) pizz.notes.push({ t, d: 0.3, n: (Math.round((t - 55.67) / 0.625) % 2) ? 57 : 50, v: 58 });
  chord(tremolo, 62.2, 3.7, [50, 57, 62, 65], 50);
  roll(timp, 62.4, 65.6, 45, 30, 96);
  chord(strings, 62.4, 3.3, [62, 65, 69, 74], 64);
  chord(choir, 65.9, 0.4, [62], 20); // the breath before the hit

  // 66.36–99.94: the call to arms and the battle, D minor, 120 a minute: war drums, brass, driving strings.
  const HIT = CUES.firstDrum;
  drums.notes.push({ t: HIT, d: 0.5, n: DRUM.kick, v: 127 }, { t: HIT, d: 0.5, n: DRUM.bass, v: 127 },
    { t: HIT, d: 1.5, n: DRUM.crash, v: 120 }, { t: HIT, d: 0.5, n: DRUM.lowTom, v: 127 });
  timp.notes.push({ t: HIT, d: 1.2, n: 38, v: 127 });
  chord(brass, HIT, 1.6, [38, 50, 57, 62], 118);
  bass.notes.push({ t: HIT, d: 1.6, n: 26, v: 120 });
  const beat = 0.5;
  for (let t = HIT + 2; t < 99.4; t += 4 * beat) {
    drums.notes.push({ t, d: 0.3, n: DRUM.kick, v: 118 }, { t: t + beat, d: 0.3, n: DRUM.lowTom, v: 96 },
      { t: t + 1.5 * beat, d: 0.2, n: DRUM.lowTom, v: 84 }, { t: t + 2 * beat, d: 0.3, n: DRUM.kick, v: 112 },
      { t: t + 3 * beat, d: 0.3, n: DRUM.midTom, v: 100 });
    timp.notes.push({ t, d: 0.4, n: 38, v: 104 }, { t: t + 2 * beat, d: 0.4, n: 33, v: 96 });
  }
  const war = [[Dm, 4], [Bb, 4], [Gm, 4], [A7, 4]];
  for (let t = HIT + 2, i = 0; t < 99.4; t += 4, i++) {
    const [c] = war[i % war.length];
    for (let k = 0; k < 16; k++) strings.notes.push({ t: t + k * 0.25, d: 0.22, n: c[k % 3] + 12, v: 70 + (k % 4 === 0 ? 14 : 0) });
    bass.notes.push({ t, d: 3.9, n: c[0] - 12, v: 96 });
  }
  line(horn, HIT + 2, 120, [[62, 2], [65, 1], [67, 1], [69, 4], [70, 2], [69, 1], [67, 1], [65, 2], [64, 2], [62, 8]], 96);
  line(brass, HIT + 14, 120, [[62, 1.5], [62, 0.5], [69, 2], [67, 1], [65, 1], [64, 2], [62, 1.5], [62, 0.5], [70, 2], [69, 4],
    [null, 4], [74, 1.5], [74, 0.5], [77, 2], [76, 1], [74, 1], [73, 2], [74, 6], [null, 2],
    [62, 1.5], [62, 0.5], [69, 2], [67, 1], [65, 1], [64, 2], [62, 1.5], [62, 0.5], [70, 2], [69, 4], [null, 4],
    [74, 2], [77, 2], [81, 4], [79, 2], [77, 2], [76, 4], [74, 8]], 104);
  [79.2, 85.66, 92.12].forEach((t) => drums.notes.push({ t, d: 1.5, n: DRUM.crash, v: 110 }));

  // 99.94–112.32: the Temple taken back, the search for pure oil, the sealed jug: hushed choir and strings.
  drums.notes.push({ t: 99.94, d: 2, n: DRUM.crash, v: 90 });
  chord(choir, 99.94, 4.2, [50, 57, 62, 66], 66);
  chord(strings, 99.94, 4.2, [62, 66, 69], 56);
  bass.notes.push({ t: 99.94, d: 4.1, n: 38, v: 78 });
  chord(choir, 104.2, 4, [46, 53, 58, 62], 54);
  bass.notes.push({ t: 104.2, d: 4, n: 34, v: 70 });
  line(oboe, 104.6, 60, [[65, 1], [64, 1], [62, 1.5]], 60);
  chord(tremolo, 108.32, 4, [57, 61, 64, 67], 56);
  arpeggio(celesta, 108.5, 112.2, 0.25, [69, 73, 76, 79], 50);

  // 112.32–121.79: the Menorah lit again: D major in full, harp sweeping, "eight days" calm.
  chord(strings, 112.32, 5, [62, 66, 69, 74], 84);
  chord(choir, 112.32, 5, [50, 57, 62, 66], 80);
  chord(brass, 112.32, 2.5, [50, 57, 62, 66], 84);
  timp.notes.push({ t: 112.32, d: 1.5, n: 38, v: 96 });
  bass.notes.push({ t: 112.32, d: 5, n: 26, v: 96 });
  arpeggio(harp, 112.32, 121.5, 0.2, [62, 66, 69, 74, 78], 62);
  line(flute, 113, 72, [[78, 2], [81, 1], [79, 1], [78, 2], [76, 2], [74, 3], [null, 1], [76, 1], [78, 1], [79, 2], [78, 4]], 82);
  chord(strings, 117.4, 4.3, [59, 62, 67, 71], 66);
  bass.notes.push({ t: 117.4, d: 4.3, n: 31, v: 80 });

  // 121.79–138.5: today: F major, 84 a minute, the whole band, a held close.
  const T = CUES.today, F = [41, 53, 57, 60], Bf = [46, 53, 58, 62], C7 = [48, 52, 55, 58], Dmin = [38, 53, 57, 62];
  drums.notes.push({ t: T, d: 2, n: DRUM.crash, v: 100 });
  timp.notes.push({ t: T, d: 1.5, n: 41, v: 104 });
  const today = [[F, 0], [Bf, 2.857], [C7, 5.714], [F, 8.571], [Dmin, 10], [Bf, 11.43], [C7, 12.86]];
  today.forEach(([c, dt]) => {
    chord(strings, T + dt, 2.9, c.slice(1).map((n) => n + 12), 72);
    chord(choir, T + dt, 2.9, c.slice(1), 62);
    bass.notes.push({ t: T + dt, d: 2.8, n: c[0], v: 90 });
  });
  for (let t = T; t < T + 14.2; t += 0.714) pizz.notes.push({ t, d: 0.3, n: 53, v: 50 });
  line(horn, T + 0.3, 84, [[65, 1], [65, 1], [70, 2], [69, 1], [67, 1], [65, 2], [72, 2], [70, 1], [69, 1], [67, 3], [65, 1]], 92);
  line(flute, T + 5.9, 84, [[77, 1], [79, 1], [81, 2], [79, 1], [77, 1], [76, 2], [77, 4]], 80);
  chord(strings, 135.9 - 1.8, 4.2, [65, 69, 72, 77], 76);
  chord(brass, 135.9 - 1.8, 3.6, [53, 57, 60, 65], 80);
  chord(choir, 135.9 - 1.8, 4.2, [53, 57, 60], 70);
  bass.notes.push({ t: 135.9 - 1.8, d: 4.2, n: 29, v: 96 });
  timp.notes.push({ t: 135.9 - 1.8, d: 1.5, n: 41, v: 100 });
  drums.notes.push({ t: 135.9 - 1.8, d: 3, n: DRUM.crash, v: 90 });

  return { bpm: 60, tracks: [strings, harp, flute, choir, bass, oboe, pizz, brass, timp, drums, horn, celesta, tremolo, clarinet] };
}

// The score rendered and encoded: MP3 bytes.
export async function renderScore() {
  const channels = await renderMidi(midiFile(scoreSong()), { seconds: LENGTH, gain: 0.6 });
  return encodeMp3(channels, { lufs: -16, bitrate: '128k' });
}
