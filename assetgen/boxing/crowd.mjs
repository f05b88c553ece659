// The crowd round the ring, made of people: a murmur of many voices talking at once (espeak-ng's men and
// women at many pitches and speeds, far off across a hall and blended), hands clapping (every clapper his
// own hands' pitch and his own pace, so applause swells and thins as people join and stop) and cheers (a
// crowd of voices shouting at once). Everything is seeded; the voices are said once and reused.
import { speak, soxShape } from '../kit/speech.mjs';
import { mixInto } from '../kit/music.mjs';
import { RATE, filter, bandpass, lowpass, highpass, pan, resample, stereo } from '../kit/dsp.mjs';
import { seeded } from '../kit/random.mjs';

const CHATTER = [
  'Did you see him come in?', 'He is so small!', 'Look at the little one', 'This is going to be good',
  'My money is on the big one', 'Where are our seats?', 'Pass me the popcorn', 'What time does it start?',
  'I have never seen a fight like this', 'He has been training all year', 'Sit down, I cannot see',
  'Is that his uncle?', 'Quiet, it is starting', 'Who is winning?', 'Watch his left hand', 'Oh, this is fun',
];
const SHOUTS = ['Yeah!', 'Go!', 'Hey!', 'Whoa!', 'Come on!', 'Yes!', 'Go Teppo!', 'Wooo!', 'Hit him!', 'Ohhh!'];
const VOICES = ['en-us+m1', 'en-us+m3', 'en-gb+m2', 'en-us+m6', 'en-us+f2', 'en-gb+f3', 'en-us+m4', 'en-us+f5', 'en-gb+m7', 'en-us+f1'];

let said = null;
// The crowd's voices, said once: { chatter: [mono], shouts: [mono] }.
async function voices() {
  if (said) return said;
  const rng = seeded('boxing-crowd-voices');
  const chatter = [], shouts = [];
  for (const [i, line] of CHATTER.entries()) {
    const [l] = await speak(line, { voice: VOICES[i % VOICES.length], pitch: rng.int(25, 75), speed: rng.int(140, 190), amplitude: 100 });
    chatter.push(l);
  }
  for (const [i, line] of SHOUTS.entries()) {
    const [l] = await speak(line, { voice: VOICES[(i * 3) % VOICES.length], pitch: rng.int(60, 95), speed: rng.int(150, 200), amplitude: 160 });
    shouts.push(l);
  }
  said = { chatter, shouts };
  return said;
}

// One clap: a sharp crack of noise rung by the cupped hands' pitch.
function clap(out, at, hands, gain, rng) {
  const len = Math.round(0.05 * RATE), burst = new Float32Array(len);
  for (let i = 0; i < len; i++) burst[i] = rng.range(-1, 1) * Math.exp(-i / (RATE * rng.range(0.005, 0.011)));
  const rung = filter(burst, bandpass(hands, 1.6));
  const from = Math.round(at * RATE);
  for (let i = 0; i < len && from + i < out.length; i++) if (from + i >= 0) out[from + i] += rung[i] * gain;
}

// The crowd over `seconds` → [left, right]: `murmur` the chatter's level (0..1) and `applause`, a list of
// swells { t, d, v } (start, length, strength 0..1) in which people clap and shout.
export async function crowd(seconds, { murmur = 0.5, applause = [], seed = 'crowd' } = {}) {
  const rng = seeded(seed);
  const { chatter, shouts } = await voices();
  const talk = stereo(seconds), hands = stereo(seconds), cheer = stereo(seconds);
  // the murmur: everyone talking at their own pace, higher or lower, all through
  for (let k = 0; k < 14; k++) {
    const side = rng.range(-0.9, 0.9), rate = rng.range(0.88, 1.15);
    for (let t = rng.range(-1.5, 0.5); t < seconds; t += rng.range(0.2, 0.9)) {
      const line = resample(rng.pick(chatter), rate);
      mixInto(talk, pan(line, side, murmur * rng.range(0.5, 1)), t);
      t += line.length / RATE;
    }
  }
  for (const { t, d, v } of applause) {
    // clappers join over the first fifth of the swell and drop out over its end
    for (let k = 0, people = Math.round(30 * v); k < people; k++) {
      const pitch = rng.range(900, 2600), pace = rng.range(3.2, 5.2), side = rng.range(-1, 1), loud = rng.range(0.4, 1) * v;
      const from = t + rng.range(0, 0.2 * d), to = t + d * rng.range(0.65, 1);
      for (let c = from; c < to && c < seconds; c += (1 / pace) * rng.range(0.9, 1.1)) {
        const fade = Math.min(1, (to - c) / (0.3 * d));
        clap(hands[side < 0 ? 0 : 1], c, pitch, loud * fade * (0.6 + 0.4 * Math.abs(side)), rng);
        clap(hands[side < 0 ? 1 : 0], c + 0.0005, pitch, loud * fade * 0.4, rng);
      }
    }
    // shouts, most of them at the start of the swell
    for (let k = 0, n = Math.round(12 * v); k < n; k++) {
      const at = t + Math.min(d * 0.7, rng.range(0, 0.5) ** 2 * d);
      mixInto(cheer, pan(resample(rng.pick(shouts), rng.range(0.9, 1.12)), rng.range(-0.9, 0.9), v * rng.range(0.5, 1)), at);
    }
  }
  const mix = stereo(seconds);
  // the murmur far across the hall, dull and blurred; the shouts nearer; hands as they are, in the hall
  mixInto(mix, await soxShape(talk, ['highpass', '200', 'lowpass', '2200', 'reverb', '70', '60', '100', '100', '20']), 0, 0.35);
  mixInto(mix, await soxShape(cheer, ['highpass', '180', 'lowpass', '3500', 'reverb', '60', '50', '100', '100', '15']), 0, 0.5);
  mixInto(mix, [filter(hands[0], highpass(300), lowpass(7000)), filter(hands[1], highpass(300), lowpass(7000))], 0, 0.35);
  return mix;
}
