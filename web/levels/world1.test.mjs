import { test } from 'node:test';
import assert from 'node:assert/strict';
import { LEVELS } from './world1.js';
import { SOLID } from './tiles.js';

const built = LEVELS.map((f) => f());
const loose = (b) => {
  const out = [];
  for (let x = 0; x < b.w; x++) for (let y = 0; y < b.h; y++) if (b.rows[y][x] === 'o') out.push(`${x}:${y}`);
  return out;
};

test('the spread loose coins stand at their cells in every level', () => {
  const want = [
    '14:10 23:8 33:6 41:8 52:9 62:9 72:7 77:7 92:8 102:6 110:4 120:9 129:9 132:9 149:7 162:6 166:6 178:6 190:10',
    '14:10 23:10 33:10 43:10 52:10 62:10 70:10 81:8 90:10 100:5 109:10 118:10 128:8 138:10 148:10 157:8 167:10 176:7',
    '13:10 22:10 30:10 40:10 49:10 57:10 64:8 75:10 84:10 91:10 101:10 110:10 119:5 128:8 137:10 143:10 154:7 160:10 172:10 181:6',
    '14:10 24:10 35:8 45:10 55:10 66:10 76:10 86:10 96:10 104:10 116:7 127:10 137:8 147:10 157:10 168:8 178:7',
    '13:10 22:10 31:10 38:8 44:10 49:10 59:10 66:10 71:7 76:5 85:10 94:10 103:10 108:10 113:7 119:6 124:7 130:10 139:10 148:10',
  ];
  built.forEach((b, i) => assert.equal(loose(b).join(' '), want[i], `level ${i}`));
});

test('loose coins, coin boxes and one-coin bricks make 100 small coins, the box coins where they hang', () => {
  const boxCoins = built.map((b) => Object.entries(b.items)
    .filter(([cell, item]) => {
      const [x, y] = cell.split(',').map(Number);
      const c = b.rows[y][x];
      return c === 'M' || (c === '?' && item === 'coin');
    })
    .map(([cell]) => { const [x, y] = cell.split(',').map(Number); return `${x},${y + 1}`; }).sort());
  assert.deepEqual(boxCoins, [['125,8'], ['167,9', '58,5'], [], ['139,9', '22,9', '75,5'], []]);
  const total = built.reduce((n, b) => n + loose(b).length, 0) + boxCoins.flat().length;
  assert.equal(total, 100);
});

test('no loose coin sits in a wall, over nothing, or in the boss arena', () => {
  for (const b of built) {
    for (const cell of loose(b)) {
      const [x, y] = cell.split(':').map(Number);
      const below = b.rows[y + 2][x];
      assert.ok(b.rows[y + 1][x] === '.' && (SOLID.has(below) || below === '='), `${b.name} ${cell}`);
      if (b.bossArena) assert.ok(x < b.bossArena.x0);
    }
  }
});

test('every call builds a fresh, identical record', () => {
  const a = LEVELS[1]();
  const b = LEVELS[1]();
  assert.notEqual(a.rows, b.rows);
  assert.notEqual(a.rows[3], b.rows[3]);
  assert.deepEqual(JSON.parse(JSON.stringify(a)), JSON.parse(JSON.stringify(b)));
});

test('the level records carry their names, keys and specials', () => {
  assert.deepEqual(built.map((b) => [b.key, b.name, b.en, b.theme, b.w, b.music]), [
    ['1-3', '1-1', 'Chanukah Street', 'sky', 208, 'sky'],
    ['1-2', '1-2', 'Florida', 'hills', 196, 'sky'],
    ['1-4', '1-3', 'Up in the Sky', 'fort', 200, 'fort'],
    ['1-1', '1-4', 'Larkmoor Street', 'hills', 200, 'level'],
    ['1-5', '1-5', 'Castle', 'temple', 192, 'boss'],
  ]);
  assert.ok(built.every((b) => b.time === 300 && b.start.x === 3 && b.start.y === 12 && b.yi));
  assert.deepEqual(built[1].ostrel, { x: 1432, gate: 1576, boxes: [{ x: 87, y: 8, c: 'D' }, { x: 90, y: 8, c: 'W' }] });
  assert.equal(built[1].rows[8][90], '.');
  assert.deepEqual(built[2].plane, { sky: true });
  assert.deepEqual(built[4].bossArena, { x0: 149, x1: 191 });
  assert.deepEqual(built.map((b) => b.pipes.filter((p) => p.to).map((p) => p.to)), [
    ['sedra', 'paint', 'swings', 'dancestage'],
    ['simcha', 'twirlan', 'chomp'],
    ['dips', 'teppofilm', 'hgallery'],
    ['toystore', 'throne', 'copyroom', 'tiblo'],
    [],
  ]);
});

test('every hint sign stands on firm ground, clear of walls', () => {
  const bad = [];
  for (const b of built) {
    for (const s of b.signs) if (!SOLID.has(b.rows[s.y][s.x]) || SOLID.has(b.rows[s.y - 1][s.x])) bad.push(`${b.key} column ${s.x}`);
  }
  assert.deepEqual(bad, []);
});
