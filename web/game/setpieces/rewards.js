// Extra lives inside set pieces (no set piece pays gelt): a 1-up item dropped into the room, or a life
// given at once, but only once per visit of the level (the flag lives on the stashed outer level, so a
// reload forgets it), never on a replay visit of the room and never in Family Play.
import { P, LV, ENTS, game } from '../state.js';
import { famOn } from '../actors/vocab.js';
import { ITEM_SPEED } from '../actors/items.js';
import { sfx } from '../actors/sound.js';
import { pop } from '../actors/fx.js';

// Drops a 1-up item with its top-left at world (x, y), moving away from the player. Returns the entity.
export function push1up(x, y) {
  if (famOn() || LV.replay) return null;
  const away = P && P.x + P.w / 2 > x + 7 ? -1 : 1;
  const e = { kind: 'item', item: '1up', x, y, w: 14, h: 14, vx: away * ITEM_SPEED['1up'], vy: 0, emerge: 0,
    ey: y, active: true, awake: true };
  ENTS.push(e);
  sfx('appear');
  return e;
}

// Gives a life at once at world (x, y) unless `flag` was already used during this visit of the level.
// Returns whether the life was given.
export function oneUp(x, y, flag) {
  if (famOn() || LV.replay) return false;
  const outer = game.stash ? game.stash.LV : LV;
  if (flag && outer[flag]) return false;
  if (flag) outer[flag] = true;
  game.lives = Math.min(99, game.lives + 1);
  sfx('oneup');
  pop('1UP', x, y);
  return true;
}
