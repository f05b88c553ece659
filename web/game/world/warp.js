// The pipe move and the warp at its end: into a room (the level stashed with the pipe it was left by, the
// room built fresh, a replay when it was visited before during this visit of the level) and back out of
// it (the room cached, the stashed level restored as it was, the player out of the very pipe it went in by).
import { P, LV, ENTS, game, setLV, setENTS, setFX, setPOPS, setBUMPS } from '../state.js';
import { placeMusic } from '../setpieces/room-music.js';
import { buildRoom } from './build.js';
import { TILE } from './tiles.js';
import { jumpCamera } from './camera.js';
import { placeAtPipe, placeAtSidePipe } from './pipes.js';
import { plug } from './plugs.js';

const IN_TIME = 0.7;    // seconds the body takes to sink or walk in, and to rise or walk out
const MOVE_END = 0.95;  // seconds to the warp, and to the end of coming out
const OUT_WAIT = 0.25;  // seconds before rising out
const WALK = 60;        // pixels per second the running animation moves walking into a sideways pipe

const ROOMS = () => globalThis.GH_ROOMS || {};
// A replay visit: coins, snacks and hidden boxes gone, boxes spent.
const REPLAY = { o: '.', l: '.', H: '.', '?': 'U', M: 'U' };

function clearEffects() {
  setFX([]);
  setPOPS([]);
  setBUMPS([]);
}

// The player comes out of pipe `pipe` of the place being played.
const comeOut = (pipe) => (pipe.dir === 'left' ? placeAtSidePipe(pipe) : placeAtPipe(pipe));

// Into the room pipe `pipe` leads to.
function enterRoom(pipe) {
  const def = ROOMS()[pipe.to];
  game.stash = { LV, ENTS, ent: pipe };
  const replay = !!game.roomCache[pipe.to];
  clearEffects();
  setLV(buildRoom(pipe.to));
  setENTS([]);
  for (const d of LV.defs) plug('spawnEnt', d);
  for (const s of LV.signs) plug('spawnEnt', { type: 'sign', ...s });
  if (replay) {
    LV.replay = true;
    LV.g.forEach((row) => row.forEach((c, x) => { if (REPLAY[c]) row[x] = REPLAY[c]; }));
  } else plug('hangCoins');
  game.banner = { yi: def.yi, en: def.en, t: 0 };
  placeMusic();
  const entry = LV.pipes.find((q) => q.id === 'in');
  if (entry) { placeAtPipe(entry); return; }
  game.pipe = null;
  Object.assign(P, { x: TILE * LV.start.x, y: TILE * LV.start.y - P.h, vx: 0, vy: 0 });
  jumpCamera();
}

// Out of the room, back to the stashed level.
function leaveRoom() {
  plug('leaveRoom');
  game.roomCache[LV.room] = { LV, ENTS };
  const { LV: outer, ENTS: ents, ent } = game.stash;
  setLV(outer);
  setENTS(ents);
  clearEffects();
  game.stash = null;
  placeMusic();
  game.pipeLock = true;
  comeOut(ent);
}

// The warp at the end of going into pipe `pipe`. A pipe that leads nowhere known lets the player out again.
export function warp(pipe) {
  if (pipe.exit && game.stash) leaveRoom();
  else if (pipe.to && ROOMS()[pipe.to] && !game.stash) enterRoom(pipe);
  else comeOut(pipe);
}

// One step of the pipe move; at the end of going in, the warp.
export function pipeStep(dt) {
  const g = game.pipe, p = P;
  g.t += dt;
  if (g.phase === 'in') {
    const k = Math.min(1, g.t / IN_TIME);
    if (g.dir === 'down') p.y = g.sy + k * (p.h + 2);
    else { p.x = g.sx + k * (p.w + 4); p.runT += WALK * dt; }
    if (g.t >= MOVE_END) warp(g.p);
    return;
  }
  const k = Math.min(1, Math.max(0, g.t - OUT_WAIT) / IN_TIME);
  p.y = g.ty + (p.h + 2) * (1 - k);
  if (g.t < MOVE_END) return;
  p.y = g.ty;
  p.vy = 0;
  p.onGround = true;
  game.pipe = null;
}
