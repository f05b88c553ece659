// Plugs the pipes into the player's update and the level step, and gives the debug handle its warps:
// warp(p) through any pipe record, and warpTo(id) into room id (from a room: by way of its level),
// returning to the pipe "m2" at column 116.
import { LV, P, game } from '../state.js';
import { GH } from '../core/debug.js';
import { LINKS } from '../actors/links.js';
import { PLUGS } from './plugs.js';
import { findGround } from './tiles.js';
import { checkPipes } from './pipes.js';
import { pipeStep, warp } from './warp.js';

const RETURN_X = 116;

// The pipe warpTo goes in by: the level's own pipe at column 116 when it has one, else a stand-in there.
function returnPipe(id) {
  const own = (LV.pipes || []).find((p) => p.x === RETURN_X && p.dir !== 'left');
  const y = own ? own.y : Math.floor(findGround(16 * RETURN_X + 16) / 16);
  return { ...(own || { w: 2, h: 2, dir: 'up' }), x: RETURN_X, y, id: 'm2', to: id };
}

export function plugPipes() {
  LINKS.checkPipes = checkPipes;
  PLUGS.pipeStep = pipeStep;
  GH.warp = (p) => warp(p);
  GH.warpTo = (id) => {
    if (!LV || !P) return;
    if (game.stash) warp(LV.pipes.find((p) => p.exit)); // out of the room first, straight back to the level
    warp(returnPipe(id));
  };
}
