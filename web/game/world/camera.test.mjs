// The camera against levels narrower than the screen, boss locks, forced pans, long falls and shake.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { updateCamera, jumpCamera } from './camera.js';
import { resize, VW, VH } from '../core/canvas.js';
import { cam } from '../state.js';
import { useGrid, usePlayer } from './grid-fixture.mjs';

const screen = (w, h = 192) => {
  Object.assign(globalThis, { devicePixelRatio: 1, innerWidth: w, innerHeight: h });
  resize();
};
const level = (cols, rows = 14) => useGrid(Array.from({ length: rows }, () => '.'.repeat(cols)));
const settle = (steps = 300) => { for (let i = 0; i < steps; i++) updateCamera(1 / 60); };
const near = (a, b, msg) => assert.ok(Math.abs(a - b) < 0.01, `${msg || ''} ${a} ≠ ${b}`);

test('a level narrower than the screen keeps the camera at x = 0', () => {
  screen(640);
  level(30);
  for (const x of [0, 200, 460]) {
    usePlayer({ x, y: 150, vx: 120, onGround: true });
    jumpCamera();
    assert.equal(cam.x, 0);
    settle();
    assert.equal(cam.x, 0);
  }
});

test('the camera follows with a look-ahead inside the level, the locks and a forced pan', () => {
  screen(320);
  level(100);
  const p = usePlayer({ x: 800, y: 150, face: 1, vx: 100, onGround: true });
  jumpCamera();
  assert.equal(cam.x, 800 - 0.35 * VW);
  settle();
  near(cam.x, 807 - 0.42 * VW + 22 + 15, 'look-ahead');
  p.x = 1590;
  settle();
  near(cam.x, 1600 - VW, 'level end');
  Object.assign(cam, { lockX0: 900, lockX1: 1300 });
  settle();
  assert.equal(cam.x, 1300 - VW);
  p.x = 100;
  settle();
  near(cam.x, 900, 'left lock');
  Object.assign(cam, { cineX: 400, cineSp: 2 });
  updateCamera(1 / 60);
  assert.equal(cam.x, 900, 'a pan still keeps inside the locks');
  delete cam.lockX0; delete cam.lockX1;
  settle(600);
  near(cam.x, 400, 'pan');
  delete cam.cineX; delete cam.cineSp;
});

test('in the air the camera follows a fall only once the feet are low on the screen', () => {
  screen(320, 96); // a view half the grid's height
  level(40);
  const p = usePlayer({ x: 100, y: 20, onGround: true });
  jumpCamera();
  settle();
  near(cam.y, 0);
  p.onGround = false;
  p.y = 40; // feet at 60 of 96: above 0.78 of the view
  settle(10);
  near(cam.y, 0, 'feet high');
  p.y = 60; // feet at 80: below it
  updateCamera(1 / 60);
  assert.ok(cam.y > 0);
});

test("a grid not taller than the view puts its bottom at the view's bottom", () => {
  screen(320);
  level(40, 10);
  usePlayer({ x: 100, y: 100, onGround: true });
  updateCamera(1 / 60);
  assert.equal(cam.y, 160 - VH);
});

test('a shake runs down with the steps', () => {
  screen(320);
  level(40);
  usePlayer({ x: 100, y: 150, onGround: true });
  cam.shake = 0.1;
  updateCamera(0.06);
  assert.ok(Math.abs(cam.shake - 0.04) < 1e-9);
  updateCamera(0.06);
  assert.equal(cam.shake, 0);
});
