// The king's cup in the throne hall (room key `king`): little King Pimbo sits on his golden throne; when
// the player walks up to him, his footman walks in carrying a huge glass of cola, hands it over in a
// little arc, bows, and the king sips happily under a shower of stars. The big coin stands on the exit
// pipe throughout.
import { P, LV } from '../state.js';
import { realLayer } from '../core/pictures.js';
import { ready, clamp, random } from '../core/util.js';
import { sprite } from '../render/drawers.js';
import { sfx } from '../actors/sound.js';
import { sparkle } from '../actors/fx.js';
import { bigShow } from '../pickups/big.js';
import { roomPiece } from './registry.js';
import { walkupPoints } from './walkup-points.js';
import { rise, stepRise, drawRise, star } from './walkup-fx.js';

const FLOOR = 192;
const DIR = 'assets/real/rooms/throne/';
const PIC = { throne: 'throne', king: 'pimbo_king', cup: 'pimbo_cup', carry: 'helper_carry', bow: 'helper_bow', glass: 'coke_glass' };
const path = (k) => `${DIR}${PIC[k]}.webp`;
export const HELPER_H = 62;

const aspect = (k, fallback) => {
  const img = realLayer(path(k));
  return ready(img) ? img.width / img.height : fallback;
};

// The throne's seat line, the king's feet and hand, the footman's hands at his x; all world pixels.
export function kingGeometry(conf, hx) {
  const h = conf.h, x = conf.x * 16;
  const seatF = (walkupPoints('throne/throne') || { seat: 0.555 }).seat;
  const seat = FLOOR - h + seatF * h;
  const kh = 0.5 * h, feet = seat + 0.32 * kh;
  const kp = walkupPoints('throne/pimbo_king');
  const hand = kp ? { x: x + (kp.hand.x - 0.5) * kh * (kp.w / kp.h), y: feet - (1 - kp.hand.y) * kh } : { x: x + 0.2 * kh, y: feet - 0.42 * kh };
  const hp = walkupPoints('throne/helper_carry');
  const helperHands = hp ? { x: hx + (hp.hands.x - 0.5) * HELPER_H * (hp.w / hp.h), y: FLOOR - (1 - hp.hands.y) * HELPER_H }
    : { x: hx - 0.12 * HELPER_H, y: FLOOR - 0.73 * HELPER_H };
  return { x, h, seat, kh, feet, hand, helperHands };
}

function to(s, phase) { s.phase = phase; s.t = 0; }

export function kingStep(dt, s, conf) {
  s.t += dt; s.all += dt;
  bigShow();
  const g = kingGeometry(conf, s.hx);
  switch (s.phase) {
    case 'wait': {
      const near = !P.dead && Math.abs(P.x + P.w / 2 - g.x) < 4.5 * 16 && P.y + P.h > FLOOR - 60;
      if (near) { to(s, 'walk'); sfx('appear'); }
      break;
    }
    case 'walk':
      s.hx = Math.max(conf.helperTo * 16, s.hx - 30 * dt);
      if (s.hx <= conf.helperTo * 16) {
        to(s, 'give');
        sfx('whoosh');
        s.cup = { from: kingGeometry(conf, s.hx).helperHands, to: g.hand };
      }
      break;
    case 'give':
      if (s.t >= 0.5) {
        to(s, 'sip');
        sparkle(g.hand.x, g.hand.y, 22);
        sfx('coin');
        rise(s.stars, 'star', g.x, g.feet - g.kh, 8, { lo: 10, hi: 26, life: 1.3, gap: 0.08, dx: 12 });
      }
      break;
    case 'sip':
      if (s.t >= 1.6) to(s, 'done');
      break;
    case 'done':
      if (random() < 0.8 * dt) rise(s.stars, 'star', g.x, g.feet - g.kh - 2, 1, { lo: 10, hi: 20, life: 1.1, dx: 3 });
      break;
  }
  stepRise(s.stars, dt);
}

// The glass in flight: a smoothstep arc 10 px high, tilting up to 0.3 rad, shrinking from 22 to 20 px.
export function cupFlight(s) {
  const k = clamp(s.t / 0.5, 0, 1), e = k * k * (3 - 2 * k);
  const { from, to: end } = s.cup;
  return { x: from.x + (end.x - from.x) * e, y: from.y + (end.y - from.y) * e - 10 * Math.sin(Math.PI * e),
    rot: 0.3 * Math.sin(Math.PI * e), h: 22 - 2 * e };
}

export function drawKing(c, s, conf) {
  const g = kingGeometry(conf, s.hx);
  const halo = c.createRadialGradient(g.x, FLOOR - 0.6 * g.h, 4, g.x, FLOOR - 0.6 * g.h, g.h * 0.8);
  halo.addColorStop(0, 'rgba(255,210,110,0.4)');
  halo.addColorStop(1, 'rgba(255,210,110,0)');
  c.fillStyle = halo;
  c.fillRect(g.x - g.h, FLOOR - 1.5 * g.h, 2 * g.h, 1.5 * g.h);
  sprite(realLayer(path('throne')), g.x, FLOOR, g.h, 1, {}, c);
  const sipping = s.phase === 'sip' || s.phase === 'done';
  const bob = s.phase === 'sip' ? Math.abs(Math.sin(5 * s.t)) * 1.2 : 0;
  sprite(realLayer(path(sipping ? 'cup' : 'king')), g.x, g.feet - bob, g.kh, 1, {}, c);
  star(c, g.x - 2, g.feet - g.kh + 2, 1.5 + 1.5 * Math.abs(Math.sin(3 * s.all)));
  // the footman's picture faces left already
  const carrying = s.phase === 'walk' || s.phase === 'wait';
  const step = s.phase === 'walk' ? Math.abs(Math.sin(9 * s.t)) * 1.6 : 0;
  sprite(realLayer(path(carrying ? 'carry' : 'bow')), s.hx, FLOOR - step, HELPER_H, 1, {}, c);
  if (s.phase === 'give') {
    const f = cupFlight(s);
    sprite(realLayer(path('glass')), f.x, f.y + f.h / 2, f.h, 1, { rot: f.rot }, c);
  }
  drawRise(c, s.stars);
}

roomPiece('king', {
  state: (conf) => ({ phase: 'wait', t: 0, all: 0, hx: conf.helperFrom * 16, cup: null, stars: [] }),
  pictures: () => Object.keys(PIC).map(path),
  step: (dt, s) => kingStep(dt, s, LV.def.king),
  draw: (c, s) => drawKing(c, s, LV.def.king),
});
