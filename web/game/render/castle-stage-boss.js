// Drawing the bosses: the tempter on the bridge (his two pictures with shadow, aura, smoke from the hem, the
// white flash and the cracks cut to his shape, glowing eyes, wisps, the fire in his raised hand, the walk
// out of the fortress, his name plate and hit-point dots), his dark fireballs, the war elephant with its
// dots, and the menorah that lights when the elephant is beaten.
import { mk, clamp, seeded } from '../core/util.js';
import { IMG } from '../core/pictures.js';
import { VW } from '../core/canvas.js';
import { fortressGate } from '../actors/boss-bridge.js';
import { drawMenorahAt } from '../flow/menus/menu-kit.js';
import { txt, sprite, drawable } from './drawers.js';
import { pic, FIRE, SMOKE } from './castle-stage-kit.js';
import { STAGE_PICTURES as PICS, TEMPTER_EYES, TEMPTER_HAND_B, CRACK_STARTS } from './castle-stage-points.js';

const TALL = 64;
const smooth = (u) => u * u * (3 - 2 * u);

// ---- Made once per picture: the white silhouette and the crack overlays ----

const SILHOUETTE = new Map();
function silhouette(img) {
  let s = SILHOUETTE.get(img.src);
  if (s) return s;
  s = mk(img.width, img.height);
  const g = s.getContext('2d');
  g.drawImage(img, 0, 0);
  g.globalCompositeOperation = 'source-in';
  g.fillStyle = '#fff6e0';
  g.fillRect(0, 0, s.width, s.height);
  SILHOUETTE.set(img.src, s);
  return s;
}

const CRACKS = new Map();
// The overlay of min(9, 3 n) glowing crack lines on picture img (index 0 for a, 1 for b), cut to its shape.
function cracks(img, index, n) {
  const key = `${img.src}#${n}`;
  let s = CRACKS.get(key);
  if (s) return s;
  const w = img.width, h = img.height;
  s = mk(w, h);
  const g = s.getContext('2d'), rnd = seeded(11 + 7 * index);
  const lines = CRACK_STARTS.slice(0, Math.min(9, 3 * n)).map(([fx, fy]) => {
    const pts = [[fx * w, fy * h]];
    let a = rnd() * 6.283;
    for (let i = 0; i < 7; i++) {
      const r = rnd(), step = (0.025 + 0.035 * r) * h;
      a += (rnd() - 0.5) * 1.2;
      const [x, y] = pts[pts.length - 1];
      pts.push([x + 0.6 * step * Math.cos(a), y + step * Math.sin(a)]);
    }
    return pts;
  });
  g.lineJoin = 'round'; g.lineCap = 'round';
  for (const [width, col] of [[0.028, 'rgba(255,90,10,0.55)'], [0.013, '#ffb028'], [0.005, '#fff6c0']]) {
    g.lineWidth = width * w;
    g.strokeStyle = col;
    for (const pts of lines) {
      g.beginPath();
      pts.forEach(([x, y], i) => (i ? g.lineTo(x, y) : g.moveTo(x, y)));
      g.stroke();
    }
  }
  g.globalCompositeOperation = 'destination-in';
  g.drawImage(img, 0, 0);
  CRACKS.set(key, s);
  return s;
}

// ---- The tempter ----

function armsRaised(b) {
  return b.state === 'throw' || b.state === 'call' || b.state === 'rise' || (b.state === 'castle' && b.t > 4.6);
}

function namePlate(c, b) {
  const cx = b.x + b.w / 2;
  c.fillStyle = 'rgba(12,6,20,0.7)';
  c.beginPath(); c.roundRect(cx - 34, b.y - 26 - 14, 68, 21, 4); c.fill();
  txt('דער יצר הרע', cx, b.y - 26 - 4, 9, '#ffd23a', 'center', { outline: false });
  txt('The Tempter', cx, b.y - 26 + 3.5, 5.5, '#ffe9a8', 'center', { outline: false });
  if (b.state === 'wait') return;
  for (let i = 0; i < 3; i++) {
    c.fillStyle = i < b.hp ? '#ffd23a' : 'rgba(255,255,255,0.2)';
    c.beginPath(); c.arc(cx + (i - 1) * 10, b.y - 13, 2.5, 0, 6.283); c.fill();
  }
}

// His body and what hangs about it, with (x, feet) the bottom centre, scale s and alpha a.
function tempterBody(c, b, t, x, feet, s, a) {
  const raised = armsRaised(b), img = pic(raised ? PICS.tempterB : PICS.tempterA);
  const h = TALL * s * (1 + 0.018 * Math.sin(1.9 * t)), bob = Math.sin(1.6 * t);
  const bottom = feet - 2 * s + bob;
  let dx = 0;
  if (b.state === 'throw' && b.t < 0.15) dx = Math.sin(b.t * 120) * 1.5;
  if (b.state === 'defeat') dx = (Math.random() * 2 - 1) * 3 * b.t;
  c.save();
  c.globalAlpha = a;
  c.fillStyle = 'rgba(0,0,0,0.45)';
  c.beginPath(); c.ellipse(x, feet, 18 * s, 4 * s, 0, 0, 6.283); c.fill();
  c.globalAlpha = a * 0.5;
  c.drawImage(SMOKE(), x - 30 * s, bottom - h * 0.95, 60 * s, h * 0.95);
  for (let i = 0; i < 9; i++) {
    const k = ((t * 0.6 + i / 9) % 1), r = (6 + 8 * k) * s;
    c.globalAlpha = a * 0.5 * (1 - k);
    c.drawImage(SMOKE(), x + (i - 4) * 4 * s - r + k * 6 * Math.sin(i), bottom - 6 * s - k * 14 * s - r, 2 * r, 2 * r);
  }
  c.globalAlpha = a;
  if (img) {
    const w = (h * img.width) / img.height, face = b.face > 0 ? -1 : 1;
    c.translate(x + dx, bottom);
    c.rotate(0.03 * Math.sin(1.1 * t) + (raised ? 0.04 : 0));
    c.transform(1, 0, 0.05 * Math.sin(1.1 * t - 0.6), 1, 0, 0);
    c.scale(face, 1);
    c.drawImage(img, -w / 2, -h, w, h);
    if (b.inv > 0 && Math.floor(b.inv * 14) % 2 === 0) {
      c.globalAlpha = a * 0.85;
      c.drawImage(silhouette(img), -w / 2, -h, w, h);
    }
    const n = 3 - b.hp;
    if (n > 0) {
      c.globalCompositeOperation = 'lighter';
      const over = cracks(img, raised ? 1 : 0, n);
      c.globalAlpha = a * (b.state === 'defeat' ? 1 : 0.7 + 0.3 * Math.sin(6 * t));
      c.drawImage(over, -w / 2, -h, w, h);
      if (b.state === 'defeat') c.drawImage(over, -w / 2, -h, w, h);
      c.globalCompositeOperation = 'source-over';
    }
    const eyes = TEMPTER_EYES[raised ? 'b' : 'a'], dim = b.state === 'dizzy' ? 0.35 : 1;
    c.globalCompositeOperation = 'lighter';
    for (const [fx, fy] of eyes) {
      const ex = -w / 2 + fx * w, ey = -h + fy * h, r = 2.6 * s;
      c.globalAlpha = a * dim * (0.55 + 0.2 * Math.sin(5 * t));
      c.drawImage(FIRE(), ex - r, ey - r, 2 * r, 2 * r);
      c.fillStyle = '#fff27a';
      c.fillRect(ex - 0.6 * s, ey - 0.5 * s, 1.2 * s, 1 * s);
    }
    if (raised) {
      const [hx, hy] = TEMPTER_HAND_B, r = (7 + 1.5 * Math.sin(13 * t)) * s;
      c.globalAlpha = a * 0.9;
      c.drawImage(FIRE(), -w / 2 + hx * w - r, -h + hy * h - r, 2 * r, 2 * r);
    }
    c.globalCompositeOperation = 'source-over';
    c.globalAlpha = a * 0.35;
    c.strokeStyle = '#3a2a4a';
    c.lineWidth = 0.8 * s;
    for (let i = 0; i < 6; i++) {
      const sx = -w * 0.1 + (i % 3) * w * 0.1, sy = -h * 0.8;
      c.beginPath();
      c.moveTo(sx, sy);
      c.quadraticCurveTo(sx + 6 * Math.sin(2 * t + i), sy - 8 * s, sx + 3 * Math.sin(1.3 * t + i * 2), sy - 16 * s);
      c.stroke();
    }
  }
  c.restore();
  if (b.state === 'dizzy') {
    for (let i = 0; i < 3; i++) {
      const a2 = 4 * t + (i * 6.283) / 3;
      txt('★', x + Math.cos(a2) * 12, b.y - 4 + Math.sin(a2) * 3, 7, '#ffe27a', 'center', { outline: false });
    }
  }
}

export function drawTempter(c, b, t) {
  if (b.exploded || b.state === 'gone') return;
  const feet = b.y + b.h, x = b.x + b.w / 2;
  if (b.state === 'castle') {
    if (b.t < 2.3) return;
    const u = clamp((b.t - 2.3) / 2.3, 0, 1), e = smooth(u), g = fortressGate(b);
    tempterBody(c, b, t, g.x + (x - g.x) * e, g.y + 10 + (feet - g.y - 10) * e, 0.3 + 0.7 * e, Math.min(1, 4 * u));
    return;
  }
  tempterBody(c, b, t, x, feet, 1, 1);
  if (b.state !== 'defeat') namePlate(c, b);
}

// ---- Dark fireballs ----

export function drawDarkfire(c, e, t) {
  const cx = e.x + e.w / 2, cy = e.y + e.h / 2, r = 12 * (1 + 0.12 * Math.sin(20 * t)), f = FIRE();
  c.save();
  c.globalCompositeOperation = 'lighter';
  for (let i = 3; i >= 1; i--) {
    c.globalAlpha = 0.25 / i;
    const tr = r * (1 - 0.2 * i);
    c.drawImage(f, cx - Math.sign(e.vx) * 7 * i - tr, cy - tr, 2 * tr, 2 * tr);
  }
  c.globalAlpha = 1;
  c.drawImage(f, cx - r, cy - r, 2 * r, 2 * r);
  c.restore();
}

// ---- The war elephant ----

function elephantInCode(c, b, t, raised) {
  const cx = b.x + b.w / 2, base = b.y + b.h, f = b.face;
  c.save();
  c.translate(cx, base); c.scale(f < 0 ? 1 : -1, 1);
  c.fillStyle = '#8c8f98'; c.strokeStyle = '#2b2b33'; c.lineWidth = 1;
  c.beginPath(); c.ellipse(4, -26, 26, 18, 0, 0, 6.283); c.fill(); c.stroke();
  for (const lx of [-12, -2, 10, 20]) { c.fillRect(lx, -14, 7, 14); c.strokeRect(lx, -14, 7, 14); }
  c.fillStyle = '#c0262e'; c.fillRect(-8, -40, 26, 16);
  c.fillStyle = '#ffd23a'; for (let i = 0; i < 4; i++) c.fillRect(-6 + i * 6, -30, 2, 2);
  c.fillStyle = '#7a5230'; c.fillRect(-4, -58, 18, 16);
  c.fillStyle = '#3f7fd8'; c.fillRect(12, -70, 8, 5);
  c.fillStyle = '#8c8f98';
  c.beginPath(); c.ellipse(-22, -34, 12, 12, 0, 0, 6.283); c.fill(); c.stroke();
  c.strokeStyle = '#8c8f98'; c.lineWidth = 5;
  c.beginPath(); c.moveTo(-30, -30);
  if (raised) c.quadraticCurveTo(-42, -40, -40, -58); else c.quadraticCurveTo(-36, -16, -32, -4);
  c.stroke();
  c.fillStyle = '#fffbe8'; c.fillRect(-32, -26, 6, 2);
  c.fillStyle = '#ffd23a'; c.fillRect(-28, -46, 10, 3);
  c.fillStyle = '#111';
  if (b.state === 'dizzy') txt('x', -24, -36, 5, '#111', 'center', { outline: false });
  else c.fillRect(-25, -37, 2, 2);
  c.restore();
}

export function drawElephant(c, b, t) {
  if (b.state === 'gone') return;
  const cx = b.x + b.w / 2, raised = ['prep', 'intro', 'defeat'].includes(b.state);
  const img = raised ? IMG.eleph2 : IMG.eleph1, walking = b.state === 'walk' || b.state === 'charge';
  const bob = walking ? Math.abs(Math.sin(8 * b.anim)) * (b.state === 'charge' ? 16 : 2) : 0;
  const shakeX = b.state === 'prep' ? 1.2 * Math.sin(60 * b.t) : 0;
  c.save();
  if (b.inv > 0 && Math.floor(b.inv * 12) % 2 === 0) c.globalAlpha = 0.5;
  c.fillStyle = 'rgba(0,0,0,0.3)';
  c.beginPath(); c.ellipse(cx, b.y + b.h, 30, 5, 0, 0, 6.283); c.fill();
  if (drawable(img)) sprite(img, cx + shakeX, b.y + b.h - bob * 0.2, raised ? 80 : 76, b.face > 0 ? -1 : 1, { rot: walking ? 0.03 * Math.sin(8 * b.anim) : 0 }, c);
  else elephantInCode(c, b, t, raised);
  c.restore();
  if (['dizzy', 'stun', 'defeat'].includes(b.state)) {
    for (let i = 0; i < 3; i++) {
      const a = 4 * t + (i * 6.283) / 3;
      txt('★', cx + Math.cos(a) * 16, b.y - 6 + Math.sin(a) * 4, 8, '#ffe27a', 'center', { outline: false });
    }
  }
}

// The elephant's hit points at the top centre of the screen (screen space), except while it waits.
export function drawElephantDots(c, b) {
  if (!b || b.yetzer !== false || b.state === 'wait') return;
  for (let i = 0; i < 3; i++) {
    c.fillStyle = i < b.hp ? '#ff5470' : 'rgba(255,255,255,0.25)';
    c.beginPath(); c.arc(VW / 2 + (i - 1) * 14, 10, 4.5, 0, 6.283); c.fill();
  }
}

export function drawMenorahEnd(c, e) {
  const w = 96;
  c.fillStyle = '#c4ab72';
  c.fillRect(e.x + e.w / 2 - 30, e.y + e.h - 4, 60, 4);
  const img = IMG.menorah;
  const h = drawable(img) ? (w * img.height) / img.width : 60;
  drawMenorahAt(e.x + e.w / 2 - w / 2, e.y + e.h - 4 - h, w, e.lit);
}

export function drawBoss(c, b, t) {
  if (b.yetzer) drawTempter(c, b, t);
  else drawElephant(c, b, t);
}
