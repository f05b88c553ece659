// Texts that name buttons, said with the keyboard's keys only while the keyboard is in use.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withKeys } from './key-hints.js';
import { HINTS } from '../../levels/hints.js';

test('button names become the keyboard keys only while the keyboard is in use', () => {
  const cases = [
    [HINTS.run[1], 'keys', 'Hold Shift or C to run'],
    [HINTS.run[0], 'keys', 'האלט Shift אדער C צו לויפן'],
    [HINTS.move[1], 'keys', '← → = walk · Z/Space or X = jump'],
    [HINTS.bricks[1], 'keys', 'Down + Z/Space breaks bricks'],
    ['נאכאמאל פרובירן? · Try again? (A)', 'keys', 'נאכאמאל פרובירן? · Try again? (Z/Space)'],
    [HINTS.wallJump[1], 'keys', HINTS.wallJump[1]], // no button named
    ['Press X', 'keys', 'Press X'],                  // the X key is X
    ['Arrows/WASD', 'keys', 'Arrows/WASD'],          // letters inside words stay
    [HINTS.run[1], 'pad', HINTS.run[1]],
    [HINTS.run[1], 'touch', HINTS.run[1]],
  ];
  for (const [text, source, want] of cases) assert.equal(withKeys(text, source), want, `${text} (${source})`);
});
