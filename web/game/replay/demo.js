// The title's demo: when the title has been left alone for DEMO_IDLE seconds, the first level plays by
// itself from its recording under a banner in both languages, framed in the recording's own shape (what
// wakes and where the camera looks follow the screen's shape, so the run matches the recording in any
// window); any key, button or tap, a resized window, the recording's end, the demo's player losing the
// level, or no headway for a while brings the title back. A demo stores nothing: the save record and the
// coin memory are put back as they were, and no write reaches storage meanwhile.
import { SCENES, COINSESS, P, scene, game, setGame, newGame } from '../state.js';
import { VW, VH, setFrame } from '../core/canvas.js';
import { go, beforeSwitch } from '../core/scenes.js';
import { now } from '../core/util.js';
import { save, holdSaves, linkFamOnce } from '../flow/save.js';
import { txt, panel } from '../render/drawers.js';
import { levelLayers } from '../render/frame.js';
import { startReplay, stopReplay } from './player.js';
import DEMO_RECORDING from '../../recordings/level-1-1.json' with { type: 'json' };

export const DEMO_IDLE = 30;     // seconds of a quiet title before the demo starts
const AFTER_END_MS = 2500;       // the demo goes on this long after the recording's last step
const STALL_MS = 6000;           // … and ends when the player has not got a tile further in this long

const demo = { on: false, idle: 0, touched: false, snap: null, endAt: 0, best: 0, bestAt: 0 };

const copy = (v) => JSON.parse(JSON.stringify(v));

// Anything the player presses: on the title it restarts the wait, during the demo it ends it.
function pressed(e) {
  if (!e.isTrusted) return; // the demo's own keys are not the player's
  demo.touched = true;
  if (demo.on) backToTitle();
}

function anyButtonHeld() {
  const held = (globalThis.GHInput && globalThis.GHInput.held) || {};
  return Object.values(held).some(Boolean);
}

// The largest frame of the recording's shape that fits the window, its size a tenth-step multiple of the
// recording's, so that (at a whole-number pixel ratio) the screen is as many units wide and high as there.
function demoFrame([rw, rh], winW, winH) {
  const f = Math.max(0.1, Math.floor(Math.min(winW / rw, winH / rh) * 10) / 10);
  return { w: Math.round(rw * f), h: Math.round(rh * f) };
}

// Starts the demo with `rec` (the first level's recording): the save and the coin memory put aside, writes
// held, the screen framed in the recording's shape, a Single Player run played from the recording. Returns
// whether it plays.
export function startDemo(rec = DEMO_RECORDING) {
  demo.snap = { save: copy(save), coins: copy(COINSESS) };
  holdSaves(true);
  if (rec.size) setFrame(demoFrame(rec.size, innerWidth, innerHeight));
  if (save.fam) save.fam.on = false; // the demo plays a Single Player run
  demo.endAt = 0;
  try {
    startReplay(rec, { onEnd: () => { demo.endAt = now() + AFTER_END_MS; } });
  } catch (e) {
    console.error('demo: the recording could not be played', e);
    restore();
    return false;
  }
  demo.on = true;
  demo.best = P ? P.x : 0;
  demo.bestAt = now();
  return true;
}

// Gives `record` the fields of `from` and no others, keeping the record itself (the game holds on to it).
function refill(record, from) {
  for (const k of Object.keys(record)) delete record[k];
  Object.assign(record, from);
}

// Puts the save record and the coin memory back as they were before the demo.
function restore() {
  const { save: s, coins } = demo.snap;
  for (const k of Object.keys(COINSESS)) refill(COINSESS[k], coins[k]);
  refill(save, s);
  linkFamOnce();
  holdSaves(false);
  setGame(newGame());
  setFrame(null);
  demo.snap = null;
}

// Ends the demo (if one plays) and shows the title.
function backToTitle() {
  if (!demo.on) return;
  demo.on = false;
  stopReplay();
  restore();
  go('title');
}

// The banner over the level, and the end of the demo once its recording has run out or its level is over.
function drawDemo(c) {
  if (!demo.on) return;
  const t = now();
  if (P && P.x > demo.best + 16) { demo.best = P.x; demo.bestAt = t; }
  if ((demo.endAt && t >= demo.endAt) || game.state === 'tally' || t - demo.bestAt > STALL_MS) { queueMicrotask(backToTitle); return; }
  const w = Math.min(230, VW - 20), h = 30, x = (VW - w) / 2, y = VH - h - 8;
  c.save();
  c.globalAlpha = 0.85 + 0.15 * Math.sin(now() / 300);
  panel(x, y, w, h, 8, c);
  txt('דעמא · דריקט א קנעפל צו שפילן', VW / 2, y + 11, 9, '#ffe27a', 'center', {}, c);
  txt('Demo · press any key to play', VW / 2, y + 23, 8, '#fff', 'center', { weight: 500 }, c);
  c.restore();
}

export function plugDemo() {
  const title = SCENES.title;
  if (!title) return;
  const { enter, draw } = title;
  title.enter = (data) => { demo.idle = 0; demo.touched = false; if (enter) enter(data); };
  title.draw = (dt) => {
    draw(dt);
    if (scene !== 'title') return; // the menu moved on
    if (demo.touched || anyButtonHeld()) { demo.idle = 0; demo.touched = false; return; }
    demo.idle += dt;
    if (demo.idle >= DEMO_IDLE) { demo.idle = 0; startDemo(); }
  };
  levelLayers.demo = drawDemo;
  // A demo that leaves its level (the player lost it, the level was finished) ends on the title instead.
  beforeSwitch.push((name) => { if (demo.on && name !== 'level') queueMicrotask(backToTitle); });
  for (const type of ['keydown', 'pointerdown']) addEventListener(type, pressed, true);
  addEventListener('resize', () => { if (demo.on) backToTitle(); });
  const input = globalThis.GHInput;
  if (input && input.on) input.on('any', (src) => { if (src === 'pad') pressed({ isTrusted: true }); });
}

export const demoOn = () => demo.on;
