// Plays a recording into the running game: sets up its start (the family member, a fresh run, the level,
// a room entered through its pipe, or a place opened from the level), seeds the play's random sequence,
// and before every poll of the buttons presses and lets go the keyboard keys the recording holds at that
// step, so the game (and any place, which reads the keyboard itself) sees them as a player's keys.
//
// A recording: { start: { level: "1-1" (the number shown), room?: id, place?: "classroom" | "roof" |
// "pool" | "plane", mode?: "drone" | "gate" }, char: member id, seed: number, size?: [w, h] (the window it
// was made in), steps: text (see steps.js), goal?: { flag: true } | { boss: true } | { coin: id } }.
import { frameIO } from '../core/loop.js';
import { seedPlay } from '../core/util.js';
import { go } from '../core/scenes.js';
import { LEVEL_INFO } from '../core/level-info.js';
import { LV, newGame, setGame } from '../state.js';
import { save } from '../flow/save.js';
import { CHARS } from '../actors/chars.js';
import { loadLevel } from '../world/load.js';
import { warp } from '../world/warp.js';
import { enterClassroom, enterRoof, enterPool, enterPlane } from '../places/host.js';
import { STEP_KEYS, parseSteps, formatSteps, stepCount } from './steps.js';

const PLACE_ENTRY = {
  classroom: () => enterClassroom(),
  roof: () => enterRoof(),
  pool: (start) => enterPool(start.mode),
  plane: () => enterPlane(),
};

// The slot of the level shown as `name` ("1-1" … "1-5"); throws when there is none.
export function levelSlot(name) {
  const slot = LEVEL_INFO.findIndex((l) => l.name === name);
  if (slot < 0) throw new Error(`replay: no level "${name}"`);
  return slot;
}

// The live replay: null when none is playing.
let live = null;

function sendKey(code, down) {
  const target = document.activeElement || document.body || window;
  target.dispatchEvent(new KeyboardEvent(down ? 'keydown' : 'keyup', { code, key: code, bubbles: true, cancelable: true }));
}

// Presses and lets go the keys that make `next` (a run's buttons) the ones held.
function setHeld(next) {
  if (next === live.held) return; // the same run goes on
  for (const b of live.held) if (!next.includes(b)) sendKey(STEP_KEYS[b], false);
  for (const b of next) if (!live.held.includes(b)) sendKey(STEP_KEYS[b], true);
  live.held = next;
}

// The buttons of the next step (moving the replay on), or null past the last one.
function nextStep() {
  const { runs } = live;
  while (live.run < runs.length && live.used >= runs[live.run].n) { live.run++; live.used = 0; }
  if (live.run >= runs.length) return null;
  live.used++;
  live.step++;
  return runs[live.run].buttons;
}

// Before each poll: the next step's keys, or the end of the recording.
function beforePoll() {
  if (!live) return;
  const next = nextStep();
  if (next) { setHeld(next); return; }
  const { onEnd } = live;
  stopReplay();
  if (onEnd) onEnd();
}

// The runs played so far.
function played() {
  if (!live) return [];
  const out = live.runs.slice(0, live.run).map((r) => ({ buttons: r.buttons, n: r.n }));
  if (live.run < live.runs.length && live.used > 0) out.push({ buttons: live.runs[live.run].buttons, n: live.used });
  return out;
}

// Puts the game at the recording's start.
function startAt(rec) {
  const start = rec.start || {};
  const ch = CHARS.findIndex((c) => c.id === rec.char);
  if (rec.char && ch < 0) throw new Error(`replay: no family member "${rec.char}"`);
  save.char = Math.max(0, ch);
  setGame(newGame());
  const slot = levelSlot(start.level);
  loadLevel(slot, false);
  go('level');
  if (start.room) {
    const pipe = (LV.pipes || []).find((p) => p.to === start.room);
    if (!pipe) throw new Error(`replay: no pipe to room "${start.room}" in ${start.level}`);
    warp(pipe);
  } else if (start.place) {
    const enter = PLACE_ENTRY[start.place];
    if (!enter) throw new Error(`replay: no place "${start.place}"`);
    enter(start);
  }
}

// Starts playing `rec`; onEnd() runs once after its last step. Throws (playing nothing) on a bad recording.
export function startReplay(rec, { onEnd = null } = {}) {
  stopReplay();
  const runs = parseSteps(rec.steps);
  seedPlay(rec.seed);
  startAt(rec);
  const poll = frameIO.poll;
  live = { runs, run: 0, used: 0, step: 0, total: stepCount(runs), held: [], onEnd, poll };
  frameIO.poll = () => { beforePoll(); poll(); };
}

// While recording: more steps queued after the others (text as in a recording).
export function extendReplay(text) {
  if (!live) return;
  const more = parseSteps(text);
  live.runs.push(...more);
  live.total += stepCount(more);
}

// While recording: the steps queued after the last one played are dropped, so the replay ends there.
export function cutReplay() {
  if (!live) return;
  live.runs = played();
  live.run = live.runs.length;
  live.used = 0;
  live.total = live.step;
}

// The steps played so far, as text.
export const playedSteps = () => formatSteps(played());

// Stops the replay at once: its keys let go, the buttons' poll as it was.
export function stopReplay() {
  if (!live) return;
  setHeld([]);
  frameIO.poll = live.poll;
  live = null;
}

// { on, step, total } of the replay.
export const replayState = () => (live ? { on: true, step: live.step, total: live.total } : { on: false, step: 0, total: 0 });
