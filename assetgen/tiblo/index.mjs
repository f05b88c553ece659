// The late riser's room: her four bedroom photographs in one framing, the manifest of where her head is
// in them, her walking cut-out, and her Friday-morning sound aligned to the scene's timeline.
import { encodeMp3 } from '../kit/music.mjs';
import { bedroom, walking } from './bedroom.mjs';
import { tibloSound } from './sound.mjs';

export default {
  name: 'tiblo',
  needs: { packages: ['@napi-rs/canvas'], programs: ['fluidsynth', 'ffmpeg', 'espeak-ng', 'sox'] },
  async make(out) {
    const pictures = {};
    for (const moment of ['sleep', 'sit', 'edge', 'noon']) {
      const { canvas, head } = bedroom(moment);
      out.picture(`assets/real/rooms/tiblo/${moment}.jpg`, canvas, { format: 'jpg', quality: 86 });
      if (head) pictures[moment] = { w: canvas.width, h: canvas.height, head: head.map((v) => Math.round(v * 1e4) / 1e4) };
    }
    out.file('assets/real/rooms/tiblo/points.json', Buffer.from(JSON.stringify({ pictures }, null, 1)));
    out.picture('assets/real/rooms/tiblo/walk.webp', walking(), { format: 'webp', quality: 92 });
    out.file('assets/sfx/tiblo-friday.mp3', await encodeMp3(await tibloSound(), { lufs: -18, peakDb: -3, mono: true, bitrate: '96k' }));
  },
};
