// Items rising out of boxes (oil jug, lamp, dreidel, doughnut, golden and blue jars) and the player's
// fireballs: their steps and what touching them does.
import { P, LV, ENTS, cam, game } from '../state.js';
import { VW } from '../core/canvas.js';
import { overlap } from '../world/tiles.js';
import { moveX, moveY } from '../world/collide.js';
import { FIREBALL } from './player-consts.js';
import { sfx } from './sound.js';
import { puff, ember } from './fx.js';
import { FOES, famOn } from './vocab.js';
import { defeat } from './enemies.js';
import { link } from './links.js';
import { powerUp } from '../pickups/powerups.js';

const EMERGE = 0.55;
export const ITEM_SPEED = { grow: 55, star: 75, '1up': 65, mega: 50, mini: 72, fire: 0 };

// An item coming out of the box at cell (col, row), moving away from the player's side. A 1up in Family
// Play gives nothing.
export function spawnItem(item, col, row) {
  if (item === '1up' && famOn()) return null;
  sfx('appear');
  const left = P && P.x + P.w / 2 > col * 16 + 8;
  const e = { kind: 'item', item, x: col * 16 + 1, y: row * 16, w: 14, h: 14,
    vx: (ITEM_SPEED[item] || 0) * (left ? -1 : 1), vy: 0, emerge: EMERGE, ey: row * 16 - 14,
    active: true, awake: true };
  ENTS.push(e);
  return e;
}

export function itemUpdate(e, dt) {
  if (e.emerge > 0) {
    e.emerge = Math.max(0, e.emerge - dt);
    e.y = e.ey + 14 * e.emerge / EMERGE;
  } else if (e.item !== 'fire') {
    e.vy = Math.min(300, e.vy + (e.item === 'star' ? 900 : 1100) * dt);
    moveX(e, e.vx * dt);
    if (e.hitWall && e.hitWall === Math.sign(e.vx)) e.vx = -e.vx;
    moveY(e, e.vy * dt);
    if (e.onGround && e.item === 'star') e.vy = -280;
    else if (e.onGround && e.item === 'mini') e.vy = -150;
    if (e.y > LV.h * 16 + 32) { e.active = false; return; }
  }
  if (e.emerge <= 0.2 && P && !P.dead && !game.pipe && overlap(e, P)) {
    e.active = false;
    powerUp(e.item);
  }
}

// A fireball leaving the front of the body at 0.35 of its height.
export function spawnFireball(p) {
  const e = { kind: 'fireball', x: p.face > 0 ? p.x + p.w : p.x - FIREBALL.w, y: p.y + 0.35 * p.h,
    w: FIREBALL.w, h: FIREBALL.h, vx: FIREBALL.vx * p.face, vy: FIREBALL.vy, life: FIREBALL.life, n: 0,
    active: true, awake: true };
  ENTS.push(e);
  return e;
}

export function fireballUpdate(e, dt) {
  e.life -= dt;
  if (e.life <= 0 || e.x + e.w < cam.x - 48 || e.x > cam.x + VW + 48) { e.active = false; return; }
  e.vy = Math.min(300, e.vy + 1000 * dt);
  moveX(e, e.vx * dt);
  if (e.hitWall) {
    e.active = false;
    puff(e.x + e.w / 2, e.y + e.h / 2, 3, '#ff9a3a');
    sfx('bump');
    return;
  }
  moveY(e, e.vy * dt);
  if (e.onGround) e.vy = -190;
  for (const o of ENTS) {
    if (!o.active || o === e || !overlap(e, o)) continue;
    if (FOES.has(o.kind)) { defeat(o, 'fire'); e.active = false; return; }
    if (o.kind === 'boss') { e.active = false; link('bossFire', o, e); return; }
  }
  if (e.n++ % 2 === 0) ember(e.x + e.w / 2, e.y + e.h / 2);
}
