// Drawing the level's end: the flag pole with its rocking dreidel and waving pennant, and the castle the
// player walks into (the level's castle picture, or a painted gate where a place has none).
import { IMG, realLayer } from '../core/pictures.js';
import { ready } from '../core/util.js';
import { LV, tNow } from '../state.js';
import { sprite, drawable } from '../render/drawers.js';
import { themeOf } from '../render/themes.js';

// The castle picture by level key.
export const END_CASTLE = { '1-3': 'snow', '1-2': 'sun', '1-1': 'grey', '1-4': 'sky' };
const CLOUD = 'assets/real/lv/fsky/cumulus.webp';
const CASTLE_H = 108;

export const castlePath = (key) => (END_CASTLE[key] ? `assets/real/castles/${END_CASTLE[key]}.webp` : null);

// Loads the end castle of a level with the level.
export function loadCastle(L) {
  const path = castlePath(L && L.key);
  if (path) realLayer(path);
  if (L && END_CASTLE[L.key] === 'sky') realLayer(CLOUD);
}

export function drawPole(c, e, t = tNow) {
  const cx = e.x + 1.5;
  c.fillStyle = '#e8e8f0';
  c.fillRect(e.x, e.y, 3, e.h);
  c.fillStyle = 'rgba(60,60,90,.35)';
  c.fillRect(e.x + 2, e.y, 1, e.h);
  sprite(IMG.dreidel, cx, e.y + 1, 12, 1, { rot: 0.18 * Math.sin(3 * t) }, c);
  const y = e.flagY, wave = 1.5 * Math.sin(6 * t);
  c.fillStyle = '#8a1c2c';
  c.beginPath(); c.moveTo(e.x, y); c.lineTo(e.x - 20, y + 6 + wave); c.lineTo(e.x, y + 12); c.closePath(); c.fill();
  c.fillStyle = '#f2c230';
  c.beginPath(); c.moveTo(e.x - 2, y + 3); c.lineTo(e.x - 12, y + 6 + 0.6 * wave); c.lineTo(e.x - 2, y + 9); c.closePath(); c.fill();
}

function cloudAt(c, img, x, bottom, h) {
  if (ready(img)) sprite(img, x, bottom, h, 1, {}, c);
}

function paintedGate(c, e, cloudy) {
  const x = e.x, bottom = e.y + e.h;
  if (cloudy) {
    c.fillStyle = 'rgba(255,255,255,.9)';
    c.beginPath(); c.ellipse(x + 24, bottom, 34, 7, 0, 0, Math.PI * 2); c.fill();
    c.fillStyle = '#f4f1ea';
    c.beginPath(); c.moveTo(x + 4, bottom); c.lineTo(x + 4, bottom - 30); c.arc(x + 24, bottom - 30, 20, Math.PI, 0); c.lineTo(x + 44, bottom); c.closePath(); c.fill();
    c.fillStyle = '#e0b43c';
    c.beginPath(); c.moveTo(x + 14, bottom); c.lineTo(x + 14, bottom - 22); c.arc(x + 24, bottom - 22, 10, Math.PI, 0); c.lineTo(x + 34, bottom); c.closePath(); c.fill();
    return;
  }
  c.fillStyle = '#d8b77a';
  c.fillRect(x, bottom - 38, 48, 38);
  for (let i = 0; i < 5; i++) c.fillRect(x + i * 10.5, bottom - 44, 6, 6);
  c.fillStyle = '#2a1a10';
  c.beginPath(); c.moveTo(x + 16, bottom); c.lineTo(x + 16, bottom - 16); c.arc(x + 24, bottom - 16, 8, Math.PI, 0); c.lineTo(x + 32, bottom); c.closePath(); c.fill();
  c.fillStyle = '#6b5a40';
  c.fillRect(x + 23.5, bottom - 60, 1, 16);
  c.fillStyle = '#8a1c2c';
  c.beginPath(); c.moveTo(x + 24.5, bottom - 60); c.lineTo(x + 33, bottom - 57); c.lineTo(x + 24.5, bottom - 54); c.fill();
  c.fillStyle = '#f2c230';
  c.fillRect(x + 25, bottom - 58, 3, 2);
}

export function drawGate(c, e, L = LV) {
  const name = END_CASTLE[L && L.key];
  if (!name || (L && L.room)) { paintedGate(c, e, !!themeOf(L && L.theme).cloud); return; }
  const img = realLayer(castlePath(L.key));
  if (!drawable(img)) return;
  const cx = e.x + 24, bottom = e.y + e.h + 1;
  const cloud = name === 'sky' ? realLayer(CLOUD) : null;
  if (cloud) cloudAt(c, cloud, cx, bottom + 14, 60);
  else {
    c.fillStyle = 'rgba(0,0,0,.18)';
    c.beginPath(); c.ellipse(cx, bottom, 46, 5, 0, 0, Math.PI * 2); c.fill();
  }
  sprite(img, cx, bottom, CASTLE_H, 1, {}, c);
  if (cloud) {
    cloudAt(c, cloud, cx - 34, bottom + 8, 26);
    cloudAt(c, cloud, cx + 36, bottom + 9, 22);
  }
}
