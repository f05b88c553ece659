// Lifts, checkpoints and hint signs: the level's furniture that the player rides, passes or reads.
import { P, game } from '../state.js';
import { sfx } from './sound.js';
import { sparkle } from './fx.js';
import { changeForm } from './player-forms.js';
import { random } from '../core/util.js';

const LIFT_RATE = 0.9;

export function makeLift(def, fx, fy) {
  const e = { x: fx, y: fy, w: 16 * (def.len || 3), h: 8, x0: fx, y0: fy, dx: 16 * (def.dx || 0),
    dy: 16 * (def.dy || 0), t: random() * 6 };
  placeLift(e);
  e.px = e.x; e.py = e.y;
  return e;
}

function placeLift(e) {
  const s = Math.sin(LIFT_RATE * e.t);
  e.x = e.x0 + e.dx * s;
  e.y = e.y0 + e.dy * s;
}

// Remembers where it was (the rider moves by the difference), then swings on.
export function liftUpdate(e, dt) {
  e.px = e.x; e.py = e.y;
  e.t += dt;
  placeLift(e);
}

export const makeCheck = (fx, fy) => ({ x: fx, y: fy - 32, w: 12, h: 32, taken: false });

// Taken the first time the player's right edge passes its left edge; a small player grows big.
export function checkUpdate(e) {
  if (e.taken || !P || P.dead || P.x + P.w <= e.x) return;
  e.taken = true;
  game.check = e.x;
  sfx('check');
  sparkle(e.x + e.w / 2, e.y + 6, 10);
  if (P.form === 0) { changeForm(1); sfx('grow'); }
}

export const makeSign = (def, fx, fy) => ({ x: fx, y: fy - 16, w: 16, h: 16, yi: def.yi, en: def.en });

// While the player stands near, the sign's two texts are the current hint; not once the player goes into a pipe.
export function signUpdate(e) {
  if (P && !game.pipe && Math.abs(P.x + P.w / 2 - (e.x + e.w / 2)) <= 40) game.hint = { yi: e.yi, en: e.en };
}
