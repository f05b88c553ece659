// Tiles that are hit: the head bump's choice of cell, bricks, boxes and what stands on a bumped tile.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { headBump, bumpTile, hitBlock } from './bump.js';
import { moveY } from './collide.js';
import { PLUGS } from './plugs.js';
import { tile } from './tiles.js';
import { ENTS, FX } from '../state.js';
import { useGrid, usePlayer, bumps } from './grid-fixture.mjs';

let calls;
beforeEach(() => {
  calls = [];
  for (const name of ['defeat', 'takeCoin', 'boxCoin', 'spawnItem']) PLUGS[name] = (...a) => calls.push([name, ...a]);
  PLUGS.boxes = {};
});

// A brick at column 1 and a box at column 2 over a player jumping from row 3.
const ROW = ['....', '.B?.', '....', '....'];

test('a head bump spanning a brick and a box hits only the cell nearer the centre', () => {
  const cases = [
    ['nearer the brick, small', { x: 21, form: 0 }, 'B?', ['1,1']],
    ['nearer the box', { x: 27, form: 0 }, 'BU', ['2,1']],
    ['a tie goes to the left', { x: 25, w: 14, form: 0 }, 'B?', ['1,1']],
    ['nearer the brick, big', { x: 21, form: 1 }, '.?', []],
  ];
  for (const [name, at, row, shown] of cases) {
    useGrid(ROW);
    const p = usePlayer({ y: 34, h: 14, jumpHeld: true, ...at });
    moveY(p, -4);
    assert.deepEqual(p.hitHead.xs, [1, 2], name);
    headBump(p.hitHead);
    assert.equal(tile(1, 1) + tile(2, 1), row, name);
    assert.deepEqual(bumps(), shown, name);
    assert.equal(p.jumpHeld, false, name);
  }
  assert.equal(FX.filter((f) => f.type === 'debris').length, 4, 'the broken brick throws four pieces');
});

test('boxes pay a coin or give their item; a big player gets the lamp for a jug', () => {
  const cases = [
    ['empty box', '?', undefined, 0, [['boxCoin', 1, 1]]],
    ['one-coin brick', 'M', 'multi', 0, [['boxCoin', 1, 1]]],
    ['jug, small player', '?', 'grow', 0, [['spawnItem', 'grow', 1, 1, true]]],
    ['jug, big player', '?', 'grow', 2, [['spawnItem', 'fire', 1, 1, true]]],
    ['hidden star', 'H', 'star', 1, [['spawnItem', 'star', 1, 1, true]]],
  ];
  for (const [name, code, item, form, want] of cases) {
    calls = [];
    useGrid(['...', `.${code}.`, '...'], item ? { '1,1': item } : {});
    usePlayer({ x: 17, y: 20, form });
    hitBlock(1, 1, true);
    assert.equal(tile(1, 1), 'U', name);
    assert.deepEqual(bumps(), ['1,1'], name);
    assert.deepEqual(calls, want, name);
  }
});

test('a bumped tile beats the foes on it, tosses items away and takes the coin above', () => {
  useGrid(['.....', '..o..', '..B..', '.....']);
  usePlayer({ x: 40, y: 60 });
  const on = (kind, x, o) => ({ kind, x, y: 32 - 18 + 3, w: 14, h: 18, vx: 0, vy: 0, active: true, ...o });
  const foe = on('soldier', 30);
  const away = on('soldier', 18); // ends at 32: touches the cell's left edge only
  const high = on('hoplite', 36, { y: 32 - 18 - 5 });
  const item = on('item', 26, { vx: -55 });
  const still = on('item', 40);
  ENTS.push(foe, away, high, item, still);
  bumpTile(2, 2);
  assert.deepEqual(calls, [['defeat', foe, 'bump'], ['takeCoin', 2, 1]]);
  assert.deepEqual([item.vx, item.vy, still.vx, still.vy], [-55, -200, 60, -200]);
  assert.equal(tile(2, 1), '.');
});

test('street boxes start their set piece; other cells only thud', () => {
  useGrid(['...', '.F.', '.S.', '...']);
  PLUGS.boxes.F = (x, y) => calls.push(['flip', x, y]);
  const p = usePlayer({ x: 17, y: 20, h: 10 });
  headBump({ ty: 1, xs: [1] });
  headBump({ ty: 2, xs: [1] });
  assert.deepEqual(calls, [['flip', 1, 1]]);
  assert.deepEqual(bumps(), []);
  assert.equal(p.jumpHeld, false);
});
