// Level 1-2, "Florida": a street of villas and palms with the family's house, a wall-jump shaft and a brick vault.
import { B } from './builder.js';
import { hint } from './hints.js';

export function florida() {
  const b = B(196, 'hills');
  Object.assign(b, {
    key: '1-2', name: '1-2', yi: 'פלארידע', en: 'Florida',
    time: 300, music: 'sky', start: { x: 3, y: 12 },
    // The family's house: its centre and side gate in world pixels, and the boxes of its set piece.
    ostrel: { x: 89 * 16 + 8, gate: 98 * 16 + 8, boxes: [{ x: 87, y: 8, c: 'D' }, { x: 90, y: 8, c: 'W' }] },
  });
  b.g(0, 40).g(43, 70).g(75, 118).g(124, 160).g(166, 195);

  b.q(10, 8, 'mega', '?').q(11, 8, 'grow', '?')
    .fill(20, 4, 29, 4, 'B').fill(24, 8, 29, 8, 'B')
    .fill(51, 4, 57, 4, 'B').q(58, 4, 'multi', 'M')
    .q(66, 8, 'mini', '?')
    .r(106, 8, 'B?B').q(107, 8, 'star')
    .q(126, 8, 'grow', '?').set(127, 8, 'B')
    .fill(166, 8, 171, 8, 'B').q(167, 8, 'coin', '?').q(170, 8, '1up', '?');

  b.col(34, 9);
  b.fill(44, 3, 45, 7, 'S').fill(49, 4, 50, 11, 'S');
  hint(b, 40, 'wallJump');
  b.fill(75, 8, 80, 8, 'B').fill(78, 10, 83, 11, 'B');
  b.set(87, 8, 'D');
  b.fill(94, 9, 96, 11, 'S').fill(100, 7, 102, 11, 'S').fill(120, 9, 122, 9, '=');
  b.fill(132, 8, 140, 8, 'B').fill(132, 9, 132, 11, 'B').fill(140, 9, 140, 11, 'B');
  b.fill(144, 8, 146, 8, '^').fill(144, 9, 146, 11, 'S');
  // the stairs run on into the tall pipe before the flag, with no one-tile slot between them to fall into
  b.stairs(174, 5).fill(179, 7, 179, 11, 'S');

  b.coins(20, 3, 10).coins(51, 3, 8);

  [16, 18, 56, 60, 86, 88, 90, 150].forEach((x) => b.e('soldier', x));
  // one hoplite walks the stretch before the short pipe, and a kerb stone turns it two tiles short of the
  // pipe, so the pipe and the ground before it stay free
  [30, 64, 110].forEach((x) => b.e('hoplite', x));
  b.set(113, 11, 'S');
  b.e('flyer', 154, 9);

  b.pipe(37, 10, { to: 'simcha' })
    .pipe(116, 11, { to: 'twirlan' })
    .side(128, 10, 2, { to: 'chomp' })
    .pipe(68, 10).pipe(157, 10).pipe(180, 7);

  return b.e('check', 125).e('flag', 184).e('gate', 189);
}
