// Form changes of the player that the world pauses for: growing, shrinking, MINI, with their blink timers.
import { P, game } from '../state.js';
import { MINI, FREEZE } from './player-consts.js';
import { setForm } from './player.js';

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
