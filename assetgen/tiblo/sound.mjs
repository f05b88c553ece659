// The late riser's sound, laid on her scene's timeline: the clock ticking fast while the morning races by,
// her snoring, one bong of the clock at one o'clock, a yawn and "good morning", slow steps, and the door.
// Wood block, bell and drums are General MIDI instruments; the snore (a fluttering breath through the
// throat's resonances) and the door's creak are synthesized;
// the yawn is espeak-ng.
import { midiFile, renderMidi, mixInto, RATE } from '../kit/music.mjs';
import { speak, soxShape } from '../kit/speech.mjs';
import { seeded } from '../kit/random.mjs';
import { filter, lowpass, highpass, bandpass, stereo } from '../kit/dsp.mjs';

export const TIBLO_T = { stop: 5.6, sit: 6.7, say: 7.4, edge: 9.0, walk: 10.0, door: 12.1, out: 12.4 };
export const SECONDS = 13;

// A snore: a breath in that rattles and a breath out that sighs. The rattle is the soft palate flapping
// in the airstream 20 to 40 times a second: each flap chops the breath into a puff and knocks a low thud,
// so the breath comes out as pulses, not hiss; the throat and nose shape it with their resonances (a deep
// one near 450 Hz, weaker ones higher up). The breath out flaps only at its start, then sighs through
// the nose, softer and brighter.
function snore(rng, { flap = 30, seconds = 2.3 } = {}) {
  const n = Math.round(seconds * RATE), breath = new Float32Array(n), knock = new Float32Array(n), sigh = new Float32Array(n);
  const inhale = 1.05 + rng.range(-0.1, 0.1), gap = 0.18, exhale = 0.9 + rng.range(-0.1, 0.1);
  let phase = 0, rate = flap, hiss = 0, depth = 1;
  for (let i = 0; i < n; i++) {
    const t = i / RATE;
    const inn = t < inhale ? Math.sin((Math.PI * t) / inhale) ** 0.8 : 0;
    const out = t >= inhale + gap && t < inhale + gap + exhale ? Math.sin((Math.PI * (t - inhale - gap)) / exhale) : 0;
    const flapping = inn + out * Math.max(0, 1 - (t - inhale - gap) / 0.3);
    phase += rate / RATE;
    if (phase >= 1) {
      // each flap a little different: rate and strength wander; the flap knocks the throat
      phase -= 1;
      rate = flap * (1 + 0.25 * inn) * rng.range(0.88, 1.12);
      depth = rng.range(0.7, 1);
      knock[i] = flapping * depth;
    }
    // the puff: the airway open for part of each flap, nearly shut for the rest
    const open = Math.sin(Math.PI * Math.min(1, phase / 0.5)) ** 2;
    hiss += 0.35 * (rng.range(-1, 1) - hiss);
    breath[i] = flapping * hiss * (0.08 + 0.92 * open * depth);
    sigh[i] = out * hiss;
  }
  // the throat's resonances over the chopped breath; the knocks ring its low wall; the sigh is nasal
  const body = filter(breath, lowpass(2200), highpass(80));
  const throat = filter(body, bandpass(450, 3)), nose = filter(body, bandpass(1100, 4)), mouth = filter(body, bandpass(2500, 5));
  const wall = filter(knock, bandpass(140, 2.5), bandpass(140, 2.5));
  const nasal = filter(sigh, bandpass(1600, 1.2), highpass(400));
  const v = body.map((b, i) => 0.3 * b + 1.3 * throat[i] + 0.6 * nose[i] + 0.25 * mouth[i] + 9 * wall[i] + 0.06 * nasal[i]);
  return [v, v.slice()];
}

// The door: a creaking hinge (a stick-slip squeak gliding down), then the latch.
function creak(rng) {
  const out = stereo(0.6), n = out[0].length;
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
  for (const [t, flap] of [[0.3, 28], [2.85, 33], [5.4, 24]]) mixInto(out, snore(rng, { flap }), t, t > 5 ? 0.6 : 1);
  const yawn = await soxShape(await speak('Aaaaah... good morning', { voice: 'en-us+f2', speed: 105, pitch: 62, amplitude: 140 }),
    ['reverb', '25', 'gain', '-2']);
  mixInto(out, yawn, TIBLO_T.say, 1);
  mixInto(out, creak(rng), TIBLO_T.door - 0.1, 1);
  return out;
}
