import { test } from 'node:test';
import assert from 'node:assert/strict';
import { B } from './builder.js';
import { spreadCoins } from './spread.js';

const rowsOf = (b, y0, y1) => b.rows.slice(y0, y1 + 1).map((r) => r.join(''));
const column = (b, x) => b.rows.map((r) => r[x]).join('');
const coinCells = (b) => {
  const out = [];
  b.rows.forEach((r, y) => r.forEach((c, x) => { if (c === 'o') out.push(`${x}:${y}`); }));
  return out.sort();
};

test('writes outside the grid change nothing and raise nothing', () => {
  const b = B(6, 'hills');
  for (const [x, y] of [[-1, 5], [6, 5], [2, -1], [2, 14], [1.5, 3]]) b.set(x, y, 'B').q(x, y, 'grow', '?');
  assert.ok(b.rows.every((r) => r.every((c) => c === '.')));
  assert.deepEqual(b.items, {});
  // Commands that cross an edge write only their in-grid part.
  b.stairs(5, 4).r(4, 0, 'ZZZZ').g(-2, 0).col(5, 2, 3);
  assert.equal(b.rows.length, 14);
  b.rows.forEach((r) => assert.equal(r.length, 6));
  assert.equal(column(b, 5), 'Z.CC.......S..');
  assert.equal(b.rows[0].join(''), '....ZZ');
  assert.equal(column(b, 0), '............##');
});

test('r leaves the cells under blanks unchanged', () => {
  const b = B(8, 'hills').fill(0, 3, 7, 3, 'S').r(1, 3, 'B ? =');
  assert.equal(b.rows[3].join(''), 'SBS?S=SS');
});

test('stairs rise, fall, sit on a chosen base and write nothing for n = 0', () => {
  const cases = [
    { args: [1, 3], rows: ['...S.', '..SS.', '.SSS.'], y0: 9 },
    { args: [1, 3, -1], rows: ['.S...', '.SS..', '.SSS.'], y0: 9 },
    { args: [1, 3, 1, 10, 'B'], rows: ['...B.', '..BB.', '.BBB.'], y0: 8 },
    { args: [1, 0], rows: ['.....', '.....', '.....'], y0: 9 },
  ];
  for (const { args, rows, y0 } of cases) {
    const b = B(5, 'hills').stairs(...args);
    assert.deepEqual(rowsOf(b, y0, y0 + 2), rows, `stairs(${args})`);
  }
});

test('an upright pipe stops on ground or stone, or reaches the last row over a pit', () => {
  const b = B(12, 'hills').g(0, 3).fill(6, 9, 7, 11, 'S');
  b.pipe(0, 9, { to: 'sedra' }).pipe(6, 6).pipe(9, 10, { mini: true });
  assert.deepEqual(b.pipes, [
    { x: 0, y: 9, w: 2, h: 3, dir: 'up', to: 'sedra' },
    { x: 6, y: 6, w: 2, h: 3, dir: 'up' },
    { x: 9, y: 10, w: 1, h: 4, dir: 'up', mini: true },
  ]);
  assert.equal(column(b, 1), '.........PPP##');
  assert.equal(column(b, 6), '......PPPSSS..');
  assert.equal(column(b, 9), '..........PPPP');
  assert.equal(column(b, 10), '..............');
});

test("a sideways pipe's riser runs through stone down to the ground or the last row", () => {
  const b = B(12, 'hills').g(0, 5).fill(4, 8, 5, 11, 'S');
  b.side(1, 6, 3, { to: 'chomp' }).side(7, 9, 2);
  assert.deepEqual(b.pipes[0], { x: 1, y: 6, w: 3, h: 2, dir: 'left', riser: { x: 4, y: 5, h: 7 }, to: 'chomp' });
  assert.deepEqual(b.pipes[1], { x: 7, y: 9, w: 2, h: 2, dir: 'left', riser: { x: 9, y: 8, h: 6 } });
  assert.deepEqual(rowsOf(b, 5, 7).map((r) => r.slice(0, 6)), ['....PP', '.PPPPP', '.PPPPP']);
  assert.equal(column(b, 4), '.....PPPPPPP##');
  assert.equal(column(b, 10), '........PPPPPP');
});

test('gap builds a low wall over a one-tile tunnel, with or without coins', () => {
  const b = B(6, 'hills').g(0, 5).gap(1, 2, 11, true).gap(3, 4, 11, false);
  assert.deepEqual(rowsOf(b, 9, 12), ['.SSSS.', '.SSSS.', '.oo...', '######']);
});

test('the spreader runs to w − 8 without a flag or arena, skipping spiked columns and using ledges', () => {
  const b = B(30, 'hills').g(0, 15).g(19, 29);
  b.start = { x: 3, y: 12 };
  b.fill(10, 11, 12, 11, '^').fill(16, 8, 18, 8, '=').coins(2, 5, 6);
  spreadCoins(b);
  // Run 9..22, step 13/6: targets 10, 12, 14, 17, 19, 21; the spiked 10..12 push the first two aside, and
  // the ledge over the pit at 16..18 holds the fourth.
  assert.deepEqual(coinCells(b), ['13:10', '14:10', '17:6', '19:10', '21:10', '9:10'].sort());
});

test('coins meant for a boss arena move into the widest gaps of the run before it', () => {
  const b = B(60, 'temple').g(0, 59);
  b.start = { x: 3, y: 12 };
  b.bossArena = { x0: 30, x1: 59 };
  b.coins(40, 5, 4);
  spreadCoins(b);
  // Run 9..56, step 11.75: targets 15, 27, 38, 50. The two in the arena go to the middle of the widest gap,
  // 15..27, and then to the first of the two equal gaps left, 15..21 (18 keeps 3 columns from both ends).
  const cols = coinCells(b).map((c) => Number(c.split(':')[0])).sort((p, q) => p - q);
  assert.equal(cols.length, 4);
  assert.ok(cols.every((x) => x < 30));
  assert.deepEqual(cols, [15, 18, 21, 27]);
});
