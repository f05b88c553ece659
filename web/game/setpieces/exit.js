// Taking the player out of a room through its exit pipe, as if it had gone down it (a skipped or finished
// film, a scene that ends the visit).
import { LV, P, game } from '../state.js';
import { startPipe } from '../world/pipes.js';

export function leaveByExit() {
  const exit = LV && (LV.pipes || []).find((p) => p.exit);
  if (!exit || !P || game.pipe) return;
  P.y = 16 * exit.y - P.h;
  startPipe(exit);
}
