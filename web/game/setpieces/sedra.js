// The sunset by the lake (room key `sedra`): a young man learns on his chair while the sun comes down beside
// him; he grabs it bare-handed (too hot: sizzle, steam, smoke), pulls his hand back, takes pliers, catches the
// sun in their jaws and holds it up to learn on. Then the room's coin and a 1-up come once.
import { LV, cam } from '../state.js';
import { VH } from '../core/canvas.js';
import { ready, clamp, random } from '../core/util.js';
import { realLayer } from '../core/pictures.js';
import { sfx, note } from '../actors/sound.js';
import { bigShow } from '../pickups/big.js';
import { roomPiece } from './registry.js';
import { push1up } from './rewards.js';
import { SEDRA_POINTS } from './walkup-points.js';

const DIR = 'assets/real/rooms/sedra/';
const FLOOR = 16 * 12;
// Where the chair's back leg and his hand fall in each pose's picture (fractions), and the pose's size: read
// from the pictures' manifest, these numbers standing in until it has loaded.
const OWN = {
  learn: { leg: [0.021, 0.996], size: 1 },
  ouch: { leg: [0.021, 0.996], hand: [0.906, 0.075], size: 1 },
  burn: { leg: [0.024, 0.967], hand: [0.58, 0.28], size: 1.03 },
  grip: { leg: [0.02, 0.997], hand: [0.869, 0.048], size: 1.09 },
};
const GRIP = { w: 472, h: 750, rivet: [412.5, 43.5], dir: [0.485, -0.875], tip: 36 };
const CROP = { x: 388, y: 0 };
const PIECES = ['pl_neck', 'pl_jawB', 'pl_jawA', 'pl_rivet'];
const TUNE = [62, 65, 67, 69, 67, 65, 64, 62, 69, 70, 69, 67, 65, 64, 62, 62];
const SIDE = [64, 66], DRIFT = [70, 44];

const smooth = (k) => { k = clamp(k, 0, 1); return k * k * (3 - 2 * k); };
const ease = (v, to, rate, dt) => v + (to - v) * (1 - Math.exp(-rate * dt));
const poseFor = (name) => { const m = SEDRA_POINTS.get(`seat_${name}`); return m && m.leg && m.size ? m : OWN[name]; };
const poseOf = (phase) => ({ hands: 'ouch', burn: 'burn', pliers: 'grip', hold: 'grip' })[phase] || 'learn';

export function sedraState(conf) {
  const x0 = conf.x * 16;
  return {
    phase: 'learn', t: 0, all: 0, conf, x0,
    start: [x0 + conf.sunDx * 16, cam.y + 0.08 * VH], sun: [x0 + conf.sunDx * 16, cam.y + 0.08 * VH],
    dusk: 0, heat: 0, open: 1, note: 0, nt: 0, reached: false, closed: false, done: false,
    steam: [], smoke: [],
  };
}

// His sway (radians) and where the rivet and jaw direction lie in the room.
function sway(s) { return s.phase === 'learn' || s.phase === 'hold' ? 0.012 * Math.sin(1.6 * s.all) : 0; }
function frame(s, name) {
  const p = poseFor(name), h = s.conf.h * p.size;
  const k = h / (name === 'grip' ? GRIP.h : h);
  return { h, k, left: s.x0 - p.leg[0] * (name === 'grip' ? GRIP.w * k : 0), top: FLOOR - p.leg[1] * h };
}
const turn = ([x, y], a) => [x * Math.cos(a) - y * Math.sin(a), x * Math.sin(a) + y * Math.cos(a)];
// The grip picture's point (px, py) in the room, carried with his sway about 20 % into it at the floor.
export function gripPoint(s, [px, py]) {
  const f = frame(s, 'grip'), w = GRIP.w * f.k;
  const pivot = [f.left + 0.2 * w, FLOOR];
  const [dx, dy] = turn([f.left + px * f.k - pivot[0], f.top + py * f.k - pivot[1]], sway(s));
  return [pivot[0] + dx, pivot[1] + dy];
}
export function jawSpot(s) {
  const f = frame(s, 'grip'), r = gripPoint(s, GRIP.rivet), d = turn(GRIP.dir, sway(s));
  const reach = GRIP.tip * f.k + 0.38 * s.conf.sunR;
  return [r[0] + d[0] * reach, r[1] + d[1] * reach];
}
// The hand of a hand-holding pose, in the room, for a picture of width w (known once loaded; 0.62 h before).
function handAt(s, name) {
  const p = poseFor(name), h = s.conf.h * p.size, img = realLayer(`${DIR}seat_${name}.webp`);
  const w = ready(img) ? (h * img.width) / img.height : 0.62 * h;
  return [s.x0 + (p.hand[0] - p.leg[0]) * w, FLOOR + (p.hand[1] - p.leg[1]) * h];
}

function to(s, phase, sound) { s.phase = phase; s.t = 0; if (sound) sfx(sound); }
function puff(list, [x, y], rate, dt) { if (random() < rate * dt) list.push({ x: x + (random() - 0.5) * 4, y, age: 0 }); }

export function sedraStep(dt, s) {
  const c = s.conf;
  s.t += dt; s.all += dt;
  switch (s.phase) {
    case 'learn': {
      const k = smooth((s.t - 1.5) / c.sink), end = [s.x0 + SIDE[0], FLOOR - SIDE[1]];
      s.sun = [s.start[0] + (end[0] - s.start[0]) * k, s.start[1] + (end[1] - s.start[1]) * k];
      s.dusk = 0.42 * k;
      if (s.t >= 1.5 + c.sink) to(s, 'hands');
      break;
    }
    case 'hands': {
      s.reached = true;
      const hand = handAt(s, 'ouch');
      s.sun = [ease(s.sun[0], hand[0], 2.6, dt), ease(s.sun[1], hand[1], 2.6, dt)];
      s.heat = clamp((s.t - 0.6) / 0.8, 0, 1);
      if (s.t >= 0.6 && s.t - dt < 0.6) sfx('sizzle');
      if (s.t >= 0.6) puff(s.steam, hand, 16, dt);
      if (s.t >= 0.9) puff(s.smoke, hand, 10, dt);
      s.dusk = Math.min(0.5, s.dusk + 0.02 * dt);
      if (s.t >= 1.9) to(s, 'burn', 'bump');
      break;
    }
    case 'burn': {
      const hand = handAt(s, 'burn');
      s.heat = Math.max(0, s.heat - dt / 2.6);
      puff(s.steam, hand, 16 * s.heat, dt); puff(s.smoke, hand, 10 * s.heat, dt);
      s.sun = [ease(s.sun[0], s.x0 + DRIFT[0], 0.7, dt), ease(s.sun[1], FLOOR - DRIFT[1], 0.7, dt)];
      s.dusk = Math.min(0.62, s.dusk + 0.04 * dt);
      if (s.t >= 2.8) to(s, 'pliers', 'click');
      break;
    }
    case 'pliers': {
      s.open = 1 - smooth((s.t - 0.75) / 0.22);
      if (!s.closed && s.t >= 0.75) { s.closed = true; sfx('click'); sfx('appear'); }
      const spot = jawSpot(s), rate = s.open <= 0 ? 9 : 3.2;
      s.sun = [ease(s.sun[0], spot[0], rate, dt), ease(s.sun[1], spot[1], rate, dt)];
      s.heat = Math.max(0, s.heat - dt / 2.6);
      s.dusk = Math.max(0.36, s.dusk - 0.18 * dt);
      if (s.t >= 1.8) to(s, 'hold');
      break;
    }
    case 'hold': {
      s.open = 0;
      const spot = jawSpot(s), tug = s.t < 0.8 ? 0.6 * Math.sin(60 * s.t) * (1 - s.t / 0.8) : 0;
      s.sun = [spot[0] + tug, spot[1]];
      s.dusk = Math.max(0.34, s.dusk - 0.05 * dt);
      if (!s.done && s.t >= 2.2) {
        s.done = true;
        bigShow();
        const e = push1up(s.x0 + 70, FLOOR - 60);
        if (e) { e.vx = -30; e.vy = -60; }
      }
      break;
    }
  }
  // his tune while he learns, one note every 0.5 s
  if ((s.phase === 'learn' || s.phase === 'hold') && (s.nt -= dt) <= 0) { note(TUNE[s.note % TUNE.length]); s.note++; s.nt = 0.5; }
  for (const list of [s.steam, s.smoke]) for (const p of list) { p.age += dt; p.y -= 18 * dt; }
  s.steam = s.steam.filter((p) => p.age < 1.2);
  s.smoke = s.smoke.filter((p) => p.age < 1.8);
}

function evening(c, dusk, top, h) {
  const g = c.createLinearGradient(0, top, 0, top + h);
  g.addColorStop(0, `rgba(12,16,48,${Math.min(0.9, 1.35 * dusk)})`);
  g.addColorStop(0.5, `rgba(30,20,60,${0.9 * dusk})`);
  g.addColorStop(1, `rgba(10,10,25,${1.05 * dusk})`);
  c.fillStyle = g; c.fillRect(cam.x, top, 4000, h);
}

function drawSun(c, s) {
  const horizon = cam.y + 0.41 * VH, [x, y] = s.sun;
  const low = clamp(1 - (horizon - y) / (0.33 * VH), 0, 1), r = s.conf.sunR * (1 + 0.12 * low);
  c.save(); c.globalCompositeOperation = 'lighter';
  const g = c.createRadialGradient(x, y, 0, x, y, 5.5 * r);
  g.addColorStop(0, `rgba(255,${200 - 80 * low},${120 - 80 * low},0.55)`); g.addColorStop(1, 'rgba(255,80,40,0)');
  c.fillStyle = g; c.fillRect(x - 5.5 * r, y - 5.5 * r, 11 * r, 11 * r);
  if (!s.reached || y < horizon) {
    c.fillStyle = 'rgba(255,190,110,0.35)';
    c.beginPath(); c.moveTo(x - r, horizon); c.lineTo(x + r, horizon); c.lineTo(x + 0.2 * r, cam.y + 0.72 * VH); c.lineTo(x - 0.2 * r, cam.y + 0.72 * VH); c.fill();
    for (let i = 0; i < 8; i++) {
      const yy = horizon + (i / 8) * 0.31 * VH, w = r * (1.6 - i * 0.15) * (1 + 0.3 * Math.sin(s.all * 5 + i));
      c.fillRect(x - w, yy, 2 * w, 1);
    }
  }
  c.restore();
  const core = c.createRadialGradient(x, y, 0, x, y, r);
  core.addColorStop(0, '#fffdf0'); core.addColorStop(1, low < 0.6 ? '#ffc040' : '#ff7a20');
  c.fillStyle = core;
  c.beginPath(); c.ellipse(x, y, r * (1 - 0.1 * low), r, 0, 0, Math.PI * 2); c.fill();
}

function drawTable(c, s) {
  const img = realLayer(`${DIR}table2.webp`), h = s.conf.tableH;
  if (!ready(img)) return;
  const w = (h * img.width) / img.height, x = s.x0 + s.conf.tableDx;
  c.fillStyle = 'rgba(0,0,0,0.25)'; c.beginPath(); c.ellipse(x + w / 2, FLOOR, w * 0.55, 2.5, 0, 0, Math.PI * 2); c.fill();
  c.drawImage(img, x, FLOOR - h, w, h);
}

function drawHim(c, s) {
  let name = poseOf(s.phase), img = realLayer(`${DIR}seat_${name}.webp`);
  if (!ready(img)) { name = 'learn'; img = realLayer(`${DIR}seat_learn.webp`); }
  if (!ready(img)) return;
  const p = poseFor(name), h = s.conf.h * p.size, w = (h * img.width) / img.height;
  const left = s.x0 - p.leg[0] * w, top = FLOOR - p.leg[1] * h;
  c.save();
  c.translate(left + 0.2 * w, FLOOR); c.rotate(sway(s));
  const shake = s.phase === 'hands' && s.t >= 0.8 ? 0.8 * Math.sin(50 * s.t) : 0;
  c.drawImage(img, -0.2 * w + shake, top - FLOOR, w, h);
  c.restore();
  if (name !== 'grip') return;
  const k = h / GRIP.h, r = gripPoint(s, GRIP.rivet), a = sway(s), swing = 0.17 - 0.33 * s.open;
  for (const piece of PIECES) {
    const pic = realLayer(`${DIR}${piece}.webp`);
    if (!ready(pic)) continue;
    const turnBy = piece === 'pl_jawA' ? a - swing : piece === 'pl_jawB' ? a + swing : a;
    c.save(); c.translate(r[0], r[1]); c.rotate(turnBy); c.scale(k, k);
    c.drawImage(pic, CROP.x - GRIP.rivet[0], CROP.y - GRIP.rivet[1]);
    c.restore();
  }
}

export function drawSedra(c, s) {
  const top = cam.y, h = VH;
  evening(c, s.dusk, top, h);
  drawSun(c, s);
  drawTable(c, s);
  // the evening lies on him too: his picture and the pliers darkened as the dusk deepens
  c.save();
  c.filter = `brightness(${1 - 0.45 * s.dusk})`;
  drawHim(c, s);
  c.restore();
  c.save(); c.globalCompositeOperation = 'lighter';
  if (s.reached) {
    const [x, y] = s.sun, g = c.createRadialGradient(x, y, 0, x, y, 60);
    g.addColorStop(0, 'rgba(255,170,80,0.35)'); g.addColorStop(1, 'rgba(255,120,40,0)');
    c.fillStyle = g; c.fillRect(x - 60, y - 60, 120, 120);
  }
  if (s.heat > 0) {
    const [x, y] = handAt(s, s.phase === 'hands' ? 'ouch' : 'burn'), r = (9 + 4 * s.heat) * (0.9 + 0.1 * Math.random());
    const g = c.createRadialGradient(x, y, 0, x, y, r);
    g.addColorStop(0, `rgba(255,90,30,${0.7 * s.heat})`); g.addColorStop(1, 'rgba(255,60,20,0)');
    c.fillStyle = g; c.fillRect(x - r, y - r, 2 * r, 2 * r);
  }
  c.restore();
  for (const p of s.steam) { c.fillStyle = `rgba(235,240,250,${0.5 * (1 - p.age / 1.2)})`; c.beginPath(); c.arc(p.x, p.y, 2 + 3 * p.age, 0, Math.PI * 2); c.fill(); }
  for (const p of s.smoke) { c.fillStyle = `rgba(70,70,80,${0.4 * (1 - p.age / 1.8)})`; c.beginPath(); c.arc(p.x + 4 * p.age, p.y, 2 + 4 * p.age, 0, Math.PI * 2); c.fill(); }
}

roomPiece('sedra', {
  state: (conf) => sedraState(conf),
  pictures: () => [...Object.keys(OWN).map((n) => `${DIR}seat_${n}.webp`), ...PIECES.map((n) => `${DIR}${n}.webp`), `${DIR}table2.webp`],
  step: sedraStep,
  draw: drawSedra,
});
