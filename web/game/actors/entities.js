// The entity table: how each kind is made from a level's definition and stepped. The modules that bring
// kinds of their own (flag pole, end gate, boss) add them to ENT_KINDS when they are plugged in.
import { ENTS, P, cam, game } from '../state.js';
import { VW, VH } from '../core/canvas.js';
import { clamp } from '../core/util.js';
import { followX } from '../world/camera.js';
import { FOES } from './vocab.js';
import { makeSoldier, makeHoplite, makeFlyer, walkerUpdate, flyerUpdate, flatUpdate, shieldUpdate } from './enemies.js';
import { itemUpdate, fireballUpdate } from './items.js';
import { makeLift, liftUpdate, makeCheck, checkUpdate, makeSign, signUpdate } from './props.js';

const WAKE = 48;
// Foes wake within a view at most this much wider than high, however wide the window.
const FOE_ASPECT = 16 / 9;

// kind → {make(def, fx, fy) (only for kinds made from definitions), update(e, dt)}
export const ENT_KINDS = {
  soldier: { make: (d, fx, fy) => makeSoldier(fx, fy), update: walkerUpdate },
  hoplite: { make: (d, fx, fy) => makeHoplite(fx, fy), update: walkerUpdate },
  flyer: { make: (d, fx, fy) => makeFlyer(fx, fy), update: flyerUpdate },
  flat: { update: flatUpdate },
  shield: { update: shieldUpdate },
  item: { update: itemUpdate },
  fireball: { update: fireballUpdate },
  lift: { make: makeLift, update: liftUpdate },
  check: { make: (d, fx, fy) => makeCheck(fx, fy), update: checkUpdate },
  sign: { make: makeSign, update: signUpdate },
};

// Makes the entity of a definition {type, x, y (row it stands on, 12 by default), …} and adds it to ENTS.
// An unknown type is skipped.
export function spawnEnt(def) {
  const kind = ENT_KINDS[def.type];
  if (!kind || !kind.make) {
    console.warn(`spawnEnt: no entity kind "${def.type}"`);
    return null;
  }
  const e = { kind: def.type, vx: 0, vy: 0, active: true, awake: false, ...kind.make(def, 16 * def.x, 16 * (def.y ?? 12)) };
  ENTS.push(e);
  return e;
}

// The stretch of the level where things wake: the screen; for foes, the 16:9 part of a wider screen that
// the camera would show there, so a wide window shows more of the level but wakes no more of its foes.
function wakeSpan(e) {
  const w = Math.min(VW, FOE_ASPECT * VH);
  if (!P || w === VW || !FOES.has(e.kind)) return [cam.x, VW];
  return [clamp(followX(w), cam.x, cam.x + VW - w), w];
}

// Whether e's box reaches into its waking zone: its stretch widened by 48 pixels on each side.
export function inWakeZone(e) {
  const [x0, w] = wakeSpan(e);
  return e.x + e.w > x0 - WAKE && e.x < x0 + w + WAKE;
}

// One step of entity e: asleep until it first comes near the screen, then stepped every time. While the
// level is calm (from a start or restart until the player's first button) no foe wakes.
export function entUpdate(e, dt) {
  if (!e.active) return;
  if (!e.awake) {
    if (!inWakeZone(e) || (game.calm && FOES.has(e.kind))) return;
    e.awake = true;
  }
  const kind = ENT_KINDS[e.kind];
  if (kind && kind.update) kind.update(e, dt);
}
