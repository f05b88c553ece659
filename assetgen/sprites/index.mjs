// The platformer's sprites: soldiers and the toilets of the father's joke, items and snacks, the menorah,
// the war elephant and the world map's dreidel. Lossless WebP, so the plume test and crops hold exactly.
import * as soldiers from './soldiers.mjs';
import * as items from './items.mjs';
import { menorah } from './menorah.mjs';
import { elephantWalk, elephantRaised } from './elephants.mjs';

const SPR = 'assets/real/spr';
export const SPRITES = [
  ['assets/soldier1.webp', () => soldiers.soldier(0).canvas],
  ['assets/soldier2.webp', () => soldiers.soldier(1).canvas],
  ['assets/soldier-flat.webp', soldiers.soldierFlat],
  ['assets/gelt.webp', items.gelt],
  ['assets/dreidel.webp', items.dreidel],
  ['assets/jug.webp', items.jug],
  ['assets/menorah.webp', menorah],
  ['assets/amphora.webp', items.amphora],
  ['assets/crate.webp', items.crate],
  ['assets/thorns.webp', items.thorns],
  [`${SPR}/megajar.webp`, items.megajar],
  [`${SPR}/minijar.webp`, items.minijar],
  [`${SPR}/donut.webp`, items.donut],
  [`${SPR}/latke.webp`, items.latke],
  [`${SPR}/cookie.webp`, items.cookie],
  [`${SPR}/lamp.webp`, items.lamp],
  [`${SPR}/shield.webp`, items.shield],
  [`${SPR}/elephant1.webp`, elephantWalk],
  [`${SPR}/elephant2.webp`, elephantRaised],
  [`${SPR}/toilet1.webp`, () => soldiers.toiletWalk(0)],
  [`${SPR}/toilet2.webp`, () => soldiers.toiletWalk(1)],
  [`${SPR}/toilet-fly1.webp`, () => soldiers.toiletFly(0)],
  [`${SPR}/toilet-fly2.webp`, () => soldiers.toiletFly(1)],
  [`${SPR}/toilet-flat.webp`, soldiers.toiletFlat],
  [`${SPR}/toilet-lid.webp`, soldiers.toiletLid],
  ['assets/real/dreidel-g.webp', items.mapDreidel],
];

export default {
  name: 'sprites',
  async make(out) {
    for (const [path, draw] of SPRITES) out.picture(path, draw(), { format: 'webp', quality: 100 });
  },
};
