// The entity table: how each kind is made from a level's definition and stepped. The modules that bring
// kinds of their own (flag pole, end gate, boss) add them to ENT_KINDS when they are plugged in.
import { ENTS, cam } from '../state.js';
import { VW } from '../core/canvas.js';
import { makeSoldier, makeHoplite, makeFlyer, walkerUpdate, flyerUpdate, flatUpdate, shieldUpdate } from './enemies.js';
import { itemUpdate, fireballUpdate } from './items.js';
import { makeLift, liftUpdate, makeCheck, checkUpdate, makeSign, signUpdate } from './props.js';

const WAKE = 48;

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

// Whether e's box reaches into the waking zone: the screen widened by 48 pixels on each side.
export const inWakeZone = (e) => e.x + e.w > cam.x - WAKE && e.x < cam.x + VW + WAKE;

// One step of entity e: asleep until it first comes near the screen, then stepped every time.
export function entUpdate(e, dt) {
  if (!e.active) return;
  if (!e.awake) {
    if (!inWakeZone(e)) return;
    e.awake = true;
  }
  const kind = ENT_KINDS[e.kind];
  if (kind && kind.update) kind.update(e, dt);
}
