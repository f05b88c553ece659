// The chase under the sea (room key `chomp`): Nuvela swims through the deep sea with a giant fish behind
// her that now and then sucks in water ("CHUUU!") and pulls her back, until it swallows her, swims to the
// exit pipe with puffed cheeks, burps and spits her out onto it. The player is steered along beside her
// (only the pause button works), collects the room's big coin and goes down the exit pipe with her.
import { LV, P, cam } from '../state.js';
import { VW, VH } from '../core/canvas.js';
import { IMG, realLayer } from '../core/pictures.js';
import { ready, random } from '../core/util.js';
import { sprite, txt } from '../render/drawers.js';
import { sfx } from '../actors/sound.js';
import { sparkle } from '../actors/fx.js';
import { bigShow, bigCollect } from '../pickups/big.js';
import { roomPiece } from './registry.js';
import { oneUp } from './rewards.js';
import { leaveByExit } from './exit.js';

export const CHOMP = { x0: 48, catchX: 1600, exitX: 1856, fishH: 66, blimH: 30 };
const FISH = 'assets/real/rooms/chomp/fish.webp', OPEN = 'assets/real/rooms/chomp/open.webp';
const GIRL = 'nuvela';

const ease = (v, to, rate, dt) => v + (to - v) * Math.min(1, rate * dt);
const clamp01 = (v) => Math.max(0, Math.min(1, v));

export function chompState() {
  return {
    phase: 'wait', t: 0, all: 0,
    bx: CHOMP.x0, by: 176, rot: 0, bs: 1, hid: false,
    fx: CHOMP.x0 - 260, fy: 120, face: 1, open: 0, puff: 0, gap: 150,
    lunge: 0, lungeT: 3.2, spd: 62, kicked: false,
    shake: 0, bub: [], bubT: 0, pBubT: 0, from: null, coinGot: false,
  };
}

function to(s, phase) { s.phase = phase; s.t = 0; }

// The fish's drawn size and its mouth point (0.4 of its width ahead of its centre, 5 % of its height up).
export function fishBox(s) {
  const h = CHOMP.fishH * (1 + 0.25 * s.open + 0.12 * s.puff);
  const img = realLayer(FISH);
  const w = ready(img) ? (h * img.width) / img.height : 1.3 * h;
  return { w, h, mx: s.fx + s.face * 0.4 * w, my: s.fy - 0.05 * h };
}

function bubble(s, x, y, big = false) {
  s.bub.push({ x, y, vx: (random() - 0.5) * 30, vy: -(15 + random() * 25), r: big ? 2 + random() * 2.5 : 0.8 + random() * 1.4,
    t: 0, life: 1.2 + random() * 1.2 });
}

// The chase: she swims right, the fish keeps its distance and lunges; she always reaches the catch point.
function chase(dt, s) {
  const k = clamp01((s.bx - CHOMP.x0) / (CHOMP.catchX - CHOMP.x0));
  s.spd = ease(s.spd, 64 + 10 * k, 1.5, dt);
  s.bx += s.spd * dt;
  s.by = 112 + 26 * Math.sin(1.7 * s.all) + 12 * Math.sin(0.6 * s.all);
  s.rot = 1.25 + 0.25 * Math.cos(1.7 * s.all);
  s.gap = 150 - 90 * k;
  let surge = 0;
  if (s.lunge > 0) {
    const L = (s.lunge += dt);
    s.open = L < 0.25 ? L / 0.25 : L < 1 ? 1 : clamp01(1 - (L - 1) / 0.25);
    if (L < 1) {
      s.bx -= 26 * dt;
      surge = 28 * Math.sin(Math.PI * L);
      const { mx, my } = fishBox(s);
      if (random() < 0.5) bubble(s, mx + (s.bx - mx) * random(), my + (random() - 0.5) * 16);
    } else if (!s.kicked) {
      s.kicked = true;
      s.spd = 150;
      sfx('bubble');
      for (let i = 0; i < 6; i++) bubble(s, s.bx - 6, s.by, true);
    }
    if (L >= 1.3) { s.lunge = 0; s.open = 0; s.lungeT = 3.4 - 1.2 * k; }
  } else if ((s.lungeT -= dt) <= 0) {
    s.lunge = 1e-6; s.kicked = false;
    sfx('cheep');
  }
  s.fx = ease(s.fx, s.bx - s.gap + surge, 2.2, dt);
  s.fy = ease(s.fy, s.by - 8 + 6 * Math.sin(1.1 * s.all), 1.6, dt);
  if (s.bx >= CHOMP.catchX) {
    to(s, 'catch');
    s.from = { x: s.bx, y: s.by };
    s.lunge = 0;
    sfx('cheep'); sfx('chuuu');
    s.shake = 1.1;
  }
}

function swallow(dt, s) {
  s.open = Math.min(1, s.open + dt / 0.25);
  s.fx = ease(s.fx, s.from.x - 70, 3, dt);
  s.fy = ease(s.fy, s.from.y - 6, 3, dt);
  if (s.t < 0.35) {
    s.bx += 8 * dt;
    s.rot += 0.5 * dt;
  } else {
    const e = clamp01((s.t - 0.35) / 0.75) ** 2;
    const { mx, my } = fishBox(s);
    s.bx = s.from.x + (mx - s.from.x) * e;
    s.by = s.from.y + (my + 14 - s.from.y) * e;
    s.rot += 14 * dt;
    s.bs = 1 - 0.6 * e;
    bubble(s, s.bx, s.by); bubble(s, s.bx, s.by);
  }
  if (s.t >= 1.15) {
    s.hid = true;
    to(s, 'full');
    sfx('chomp');
    s.shake = 0.4;
    const { mx, my } = fishBox(s);
    for (let i = 0; i < 10; i++) bubble(s, mx, my, true);
  }
}

function spit(dt, s) {
  s.puff = s.t < 0.7 ? 1 + 0.1 * Math.sin(30 * s.t) : clamp01(1 - (s.t - 0.7) / 0.25);
  s.open = s.t >= 0.7 && s.t < 1.3 ? 1 : 0;
  if (s.t >= 0.75 && s.hid) {
    s.hid = false;
    const { mx, my } = fishBox(s);
    s.from = { x: mx, y: my };
    sfx('spit');
    for (let i = 0; i < 14; i++) bubble(s, mx, my, true);
  }
  if (!s.hid && s.t >= 0.75) {
    const k = clamp01((s.t - 0.75) / 0.7);
    const tx = CHOMP.exitX - 4, ty = 128;
    s.bx = s.from.x + (tx - s.from.x) * k;
    s.by = s.from.y + (ty - s.from.y) * k - 30 * Math.sin(Math.PI * k);
    s.bs = 0.5 + 0.5 * k;
    s.rot = 7 * (1 - k);
  }
  if (s.t >= 1.5) {
    bigShow();
    if (!oneUp(s.bx, s.by - 40, 'chompOneUp')) sfx('coin');
    else sparkle(s.bx, s.by - 40, 12);
    to(s, 'yay');
  }
}

// The coin is taken for the player: they never walk in this room.
function takeCoin(s) {
  if (s.coinGot) return;
  s.coinGot = true;
  bigCollect();
}

// Where the player is steered to by phase: [centre x, centre y (or feet y when `feet`), facing, swimming].
function target(s) {
  const ex = CHOMP.exitX;
  switch (s.phase) {
    case 'wait': return { x: 104, y: 110, face: -1, swim: true };
    case 'swim': {
      const back = s.lunge > 0 || Math.sin(0.8 * s.all) > 0.6;
      return { x: s.bx + 64, y: Math.max(80, Math.min(150, s.by + 6)), face: back ? -1 : 1, swim: true, fast: true };
    }
    case 'catch': return { x: P.x + P.w / 2, y: 96, face: -1, swim: true };
    case 'full': case 'spit': return { x: ex + 14, y: 58, face: 1, swim: true };
    case 'yay': return { x: ex + 6, feet: 160, face: -1, swim: false };
    default: return { x: ex + 6, sink: true, face: -1, swim: false };
  }
}

function steer(dt, s) {
  const g = target(s);
  const cx = P.x + P.w / 2;
  P.vx = 0; P.vy = 0;
  P.face = g.face;
  P.x = ease(cx, g.x, g.fast ? 5 : 3, dt) - P.w / 2;
  if (g.sink) {
    P.y += 70 * dt;
    P.onGround = true;
  } else if (g.feet != null) {
    const feet = ease(P.y + P.h, g.feet, 2.4, dt);
    P.y = feet - P.h;
    P.onGround = Math.abs(feet - g.feet) < 3;
  } else {
    const cy = P.y + P.h / 2;
    P.y = ease(cy, g.y + 4 * Math.sin(2.6 * s.all), 2.4, dt) - P.h / 2;
    P.onGround = false;
  }
  if (!P.onGround && (s.pBubT -= dt) <= 0) {
    s.pBubT = 1 / 3;
    bubble(s, P.x + P.w / 2 + P.face * 6, P.y + 4);
  }
}

function bubbles(dt, s) {
  let n = 0;
  for (const b of s.bub) {
    b.t += dt;
    b.vx *= 0.97;
    b.x += b.vx * dt;
    b.y += b.vy * dt;
    if (b.t < b.life && b.y > 30) s.bub[n++] = b;
  }
  s.bub.length = n;
}

// The whole step of the room: it drives the player itself and ends the level step.
export function chompStep(dt, s) {
  s.t += dt; s.all += dt;
  const k = (s.t - 0.5) / 1.4;
  switch (s.phase) {
    case 'wait': {
      const e = clamp01(k);
      s.bx = -30 + 78 * (1 - (1 - e) ** 2);
      s.by = 118 + 8 * Math.sin(1.7 * s.all);
      s.rot = 1.25 + 0.2 * Math.cos(1.7 * s.all);
      const loaded = s.wait ? s.wait.step(dt) : true;
      if ((s.t >= 2 && loaded) || s.t >= 8) { to(s, 'swim'); sfx('bubble'); }
      break;
    }
    case 'swim': chase(dt, s); break;
    case 'catch': swallow(dt, s); break;
    case 'full':
      s.puff = clamp01(s.t / 0.3);
      s.fx += 70 * dt;
      s.fy = ease(s.fy, 120 + 4 * Math.sin(3 * s.all), 2, dt);
      if (s.t >= 1.6) { to(s, 'spit'); sfx('burp'); s.shake = 0.5; }
      break;
    case 'spit': spit(dt, s); break;
    case 'yay':
      s.by = 128 + 3 * Math.sin(4 * s.t);
      s.rot = 0;
      s.fx -= 90 * dt; s.face = -1;
      if (s.t >= 0.9) takeCoin(s);
      if (s.t >= 2.2) { to(s, 'down'); sfx('pipe'); }
      break;
    case 'down':
      s.by += 70 * dt;
      s.fx -= 90 * dt;
      if (s.t >= 0.9) { LV.chomp = null; leaveByExit(); return true; }
      break;
  }
  if (!s.hid && (s.bubT -= dt) <= 0) { s.bubT = 0.12; bubble(s, s.bx + 4, s.by - 4); }
  bubbles(dt, s);
  steer(dt, s);
  s.shake = Math.max(0, s.shake - dt);
  if (s.shake > 0) cam.shake = Math.max(cam.shake, 0.05);
  cam.x = ease(cam.x, Math.max(0, Math.min(16 * LV.w - VW, s.bx - 0.6 * VW)), 4, dt);
  cam.y = Math.max(0, 16 * LV.h - VH);
  return true;
}

function drawRays(c, s, view) {
  c.save();
  c.globalCompositeOperation = 'lighter';
  const t = s.all;
  for (let i = 0; i < 6; i++) {
    const x = view.cam.x * 0.8 + i * 90 + 30 * Math.sin(0.4 * t + i);
    const g = c.createLinearGradient(0, 0, 0, 200);
    g.addColorStop(0, 'rgba(160,220,255,0.16)');
    g.addColorStop(1, 'rgba(160,220,255,0)');
    c.fillStyle = g;
    c.beginPath();
    c.moveTo(x, 0); c.lineTo(x + 26, 0); c.lineTo(x + 70 + 20 * Math.sin(0.7 * t + i), 210); c.lineTo(x + 20, 210);
    c.fill();
  }
  c.restore();
}

function drawFish(c, s) {
  const open = s.open > 0.5 ? realLayer(OPEN) : realLayer(FISH);
  if (!ready(open)) return;
  const { w, h } = fishBox(s);
  c.save();
  c.translate(s.fx, s.fy);
  c.rotate(0.04 * Math.sin(5 * s.all));
  c.scale(s.face, 1 + 0.1 * s.puff);
  c.drawImage(open, -w / 2, -h / 2, w, h);
  c.restore();
}

function drawGirl(c, s) {
  if (s.hid) return;
  const img = s.phase === 'yay' ? IMG[`${GIRL}_idle`] : IMG[`${GIRL}_jump`];
  const swimming = s.phase !== 'yay' && s.phase !== 'down';
  const rot = s.phase === 'yay' ? 0 : s.rot + (swimming ? 0.06 * Math.sin(10 * s.t) : 0);
  const face = s.phase === 'yay' && s.t >= 0.2 ? -1 : 1;
  const h = CHOMP.blimH * s.bs;
  // turned about her middle: the tilt lays her along the way she swims
  c.save();
  c.translate(s.bx, s.by);
  c.rotate(rot);
  sprite(img, 0, h / 2, h, face, {}, c);
  c.restore();
}

function drawWords(c, s) {
  const { mx, my } = fishBox(s);
  if ((s.phase === 'swim' && s.lunge > 0) || s.phase === 'catch') {
    txt('CHUUU!', mx + s.face * 6, my - 14, s.phase === 'catch' ? 10 : 7, '#fff4a0', 'center', {}, c);
  }
  if (s.phase === 'full') txt('MMM!', s.fx, s.fy - 40, 7, '#fff', 'center', {}, c);
  if (s.phase === 'spit' && s.t < 0.75) txt('BUUURP!', mx, my - 18, 7, '#fff', 'center', {}, c);
  if (s.open > 0.5 && (s.phase === 'swim' || s.phase === 'catch')) {
    c.save();
    c.strokeStyle = 'rgba(220,240,255,0.45)';
    c.lineWidth = 1;
    for (let i = 0; i < 7; i++) {
      const a = (i / 6 - 0.5) * 1.4, r = 40 + 20 * ((s.all * 3 + i / 7) % 1);
      c.beginPath();
      c.moveTo(mx + s.face * Math.cos(a) * r, my + Math.sin(a) * r);
      c.lineTo(mx + s.face * Math.cos(a) * (r - 14), my + Math.sin(a) * (r - 14));
      c.stroke();
    }
    c.restore();
  }
}

function drawBubbles(c, s) {
  c.save();
  c.lineWidth = 0.7;
  for (const b of s.bub) {
    const a = Math.min(1, (b.life - b.t) / 0.4);
    c.strokeStyle = `rgba(220,245,255,${0.7 * a})`;
    c.beginPath(); c.arc(b.x, b.y, b.r, 0, Math.PI * 2); c.stroke();
    c.fillStyle = `rgba(255,255,255,${0.6 * a})`;
    c.fillRect(b.x - b.r * 0.45, b.y - b.r * 0.55, 0.8, 0.8);
  }
  c.restore();
}

export function drawChomp(c, s, view) {
  drawRays(c, s, view);
  if (s.phase === 'catch') { drawGirl(c, s); drawFish(c, s); } else { drawFish(c, s); drawGirl(c, s); }
  drawWords(c, s);
  drawBubbles(c, s);
  c.save();
  c.fillStyle = 'rgba(20,110,170,0.10)';
  c.fillRect(view.cam.x - 40, view.cam.y - 40, view.vw + 80, VH + 80);
  c.restore();
}

roomPiece('chomp', {
  state: () => chompState(),
  pictures: (conf, s) => [FISH, OPEN, ...(LV && typeof LV.def.bgImage === 'string' ? [LV.def.bgImage] : [])],
  takeover: chompStep,
  draw: drawChomp,
});

