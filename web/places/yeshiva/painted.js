// The light and shade painted over the classroom's floor and ceiling: the soft shadow under each table, the
// dark seam along the floor's edges, and (on a software renderer, which has no lamps) the warm glow round each
// ceiling panel. A graphics card lays the shadows and seams as see-through pictures over the floor
// (drawSoftShadow, drawSeam in pictures.js); a software renderer, which pays again for every pixel laid over
// another, gets the same amounts laid into the vertex colours of a finely divided floor and ceiling instead
// (paintedShade, for bakeLight).
import { ROOM, TABLES } from './layout.js';

export const SEAM = { width: 0.35, alpha: 0.42 };     // dark strip along an edge, fading to nothing
export const TABLE_SHADOW_MARGIN = 0.5;               // a table's shadow is this much wider and longer
export const GLOW = { w: 2.4, d: 2.8 };               // the glow round a panel, across (x) and along (z)
// The ceiling's light panels (x, z, turned a quarter about the vertical).
export const PANELS = [[-1.8, -2.4], [-1.8, 0.6], [-1.8, 3.0], [1.8, -2.4], [1.8, 0.6], [1.8, 3.0], [0, -4.3, true]];
const CEILING_TILE_MEAN = [0.91, 0.9, 0.86];          // the ceiling tile picture's mean, as stored

// The soft shadow's darkness at r (0 in the middle, 1 at its rim): 0.55 → 0.3 at 0.6 → 0.
export const softShadowAt = (r) => (r < 0.6 ? 0.55 - 0.25 * (r / 0.6) : r < 1 ? 0.3 * (1 - (r - 0.6) / 0.4) : 0);
// The glow's brightness per channel (as stored) at r: (150, 140, 120) → (80, 72, 60) at 0.35 → 0.
const GLOW_STOPS = [[150, 140, 120], [80, 72, 60]];
const glowAt = (r, ch) => (r < 0.35 ? GLOW_STOPS[0][ch] + (GLOW_STOPS[1][ch] - GLOW_STOPS[0][ch]) * (r / 0.35)
  : r < 1 ? GLOW_STOPS[1][ch] * (1 - (r - 0.35) / 0.65) : 0) / 255;

// How much of the floor at (x, z) is still lit: the seams along the room's edges and the tables' shadows,
// each a darkening laid over the last.
function floorLit(x, z) {
  let lit = 1;
  for (const d of [x - ROOM.x0, ROOM.x1 - x, z - ROOM.z0, ROOM.z1 - z]) lit *= 1 - SEAM.alpha * Math.max(0, 1 - d / SEAM.width);
  for (const [x0, z0, x1, z1] of TABLES) {
    const hx = (x1 - x0 + TABLE_SHADOW_MARGIN) / 2, hz = (z1 - z0 + TABLE_SHADOW_MARGIN) / 2;
    lit *= 1 - softShadowAt(Math.hypot((x - (x0 + x1) / 2) / hx, (z - (z0 + z1) / 2) / hz));
  }
  return lit;
}

// bakeLight's shade for the room's floor and ceiling (points inside the room at floor or ceiling height;
// everything else is left alone): the floor darkened, the ceiling brightened by the glows, which add to the
// stored colour (here scaled by the tile's mean so the picture's own shading stays).
export function paintedShade(col, p, n) {
  if (p.x < ROOM.x0 - 1e-3 || p.x > ROOM.x1 + 1e-3 || p.z < ROOM.z0 - 1e-3 || p.z > ROOM.z1 + 1e-3) return;
  if (n.y > 0.9 && Math.abs(p.y) < 1e-3) {
    const lit = floorLit(p.x, p.z);
    for (let ch = 0; ch < 3; ch++) col[ch] *= lit;
  } else if (n.y < -0.9 && Math.abs(p.y - ROOM.h) < 1e-3) {
    for (const [x, z] of PANELS) {
      const r = Math.hypot((p.x - x) / (GLOW.w / 2), (p.z - z) / (GLOW.d / 2));
      for (let ch = 0; ch < 3; ch++) col[ch] += glowAt(r, ch) / CEILING_TILE_MEAN[ch];
    }
  }
}
