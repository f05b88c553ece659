// The ways through World 1 as a player finds them: no narrow slot a standing jump cannot leave, Florida's
// first pit crossed from the short ground before it, the approach to every pipe that leads somewhere left free by the foes patrolling near it, no flyer over
// the way up to a set piece's box, and a sign's hint
// that stays by its sign when the player goes down a pipe beside it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { input } from './actor-fixture.mjs';
import '../web/levels/index.js';
import '../web/rooms/index.js';
import { SOLID } from '../web/levels/tiles.js';
import { LV, P, ENTS, game } from '../web/game/state.js';
import { save } from '../web/game/flow/save.js';
import { loadLevel } from '../web/game/world/load.js';
import { levelStep } from '../web/game/world/step.js';
import { setForm } from '../web/game/actors/player-forms.js';
import { entUpdate } from '../web/game/actors/entities.js';
import { plugPipes } from '../web/game/world/plug-pipes.js';

plugPipes();
Object.assign(save, { char: 0 });
const DT = 1 / 60, PATROL_STEPS = 40 * 60;

// 40 s of the loaded level's foes, every one awake and walking its beat, with the player out of the way;
// `look` after each step.
function patrol(look) {
  Object.assign(P, { x: -5000, y: -5000 });
  for (const e of ENTS) e.awake = true;
  for (let i = 0; i < PATROL_STEPS; i++) {
    for (let j = 0; j < ENTS.length; j++) entUpdate(ENTS[j], DT);
    look();
  }
}

test('no level has a slot one or two tiles wide whose walls are higher than a standing jump', () => {
  const JUMP_TILES = 4; // a standing jump lifts the feet about 72 px, four and a half tiles
  const found = [];
  GH_LEVELS.forEach((make) => {
    const b = make(), solid = (x, y) => x < 0 || x >= b.w || SOLID.has(b.rows[y][x]);
    for (let x = 1; x < b.w - 1; x++) {
      for (let floor = 1; floor < b.h; floor++) {
        if (!solid(x, floor) || solid(x, floor - 1)) continue;
        for (const wide of [1, 2]) {
          const walls = [x - 1, x + wide].map((col) => {
            let n = 0;
            while (floor - 1 - n >= 0 && solid(col, floor - 1 - n)) n++;
            return n;
          });
          const open = Array.from({ length: wide }, (_, i) => !solid(x + i, floor - 1) && solid(x + i, floor)).every(Boolean);
          if (open && Math.min(...walls) > JUMP_TILES) found.push(`${b.key} column ${x}, ${wide} wide, walls ${walls}`);
        }
      }
    }
  });
  assert.deepEqual(found, []);
});

test('Florida: a jump over the first pit from anywhere on the ground between the pipe and the pit lands on firm ground, small and big', () => {
  const idx = GH_LEVELS.findIndex((f) => f().key === '1-2');
  loadLevel(idx, false);
  const pipe = LV.pipes.find((p) => p.to === 'simcha');
  const ground = 16 * (pipe.x + pipe.w);
  let pit = ground;
  while (LV.g[12][pit / 16] !== '.') pit += 16;
  const misses = [];
  for (const form of [0, 1]) {
    for (const run of [false, true]) {
      for (let start = ground; start < pit; start += 4) {
        for (let delay = 0; ; delay += 3) {
          loadLevel(idx, false);
          for (const e of ENTS) e.active = false;
          game.calm = false;
          setForm(form);
          Object.assign(P, { x: Math.min(start, pit - P.w), y: 192 - P.h, vx: 0, vy: 0, onGround: true });
          let pressedAt = null;
          for (let i = 0; i < 150 && !P.dead && P.y < 200 && !(i > delay + 2 && P.onGround); i++) {
            const jump = i >= delay && i < delay + 30;
            input.held = { right: true, B: run, A: jump };
            input.pressed = { A: i === delay, right: i === 0, B: run && i === 0 };
            if (i === delay) pressedAt = P.onGround ? P.x + P.w / 2 : null;
            levelStep(DT);
          }
          if (pressedAt === null || pressedAt >= pit) break; // walked off before pressing: not a jump
          if (!P.onGround || P.y + P.h !== 192) misses.push(`form ${form}${run ? ' running' : ''} from x ${start}, jump after ${delay} steps`);
        }
      }
    }
  }
  assert.deepEqual(misses, []);
});

test('the foes near every pipe that leads somewhere leave its approach free most of the time', () => {
  const FOES = ['soldier', 'hoplite', 'flyer'];
  const low = [];
  GH_LEVELS.forEach((make, idx) => {
    for (const pipe of make().pipes.filter((p) => p.to)) {
      loadLevel(idx, false);
      // the approach: the two tiles before the way in and, for an upright pipe, its top
      const x0 = 16 * pipe.x - 32, x1 = pipe.dir === 'left' ? 16 * pipe.x : 16 * (pipe.x + pipe.w);
      let free = 0;
      patrol(() => {
        free += ENTS.some((e) => e.active && FOES.includes(e.kind) && e.x + e.w > x0 && e.x < x1 && e.y > 16 * (pipe.y - 3)) ? 0 : 1;
      });
      if (free / PATROL_STEPS < 0.85) low.push(`${LV.key} ${pipe.to}: free ${(free / PATROL_STEPS).toFixed(2)}`);
    }
  });
  assert.deepEqual(low, []);
});

test('no flyer\'s beat reaches the way up to a set piece\'s box (its column and the two before it)', () => {
  const met = [];
  GH_LEVELS.forEach((make, idx) => {
    loadLevel(idx, false);
    const boxes = [];
    LV.g.forEach((row, y) => row.forEach((c, x) => { if ('FLQDW'.includes(c)) boxes.push({ x, y, c }); }));
    if (!boxes.length) return;
    patrol(() => {
      for (const e of ENTS) {
        if (e.kind !== 'flyer' || !e.active) continue;
        for (const b of boxes) {
          const seen = `${LV.key} box ${b.c} at ${b.x}`;
          if (e.x + e.w > 16 * (b.x - 2) && e.x < 16 * (b.x + 1) && e.y + e.h > 16 * (b.y + 1) && e.y < 192 && !met.includes(seen)) met.push(seen);
        }
      }
    });
  });
  assert.deepEqual(met, []);
});

test('a sign\'s hint stays by its sign: going down the pipe beside it, no hint shows in the move or the room', () => {
  loadLevel(0, false);
  const pipe = LV.pipes.find((p) => p.to === 'sedra');
  for (const e of ENTS) if (e.kind !== 'sign') e.active = false;
  Object.assign(P, { x: 16 * (pipe.x + pipe.w / 2) - P.w / 2, y: 16 * pipe.y - P.h, vx: 0, vy: 0, onGround: true });
  input.held = {}; input.pressed = {};
  levelStep(DT);
  assert.ok(game.hint, 'the sign beside the pipe shows its hint');
  input.held = { down: true }; input.pressed = { down: true };
  const seen = [];
  for (let i = 0; i < 200 && !(LV.room && !game.pipe); i++) {
    levelStep(DT);
    input.pressed = {};
    if (game.hint) seen.push(`${LV.room || 'level'} ${game.pipe ? game.pipe.phase : 'play'}`);
  }
  assert.equal(LV.room, 'sedra');
  assert.deepEqual(seen, []);
});
