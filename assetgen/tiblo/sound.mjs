// The late riser's sound, laid on her scene's timeline: the clock ticking fast while the morning races by,
// her snoring, one bong of the clock at one o'clock, a yawn and "good morning", slow steps, and the door.
// Wood block, bell and drums are General MIDI instruments; the snore and the door's creak are synthesized;
// the yawn is espeak-ng.
import { midiFile, renderMidi, mixInto, RATE } from '../kit/music.mjs';
import { speak, soxShape } from '../kit/speech.mjs';
import { seeded } from '../kit/random.mjs';

export const TIBLO_T = { stop: 5.6, sit: 6.7, say: 7.4, edge: 9.0, walk: 10.0, door: 12.1, out: 12.4 };
export const SECONDS = 13;

const stereo = (n) => [new Float32Array(n), new Float32Array(n)];

// A snore: a low rattling breath in, a soft breath out.
function snore(rng) {
  const n = Math.round(2.2 * RATE), out = stereo(n);
  let lp = 0, phase = 0;
  for (let i = 0; i < n; i++) {
    const t = i / RATE;
    const inhale = t < 1.1 ? Math.sin((Math.PI * t) / 1.1) : 0;
    const exhale = t >= 1.25 && t < 2.1 ? Math.sin((Math.PI * (t - 1.25)) / 0.85) : 0;
    phase += (58 + 10 * inhale) / RATE;
    const rattle = (phase % 1) < 0.18 ? 1 : 0;
    lp += 0.08 * (rng.range(-1, 1) - lp);
    const v = inhale * (0.5 * rattle * lp * 6 + 0.25 * lp) + exhale * 0.35 * lp;
    out[0][i] = out[1][i] = v * 0.5;
  }
  return out;
}

// The door: a creaking hinge (a stick-slip squeak gliding down), then the latch.
function creak(rng) {
  const n = Math.round(0.6 * RATE), out = stereo(n);
  let phase = 0;
  for (let i = 0; i < n; i++) {
    const t = i / RATE, f = 520 - 260 * t + 40 * Math.sin(37 * t) + rng.range(-30, 30);
    phase += f / RATE;
    const env = Math.sin((Math.PI * t) / 0.6);
    const v = ((phase % 1) < 0.12 ? 1 : -0.12) * env * 0.12;
    out[0][i] = v; out[1][i] = v * 0.8;
  }
  return out;
}

export async function tibloSound() {
  const rng = seeded('tiblo-friday');
  const ticks = [];
  for (let t = 0.05; t < TIBLO_T.stop; t += 0.25) ticks.push({ t, d: 0.05, n: ticks.length % 2 ? 77 : 76, v: 70 });
  for (let t = TIBLO_T.stop + 1; t < SECONDS; t += 1) ticks.push({ t, d: 0.05, n: 76, v: 45 });
  const steps = [];
  for (let t = TIBLO_T.walk; t < TIBLO_T.door - 0.1; t += 0.55) steps.push({ t, d: 0.15, n: 41, v: 50 }, { t: t + 0.02, d: 0.1, n: 42, v: 25 });
  const out = await renderMidi(midiFile({ bpm: 60, tracks: [
    { channel: 9, volume: 100, reverb: 30, notes: [...ticks, ...steps, { t: TIBLO_T.door + 0.25, d: 0.2, n: 36, v: 90 }] },
    { program: 14, channel: 0, volume: 110, reverb: 60, notes: [{ t: TIBLO_T.stop, d: 3.5, n: 55, v: 120 }] },
  ] }), { seconds: SECONDS, gain: 0.6 });
  for (const t of [0.3, 2.9, 5.5]) mixInto(out, snore(rng), t, t > 5 ? 0.6 : 1);
  const yawn = await soxShape(await speak('Aaaaah... good morning', { voice: 'en-us+f2', speed: 105, pitch: 62, amplitude: 140 }),
    ['reverb', '25', 'gain', '-2']);
  mixInto(out, yawn, TIBLO_T.say, 1);
  mixInto(out, creak(rng), TIBLO_T.door - 0.1, 1);
  return out;
}
