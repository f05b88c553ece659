// Every secret room is reached from its pipe in World 1: each level pipe that leads somewhere is entered the
// way a player would (down on an upright pipe, right into a sideways one, as MINI where the pipe asks for it)
// and the player rises out of the named room's entry pipe.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { input } from './actor-fixture.mjs';
import '../web/levels/index.js';
import '../web/rooms/index.js';
import { LV, P, game } from '../web/game/state.js';
import { save } from '../web/game/flow/save.js';
import { loadLevel } from '../web/game/world/load.js';
import { levelStep } from '../web/game/world/step.js';
import { setForm } from '../web/game/actors/player-forms.js';
import { MINI } from '../web/game/actors/player-consts.js';
import { plugPipes } from '../web/game/world/plug-pipes.js';

plugPipes();
Object.assign(save, { char: 0 });

function enter(pipe, held) {
  input.held = held; input.pressed = held;
  for (let i = 0; i < 120 && !(LV.room && !game.pipe); i++) levelStep(1 / 60);
}

test('every level pipe that leads somewhere takes the player into its room', () => {
  const reached = [];
  GH_LEVELS.forEach((make, idx) => {
    for (const pipe of make().pipes.filter((p) => p.to)) {
      loadLevel(idx, false);
      if (pipe.mini) setForm(MINI);
      if (pipe.dir === 'left') {
        Object.assign(P, { x: 16 * pipe.x - P.w, y: 16 * (pipe.y + 2) - P.h, vx: 0, vy: 0, onGround: true });
        enter(pipe, { right: true });
      } else {
        Object.assign(P, { x: 16 * (pipe.x + pipe.w / 2) - P.w / 2, y: 16 * pipe.y - P.h, vx: 0, vy: 0, onGround: true });
        enter(pipe, { down: true });
      }
      const entry = LV.pipes.find((p) => p.id === 'in');
      assert.equal(LV.room, pipe.to, `${make().key} column ${pipe.x}`);
      assert.equal(P.y + P.h, 16 * entry.y, `${pipe.to}: on its entry pipe`);
      reached.push(pipe.to);
    }
  });
  assert.deepEqual(reached.sort(), ['chomp', 'copyroom', 'dancestage', 'dips', 'hgallery', 'paint', 'sedra', 'simcha',
    'swings', 'teppofilm', 'throne', 'tiblo', 'toystore', 'twirlan']);
});
