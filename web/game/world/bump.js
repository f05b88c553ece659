// What happens to tiles that are hit: the player's head bump, a bumped tile throwing off what stands on it,
// a brick breaking, and a box giving its item.
import { LV, P, ENTS, BUMPS } from '../state.js';
import { sfx } from '../actors/sound.js';
import { debris, coinPop } from '../actors/fx.js';
import { TILE, tile, setTile } from './tiles.js';
import { PLUGS, plug } from './plugs.js';

const FOES = new Set(['soldier', 'hoplite', 'flyer', 'shield']);
const BOXES = '?HM';
const STANDING = 4;     // pixels between a body's bottom and the cell's top that count as standing on it
const ITEM_HOP = -200;  // the upward kick given to an item on a bumped tile
const ITEM_SHOVE = 60;  // its sideways speed when it had none

const isBig = (p) => p.form === 1 || p.form === 2 || p.mega > 0;

// The player's head met the cells hit.xs of row hit.ty: the cell nearest the player's centre reacts.
export function headBump(hit) {
  const centre = P.x + P.w / 2;
  let x = hit.xs[0];
  for (const cx of hit.xs) if (Math.abs(TILE * cx + 8 - centre) < Math.abs(TILE * x + 8 - centre)) x = cx;
  const y = hit.ty;
  const c = tile(x, y);
  if (c === 'B') {
    if (isBig(P)) breakBrick(x, y);
    else bumpTile(x, y);
  } else if (BOXES.includes(c)) hitBlock(x, y, true);
  else if (PLUGS.boxes[c]) PLUGS.boxes[c](x, y);
  else sfx('bump');
  P.jumpHeld = false;
}

// The cell jumps: foes standing on it are beaten, items on it hop away, a loose coin above it is taken.
export function bumpTile(x, y) {
  BUMPS.push({ x, y, t: 0 });
  sfx('bump');
  const left = TILE * x, top = TILE * y, mid = left + TILE / 2;
  const onIt = (e) => e.active && e.x < left + TILE && e.x + e.w > left && Math.abs(e.y + e.h - top) <= STANDING;
  for (const e of ENTS) {
    if (!onIt(e)) continue;
    if (FOES.has(e.kind)) plug('defeat', e, 'bump');
    else if (e.kind === 'item') {
      e.vy = ITEM_HOP;
      e.vx = (e.x + e.w / 2 < mid ? -1 : 1) * (Math.abs(e.vx) || ITEM_SHOVE);
    }
  }
  if (tile(x, y - 1) === 'o') {
    setTile(x, y - 1, '.');
    coinPop(x, y);
    plug('takeCoin', x, y - 1);
  }
}

// The brick is gone: its cell is bumped, without the bump being shown.
export function breakBrick(x, y) {
  setTile(x, y, '.');
  sfx('brick');
  debris(x, y);
  bumpTile(x, y);
  BUMPS.pop();
}

// A box is spent and gives what it holds: a coin, or an item rising out of it.
export function hitBlock(x, y, fromBelow) {
  const was = tile(x, y);
  let item = LV.items[`${x},${y}`] || 'coin';
  setTile(x, y, 'U');
  bumpTile(x, y);
  if (was === 'M' || item === 'coin') {
    plug('boxCoin', x, y);
    coinPop(x, y);
    return;
  }
  if (item === 'grow' && P && (P.form === 1 || P.form === 2)) item = 'fire';
  plug('spawnItem', item, x, y, fromBelow);
}
