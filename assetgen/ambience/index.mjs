// The evening playground's ambience for the swings room: a soft evening air, birds singing their last
// songs, crickets starting up, and children laughing and calling across the playground, far off. A seamless
// loop over a minute long (its tail folded into its head), mastered quietly because it plays under
// everything else.
import { mixInto, encodeMp3 } from '../kit/music.mjs';
import { RATE, filter, lowpass, stereo } from '../kit/dsp.mjs';
import { seeded, valueNoise } from '../kit/random.mjs';
import { birdsong } from './birds.mjs';
import { crickets } from './crickets.mjs';
import { children } from './children.mjs';

export const LOOP_SECONDS = 64;
const FOLD = 2, TOTAL = LOOP_SECONDS + FOLD;

// Evening air: deep, soft noise that breathes with a slow, uneven breeze.
function air(rng) {
  const out = stereo(TOTAL);
  const breeze = valueNoise('playground-breeze');
  out.forEach((ch, c) => {
    const white = Float32Array.from(ch, () => rng.range(-1, 1));
    const soft = filter(white, lowpass(380), lowpass(600));
    for (let i = 0; i < ch.length; i++) ch[i] = soft[i] * 0.1 * (0.45 + 0.9 * breeze(i / RATE / 5, c * 7));
  });
  return out;
}

export async function playgroundEvening() {
  const rng = seeded('playground-evening');
  const mix = air(rng);
  mixInto(mix, birdsong(TOTAL, rng));
  mixInto(mix, crickets(TOTAL, rng));
  mixInto(mix, await children(TOTAL, rng), 0, 0.55);
  return mix;
}

export default {
  name: 'ambience',
  needs: { programs: ['ffmpeg', 'espeak-ng', 'sox'] },
  async make(out) {
    out.file('assets/music/playground-evening.mp3',
      await encodeMp3(await playgroundEvening(), { loop: FOLD, lufs: -24, peakDb: -6, bitrate: '128k' }));
  },
};
