// What the heads-up display shows, gathered from the live state. The family member's own gelt comes from
// Family Play through `hudSources` once that part is present.
import { IMG } from '../core/pictures.js';
import { now } from '../core/util.js';
import { save } from './save.js';
import { MEGA_TIME } from '../actors/player-consts.js';
import { withKeys } from './key-hints.js';

export const hudSources = {
  famMine: null,   // () => the current family member's own gelt
};

const famOn = () => !!(save.fam && save.fam.on);

export function hudFeed(L, P, game, vw, vh) {
  const id = P && P.ch && P.ch.id;
  return {
    vw, vh,
    portrait: id ? IMG[`${id}_portrait`] : null,
    gelt: IMG.gelt,
    lives: game.lives,
    coins: famOn() && hudSources.famMine ? hudSources.famMine() : game.gelt,
    name: L.name,
    yiName: L.room ? L.yi : '',
    room: L.room,
    sign: game.hint ? { yi: withKeys(game.hint.yi), en: withKeys(game.hint.en) } : null,
    state: game.state,
    banner: game.banner,
    pipe: game.pipe,
    mega: P ? P.mega : 0,
    megaFull: MEGA_TIME,
    bossDoneT: game.bossDoneT || 0,
    now: now(),
  };
}
