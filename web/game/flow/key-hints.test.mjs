// The keys line beside texts that name controller buttons.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { keysFor } from './key-hints.js';
import { HINTS } from '../../levels/hints.js';

test('the keys of the named buttons, only while the keyboard is in use', () => {
  const cases = [
    [HINTS.run[1], 'keys', 'קלאווישן · Keys: B = Shift, Y = C'],
    [HINTS.jump[1], 'keys', 'קלאווישן · Keys: A = Z/Space'],
    [HINTS.bricks[1], 'keys', 'קלאווישן · Keys: A = Z/Space'],
    ['?נאכאמאל פרובירן · Try again? (A)', 'keys', 'קלאווישן · Keys: A = Z/Space'],
    [HINTS.wallJump[1], 'keys', ''],          // no button named
    ['Press X', 'keys', ''],                  // the X key is X
    [HINTS.run[1], 'pad', ''],
    [HINTS.run[1], 'touch', ''],
  ];
  for (const [text, source, want] of cases) assert.equal(keysFor(text, source), want, `${text} (${source})`);
});
