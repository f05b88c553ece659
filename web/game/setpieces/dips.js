// Mommy's dip factory (room key `dips`): she walks in, pulls the big lever and runs the whole line on her
// own while the player watches: vegetables drop into the vats, the pot and onto the roaster, the roasted
// and cooked ones are tossed into the last two vats, garlic, oil, mayonnaise and salt season them, the
// vats mix, the belt fills, caps and labels twelve containers that jump onto the truck, and she takes one
// of each dip: a cheer, the room's big coin and a 1-up. The show runs on its own clock.
import { cam } from '../state.js';
import { rnd, clamp, random } from '../core/util.js';
import { sfx } from '../actors/sound.js';
import { sparkle } from '../actors/fx.js';
import { bigShow } from '../pickups/big.js';
import { roomPiece } from './registry.js';
import { push1up } from './rewards.js';
import { FLOOR, LAYOUT as L, DIPS, BELT_TUNE, lineGeometry } from './dips-line.js';
import { drawDips, DIPS_PICTURES } from './dips-draw.js';

export const DROP_H = 128;
const WATCH_PHASES = new Set(['drop', 'roast', 'toss', 'season', 'mix', 'belt']);

export function dipsState() {
  return {
    phase: 'wait', t: 0, all: 0, rx: -24, face: 1, walking: false, goal: null, lever: 0,
    veg: [], lvl: [0, 0, 0, 0], cream: [0, 0, 0, 0], egg: [], char: 0, pot: 0, potK: [], mush: [], sched: [],
    splash: [], smoke: [], steam: [], salt: [], cups: [], made: 0, loaded: 0, stack: [], flow: 0,
    fly: [], held: 0, oneup: false, note: 0, nt: 0, shake: 0, once: {}, clack: 0, cupT: 0,
  };
}

function to(s, phase) { s.phase = phase; s.t = 0; }
const once = (s, key, fn) => { if (!s.once[key]) { s.once[key] = true; fn(); } };

// Walks mommy toward x at speed; true once she stands on it.
function walk(s, x, speed, dt) {
  const d = x - s.rx;
  if (Math.abs(d) <= 1) { s.rx = x; s.walking = false; return true; }
  s.face = Math.sign(d);
  s.walking = true;
  s.rx += s.face * Math.min(Math.abs(d), speed * dt);
  return Math.abs(x - s.rx) <= 1;
}

function splash(s, x, y, colour, n = 9) {
  for (let i = 0; i < n; i++) s.splash.push({ x, y, vx: rnd(-30, 30), vy: -rnd(40, 90), t: 0, life: rnd(0.3, 0.55), colour });
}

const fill = (s, i, v) => { s.lvl[i] = Math.min(1, s.lvl[i] + v); };

// The drop schedule: every dip's pieces and the five onions.
function schedule(s) {
  DIPS.forEach((d, i) => { for (let k = 0; k < d.n; k++) s.sched.push({ at: 0.1 * i + (k * 2.5) / d.n + rnd(0, 0.1), d: i }); });
  for (let k = 0; k < 5; k++) s.sched.push({ at: 0.3 + 0.45 * k + rnd(0, 0.1), d: 'onion' });
}

function dropTarget(d, g) {
  if (d === 0 || d === 1) return { x: L.vats[d] + rnd(-6, 6), into: 'vat', y: g.vatRim };
  if (d === 3) return { x: L.roast + rnd(-11, 11), into: 'roast', y: g.grill };
  return { x: g.potX + rnd(-5, 5), into: 'pot', y: g.potRim };
}

function stepDrop(dt, s, g) {
  for (const e of s.sched) {
    if (e.done || s.t < e.at) continue;
    e.done = true;
    const tg = dropTarget(e.d, g);
    s.veg.push({ d: e.d, kind: e.d === 'onion' ? 'onion' : DIPS[e.d].key, x: tg.x, y: FLOOR - DROP_H, vx: 0, vy: rnd(0, 20), spin: rnd(-5, 5), rot: 0, into: tg.into, to: tg.y });
    if (random() < 0.5) sfx('pipe');
  }
  let n = 0;
  for (const v of s.veg) {
    v.vy += 320 * dt; v.y += v.vy * dt; v.rot += v.spin * dt;
    if (v.y < v.to + (v.into === 'vat' ? 1 : 0)) { s.veg[n++] = v; continue; }
    if (v.into === 'vat') {
      fill(s, v.d, 0.72 / DIPS[v.d].n);
      splash(s, v.x, g.vatRim, `rgb(${DIPS[v.d].raw.join(',')})`);
      sfx('plop');
    } else if (v.into === 'pot') {
      s.pot++; s.potK.push(v.kind);
      splash(s, v.x, g.potRim, '#f4ecdc');
      sfx('sizzle');
    } else {
      s.egg.push({ x: v.x });
      sfx('bump');
    }
  }
  s.veg.length = n;
}

// The toss: the roasted eggplants to vat 3, the pot's pieces to vat 2, each along its arc.
function toss(s, g) {
  s.egg.forEach((e, n) => s.mush.push({ kind: 'eggplant', d: 3, from: { x: e.x, y: g.grill }, to: { x: L.vats[3] + rnd(-6, 6), y: g.vatRim }, delay: 0.12 * n, t: 0, arc: 34, add: 0.72 / 6 }));
  s.potK.forEach((k, n) => s.mush.push({ kind: k, d: 2, from: { x: g.potX, y: g.potRim }, to: { x: L.vats[2] + rnd(-6, 6), y: g.vatRim }, delay: 0.25 + 0.09 * n, t: 0, arc: 30, add: 0.72 / 15 }));
  s.egg = []; s.pot = 0; s.potK = [];
}

function stepToss(dt, s) {
  let n = 0;
  for (const m of s.mush) {
    m.t += dt;
    if (m.t - m.delay < 0.6) { s.mush[n++] = m; continue; }
    fill(s, m.d, m.add);
    splash(s, m.to.x, m.to.y, `rgb(${DIPS[m.d].raw.join(',')})`);
    sfx('plop');
  }
  s.mush.length = n;
}

function season(dt, s, g) {
  once(s, 'garlic', () => {
    sfx('pipe');
    [0, 1, 3].forEach((i) => { for (let k = 0; k < 3; k++) s.veg.push({ d: i, kind: 'garlic', x: L.vats[i] + rnd(-5, 5), y: FLOOR - DROP_H - 12 * k - 3 * i, vx: 0, vy: 0, spin: rnd(-5, 5), rot: 0, into: 'garlic', to: g.vatRim }); });
  });
  let n = 0;
  for (const v of s.veg) {
    v.vy += 320 * dt; v.y += v.vy * dt; v.rot += v.spin * dt;
    if (v.y < v.to + 1) { s.veg[n++] = v; continue; }
    fill(s, v.d, 0.02);
    splash(s, v.x, g.vatRim, '#f4ecdc');
    sfx('plop');
  }
  s.veg.length = n;
  if (s.t >= 1.3 && s.t < 2.2) {
    once(s, 'flush', () => sfx('flush'));
    for (let i = 0; i < 4; i++) { s.cream[i] = Math.min(1, s.cream[i] + dt / 0.9); fill(s, i, 0.14 * dt); }
  }
  if (s.t >= 2.45 && s.t < 3.3) {
    for (let i = 0; i < 4; i++) {
      fill(s, i, 0.04 * dt);
      if (random() < 60 * dt) s.salt.push({ x: L.vats[i] + rnd(-3, 3), y: g.vatRim - 34, vy: rnd(20, 50), t: 0 });
    }
    if (random() < 3 * dt) sfx('bump');
  }
}

function newCup(s) {
  s.cups.push({ d: s.made % 4, x: L.belt0 + 4, y: 0, fill: 0, lid: 0, label: 0, jump: null, slot: -1, flushed: false, lidSound: false });
  s.made++;
}

function stepCup(c, dt, s, g) {
  if (c.jump) {
    c.jump.t += dt;
    if (c.jump.t >= 0.5 && !c.loaded) { c.loaded = true; s.stack.push(c); s.loaded++; sfx('kick'); }
    return;
  }
  if (Math.abs(c.x - L.fill) <= 1.5 && c.fill < 1) {
    c.fill = Math.min(1, c.fill + 2.2 * dt);
    if (!c.flushed) { c.flushed = true; sfx('flush'); }
    return;
  }
  if (Math.abs(c.x - g.capX) <= 1.5 && c.label < 1) {
    if (c.lid < 1) {
      c.lid = Math.min(1, c.lid + 5 * dt);
      if (c.lid >= 1 && !c.lidSound) { c.lidSound = true; sfx('lid'); c.stampAt = s.all + 0.14; sparkle(c.x, g.beltTop - 10, 3); }
    } else c.label = Math.min(1, c.label + 4 * dt);
    return;
  }
  c.x += 38 * dt;
  if (c.x >= g.beltEnd - 4) {
    const slot = s.stack.length + s.cups.filter((q) => q.jump && !q.loaded).length;
    c.jump = { t: 0, from: { x: c.x, y: g.beltTop }, to: g.slot(slot) };
    sfx('jump');
  }
}

function belt(dt, s, g) {
  s.flow = Math.min(1, s.flow + 2 * dt);
  if (s.made < L.cups && (s.cupT -= dt) <= 0) { s.cupT = 0.62; newCup(s); }
  if ((s.clack -= dt) <= 0) { s.clack = 0.48; sfx('beltclack'); }
  if ((s.nt -= dt) <= 0) {
    s.nt = 0.24;
    const a = globalThis.GHAudio;
    if (a && a.note) a.note(BELT_TUNE[s.note % BELT_TUNE.length]);
    s.note++;
  }
  for (const c of s.cups) {
    stepCup(c, dt, s, g);
    if (c.stampAt && s.all >= c.stampAt) { c.stampAt = 0; sfx('stamp'); }
  }
  if (s.loaded >= L.cups) { to(s, 'bonus'); sfx('trumpet'); }
}

function bonus(dt, s, g) {
  if (!s.fly.length) {
    if (!walk(s, L.end, 52, dt)) return;
    s.face = 1;
    sfx('appear');
    for (let d = 0; d < 4; d++) s.fly.push({ d, t: -0.15 * d, from: { x: g.door0 + 18, y: g.cargo - 30 }, arrived: false });
    return;
  }
  for (const f of s.fly) {
    f.t += dt;
    if (!f.arrived && f.t >= 0.55) { f.arrived = true; s.held++; sfx('coin'); sparkle(s.rx + 1, FLOOR - 26 - 7 * f.d, 4); }
  }
  if (s.held >= 4) {
    sfx('cheer');
    sparkle(s.rx, FLOOR - 40, 12);
    bigShow();
    const e = push1up(s.rx - 7, FLOOR - 64);
    if (e) { e.vx = -50; e.vy = -120; e.dip = true; }
    s.oneup = true;
    to(s, 'done');
  }
}

function ageBits(dt, s) {
  const age = (list, keep) => { let n = 0; for (const p of list) if (keep(p)) list[n++] = p; list.length = n; };
  age(s.splash, (p) => { p.t += dt; p.vy += 260 * dt; p.x += p.vx * dt; p.y += p.vy * dt; return p.t < p.life; });
  age(s.smoke, (p) => { p.t += dt; p.y -= 18 * dt; p.x += 4 * dt; return p.t < 1.4; });
  age(s.steam, (p) => { p.t += dt; p.y -= 22 * dt; return p.t < 1.2; });
  age(s.salt, (p) => { p.t += dt; p.y += p.vy * dt; return p.t < 0.7; });
}

export function dipsStep(dt, s) {
  s.t += dt; s.all += dt;
  s.shake = Math.max(0, s.shake - dt);
  const g = lineGeometry();
  switch (s.phase) {
    case 'wait': if (s.t >= 0.8) to(s, 'walkin'); break;
    case 'walkin': if (walk(s, L.stand, 62, dt)) { s.face = 1; to(s, 'pull'); } break;
    case 'pull':
      s.lever = clamp((s.t - 0.3) / 0.45, 0, 1);
      if (s.t >= 0.4) once(s, 'lever', () => sfx('lever'));
      if (s.t >= 0.8) once(s, 'shake', () => { s.shake = 0.5; sparkle(L.lever, FLOOR - L.leverH, 6); });
      if (s.t >= 1.5) { to(s, 'drop'); s.goal = L.watch; schedule(s); }
      break;
    case 'drop':
      stepDrop(dt, s, g);
      if (s.t >= 3 && !s.veg.length && s.sched.every((e) => e.done)) { to(s, 'roast'); sfx('fire'); sfx('sizzle'); }
      break;
    case 'roast':
      s.char = Math.min(1, s.t / 1.8);
      if (random() < 2.5 * dt) sfx('sizzle');
      if (random() < 14 * dt) s.smoke.push({ x: L.roast + rnd(-12, 12), y: g.grill - 4, t: 0 });
      if (s.t >= 2.1) { toss(s, g); to(s, 'toss'); }
      break;
    case 'toss':
      stepToss(dt, s);
      if (!s.mush.length && s.t > 0.3) to(s, 'season');
      break;
    case 'season':
      season(dt, s, g);
      if (s.t > 3.6 && !s.veg.length) { to(s, 'mix'); sfx('flush'); }
      break;
    case 'mix':
      if (random() < 4 * dt) sfx('bump');
      if (s.t >= 1.6) { to(s, 'belt'); sfx('belt'); }
      break;
    case 'belt': belt(dt, s, g); break;
    case 'bonus': bonus(dt, s, g); break;
  }
  if ((s.phase === 'drop' || s.phase === 'roast') && s.pot > 0 && random() < 10 * dt) s.steam.push({ x: g.potX + rnd(-6, 6), y: g.potRim, t: 0 });
  if (s.goal != null && WATCH_PHASES.has(s.phase) && s.t > 0.3 && walk(s, s.goal, 46, dt)) s.face = s.phase === 'belt' ? 1 : -1;
  else if (!WATCH_PHASES.has(s.phase) && s.phase !== 'bonus' && s.phase !== 'walkin') s.walking = false;
  if (s.shake > 0) cam.shake = Math.max(cam.shake, 0.05);
  ageBits(dt, s);
}

roomPiece('dips', {
  state: () => dipsState(),
  pictures: () => DIPS_PICTURES,
  step: (dt, s) => dipsStep(dt, s),
  draw: (c, s) => drawDips(c, s),
});
