// Going into and coming out of pipes: which pipe the player may use, the entry test, starting the move in,
// and placing the player at the pipe it comes out of (out of a sideways pipe, up out of its riser). The move itself and the warp are in warp.js.
import { P, LV, game } from '../state.js';
import { MINI } from '../actors/player-consts.js';
import { setCrouch } from '../actors/player-forms.js';
import { sfx } from '../actors/sound.js';
import { link } from '../actors/links.js';
import { jumpCamera } from './camera.js';

const ON_TOP = 1.5;     // pixels the feet may be off the pipe's top (or the sideways pipe's floor)

// Whether player p may use pipe pipe: unbroken, leading somewhere, not MEGA, and a MINI pipe only for MINI.
export function canUsePipe(pipe, p = P) {
  if (!pipe || pipe.broken || !(pipe.to || pipe.exit) || !p || p.mega > 0) return false;
  return !pipe.mini || p.form === MINI;
}

// Whether the standing player p is placed to go into pipe pipe with the buttons `held`.
export function atPipe(pipe, p, held) {
  if (!p.onGround) return false;
  if (pipe.dir === 'left') {
    const right = p.x + p.w, mouth = 16 * pipe.x;
    return !!held.right && Math.abs(p.y + p.h - 16 * (pipe.y + 2)) <= ON_TOP && right >= mouth - 1 && right <= mouth + 2;
  }
  const m = pipe.w === 1 ? 3 : 5, cx = p.x + p.w / 2;
  return !!held.down && Math.abs(p.y + p.h - 16 * pipe.y) <= ON_TOP && cx >= 16 * pipe.x + m && cx <= 16 * (pipe.x + pipe.w) - m;
}

// The player's pipe entry test, run from the player's update.
export function checkPipes() {
  const p = P;
  if (!p || p.dead || p.flag || game.pipe || p.mega > 0 || link('buttonsTaken')) return;
  const held = (globalThis.GHInput && globalThis.GHInput.held) || {};
  if (game.pipeLock) {
    if (held.down || held.right) return;
    game.pipeLock = false;
  }
  const pipe = (LV.pipes || []).find((q) => canUsePipe(q, p) && atPipe(q, p, held));
  if (pipe) startPipe(pipe);
}

// The player goes into pipe `pipe`: stands up, stops, ends a pound, leaves a lift; centred on an upright pipe.
export function startPipe(pipe) {
  const p = P;
  setCrouch(false, p);
  Object.assign(p, { vx: 0, vy: 0, pound: 0, poundHop: false, onLift: null });
  const down = pipe.dir !== 'left';
  if (down) p.x = 16 * (pipe.x + pipe.w / 2) - p.w / 2;
  game.pipe = { p: pipe, phase: 'in', dir: down ? 'down' : 'right', t: 0, sx: p.x, sy: p.y };
  sfx('pipe');
}

// The player comes up out of upright pipe `pipe`.
export function placeAtPipe(pipe) {
  const p = P, ty = 16 * pipe.y - p.h;
  Object.assign(p, { x: 16 * (pipe.x + pipe.w / 2) - p.w / 2, y: ty + p.h + 2, vx: 0, vy: 0, face: 1, onLift: null });
  game.pipe = { p: pipe, phase: 'out', t: 0, tx: p.x, ty };
  sfx('pipe');
  jumpCamera(p.x);
}

// Back out of sideways pipe `pipe`: the player rises out of the top of its riser, past the mouth, so that
// walking on to the right does not lead straight back in.
export function placeAtSidePipe(pipe) {
  const r = pipe.riser;
  placeAtPipe({ x: r.x, y: r.y, w: 2, h: r.h, dir: 'up' });
}
