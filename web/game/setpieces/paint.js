// The paint shop (room key `paint`): Kesli walks in, presses the red button of the mixing machine, the
// robot arm sprays her purple in even passes from head to toe, two coats, and as she walks on everything
// behind her turns purple; at the end a 1-up pops out and the room's coin shows.
import { LV, cam } from '../state.js';
import { VH } from '../core/canvas.js';
import { mk, ready, clamp, random } from '../core/util.js';
import { IMG, realLayer } from '../core/pictures.js';
import { sfx, note } from '../actors/sound.js';
import { sparkle } from '../actors/fx.js';
import { bigShow } from '../pickups/big.js';
import { roomPiece } from './registry.js';
import { push1up } from './rewards.js';

const DIR = 'assets/real/rooms/paint/';
const MACHINE = { button: [0.62, 0.307] };
const ROBOT = { h: 50, tip: [0.035, 0.2], base: 0.72 };
const FLOOR = 16 * 12;
const GIRL = 'kesli';
const BANDS = 21, PASSES = 8, PASS_T = 0.5, SPRAY_FROM = 0.4;
const TUNE = [67, 71, 74, 79, 78, 74, 76, 79];
const PURPLE_WASH = 'rgba(124,48,200,0.62)';

// A picture recoloured purple once, keeping its light and shade.
const PURPLE = new WeakMap();
export function purpleOf(img) {
  if (!ready(img)) return null;
  let p = PURPLE.get(img);
  if (p) return p;
  p = mk(img.width, img.height);
  const c = p.getContext('2d');
  c.drawImage(img, 0, 0);
  try {
    const d = c.getImageData(0, 0, p.width, p.height), a = d.data;
    for (let i = 0; i < a.length; i += 4) {
      const l = (0.3 * a[i] + 0.59 * a[i + 1] + 0.11 * a[i + 2]) / 255, s = 0.35 + 0.65 * l;
      a[i] = Math.min(255, 150 * s + 40 * l * l);
      a[i + 1] = Math.min(255, 50 * s + 70 * l * l);
      a[i + 2] = Math.min(255, 215 * s + 40 * l * l);
    }
    c.putImageData(d, 0, 0);
  } catch { /* pixels unreadable: the plain copy stands in */ }
  PURPLE.set(img, p);
  return p;
}

function machineBox(conf) {
  const img = realLayer(`${DIR}machine.webp`);
  const h = conf.mh, w = ready(img) ? (h * img.width) / img.height : 0.65 * h;
  return { x: conf.mx * 16 - w / 2, y: FLOOR - h, w, h };
}

export function paintState(conf) {
  const m = machineBox(conf);
  return {
    phase: 'wait', t: 0, all: 0, rx: -24, face: 1, soak: 0, coat: new Array(BANDS).fill(0),
    ax: 0, ay: 0, gun: false, rot: 0.15, wipe0: null, wipe: null, prints: [], drops: [], note: 0, nt: 0, oneup: false,
    stopX: m.x + m.w + 14, shake: 0, pressed: false, lastPrint: null,
  };
}

const to = (s, phase) => { s.phase = phase; s.t = 0; };

// The aim during the spray: pass j covers quarter j mod 4 of her body (top first), sweeping across her.
export function aimAt(s, conf, u) {
  const j = Math.min(PASSES - 1, Math.floor(u * PASSES)), k = u * PASSES - j;
  const quarter = j % 4, top = FLOOR - conf.rh;
  const ay = top + (quarter + 0.5) * (conf.rh / 4);
  const sweep = j % 2 === 0 ? -7 + 14 * k : 7 - 14 * k;
  return { ax: s.rx + sweep, ay };
}

function robotTip(s, conf) {
  const img = realLayer(`${DIR}robot.webp`);
  const h = ROBOT.h, w = ready(img) ? (h * img.width) / img.height : 1.25 * h;
  const bx = s.stopX + 53, by = FLOOR;
  const dx = (ROBOT.tip[0] - ROBOT.base) * w, dy = -(1 - ROBOT.tip[1]) * h;
  const c = Math.cos(s.rot), sn = Math.sin(s.rot);
  return { bx, by, w, h, x: bx + dx * c - dy * sn, y: by + dx * sn + dy * c };
}

function spray(dt, s, conf) {
  const u = (s.t - SPRAY_FROM) / (PASSES * PASS_T);
  s.gun = u >= 0 && u < 1;
  if (s.gun) {
    Object.assign(s, aimAt(s, conf, u));
    const top = FLOOR - conf.rh, bh = conf.rh / BANDS;
    for (let b = 0; b < BANDS; b++) {
      const d = Math.abs(top + (b + 0.5) * bh - s.ay);
      if (d <= 7) s.coat[b] = Math.min(1, s.coat[b] + 1.25 * dt * (1 - d / 9));
    }
    const tip = robotTip(s, conf);
    for (let n = Math.round(160 * dt + random() - 0.5); n > 0; n--) {
      s.drops.push({ x0: tip.x, y0: tip.y, x1: s.ax + (random() * 3 - 1.5), y1: s.ay + (random() * 11 - 5.5), t: 0, life: 0.1 + random() * 0.08 });
    }
    if (random() < 1.2 * dt) sfx('whoosh');
    s.rot += (0.15 - 0.45 * ((s.ay - top) / conf.rh) - s.rot) * Math.min(1, 12 * dt);
  } else s.rot += (0.15 - s.rot) * Math.min(1, 4 * dt);
  s.soak = s.coat.reduce((a, b) => a + b, 0) / BANDS;
  if (u >= 1 + PASS_T / (PASSES * PASS_T)) { s.coat.fill(1); s.soak = 1; s.wipe0 = s.rx - 32; to(s, 'walk'); sfx('cheer'); }
}

export function paintStep(dt, s) {
  const conf = LV.def.paint;
  s.t += dt; s.all += dt;
  switch (s.phase) {
    case 'wait': if (s.t >= 0.8) to(s, 'walkin'); break;
    case 'walkin':
      s.rx = Math.min(s.stopX, s.rx + 62 * dt);
      if (s.rx >= s.stopX) { s.face = -1; to(s, 'press'); }
      break;
    case 'press':
      if (!s.pressed && s.t >= 0.6) {
        s.pressed = true;
        sfx('click');
        const m = machineBox(conf);
        sparkle(m.x + MACHINE.button[0] * m.w, m.y + MACHINE.button[1] * m.h, 5);
      }
      if (s.t >= 1.2) { to(s, 'shake'); sfx('pound'); s.bumpT = 0; }
      break;
    case 'shake':
      if ((s.bumpT -= dt) <= 0) { s.bumpT = 1 / 3; sfx('bump'); }
      if (s.t >= 1.5) { to(s, 'spray'); sfx('whoosh'); s.face = 1; }
      break;
    case 'spray': spray(dt, s, conf); break;
    case 'walk': {
      s.rx += 34 * dt;
      s.wipe = s.rx + 22;
      if (!s.lastPrint || s.rx - s.lastPrint >= 9) { s.lastPrint = s.rx; s.prints.push(s.rx); }
      if (s.rx >= conf.end * 16) to(s, 'done');
      break;
    }
    case 'done':
      if (!s.oneup && s.t >= 0.8) {
        s.oneup = true;
        sfx('appear');
        sparkle(s.rx, FLOOR - conf.rh, 10);
        bigShow();
        const e = push1up(s.rx - 7, FLOOR - conf.rh - 16 - 14);
        if (e) { e.vx = -50; e.vy = -120; }
      }
      break;
  }
  // her tune, once she walks on: 16 notes, one every 0.22 s
  if ((s.phase === 'walk' || s.phase === 'done') && s.note < 2 * TUNE.length && (s.nt -= dt) <= 0) {
    note(TUNE[s.note % TUNE.length]); s.note++; s.nt = 0.22;
  }
  for (const d of s.drops) d.t += dt;
  s.drops = s.drops.filter((d) => d.t < d.life);
}

function drawWash(c, s) {
  if (s.wipe0 == null || s.wipe == null) return;
  const x0 = s.wipe0, x1 = s.wipe, top = cam.y - 20, h = VH + 40;
  c.save();
  c.globalCompositeOperation = 'color';
  const g = c.createLinearGradient(x0, 0, x1, 0);
  const w = Math.max(1, x1 - x0);
  g.addColorStop(0, 'rgba(124,48,200,0)');
  g.addColorStop(Math.min(0.5, 18 / w), PURPLE_WASH);
  g.addColorStop(Math.max(0.5, 1 - 16 / w), PURPLE_WASH);
  g.addColorStop(1, 'rgba(124,48,200,0)');
  c.fillStyle = g;
  c.fillRect(x0, top, w, h);
  c.restore();
}

function drawGirl(c, s, conf) {
  if (s.phase === 'wait') return;
  const walking = s.phase === 'walkin' || s.phase === 'walk';
  const img = IMG[`${GIRL}_${walking && Math.floor(s.all * 8) % 2 ? 'run' : 'idle'}`];
  if (!ready(img)) return;
  const h = conf.rh, w = (h * img.width) / img.height;
  const bob = walking ? 1.2 * Math.abs(Math.sin(8 * s.all)) : s.phase === 'done' ? 4 * Math.abs(Math.sin(6 * s.t)) : 0;
  const lean = s.phase === 'press' ? -0.12 * Math.min(1, s.t / 0.4) : 0;
  const bottom = FLOOR - bob;
  const purple = purpleOf(img);
  c.save();
  c.translate(s.rx, bottom);
  c.rotate(lean);
  c.scale(s.face, 1);
  const full = s.soak >= 1 && purple;
  c.drawImage(full ? purple : img, -w / 2, -h, w, h);
  if (!full && purple) {
    for (let b = 0; b < BANDS; b++) {
      if (s.coat[b] <= 0) continue;
      const y0 = -h + (b * h) / BANDS;
      c.save();
      c.beginPath(); c.rect(-w, y0, 2 * w, h / BANDS + 0.3); c.clip();
      c.globalAlpha = s.coat[b];
      c.drawImage(purple, -w / 2, -h, w, h);
      c.restore();
    }
  }
  c.restore();
}

export function drawPaint(c, s) {
  const conf = LV.def.paint;
  drawWash(c, s);
  const m = machineBox(conf);
  c.fillStyle = 'rgba(110,40,190,0.55)';
  c.beginPath(); c.ellipse(m.x + m.w / 2, FLOOR, m.w * (0.4 + 0.5 * s.soak), 2 + 2 * s.soak, 0, 0, Math.PI * 2); c.fill();
  c.fillStyle = '#5c1ea6';
  for (const x of s.prints) c.fillRect(x - 2, FLOOR - 1.2, 4, 1.4);
  const img = realLayer(`${DIR}machine.webp`);
  const shaking = s.phase === 'shake';
  if (ready(img)) {
    c.save();
    c.translate(m.x + m.w / 2 + (shaking ? (Math.random() * 2 - 1) * 1.6 : 0), FLOOR);
    if (shaking) c.rotate((Math.random() * 2 - 1) * 0.012);
    c.drawImage(img, -m.w / 2, -m.h, m.w, m.h);
    if (s.pressed) {
      const g = c.createRadialGradient((MACHINE.button[0] - 0.5) * m.w, -m.h + MACHINE.button[1] * m.h, 0, (MACHINE.button[0] - 0.5) * m.w, -m.h + MACHINE.button[1] * m.h, 6);
      g.addColorStop(0, 'rgba(255,60,40,0.9)'); g.addColorStop(1, 'rgba(255,60,40,0)');
      c.fillStyle = g; c.fillRect(-m.w / 2, -m.h, m.w, m.h * 0.6);
    }
    c.restore();
  }
  const tip = robotTip(s, conf), rob = realLayer(`${DIR}robot.webp`);
  c.strokeStyle = '#2a2232'; c.lineWidth = 2;
  c.beginPath(); c.moveTo(m.x + m.w, FLOOR - 6); c.quadraticCurveTo((m.x + m.w + tip.bx) / 2, FLOOR + 2, tip.bx, FLOOR - 4); c.stroke();
  if (ready(rob)) {
    c.save(); c.translate(tip.bx, tip.by); c.rotate(s.rot);
    c.drawImage(rob, -ROBOT.base * tip.w, -tip.h, tip.w, tip.h); c.restore();
  }
  drawGirl(c, s, conf);
  if (s.gun) {
    const g = c.createLinearGradient(tip.x, tip.y, s.ax, s.ay);
    g.addColorStop(0, 'rgba(150,70,230,0.55)'); g.addColorStop(1, 'rgba(150,70,230,0.15)');
    c.fillStyle = g;
    c.beginPath(); c.moveTo(tip.x, tip.y - 1); c.lineTo(s.ax, s.ay - 6); c.lineTo(s.ax, s.ay + 6); c.lineTo(tip.x, tip.y + 1); c.fill();
    c.fillStyle = 'rgba(170,90,240,0.25)';
    c.beginPath(); c.arc(s.ax, s.ay, 7, 0, Math.PI * 2); c.fill();
  }
  c.fillStyle = 'rgba(160,80,235,0.8)';
  for (const d of s.drops) {
    const k = clamp(d.t / d.life, 0, 1);
    c.fillRect(d.x0 + (d.x1 - d.x0) * k - 0.5, d.y0 + (d.y1 - d.y0) * k + 10 * d.t * d.t - 0.5, 1, 1);
  }
}

roomPiece('paint', {
  state: (conf) => paintState(conf),
  pictures: () => [`${DIR}machine.webp`, `${DIR}robot.webp`],
  step: paintStep,
  draw: drawPaint,
});
