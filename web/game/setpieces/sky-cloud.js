// Drawing the cloud ladder: rails of small cloud puffs with rungs of four puffs, a blue shadow and a soft
// mist along them, the fat puff and twinkle at the growing tip, the ring of puffs bursting out of the box,
// the big cloud at the top the player stands on, and the plane's big coin floating on it or flying to the
// player.
import { mk } from '../core/util.js';
import { GH_COIN2D } from '../pickups/coin2d.js';
import { BIG_R } from '../pickups/big.js';
import { TILE } from '../world/tiles.js';
import { SKY_TOP } from './sky-consts.js';

const RAIL = 5, RAIL_STEP = 3.2, RUNG_STEP = 9, BURST = 1.4, BURST_PUFFS = 9, POP_END = 0.45;
const COIN_LEFT = 26, COIN_UP = 19, COIN_FLY = 0.35;
const SPRITE = 48;          // pixels of the puff picture, drawn at any size
let puffPic = null;

// A puff: a blue-grey shade down and right, a white body, a small bright highlight up and left.
function puffSprite() {
  if (puffPic) return puffPic;
  puffPic = mk(SPRITE, SPRITE);
  const c = puffPic.getContext('2d'), r = SPRITE / 2.6, m = SPRITE / 2;
  for (const [dx, dy, rr, col] of [[0.22, 0.22, 1, '#b9c8de'], [0, 0, 0.92, '#f7faff'], [-0.34, -0.34, 0.34, '#ffffff']]) {
    c.fillStyle = col; c.beginPath(); c.arc(m + dx * r, m + dy * r, rr * r, 0, Math.PI * 2); c.fill();
  }
  return puffPic;
}

function puff(c, x, y, r, alpha = 1) {
  const size = 2.6 * r;
  c.globalAlpha = alpha;
  c.drawImage(puffSprite(), x - size / 2, y - size / 2, size, size);
  c.globalAlpha = 1;
}

// Seconds since the box burst (only while popping and growing).
const sinceBurst = (s) => (s.phase === 'pop' ? s.t : s.phase === 'grow' ? POP_END + s.t : Infinity);

export function drawCloudLadder(c, s, t) {
  const base = TILE * s.by, tip = base - s.len, x = s.lx;
  if (s.len > 0) {
    c.fillStyle = 'rgba(110,140,200,.14)'; c.fillRect(x - RAIL + 1.5, tip, 2 * RAIL + 1.5, s.len);
    c.strokeStyle = 'rgba(255,255,255,.25)'; c.lineWidth = 5;
    for (const rx of [x - RAIL, x + RAIL]) { c.beginPath(); c.moveTo(rx, base); c.lineTo(rx, tip); c.stroke(); }
    let i = 0;
    for (let y = base; y >= tip; y -= RAIL_STEP, i++) {
      const sway = 0.6 * Math.sin(0.8 * t + 0.5 * i), r = 2.2 + 0.6 * Math.sin(1.7 * i);
      puff(c, x - RAIL + sway, y, r);
      puff(c, x + RAIL - sway, y, r);
    }
    for (let y = base - RUNG_STEP; y > tip; y -= RUNG_STEP) {
      for (let k = 0; k < 4; k++) puff(c, x - RAIL + ((k + 0.5) * 2 * RAIL) / 4, y, 1.5);
    }
  }
  const burst = sinceBurst(s);
  if (burst < BURST) {
    const k = burst / BURST;
    for (let i = 0; i < BURST_PUFFS; i++) {
      const a = (i / BURST_PUFFS) * Math.PI * 2;
      puff(c, x + Math.cos(a) * (4 + 30 * k), base + 8 + Math.sin(a) * (4 + 22 * k), 3 + 2 * k, 1 - k);
    }
  }
  if (s.phase === 'pop' || s.phase === 'grow') {
    puff(c, x, tip, 4.5);
    const tw = 3 + 1.5 * Math.sin(14 * t);
    c.strokeStyle = 'rgba(255,255,240,.9)'; c.lineWidth = 0.8;
    c.beginPath(); c.moveTo(x - tw, tip - 6); c.lineTo(x + tw, tip - 6); c.moveTo(x, tip - 6 - tw); c.lineTo(x, tip - 6 + tw); c.stroke();
  } else {
    for (const [dx, dy, r] of [[-16, 3, 5], [-7, 1, 6.5], [3, 2, 7], [13, 1, 6.5], [23, 3, 6], [31, 4, 4.5]]) puff(c, x + dx, SKY_TOP + dy + 0.5 * Math.sin(1.3 * t + dx), r);
  }
}

// The plane's big coin on the cloud left of the ladder's top, or flying to the player (40 % down the body).
export function drawPlaneCoin(c, s, p, t) {
  let x = s.lx - COIN_LEFT, y = SKY_TOP - COIN_UP + 2 * Math.sin(2.4 * t);
  if (s.bigFly != null && p) {
    const k = Math.min(1, (s.t - s.bigFly) / COIN_FLY);
    x += (p.x + p.w / 2 - x) * k;
    y += (p.y + 0.4 * p.h - y) * k;
  }
  GH_COIN2D(c, x, y, BIG_R, t);
}
