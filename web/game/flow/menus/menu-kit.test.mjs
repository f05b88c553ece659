// The shared menu routine (wrapping, activation, back, taps), arming of destructive rows, the settings'
// cycles and the pick screen's moves, on a stand-in page with a real 2D canvas.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { installCanvasPage } from '../../render/test-canvas.mjs';

installCanvasPage({ width: 640, height: 384 });
const sounds = [];
const input = { held: {}, pressed: {}, clear() { input.pressed = {}; } };
globalThis.GHInput = input;
globalThis.GHAudio = { sfx: (n) => sounds.push(n), startMusic() {}, stopMusic() {}, stopTrack() {} };

const S = await import('../../state.js');
const { go, tapAt } = await import('../../core/scenes.js');
const { menuList, sure, isArmed } = await import('./menu-kit.js');
const { nextSize, nextOpacity, nextShow } = await import('./settings.js');
const { pick, movePick } = await import('./select.js');

S.SCENES.a = { draw() {} };
S.SCENES.b = { draw() {} };

// One drawn frame of a menu with the given buttons pressed; returns what ran.
function frame(items, pressed = {}, opts) {
  input.pressed = pressed;
  S.hits.length = 0;
  menuList(items, 10, 20, 100, 20, opts);
  input.pressed = {};
}

const ran = [];
const rows = (n) => Array.from({ length: n }, (_, i) => ({ en: `row ${i}`, fn: () => ran.push(i) }));

beforeEach(() => { go('a'); ran.length = 0; sounds.length = 0; });

test('up and down wrap, A and Start run the highlighted row, menu-back runs the back action', () => {
  const items = rows(3);
  frame(items, { up: true });
  assert.equal(S.menuSel, 2);
  frame(items, { down: true });
  assert.equal(S.menuSel, 0);
  frame(items, { down: true });
  frame(items, { A: true });
  frame(items, { start: true });
  assert.deepEqual(ran, [1, 1]);
  let back = 0;
  frame(items, { mB: true }, { back: () => back++ });
  frame(items, { mB: true });
  assert.equal(back, 1);
  assert.deepEqual(sounds, ['click', 'click', 'click', 'select', 'select', 'click']);
});

test('a tap on a row highlights and runs it; a highlight past the last row moves back in', () => {
  const items = rows(3);
  frame(items);
  tapAt(50, 20 + 2 * 20 + 8);
  assert.equal(S.menuSel, 2);
  assert.deepEqual(ran, [2]);
  S.setMenuSel(7);
  frame(items, { down: true });
  assert.equal(S.menuSel, 0);
  S.setMenuSel(7);
  frame(items, { up: true });
  assert.equal(S.menuSel, 2);
});

test('a destructive row runs on its second activation; moving does not disarm, leaving the scene does', () => {
  const make = () => [rows(1)[0], sure('erase', { en: 'Erase', fn: () => ran.push('erase') }, { en: 'Sure? Tap again' })];
  S.setMenuSel(1);
  frame(make(), { A: true });
  assert.deepEqual(ran, []);
  assert.equal(make()[1].en, 'Sure? Tap again');
  assert.deepEqual(sounds.slice(-1), ['bump']);
  frame(make(), { up: true });
  frame(make(), { down: true });
  assert.ok(isArmed('erase'));
  frame(make(), { A: true });
  assert.deepEqual(ran, ['erase']);
  frame(make(), { A: true });
  go('b');
  assert.equal(isArmed('erase'), false);
});

test('settings cycles', () => {
  const cycle = (fn, v, n) => Array.from({ length: n }, () => (v = fn(v)));
  assert.deepEqual(cycle(nextOpacity, 0.45, 6), [0.6, 0.75, 0.9, 0.3, 0.45, 0.6]);
  assert.deepEqual(cycle(nextSize, 1, 3), [1.2, 0.8, 1]);
  assert.equal(nextSize(0.7), 0.8);
  assert.deepEqual(cycle(nextShow, 'auto', 3), ['on', 'off', 'auto']);
});

test('pick screen moves: rows wrap sideways, up and down keep the column within the other row', () => {
  const cases = [
    // [start {r, c}, direction, expected {r, c}]
    [{ r: 0, c: 0 }, 'left', { r: 0, c: 9 }],
    [{ r: 0, c: 9 }, 'right', { r: 0, c: 0 }],
    [{ r: 1, c: 12 }, 'up', { r: 0, c: 9 }],
    [{ r: 0, c: 4 }, 'down', { r: 1, c: 4 }],
    [{ r: 1, c: 3 }, 'down', { r: 0, c: 3 }],
  ];
  for (const [from, dir, to] of cases) {
    Object.assign(pick, from);
    movePick(dir);
    assert.deepEqual({ ...pick }, to, `${JSON.stringify(from)} ${dir}`);
  }
});
