// Loading a level: the live record, emptied lists and run state, entities and signs, the player at the start
// or the last checkpoint, the camera, and the level's music.
import { LV, P, ENTS, game, setLV, setP, setENTS, setFX, setPOPS, setBUMPS } from '../state.js';
import { arenaSwitch } from '../core/switches.js';
import { dropCaches } from '../render/caches.js';
import { setSpeed, startMusic } from '../actors/sound.js';
import { buildLevel } from './build.js';
import { TILE, findGround } from './tiles.js';
import { jumpCamera, freeCamera } from './camera.js';
import { plug } from './plugs.js';

// Run-state fields of the pipes and set pieces, all cleared when a level loads.
const SET_PIECES = ['pipe', 'stash', 'flip', 'door', 'ladder', 'drone', 'fgate', 'sky', 'banner', 'yh'];
// Recorded tracks the boss fight and the finale play, fetched while the last level loads.
const BOSS_TRACKS = ['cloud', 'bergele', 'yhfight'];
const ARENA_IN = 24; // pixels from the arena's left edge where the arena switch puts the player

// Where the player starts: {x, feetY} in pixels.
function startSpot(fromCheck) {
  if (fromCheck && game.check != null) return { x: game.check, feetY: findGround(game.check) };
  if (LV.arena && arenaSwitch()) {
    const x = TILE * LV.arena.x0 + ARENA_IN;
    return { x, feetY: findGround(x) };
  }
  return { x: TILE * LV.start.x, feetY: TILE * LV.start.y };
}

export function loadLevel(idx, fromCheck) {
  setLV(buildLevel(idx));
  dropCaches();

  plug('loadPictures', idx);
  setENTS([]);
  setFX([]);
  setPOPS([]);
  setBUMPS([]);

  // Calm: no foe wakes and no fire falls until the player's first button, so nobody loses a life at a
  // start or a restart before playing.
  Object.assign(game, { level: idx, state: 'play', frozen: 0, clearT: 0, pipeLock: false, roomCache: {}, calm: true });
  for (const k of SET_PIECES) game[k] = null;
  plug('resetSetPieces');
  freeCamera();

  for (const def of LV.defs) plug('spawnEnt', def);
  plug('hangCoins');
  for (const s of LV.signs) plug('spawnEnt', { type: 'sign', ...s });

  const { x, feetY } = startSpot(fromCheck);
  setP(plug('makePlayer', x, feetY));
  if (game.carryForm) plug('carryForm', game.carryForm);
  jumpCamera();

  if (game.check != null) {
    for (const e of ENTS) if (e.kind === 'check' && e.x <= game.check + 1) e.taken = true;
  }

  setSpeed(1);
  startMusic(LV.music);
  if (idx === (globalThis.GH_LEVELS || []).length - 1) {
    const audio = globalThis.GHAudio;
    if (audio && audio.loadTrack) BOSS_TRACKS.forEach((k) => audio.loadTrack(k));
  }
}
