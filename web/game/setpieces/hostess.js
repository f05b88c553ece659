// The gift in the toy store (room key `hostess`): the player walks up to the hostess, she waves and sends a
// wrapped gift flying off her pile to the small girl beside her (or to the player, when the room names no
// girl), it bursts open in sparkles and hearts, and the room's big coin appears.
import { P, LV, game } from '../state.js';
import { IMG } from '../core/pictures.js';
import { sprite } from '../render/drawers.js';
import { sfx } from '../actors/sound.js';
import { sparkle } from '../actors/fx.js';
import { CHARS } from '../actors/chars.js';
import { famOn } from '../actors/vocab.js';
import { bigShow } from '../pickups/big.js';
import { roomPiece } from './registry.js';
import { rise, stepRise, drawRise, star } from './walkup-fx.js';

const FLOOR = 192;
const NEAR = 40; // px between the player's centre and hers at which she starts, a step or two away
export const WRAPS = [['#e8434a', '#ffd76a'], ['#3f8cff', '#ffffff'], ['#ff7ab6', '#fff2a0'], ['#4cc36a', '#ff5a5a'],
  ['#b07ae3', '#ffd76a'], ['#ffb22e', '#3f8cff']];
const PILE = [[-12, 0, 11, 9], [0, 0, 12, 11], [12, 0, 10, 8], [-6, -11, 10, 8], [6, -11, 9, 9], [0, -20, 8, 7]];
const scaleOf = (id) => (CHARS.find((c) => c.id === id) || { scale: 1 }).scale;
export const heightOf = (id) => 30 * (0.9 + 0.1 * scaleOf(id));

// Where the gift flies: the girl's middle, or the player's head.
function target(conf) {
  if (conf.kid) return { x: conf.kx * 16, y: FLOOR - 0.55 * heightOf(conf.kid) };
  return { x: P.x + P.w / 2, y: P.y + 4 };
}

function give(conf, s) {
  s.given = true;
  s.wave = 1.2;
  sfx('whoosh');
  s.gift = { x: conf.pile * 16, y: FLOOR - 14, vx: 0, vy: -230, t: 0, open: null };
  rise(s.hearts, 'heart', conf.x * 16, FLOOR - 30, 5, { lo: 18, hi: 32, life: 1.4, gap: 0.12 });
}

function open(conf, s) {
  const g = s.gift;
  g.open = { x: g.x, y: g.y, t: 0 };
  sparkle(g.x, g.y, 26);
  s.kwave = conf.kid ? 1.6 : 0;
  bigShow();
  sfx('oneup');
  sparkle(g.x, g.y - 6, 20);
  if (!conf.kid && !famOn() && !LV.replay) game.lives = Math.min(99, game.lives + 1);
  rise(s.hearts, 'heart', g.x, g.y, conf.kid ? 10 : 6, { lo: 24, hi: 44, life: 1.6, gap: 0.07 });
}

export function hostessStep(dt, s, conf) {
  s.t += dt;
  s.wave = Math.max(0, s.wave - dt);
  s.kwave = Math.max(0, s.kwave - dt);
  const hx = conf.x * 16, cx = P.x + P.w / 2;
  if (!s.given) {
    if (!P.dead && Math.abs(cx - hx) < NEAR && P.y + P.h > FLOOR - 40) give(conf, s);
  }
  const g = s.gift;
  if (g && !g.open) {
    g.t += dt;
    const to = target(conf);
    g.vx = 3.2 * (to.x - g.x);
    g.vy = g.t < 0.35 ? g.vy + 520 * dt : 6 * (to.y - g.y);
    g.x += g.vx * dt; g.y += g.vy * dt;
    const close = Math.abs(to.x - g.x) < 6 && Math.abs(to.y - g.y) < 8;
    if (g.t > 0.75 || (g.t > 0.4 && close)) open(conf, s);
  } else if (g) g.open.t += dt;
  stepRise(s.hearts, dt);
}

function box(c, x, bottom, w, h, [paper, ribbon]) {
  c.fillStyle = paper;
  c.strokeStyle = 'rgba(30,20,40,.8)';
  c.lineWidth = 0.8;
  c.fillRect(x - w / 2, bottom - h, w, h);
  c.strokeRect(x - w / 2, bottom - h, w, h);
  c.fillStyle = ribbon;
  c.fillRect(x - 1, bottom - h, 2, h);
  c.fillRect(x - w / 2, bottom - h / 2 - 1, w, 2);
}

function drawGift(c, s) {
  const g = s.gift;
  if (!g) return;
  if (!g.open) { box(c, g.x, g.y + 5, 10, 10, WRAPS[0]); return; }
  const k = Math.min(1, g.open.t / 1.1);
  if (k >= 1) return;
  c.save();
  c.globalAlpha = 1 - 0.8 * k;
  c.strokeStyle = '#fff2a0';
  c.lineWidth = 1.2;
  for (let i = 0; i < 8; i++) {
    const a = (i * Math.PI) / 4 + 3 * k;
    c.beginPath();
    c.moveTo(g.open.x + 6 * Math.cos(a), g.open.y + 6 * Math.sin(a));
    c.lineTo(g.open.x + (8 + 20 * k) * Math.cos(a), g.open.y + (8 + 20 * k) * Math.sin(a));
    c.stroke();
  }
  box(c, g.open.x, g.open.y + 5, 10, 8, WRAPS[0]);
  box(c, g.open.x, g.open.y - 3 - 4 - 16 * k, 12, 3, WRAPS[0]);
  c.restore();
}

export function drawHostess(c, s, conf) {
  const hx = conf.x * 16, hh = heightOf(conf.ch);
  PILE.forEach(([dx, dy, w, h], i) => box(c, conf.pile * 16 + dx, FLOOR + dy, w, h, WRAPS[i]));
  const glow = c.createRadialGradient(hx, FLOOR - hh / 2, 2, hx, FLOOR - hh / 2, 40);
  glow.addColorStop(0, 'rgba(255,220,150,0.35)');
  glow.addColorStop(1, 'rgba(255,220,150,0)');
  c.fillStyle = glow;
  c.fillRect(hx - 40, FLOOR - hh - 30, 80, hh + 30);
  const face = P && P.x + P.w / 2 < hx ? -1 : 1;
  const waving = s.wave > 0.6;
  const hop = waving ? Math.abs(Math.sin(9 * s.wave)) * 3 : 0;
  sprite(IMG[`${conf.ch}_${waving ? 'jump' : 'idle'}`], hx, FLOOR - hop, hh + (waving ? 0 : 0.4 * Math.sin(2 * s.t)), face, {}, c);
  if (conf.kid) {
    const kx = conf.kx * 16, happy = s.kwave > 0;
    const kh = heightOf(conf.kid);
    sprite(IMG[`${conf.kid}_${happy ? 'jump' : 'idle'}`], kx, FLOOR - (happy ? Math.abs(Math.sin(7.5 * s.kwave)) * 9 : 0), kh, kx > hx ? -1 : 1, {}, c);
    if (s.gift && s.gift.open) drawHeartBy(c, kx + 6, FLOOR - kh - 6, s.t);
  }
  if (!s.given) star(c, hx + 8, FLOOR - hh - 4 + Math.sin(4 * s.t), 3 + 1.5 * Math.sin(6 * s.t));
  else if (s.gift && s.gift.open) drawHeartBy(c, hx - 8, FLOOR - hh - 6, s.t + 1);
  drawGift(c, s);
  drawRise(c, s.hearts);
}

function drawHeartBy(c, x, y, t) {
  drawRise(c, [{ kind: 'heart', x, y: y + 1.5 * Math.sin(3 * t), t: 1 + t, life: 1e9 }]);
}

roomPiece('hostess', {
  field: 'host',
  state: () => ({ given: false, gift: null, hearts: [], wave: 0, kwave: 0, t: 0 }),
  step: (dt, s) => hostessStep(dt, s, LV.def.hostess),
  draw: (c, s) => drawHostess(c, s, LV.def.hostess),
});
