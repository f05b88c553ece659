// The repeatable random sequence: the Park–Miller minimal standard and its value range.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { seeded } from './util.js';

test('seeded follows the minimal standard sequence and stays in [0, 1)', () => {
  const r = seeded(1);
  let v = 0;
  for (let i = 0; i < 10000; i++) {
    v = r();
    assert.ok(v >= 0 && v < 1);
  }
  assert.equal(v, (1043618065 - 1) / 2147483646); // the published check value after 10,000 draws from 1
  assert.equal(seeded(3)(), (3 * 16807 - 1) / 2147483646);
  assert.deepEqual([seeded(7)(), seeded(7)()], [seeded(7)(), seeded(7)()]);
});
