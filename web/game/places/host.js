// The host side of the places: entering one (music off, the place's host scene, the module loaded once and
// opened with the options record) and the leave callbacks, which run exactly once per visit and put the
// player back at the street set piece. A place that fails to load or to open is logged, remembered as
// failed for this page, and left at once as if the player had walked out.
import { PLACES, MODS } from './table.js';
import { withModule } from './load.js';
import { markPlaceFailed } from './failed.js';
import { go } from '../core/scenes.js';
import { scene, LV } from '../state.js';
import { save } from '../flow/save.js';
import { CHARS } from '../actors/chars.js';
import { sfx, stopMusic, startMusic } from '../actors/sound.js';
import { loadingStart, loadingStep, loadingEnd } from '../core/loading-line.js';

// What the street set piece of each place does around the hand-over: `enter()` just before the host takes
// over (stop its own sounds, hide its button), `back(result)` when the player comes back (its "coming
// back" phase and the player at its return spot). Set pieces fill these in; empty ones do nothing.
export const PLACE_HOOKS = {
  roof: { enter: null, back: null },
  pool: { enter: null, back: null },
  classroom: { enter: null, back: null },
  plane: { enter: null, back: null },
};

// Sounds the host plays itself when the player comes back.
const BACK_SFX = { classroom: 'door', plane: 'door' };

let visit = 0; // counts hand-overs; a leave callback from an older visit does nothing
let waiting = null; // the wait for the place's module, until it opens (or fails)

// Called by the host scenes every frame: the loading line while the place's module is on its way.
export const placeLoadingStep = () => loadingStep(waiting);

function stopWaiting() {
  waiting = null;
  loadingEnd();
}

function callHook(name, which, arg) {
  const fn = PLACE_HOOKS[name] && PLACE_HOOKS[name][which];
  if (typeof fn !== 'function') return;
  try { fn(arg); } catch (e) { console.error(e); }
}

// The character the places show: the chosen member, the first one when the save has none.
export function placeChar() {
  const c = CHARS[save.char] || CHARS[0];
  return c ? c.id : 'ruver';
}

// The options record every place's open entry gets.
export function placeOptions(row, onExit, extra = {}) {
  const audio = globalThis.GHAudio;
  let audioCtx;
  try { audioCtx = audio && audio.ensure ? audio.ensure() || undefined : undefined; } catch { audioCtx = undefined; }
  return {
    audioCtx,
    out: (audio && audio.master) || undefined,
    muted: !!(audio && audio.muted),
    char: placeChar(),
    version: row.version,
    onExit,
    ...extra,
  };
}

// Hands the player over to place `name` (a row of PLACES); extra fields go into the options record.
export function enterPlace(name, extra = {}) {
  const row = PLACES[name];
  if (Object.values(PLACES).some((r) => r.scene === scene)) return; // a place is open already
  callHook(name, 'enter');
  stopMusic();
  go(row.scene);
  try { if (globalThis.GHAudio) globalThis.GHAudio.ensure(); } catch { /* the place runs silent */ }
  const id = ++visit;
  waiting = loadingStart();
  let left = false;
  const onExit = (res) => {
    if (left || id !== visit) return;
    left = true;
    leavePlace(name, res);
  };
  const failed = (e) => {
    stopWaiting();
    console.error(`places: the ${name} could not open`, e);
    markPlaceFailed(name);
    onExit();
  };
  withModule(row.slot, row.module, row.version, (mod) => {
    if (id !== visit || scene !== row.scene) return; // left (controller exit) while it was loading
    stopWaiting();
    try {
      const r = mod[row.open](placeOptions(row, onExit, extra));
      if (r && typeof r.then === 'function') r.then(null, failed);
    } catch (e) {
      failed(e);
    }
  }, failed);
}

// The leave callback of place `name`: nothing unless its host scene is current; else back to the level,
// the set piece's coming-back state, the level's music again.
export function leavePlace(name, res) {
  const row = PLACES[name];
  if (!row || scene !== row.scene) return false;
  visit++;
  waiting = null;
  go('level');
  callHook(name, 'back', res);
  if (BACK_SFX[name]) sfx(BACK_SFX[name]);
  if (LV && LV.music) startMusic(LV.music);
  return true;
}

// Leaves place `name` as the player does, through the module's own close entry (which tears the place
// down, its frame loop included, and calls back), else (no close, or still loading) the leave callback.
// The controller exit and the debug handle use it. Returns whether the place was open.
export function closePlace(name) {
  const row = PLACES[name];
  if (!row || scene !== row.scene) return false;
  const mod = MODS[row.slot];
  const close = row.close && mod && mod[row.close];
  if (typeof close === 'function') {
    try { close(); } catch (e) { console.error(e); }
  }
  leavePlace(name); // when the close did not call back (it does nothing if it did)
  return true;
}

export const enterClassroom = () => enterPlace('classroom');
export const enterRoof = () => enterPlace('roof');
export const enterPool = (mode) => enterPlace('pool', { mode: mode === 'gate' ? 'gate' : 'drone' });
export const enterPlane = () => enterPlace('plane', { bigOutside: true });
export const leaveClassroom = () => leavePlace('classroom');
export const leaveRoof = () => leavePlace('roof');
export const leavePool = (res) => leavePlace('pool', res);
export const leavePlane = () => leavePlace('plane');
