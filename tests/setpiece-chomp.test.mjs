// The chase under the sea played through the level step: in by the Florida level's sideways pipe, the show
// runs on its own whatever buttons are pressed, always ends with the catch at the catch point, pays the
// room's big coin for the player, gives one life per visit of the level, and takes the player out through
// the exit pipe back to the level.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { input, sounds } from './actor-fixture.mjs';
import '../web/levels/index.js';
import '../web/rooms/index.js';
import { LV, P, game } from '../web/game/state.js';
import { save } from '../web/game/flow/save.js';
import { loadLevel } from '../web/game/world/load.js';
import { levelStep } from '../web/game/world/step.js';
import { plugPipes } from '../web/game/world/plug-pipes.js';
import { bigHas } from '../web/game/pickups/big.js';

// Pictures load at once, with the fish's proportions.
globalThis.Image = class { set src(p) { this.path = p; this.complete = true; this.width = 520; this.height = 400; this.naturalWidth = 520; } addEventListener() {} };
const { plugSetPieces } = await import('../web/game/setpieces/plug.js');
const { CHOMP } = await import('../web/game/setpieces/chomp.js');
plugPipes();
plugSetPieces();
Object.assign(save, { char: 0 });

const DT = 1 / 60;
const FLORIDA = 1;

// Into the chase by the sideways pipe, then the show to its end; returns what the chase did.
function visit(buttons = {}) {
  const pipe = LV.pipes.find((p) => p.to === 'chomp');
  Object.assign(P, { x: 16 * pipe.x - P.w, y: 16 * (pipe.y + 2) - P.h, vx: 0, vy: 0, onGround: true });
  input.held = {}; input.pressed = {};
  for (let i = 0; i < 10; i++) levelStep(DT);
  input.held = { right: true }; input.pressed = { right: true };
  for (let i = 0; i < 120 && LV.room !== 'chomp'; i++) levelStep(DT);
  assert.equal(LV.room, 'chomp');
  const seen = { phases: [], caughtAt: null, lives: game.lives };
  input.held = buttons; input.pressed = buttons;
  for (let i = 0; i < 60 * 90 && LV.room === 'chomp'; i++) {
    levelStep(DT);
    const s = LV.chomp;
    if (s && seen.phases.at(-1) !== s.phase) {
      seen.phases.push(s.phase);
      if (s.phase === 'catch') seen.caughtAt = s.from.x;
    }
  }
  for (let i = 0; i < 120 && game.pipe; i++) levelStep(DT);
  seen.lives = game.lives - seen.lives;
  return seen;
}

test('the chase plays to its end on its own, pays the coin, a life once, and leaves by the exit pipe', () => {
  loadLevel(FLORIDA, false);
  game.lives = 3;
  // buttons held all through do nothing in this room (no pause: start and select stay up)
  const first = visit({ A: true, B: true, left: true, right: true, down: true });
  assert.deepEqual(first.phases, ['wait', 'swim', 'catch', 'full', 'spit', 'yay', 'down']);
  assert.ok(Math.abs(first.caughtAt - CHOMP.catchX) < 3, `caught at ${first.caughtAt}`);
  assert.equal(first.lives, 1);
  assert.ok(bigHas('chomp'), 'the big coin was taken for the player');
  assert.equal(LV.room, undefined, 'back in the level');
  assert.ok(!game.stash);
  assert.ok(sounds.includes('chomp') && sounds.includes('burp') && sounds.includes('spit'));

  const again = visit();
  assert.equal(again.phases.at(-1), 'down', 'a second visit plays the show again');
  assert.equal(again.lives, 0, 'but gives no second life in the same visit of the level');
});
