// The late riser's room: her four bedroom photographs in one framing, her walking cut-out, and her
// Friday-morning sound aligned to the scene's timeline.
import { encodeMp3 } from '../kit/music.mjs';
import { bedroom, walking } from './bedroom.mjs';
import { tibloSound } from './sound.mjs';

export default {
  name: 'tiblo',
  needs: { packages: ['@napi-rs/canvas'], programs: ['fluidsynth', 'ffmpeg', 'espeak-ng', 'sox'] },
  async make(out) {
    for (const moment of ['sleep', 'sit', 'edge', 'noon']) {
      out.picture(`assets/real/rooms/tiblo/${moment}.jpg`, bedroom(moment), { format: 'jpg', quality: 86 });
    }
    out.picture('assets/real/rooms/tiblo/walk.webp', walking(), { format: 'webp', quality: 92 });
    out.file('assets/sfx/tiblo-friday.mp3', await encodeMp3(await tibloSound(), { lufs: -18, peakDb: -3, mono: true, bitrate: '96k' }));
  },
};
