// A small level for the actor tests: a grid from text rows, fresh live state, fake buttons and sound,
// and a step that runs the player and the entities the way the level step does.
import { setLV, setP, setENTS, setFX, setPOPS, setBUMPS, setGame, newGame, cam, P, ENTS, game, SCENES } from '../web/game/state.js';
import { makePlayer, playerUpdate } from '../web/game/actors/player.js';
import { blinkTick } from '../web/game/actors/player-forms.js';
import { entUpdate, spawnEnt } from '../web/game/actors/entities.js';
import { updateFX } from '../web/game/actors/fx.js';
import { plugActors } from '../web/game/actors/plugs.js';

export const DT = 1 / 60;
export const sounds = [];
export const input = { held: {}, pressed: {} };
globalThis.GHInput = input;
globalThis.GHAudio = { sfx: (n) => sounds.push(n), startMusic() {}, stopMusic() {}, setSpeed() {}, stopTrack() {} };
plugActors();
// The scenes the actors move on to, standing in for the menus.
for (const name of ['level', 'intro', 'gameover']) SCENES[name] = SCENES[name] || { draw() {} };

// rows: the bottom rows of the 14-row grid (air is added above); every row has the level's width.
export function world(rows, extra = {}) {
  const w = rows[0].length;
  const all = [...Array(14 - rows.length).fill('.'.repeat(w)), ...rows];
  setLV({ w, h: 14, g: all.map((r) => r.split('')), items: {}, pipes: [], protect: new Set(), key: 't', name: 't',
    music: 'level', ...extra });
  setENTS([]); setFX([]); setPOPS([]); setBUMPS([]);
  setGame(newGame());
  Object.assign(cam, { x: 0, y: 0, shake: 0 });
  delete cam.cineX;
  input.held = {}; input.pressed = {};
  sounds.length = 0;
}

// The player at column x standing on the top of row `feet`.
export function player(x, feet = 12, fields = {}) {
  setP(Object.assign(makePlayer(16 * x, 16 * feet), fields));
  return P;
}

export function ent(type, x, y = 12, o = {}) {
  const e = spawnEnt({ type, x, y, ...o });
  e.awake = true;
  return e;
}

// Runs n steps with the buttons in `held` down (pressed on their first step).
export function steps(n, held = {}) {
  for (let i = 0; i < n; i++) {
    const prev = input.held;
    input.held = { ...held };
    input.pressed = Object.fromEntries(Object.keys(held).filter((k) => held[k] && !prev[k]).map((k) => [k, true]));
    step();
  }
}

export function step() {
  if (game.frozen > 0) {
    game.frozen = Math.max(0, game.frozen - DT);
    blinkTick(DT);
    return;
  }
  playerUpdate(DT);
  for (let i = 0; i < ENTS.length; i++) entUpdate(ENTS[i], DT);
  setENTS(ENTS.filter((e) => e.active));
  updateFX(DT);
}

// Steps until fn() is true (at most max steps); returns the steps taken.
export function stepUntil(fn, max = 600, held = {}) {
  for (let i = 0; i < max; i++) {
    if (fn()) return i;
    steps(1, held);
  }
  return max;
}
