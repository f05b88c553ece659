// Children playing across the playground, far off: four children, each espeak-ng's lighter voices played a
// little fast (a smaller throat: higher pitch and formants together), calling to each other with rising and
// falling exclamations, and laughing in giggles of "ha" and "hee" that tumble down in pitch. Distance takes
// the lows and highs off, blurs them in the evening air and sets each child somewhere left or right.
import { speak, soxShape } from '../kit/speech.mjs';
import { mixInto } from '../kit/music.mjs';
import { RATE, resample, pan, stereo } from '../kit/dsp.mjs';

// voice, espeak pitch, how much faster the voice is played (a younger child: more)
const KIDS = [
  { voice: 'en-us+Alicia', pitch: 70, speed: 1.1, pan: -0.5 },
  { voice: 'en-us+anika', pitch: 75, speed: 1.16, pan: 0.35 },
  { voice: 'en-gb+f4', pitch: 85, speed: 1.12, pan: 0.7 },
  { voice: 'en-us+f3', pitch: 80, speed: 1.2, pan: -0.15 },
];

// What they call: the words and the shape of the voice (SSML prosody around the loud part).
const CALLS = [
  'Push me <prosody pitch="+40%">higher!</prosody>', '<prosody pitch="+30%">My turn!</prosody>',
  '<prosody pitch="+35%" rate="slow">Wheeee!</prosody>', 'Catch me <prosody pitch="+30%">if you can!</prosody>',
  'Over <prosody pitch="+40%">here!</prosody>', '<prosody pitch="+25%">Wait for me!</prosody>',
  'Mummy, <prosody pitch="+35%">look!</prosody>', '<prosody pitch="+30%">You\'re it!</prosody>',
  '<prosody pitch="+40%" rate="slow">Again!</prosody>', 'Come <prosody pitch="+30%">on!</prosody>',
  'Ready or <prosody pitch="+35%">not!</prosody>', '<prosody pitch="+30%">Me too!</prosody>',
];

const say = async (kid, text, extra = {}) => {
  const [l] = await speak(`<speak>${text}</speak>`, { voice: kid.voice, pitch: kid.pitch, speed: 165, amplitude: 120, markup: true, ...extra });
  return resample(l, kid.speed);
};

// A giggle: one "ha" or "hee" said once, played again and again a little lower and softer each time.
async function giggle(kid, rng) {
  const syllable = await say(kid, rng.pick(['hah', 'heh', 'hee']), { speed: 210 });
  const n = rng.int(4, 8), step = rng.range(0.13, 0.18);
  const out = new Float32Array(Math.ceil((n * step + 0.5) * RATE));
  for (let i = 0; i < n; i++) {
    const s = resample(syllable, rng.range(1.08, 1.18) - i * 0.03);
    const at = Math.round(i * step * rng.range(0.95, 1.05) * RATE), g = 1 - 0.09 * i;
    for (let j = 0; j < s.length && at + j < out.length; j++) out[at + j] += s[j] * g;
  }
  return out;
}

// The children over `seconds` → [left, right]: a call or a giggle every two to four seconds.
export async function children(seconds, rng) {
  const dry = stereo(seconds);
  let last = -1;
  for (let t = rng.range(0.5, 2); t < seconds - 2.5; t += rng.range(1.6, 4.2)) {
    let k = rng.int(0, KIDS.length - 1);
    if (k === last) k = (k + 1) % KIDS.length;
    last = k;
    const kid = KIDS[k];
    const voice = rng.chance(0.35) ? await giggle(kid, rng) : await say(kid, rng.pick(CALLS));
    mixInto(dry, pan(voice, kid.pan + rng.range(-0.15, 0.15), rng.range(0.5, 1)), t);
  }
  // far off: thinner, duller and blurred by the air, mostly reverberation
  return soxShape(dry, ['highpass', '350', 'lowpass', '2800', 'reverb', '40', '70', '45', '100', '15', 'gain', '-6']);
}
