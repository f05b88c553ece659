// The walk-up rooms' cut-outs (throne hall, copy room, simcha stage) under assets/real/rooms/, and the
// manifest of their measured points, assets/real/rooms/walkup.json, that the rooms read.
import * as P from './pictures.mjs';

export const MANIFEST_PATH = 'assets/real/rooms/walkup.json';
const dir = 'assets/real/rooms';

// Served path (without .webp) → the picture maker; the manifest keeps each picture's points under its name.
export const PICTURES = {
  'throne/throne': () => P.thronePicture(),
  'throne/pimbo_king': () => P.kingPicture(false),
  'throne/pimbo_cup': () => P.kingPicture(true),
  'throne/helper_carry': () => P.helperPicture(false),
  'throne/helper_bow': () => P.helperPicture(true),
  'throne/coke_glass': () => P.glassPicture(),
  'copyroom/copier': () => P.copierPicture(true),
  'copyroom/copier_closed': () => P.copierPicture(false),
  'copyroom/baby_sit': () => P.babyPicture('babySit'),
  'copyroom/baby_crawl1': () => P.babyPicture('crawl1'),
  'copyroom/baby_crawl2': () => P.babyPicture('crawl2'),
  'copyroom/baby_wave': () => P.babyPicture('babyWave'),
  'copyroom/yarni_stand': () => P.yarniPicture('stand'),
  'copyroom/yarni_press': () => P.yarniPicture('press'),
  'copyroom/yarni_clap': () => P.yarniPicture('clap'),
  'simcha/pelno_play1': () => P.singerPicture('play1'),
  'simcha/pelno_play2': () => P.singerPicture('play2'),
  'simcha/pelno_cheer': () => P.singerPicture('cheer'),
  'simcha/clarinet': () => P.instrumentPicture('clarinet'),
  'simcha/guitar': () => P.instrumentPicture('guitar'),
};

export default {
  name: 'walkup',
  async make(out) {
    const points = {};
    for (const [name, make] of Object.entries(PICTURES)) {
      const { canvas, points: p } = make();
      out.picture(`${dir}/${name}.webp`, canvas, { format: 'webp', quality: 100 });
      points[name] = { w: canvas.width, h: canvas.height, ...p };
    }
    out.file(MANIFEST_PATH, Buffer.from(`${JSON.stringify({ pictures: points }, null, 1)}\n`));
  },
};
