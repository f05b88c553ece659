// The player's form and body size: setting the form and the crouch at once, and the form changes the world
// pauses for (growing, shrinking, MINI) with their blink timers.
import { P, game } from '../state.js';
import { solid } from '../world/tiles.js';
import { FORMS, MEGA_BODY, MINI, FREEZE } from './player-consts.js';

// The body size the player's form and crouch call for (MEGA keeps its own size).
function bodyFor(p) {
  if (p.mega > 0) return MEGA_BODY;
  const f = FORMS[p.form];
  return { w: f.w, h: p.crouch ? f.ch : f.h };
}

// Takes the size of the current form, keeping the bottom and the left edge.
export function fitBody(p = P) {
  const b = bodyFor(p), bottom = p.y + p.h;
  p.w = b.w; p.h = b.h; p.y = bottom - b.h;
}

// Changes the form; while MEGA only the stored form changes.
export function setForm(form, p = P) {
  p.form = form;
  if (form === MINI) p.crouch = false;
  fitBody(p);
}

// Whether the standing head of p would be free of solid cells across the body's columns.
function roomToStand(p) {
  const head = p.y + p.h - FORMS[p.form].h;
  const row = Math.floor(head / 16);
  for (let cx = Math.floor(p.x / 16); cx <= Math.floor((p.x + p.w - 0.01) / 16); cx++) {
    if (solid(cx, row)) return false;
  }
  return true;
}

// Crouches or stands up (only when there is room), keeping the bottom.
export function setCrouch(on, p = P) {
  if (on === p.crouch) return;
  if (!on && !roomToStand(p)) return;
  p.crouch = on;
  fitBody(p);
}


// Changes to form `to` with the 0.6 s freeze while the body blinks between the old and the new height.
export function changeForm(to) {
  const p = P, from = p.form;
  if (to === MINI || from === MINI) { p.miniT = FREEZE.form; p.miniFrom = from; }
  else { p.grow = FREEZE.form; p.growFrom = from; }
  setForm(to);
  game.frozen = Math.max(game.frozen, FREEZE.form);
}

// Runs down the blink timers of a form change (also while the world is frozen).
export function blinkTick(dt) {
  const p = P;
  if (!p) return;
  p.grow = Math.max(0, p.grow - dt);
  p.miniT = Math.max(0, p.miniT - dt);
  p.megaGrow = p.megaGrow > 0 ? Math.max(0, p.megaGrow - dt) : Math.min(0, p.megaGrow + dt);
}
