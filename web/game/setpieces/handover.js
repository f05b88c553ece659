// Hand-overs to the visited places (classroom, roof, pool, plane): the street set piece ends its entry
// animation and calls handOver; the place host opens the place and brings the player back through `back`.
// Until the host fills its hook, or when it throws, the player comes straight back where it started.
import { hidePrompts } from './prompts.js';

// Filled by the place host: open(place, arg, back) hands the window over to the place (music off, its scene,
// its module) and calls back(result) once when the player leaves it, or at once when it cannot open.
export const HAND_OVER = { open: null };

// Hands the player over to `place` with `arg` (the pool's mode); back(result) puts the player back at the
// set piece's return spot (result is null when the place never opened).
export function handOver(place, { arg, back }) {
  hidePrompts();
  const open = HAND_OVER.open;
  if (typeof open !== 'function') { back(null); return; }
  try {
    open(place, arg, back);
  } catch (e) {
    console.error(`hand-over to ${place} failed`, e);
    back(null);
  }
}
