// Level 1-5, "Castle": a run over lava on islands, pillars and lifts, then the boss arena.
import { B } from './builder.js';
import { hint } from './hints.js';

export function castle() {
  const b = B(192, 'temple');
  Object.assign(b, {
    key: '1-5', name: '1-5', yi: 'דער שלאס', en: 'Castle',
    time: 300, music: 'boss', start: { x: 3, y: 12 }, bossArena: { x0: 149, x1: 191 },
  });
  b.g(0, 24).g(28, 33).g(42, 50).g(59, 66).g(85, 96).g(103, 110).g(127, 191);
  hint(b, 22, 'lava');

  b.q(8, 8, 'grow', '?').set(12, 8, 'B').q(17, 6, 'mega', '?')
    .q(63, 8, 'grow', '?').q(64, 8, 'fire', '?')
    .set(88, 8, 'B').q(133, 8, 'grow', '?');

  b.fill(37, 10, 38, 13, 'S').fill(70, 9, 71, 13, 'S').fill(80, 9, 81, 13, 'S').fill(75, 7, 76, 13, 'S')
    .fill(113, 9, 114, 9, 'S').fill(118, 8, 119, 8, 'S').fill(123, 9, 124, 9, 'S');

  b.coins(28, 11, 6).coins(42, 11, 8).coins(113, 8, 2).coins(118, 7, 2).coins(123, 8, 2);

  b.e('lift', 52, 10, { dx: 3, len: 3 }).e('lift', 98, 9, { dy: 3, len: 3 });
  b.e('soldier', 47).e('soldier', 94).e('soldier', 139).e('hoplite', 90).e('flyer', 108, 8);
  b.e('check', 62);

  // The arena: a gate column passable underneath, the far wall, two ledges and the boss.
  b.fill(148, 0, 148, 9, 'S').fill(191, 0, 191, 11, 'S')
    .fill(158, 8, 160, 8, '=').fill(178, 8, 180, 8, '=');
  return b.e('boss', 180);
}
