// The late riser (room key `tiblo`): in her bedroom the clock races from six in the morning to one in the
// afternoon of a Friday while she snores; at one it strikes, she sits up, yawns "good morning", sits on the
// bed's edge and shuffles out of the door. Drawn over the whole screen from her four photographs, with the
// sun, the calendar, the clock, the Z's and her speech bubble painted on them, framed so the clock and her
// head stay in the picture at every window shape. The room's coin comes at the end.
import { P } from '../state.js';
import { SC, VW, VH } from '../core/canvas.js';
import { ready, clamp, random } from '../core/util.js';
import { realLayer } from '../core/pictures.js';
import { txt } from '../render/drawers.js';
import { bigShow } from '../pickups/big.js';
import { fightLoad, fightReady, fightSound } from '../actors/fight-sounds.js';
import { roomPiece } from './registry.js';
import { TIBLO_POINTS } from './walkup-points.js';

export const TIBLO_T = { stop: 5.6, sit: 6.7, say: 7.4, edge: 9.0, walk: 10.0, door: 12.1, out: 12.4 };
const DIR = 'assets/real/rooms/tiblo/';
const PHOTOS = { sleep: `${DIR}sleep.jpg`, sit: `${DIR}sit.jpg`, edge: `${DIR}edge.jpg`, noon: `${DIR}noon.jpg` };
const WALK = `${DIR}walk.webp`;
const SOUND = 'assets/sfx/tiblo-friday.mp3?v=1';
const SOUND_WAIT = 1.2;

const smooth = (t, a, b) => { const k = clamp((t - a) / (b - a), 0, 1); return k * k * (3 - 2 * k); };

export function tibloState() {
  fightLoad('tiblo', SOUND);
  return { t: 0, snd: false, src: null, zz: [], done: false };
}

export function tibloStep(dt, s) {
  if (!s.snd) {
    if (fightReady('tiblo')) { s.src = fightSound('tiblo', 1.0); s.snd = true; }
    else if (s.t >= SOUND_WAIT) s.snd = true;
  }
  s.t += dt;
  if (s.t < TIBLO_T.sit && random() < (s.t < TIBLO_T.stop ? 2.2 : 1.0) * dt) s.zz.push({ age: 0, size: 0.7 + random() * 0.5 });
  for (const z of s.zz) z.age += dt;
  s.zz = s.zz.filter((z) => z.age < 2.2);
  if (!s.done && s.t >= TIBLO_T.out) { s.done = true; bigShow(); }
  // she has the room to herself: the player stands (jumping still works) until the scene is over
  if (!s.done && P) P.vx = 0;
}

function tibloLeave(s) {
  if (s.src) { try { s.src.stop(); } catch { /* already over */ } }
  s.src = null;
}

// The band of the photographs that always shows, as fractions of their height: from over the clock and her
// raised hands down to the floor under her feet; and the top rows the counters and the room's name cover.
const BAND = [0.17, 0.83];
const HUD_CLEAR = 26;
// Her head in the sitting-up photograph until the manifest has come.
const SIT_HEAD = [0.39, 0.35];

// The photographs' rectangle (1536 × 1024 until one has loaded) in a view vw × vh: covering the view where
// that keeps the band between the counters and the bottom; in a window too wide for that (32:9), as big as
// the band allows, centred, the room carried on to the sides by the photograph's edge columns. The band
// is placed as near the middle as it can be, clear of the counters.
export function photoRect(vw = VW, vh = VH, pw = 1536, ph = 1024) {
  const k = Math.min(Math.max(vw / pw, vh / ph), (vh - HUD_CLEAR) / ((BAND[1] - BAND[0]) * ph));
  const h = ph * k;
  const y = clamp((vh - h) / 2, HUD_CLEAR - BAND[0] * h, vh - BAND[1] * h);
  return { x: (vw - pw * k) / 2, y, w: pw * k, h };
}

function framing() {
  const img = realLayer(PHOTOS.sleep);
  return ready(img) ? photoRect(VW, VH, img.width, img.height) : photoRect();
}

function photo(c, path, r, alpha) {
  const img = realLayer(path);
  if (alpha <= 0 || !ready(img)) return;
  c.globalAlpha = alpha;
  c.drawImage(img, r.x, r.y, r.w, r.h);
  if (r.x > 0) {
    // the wall and floor carried on to both sides from the photograph's outer columns
    c.drawImage(img, 0, 0, 1, img.height, 0, r.y, r.x + 1, r.h);
    c.drawImage(img, img.width - 1, 0, 1, img.height, r.x + r.w - 1, r.y, VW - r.x - r.w + 1, r.h);
  }
  c.globalAlpha = 1;
}

function sunInWindow(c, r, day, fade) {
  const x0 = r.x + 0.05 * r.w, x1 = r.x + 0.163 * r.w, y1 = r.y + 0.575 * r.h;
  c.save();
  c.beginPath(); c.rect(x0, r.y, x1 - x0, y1 - r.y); c.clip();
  c.globalCompositeOperation = 'lighter';
  c.fillStyle = `rgba(150,190,255,${0.3 * day * fade})`;
  c.fillRect(x0, r.y, x1 - x0, y1 - r.y);
  const sx = r.x + 0.105 * r.w, sy = Math.max(66, r.y + (0.5 - 0.3 * day) * r.h), rad = 0.03 * r.h;
  const g = c.createRadialGradient(sx, sy, 0, sx, sy, rad * 4);
  g.addColorStop(0, `rgba(255,230,160,${0.9 * fade})`); g.addColorStop(1, 'rgba(255,180,80,0)');
  c.fillStyle = g; c.fillRect(sx - rad * 4, sy - rad * 4, rad * 8, rad * 8);
  c.fillStyle = `rgba(255,248,220,${fade})`;
  c.beginPath(); c.arc(sx, sy, rad, 0, Math.PI * 2); c.fill();
  c.restore();
}

function calendar(c, r) {
  const w = 0.15 * r.h, h = 0.19 * r.h, x = r.x + 0.3 * r.w - w / 2, y = Math.max(r.y, 54);
  c.fillStyle = 'rgba(0,0,0,0.25)'; c.fillRect(x + 2, y + 2, w, h);
  c.fillStyle = '#fbf7ee'; c.fillRect(x, y, w, h);
  c.fillStyle = '#e9e1d0'; c.fillRect(x, y + h - 2, w, 2);
  c.fillStyle = '#7a1418'; c.fillRect(x, y, w, 0.22 * h);
  txt('FRIDAY', x + w / 2, y + 0.11 * h, 0.12 * h, '#fff', 'center', { outline: false });
  txt('פרייטאג', x + w / 2, y + 0.45 * h, 0.2 * h, '#1a1418', 'center', { outline: false });
  txt('ערב שבת קודש', x + w / 2, y + 0.7 * h, 0.1 * h, '#b0202a', 'center', { outline: false });
  txt('Erev Shabbos', x + w / 2, y + 0.86 * h, 0.08 * h, '#777', 'center', { outline: false, weight: 600 });
  c.fillStyle = '#555';
  for (const fx of [0.3, 0.7]) { c.beginPath(); c.arc(x + fx * w, y + 0.03 * h, 0.025 * h, 0, Math.PI * 2); c.fill(); }
}

function clock(c, r, t) {
  const cx = r.x + 0.72 * r.w, cy = r.y + 0.3 * r.h, R = 0.095 * r.h;
  c.fillStyle = '#7a4a28'; c.beginPath(); c.arc(cx, cy, R * 1.12, 0, Math.PI * 2); c.fill();
  c.fillStyle = '#fbf3dc'; c.beginPath(); c.arc(cx, cy, R, 0, Math.PI * 2); c.fill();
  c.strokeStyle = '#3a2a20';
  for (let i = 0; i < 60; i++) {
    const a = (i / 60) * Math.PI * 2, long = i % 5 === 0;
    c.lineWidth = long ? R * 0.035 : R * 0.015;
    c.beginPath(); c.moveTo(cx + Math.sin(a) * R * 0.92, cy - Math.cos(a) * R * 0.92);
    c.lineTo(cx + Math.sin(a) * R * (long ? 0.8 : 0.86), cy - Math.cos(a) * R * (long ? 0.8 : 0.86)); c.stroke();
  }
  for (let n = 1; n <= 12; n++) {
    const a = (n / 12) * Math.PI * 2;
    txt(String(n), cx + Math.sin(a) * R * 0.66, cy - Math.cos(a) * R * 0.66, R * 0.2, '#2a1e18', 'center', { outline: false });
  }
  const hours = 6 + 7 * smooth(t, 0.3, TIBLO_T.stop);
  const hand = (a, len, w) => { c.lineWidth = w; c.beginPath(); c.moveTo(cx, cy); c.lineTo(cx + Math.sin(a) * len, cy - Math.cos(a) * len); c.stroke(); };
  c.lineCap = 'round';
  hand(((hours % 12) / 12) * Math.PI * 2, R * 0.5, R * 0.08);
  hand((hours % 1) * Math.PI * 2, R * 0.75, R * 0.05);
  c.lineCap = 'butt';
  if (t >= TIBLO_T.stop) {
    const k = (t - TIBLO_T.stop) / 1.6;
    if (k < 1) {
      c.strokeStyle = `rgba(255,210,90,${1 - k})`; c.lineWidth = R * 0.08;
      c.beginPath(); c.arc(cx, cy, R * (1.15 + 1.2 * k), 0, Math.PI * 2); c.stroke();
    }
    const a = smooth(t, TIBLO_T.stop, TIBLO_T.stop + 0.6);
    c.globalAlpha = a;
    c.fillStyle = 'rgba(20,16,30,0.75)'; c.beginPath(); c.roundRect(cx - R, cy + R * 1.25, 2 * R, R * 0.7, R * 0.12); c.fill();
    txt('1 נאכמיטאג', cx, cy + R * 1.45, R * 0.22, '#ffe6a0', 'center', { outline: false });
    txt('1:00 PM', cx, cy + R * 1.75, R * 0.2, '#fff', 'center', { outline: false });
    c.globalAlpha = 1;
  }
}

function zees(c, r, s) {
  if (s.t > TIBLO_T.sit + 0.5) return;
  const px = r.x + 0.4 * r.w, py = r.y + 0.47 * r.h;
  for (const z of s.zz) {
    const k = z.age / 2.2;
    const size = (8 + 10 * k) * z.size;
    c.globalAlpha = Math.min(1, (1 - k) * 2);
    txt('Z', px + 20 * k + 6 * Math.sin(4 * z.age), py - 60 * k, size, '#fff', 'center', { oc: '#1d2a6a', ow: Math.max(1.2, size * 0.16) });
  }
  c.globalAlpha = 1;
}

// Her mouth and the "good morning" bubble as she sits up, in the photographs' rectangle r in a view vw
// wide: the bubble up and to the right of her head, between her raised hands and the clock, below the
// counters; its tail from the bubble's lower left down to just before her mouth.
export function bubbleAt(r, vw = VW, head = SIT_HEAD) {
  const mouth = [r.x + (head[0] + 0.02) * r.w, r.y + (head[1] + 0.02) * r.h];
  const w = Math.min(0.2 * r.w, 0.4 * vw), h = 0.1 * r.h;
  const x = Math.min(mouth[0] + 0.03 * r.w + w / 2, vw - w / 2 - 4), y = Math.max(mouth[1] - 0.16 * r.h, HUD_CLEAR + h / 2);
  return { x, y, w, h, root: [x - w * 0.3, y + h / 2 - 1], tip: [mouth[0] + 0.012 * r.w, mouth[1] - 0.01 * r.h] };
}

function bubble(c, r, t) {
  const a = Math.min(smooth(t, TIBLO_T.say, TIBLO_T.say + 0.33), 1 - smooth(t, TIBLO_T.edge + 0.27, TIBLO_T.edge + 0.6));
  if (a <= 0) return;
  const sit = TIBLO_POINTS.get('sit');
  const { x, y, w, h, root: [bx, by], tip } = bubbleAt(r, VW, (sit && sit.head) || SIT_HEAD);
  c.globalAlpha = a;
  c.fillStyle = '#fff'; c.strokeStyle = '#2b1d2e'; c.lineWidth = 1.5;
  c.beginPath(); c.roundRect(x - w / 2, y - h / 2, w, h, h * 0.3); c.fill(); c.stroke();
  c.beginPath(); c.moveTo(bx - w * 0.06, by); c.lineTo(tip[0], tip[1]); c.lineTo(bx + w * 0.06, by); c.closePath();
  c.fill(); c.stroke();
  c.fillRect(bx - w * 0.06 + 1, by - 2, w * 0.12 - 2, 3); // the tail's root open into the bubble
  txt('אַאַאַ... גוט מארגן', x, y - h * 0.18, h * 0.3, '#2b1d2e', 'center', { outline: false });
  txt('Yaaawn... good morning', x, y + h * 0.2, h * 0.24, '#444', 'center', { outline: false });
  c.globalAlpha = 1;
}

function walker(c, r, t) {
  if (t < TIBLO_T.walk - 0.3 || t >= TIBLO_T.door) return;
  const img = realLayer(WALK);
  if (!ready(img)) return;
  const k = smooth(t, TIBLO_T.walk - 0.3, TIBLO_T.door);
  const h = 0.56 * r.h, w = (h * img.width) / img.height;
  const x = r.x + (0.53 + 0.4 * k) * r.w, foot = r.y + 0.81 * r.h - 2 * Math.abs(Math.sin(6 * t));
  c.globalAlpha = Math.min(smooth(t, TIBLO_T.walk - 0.3, TIBLO_T.walk + 0.2), 1 - smooth(t, TIBLO_T.door - 0.35, TIBLO_T.door));
  c.drawImage(img, x - w / 2, foot - h, w, h);
  c.globalAlpha = 1;
}

export function drawTiblo(c, s) {
  const t = s.t, r = framing();
  c.save();
  c.setTransform(SC, 0, 0, SC, 0, 0);
  c.fillStyle = '#1a1620'; c.fillRect(0, 0, VW, VH);
  photo(c, PHOTOS.sleep, r, 1);
  const day = smooth(t, 0.2, TIBLO_T.stop), sitIn = smooth(t, TIBLO_T.sit, TIBLO_T.sit + 0.9);
  if (t < TIBLO_T.sit + 0.9) {
    sunInWindow(c, r, day, 1 - sitIn);
    c.fillStyle = `rgba(12,16,48,${0.5 * (1 - day) * (1 - sitIn)})`; c.fillRect(0, 0, VW, VH);
    c.save(); c.globalCompositeOperation = 'lighter';
    c.fillStyle = `rgba(70,55,30,${0.35 * day * (1 - sitIn)})`; c.fillRect(0, 0, VW, VH);
    c.restore();
  }
  photo(c, PHOTOS.sit, r, sitIn);
  photo(c, PHOTOS.edge, r, smooth(t, TIBLO_T.edge, TIBLO_T.edge + 0.8));
  photo(c, PHOTOS.noon, r, smooth(t, TIBLO_T.walk - 0.3, TIBLO_T.walk + 0.2));
  calendar(c, r);
  clock(c, r, t);
  zees(c, r, s);
  bubble(c, r, t);
  walker(c, r, t);
  if (t < 0.4) { c.fillStyle = `rgba(0,0,0,${1 - t / 0.4})`; c.fillRect(0, 0, VW, VH); }
  c.restore();
}

roomPiece('tiblo', {
  state: () => tibloState(),
  pictures: () => [...Object.values(PHOTOS), WALK],
  waitPictures: true,
  step: tibloStep,
  draw: drawTiblo,
  leave: tibloLeave,
});
