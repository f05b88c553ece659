// How the player moves in the pool yard: walking and jumping on the deck, the stone steps and the
// waterfall wall, falling into the pool, swimming (buoyancy, diving, swimming up), climbing out near either
// end, and the walls and floor that hold a swimmer. Plain numbers only; what happens on the way (a splash,
// a bubble) is reported through `on`.
import { YARD, PLAYER_H, POOL_END } from './layout.js';

const LAND = { speed: 125, ease: 10, jump: -400, gravity: 1150, cut: 900 };
const WATER = { speed: 55, ease: 3, up: -150, climb: -430, dive: 240, lift: 220, sink: 180, damp: 0.25 };
export const FLOAT_Y = YARD.pool.surf + 0.55 * PLAYER_H.yard; // feet of a swimmer floating, head above water
const BODY = 9;
// A swimmer's strokes only push while the body is in the water: above this line (a little over the
// floating line) a press does nothing, so pressing again and again cannot lift a swimmer into the air.
const STROKE_Y = FLOAT_Y - 4;
const CLIMB_NEAR = 16; // how near the floating line a swimmer by either end climbs out

// The stone the player can stand on: the steps, then the waterfall wall.
const BLOCKS = [...YARD.steps, YARD.fall];

// The standing surface at x: the highest block there, none over the water, else the deck.
export function standAt(x) {
  let top = null;
  for (const b of BLOCKS) if (x >= b.x0 && x <= b.x1 && (top === null || b.top < top)) top = b.top;
  if (top !== null) return top;
  if (x > YARD.pool.x0 && x < POOL_END) return null;
  return YARD.ground;
}

export function newPlayer(x) {
  return { x, y: YARD.ground, vx: 0, vy: 0, face: 1, onGround: true, dist: 0, swimming: false, climbing: false };
}

// One step of the player. inp: left, right, down, jump (pressed), jumpHeld. on: splash(size, x), bubble().
export function moveStep(p, inp, dt, on = {}) {
  const { pool } = YARD;
  const push = (inp.right ? 1 : 0) - (inp.left ? 1 : 0);
  if (push) p.face = push;
  const m = p.swimming ? WATER : LAND;
  p.vx += (push * m.speed - p.vx) * Math.min(1, dt * m.ease);
  if (!p.swimming) {
    if (inp.jump && p.onGround) { p.vy = LAND.jump; p.onGround = false; }
    p.vy += LAND.gravity * dt;
    if (p.vy < -120 && !inp.jumpHeld) p.vy += LAND.cut * dt;
  } else {
    if (inp.jump) {
      const nearEnd = p.x - pool.x0 < 40 || POOL_END - p.x < 40;
      if (Math.abs(p.y - FLOAT_Y) <= CLIMB_NEAR && nearEnd) { p.vy = WATER.climb; p.climbing = true; }
      else if (p.y >= STROKE_Y) p.vy = WATER.up;
      if (on.bubble) on.bubble();
    }
    if (inp.down) p.vy += WATER.dive * dt;
    p.vy += (p.y < FLOAT_Y ? WATER.lift : -WATER.sink) * dt;
    p.vy *= Math.pow(WATER.damp, dt);
  }
  let nx = p.x + p.vx * dt, ny = p.y + p.vy * dt;
  if (p.swimming && !p.climbing) {
    nx = Math.max(pool.x0 + BODY, Math.min(POOL_END - BODY, nx));
    ny = Math.min(ny, pool.floor);
  }
  // a step or the wall blocks from the side unless the player was already on (or above) its top
  for (const b of BLOCKS) {
    if (ny > b.top + 2 && nx > b.x0 - BODY && nx < b.x1 + BODY && p.y > b.top + 2) {
      nx = p.x < (b.x0 + b.x1) / 2 ? b.x0 - BODY : b.x1 + BODY;
    }
  }
  const ground = standAt(nx);
  p.onGround = false;
  if (ground !== null && p.vy >= 0 && p.y <= ground && ny >= ground) {
    ny = ground; p.vy = 0; p.onGround = true; p.swimming = false; p.climbing = false;
  }
  if (ground === null && !p.swimming && ny > pool.surf + 6) {
    p.swimming = true;
    const size = Math.min(1.6, Math.abs(p.vy) / 300 + 0.5);
    p.vy *= 0.35;
    if (on.splash) on.splash(size, nx);
  } else if (p.swimming && ny < pool.surf + 6 && p.vy < -300) {
    p.swimming = false;
  }
  ny = Math.min(ny, pool.floor);
  nx = Math.max(10, Math.min(YARD.w - YARD.edge, nx));
  p.dist += Math.abs(nx - p.x);
  p.x = nx;
  p.y = ny;
}

// Whether the player touches the big coin at its place (the coin's centre against the body's middle).
export const touchesCoin = (p) => Math.abs(YARD.big.x - p.x) < 26 && Math.abs(YARD.big.y - (p.y - 31)) < 49;
