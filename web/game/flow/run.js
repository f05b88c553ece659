// A Single Player run: starting one from the save, and the hooks that the Family Play screens and the boss
// fight hand to the menus (each null until its part has loaded).
import { game, newGame, setGame } from '../state.js';
import { save } from './save.js';

export const FLOW_HOOKS = {
  famBegin: null,     // (again) — start Family Play afresh (again: without the film)
  famLeave: null,     // () — leave Family Play, putting the Single Player's pick back
  bossMusic: null,    // () → true when the boss fight's track was resumed
  finaleEnd: null,    // (why, opts) — where the finale's end leads: the family totals on "totals", else the end screen
};

export const hook = (name, ...args) => {
  const fn = FLOW_HOOKS[name];
  return typeof fn === 'function' ? fn(...args) : undefined;
};

// Starts a Single Player run from the save: lives (5 when unset or 0), score, no gelt yet, and the
// power-up form carried from the last level.
export function newRun() {
  setGame(newGame());
  game.lives = save.lives > 0 ? save.lives : 5;
  game.score = save.score || 0;
  game.gelt = 0;
  game.carryForm = save.form || 0;
  game.started = true;
}
