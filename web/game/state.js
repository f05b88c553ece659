// The live game state every part of the main script shares: the level or room being played, the player,
// entities, effects, camera, run record, the page-session coin memory and the scene machine's state.
// Values that are replaced as a whole are live bindings changed through their setters; the records and
// lists that are only changed in place are constants.

// ---- Level and run (replaced on every level load or room change) ----
export let LV = null;     // the live level or room record
export let P = null;      // the player
export let ENTS = [];     // entities
export let FX = [];       // effect particles
export let POPS = [];     // floating texts
export let BUMPS = [];    // bumped tiles {x, y, t}
export function setLV(v) { LV = v; }
export function setP(v) { P = v; }
export function setENTS(v) { ENTS = v; }
export function setFX(v) { FX = v; }
export function setPOPS(v) { POPS = v; }
export function setBUMPS(v) { BUMPS = v; }

// Camera: top-left of the view in world units, seconds of shake left; boss fights and scripted pans add
// lockX0/lockX1 and cineX/cineSp.
export const cam = { x: 0, y: 0, shake: 0 };

// Run state: lives, gelt, score, the level being played, checkpoint, and the states of pipes and set pieces.
export const newGame = () => ({
  lives: 5, gelt: 0, score: 0, level: 0, check: null, state: 'play', clearT: 0, frozen: 0, carryForm: 0,
  banner: null, pipe: null, stash: null, pipeLock: false, roomCache: {},
});
export let game = newGame();
export function setGame(v) { game = v; }

// Coins taken during this page's life: Single Player (sc, xc, big) and Family Play (fsc, fxc, fbig).
// The family records are the ones the save stores as famOnce, so they are only ever changed in place.
export const COINSESS = { sc: {}, xc: {}, big: {}, fsc: {}, fxc: {}, fbig: {} };

// ---- Scene machine ----
export const SCENES = {};   // scene name → {enter?, update?, draw, tap?}
export let scene = 'loading';
export let sceneData = {};
export let sceneT = 0;      // seconds since the scene was entered
export let menuSel = 0;     // highlighted menu row
export let tNow = 0;        // animation clock in seconds
export const hits = [];     // tap regions registered by this frame's drawing: {x, y, w, h, fn}

// Entering a scene: the shared state is reset (the scene switch itself lives in core/scenes.js).
export function setScene(name, data) {
  scene = name;
  sceneData = data || {};
  sceneT = 0;
  menuSel = 0;
}
export function setMenuSel(i) { menuSel = i; }
export function addSceneT(dt) { sceneT += dt; }
export function addTNow(dt) { tNow += dt; }
