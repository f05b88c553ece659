// The family's house in Florida (`LV.def.ostrel`): what its two boxes share — the drone ("D") and the side
// gate ("W") refuse alike and both lead into the pool yard — and the way back from the yard, which is the
// same for both: the player on the floor just past the side gate (clear of the stone beside it), the gate
// left open.
import { LV, P, game, cam } from '../state.js';
import { VW } from '../core/canvas.js';
import { clamp } from '../core/util.js';
import { GH } from '../core/debug.js';
import { PLUGS } from '../world/plugs.js';
import { PLACE_HOOKS } from '../places/host.js';
import { hidePrompts } from './prompts.js';
import { humOff } from './drone-hum.js';
import { FLOOR, camLowest, camMaxX, standClear } from './street-moves.js';

const PAST_GATE = 22;

export const house = () => (LV && !LV.room && LV.def && LV.def.ostrel) || null;

// Whether a house box must refuse: a drone in flight, the street turning, the school door open, the player
// dead or on the flag, or walking into the side gate.
export const ostrelRefused = () => !!(game.drone || game.flip || game.door || game.pipe || !P || P.dead || P.flag ||
  (game.fgate && game.fgate.enter != null));

// The head-bump handler of the house's boxes: c is "D" (drone) or "W" (side gate).
export function ostrelBox(x, y, c) {
  const start = PLUGS.boxes[c];
  if ((c === 'D' || c === 'W') && start) start(x, y);
}

// Back from the pool yard, by either way in.
function backFromYard() {
  const h = house();
  humOff();
  game.drone = null;
  if (game.fgate) Object.assign(game.fgate, { enter: null, went: false });
  if (!h || !P) return;
  P.hidden = false;
  standClear(h.gate + PAST_GATE, FLOOR, 1);
  cam.x = clamp(P.x - 0.4 * VW, 0, camMaxX());
  cam.y = camLowest();
  game.banner = { yi: 'צוריק אויף דער גאס — גיי ווייטער!', en: 'Back on the street — keep going!', t: 0 };
}

PLACE_HOOKS.pool.back = backFromYard;
PLACE_HOOKS.pool.enter = () => { humOff(); hidePrompts(); };
GH.ostrelBox = ostrelBox;
