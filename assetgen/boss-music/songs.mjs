// The castle's music as notes: the fight score (a looping war-drum march in D minor), the outro song
// "bergele" (a bright dance in D major that thins to a soft pad where the finale's two shofar calls sound),
// the rising cloud music, and the boss's hit and death as short orchestral strokes. Beats and MIDI numbers.

const NAMES = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
// 'F#4' → 66
export function note(name) {
  const m = /^([A-G])([#b]?)(-?\d)$/.exec(name);
  return 12 * (Number(m[3]) + 1) + NAMES[m[1]] + (m[2] === '#' ? 1 : m[2] === 'b' ? -1 : 0);
}

// A line of [name, beats] (name '-' rests) from beat `at` → notes; v the velocity, legato the held share.
export function line(items, at, v = 90, legato = 0.92) {
  const out = [];
  let t = at;
  for (const [name, d] of items) {
    if (name !== '-') out.push({ t, d: d * legato, n: note(name), v });
    t += d;
  }
  return out;
}

// A chord of names held d beats from t.
export const chord = (names, t, d, v = 70) => names.map((n) => ({ t, d, n: note(n), v }));

const GM = { taiko: 116, timpani: 47, strings: 48, slowStrings: 49, choir: 52, brass: 61, trombone: 57, hit: 55,
  clarinet: 71, violin: 40, accordion: 21, bass: 32, harp: 46, celesta: 8, horn: 60, pizz: 45, cello: 42, tuba: 58 };
const DRUM = { kick: 36, snare: 38, lowTom: 41, midTom: 45, floorTom: 43, crash: 49, ride: 51, tamb: 54, cymbalRoll: 57 };

// ---- The fight: 84 BPM, 16 bars, looped ----

const FIGHT_BARS = 16;
const FIGHT_CHORDS = ['Dm', 'Dm', 'Bb', 'A', 'Dm', 'Gm', 'Bb', 'A', 'Dm', 'Dm', 'Bb', 'A', 'Gm', 'Dm', 'Eb', 'A'];
const ROOT = { Dm: 'D', Gm: 'G', Bb: 'Bb', A: 'A', Eb: 'Eb' };
const TRIAD = { Dm: ['D', 'F', 'A'], Gm: ['G', 'Bb', 'D'], Bb: ['Bb', 'D', 'F'], A: ['A', 'C#', 'E'], Eb: ['Eb', 'G', 'Bb'] };

// One pass of the fight's 16 bars starting at beat `at` (the loop renders it twice for a clean seam).
function fightPass(at) {
  const drums = [], timp = [], low = [], brass = [], choir = [], horn = [];
  for (let bar = 0; bar < FIGHT_BARS; bar++) {
    const b = at + 4 * bar, c = FIGHT_CHORDS[bar], r = ROOT[c];
    drums.push({ t: b, d: 0.5, n: DRUM.kick, v: 124 }, { t: b + 1.5, d: 0.3, n: DRUM.lowTom, v: 96 },
      { t: b + 2, d: 0.5, n: DRUM.kick, v: 116 }, { t: b + 3, d: 0.3, n: DRUM.floorTom, v: 104 },
      { t: b + 3.5, d: 0.3, n: DRUM.lowTom, v: 90 });
    if (bar % 2 === 1) drums.push({ t: b + 3.75, d: 0.25, n: DRUM.midTom, v: 84 });
    if (bar % 4 === 0) drums.push({ t: b, d: 2, n: DRUM.crash, v: bar === 0 ? 100 : 84 });
    timp.push({ t: b, d: 1, n: note(`${r}2`), v: 110 }, { t: b + 2, d: 1, n: note(`${r}2`) - 5, v: 96 });
    // the low strings' ostinato: the root in driving eighths with a menacing half-step above
    const eighths = [0, 0, 0, 0, 1, 0, -1, 0];
    eighths.forEach((k, i) => low.push({ t: b + i * 0.5, d: 0.42, n: note(`${r}2`) + k + (i === 4 ? 0 : 0), v: i % 2 ? 78 : 96 }));
    if (bar % 2 === 0) brass.push(...chord(TRIAD[c].map((x) => `${x}3`), b, 0.9, 92));
    if (bar >= 8) choir.push(...chord(TRIAD[c].map((x) => `${x}4`), b, 3.8, 58));
  }
  // a dark horn call over the second half
  horn.push(...line([['D4', 1], ['F4', 1], ['E4', 1], ['D4', 1], ['C#4', 1.5], ['D4', 0.5], ['A3', 2],
    ['Bb3', 1], ['A3', 1], ['G3', 1], ['Bb3', 1], ['A3', 4],
    ['D4', 1], ['F4', 1], ['A4', 1.5], ['G4', 0.5], ['F4', 1], ['E4', 1], ['D4', 2],
    ['Bb3', 1], ['D4', 1], ['G4', 2], ['E4', 1], ['C#4', 1], ['A3', 2]], at + 32, 100));
  return { drums, timp, low, brass, choir, horn };
}

export function fightSong() {
  const one = fightPass(0), two = fightPass(4 * FIGHT_BARS);
  const join = (k) => [...one[k], ...two[k]];
  return {
    bpm: 84,
    loopBeats: 4 * FIGHT_BARS,
    tracks: [
      { channel: 9, volume: 118, notes: join('drums'), reverb: 50 },
      { program: GM.timpani, channel: 0, volume: 110, notes: join('timp'), reverb: 60 },
      { program: GM.strings, channel: 1, volume: 96, pan: 50, notes: join('low'), reverb: 40 },
      { program: GM.brass, channel: 2, volume: 92, pan: 78, notes: join('brass'), reverb: 55 },
      { program: GM.choir, channel: 3, volume: 86, notes: join('choir'), reverb: 80 },
      { program: GM.horn, channel: 4, volume: 104, pan: 60, notes: join('horn'), reverb: 70 },
    ],
  };
}

// ---- "bergele": 100 BPM, 42 bars (≈ 103 s) ----

const A1 = [['A4', 1], ['D5', 1], ['F#5', 1], ['E5', 0.5], ['D5', 0.5], ['E5', 1], ['F#5', 0.5], ['G5', 0.5], ['A5', 2],
  ['B5', 1], ['A5', 0.5], ['G5', 0.5], ['F#5', 1], ['E5', 1], ['D5', 1], ['E5', 1], ['F#5', 2]];
const A2 = [['A5', 1], ['G5', 0.5], ['F#5', 0.5], ['E5', 1], ['D5', 1], ['C#5', 1], ['D5', 0.5], ['E5', 0.5], ['A4', 2],
  ['B4', 1], ['D5', 0.5], ['G5', 0.5], ['F#5', 1], ['E5', 1], ['D5', 3], ['-', 1]];
const B1 = [['F#5', 1], ['F#5', 0.5], ['G5', 0.5], ['A5', 1], ['F#5', 1], ['G5', 1], ['F#5', 0.5], ['E5', 0.5], ['D5', 2],
  ['E5', 1], ['E5', 0.5], ['F#5', 0.5], ['G5', 1], ['E5', 1], ['F#5', 1], ['E5', 0.5], ['D5', 0.5], ['C#5', 2]];
const B2 = [['B4', 1], ['D5', 0.5], ['F#5', 0.5], ['B5', 2], ['A5', 1], ['G5', 0.5], ['F#5', 0.5], ['E5', 2],
  ['D5', 1], ['F#5', 1], ['A5', 1], ['G5', 0.5], ['E5', 0.5], ['D5', 3], ['-', 1]];
const CH_A = ['D', 'A', 'G', 'D', 'D', 'A', 'G', 'D'];
const CH_B = ['Bm', 'G', 'Em', 'A', 'Bm', 'A', 'D', 'D'];
const TRI = { D: ['D', 'F#', 'A'], A: ['A', 'C#', 'E'], G: ['G', 'B', 'D'], Bm: ['B', 'D', 'F#'], Em: ['E', 'G', 'B'] };
const BASS = { D: 'D', A: 'A', G: 'G', Bm: 'B', Em: 'E' };

// The band under 8 bars of chords from beat `at`: bass on 1 and 3, accordion off-beats, kick and snare.
function band(chords, at, full, out) {
  chords.forEach((c, i) => {
    const b = at + 4 * i, root = BASS[c];
    out.bass.push({ t: b, d: 0.9, n: note(`${root}2`), v: 96 }, { t: b + 2, d: 0.9, n: note(`${root}2`) + 7, v: 88 });
    for (const off of [1, 3]) out.acc.push(...chord(TRI[c].map((x) => `${x}4`), b + off, 0.45, 68));
    out.drums.push({ t: b, d: 0.3, n: DRUM.kick, v: 96 }, { t: b + 2, d: 0.3, n: DRUM.kick, v: 88 });
    if (full) out.drums.push({ t: b + 1, d: 0.3, n: DRUM.snare, v: 64 }, { t: b + 3, d: 0.3, n: DRUM.snare, v: 64 },
      { t: b + 1.5, d: 0.2, n: DRUM.tamb, v: 52 }, { t: b + 3.5, d: 0.2, n: DRUM.tamb, v: 52 });
    out.pad.push(...chord(TRI[c].map((x) => `${x}3`), b, 3.9, full ? 44 : 36));
  });
}

// The bars 9-11 (21.6-28.8 s) hold only a soft pad and a slow harp: room for the two shofar calls.
export const BERGELE_QUIET = { from: 21.6, to: 28.8 };

export function bergeleSong() {
  const out = { mel: [], vln: [], bass: [], acc: [], drums: [], pad: [], harp: [] };
  out.acc.push(...chord(['D4', 'F#4', 'A4'], 0, 0.45, 70), ...chord(['D4', 'F#4', 'A4'], 1, 0.45, 60),
    ...chord(['A3', 'C#4', 'E4'], 2, 0.45, 70), ...chord(['A3', 'C#4', 'E4'], 3, 0.45, 60));
  out.bass.push({ t: 0, d: 1.8, n: note('D2'), v: 90 }, { t: 2, d: 1.8, n: note('A1'), v: 90 });
  // bars 1-8: the tune on the clarinet
  out.mel.push(...line(A1, 4, 96), ...line(A2, 20, 96));
  band(CH_A, 4, false, out);
  // bars 9-11: the quiet for the shofar
  for (const [i, c] of [['D', 'D'], ['G', 'G'], ['A', 'A']].entries()) {
    out.pad.push(...chord(TRI[c[0]].map((x) => `${x}3`), 36 + 4 * i, 3.95, 40));
    out.harp.push(...line(TRI[c[0]].map((x) => [`${x}4`, 1]).concat([[`${TRI[c[0]][0]}5`, 1]]), 36 + 4 * i, 40, 1.6));
  }
  // bars 12-19: the climbing tune on the violin, the band in full
  out.vln.push(...line(B1, 48, 92), ...line(B2, 64, 92));
  band(CH_B, 48, true, out);
  // bars 20-27: the tune again, clarinet and violin together
  out.mel.push(...line(A1, 80, 100), ...line(A2, 96, 100));
  out.vln.push(...line(A1, 80, 80), ...line(A2, 96, 80));
  band(CH_A, 80, true, out);
  // bars 28-35: the climb again
  out.vln.push(...line(B1, 112, 96), ...line(B2, 128, 96));
  out.mel.push(...line(B1.map(([n, d]) => [n === '-' ? n : n.replace(/\d/, (o) => String(Number(o) - 1)), d]), 112, 80));
  band(CH_B, 112, true, out);
  // bars 36-39: the last turn of the tune; bars 40-41: the closing chord
  out.mel.push(...line(A2, 144, 100));
  out.vln.push(...line(A2, 144, 88));
  band(CH_A.slice(4), 144, true, out);
  out.mel.push({ t: 160, d: 6, n: note('D5'), v: 96 });
  out.vln.push({ t: 160, d: 6, n: note('A5'), v: 90 });
  out.pad.push(...chord(['D3', 'F#3', 'A3', 'D4'], 160, 7, 60));
  out.bass.push({ t: 160, d: 6, n: note('D2'), v: 100 });
  out.drums.push({ t: 160, d: 3, n: DRUM.crash, v: 90 }, { t: 160, d: 0.5, n: DRUM.kick, v: 110 });
  return {
    bpm: 100,
    beats: 168,
    tracks: [
      { program: GM.clarinet, channel: 0, volume: 104, pan: 54, notes: out.mel, reverb: 55 },
      { program: GM.violin, channel: 1, volume: 98, pan: 76, notes: out.vln, reverb: 60 },
      { program: GM.bass, channel: 2, volume: 100, notes: out.bass, reverb: 30 },
      { program: GM.accordion, channel: 3, volume: 70, pan: 40, notes: out.acc, reverb: 40 },
      { channel: 9, volume: 92, notes: out.drums, reverb: 40 },
      { program: GM.slowStrings, channel: 4, volume: 84, notes: out.pad, reverb: 80 },
      { program: GM.harp, channel: 5, volume: 80, pan: 88, notes: out.harp, reverb: 80 },
    ],
  };
}

// ---- The cloud music: 72 BPM, 20 bars (≈ 67 s), rising ----

export function cloudSong() {
  const prog = ['F', 'C', 'Dm', 'Bb', 'F', 'C', 'Bb', 'C'];
  const tri = { F: ['F', 'A', 'C'], C: ['C', 'E', 'G'], Dm: ['D', 'F', 'A'], Bb: ['Bb', 'D', 'F'], G: ['G', 'B', 'D'], Am: ['A', 'C', 'E'] };
  const bars = [...prog, ...prog, 'Dm', 'Bb', 'C', 'F'];
  const pad = [], harp = [], choir = [], cel = [], bass = [];
  bars.forEach((c, i) => {
    const b = 4 * i, lift = i >= 8 ? 1 : 0;
    pad.push(...chord(tri[c].map((x) => `${x}3`), b, 3.95, 50 + 2 * i));
    bass.push({ t: b, d: 3.9, n: note(`${tri[c][0]}2`), v: 76 });
    const arp = [...tri[c].map((x) => `${x}4`), `${tri[c][0]}5`, ...tri[c].map((x) => `${x}5`).reverse(), `${tri[c][1]}4`];
    harp.push(...line(arp.map((n) => [n, 0.5]), b, 58 + 2 * i, 1.8));
    if (lift) choir.push(...chord(tri[c].map((x) => `${x}4`), b, 3.95, 46 + 2 * i));
  });
  const tune = [['C5', 2], ['F5', 2], ['E5', 1.5], ['D5', 0.5], ['C5', 2], ['D5', 2], ['F5', 2], ['G5', 3], ['-', 1],
    ['A5', 2], ['G5', 1], ['F5', 1], ['E5', 2], ['C5', 2], ['D5', 1.5], ['E5', 0.5], ['F5', 2], ['G5', 4]];
  cel.push(...line(tune, 16, 84), ...line(tune, 48, 92));
  cel.push({ t: 80, d: 6, n: note('F5'), v: 90 }, { t: 80, d: 6, n: note('A5'), v: 80 });
  return {
    bpm: 72,
    beats: 86,
    tracks: [
      { program: GM.slowStrings, channel: 0, volume: 92, notes: pad, reverb: 90 },
      { program: GM.harp, channel: 1, volume: 88, pan: 44, notes: harp, reverb: 80 },
      { program: GM.choir, channel: 2, volume: 84, notes: choir, reverb: 100, chorus: 30 },
      { program: GM.celesta, channel: 3, volume: 96, pan: 80, notes: cel, reverb: 90 },
      { program: GM.cello, channel: 4, volume: 78, notes: bass, reverb: 70 },
    ],
  };
}

// ---- The boss's hit and death ----

export function hitSound() {
  return {
    bpm: 120,
    tracks: [
      { program: GM.hit, channel: 0, volume: 120, notes: chord(['D3', 'A3', 'D4'], 0, 0.6, 124), reverb: 60 },
      { program: GM.timpani, channel: 1, volume: 120, notes: [{ t: 0, d: 0.8, n: note('D2'), v: 127 }], reverb: 50 },
      { channel: 9, volume: 120, notes: [{ t: 0, d: 0.5, n: DRUM.kick, v: 127 }, { t: 0, d: 1, n: DRUM.crash, v: 96 }, { t: 0, d: 0.4, n: DRUM.floorTom, v: 120 }], reverb: 50 },
    ],
  };
}

// About 2.7 s: a great stroke, falling brass and a timpani roll, a last crash and a low ring.
export function deathSound() {
  const roll = Array.from({ length: 16 }, (_, i) => ({ t: 0.4 + i * 0.125, d: 0.12, n: note('D2'), v: 70 + i * 3 }));
  const fall = line([['A4', 0.5], ['F4', 0.5], ['D4', 0.5], ['A3', 0.5], ['F3', 0.5], ['D3', 1.6]], 0.1, 110, 1);
  return {
    bpm: 120,
    tracks: [
      { program: GM.hit, channel: 0, volume: 124, notes: [...chord(['D3', 'F3', 'A3', 'D4'], 0, 0.8, 127), ...chord(['D2', 'A2', 'D3'], 4.2, 1.2, 120)], reverb: 70 },
      { program: GM.brass, channel: 1, volume: 110, notes: fall, reverb: 70 },
      { program: GM.timpani, channel: 2, volume: 120, notes: [...roll, { t: 4.2, d: 1.2, n: note('D2'), v: 127 }], reverb: 60 },
      { channel: 9, volume: 120, notes: [{ t: 0, d: 1, n: DRUM.crash, v: 110 }, { t: 0, d: 0.5, n: DRUM.kick, v: 127 },
        { t: 4.2, d: 1.2, n: DRUM.crash, v: 120 }, { t: 4.2, d: 0.5, n: DRUM.kick, v: 127 }], reverb: 70 },
      { program: GM.choir, channel: 3, volume: 90, notes: line([['F4', 1.5], ['D4', 1.5], ['A3', 2.4]], 0, 80, 1), reverb: 90 },
    ],
  };
}
