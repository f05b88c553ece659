// Pipes in the level step: who may go in, the move, the warp into a room with the level stashed, the replay
// rule on a second visit, the way back out of the very pipe, sideways pipes and the MINI pipe.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { input, sounds } from './actor-fixture.mjs';
import { LV, P, ENTS, game, setP, setGame, newGame } from '../web/game/state.js';
import { B } from '../web/levels/builder.js';
import { room } from '../web/rooms/room.js';
import { loadLevel } from '../web/game/world/load.js';
import { levelStep } from '../web/game/world/step.js';
import { setForm } from '../web/game/actors/player-forms.js';
import { MINI } from '../web/game/actors/player-consts.js';
import { plugPipes } from '../web/game/world/plug-pipes.js';
import { GH } from '../web/game/core/debug.js';
import { save } from '../web/game/flow/save.js';
import { COINSESS } from '../web/game/state.js';

plugPipes();

// A level with an upright pipe to "den" at column 6, a MINI pipe to "den" at 14, a sideways pipe to "nook"
// with its mouth at column 24, a brick and a coin; the rooms hold coins, a snack, a hidden box and boxes.
globalThis.GH_LEVELS = [() => Object.assign(B(40, 'hills').g(0, 39)
  .pipe(6, 10, { to: 'den' }).pipe(14, 10, { to: 'den', mini: true }).side(24, 10, 2, { to: 'nook' })
  .set(3, 8, 'B').set(4, 8, 'o'), { key: 't-1', name: 't', music: 'level', start: { x: 2, y: 12 } })];
const denRoom = () => room(20, 'toys').set(8, 11, 'o').set(9, 11, 'l').set(10, 8, 'H').q(11, 8, 'grow', '?').set(12, 8, 'M');
globalThis.GH_ROOMS = {
  den: { en: 'Den', yi: 'דען', theme: 'toys', music: 'room_toys', build: denRoom },
  nook: { en: 'Nook', yi: '', theme: 'toys', music: 'none', build: () => room(16, 'toys') },
};

const DT = 1 / 60;
function run(n, held = {}) {
  for (let i = 0; i < n; i++) {
    const prev = input.held;
    input.held = { ...held };
    input.pressed = Object.fromEntries(Object.keys(held).filter((k) => held[k] && !prev[k]).map((k) => [k, true]));
    levelStep(DT);
  }
}
const until = (fn, held = {}, max = 300) => { for (let i = 0; i < max && !fn(); i++) run(1, held); return fn(); };

// The player standing on the top of the pipe record at column x, its centre `off` pixels right of the middle.
function standOn(x, off = 0) {
  const p = LV.pipes.find((q) => q.x === x);
  Object.assign(P, { x: 16 * (p.x + p.w / 2) - P.w / 2 + off, y: 16 * p.y - P.h, vx: 0, vy: 0, onGround: true });
  return p;
}
// Down an upright pipe and through the whole move to the far side (in a room or back in the level).
function downPipe(x) {
  run(1, {}); // down let go since the last trip
  standOn(x);
  run(1, { down: true });
  assert.ok(game.pipe, `into the pipe at ${x}`);
  assert.ok(until(() => !game.pipe, { down: true }), 'the move ends');
}
const grid = () => LV.g.map((r) => r.join('')).join('\n');

beforeEach(() => {
  for (const k of Object.keys(save)) delete save[k];
  Object.assign(save, { char: 0, lives: 5, gelt: 0 });
  for (const k of Object.keys(COINSESS)) for (const id of Object.keys(COINSESS[k])) delete COINSESS[k][id];
  setGame(newGame());
  loadLevel(0, false);
  sounds.length = 0;
});

test('a trip: the level stashed with its pipe, the room fresh, then the level as it was and out of the same pipe', () => {
  LV.g[8][3] = '.'; // a brick broken before going in
  const level = LV, ents = ENTS, before = grid();
  downPipe(6);
  assert.equal(LV.room, 'den');
  assert.deepEqual([game.stash.LV, game.stash.ENTS, game.stash.ent.x], [level, ents, 6]);
  assert.deepEqual([game.banner.en, LV.replay], ['Den', undefined]);
  const entry = LV.pipes.find((p) => p.id === 'in');
  assert.equal(P.y + P.h, 16 * entry.y, 'standing on the entry pipe');
  assert.ok(sounds.includes('pipe'));

  downPipe(LV.pipes.find((p) => p.exit).x);
  assert.equal(LV, level);
  assert.equal(ENTS, ents);
  assert.equal(grid(), before);
  assert.equal(game.stash, null);
  assert.ok(game.roomCache.den);
  assert.deepEqual([P.x + P.w / 2, P.y + P.h, game.pipeLock], [16 * 7, 160, true]);
});

test('holding down on coming out does not go back in; letting go and pressing again does', () => {
  downPipe(6);
  downPipe(LV.pipes.find((p) => p.exit).x); // back on the level pipe, down still held
  run(30, { down: true });
  assert.equal(game.pipe, null);
  run(1, {});
  run(1, { down: true });
  assert.equal(game.pipe && game.pipe.phase, 'in');
});

test('the replay rule: a second visit during the level visit has no coins, snacks, hidden or live boxes, and pays nothing', () => {
  const cases = [
    // [visit, tiles at (8,11) (9,11) (10,8) (11,8) (12,8), replay, gelt for a new coin on the floor at column x]
    ['first', 'ol H?M', false, 1, 5],
    ['second', '.. .UU', true, 0, 6],
    ['after reloading the level', 'ol H?M', false, 1, 7],
  ];
  for (const [name, tiles, replay, pays, x] of cases) {
    if (name.startsWith('after')) loadLevel(0, false);
    downPipe(6);
    const seen = [LV.g[11][8], LV.g[11][9], ' ', LV.g[8][10], LV.g[8][11], LV.g[8][12]].join('');
    assert.equal(seen, tiles, name);
    assert.equal(!!LV.replay, replay, name);
    const gelt = game.gelt;
    LV.g[11][x] = 'o';
    P.x = 16 * x - P.w; // walk into it
    until(() => game.gelt > gelt, { right: true }, 25);
    assert.equal(game.gelt - gelt, pays, name);
    downPipe(LV.pipes.find((p) => p.exit).x);
    assert.equal(LV.room, undefined, name);
  }
});

test('who may go in: the lip edge, MEGA, and the MINI pipe only for the MINI form', () => {
  const cases = [
    // [pipe column, centre offset from the pipe's middle, form, mega, goes in]
    [6, 0, 0, 0, true],
    [6, 11, 0, 0, true],   // 5 px inside the edge of a two-wide pipe
    [6, 12, 0, 0, false],  // on the lip's outer 5 px
    [6, 0, 0, 5, false],   // MEGA
    [14, 0, 0, 0, false],  // MINI pipe, small player
    [14, 0, 1, 0, false],  // MINI pipe, big player
    [14, 0, MINI, 0, true],
    [6, 0, MINI, 0, true], // MINI uses every pipe
  ];
  for (const [x, off, form, mega, goes] of cases) {
    loadLevel(0, false);
    setForm(form);
    P.mega = mega;
    standOn(x, off);
    run(1, { down: true });
    assert.equal(!!game.pipe, goes, `pipe ${x} offset ${off} form ${form} mega ${mega}`);
  }
});

test('a sideways pipe: walking into its mouth holding right; back out of the top of its riser, past the mouth', () => {
  const side = LV.pipes.find((p) => p.dir === 'left');
  Object.assign(P, { x: 16 * side.x - P.w - 6, y: 16 * (side.y + 2) - P.h, onGround: true });
  until(() => game.pipe, { right: true }, 60);
  assert.deepEqual([game.pipe.phase, game.pipe.dir], ['in', 'right']);
  until(() => LV.room === 'nook', { right: true });
  assert.equal(game.banner.en, 'Nook');
  until(() => !game.pipe);
  downPipe(LV.pipes.find((p) => p.exit).x);
  assert.equal(LV.room, undefined);
  assert.deepEqual([P.x + P.w / 2, P.y + P.h, P.face], [16 * (side.riser.x + 1), 16 * side.riser.y, 1], 'on top of the riser');
  // walking on to the right, as a newcomer does, leads off the riser and away, not back into the room
  run(1, {});
  until(() => game.pipe || P.x > 16 * (side.riser.x + 4), { right: true }, 120);
  assert.equal(game.pipe, null);
  assert.equal(LV.room, undefined);
  assert.ok(P.x > 16 * (side.riser.x + 4));
});

test('warpTo: into any room, from a room by way of its level, coming back at column 116', () => {
  GH.warpTo('den');
  assert.equal(LV.room, 'den');
  GH.warpTo('nook');
  assert.deepEqual([LV.room, game.stash.LV.room, game.stash.ent.id, game.stash.ent.x, !!game.roomCache.den], ['nook', undefined, 'm2', 116, true]);
  until(() => !game.pipe);
  downPipe(LV.pipes.find((p) => p.exit).x);
  assert.equal(LV.room, undefined);
  assert.equal(P.x + P.w / 2, 16 * 117);
});
