// The page-address switches and the fixed star field of the menus.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startSwitch, arenaSwitch } from './switches.js';
import { starField } from './backdrop.js';

test('the start-up switch of a page address', () => {
  const cases = [
    ['', { scene: 'title' }],
    ['?boss', { scene: 'title' }],
    ['?boss=&finale=', { scene: 'title' }],
    ['?boss=1', { boss: true }],
    ['?finale=1&boss=1', { boss: true }],
    ['?finale=1', { finale: { t: 0, tapToStart: true, famTotals: false } }],
    ['?finale=1&t=30&auto=1', { finale: { t: 30, tapToStart: false, famTotals: false } }],
    ['?finale=yes&t=12.5&famend=1&auto=', { finale: { t: 12.5, tapToStart: true, famTotals: true } }],
    ['?finale=1&t=soon', { finale: { t: 0, tapToStart: true, famTotals: false } }],
  ];
  for (const [search, want] of cases) assert.deepEqual(startSwitch(search), want, search);
});

test('only the exact arena=1 starts levels at the boss arena', () => {
  const cases = [['?arena=1', true], ['?x=2&arena=1', true], ['?arena=true', false], ['?arena', false], ['?arena=01', false], ['', false]];
  for (const [search, want] of cases) assert.equal(arenaSwitch(search), want, search);
});

test('the stars never move and stay in the upper part of the screen', () => {
  const a = starField(400, 200);
  assert.equal(a.length, 80);
  assert.deepEqual(starField(400, 200), a);
  for (const s of a) {
    assert.ok(s.x >= 0 && s.x < 400 && s.y >= 0 && s.y < 160 && s.a >= 0 && s.a < 1);
  }
  // The same seed draws the same stars on any screen, only stretched.
  assert.deepEqual(starField(800, 200).map((s) => s.x / 2), a.map((s) => s.x));
});
