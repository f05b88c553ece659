// One fixed step of the level scene, in its order; the first early exit that applies ends the step.
import { LV, P, ENTS, BUMPS, game, scene, SCENES } from '../state.js';
import { go } from '../core/scenes.js';
import { updateFX } from '../actors/fx.js';
import { updateCamera } from './camera.js';
import { PLUGS, plug } from './plugs.js';

const BANNER_TIME = 3;
const BUMP_TIME = 0.18;

export function levelStep(dt) {
  if (PLUGS.timeScale) dt = PLUGS.timeScale(dt);
  LV.t += dt;

  if (game.state === 'tally') {
    plug('tally', dt);
    effects(dt);
    for (const e of ENTS) if (e.kind === 'lift') plug('entUpdate', e, dt);
    return;
  }
  if (plug('bossOutro', dt)) return;

  if (game.banner) {
    game.banner.t += dt;
    if (game.banner.t >= BANNER_TIME) game.banner = null;
  }
  if (game.frozen > 0) {
    game.frozen = Math.max(0, game.frozen - dt);
    plug('frozenStep', dt);
    return;
  }
  if (game.pipe) {
    game.hint = null; // a sign's hint stays by its sign, never follows the player through a pipe
    plug('pipeStep', dt);
    effects(dt);
    updateCamera(dt);
    return;
  }
  if (PLUGS.takeover.some((fn) => fn(dt))) return;

  game.hint = null;
  plug('player', dt);
  for (const fn of PLUGS.checks) fn(dt);
  updateEntities(dt);
  effects(dt);
  updateCamera(dt);
  plug('afterBoss', dt);
  pauseCheck();
}

// Particles, floating texts and bumped tiles age; spent ones go.
export function effects(dt) {
  updateFX(dt);
  let n = 0;
  for (const b of BUMPS) if ((b.t += dt) < BUMP_TIME) BUMPS[n++] = b;
  BUMPS.length = n;
}

// Every entity in list order, including those added during the pass; then the inactive ones leave (never
// the boss). On a replay visit of a room, items vanish.
function updateEntities(dt) {
  for (let i = 0; i < ENTS.length; i++) plug('entUpdate', ENTS[i], dt);
  if (LV.replay) for (const e of ENTS) if (e.kind === 'item') e.active = false;
  let n = 0;
  for (const e of ENTS) if (e.active || e.kind === 'boss') ENTS[n++] = e;
  ENTS.length = n;
}

// Start or Select opens the pause menu, unless the player is dying or on the flag pole.
export function pauseCheck() {
  const pressed = (globalThis.GHInput && globalThis.GHInput.pressed) || {};
  if (!(pressed.start || pressed.select) || P.dead || P.flag) return;
  if (scene === 'level' && SCENES.pause) go('pause');
}
