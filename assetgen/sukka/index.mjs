// The rooftop sukkah's art and sound into assets/sukka/: the city round the roof as two half-panoramas,
// the roof's pavers, the decoration sheet with its layout, the family's twenty seated side views with
// their head points, and the men's song, looped. `sukka.json` holds every measure the place reads.
import { skylineHalves, HORIZON } from './skyline.mjs';
import { paversPicture } from './pavers.mjs';
import { decoSheet } from './deco.mjs';
import { SEATED, seatedPicture } from './family.mjs';
import { songMp3, BPM } from './song.mjs';

export const DIR = 'assets/sukka';
export const MANIFEST = `${DIR}/sukka.json`;

export default {
  name: 'sukka',
  needs: { packages: ['@napi-rs/canvas'], programs: ['fluidsynth', 'ffmpeg', 'espeak-ng', 'sox'] },
  async make(out) {
    const sky = skylineHalves();
    out.picture(`${DIR}/sky-w.webp`, sky.west, { format: 'webp', quality: 86 });
    out.picture(`${DIR}/sky-e.webp`, sky.east, { format: 'webp', quality: 86 });
    out.picture(`${DIR}/roof-pavers.webp`, paversPicture(), { format: 'webp', quality: 86 });
    const deco = decoSheet();
    out.picture(`${DIR}/deco.webp`, deco.canvas, { format: 'webp', quality: 90 });
    const people = {};
    for (const id of SEATED) {
      const p = seatedPicture(id);
      out.picture(`${DIR}/people/${id}.webp`, p.canvas, { format: 'webp', quality: 90 });
      people[id] = p.meta;
    }
    out.file(`${DIR}/vesamachta.mp3`, await songMp3());
    const manifest = { horizon: HORIZON, bpm: BPM, people, deco: deco.layout };
    out.file(MANIFEST, Buffer.from(`${JSON.stringify(manifest, null, 1)}\n`));
  },
};
