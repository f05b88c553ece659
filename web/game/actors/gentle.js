// Gentle play, a setting kept in the save and off by default: a fall into a pit brings the player back onto
// the last firm ground with a short blink, and whatever would hurt knocks the player back instead
// (player-damage.js). Coins, boxes, bosses and the rest play as usual.
import { LV, P, game } from '../state.js';
import { save, writeSave } from '../flow/save.js';
import { solid, standable, findGround, TILE } from '../world/tiles.js';
import { sfx } from './sound.js';
import { sparkle } from './fx.js';

const BACK_BLINK = 1.5; // seconds of blinking (and of safety) back on firm ground

export const gentleOn = () => save.gentle === true;

// Switches gentle play on or off and stores it.
export function setGentle(on) {
  save.gentle = !!on;
  writeSave();
}

// Remembers where the player stands on the grid's own ground (not on a lift), in this level or room; a body
// hanging over an edge is remembered drawn back onto the ground.
export function noteFirmGround(p = P) {
  if (!p.onGround || p.onLift) return;
  const feet = p.y + p.h, row = Math.floor((feet + 0.5) / TILE);
  const c0 = Math.floor(p.x / TILE), c1 = Math.floor((p.x + p.w - 0.01) / TILE);
  let x = p.x;
  if (!standable(c0, row)) x = TILE * (c0 + 1);
  else if (!standable(c1, row)) x = TILE * c1 - p.w;
  p.firm = { where: LV.room || '', cx: x + p.w / 2, feet };
}

// Whether the player's body, centred at cx with its feet at `feet`, stands on ground there inside no solid cell.
export function standsAt(p, cx, feet) {
  const x0 = cx - p.w / 2, row = Math.floor((feet + 0.5) / TILE);
  let ground = false;
  for (let c = Math.floor(x0 / TILE); c <= Math.floor((x0 + p.w - 0.01) / TILE); c++) {
    if (standable(c, row)) ground = true;
    for (let r = Math.floor((feet - p.h) / TILE); r < row; r++) if (solid(c, r)) return false;
  }
  return ground;
}

// Out of a pit: back standing still on the last firm ground, or, where that ground is gone (a broken brick),
// at the checkpoint or the start. False when there is nowhere to stand.
export function pitRescue(p = P) {
  const spots = [];
  if (p.firm && p.firm.where === (LV.room || '')) spots.push(p.firm);
  if (!LV.room && game.check != null) spots.push({ cx: game.check + p.w / 2, feet: findGround(game.check) });
  spots.push({ cx: TILE * LV.start.x + p.w / 2, feet: TILE * LV.start.y });
  const spot = spots.find((s) => standsAt(p, s.cx, s.feet));
  if (!spot) return false;
  Object.assign(p, { x: spot.cx - p.w / 2, y: spot.feet - p.h, vx: 0, vy: 0, onGround: true, onLift: null,
    pound: 0, poundHop: false, wallSide: 0, jumpHeld: false, stun: 0 });
  p.inv = Math.max(p.inv, BACK_BLINK);
  sparkle(spot.cx, spot.feet - p.h / 2, 12);
  sfx('appear');
  return true;
}
