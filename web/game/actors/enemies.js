// The Greek soldiers: plain soldiers, shield-carrying hoplites, winged flyers, and what a stomp leaves of
// them (a flat soldier, a shield); their steps, their contact with the player and their defeat.
import { P, LV, ENTS, cam, game } from '../state.js';
import { tile, overlap, groundAhead } from '../world/tiles.js';
import { moveX, moveY } from '../world/collide.js';
import { breakBrick, hitBlock } from '../world/bump.js';
import { IMG } from '../core/pictures.js';
import { ready, random } from '../core/util.js';
import { sfx } from './sound.js';
import { puff, sparkle, flipFx } from './fx.js';
import { hurt } from './player-damage.js';
import { FOES } from './vocab.js';

const TOILETS = new Set(['soldier', 'hoplite', 'flyer', 'flat']);
const GRAVITY = 1200, MAX_FALL = 300;
const SHIELD_TIME = 7, SHIELD_GRACE = 0.2, KICK = 230, KICK_GRACE = 0.25, STAND_SPEED = 28;

// The father's joke: when the player is ruver and the toilet pictures have loaded, the soldiers are toilets.
export const ruverMode = () => !!(P && P.ch && P.ch.id === 'ruver' && ready(IMG.toilet1));

export const makeSoldier = (fx, fy) => ({ x: fx + 1, y: fy - 18, w: 14, h: 18, vx: -30, anim: 0 });
export const makeHoplite = (fx, fy) => ({ x: fx + 1, y: fy - 22, w: 14, h: 22, vx: -28, anim: 0 });
export const makeFlyer = (fx, fy) => ({ x: fx + 1, y: fy - 22, w: 14, h: 22, vx: -20, baseY: fy - 22, x0: fx,
  anim: random() * 6 });

// 1 when the player's centre is left of e's centre (so "away from the player" is rightward), else −1.
const awayFromPlayer = (e) => (P && P.x + P.w / 2 > e.x + e.w / 2 ? -1 : 1);

// Gravity and the vertical move of a ground-bound foe; false when it fell out of the level and is gone.
function fall(e, dt) {
  e.vy = Math.min(MAX_FALL, (e.vy || 0) + GRAVITY * dt);
  moveY(e, e.vy * dt);
  if (e.y > LV.h * 16 + 32) { e.active = false; return false; }
  return true;
}

// Soldiers and hoplites: walk, turn at walls (hoplites also at ledges), fall.
export function walkerUpdate(e, dt) {
  e.anim += dt;
  const dir = Math.sign(e.vx);
  if (e.kind === 'hoplite' && e.onGround && dir && !groundAhead(e, dir)) e.vx = -e.vx;
  moveX(e, e.vx * dt);
  if (e.hitWall && e.hitWall === Math.sign(e.vx)) e.vx = -e.vx;
  if (fall(e, dt)) enemyVsPlayer(e);
}

// Flyers bob around their spawn height and patrol 40 pixels either side of x0, through tiles.
export function flyerUpdate(e, dt) {
  e.anim += dt;
  e.y = e.baseY + 26 * Math.sin(2.2 * e.anim);
  e.x += e.vx * dt;
  if (Math.abs(e.x - e.x0) > 40) { e.x = e.x0 + 40 * Math.sign(e.x - e.x0); e.vx = -e.vx; }
  e.onGround = false;
  enemyVsPlayer(e);
}

export function flatUpdate(e, dt) {
  e.t -= dt;
  if (e.t <= 0) e.active = false;
}

// A sliding shield striking a wall cell: bricks break, boxes give their item, anything else only bumps.
function wallCell(x, y) {
  const c = tile(x, y);
  if (c === 'B') breakBrick(x, y);
  else if (c === '?' || c === 'M') hitBlock(x, y, true);
  else sfx('bump');
}

// A shield left alone long enough gets up again as a hoplite walking toward the player.
function standUp(e) {
  const bottom = e.y + e.h;
  e.kind = 'hoplite'; e.h = 22; e.y = bottom - 22;
  e.vx = -STAND_SPEED * awayFromPlayer(e);
}

export function shieldUpdate(e, dt) {
  e.grace = Math.max(0, e.grace - dt);
  if (e.vx === 0) {
    e.t -= dt;
    if (e.t <= 0) { standUp(e); return; }
  } else {
    e.wallTile = null;
    moveX(e, e.vx * dt);
    if (e.hitWall && e.hitWall === Math.sign(e.vx)) {
      if (e.wallTile) wallCell(e.wallTile.x, e.wallTile.y); else sfx('bump');
      e.vx = -e.vx;
      e.x += Math.sign(e.vx);
    }
  }
  if (!fall(e, dt)) return;
  if (e.vx !== 0) {
    for (const o of ENTS) {
      if (o !== e && o.active && FOES.has(o.kind) && overlap(e, o)) defeat(o, 'shell');
    }
  }
  enemyVsPlayer(e);
}

// The bounce off a stomped foe: higher with a jump button held.
export function stompBounce() {
  const input = globalThis.GHInput, held = (input && input.held) || {};
  const hi = !!(held.A || held.X);
  P.vy = hi ? -330 : -230; P.jumpHeld = hi;
  P.coyote = 0; P.pound = 0; P.poundHop = false; P.onGround = false;
}

// What touching a foe does, from above or from the side.
export function enemyVsPlayer(e) {
  const p = P;
  if (!p || p.dead || p.flag || game.pipe || !e.active || !overlap(e, p)) return;
  if (p.star > 0 || p.mega > 0) {
    defeat(e, 'star');
    if (p.mega > 0) cam.shake = Math.max(cam.shake, 0.1);
    return;
  }
  const above = (p.vy > 0 || p.pound > 0) && p.y + p.h - e.y < Math.max(10, p.vy / 60 + 6);
  if (e.kind === 'shield') {
    if (e.vx === 0) {
      if (e.grace > 0) return;
      e.vx = KICK * (p.x + p.w / 2 < e.x + e.w / 2 ? 1 : -1); e.grace = KICK_GRACE;
      sfx('kick');
      if (above) stompBounce();
    } else if (above) {
      e.vx = 0; e.t = SHIELD_TIME; e.grace = SHIELD_GRACE;
      sfx('stomp');
      stompBounce();
    } else if (!(e.grace > 0)) hurt(e.x + e.w / 2);
    return;
  }
  if (!above) { hurt(e.x + e.w / 2); return; }
  if (p.pound) defeat(e, 'spin');
  else { defeat(e, 'stomp'); stompBounce(); }
}

// Defeat of a foe (never the boss). A stomp turns it into what is left of it; anything else removes it
// with puffs, sparkles and its picture falling away.
export function defeat(e, how) {
  if (e.kind === 'boss' || !e.active) return;
  const toilet = ruverMode();
  const cx = e.x + e.w / 2, cy = e.y + e.h / 2;
  if (how === 'stomp') {
    const bottom = e.y + e.h;
    if (e.kind === 'soldier') {
      e.kind = 'flat'; e.vx = 0; e.t = 0.6;
      if (toilet) puff(cx, cy, 5, '#bfe6ff');
    } else if (e.kind === 'flyer') {
      e.kind = 'hoplite'; e.vx = -STAND_SPEED * awayFromPlayer(e); e.vy = 0;
    } else if (e.kind === 'hoplite') {
      e.kind = 'shield'; e.h = 13; e.y = bottom - 13; e.vx = 0; e.t = SHIELD_TIME; e.grace = SHIELD_GRACE;
    }
    sfx(toilet ? 'flush' : 'stomp');
    return;
  }
  e.active = false;
  sfx(toilet && TOILETS.has(e.kind) ? 'flush' : 'poof');
  puff(cx, cy, 6);
  sparkle(cx, cy, 5);
  flipFx(e, e.kind, awayFromPlayer(e));
}
