// The song the men sing at the table: a festive tune in D minor at 120 beats a minute, sixteen bars (32 s)
// from the first beat at 0 s, sung by a men's choir in two voices over a band of clarinet, accordion,
// bass and drums (oom-pah on the beat). It is rendered a little past its end with its first bars played
// again, and that tail is crossfaded into the head, so the file loops without a seam and on the beat.
import { midiFile, renderMidi, encodeMp3 } from '../kit/music.mjs';

export const BPM = 120;
export const BARS = 16;
const BEATS = BARS * 4;
const LOOP_SECONDS = 1.5;

const NOTE = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
// 'A3', 'Bb3', 'C#4' → MIDI note number
const midi = (name) => {
  const m = /^([A-G])(b|#)?(-?\d)$/.exec(name);
  return 12 * (Number(m[3]) + 1) + NOTE[m[1]] + (m[2] === 'b' ? -1 : m[2] === '#' ? 1 : 0);
};

// The tune, bar by bar: [note, beats] (null = rest). Four phrases: A, A', B, B'.
const BAR = {
  a1: [['A3', 1], ['A3', 0.5], ['Bb3', 0.5], ['A3', 1], ['G3', 1]],
  a2: [['F3', 0.5], ['G3', 0.5], ['A3', 1], ['D3', 2]],
  a3: [['F3', 1], ['E3', 0.5], ['F3', 0.5], ['G3', 1], ['A3', 1]],
  a4: [['G3', 1], ['F3', 1], ['E3', 2]],
  a3b: [['F3', 1], ['G3', 0.5], ['A3', 0.5], ['Bb3', 1], ['G3', 1]],
  a4b: [['A3', 0.5], ['G3', 0.5], ['F3', 0.5], ['E3', 0.5], ['D3', 2]],
  b1: [['D4', 1], ['D4', 0.5], ['C4', 0.5], ['Bb3', 1], ['A3', 1]],
  b2: [['Bb3', 0.5], ['C4', 0.5], ['D4', 1], ['A3', 2]],
  b3: [['G3', 1], ['Bb3', 0.5], ['A3', 0.5], ['G3', 1], ['F3', 1]],
  b4: [['E3', 1], ['F3', 0.5], ['G3', 0.5], ['A3', 2]],
  b3b: [['G3', 1], ['Bb3', 0.5], ['A3', 0.5], ['G3', 0.5], ['F3', 0.5], ['E3', 1]],
  b4b: [['D3', 2], [null, 2]],
};
const TUNE = ['a1', 'a2', 'a3', 'a4', 'a1', 'a2', 'a3b', 'a4b', 'b1', 'b2', 'b3', 'b4', 'b1', 'b2', 'b3b', 'b4b'];
// One chord a bar (two where a pair is given): root and chord tones as pitch classes.
const CHORD = {
  Dm: [2, 5, 9], Gm: [7, 10, 2], F: [5, 9, 0], A7: [9, 1, 4, 7], C: [0, 4, 7], Bb: [10, 2, 5],
};
const HARMONY = ['Dm', 'Dm', 'F', 'A7', 'Dm', 'Dm', 'Gm', ['A7', 'Dm'], 'Gm', 'Dm', 'Gm', 'A7', 'Bb', 'Dm', ['Gm', 'A7'], 'Dm'];

// The chord sounding at beat b (within the sixteen bars).
const chordAt = (b) => {
  const h = HARMONY[Math.floor(b / 4) % BARS];
  return Array.isArray(h) ? h[(b % 4) < 2 ? 0 : 1] : h;
};

// The tune's notes from beat `from`, for `bars` bars, the first bar of the tune at `startBar`.
function tuneNotes(from, bars, startBar = 0) {
  const out = [];
  for (let i = 0; i < bars; i++) {
    let t = from + i * 4;
    for (const [name, d] of BAR[TUNE[(startBar + i) % BARS]]) {
      if (name) out.push({ t, d, n: midi(name) });
      t += d;
    }
  }
  return out;
}

// The second voice: the nearest chord tone at least a minor third under each melody note.
function lower(notes) {
  return notes.map((nt) => {
    const tones = CHORD[chordAt(nt.t % BEATS)];
    let n = nt.n - 3;
    while (!tones.includes(((n % 12) + 12) % 12)) n--;
    return { ...nt, n };
  });
}

// Oom-pah: bass on beats 1 and 3 (root, then fifth), accordion chords on 2 and 4; drums with it.
function band(beats) {
  const bass = [], chords = [], drums = [];
  for (let b = 0; b < beats; b++) {
    const c = CHORD[chordAt(b % BEATS)], root = c[0];
    if (b % 2 === 0) bass.push({ t: b, d: 0.9, n: 36 + ((b % 4 === 0 ? root : root + 7) % 12), v: 100 });
    else for (const pc of c.slice(0, 3)) chords.push({ t: b, d: 0.45, n: 57 + ((pc - 9 + 12) % 12), v: 70 });
    drums.push({ t: b, d: 0.2, n: b % 2 === 0 ? 36 : 38, v: b % 2 === 0 ? 96 : 72 });
    drums.push({ t: b + 0.5, d: 0.1, n: 42, v: 50 });
    if (b % 2 === 1) drums.push({ t: b + 0.5, d: 0.1, n: 54, v: 46 });
  }
  return { bass, chords, drums };
}

// The song as mixed samples: the sixteen bars and two more, cut LOOP_SECONDS past the end.
export async function songSamples() {
  const beats = BEATS + 8;
  const melody = [...tuneNotes(0, BARS), ...tuneNotes(BEATS, 2)];
  const sung = melody.map((nt) => ({ ...nt, d: nt.d * 0.94, v: 104 }));
  const { bass, chords, drums } = band(beats);
  const song = midiFile({
    bpm: BPM,
    tracks: [
      { program: 52, channel: 0, volume: 118, pan: 58, reverb: 60, notes: sung },
      { program: 53, channel: 1, volume: 96, pan: 72, reverb: 60, notes: lower(sung).map((n) => ({ ...n, v: 92 })) },
      { program: 52, channel: 2, volume: 70, pan: 64, reverb: 60, notes: sung.map((n) => ({ ...n, n: n.n - 12, v: 80 })) },
      { program: 71, channel: 3, volume: 74, pan: 40, reverb: 45, notes: melody.map((n) => ({ ...n, n: n.n + 12, d: n.d * 0.8, v: 78 })) },
      { program: 21, channel: 4, volume: 70, pan: 88, reverb: 35, notes: chords },
      { program: 32, channel: 5, volume: 100, pan: 64, reverb: 20, notes: bass },
      { channel: 9, volume: 84, pan: 64, reverb: 25, notes: drums },
    ],
  });
  return renderMidi(song, { seconds: (BEATS * 60) / BPM + LOOP_SECONDS, gain: 0.5 });
}

// The looped file: exactly sixteen bars long, its tail folded into its head.
export async function songMp3() {
  return encodeMp3(await songSamples(), { loop: LOOP_SECONDS, lufs: -16 });
}
