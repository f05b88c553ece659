// The song the men sing at the table: "Vesamachta bechagecha", a festive tune in D minor at 120 beats a
// minute, sixteen bars (32 s) from the first beat at 0 s, its words sung by five men in two voices (the
// singer kit holds espeak-ng's syllables on the notes; each man a little off the others in time and pitch,
// with his own vibrato) over a band of clarinet, accordion, bass and drums (oom-pah on the beat). It is made
// a little past its end with its first bars again, and that tail is crossfaded into the head, so the file
// loops without a seam, on the beat and at an even level.
import { midiFile, renderMidi, encodeMp3, mixInto } from '../kit/music.mjs';
import { speak, soxShape } from '../kit/speech.mjs';
import { RATE, pan, stereo } from '../kit/dsp.mjs';
import { seeded } from '../kit/random.mjs';
import { analyse, sing, trim } from './singer.mjs';

export const BPM = 120;
export const BARS = 16;
const BEATS = BARS * 4;
const LOOP_SECONDS = 1.5;
const SECONDS = (BEATS * 60) / BPM + LOOP_SECONDS;
const beat = (b) => (b * 60) / BPM;

const NOTE = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
// 'A3', 'Bb3', 'C#4' → MIDI note number
const midi = (name) => {
  const m = /^([A-G])(b|#)?(-?\d)$/.exec(name);
  return 12 * (Number(m[3]) + 1) + NOTE[m[1]] + (m[2] === 'b' ? -1 : m[2] === '#' ? 1 : 0);
};
const hz = (n) => 440 * 2 ** ((n - 69) / 12);

// The tune, bar by bar, with its words: [syllable, note, beats]; a syllable of '-' goes on singing the one
// before it (a slur). Four phrases, A, A', B, B', each "ve-sa-mach-ta be-cha-ge-cha, ve-ha-yi-ta ach
// sa-me-ach"; the last bar holds its "ach" to the end, so the song runs on into its first beat again.
const BAR = {
  a1: [['ve', 'A3', 1], ['sa', 'A3', 0.5], ['mach', 'Bb3', 0.5], ['ta', 'A3', 1], ['be', 'G3', 1]],
  a2: [['cha', 'F3', 0.5], ['ge', 'G3', 0.5], ['-', 'A3', 1], ['cha', 'D3', 2]],
  a3: [['ve', 'F3', 1], ['ha', 'E3', 0.5], ['yi', 'F3', 0.5], ['ta', 'G3', 1], ['ach', 'A3', 1]],
  a4: [['sa', 'G3', 1], ['me', 'F3', 1], ['ach', 'E3', 2]],
  a3b: [['ve', 'F3', 1], ['ha', 'G3', 0.5], ['yi', 'A3', 0.5], ['ta', 'Bb3', 1], ['ach', 'G3', 1]],
  a4b: [['sa', 'A3', 0.5], ['-', 'G3', 0.5], ['me', 'F3', 0.5], ['-', 'E3', 0.5], ['ach', 'D3', 2]],
  b1: [['ve', 'D4', 1], ['sa', 'D4', 0.5], ['mach', 'C4', 0.5], ['ta', 'Bb3', 1], ['be', 'A3', 1]],
  b2: [['cha', 'Bb3', 0.5], ['ge', 'C4', 0.5], ['-', 'D4', 1], ['cha', 'A3', 2]],
  b3: [['ve', 'G3', 1], ['ha', 'Bb3', 0.5], ['yi', 'A3', 0.5], ['ta', 'G3', 1], ['ach', 'F3', 1]],
  b4: [['sa', 'E3', 1], ['me', 'F3', 0.5], ['-', 'G3', 0.5], ['ach', 'A3', 2]],
  b3b: [['ve', 'G3', 1], ['ha', 'Bb3', 0.5], ['yi', 'A3', 0.5], ['ta', 'G3', 0.5], ['ach', 'F3', 0.5], ['sa', 'E3', 1]],
  b4b: [['me', 'E3', 1], ['ach', 'D3', 3]],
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

// The sung syllables of the first `bars` bars, the tune starting over after its sixteenth:
// [{ text, t, notes: [{ t, d, n }] }], times in beats from the first beat.
function tuneSyllables(bars) {
  const out = [];
  for (let i = 0; i < bars; i++) {
    let t = i * 4;
    for (const [text, name, d] of BAR[TUNE[i % BARS]]) {
      const note = { t, d, n: midi(name) };
      if (text === '-') out.at(-1).notes.push(note);
      else out.push({ text, t, notes: [note] });
      t += d;
    }
  }
  return out;
}
// What the choir sings and the clarinet plays: the sixteen bars and two more, for the loop's crossfade.
const SUNG = tuneSyllables(BARS + 2);

// The second voice: the nearest chord tone at least a minor third under each melody note.
function lower(notes) {
  return notes.map((nt) => {
    const tones = CHORD[chordAt(nt.t % BEATS)];
    let n = nt.n - 3;
    while (!tones.includes(((n % 12) + 12) % 12)) n--;
    return { ...nt, n };
  });
}

// Oom-pah: bass on beats 1 and 3 (root, then fifth), accordion chords on 2 and 4; drums with it, and a
// snare fill in the last bar.
function band(beats) {
  const bass = [], chords = [], drums = [];
  for (let b = 0; b < beats; b++) {
    const c = CHORD[chordAt(b % BEATS)], root = c[0];
    if (b % 2 === 0) bass.push({ t: b, d: 0.9, n: 36 + ((b % 4 === 0 ? root : root + 7) % 12), v: 100 });
    else for (const pc of c.slice(0, 3)) chords.push({ t: b, d: 0.85, n: 57 + ((pc - 9 + 12) % 12), v: 70 });
    drums.push({ t: b, d: 0.2, n: b % 2 === 0 ? 36 : 38, v: b % 2 === 0 ? 96 : 72 });
    drums.push({ t: b + 0.5, d: 0.1, n: 42, v: 50 });
    if (b % 2 === 1) drums.push({ t: b + 0.5, d: 0.1, n: 54, v: 46 });
    // the last bar's snare leads back into the top of the song
    if (b % BEATS === BEATS - 2) for (const o of [0.5, 1.25, 1.5, 1.75]) drums.push({ t: b + o, d: 0.1, n: 38, v: 60 + 20 * o });
  }
  return { bass, chords, drums };
}

// How each syllable is said: espeak-ng's phonemes in its German voices (a held vowel, the Hebrew "ch").
const SAY = {
  ve: "v'e:", sa: "s'a:", mach: "m'ax", ta: "t'a:", be: "b'e:", cha: "x'a:", ge: "g'e:", ha: "h'a:",
  yi: "j'i:", ach: "'a:x", me: "m'e:",
};

// The men: voice, the espeak pitch he speaks at (near the part he sings), which part, how far off the
// beat (s) and the tune (cents) he is, his vibrato rate, where he sits.
const SINGERS = [
  { voice: 'de+m3', pitch: 90, part: 'tune', late: 0, cents: 0, vib: 5.4, pan: -0.25, gain: 1 },
  { voice: 'de+m1', pitch: 85, part: 'tune', late: 0.022, cents: 8, vib: 5.9, pan: 0.3, gain: 0.8 },
  { voice: 'de+m6', pitch: 95, part: 'tune', late: 0.012, cents: -7, vib: 5.1, pan: -0.6, gain: 0.7 },
  { voice: 'de+m2', pitch: 60, part: 'lower', late: 0.015, cents: -4, vib: 5.6, pan: 0.55, gain: 0.85 },
  { voice: 'de+m7', pitch: 55, part: 'lower', late: 0.03, cents: 6, vib: 5.2, pan: 0.05, gain: 0.7 },
];

// The pitch of a sung syllable t seconds after its start (its vowel `onset` seconds in, at the song's time
// t0): each note in turn with a quick glide between them, a small scoop up into the first, and a vibrato
// that grows on a held note.
function pitchPath(notes, t0, onset, man, rng) {
  const drift = rng.range(-6, 6), phase = rng.range(0, 6.28);
  return (ts) => {
    const t = ts - onset, at = t0 + t;
    let k = 0;
    while (k + 1 < notes.length && beat(notes[k + 1].t) <= at + 0.03) k++;
    let n = notes[k].n;
    const into = at - beat(notes[k].t);
    if (k > 0 && into < 0.06) n = notes[k - 1].n + (n - notes[k - 1].n) * Math.max(0, (into + 0.03) / 0.09);
    const scoop = t < 0.07 ? -0.35 * Math.min(1, 1 - t / 0.07) : 0;
    const vib = 0.22 * Math.sin(2 * Math.PI * man.vib * t + phase) * Math.min(1, Math.max(0, (t - 0.2) / 0.3));
    return hz(n + scoop + vib + (man.cents + drift) / 100);
  };
}

// One man's part over the song → mono samples; `said` holds his analysed syllables.
function singPart(man, said, syllables, rng) {
  const out = new Float32Array(Math.round(SECONDS * RATE));
  syllables.forEach((syl, i) => {
    const { x, an } = said[syl.text];
    const notes = man.part === 'tune' ? syl.notes : lower(syl.notes);
    const next = syllables[i + 1];
    const end = next ? next.t : syl.t + syl.notes.reduce((s, nt) => s + nt.d, 0);
    // the vowel on the beat: the consonant before it comes early; a breath's gap before a new phrase
    const vowelAt = beat(syl.t) + man.late + rng.range(-0.008, 0.008);
    const seconds = beat(end - syl.t) - (next && next.t % 16 === 0 && next.t % BEATS ? 0.1 : 0.02);
    const sung = sing(x, an, seconds + an.v0 / RATE, pitchPath(notes, beat(syl.t), an.v0 / RATE, man, rng));
    const accent = syl.t % 4 === 0 ? 1.15 : 0.9;
    const from = Math.round((vowelAt * RATE) - an.v0);
    const fadeOut = Math.round(0.04 * RATE);
    for (let j = 0; j < sung.length; j++) {
      const o = from + j;
      if (o < 0 || o >= out.length) continue;
      out[o] += sung[j] * accent * Math.min(1, (sung.length - j) / fadeOut);
    }
  });
  return out;
}

// The choir over the sixteen bars and two more → [left, right].
async function choir() {
  const rng = seeded('sukka-choir');
  const mix = stereo(SECONDS);
  for (const man of SINGERS) {
    const said = {};
    for (const [text, phonemes] of Object.entries(SAY)) {
      const [l] = await speak(`[[${phonemes}]]`, { voice: man.voice, pitch: man.pitch, speed: 90, amplitude: 100 });
      const x = trim(l);
      const an = analyse(x);
      // every syllable at one loudness, measured over its vowel
      let e = 0;
      for (let i = an.v0; i < an.v1; i++) e += x[i] * x[i];
      const k = 0.1 / Math.sqrt(e / (an.v1 - an.v0));
      said[text] = { x: x.map((v) => v * k), an };
    }
    mixInto(mix, pan(singPart(man, said, SUNG, rng), man.pan, man.gain));
  }
  // warmed and set in the sukkah: fuller lows, softer highs, a little room
  return soxShape(mix, ['bass', '+3', '180', 'treble', '-3', '4500', 'reverb', '35', '50', '60', '100', '8']);
}

// The band's notes: the tune on the clarinet an octave up, chords, bass and drums.
function bandMidi() {
  const melody = SUNG.flatMap((s) => s.notes);
  const { bass, chords, drums } = band(BEATS + 8);
  return midiFile({
    bpm: BPM,
    tracks: [
      { program: 71, channel: 3, volume: 70, pan: 40, reverb: 45, notes: melody.map((n) => ({ ...n, n: n.n + 12, d: n.d * 0.8, v: 74 })) },
      { program: 21, channel: 4, volume: 70, pan: 88, reverb: 35, notes: chords },
      { program: 32, channel: 5, volume: 100, pan: 64, reverb: 20, notes: bass },
      { channel: 9, volume: 84, pan: 64, reverb: 25, notes: drums },
    ],
  });
}

// The song as mixed samples: the sixteen bars and two more, cut LOOP_SECONDS past the end.
export async function songSamples() {
  const mix = await renderMidi(bandMidi(), { seconds: SECONDS, gain: 0.5 });
  return mixInto(mix, await choir(), 0, 1.6);
}

// The looped file: exactly sixteen bars long, its tail folded into its head. It plays at up to 1.5 times
// inside the sukkah, so its peaks stay under -4.5 dBFS.
export async function songMp3() {
  return encodeMp3(await songSamples(), { loop: LOOP_SECONDS, lufs: -16, peakDb: -5 });
}
