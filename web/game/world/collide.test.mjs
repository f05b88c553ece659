// Moving bodies through the grid: side walls, ledges, corner forgiveness, hidden boxes and the open top
// and bottom.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { moveX, moveY } from './collide.js';
import { useGrid, usePlayer, body } from './grid-fixture.mjs';

// Columns 0..7; a ledge at 2..3 on row 4, a brick at 5 on row 2, a hidden box at 1 on row 2, ground row 6
// with a gap at column 7.
const GRID = [
  '........',
  '........',
  '.H...B..',
  '........',
  '..==....',
  '........',
  '#######.',
];

test('the level sides stop a body even where no tile is', () => {
  useGrid(GRID);
  const cases = [
    { from: 2, dx: -10, x: 0, hitWall: -1 },
    { from: 110, dx: 10, x: 128 - 14, hitWall: 1 },
    { from: 50, dx: 10, x: 60, hitWall: 0 },
  ];
  for (const c of cases) {
    const b = body({ x: c.from, y: 0 });
    moveX(b, c.dx);
    assert.deepEqual([b.x, b.hitWall, b.wallTile], [c.x, c.hitWall, null], JSON.stringify(c));
  }
});

test('a solid cell stops a sideways move at its face and names the cell', () => {
  useGrid(GRID);
  const right = body({ x: 60, y: 30, h: 10 });
  moveX(right, 10);
  assert.deepEqual([right.x, right.hitWall, right.wallTile], [80 - 14, 1, { x: 5, y: 2 }]);
  const left = body({ x: 98, y: 30, h: 10 });
  moveX(left, -10);
  assert.deepEqual([left.x, left.hitWall, left.wallTile], [96, -1, { x: 5, y: 2 }]);
});

test('ledges hold only bodies coming from above', () => {
  useGrid(GRID);
  const ledgeTop = 64;
  const cases = [
    ['lands from above', { y: ledgeTop - 20 - 3 }, 6, { y: ledgeTop - 20, onGround: true }],
    ['lands 0.49 px below the top', { y: ledgeTop - 20 + 0.49 }, 6, { y: ledgeTop - 20, onGround: true }],
    ['falls through 0.5 px below the top', { y: ledgeTop - 20 + 0.5 }, 6, { y: ledgeTop - 20 + 6.5, onGround: false }],
    ['jumps up through it', { y: ledgeTop + 2 }, -10, { y: ledgeTop - 8, onGround: false }],
  ];
  for (const [name, at, dy, want] of cases) {
    const b = body({ x: 34, ...at, vy: dy * 60 });
    moveY(b, dy);
    assert.deepEqual({ y: b.y, onGround: b.onGround }, want, name);
    assert.equal(b.hitHead, null, name);
  }
  const walker = body({ x: 10, y: ledgeTop - 4, h: 10 });
  moveX(walker, 40);
  assert.deepEqual([walker.x, walker.hitWall], [50, 0], 'walks through it sideways');
});

test('a landing hook that says the cells gave way lets the body fall on', () => {
  useGrid(GRID);
  const seen = [];
  const gives = body({ x: 20, y: 74, land: (cells) => { seen.push(cells); return true; } });
  moveY(gives, 6);
  assert.deepEqual([gives.y, gives.onGround], [80, false]);
  assert.deepEqual(seen, [[{ x: 1, y: 6 }, { x: 2, y: 6 }]]);
  const holds = body({ x: 20, y: 74, vy: 300, land: () => false });
  moveY(holds, 6);
  assert.deepEqual([holds.y, holds.vy, holds.onGround], [76, 0, true]);
});

test('a head clipping a block by up to 5 px slides past it; 6 px bumps', () => {
  useGrid(GRID);
  const under = 48; // the bottom of row 2
  const cases = [
    ['right 5 px into the block', 80 - 14 + 5, 80 - 14, null],
    ['right 6 px into the block', 80 - 14 + 6, 80 - 14 + 6, { ty: 2, xs: [5] }],
    ['left 5 px into the block', 96 - 5, 96, null],
    ['left 6 px into the block', 96 - 6, 96 - 6, { ty: 2, xs: [5] }],
  ];
  for (const [name, x, wantX, hitHead] of cases) {
    const p = usePlayer({ x, y: under + 2, vy: -300 });
    moveY(p, -4);
    assert.deepEqual({ x: p.x, hitHead: p.hitHead, vy: p.vy, y: p.y },
      { x: wantX, hitHead, vy: hitHead ? 0 : -300, y: hitHead ? under : under - 2 }, name);
  }
  const other = body({ x: 80 - 14 + 5, y: under + 2 });
  moveY(other, -4);
  assert.deepEqual(other.hitHead, { ty: 2, xs: [5] }, 'only the player slides');
  const narrow = usePlayer({ x: 81, y: under + 2, w: 10 });
  moveY(narrow, -4);
  assert.deepEqual(narrow.hitHead, { ty: 2, xs: [5] }, 'a body inside one column never slides');
});

test('a hidden box stops only the player, and only from below', () => {
  useGrid(GRID);
  const below = usePlayer({ x: 17, y: 50 });
  moveY(below, -4);
  assert.deepEqual([below.y, below.hitHead], [48, { ty: 2, xs: [1] }]);
  const fromAbove = usePlayer({ x: 17, y: 10 });
  moveY(fromAbove, 6);
  assert.deepEqual([fromAbove.y, fromAbove.onGround], [16, false]);
  const fromSide = usePlayer({ x: 34, y: 34, h: 10 });
  moveX(fromSide, -20);
  assert.deepEqual([fromSide.x, fromSide.hitWall], [14, 0]);
  const enemy = body({ x: 17, y: 50 });
  moveY(enemy, -4);
  assert.equal(enemy.hitHead, null);
});

test('the grid is open at the top and at the bottom where the ground has a gap', () => {
  useGrid(GRID);
  const up = usePlayer({ x: 40, y: 2 });
  moveY(up, -30);
  assert.deepEqual([up.y, up.hitHead], [-28, null]);
  const down = body({ x: 113, y: 100 });
  moveY(down, 30);
  assert.deepEqual([down.y, down.onGround], [130, false]);
});
