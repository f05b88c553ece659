// How the player looks in the platformer: which picture of the member to show and how tall to draw it,
// with the blinks and steps of a form change.
import { IMG } from '../core/pictures.js';
import { MINI, FREEZE } from './player-consts.js';

const BLINK_HZ = 14;
const FLAG_SLIDING = 1;
const MEGA_STEPS = 6;

// The member's size factor: (0.9 + 0.1·scale) × ds.
export const charScale = (ch) => (0.9 + 0.1 * ch.scale) * (ch.ds || 1);

// Drawn height of a form, in units of the size factor.
const formH = (form) => (form === MINI ? 13 : form === 0 ? 30 : 40);
const MEGA_H = 30 * 3.9;

// The image key of the player's picture: jumping in the air, dead or sliding down the pole; running
// pictures alternating every 9 pixels run while moving on the ground (the walk into the castle too);
// standing otherwise.
export function playerPicKey(p) {
  const id = p.ch.id;
  if (!p.onGround || p.dead || p.flag === FLAG_SLIDING) return `${id}_jump`;
  if (Math.abs(p.vx) > 8) return Math.floor(p.runT / 9) % 2 === 0 ? `${id}_run` : `${id}_idle`;
  return `${id}_idle`;
}

// The drawn height of the player this frame.
export function playerDrawH(p) {
  const cs = charScale(p.ch);
  const blink = (timer) => Math.floor(timer * BLINK_HZ) % 2 === 0;
  if (p.megaGrow) {
    const total = p.megaGrow > 0 ? FREEZE.megaStart : FREEZE.megaEnd;
    const grown = p.megaGrow > 0 ? 1 - p.megaGrow / total : -p.megaGrow / total;
    const k = Math.ceil(grown * MEGA_STEPS) / MEGA_STEPS;
    const base = formH(p.form);
    return cs * (base + (MEGA_H - base) * k);
  }
  if (p.mega > 0) return cs * MEGA_H;
  if (p.miniT > 0) return cs * (blink(p.miniT) ? formH(p.miniFrom) : formH(p.form));
  if (p.grow > 0) return cs * (blink(p.grow) ? 30 : 40);
  return cs * formH(p.form);
}

// The look the level drawing asks for: the picture (null when not loaded) and its drawn height.
export const playerLook = (p) => ({ img: IMG[playerPicKey(p)] || null, h: playerDrawH(p) });
