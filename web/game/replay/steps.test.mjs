// The recording's step text: runs read and written back, neighbouring runs of the same buttons merged in
// either direction, the menu buttons folded into the face buttons that share their keys, bad text refused.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { parseSteps, formatSteps, stepCount } from './steps.js';

test('runs read back as written, merged, in a fixed button order', () => {
  const runs = parseSteps(' B+right*30  right+B*10 -*5\nA*1 ');
  assert.deepEqual(runs, [{ buttons: ['right', 'B'], n: 40 }, { buttons: [], n: 5 }, { buttons: ['A'], n: 1 }]);
  assert.equal(stepCount(runs), 46);
  assert.equal(formatSteps(runs), 'right+B*40 -*5 A*1');
  assert.equal(formatSteps([{ buttons: ['mB', 'left'], n: 2 }, { buttons: ['B', 'left'], n: 3 }, { buttons: [], n: 0 }]), 'left+B*5');
  assert.deepEqual(parseSteps(''), []);
});

test('a malformed run or an unknown button is refused', () => {
  for (const bad of ['right', 'right*0', 'right*-2', 'jump*3', 'right+*3', '*4']) {
    assert.throws(() => parseSteps(bad), /recording/, bad);
  }
});
