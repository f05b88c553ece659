// The fight's sounds: the ring announcer's intro, the punch, the winner's call, and the clip's own crowd.
// Bells, applause and the punch's drums are General MIDI instruments played by the music kit; the
// announcer is espeak-ng in a hall. Each line starts exactly on the time the film room's timeline expects.
import { midiFile, renderMidi, mixInto, loopSeamless, RATE } from '../kit/music.mjs';
import { speak, soxShape } from '../kit/speech.mjs';
import { PUNCHES, SECONDS } from './bout.mjs';

const BELLS = 14, APPLAUSE = 126, DRUMS = 9;
const BPM = 60; // one beat a second: note times below are plain seconds

const ring = (t) => [0, 0.32, 0.64].map((d) => ({ t: t + d, d: 0.9, n: 84, v: 120 }));
// A wave of applause: overlapping notes so it swells and fades instead of stopping dead.
const cheer = (t, d, v = 90) => [0, 0.4, 0.9].map((o, i) => ({ t: t + o, d: d - o, n: 60 + i * 3, v: v - i * 10 }));
// A glove landing: the kick drum, a low tom and a slap.
const thud = (t) => [{ t, d: 0.2, n: 36, v: 127 }, { t, d: 0.2, n: 41, v: 110 }, { t: t + 0.005, d: 0.1, n: 39, v: 90 }];

async function render(tracks, seconds) {
  return renderMidi(midiFile({ bpm: BPM, tracks }), { seconds, gain: 0.6 });
}

const ANNOUNCER = { voice: 'en-us+announcer', speed: 128, pitch: 32, amplitude: 170 };
async function hallVoice(text, opts = {}) {
  return soxShape(await speak(text, { ...ANNOUNCER, ...opts }), ['bass', '+4', 'treble', '+2', 'reverb', '45', '50', '70']);
}

// Lines of the announcer and where each starts, in seconds.
export const INTRO_LINES = [
  [0.9, 'Ladies and gentlemen!'],
  [2.25, 'In the red corner'],
  [3.67, 'Teppo!', { speed: 105, pitch: 42 }],
  [4.55, 'And in the blue corner'],
  [6.04, 'Tarvo Kelsh!', { speed: 105, pitch: 40 }],
  [9.22, 'Round one!', { speed: 115 }],
  [10.38, 'Box!', { speed: 110, pitch: 44 }],
];
export const INTRO_SECONDS = 12;

export async function introSound() {
  const out = await render([
    { program: BELLS, channel: 0, volume: 100, notes: [...ring(0), ...ring(10.38).slice(0, 1)] },
    { program: APPLAUSE, channel: 1, volume: 70, reverb: 70, notes: [...cheer(0, 2.2, 70), ...cheer(3.9, 2.3), ...cheer(6.3, 2.8), ...cheer(10.5, 1.5, 100)] },
  ], INTRO_SECONDS);
  for (const [at, text, opts] of INTRO_LINES) mixInto(out, await hallVoice(text, opts), at, 1.1);
  return out;
}

export const WIN_LINES = [[1.2, 'And the winner is'], [3.5, 'Tarvo Kelsh!', { speed: 100, pitch: 40 }]];
export const WIN_SECONDS = 8.6;

export async function winSound() {
  const out = await render([
    { program: BELLS, channel: 0, volume: 100, notes: ring(0) },
    { program: APPLAUSE, channel: 1, volume: 80, reverb: 70, notes: [...cheer(3.6, 4.8, 105), ...cheer(4.6, 3.6, 95)] },
  ], WIN_SECONDS);
  for (const [at, text, opts] of WIN_LINES) mixInto(out, await hallVoice(text, opts), at, 1.1);
  return out;
}

export async function punchSound() {
  return render([{ channel: DRUMS, volume: 127, reverb: 20, notes: thud(0.01) }], 0.45);
}

// The clip's own sound: the crowd's murmur all through, a roar and a thud on each punch; its tail is
// folded into its head so the looping clip's sound runs on without a seam.
export async function crowdTrack() {
  const fold = 0.5;
  const murmur = [];
  for (let t = -1; t < SECONDS + fold; t += 0.7) murmur.push({ t: Math.max(0, t), d: 1.6, n: 55 + (Math.round(t * 10) % 5), v: 38 });
  const out = await render([
    { program: APPLAUSE, channel: 0, volume: 60, reverb: 80, notes: murmur },
    { program: APPLAUSE, channel: 1, volume: 85, reverb: 80, notes: PUNCHES.flatMap((p) => cheer(p.t + 0.05, 0.9, 100)) },
    { channel: DRUMS, volume: 120, reverb: 30, notes: PUNCHES.flatMap((p) => thud(p.t)) },
  ], SECONDS + fold);
  const looped = loopSeamless(out, fold);
  if (looped[0].length !== SECONDS * RATE) throw new Error('crowd track: wrong length');
  return looped;
}
