// The debug handle `GH`: live values and entry points for tests, never used by the game itself. The handle
// is two tables: LIVE (read-only values, read afresh at each access) and MEMBERS (shared objects and entry
// points). Other modules add theirs with one line each (`GH.name = ...`) when they are plugged in.
import * as S from '../state.js';
import { save } from '../flow/save.js';
import { CHARS } from '../actors/chars.js';
import { setForm } from '../actors/player-forms.js';
import { powerUp } from '../pickups/powerups.js';
import { loadLevel } from '../world/load.js';
import { tile, setTile } from '../world/tiles.js';
import { go } from './scenes.js';
import { runSteps } from './loop.js';

export const GH = {};

// Read-only values, read at each access.
const LIVE = {
  scene: () => S.scene,
  P: () => S.P,
  LV: () => S.LV,
  game: () => S.game,
  ENTS: () => S.ENTS,
  cam: () => S.cam,
  ROOMS: () => globalThis.GH_ROOMS,
  hits: () => S.hits.map(({ x, y, w, h }) => ({ x, y, w, h })), // the last frame's tap regions (virtual units)
};

// Shared objects and entry points.
const MEMBERS = {
  save,
  COINSESS: S.COINSESS,
  CHARS,
  go,
  loadLevel,
  tile,
  setTile,
  setForm: (f) => setForm(f), // the player's form, at once (keeps the body's bottom and left edge)
  powerUp: (k) => powerUp(k), // what picking item k up does, at the player's position
  runSteps,                   // (n) — n fixed steps of the current scene at once, without drawing
};

// Adds a read-only value to the handle.
export const live = (name, read) => Object.defineProperty(GH, name, { get: read, enumerable: true, configurable: true });

// Publishes GH on the page.
export function publishDebugHandle() {
  for (const [name, read] of Object.entries(LIVE)) live(name, read);
  Object.assign(GH, MEMBERS);
  globalThis.GH = GH;
}
