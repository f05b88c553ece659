// The castle-bridge tempter: his state machine (the fortress cinematic, the rise, walking, throwing dark
// fire, calling lightning, jumping, dizzy, defeat), the dark fireballs, and what touching him does.
import { LV, P, ENTS, cam, game } from '../state.js';
import { VW, VH } from '../core/canvas.js';
import { clamp, rnd, random } from '../core/util.js';
import { moveX, moveY } from '../world/collide.js';
import { overlap } from '../world/tiles.js';
import { frameX, frameReach, shake } from '../world/camera.js';
import { sfx, stopMusic } from './sound.js';
import { sparkle, puff } from './fx.js';
import { hurt } from './player-damage.js';
import { skySplit } from './boss-lava.js';
import {
  BRIDGE_TOP, bossOf, bossHit, burst, boltAt, callLightning, centreX, clearDarkfire, flash, isCastle,
  yhImpact, yhdExplode, zap,
} from './boss-fight.js';
import { BRIDGE as B, DARKFIRE as DF, STOMP as S, speedAt, walkTimeAt, shotSpeedAt } from './boss-consts.js';

const CONTACT = new Set(['walk', 'throw', 'call', 'jump', 'dizzy']);
const PUFF = '#2b2238';

export function to(b, state) { b.state = state; b.t = 0; }

// Where the fortress's gate stands in the world: the boss's spot seen at half parallax from the arena's
// right end, the glow a tenth of the fortress's height above the bridge.
export function fortressGate(b = bossOf()) {
  const camR = 16 * LV.arena.x1 - VW;
  const gx = (b ? centreX(b) : 16 * LV.arena.x1 - 150) - camR - (cam.x - camR) * 0.5;
  return { x: gx + cam.x, y: BRIDGE_TOP - 6 - 0.11 * VH, sx: gx };
}

// ---- The cinematic and the rise ----

// Where he rises once the fortress has shown him: his own spot, unless that is too far from the player for
// one view to hold them both (a narrow window); then as far from the player as the view can frame.
const riseSpot = (b) => (P && centreX(P) < centreX(b) ? Math.min(centreX(b), centreX(P) + frameReach(VW)) : centreX(b));

// Whether his whole body is in the picture: he starts a throw, a call or a jump only then.
const inView = (b) => b.x >= cam.x && b.x + b.w <= cam.x + VW;

function cinematic(b, d, dt) {
  const t = b.t, a = LV.arena;
  // over to the fortress at the arena's far end, then back to frame the player and the spot he rises at
  cam.cineX = t < 4.9 ? 16 * a.x1 - VW : frameX(VW, riseSpot(b));
  cam.cineSp = t < 4.9 ? 1.7 : 2.6;
  d.castle = Math.min(1, t / 1.4);
  if (t < 2.0) d.gate = Math.max(0, d.gate - dt);
  else if (t < 4.6) d.gate = Math.min(1, d.gate + 4 * dt);
  else d.gate = Math.max(0.15, d.gate - 0.6 * dt);
  if (t >= 0.9 && !d.c1) { d.c1 = true; skySplit(0.7 * VW, 0.3 * VH); shake(0.6); }
  if (t >= 2.0 && !d.c2) {
    d.c2 = true;
    sfx('thunder'); sfx('pound');
    cam.shake = 1.3;
    flash(0.6, '255,140,40');
  }
  const g = fortressGate(b);
  if (t >= 2.0 && t < 4.8 && random() < 22 * dt) burst('fire', g.x + rnd(-10, 10), g.y, 1, { speed: [20, 60], r: [3, 6] });
  if (t >= 2.3 && t < 4.6 && random() < 12 * dt) {
    const k = random();
    burst('smoke', g.x + (centreX(b) - g.x) * k, g.y + (b.y + b.h - g.y) * k, 1, { speed: [5, 20], r: [8, 14], life: [1, 1.8] });
  }
  if (t >= 4.6 && !d.c3) {
    d.c3 = true;
    sfx('laugh');
    shake(1.0);
    burst('smoke', centreX(b), b.y + b.h - 4, 6, { speed: [20, 60], r: [14, 22], life: [1.2, 2] });
  }
}

function rise(b, d, dt) {
  const px = centreX(P);
  if (!d.r1) {
    d.r1 = true;
    boltAt(px - 46, false);
    boltAt(px + 52, false);
    skySplit(VW / 2 + rnd(-30, 30), 0.42 * VH);
    flash(0.5, '255,255,255');
    shake(0.8);
    d.amp = 4;
  }
  if (b.t >= 3.6 && !d.r2) { d.r2 = true; boltAt(px + (random() < 0.5 ? -36 : 36), false); }
  if (random() < 30 * dt) burst('smoke', centreX(b) + rnd(-14, 14), b.y + b.h - 2, 1, { speed: [10, 40], r: [8, 14], life: [0.8, 1.5] });
}

// ---- Dark fireballs ----

function shoot(b) {
  const x = centreX(b) + b.face * DF.ahead - DF.size / 2, y = b.y + DF.below - DF.size / 2;
  const vy = clamp((P.y + P.h / 2 - y) * DF.aim, DF.vyMin, DF.vyMax);
  ENTS.push({ kind: 'darkfire', x, y, w: DF.size, h: DF.size, vx: b.face * shotSpeedAt(b.hp), vy, t: 0, active: true, awake: true });
  sfx('bump');
}

export function darkfireUpdate(e, dt) {
  e.t += dt;
  e.x += e.vx * dt;
  e.y += e.vy * dt + Math.sin(9 * e.t) * DF.wobble;
  if (LV.yhd && random() < 20 * dt) burst('smoke', e.x + DF.size / 2, e.y + DF.size / 2, 1, { speed: [2, 10], r: [3, 5], life: [0.3, 0.6] });
  if (e.t > DF.life || e.x + e.w < cam.x - DF.margin || e.x > cam.x + VW + DF.margin || e.y > 16 * LV.h) {
    e.active = false;
    return;
  }
  const p = P;
  if (!p || p.dead || p.flag || game.pipe) return;
  const core = { x: e.x + 2, y: e.y + 2, w: e.w - 4, h: e.h - 4 };
  if (!overlap(core, p)) return;
  e.active = false;
  if (isCastle()) zap(centreX(e));
  else hurt(centreX(e));
}

// ---- The state machine ----

function land(b) {
  to(b, 'walk');
  b.vx = 0;
  shake(B.landShake);
  sfx('pound');
  for (let i = 0; i < 10; i++) puff(centreX(b) + rnd(-40, 40), b.y + b.h - 2, 1, PUFF);
  const p = P;
  if (p && p.onGround && !p.dead && Math.abs(centreX(p) - centreX(b)) <= B.landThrow) {
    p.vy = B.landThrowVy; p.onGround = false; p.onLift = null;
  }
}

function nextMove(b, sp) {
  b.vx = 0;
  const r = random();
  if (r < B.throwP) { to(b, 'throw'); b.shots = 4 - b.hp; }
  else if (r < B.callP) { to(b, 'call'); callLightning(b); }
  else {
    to(b, 'jump');
    b.vy = B.jumpVy; b.vx = b.face * B.jumpVx * sp;
    sfx('trumpet');
  }
}

function defeatStep(b) {
  const d = LV.yhd;
  b.vx = 0;
  if (!b.exploded && random() < 0.5) burst('fire', centreX(b) + rnd(-10, 10), b.y + rnd(0, b.h), 1, { speed: [30, 90], r: [3, 6] });
  if (!b.exploded && b.t > B.explodeT) yhdExplode(b);
  if (b.t > B.defeatT) {
    to(b, 'gone');
    b.active = false;
    sparkle(centreX(b), b.y + b.h, 24);
    clearDarkfire();
    stopMusic();
    const wait = (d && d.deathSnd ? 2700 : 500) * 1.6;
    setTimeout(() => sfx('clear'), wait);
    game.yh = { t: 0, bx: centreX(b), cx: null, cy: BRIDGE_TOP - 206, on: false, music: false, done: false };
  }
}

export function yetzerUpdate(b, dt) {
  const d = LV.yhd;
  if (!d || b.state === 'gone') return;
  b.vy = Math.min(B.maxFall, b.vy + B.g * dt);
  const toP = P && centreX(P) < centreX(b) ? -1 : 1;
  const sp = speedAt(b.hp);
  switch (b.state) {
    case 'castle':
      b.vx = 0; b.face = -1;
      cinematic(b, d, dt);
      if (b.t > B.castleT) {
        to(b, 'rise');
        b.t = B.riseFrom;
        delete cam.cineX; delete cam.cineSp;
        d.laughDone = true;
        const spot = riseSpot(b);
        if (spot !== centreX(b)) { b.x = spot - b.w / 2; burst('smoke', spot, b.y + b.h - 4, 6, { speed: [20, 60], r: [14, 22], life: [1.2, 2] }); }
      }
      break;
    case 'rise':
      b.vx = 0;
      rise(b, d, dt);
      if (b.t > B.riseT) to(b, 'walk');
      break;
    case 'walk':
      b.face = toP;
      b.vx = b.face * B.walk * sp;
      if (b.t > walkTimeAt(b.hp) && inView(b)) nextMove(b, sp);
      break;
    case 'throw':
      b.vx = 0; b.face = toP;
      if (b.shots > 0 && b.t > B.throwGap / sp) { b.t = 0; b.shots -= 1; shoot(b); }
      else if (b.shots <= 0 && b.t > B.throwEnd) to(b, 'walk');
      break;
    case 'call':
      b.vx = 0; b.face = toP;
      if (b.t > B.callT) to(b, 'walk');
      break;
    case 'jump':
      if (b.onGround && b.t > 0.2) land(b);
      break;
    case 'dizzy':
      b.vx = 0;
      if (b.t > B.dizzyT / sp) to(b, 'walk');
      break;
    case 'defeat':
      defeatStep(b);
      break;
    default:
  }
  if (b.state === 'gone') { delete cam.frameX; return; }
  if (b.state !== 'castle') cam.frameX = centreX(b); // the camera frames him with the player
  moveX(b, b.vx * dt);
  moveY(b, b.vy * dt);
  const lo = 16 * LV.arena.x0 + B.wallIn, hi = 16 * LV.arena.x1 - B.wallIn;
  if (b.x < lo) { b.x = lo; b.vx = 0; }
  if (b.x + b.w > hi) { b.x = hi - b.w; b.vx = 0; }
  if (CONTACT.has(b.state)) contact(b, dt);
}

// ---- Touching him ----

// The box above and beside his head where landing counts as a stomp.
export const stompZone = (b) => ({ x: b.x - S.zoneSide, y: b.y - S.zoneAbove, w: b.w + 2 * S.zoneSide, h: S.zoneAbove + S.zoneDown * b.h });

// Whether the player comes down on him: falling (or pounding) with the feet above 70 % of his height, or in
// the air with the feet above 45 % of it.
export function fromAbove(p, b) {
  const feet = p.y + p.h;
  return ((p.vy > S.fromAboveVy || p.pound > 0) && feet <= b.y + S.feetLow * b.h) || (!p.onGround && feet <= b.y + S.feetAir * b.h);
}

function contact(b, dt) {
  const p = P;
  if (!p || p.dead || p.flag || game.pipe) return;
  const pc = centreX(p), bc = centreX(b), away = pc < bc ? -1 : 1;
  const air = !p.onGround;
  if (air && !(b.inv > 0) && p.y + p.h < b.y + 4 && Math.abs(pc - bc) < S.assistGap && p.vy > S.assistVy) {
    const lim = S.assistBase + S.assistPerPx * Math.abs(pc - bc);
    p.vx = clamp(p.vx, -lim, lim);
  }
  b.bump = Math.max(0, b.bump - dt);
  const body = overlap(p, b);
  if (!body && !overlap(p, stompZone(b))) return;
  const above = fromAbove(p, b);
  if (!above && !body) return;
  if (above && !(b.inv > 0)) {
    bossHit(b);
    Object.assign(p, { vy: S.bounceVy, vx: S.bounceVx * away, pound: 0, poundHop: false, jumpHeld: true, onGround: false, onLift: null });
    clearDarkfire();
    if (LV.yhd) LV.yhd.marks.length = 0;
  } else if (above) {
    Object.assign(p, { vy: S.flashBounceVy, onGround: false, onLift: null });
    yhImpact();
  } else if ((p.star > 0 || p.mega > 0) && !(b.inv > 0)) {
    bossHit(b);
    p.vx = -away * S.starVx;
  } else if (b.state === 'dizzy' || b.inv > 0 || air || b.bump > 0) {
    p.vx = away * S.push;
    if (air) b.bump = S.bumpT;
  } else hurt(centreX(b));
}
