// The outro after the tempter is gone (`game.yh`, in its own clock): light from above, a white cloud comes
// down, the player walks to it, hops on and rises with it while the outro song starts; at 9.4 s the level
// is finished, once. Also the fight's slow motion from the killing stomp on.
import { LV, P, game } from '../state.js';
import { clamp, rnd, random } from '../core/util.js';
import { moveX, moveY } from '../world/collide.js';
import { sfx, playTrack } from './sound.js';
import { sparkle } from './fx.js';
import { BRIDGE_TOP, centreX } from './boss-fight.js';
import { finishLevel } from '../flow/level-end.js';
import { OUTRO as O, YH_SLOW } from './boss-consts.js';

const smooth = (d) => d * d * (3 - 2 * d);

// The step's time in the castle fight: 1.6 times slower from the killing stomp to the hand-over.
export function fightTime(dt) {
  return (LV && LV.yhd && LV.yhd.kill) || game.yh ? dt / YH_SLOW : dt;
}

// The cloud's centre height at outro age t: down from 200 px above the bridge between 1.6 and 4.0 s,
// rising from 6.2 s on.
export function cloudY(t) {
  const d = clamp((t - O.downFrom) / O.downT, 0, 1), r = clamp((t - O.riseFrom) / O.riseT, 0, 1);
  return BRIDGE_TOP - 6 - (1 - smooth(d)) * O.high - r * r * O.riseBy;
}

function startSong(o) {
  if (o.music) return;
  o.music = true;
  playTrack('bergele');
}

// The player on the cloud: the feet follow its top under a gentle gravity; the first landing starts the song.
function ride(p, o, dt) {
  const top = o.cy - 8;
  p.vy += O.rideG * dt;
  p.y += p.vy * dt;
  if (o.landed || (p.vy >= 0 && p.y + p.h >= top)) {
    p.y = top - p.h; p.vy = 0; p.onGround = true;
    if (!o.landed) { o.landed = true; startSong(o); }
  }
}

export function yhStep(dt) {
  const o = game.yh, p = P;
  if (!o || !p) return;
  o.t += dt;
  const a = LV.arena;
  if (o.cx == null) {
    const pc = centreX(p);
    o.cx = clamp(pc < o.bx ? pc + O.cloudSide : pc - O.cloudSide, 16 * a.x0 + O.cloudIn, 16 * a.x1 - O.cloudIn);
  }
  o.cy = cloudY(o.t);
  p.anim += dt;
  if (o.on) ride(p, o, dt);
  else if (o.t < O.walkFrom || !p.onGround) {
    p.vx = 0;
    p.vy = Math.min(O.maxFall, p.vy + O.g * dt);
    moveY(p, p.vy * dt);
  } else if (o.t < O.walkTo) {
    const dx = o.cx - centreX(p);
    if (Math.abs(dx) > 2) {
      p.face = Math.sign(dx);
      p.vx = p.face * O.walk;
      moveX(p, clamp(p.vx * dt, -Math.abs(dx), Math.abs(dx)));
      p.runT = (p.runT || 0) + O.walk * dt;
    } else {
      p.vx = 0;
      if (o.t > O.hopAfter) { o.on = true; p.vy = O.hopVy; p.onGround = false; sfx('jump'); }
    }
    moveY(p, (p.vy = Math.min(O.maxFall, p.vy + O.g * dt)) * dt);
  }
  if (o.t >= O.songBy) startSong(o);
  if (o.t > O.downFrom && random() < 6 * dt) sparkle(o.cx + rnd(-40, 40), o.cy - rnd(10, 60), 1);
  if (o.t >= O.end && !o.done) {
    o.done = true;
    game.yh = null;
    finishLevel();
  }
}
