// What the heads-up display shows, gathered from the live state. Values owned by parts that are not always
// present (the family member's own gelt, the sign nearby, the MEGA length) come through `hudSources`.
import { IMG } from '../core/pictures.js';
import { now } from '../core/util.js';
import { save } from './save.js';
import { MEGA_TIME } from '../actors/player-consts.js';

export const hudSources = {
  famMine: null,   // () => the current family member's own gelt
  signNear: null,  // () => the sign the player stands by ({yi, en}) or null
  megaTime: null,  // () => the full MEGA time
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
    room: L.room,
    sign: hudSources.signNear ? hudSources.signNear() : null,
    state: game.state,
    banner: game.banner,
    pipe: game.pipe,
    mega: P ? P.mega : 0,
    megaFull: hudSources.megaTime ? hudSources.megaTime() : MEGA_TIME,
    bossDoneT: game.bossDoneT || 0,
    now: now(),
  };
}
