// Small pieces the street set pieces share: easing curves, the floor and the lowest camera position, the
// camera easing toward a target, the player standing, walking and climbing under a set piece's control.
import { LV, P, cam } from '../state.js';
import { VW, VH } from '../core/canvas.js';
import { clamp } from '../core/util.js';
import { TILE, solid } from '../world/tiles.js';

export const FLOOR = 12 * TILE;          // the top of the floor row
export const smooth = (k) => { k = clamp(k, 0, 1); return k * k * (3 - 2 * k); };
export const smoother = (k) => { k = clamp(k, 0, 1); return k * k * k * (k * (6 * k - 15) + 10); };
// The quadratic ease in and out.
export const easeInOut = (k) => { k = clamp(k, 0, 1); return k < 0.5 ? 2 * k * k : 1 - ((2 - 2 * k) ** 2) / 2; };

export const camMaxX = () => Math.max(0, TILE * LV.w - VW);
export const camLowest = () => Math.max(0, TILE * LV.h - VH);
export const centreX = () => P.x + P.w / 2;

// Eases the camera toward (x, y) (either may be null: that axis stays) at `rate` per second.
export function easeCamera(x, y, rate, dt, yRate = rate) {
  if (x != null) cam.x += (clamp(x, 0, camMaxX()) - cam.x) * Math.min(1, rate * dt);
  if (y != null) cam.y += (y - cam.y) * Math.min(1, yRate * dt);
  cam.shake = Math.max(0, cam.shake - dt);
}

// The player standing still with its centre at x and its feet at feetY.
export function standAt(x, feetY, face = P.face) {
  Object.assign(P, { x: x - P.w / 2, y: feetY - P.h, vx: 0, vy: 0, onGround: true, face, crouch: false });
}

// As standAt, but a body that would stand inside a wall is moved left until it stands clear of it.
export function standClear(x, feetY, face) {
  standAt(x, feetY, face);
  const r0 = Math.floor(P.y / TILE), r1 = Math.floor((P.y + P.h - 0.01) / TILE);
  for (let n = 0; n < 4; n++) {
    const col = Math.floor((P.x + P.w - 0.01) / TILE);
    let blocked = false;
    for (let r = r0; r <= r1; r++) blocked ||= solid(col, r);
    if (!blocked) return;
    P.x = col * TILE - P.w - 1;
  }
}

// The player walking under the set piece's control: placed with its centre at x, showing the running pictures.
export function walkTo(x, dt, face) {
  const moved = x - centreX();
  P.x += moved;
  P.face = face != null ? face : moved < 0 ? -1 : moved > 0 ? 1 : P.face;
  P.vx = 40 * P.face;
  P.runT += 40 * dt;
  P.onGround = true;
}

// The climbing look: held at x, feet at feetY, turning left and right every 0.2 s.
export function climbAt(x, feetY, t) {
  Object.assign(P, { x: x - P.w / 2, y: feetY - P.h, vx: 0, vy: 0, onGround: false });
  P.face = Math.floor(t / 0.2) % 2 === 0 ? 1 : -1;
}
