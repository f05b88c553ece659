// The camera: follows the player with a look-ahead (or, in a boss fight, frames the player and the boss
// together), respects the boss fights' horizontal locks and the scripted pans, keeps a long fall in the
// picture, and starts a shake and lets it run down.
import { LV, P, cam } from '../state.js';
import { VW, VH } from '../core/canvas.js';
import { clamp } from '../core/util.js';
import { TILE } from './tiles.js';

const maxX = () => Math.max(0, TILE * LV.w - VW);
const maxY = () => Math.max(0, TILE * LV.h - VH);

// Puts the view at once on the player (a third of the view ahead) and at the bottom of the grid.
export function jumpCamera(x = P.x) {
  cam.x = clamp(x - 0.35 * VW, 0, maxX());
  cam.y = maxY();
}

// Within the horizontal locks, when a boss fight has set them.
function locked(x) {
  if (cam.lockX0 == null) return x;
  const hi = cam.lockX1 == null ? Infinity : cam.lockX1 - VW;
  return clamp(x, cam.lockX0, Math.max(cam.lockX0, hi));
}

// The left edge a view `width` wide aims for to follow the player: 42 % of it before the player's centre,
// led by the facing and the speed.
export const followX = (width) => P.x + P.w / 2 - 0.42 * width + 22 * P.face + 0.15 * P.vx;

const FRAME_MARGIN = 40; // world units the player and the framed point keep from the view's edges

// The left edge a view `width` wide aims for to hold the player and the world x `point` (cam.frameX, the
// boss) together: centred between them while both fit inside the margins; else the player kept at the
// margin on the side away from the point, so the view leans toward it as far as it can.
export function frameX(width, point) {
  const pc = P.x + P.w / 2;
  return clamp((pc + point) / 2 - width / 2, pc - width + FRAME_MARGIN, pc - FRAME_MARGIN);
}

// The farthest a point may stand from the player on its side and still be framed with it.
export const frameReach = (width) => width - 2 * FRAME_MARGIN;

export function updateCamera(dt) {
  const panning = cam.cineX != null;
  const aim = cam.frameX != null ? frameX(VW, cam.frameX) : followX(VW);
  const tx = panning ? cam.cineX : locked(clamp(aim, 0, maxX()));
  cam.x += (tx - cam.x) * Math.min(1, (panning ? cam.cineSp || 2 : 7) * dt);
  cam.x = clamp(locked(cam.x), 0, maxX());

  if (TILE * LV.h <= VH) cam.y = TILE * LV.h - VH;
  else {
    const ty = clamp(P.y - 0.4 * VH, 0, maxY());
    if (P.onGround || ty < cam.y) cam.y += (ty - cam.y) * Math.min(1, 4 * dt);
    else if (P.y + P.h - cam.y > 0.78 * VH) cam.y += (ty - cam.y) * Math.min(1, 6 * dt);
  }
  cam.shake = Math.max(0, cam.shake - dt);
}

// Shakes the view for at least s seconds (a longer shake already running goes on).
export const shake = (s) => { cam.shake = Math.max(cam.shake, s); };

// Resets the locks, the framed point, the forced pan and the shake (on every level load).
export function freeCamera() {
  delete cam.lockX0;
  delete cam.lockX1;
  delete cam.frameX;
  delete cam.cineX;
  delete cam.cineSp;
  cam.shake = 0;
}
