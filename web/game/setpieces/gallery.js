// The picture gallery (room key `gallery`): Havrel types at his computer and his twenty-four pictures fly
// out of the screen one by one into frames on the wall, each landing with a note of his tune; when the wall
// is full he looks up proud, and the room's coin and a 1-up come.
import { LV } from '../state.js';
import { ready } from '../core/util.js';
import { realLayer } from '../core/pictures.js';
import { sfx, note } from '../actors/sound.js';
import { bigShow } from '../pickups/big.js';
import { roomPiece } from './registry.js';
import { push1up } from './rewards.js';

const DIR = 'assets/real/rooms/gallery/';
const DESK = { leg: [0.047, 0.995], screen: [0.796, 0.287] };
const TUNE = [67, 71, 74, 72, 71, 69, 67, 69, 71, 72, 74, 76];
const COUNT = 24;
const FLOOR = 16 * 12;
const pic = (i) => `${DIR}p${String(i + 1).padStart(2, '0')}.webp`;
const smooth = (k) => k * k * (3 - 2 * k);

export function galleryState() {
  return { t: 0, all: 0, made: 0, fly: [], hung: [], done: false, oneup: false, dt: 0 };
}

// Slot i's centre in world pixels.
export function slotCentre(g, i) {
  const col = i % g.cols, row = Math.floor(i / g.cols);
  return { x: g.wallX * 16 + col * g.slotW + g.slotW / 2, y: FLOOR - g.rowTop + row * (g.slotH + g.gapY) + g.slotH / 2 };
}

// Where his picture stands and where its screen's middle is, in world pixels.
function deskBox(g) {
  const img = realLayer(`${DIR}desk.webp`);
  const h = g.h, w = ready(img) ? (h * img.width) / img.height : 1.2 * h;
  const left = g.x * 16 - DESK.leg[0] * w, top = FLOOR - DESK.leg[1] * h;
  return { left, top, w, h, sx: left + DESK.screen[0] * w, sy: top + DESK.screen[1] * h };
}

export function galleryStep(dt, s) {
  const g = LV.def.gallery;
  s.t += dt; s.all += dt;
  if (!s.done) {
    if (s.made < COUNT && s.t >= g.wait + s.made * g.every) {
      s.fly.push({ i: s.made, k: 0 });
      s.made++;
      sfx('whoosh');
    }
    for (const f of s.fly) f.k += dt / g.flyT;
    for (const f of s.fly.filter((q) => q.k >= 1)) { s.hung.push(f.i); note(TUNE[f.i % TUNE.length]); }
    s.fly = s.fly.filter((f) => f.k < 1);
    if (s.hung.length === COUNT) { s.done = true; s.t = 0; }
  } else if (!s.oneup && s.t >= 1.4) {
    s.oneup = true;
    sfx('appear');
    bigShow();
    const d = deskBox(g);
    const e = push1up(d.left + d.w + 14, FLOOR - 70);
    if (e) { e.vx = 40; e.vy = -60; }
  }
}

function frame(c, img, cx, cy, w, h, alpha = 1) {
  c.save();
  c.globalAlpha = alpha;
  c.fillStyle = 'rgba(0,0,0,0.25)'; c.fillRect(cx - w / 2 + 1.5, cy - h / 2 + 2, w, h);
  c.fillStyle = '#3b2616'; c.fillRect(cx - w / 2, cy - h / 2, w, h);
  const k = w / 50;
  c.fillStyle = '#6a4a2c'; c.fillRect(cx - w / 2 + 2.4 * k, cy - h / 2 + 2.4 * k, w - 4.8 * k, h - 4.8 * k);
  c.fillStyle = '#f7f3ea'; c.fillRect(cx - w / 2 + 3 * k, cy - h / 2 + 3 * k, w - 6 * k, h - 6 * k);
  if (ready(img)) {
    const iw = w - 8 * k, ih = h - 6 * k - 3.2 * k;
    const f = Math.min(iw / img.width, ih / img.height);
    c.drawImage(img, cx - (img.width * f) / 2, cy - (img.height * f) / 2, img.width * f, img.height * f);
  }
  c.restore();
}

export function drawGallery(c, s) {
  const g = LV.def.gallery;
  if (s.done) {
    c.fillStyle = `rgba(255,220,150,${0.06 * Math.min(1, s.t)})`;
    c.fillRect(g.wallX * 16 - 20, FLOOR - g.rowTop - 20, g.cols * g.slotW + 40, g.rowTop + 20);
  }
  for (const i of s.hung) { const p = slotCentre(g, i); frame(c, realLayer(pic(i)), p.x, p.y, g.slotW, g.slotH); }
  const d = deskBox(g);
  for (const f of s.fly) {
    const to = slotCentre(g, f.i), k = smooth(Math.min(1, f.k)), size = 0.35 + 0.65 * k;
    const x = d.sx + (to.x - d.sx) * k, y = d.sy + (to.y - d.sy) * k - 28 * Math.sin(Math.PI * k);
    frame(c, realLayer(pic(f.i)), x, y, g.slotW * size, g.slotH * size, Math.min(1, f.k / 0.2));
  }
  const img = realLayer(`${DIR}${s.done ? 'desk_proud' : 'desk'}.webp`);
  if (!ready(img)) return;
  c.save();
  c.translate(d.left + DESK.leg[0] * d.w, FLOOR);
  if (!s.done) c.rotate(0.004 * Math.sin(7 * s.all));
  c.drawImage(img, -DESK.leg[0] * d.w, -DESK.leg[1] * d.h, d.w, d.h);
  c.restore();
}

roomPiece('gallery', {
  state: () => galleryState(),
  pictures: () => [`${DIR}desk.webp`, `${DIR}desk_proud.webp`],
  step: galleryStep,
  draw: drawGallery,
});
