// The fight's sounds: the ring announcer's intro, the punch, the winner's call, and the clip's own crowd.
// Bells and the punch's drums are General MIDI instruments played by the music kit; the crowd (murmur,
// claps and cheers) is made of voices and hands (`crowd.mjs`); the announcer is espeak-ng's fullest man's
// voice, close to the microphone and ringing in the hall. Each line starts exactly on the time the film
// room's timeline expects.
import { midiFile, renderMidi, mixInto, loopSeamless, RATE } from '../kit/music.mjs';
import { speak, soxShape, breathIn } from '../kit/speech.mjs';
import { seeded } from '../kit/random.mjs';
import { PUNCHES, SECONDS } from './bout.mjs';
import { crowd } from './crowd.mjs';

const BELLS = 14, DRUMS = 9;
const BPM = 60; // one beat a second: note times below are plain seconds

const ring = (t) => [0, 0.32, 0.64].map((d) => ({ t: t + d, d: 0.9, n: 84, v: 120 }));
// A glove landing: the kick drum, a low tom and a slap.
const thud = (t) => [{ t, d: 0.2, n: 36, v: 127 }, { t, d: 0.2, n: 41, v: 110 }, { t: t + 0.005, d: 0.1, n: 39, v: 90 }];

async function render(tracks, seconds) {
  return renderMidi(midiFile({ bpm: BPM, tracks }), { seconds, gain: 0.6 });
}

// The announcer: a dark, wide-ranging voice, drawn out as a ring announcer does; the microphone's
// closeness (a fuller low end, presence at 3 kHz) and the hall's reverberation.
const ANNOUNCER = { voice: 'en-us+m7', speed: 128, pitch: 34, amplitude: 170 };
async function hallVoice(text, opts = {}) {
  return soxShape(await speak(text, { ...ANNOUNCER, ...opts }),
    ['highpass', '90', 'bass', '+5', '150', 'equalizer', '3000', '1.2q', '+3', 'treble', '-2', '7000', 'reverb', '45', '50', '70', '100', '12']);
}

// The announcer's lines into `out`, each starting at its time, a breath taken before each that has room.
async function announce(out, lines, rng) {
  let free = 0;
  for (const [at, text, opts] of lines) {
    const inhale = breathIn(rng, { seconds: 0.32, level: 0.09 });
    if (at - free > 0.4) mixInto(out, [inhale], at - 0.36);
    const voice = await hallVoice(text, opts);
    mixInto(out, voice, at, 1.1);
    let end = voice[0].length - 1;
    while (end > 0 && Math.abs(voice[0][end]) < 0.01) end--;
    free = at + end / RATE;
  }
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
  ], INTRO_SECONDS);
  mixInto(out, await crowd(INTRO_SECONDS, { seed: 'box-intro', murmur: 0.5, applause: [
    { t: 0, d: 2.2, v: 0.55 }, { t: 3.9, d: 2.3, v: 0.8 }, { t: 6.3, d: 2.8, v: 0.85 }, { t: 10.5, d: 1.5, v: 1 },
  ] }));
  await announce(out, INTRO_LINES, seeded('box-intro-breath'));
  return out;
}

export const WIN_LINES = [[1.2, 'And the winner is'], [3.5, 'Tarvo Kelsh!', { speed: 100, pitch: 40 }]];
export const WIN_SECONDS = 8.6;

export async function winSound() {
  const out = await render([{ program: BELLS, channel: 0, volume: 100, notes: ring(0) }], WIN_SECONDS);
  mixInto(out, await crowd(WIN_SECONDS, { seed: 'box-win', murmur: 0.5, applause: [{ t: 3.6, d: 4.8, v: 1 }, { t: 4.6, d: 3.6, v: 0.8 }] }));
  await announce(out, WIN_LINES, seeded('box-win-breath'));
  return out;
}

export async function punchSound() {
  return render([{ channel: DRUMS, volume: 127, reverb: 20, notes: thud(0.01) }], 0.45);
}

// The clip's own sound: the crowd's murmur all through, a roar and a thud on each punch; its tail is
// folded into its head so the looping clip's sound runs on without a seam.
export async function crowdTrack() {
  const fold = 0.5;
  const out = await render([{ channel: DRUMS, volume: 120, reverb: 30, notes: PUNCHES.flatMap((p) => thud(p.t)) }], SECONDS + fold);
  mixInto(out, await crowd(SECONDS + fold, { seed: 'box-clip', murmur: 0.8, applause: PUNCHES.map((p) => ({ t: p.t + 0.05, d: 1.1, v: 0.9 })) }));
  const looped = loopSeamless(out, fold);
  if (looped[0].length !== SECONDS * RATE) throw new Error('crowd track: wrong length');
  return looped;
}
