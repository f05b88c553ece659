// The one collision routine every body moves with: a horizontal and a vertical move through the grid,
// with the level's side walls, one-way ledges, hidden boxes (the player's only) and corner forgiveness.
// A body is {x, y, w, h, vx, vy}; after a move it carries hitWall, wallTile, onGround and hitHead.
import { LV, P } from '../state.js';
import { TILE, tile, solid } from './tiles.js';

const EDGE = 0.01;  // a body's far edge is taken just inside its last pixel
const SLACK = 0.5;  // how far a ledge or hidden box may be overshot within one step and still count
const CORNER = 5;   // pixels of a head overlap the player slides past instead of bumping

const col = (px) => Math.floor(px / TILE);

export function moveX(e, dx) {
  e.x += dx;
  e.hitWall = 0;
  e.wallTile = null;
  const right = TILE * LV.w - e.w;
  if (e.x < 0) { e.x = 0; e.hitWall = -1; }
  else if (e.x > right) { e.x = right; e.hitWall = 1; }
  if (!dx) return;
  const lead = dx > 0 ? col(e.x + e.w - EDGE) : col(e.x);
  for (let y = col(e.y); y <= col(e.y + e.h - EDGE); y++) {
    if (!solid(lead, y)) continue;
    e.x = dx > 0 ? TILE * lead - e.w : TILE * (lead + 1);
    e.hitWall = dx > 0 ? 1 : -1;
    e.wallTile = { x: lead, y };
    return;
  }
}

export function moveY(e, dy) {
  const bottom0 = e.y + e.h, top0 = e.y;
  e.y += dy;
  e.onGround = false;
  e.hitHead = null;
  const xs = [];
  for (let x = col(e.x); x <= col(e.x + e.w - EDGE); x++) xs.push(x);
  if (dy > 0) fall(e, xs, bottom0);
  else if (dy < 0) rise(e, xs, top0);
}

// A ledge holds a body only when its bottom was above the ledge's top (within the slack) before the move.
function fall(e, xs, bottom0) {
  const row = col(e.y + e.h - EDGE);
  const blocking = xs.filter((x) => solid(x, row) || (tile(x, row) === '=' && bottom0 < TILE * row + SLACK));
  if (!blocking.length) return;
  if (e.land && e.land(blocking.map((x) => ({ x, y: row })))) return;
  e.y = TILE * row - e.h;
  e.vy = 0;
  e.onGround = true;
}

// Hidden boxes stop only the player, and only one coming from below.
function rise(e, xs, top0) {
  const row = col(e.y);
  const isPlayer = e === P;
  const fromBelow = top0 >= TILE * (row + 1) - SLACK;
  const blocking = xs.filter((x) => solid(x, row) || (isPlayer && fromBelow && tile(x, row) === 'H'));
  if (!blocking.length) return;
  if (isPlayer && blocking.length === 1 && xs.length > 1 && slidePast(e, blocking[0], row, xs)) return;
  e.y = TILE * (row + 1);
  e.vy = 0;
  e.hitHead = { ty: row, xs: blocking };
}

// Corner forgiveness: a head that clips a lone block by at most 5 pixels slides off its edge and keeps rising.
function slidePast(e, x, row, xs) {
  const open = (cx) => !solid(cx, row) && tile(cx, row) !== 'H';
  const overL = e.x + e.w - TILE * x;
  const overR = TILE * (x + 1) - e.x;
  if (x === xs[xs.length - 1] && overL <= CORNER && open(x - 1)) { e.x -= overL; return true; }
  if (x === xs[0] && overR <= CORNER && open(x + 1)) { e.x += overR; return true; }
  return false;
}
