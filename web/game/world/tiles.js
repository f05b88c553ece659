// Tile queries on the live level grid: reading and writing cells, solidity, the ground under a point,
// the ground ahead of a walker and box overlap.
import { LV } from '../state.js';
import { SOLID } from '../../levels/tiles.js';

export const TILE = 16;

// The tile at a cell: air above and below the grid, stone beyond its sides (so the sides are walls).
export function tile(x, y) {
  if (y < 0 || y >= LV.h) return '.';
  if (x < 0 || x >= LV.w) return 'S';
  return LV.g[y][x];
}

// Writes a cell; outside the grid nothing happens.
export function setTile(x, y, c) {
  if (x >= 0 && x < LV.w && y >= 0 && y < LV.h) LV.g[y][x] = c;
}

export const solid = (x, y) => SOLID.has(tile(x, y));

export const standable = (x, y) => solid(x, y) || tile(x, y) === '=';

// The top (pixels) of the first solid cell or ledge in the column under px, from row 2 down; the top of
// row 12 when there is none.
export function findGround(px) {
  const x = Math.floor((px + 6) / TILE);
  for (let y = 2; y < LV.h; y++) if (standable(x, y)) return y * TILE;
  return 12 * TILE;
}

// Whether there is something to stand on just ahead of e's feet in direction dir.
export function groundAhead(e, dir) {
  const x = Math.floor(dir > 0 ? (e.x + e.w + 1) / TILE : (e.x - 1) / TILE);
  return standable(x, Math.floor((e.y + e.h + 2) / TILE));
}

// Strict overlap of two boxes; touching edges do not overlap.
export const overlap = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
