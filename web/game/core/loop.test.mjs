// The frame loop as a function of frame times, the scene switch inside a step, and tap regions.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { frame, frameIO, runSteps, STEP } from './loop.js';
import { go, hit, tapAt } from './scenes.js';
import * as S from '../state.js';

let log;
beforeEach(() => {
  log = [];
  for (const k of Object.keys(S.SCENES)) delete S.SCENES[k];
  Object.assign(frameIO, { poll: () => log.push('poll'), clear: () => log.push('clear'), beginDraw: () => {}, film: null });
  globalThis.GHInput = { pressed: {}, clear() { this.pressed = {}; log.push('input.clear'); } };
  S.SCENES.level = { update: () => log.push('step'), draw: (dt) => log.push(['draw', dt]) };
  S.SCENES.menu = { draw: (dt) => log.push(['menu', dt]) };
  go('level');
  frame(1); // leaves no backlog from an earlier test
  log = [];
});
const count = (what) => log.filter((e) => e === what).length;

test('a 144 Hz display still gives 60 steps a second, some frames drawing without a step', () => {
  const stepsPerFrame = [];
  for (let i = 0; i < 144; i++) {
    const before = count('step');
    frame(1 / 144);
    stepsPerFrame.push(count('step') - before);
  }
  assert.equal(count('step'), 60);
  assert.equal(log.filter((e) => e[0] === 'draw').length, 144);
  assert.ok(stepsPerFrame.includes(0));
  assert.equal(count('poll'), 60, 'the buttons are polled once per step');
});

test('a 1 s frame runs 5 steps and drops the rest of the backlog', () => {
  frame(1);
  assert.equal(count('step'), 5);
  log = [];
  frame(STEP);
  assert.equal(count('step'), 1);
  // A backlog of up to 5 steps is kept: a 0.1 s frame owes 6 steps, runs 5 and the next frame catches up.
  log = [];
  frame(0.1);
  frame(0);
  assert.equal(count('step'), 6);
});

test('a go inside a step ends the stepping; the new scene draws once with dt 0 and no old pressed edges', () => {
  S.SCENES.level.update = () => {
    log.push('step');
    GHInput.pressed.A = true;
    go('menu');
    GHInput.pressed.A = true; // a press read during the step must not reach the new scene
  };
  frame(0.05);
  assert.equal(count('step'), 1);
  assert.deepEqual(log.slice(-2), ['clear', ['menu', 0]]);
  assert.equal(log.some((e) => e[0] === 'draw'), false);
  assert.equal(S.scene, 'menu');
  assert.equal(S.sceneT, 0);
  // The owed steps are gone: back in the level, the next frame steps only for its own time.
  S.SCENES.level.update = () => log.push('step');
  go('level');
  log = [];
  frame(STEP);
  assert.equal(count('step'), 1);
});

test('runSteps steps the scene without drawing, stops after a step that switches scenes, and not in menus', () => {
  const t0 = S.sceneT;
  assert.equal(runSteps(120), 120);
  assert.equal(count('step'), 120);
  assert.equal(count('poll'), 120);
  assert.ok(Math.abs(S.sceneT - t0 - 2) < 1e-9);
  let n = 0;
  S.SCENES.level.update = () => { if (++n === 3) go('menu'); };
  assert.equal(runSteps(10), 3);
  assert.equal(runSteps(10), 0, 'a menu scene has no steps');
  assert.equal(log.some((e) => e[0] === 'draw' || e[0] === 'menu'), false);
});

test('menu scenes poll and draw once per frame with the real frame time', () => {
  go('menu');
  const t0 = S.tNow;
  hit(0, 0, 10, 10, () => {});
  frame(0.03);
  frame(0.5);
  assert.deepEqual(log, ['input.clear', 'poll', ['menu', 0.03], 'poll', ['menu', 0.25]]);
  assert.ok(Math.abs(S.sceneT - 0.28) < 1e-9);
  assert.ok(Math.abs(S.tNow - t0 - 0.28) < 1e-9);
  assert.equal(S.hits.length, 0, 'regions of the previous frame are dropped before drawing');
});

test('go resets the shared scene state and enters the new scene with its data', () => {
  let entered = null;
  S.SCENES.intro = { enter: (d) => { entered = d; S.setMenuSel(2); }, draw() {} };
  S.setMenuSel(3);
  go('intro', { slot: 4 });
  assert.deepEqual(entered, { slot: 4 });
  assert.equal(S.menuSel, 2);
  go('menu');
  assert.deepEqual(S.sceneData, {});
  assert.equal(S.menuSel, 0);
});

test('go to a scene that is not registered is refused and logged; the current scene keeps running', (t) => {
  const errors = t.mock.method(console, 'error', () => {});
  S.setMenuSel(2);
  // From inside a step, as the end screen would call it.
  S.SCENES.level.update = () => { log.push('step'); assert.equal(go('famtotals'), false); };
  frame(STEP);
  assert.equal(S.scene, 'level');
  assert.equal(S.menuSel, 2, 'the scene state is left as it was');
  assert.equal(errors.mock.callCount(), 1);
  assert.match(errors.mock.calls[0].arguments[0], /famtotals/);
  log = [];
  frame(STEP);
  assert.deepEqual(log, ['poll', 'step', ['draw', STEP]]);
});

test('a tap reaches only the region registered last among those holding it, else the scene', () => {
  const got = [];
  S.SCENES.menu.tap = (x, y) => got.push(['scene', x, y]);
  go('menu');
  hit(0, 0, 100, 100, () => got.push('under'));
  hit(10, 10, 20, 20, () => got.push('over'));
  tapAt(30, 30);   // on the top region's border
  tapAt(50, 50);   // only the lower one
  tapAt(150, 5);   // none
  assert.deepEqual(got, ['over', 'under', ['scene', 150, 5]]);
});
