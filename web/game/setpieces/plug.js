// The set-piece framework plugged into the level: the street set pieces' and the room set piece's hooks in
// the level step (taking over the step, checks after the player, the room show), their drawers in the
// frame's named slots, the special boxes, what a level load and leaving a room clear, and the debug
// handle's FILM and sky.
import { LV, game, cam } from '../state.js';
import { VW } from '../core/canvas.js';
import { GH } from '../core/debug.js';
import { LINKS } from '../actors/links.js';
import { holdStill } from '../actors/player-damage.js';
import { PLUGS } from '../world/plugs.js';
import { pauseCheck, effects } from '../world/step.js';
import { levelLayers } from '../render/frame.js';
import { ROOM_PIECES, STREET_PIECES } from './registry.js';
import { pictureWait } from './picture-wait.js';
import { loadingStart, loadingStep } from '../core/loading-line.js';
import { buttonsTaken, releaseButtons } from './buttons.js';
import { endPrompts, drawPromptArrows, hidePrompts } from './prompts.js';
import { musicCheck } from './room-music.js';
import { FILM, filmKill, filmHold } from './film.js';
import './catalogue.js';

// The room set piece switched on by level record L: { key, piece, conf } or null.
export function roomPieceOf(L = LV) {
  if (!L || !L.room || !L.def) return null;
  for (const key of Object.keys(ROOM_PIECES)) {
    if (L.def[key]) return { key, piece: ROOM_PIECES[key], conf: L.def[key] };
  }
  return null;
}

// The state of L's room set piece, made by its state function on first use (with its pictures' wait).
export function pieceState(L = LV) {
  const found = roomPieceOf(L);
  if (!found) return null;
  const { piece, conf } = found;
  if (!L[piece.field]) {
    const s = piece.state(conf, L) || {};
    if (piece.pictures) s.wait = pictureWait(piece.pictures(conf, s));
    L[piece.field] = s;
  }
  return L[piece.field];
}

// Whether the room's show may run this step: not before its pictures settled or their cap ran out (the
// loading line says so meanwhile).
function showReady(piece, s, dt) {
  if (!piece.waitPictures || !s.wait) return true;
  if (s.wait.step(dt)) return true;
  s.wait.token = s.wait.token || loadingStart();
  loadingStep(s.wait.token, s.wait.progress());
  return false;
}

// A street set piece driving the step alone still lets effects and bumped tiles age. The player it holds
// still gets a moment's safety when given back.
function takeover(dt) {
  if (STREET_PIECES.some((s) => s.takeover && s.takeover(dt))) {
    effects(dt);
    holdStill();
    return true;
  }
  const found = roomPieceOf();
  if (!found || !found.piece.takeover) return false;
  const s = pieceState();
  if (!found.piece.takeover(dt, s)) return false;
  holdStill();
  pauseCheck();
  return true;
}

function checks(dt) {
  for (const s of STREET_PIECES) if (s.check) s.check(dt);
  endPrompts();
  const found = roomPieceOf();
  if (found && found.piece.step) {
    const s = pieceState();
    if (showReady(found.piece, s, dt)) found.piece.step(dt, s);
  }
  musicCheck();
}

// Calls hook `name` of the room set piece with the context and the view.
function roomLayer(name) {
  return (c) => {
    const found = roomPieceOf();
    if (found && found.piece[name]) found.piece[name](c, pieceState(), { cam, vw: VW });
  };
}

function drawStreet(c) {
  for (const s of STREET_PIECES) if (s.draw) s.draw(c);
  drawPromptArrows(c);
}

function drawFades(c) {
  for (const s of STREET_PIECES) if (s.fade) s.fade(c);
}

// A level loads: films go, prompts hide, buttons come back, street set pieces forget their records.
function reset() {
  filmKill();
  hidePrompts();
  releaseButtons();
  for (const s of STREET_PIECES) if (s.reset) s.reset();
}

// The pause menu opens (on) or closes: the film and set-piece sounds stop or come back.
function hush(on) {
  filmHold(on);
  for (const s of STREET_PIECES) if (s.hush) s.hush(on);
  const found = roomPieceOf();
  if (found && found.piece.hush && LV[found.piece.field]) found.piece.hush(on, LV[found.piece.field]);
}

// The player leaves the room: its set piece stops what must not go on outside it.
function leaveRoom() {
  const found = roomPieceOf();
  if (found && found.piece.leave && LV[found.piece.field]) found.piece.leave(LV[found.piece.field]);
}

export function plugSetPieces() {
  PLUGS.takeover.push(takeover);
  PLUGS.checks.push(checks);
  PLUGS.resetSetPieces = reset;
  PLUGS.leaveRoom = leaveRoom;
  PLUGS.hush = hush;
  LINKS.buttonsTaken = buttonsTaken;
  Object.assign(levelLayers, {
    street: drawStreet, show: roomLayer('draw'), front: roomLayer('front'), transitions: drawFades, letter: roomLayer('letter'),
  });
  Object.defineProperty(GH, 'FILM', { get: () => FILM, enumerable: true, configurable: true });
  Object.defineProperty(GH, 'sky', { get: () => game.sky, enumerable: true, configurable: true });
}
