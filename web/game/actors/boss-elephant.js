// The great war elephant, the boss of any level other than the castle: walks, trembles and charges into
// the walls (gifts fall), jumps and pounds; stomped three times (or hit by six fireballs) it goes up in a
// puff, the menorah lights candle by candle, confetti falls and the level ends 5.2 s later.
import { LV, P, ENTS, game } from '../state.js';
import { now, rnd, random } from '../core/util.js';
import { moveX, moveY } from '../world/collide.js';
import { overlap, tile, setTile } from '../world/tiles.js';
import { sfx, stopMusic } from './sound.js';
import { puff, sparkle, confetti } from './fx.js';
import { hurt } from './player-damage.js';
import { bossHit, centreX } from './boss-fight.js';
import { shake } from '../world/camera.js';
import { to } from './boss-bridge.js';
import { ELEPHANT as E, BOSS_HP } from './boss-consts.js';

const CONFETTI = ['#ffd76a', '#4fc3ff', '#ffffff', '#ff7ab6', '#7dff9a'];
const lost = (b) => BOSS_HP - b.hp;

// A menorah that lights up when the elephant is beaten: 80 × 60, 40 px left of its column, 60 px above its row.
export const makeMenorahEnd = (def, fx, fy) => ({ x: fx - 40, y: fy - 60, w: 80, h: 60, lit: 0, litT: 0, awake: true });

// Three tries at a random arena column with air at row 8: a coin at row 4, or, for a small player with no
// item about, a mushroom-like "grow" item near the top.
function dropGift() {
  const a = LV.arena;
  for (let k = 0; k < 3; k++) {
    const col = a.x0 + 2 + Math.floor(random() * (a.x1 - 3 - (a.x0 + 2) + 1));
    if (tile(col, 8) !== '.') continue;
    if (random() < 0.5) setTile(col, 4, 'o');
    else if (P && P.form === 0 && !ENTS.some((e) => e.kind === 'item' && e.active)) {
      ENTS.push({ kind: 'item', item: 'grow', x: 16 * col + 1, y: 32, w: 14, h: 14, vx: 50, vy: 0, emerge: 0, active: true, awake: true });
    }
  }
}

function vsPlayer(b) {
  const p = P;
  if (!p || p.dead || p.flag || game.pipe || !overlap(p, b)) return;
  const above = (p.vy > 0 || p.pound > 0) && p.y + p.h - b.y < 14;
  const away = centreX(p) < centreX(b) ? -1 : 1;
  if (p.mega > 0) {
    if (b.inv > 0) return;
    bossHit(b); p.vx = -b.face * E.megaVx; b.vx = 0;
  } else if (above && !(b.inv > 0)) {
    bossHit(b);
    Object.assign(p, { vy: E.bounceVy, pound: 0, poundHop: false, jumpHeld: true, onGround: false });
  } else if (above) {
    Object.assign(p, { vy: E.flashBounceVy, onGround: false });
  } else if (p.star > 0 && !(b.inv > 0)) {
    bossHit(b); p.vx = -b.face * E.starVx;
  } else if (b.state === 'dizzy' || b.state === 'stun') p.vx = away * E.push;
  else hurt(b.x + b.w / 2);
}

// The elephant is gone: a puff, the first candle, confetti, the greeting; the level ends 5.2 s later.
function vanish(b) {
  to(b, 'gone');
  b.active = false;
  b.goneAt = LV.t;
  puff(centreX(b), b.y + b.h / 2, 20);
  sparkle(centreX(b), b.y + b.h / 2, 30);
  sfx('poof');
  const m = ENTS.find((e) => e.kind === 'menorahEnd');
  if (m) { m.lit = 1; m.litT = 0; sfx('light'); }
  stopMusic();
  setTimeout(() => sfx('clear'), 600);
  for (let i = 0; i < E.confetti; i++) {
    confetti(rnd(b.x - 140, b.x + 140), b.y - rnd(80, 200), rnd(-30, 30), rnd(20, 60), CONFETTI[i % CONFETTI.length], 6);
  }
  game.bossDoneT = now();
}

export function elephantUpdate(b, dt) {
  if (b.state === 'gone') return;
  b.vy = Math.min(E.maxFall, b.vy + E.g * dt);
  const toP = P && centreX(P) < centreX(b) ? -1 : 1;
  switch (b.state) {
    case 'intro': b.vx = 0; if (b.t > E.introT) to(b, 'walk'); break;
    case 'walk':
      b.face = toP;
      b.vx = b.face * (E.walk + lost(b) * E.walkPerHit);
      if (b.t > E.walkT - lost(b) * E.walkTPerHit) {
        b.vx = 0;
        if (random() < E.prepP) to(b, 'prep');
        else { to(b, 'jump'); b.vy = E.jumpVy; b.vx = b.face * E.jumpVx; sfx('trumpet'); }
      }
      break;
    case 'prep':
      b.vx = 0;
      if (b.t > E.prepT) { to(b, 'charge'); b.vx = b.face * (E.charge + lost(b) * E.chargePerHit); sfx('trumpet'); }
      break;
    case 'charge': break;
    case 'stun': b.vx = 0; if (b.t > E.stunT) to(b, 'walk'); break;
    case 'jump': break;
    case 'dizzy': b.vx = 0; if (b.t > E.dizzyT) to(b, 'walk'); break;
    case 'defeat': b.vx = 0; if (b.t > E.defeatT) { vanish(b); return; } break;
    default:
  }
  moveX(b, b.vx * dt);
  if (b.state === 'charge' && b.hitWall) {
    to(b, 'stun'); b.vx = 0; shake(0.35); sfx('pound');
    dropGift();
  }
  moveY(b, b.vy * dt);
  if (b.state === 'jump' && b.onGround && b.t > 0.2) {
    to(b, 'walk'); b.vx = 0; shake(0.3); sfx('pound');
    if (P && P.onGround && Math.abs(centreX(P) - centreX(b)) <= E.landThrow) { P.vy = E.landThrowVy; P.onGround = false; }
  }
  if (b.state !== 'defeat') vsPlayer(b);
}

// After the elephant is gone: a candle more every 0.35 s; true once the level should end (5.2 s on).
export function elephantAfter(b, dt) {
  const m = ENTS.find((e) => e.kind === 'menorahEnd');
  if (m && m.lit > 0 && m.lit < 9 && (m.litT += dt) >= E.candleGap) { m.litT = 0; m.lit += 1; sfx('light'); }
  return LV.t - b.goneAt >= E.finishAfter;
}

