// The castle fight framed for every window shape, through the real level step and the real castle level:
// after the fortress cinematic the tempter rises in the picture, and every throw, call and jump starts with
// him wholly on screen, with the player in the picture too, in a narrow window as in a wide one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { input } from './actor-fixture.mjs';
import '../web/levels/index.js';
import '../web/rooms/index.js';
import { LV, P, ENTS, cam } from '../web/game/state.js';
import { save } from '../web/game/flow/save.js';
import { resize, VW } from '../web/game/core/canvas.js';
import { seedPlay } from '../web/game/core/util.js';
import { loadLevel } from '../web/game/world/load.js';
import { levelStep } from '../web/game/world/step.js';
import { plugPipes } from '../web/game/world/plug-pipes.js';
import { plugBoss } from '../web/game/actors/boss-plug.js';
import { bossOf } from '../web/game/actors/boss-fight.js';

plugPipes();
plugBoss();
Object.assign(save, { char: 0 });
const DT = 1 / 60, CASTLE = 4;

const inView = (e) => e.x >= cam.x - 0.5 && e.x + e.w <= cam.x + VW + 0.5;

test('the tempter rises and starts every move in the picture, at 800 x 600, 1280 x 720 and 2560 x 720', () => {
  for (const [w, h] of [[800, 600], [1280, 720], [2560, 720]]) {
    Object.assign(globalThis, { innerWidth: w, innerHeight: h, devicePixelRatio: 1 });
    resize();
    seedPlay(7);
    loadLevel(CASTLE, false);
    const a = LV.arena;
    Object.assign(P, { x: 16 * (a.x0 - 3), y: 192 - P.h, vx: 0, vy: 0 });
    input.held = { right: true }; input.pressed = { right: true };
    for (let i = 0; i < 600 && !LV.yhd; i++) { levelStep(DT); input.pressed = {}; }
    input.held = {};
    assert.ok(LV.yhd, 'the fight began');
    const b = bossOf(), off = [];
    let last = b.state, shots = ENTS.filter((e) => e.kind === 'darkfire').length, moves = 0;
    for (let i = 0; i < 60 * 45; i++) {
      P.inv = 1e9; // the player only watches; nothing is lost
      levelStep(DT);
      if (b.state === 'gone') break;
      const now = ENTS.filter((e) => e.kind === 'darkfire').length;
      const started = b.state !== last && ['rise', 'throw', 'call', 'jump'].includes(b.state);
      if (started) moves += 1;
      if ((started || now > shots) && !inView(b)) off.push(`${b.state} at ${Math.round(b.x)}, view ${Math.round(cam.x)}..${Math.round(cam.x + VW)}`);
      if (b.state !== 'castle' && !inView(P)) off.push(`the player out of the picture in ${b.state}`);
      last = b.state; shots = now;
    }
    assert.ok(moves >= 4, `${w} x ${h}: he rose and moved (${moves})`);
    assert.deepEqual(off.slice(0, 5), [], `${w} x ${h}`);
  }
});
