// The painted parallax layers of a theme (far sky, middle hills or cave rocks, near hills, towers or
// walls), each 512 world units wide, made once per view at up to twice the world resolution.
import { mk, seeded } from '../core/util.js';
import { onDrop } from './caches.js';
import { themeOf } from './themes.js';

export const LAYER_W = 512;
export const PARALLAX = [0.05, 0.2, 0.45];
const HILL = { hills: '#9fd3a0', sky: '#e8a27c', fort: '#1c1a44', temple: '#1a1f4d' };
const NEAR = { hills: '#6fbf5a', sky: '#c98a6a' };
const made = new Map();
onDrop(() => made.clear());

// Layer n (0 far .. 2 near) of theme `name`, for a view `vh` units tall at scale `sc`.
export function bgLayer(name, n, vh, sc) {
  const key = `${name}|${n}`;
  if (made.has(key)) return made.get(key);
  const k = Math.min(2, sc), h = Math.ceil(vh);
  const cv = mk(LAYER_W * k, h * k), c = cv.getContext('2d');
  c.scale(k, k);
  const th = themeOf(name), r = seeded(7 + 13 * n);
  const dark = name === 'fort' || name === 'temple' || name === 'cave';
  if (n === 0) {
    const g = c.createLinearGradient(0, 0, 0, h);
    g.addColorStop(0, th.sky[0]); g.addColorStop(1, th.sky[1]);
    c.fillStyle = g; c.fillRect(0, 0, LAYER_W, h);
    if (dark) {
      c.fillStyle = '#fff';
      for (let i = 0; i < 70; i++) { c.globalAlpha = 0.3 + 0.7 * r(); c.fillRect(r() * LAYER_W, r() * h * 0.7, 1, 1); }
      c.globalAlpha = 1;
    }
    if (name === 'fort' || name === 'temple') {
      c.fillStyle = '#fff6d0'; c.beginPath(); c.arc(400, 36, 12, 0, 7); c.fill();
      c.globalCompositeOperation = 'destination-out'; c.beginPath(); c.arc(406, 32, 11, 0, 7); c.fill();
      c.globalCompositeOperation = 'source-over';
    }
    if (name === 'sky') {
      c.fillStyle = 'rgba(255,250,220,.7)'; c.beginPath(); c.arc(120, 0.62 * h, 30, 0, 7); c.fill();
    }
    if (name === 'hills' || name === 'sky') {
      c.fillStyle = 'rgba(255,255,255,.85)';
      for (let i = 0; i < 6; i++) cloud(c, r() * LAYER_W, 12 + r() * h * 0.35, 14 + r() * 18);
    }
  } else if (name === 'cave') {
    if (n === 1) {
      c.fillStyle = '#231d3a';
      for (let x = 0; x < LAYER_W; x += 24) {
        const l = 20 + r() * 50;
        tri(c, x, 0, x + 24, 0, x + 12, l);
        tri(c, x + 8, h, x + 30, h, x + 19, h - 15 - r() * 40);
      }
      c.fillStyle = '#6fb8ff';
      for (let i = 0; i < 8; i++) { const x = r() * LAYER_W, y = h * (0.6 + 0.3 * r()); tri(c, x - 4, y, x + 4, y, x, y - 10 - 8 * r()); }
    } else {
      c.fillStyle = '#15112a';
      for (let x = -20; x < LAYER_W; x += 40) { c.beginPath(); c.ellipse(x + 20, h, 30, 22 + r() * 30, 0, 0, 7); c.fill(); }
    }
  } else if (n === 1) {
    c.fillStyle = HILL[name] || HILL.hills;
    c.beginPath(); c.moveTo(0, h);
    const base = 0.55 * h, first = base - 8 - r() * 24;
    for (let x = 0; x < LAYER_W; x += 32) c.lineTo(x, x === 0 ? first : base - 8 - r() * 24);
    c.lineTo(LAYER_W, first); c.lineTo(LAYER_W, h); c.fill();
    if (dark) {
      for (let i = 0; i < 6; i++) {
        const x = 30 + i * 80 + r() * 30, th2 = 40 + r() * 40, top = base - th2;
        c.fillStyle = '#14123a'; c.fillRect(x, top, 22, h - top);
        for (let b = 0; b < 3; b++) c.fillRect(x + b * 8, top - 5, 6, 5);
        c.fillStyle = '#ffd76a'; c.fillRect(x + 9, top + 12, 4, 6);
      }
    }
  } else if (name === 'fort' || name === 'temple') {
    const top = 0.74 * h;
    c.fillStyle = '#100e2c'; c.fillRect(0, top, LAYER_W, h - top);
    for (let x = 0; x < LAYER_W; x += 16) c.fillRect(x, top - 7, 9, 7);
  } else {
    c.fillStyle = NEAR[name] || NEAR.hills;
    c.beginPath(); c.moveTo(0, h);
    for (let x = 0; x <= LAYER_W; x += 8) c.lineTo(x, 0.72 * h + 6 * Math.sin((x / LAYER_W) * Math.PI * 4));
    c.lineTo(LAYER_W, h); c.fill();
    for (let i = 0; i < 7; i++) olive(c, 30 + i * 70 + r() * 20, 0.72 * h + 4);
  }
  made.set(key, cv);
  return cv;
}

function cloud(c, x, y, s) {
  for (const [dx, dy, rr] of [[0, 0, 0.6], [0.6, -0.2, 0.5], [1.1, 0.05, 0.45], [-0.5, 0.1, 0.4]]) {
    c.beginPath(); c.arc(x + dx * s, y + dy * s, rr * s, 0, 7); c.fill();
  }
}
function tri(c, x0, y0, x1, y1, x2, y2) { c.beginPath(); c.moveTo(x0, y0); c.lineTo(x1, y1); c.lineTo(x2, y2); c.fill(); }
function olive(c, x, y) {
  c.fillStyle = '#6b4a2a'; c.fillRect(x - 1.5, y - 16, 3, 16);
  c.fillStyle = '#6d8a4a';
  for (const [dx, dy, rr] of [[0, -20, 8], [-6, -16, 6], [6, -16, 6]]) { c.beginPath(); c.arc(x + dx, y + dy, rr, 0, 7); c.fill(); }
}

// Draws a layer repeated across the view, scrolled by `shift` units.
export function tileAcross(c, img, shift, y, w, h, vw, mirror = false) {
  const x0 = -(((shift % w) + w) % w);
  let idx = Math.floor(shift / w);
  for (let x = x0; x < vw; x += w, idx++) {
    if (mirror && idx % 2) { c.save(); c.translate(x + w, y); c.scale(-1, 1); c.drawImage(img, 0, 0, w, h); c.restore(); }
    else c.drawImage(img, x, y, w, h);
  }
}
