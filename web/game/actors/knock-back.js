// The knock-back that takes the place of harm: the bridge boss's fire and lightning throw the player back
// this way, and in gentle play every foe, fireball and hazard does.
import { P, game } from '../state.js';
import { shake } from '../world/camera.js';
import { sfx } from './sound.js';
import { sparkle } from './fx.js';
import { ZAP } from './boss-consts.js';

// The player is thrown away from world x fromX, stunned 0.5 s and invulnerable 1 s; never loses a life or a
// form. Nothing happens to a player who is dead, on the flag pole, in a pipe, stunned or invulnerable;
// returns whether the player was thrown. The boss's fire sounds as a hit ("shrink"); gentle play's bumps
// sound as a bump, since nothing is lost.
export function knockBack(fromX, sound = 'shrink') {
  const p = P;
  if (!p || p.dead || p.flag || game.pipe || p.stun > 0 || p.inv > 0) return false;
  const side = p.x + p.w / 2 < fromX ? -1 : 1;
  Object.assign(p, { vx: side * ZAP.vx, vy: ZAP.vy, onGround: false, onLift: null, pound: 0, poundHop: false,
    stun: ZAP.stun, inv: ZAP.inv });
  shake(ZAP.shake);
  sparkle(p.x + p.w / 2, p.y + p.h / 2, ZAP.sparkles);
  sfx(sound);
  return true;
}
