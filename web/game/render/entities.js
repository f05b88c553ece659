// The level frame's entity and effect layers: every entity near the view drawn by its kind, the effect
// particles and floating texts, and the room's big coin; `plugEntityDrawing` puts them into the frame.
import { VW, VH } from '../core/canvas.js';
import { ENTS, FX, POPS, LV, cam, tNow } from '../state.js';
import { ruverMode } from '../actors/enemies.js';
import { GH_COIN2D } from '../pickups/coin2d.js';
import { BIG_R } from '../pickups/big.js';
import { levelLayers } from './frame.js';
import { themeOf } from './themes.js';
import { placeOf } from './tiles.js';
import { currentLight } from './day-night-sky.js';
import { drawFoe } from './foes.js';
import { drawItem, drawFireball } from './items.js';
import { drawLift, drawCheck, drawSign } from './props.js';
import { drawEffects } from './effects.js';

const NEAR = 64; // entities further than this from the view are not drawn

const foe = (c, e, t, look) => drawFoe(c, e, t, look.toilet);

// Entity kind → draw(c, e, t, look); the boss is drawn by its fight, the level end adds the flag pole and
// castle, and a part bringing a kind of its own adds its drawer here.
export const ENT_DRAW = {
  soldier: foe, hoplite: foe, flyer: foe, flat: foe, shield: foe,
  item: drawItem, fireball: drawFireball, check: drawCheck, sign: drawSign,
  lift: (c, e, t, look) => drawLift(c, e, look.cloudy, look.light),
};

const clock = () => (LV && LV.t != null ? LV.t : tNow);

// The view widened by `m` on every side, in world units.
const viewBox = (m) => ({ x0: cam.x - m, x1: cam.x + VW + m, y0: cam.y - m, y1: cam.y + VH + m });

// What this frame's drawers share: the joke's toilets, the theme's cloud look and brick colours, and on the
// sky level its night and warm weights.
function frameLook() {
  const th = themeOf(LV && LV.theme);
  const light = LV && placeOf(LV).sky ? currentLight(LV, clock()) : null;
  return { toilet: ruverMode(), cloudy: !!th.cloud, brick: th.brick, light };
}

export function drawEntities(c, ents = ENTS) {
  const v = viewBox(NEAR), t = clock(), look = frameLook();
  for (const e of ents) {
    if (!e.active || e.x + e.w < v.x0 || e.x > v.x1 || e.y + e.h < v.y0 || e.y > v.y1) continue;
    const draw = ENT_DRAW[e.kind];
    if (draw) draw(c, e, t, look);
  }
}

export function drawFx(c) {
  drawEffects(c, FX, POPS, viewBox(NEAR), frameLook());
}

// The room's big coin while it shows, bobbing on its own clock.
export function drawBigCoin(c) {
  const coin = LV && LV.bigCoin;
  if (!coin || !coin.shown) return;
  GH_COIN2D(c, coin.x, coin.y + 2 * Math.sin(2.4 * coin.t), BIG_R, clock());
}

export function plugEntityDrawing() {
  Object.assign(levelLayers, { ents: drawEntities, fx: drawFx, bigCoin: drawBigCoin });
}
