// Level 1-3, "Up in the Sky": banks of cloud with storm clouds, a pound chamber and the cloud ladder to the plane.
import { B } from './builder.js';
import { hint } from './hints.js';

export function upInTheSky() {
  const b = B(200, 'fort');
  Object.assign(b, {
    key: '1-4', name: '1-3', yi: 'אויבן אין הימל', en: 'Up in the Sky',
    time: 300, music: 'fort', start: { x: 3, y: 12 }, plane: { sky: true },
  });
  b.g(0, 30).g(34, 64).g(70, 120).g(126, 160).g(166, 199);
  b.fill(14, 11, 15, 11, '^').fill(20, 11, 21, 11, '^').fill(92, 11, 95, 11, '^')
    .fill(144, 11, 148, 11, '^').fill(143, 8, 149, 8, '=');

  b.q(8, 8, 'grow', '?')
    .r(56, 8, 'B?B').q(57, 8, 'mega')
    .q(100, 8, 'grow', '?').q(101, 8, 'fire', '?')
    .q(110, 8, 'mini', '?').fill(111, 8, 112, 8, 'B')
    .q(150, 4, '1up', '?');

  b.fill(36, 5, 48, 5, 'S').fill(40, 6, 44, 8, 'B').fill(60, 10, 64, 11, 'S');
  // The pound chamber: a brick floor over an empty cellar, reached only by pounding through it; its sign
  // stands at its foot, on the first ground past the lift.
  b.fill(72, 6, 80, 6, 'S').fill(72, 7, 72, 11, 'S').fill(80, 7, 80, 9, 'S').fill(73, 9, 79, 9, 'B');
  hint(b, 71, 'pound');
  b.fill(91, 8, 93, 8, '=').fill(95, 7, 99, 7, '=');
  b.fill(114, 9, 116, 10, 'S').fill(118, 7, 120, 11, 'S');
  b.set(157, 8, 'Q');
  b.stairs(152, 4).stairs(178, 5);

  b.coins(36, 4, 13).coins(95, 6, 5).coins(143, 7, 2);

  b.e('lift', 65, 10, { dx: 2, len: 3 }).e('lift', 121, 8, { dy: 3, len: 3 }).e('lift', 161, 9, { dx: 2, len: 3 });
  [23, 52, 134, 138, 174].forEach((x) => b.e('hoplite', x));
  [29, 46, 104, 107, 171].forEach((x) => b.e('soldier', x));
  b.e('flyer', 100, 8).e('flyer', 140, 8);

  b.pipe(25, 10, { to: 'dips' })
    .pipe(86, 10, { to: 'teppofilm' })
    .side(128, 10, 2, { to: 'hgallery' })
    .pipe(168, 10);

  return b.e('check', 89).e('flag', 188).e('gate', 193);
}
