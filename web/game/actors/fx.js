// Effect particles (FX) and floating texts (POPS): their makers and their per-step motion.
import { FX, POPS } from '../state.js';
import { rnd } from '../core/util.js';

const G = 900;

// n soft puffs around (x, y); col is a CSS colour (white when not given).
export function puff(x, y, n, col = '#fff') {
  for (let i = 0; i < n; i++) {
    FX.push({ type: 'puff', x: x + rnd(-3, 3), y: y + rnd(-3, 3), vx: rnd(-30, 30), vy: rnd(-30, -5),
      t: 0, life: rnd(0.3, 0.5), r: rnd(2.5, 4.5), col });
  }
}

// n pale yellow sparkles at (x, y).
export function sparkle(x, y, n) {
  for (let i = 0; i < n; i++) {
    FX.push({ type: 'spark', x, y, vx: rnd(-80, 80), vy: rnd(-80, 80), t: 0, life: rnd(0.3, 0.6) });
  }
}

// Four pieces from the quarters of cell (cx, cy); pipe pieces are drawn green, others in the brick colours.
export function debris(cx, cy, pipe = false) {
  for (let i = 0; i < 4; i++) {
    const right = i & 1, lower = i >> 1;
    const side = right ? 1 : -1;
    FX.push({ type: 'debris', x: cx * 16 + 4 + 8 * right, y: cy * 16 + 4 + 8 * lower,
      vx: side * rnd(50, 90), vy: rnd(-260, -160) + (lower ? 60 : 0), t: 0, life: 1.4, rot: 0, pipe });
  }
}

// A coin jumping out of the box at cell (cx, cy).
export function coinPop(cx, cy) {
  FX.push({ type: 'coinpop', x: cx * 16 + 8, y: (cy - 1) * 16 + 8, vx: 0, vy: -260, t: 0, life: 0.55 });
}

// A defeated enemy's picture falling away upside down, thrown away from the player at side (−1 or 1).
export function flipFx(e, img, side) {
  FX.push({ type: 'flip', x: e.x, y: e.y, w: e.w, h: e.h, vx: 60 * side, vy: -220, t: 0, life: 1.2, img });
}

export function ember(x, y) {
  FX.push({ type: 'ember', x, y, vx: 0, vy: 0, t: 0, life: 0.25 });
}

export function confetti(x, y, vx, vy, col, life) {
  FX.push({ type: 'confetti', x, y, vx, vy, t: 0, life, rot: rnd(0, 6.28), col });
}

// A floating text such as "1UP" at (x, y).
export function pop(text, x, y) {
  POPS.push({ text, x, y, t: 0 });
}

const MOTION = {
  debris: (f, dt) => { f.vy += G * dt; f.rot += 10 * dt; },
  puff: (f) => { f.vx *= 0.92; f.vy *= 0.92; },
  spark: (f) => { f.vx *= 0.92; f.vy *= 0.92; },
  coinpop: (f, dt) => { f.vy += G * dt; },
  flip: (f, dt) => { f.vy += G * dt; },
  ember: () => {},
  confetti: (f, dt) => { f.vy += 120 * dt; f.rot += 6 * dt; },
};

// One step of every particle and floating text; spent ones are dropped in place.
export function updateFX(dt) {
  let n = 0;
  for (const f of FX) {
    f.t += dt;
    if (f.t >= f.life) continue;
    (MOTION[f.type] || MOTION.ember)(f, dt);
    f.x += f.vx * dt;
    f.y += f.vy * dt;
    FX[n++] = f;
  }
  FX.length = n;
  n = 0;
  for (const p of POPS) {
    p.t += dt;
    if (p.t >= 0.9) continue;
    p.y -= 30 * dt;
    POPS[n++] = p;
  }
  POPS.length = n;
}
