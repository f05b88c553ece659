// The evening playground's ambience for the swings room: a soft evening air, blackbirds singing their last
// songs, crickets starting up, and children laughing and calling across the playground, far off. A seamless
// loop (its tail folded into its head), mastered quietly because it plays under everything else.
import { midiFile, renderMidi, mixInto, encodeMp3, RATE } from '../kit/music.mjs';
import { speak, soxShape } from '../kit/speech.mjs';
import { seeded } from '../kit/random.mjs';

export const LOOP_SECONDS = 24;
const FOLD = 1.5, TOTAL = LOOP_SECONDS + FOLD;
const BIRD = 123;

// Birdsong: short bursts of the General MIDI bird, each a little phrase of rising and falling notes.
function birdNotes(rng) {
  const notes = [];
  for (let t = 0.6; t < TOTAL - 1; t += rng.range(1.8, 4.2)) {
    const base = rng.int(74, 86);
    for (let i = 0, n = rng.int(2, 5); i < n; i++) notes.push({ t: t + i * 0.16, d: 0.14, n: base + rng.int(-3, 5), v: rng.int(40, 75) });
  }
  return notes;
}

// Crickets: trains of 4.4 kHz chirps with a soft edge, left and right a little out of step.
function crickets(rng) {
  const out = [new Float32Array(Math.round(TOTAL * RATE)), new Float32Array(Math.round(TOTAL * RATE))];
  for (let c = 0; c < 2; c++) {
    for (let t = rng.range(0, 0.5); t < TOTAL - 0.2; t += rng.range(0.55, 0.8)) {
      for (let k = 0; k < 3; k++) {
        const start = Math.round((t + k * 0.045) * RATE), len = Math.round(0.03 * RATE);
        for (let i = 0; i < len && start + i < out[c].length; i++) {
          out[c][start + i] += 0.012 * Math.sin(Math.PI * i / len) * Math.sin(2 * Math.PI * (4400 + c * 130) * i / RATE);
        }
      }
    }
  }
  return out;
}

// Evening air: brown-ish noise, very soft.
function air(rng) {
  const n = Math.round(TOTAL * RATE);
  const out = [new Float32Array(n), new Float32Array(n)];
  for (const ch of out) {
    let v = 0;
    for (let i = 0; i < n; i++) { v = v * 0.995 + rng.range(-1, 1) * 0.02; ch[i] = v * 0.35; }
  }
  return out;
}

const CALLS = [
  ['Wheee!', 96], ['Push me higher!', 88], ['Ha ha ha!', 92], ['My turn!', 85], ['Again, again!', 90],
  ['Catch me!', 94], ['Look at me!', 86], ['Wheee!', 99],
];

// Children far off: each call said in a child's high voice, muffled by distance and the evening air.
async function children(rng) {
  const out = [new Float32Array(Math.round(TOTAL * RATE)), new Float32Array(Math.round(TOTAL * RATE))];
  let t = 1.2;
  for (const [text, pitch] of CALLS) {
    const voice = await speak(text, { voice: rng.chance(0.5) ? 'en-us+f2' : 'en-us+f4', speed: 165, pitch, amplitude: 120 });
    const far = await soxShape(voice, ['lowpass', '2600', 'reverb', '60', '50', '100', 'gain', '-6']);
    const pan = rng.range(0.2, 0.8);
    mixInto(out, [far[0].map((v) => v * (1 - pan) * 2), far[1].map((v) => v * pan * 2)], t, 0.5);
    t += rng.range(2.2, 3.4);
    if (t > TOTAL - 2) break;
  }
  return out;
}

export async function playgroundEvening() {
  const rng = seeded('playground-evening');
  const birds = await renderMidi(midiFile({ bpm: 60, tracks: [{ program: BIRD, channel: 0, volume: 90, reverb: 90, pan: 40, notes: birdNotes(rng) }] }), { seconds: TOTAL });
  const mix = air(rng);
  mixInto(mix, birds, 0, 0.8);
  mixInto(mix, crickets(rng), 0, 1);
  mixInto(mix, await children(rng), 0, 1);
  return mix;
}

export default {
  name: 'ambience',
  needs: { programs: ['fluidsynth', 'ffmpeg', 'espeak-ng', 'sox'] },
  async make(out) {
    out.file('assets/music/playground-evening.mp3',
      await encodeMp3(await playgroundEvening(), { loop: FOLD, lufs: -24, peakDb: -6, bitrate: '128k' }));
  },
};
