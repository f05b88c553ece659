// The level's end: grabbing the pole (the extra life from near its top, MEGA shrinking), the slide, the
// walk into the castle and the tally, and what finishing a level writes and where it goes.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { world, player, ent, steps, stepUntil, sounds } from './actor-fixture.mjs';
import { P, LV, game, scene, sceneData, SCENES } from '../web/game/state.js';
import { save } from '../web/game/flow/save.js';
import { COINSESS } from '../web/game/state.js';
import { ENT_KINDS } from '../web/game/actors/entities.js';
import { LINKS } from '../web/game/actors/links.js';
import { tile } from '../web/game/world/tiles.js';
import { makeFlag, makeGate, poleUpdate, flagStep, levelTally, finishLevel, FOOT_Y } from '../web/game/flow/level-end.js';

globalThis.GH_LEVELS = ['1-3', '1-2', '1-1', '1-4', '1-5'].map((key) => () => ({ key }));
ENT_KINDS.flag = { make: makeFlag, update: poleUpdate };
ENT_KINDS.gate = { make: makeGate };
LINKS.flagUpdate = flagStep;
for (const name of ['map', 'ending']) SCENES[name] = { draw() {} };

const GROUND = ['#'.repeat(40), '#'.repeat(40)];

function resetSave(fields = {}) {
  for (const k of Object.keys(save)) delete save[k];
  Object.assign(save, { unlocked: 1, done: {}, best: {}, gelt: 0, char: 0, lives: 5, score: 0 }, fields);
  for (const k of Object.keys(COINSESS)) for (const id of Object.keys(COINSESS[k])) delete COINSESS[k][id];
}

beforeEach(() => { world(GROUND); resetSave(); });

test('the pole: extra life only from near its top and not in Family Play; MEGA shrinks at once', () => {
  const cases = [
    // [feet row of the player, Family Play, MEGA, lives after]
    [3, false, false, 6],
    [7, false, false, 5],
    [3, true, false, 5],
    [3, false, true, 6],
  ];
  for (const [feet, fam, mega, lives] of cases) {
    world(GROUND);
    resetSave(fam ? { fam: { on: true } } : {});
    const pole = ent('flag', 10);
    const p = player(9, feet, mega ? { mega: 5, w: 40, h: 92, y: 16 * feet - 92 } : {});
    p.x = pole.x - p.w - 6; // within reach
    poleUpdate(pole);
    const label = `feet ${feet} fam ${fam} mega ${mega}`;
    assert.equal(p.flag, 1, label);
    assert.equal(game.lives, lives, label);
    assert.equal(p.mega, 0, label);
    assert.ok(p.h < 40 && p.x === pole.x - p.w + 2, label);
    assert.ok(sounds.includes('flag'), label);
  }
});

test('the pole is out of reach 8 pixels to its left, and its foot is stone that stays', () => {
  const pole = ent('flag', 10);
  const p = player(2, 12);
  p.x = pole.x - 7 - p.w - 1;
  poleUpdate(pole);
  assert.equal(p.flag, 0);
  assert.equal(tile(10, 11), 'S');
  assert.ok(LV.protect.has('10,11'));
});

test('slide, pause and walk into the castle end hidden in the tally', () => {
  const pole = ent('flag', 10);
  const gate = ent('gate', 14);
  const p = player(9, 5);
  steps(20, { right: true });
  assert.equal(p.flag, 1);
  stepUntil(() => p.flag === 2, 200);
  assert.equal(p.y + p.h, FOOT_Y);
  assert.equal(pole.flagY, FOOT_Y - 20);
  assert.equal(p.x, pole.x + 6);
  assert.equal(stepUntil(() => p.flag === 3, 60), 18); // 0.3 s
  assert.ok(sounds.includes('clear'));
  stepUntil(() => p.flag === 4, 300);
  assert.ok(p.x > gate.x + 18 && p.hidden);
  assert.equal(game.state, 'tally');
});

test('with no castle the walk ends 80 pixels past the pole, in sight', () => {
  const pole = ent('flag', 10);
  const p = player(9, 12);
  p.x = pole.x - p.w;
  poleUpdate(pole);
  stepUntil(() => p.flag === 4, 600);
  assert.ok(p.x > pole.x + 80 && !p.hidden);
});

test('the tally finishes the level 0.8 s in and 1.3 s of wall-clock time later', () => {
  player(5, 12);
  let clock = 1000;
  const realNow = performance.now;
  performance.now = () => clock;
  try {
    Object.assign(game, { state: 'tally', clearT: 0, level: 1 });
    for (let i = 0; i < 60; i++) levelTally(1 / 60);
    assert.notEqual(scene, 'map');
    clock += 1299;
    levelTally(1 / 60);
    assert.notEqual(scene, 'map');
    clock += 2;
    levelTally(1 / 60);
    assert.equal(scene, 'map');
  } finally {
    performance.now = realNow;
  }
});

test('finishing a level: save writes and the next scene in each mode', () => {
  const all = { sedra: 1, paint: 1, swings: 1, dancestage: 1 }; // every big coin of slot 0 ("1-3")
  const cases = [
    // [name, save fields, big coins taken this page (single, family), slot, expected scene, data, check]
    ['single, a big coin missing', {}, {}, 0, 'map', { justCleared: 0 },
      (s) => { assert.equal(s.unlocked, 1); assert.equal(s.done[0], true); }],
    ['single, every big coin', {}, { big: all }, 0, 'map', { justCleared: 0 },
      (s) => assert.equal(s.unlocked, 2)],
    ['single, the last level', {}, {}, 4, 'ending', {}, (s) => assert.equal(s.done[4], true)],
    ['family, a big coin missing', { fam: { on: true, level: 0, unl: 1 } }, {}, 0, 'map', { justCleared: 0, needBig: true },
      (s) => assert.deepEqual([s.fam.level, s.fam.unl, s.fam.doneL[0]], [0, 1, true])],
    ['family, every big coin', { fam: { on: true, level: 0, unl: 1 } }, { fbig: all }, 0, 'map', { justCleared: 0, opened: 1 },
      (s) => assert.deepEqual([s.fam.level, s.fam.unl], [1, 2])],
    ['family, the level already open', { fam: { on: true, level: 0, unl: 3 } }, { fbig: all }, 0, 'map', { justCleared: 0 },
      (s) => assert.deepEqual([s.fam.level, s.fam.unl], [1, 3])],
    ['family, the last level', { fam: { on: true, level: 4, unl: 5 } }, {}, 4, 'ending', {},
      (s) => assert.equal(s.fam.done, true)],
  ];
  for (const [name, fields, taken, slot, next, data, check] of cases) {
    world(GROUND); // each case finishes a freshly loaded level
    resetSave(fields);
    for (const [k, v] of Object.entries(taken)) Object.assign(COINSESS[k], v);
    Object.assign(game, { lives: 3, score: 0, level: slot, check: 96 });
    player(5, 12).form = 2;
    finishLevel(slot);
    assert.equal(scene, next, name);
    assert.deepEqual(sceneData, data, name);
    assert.equal(game.check, null, name);
    assert.equal(game.carryForm, 2, name);
    if (!save.fam) assert.deepEqual([save.lives, save.form, save.best[slot]], [3, 2, 0], name);
    check(save);
  }
  world(GROUND);
  resetSave();
  finishLevel(0);
  save.done = {};
  finishLevel(0);
  assert.deepEqual(save.done, {}, 'a second finish of the same loaded level does nothing');
});
