// Level 1-4, "Larkmoor Street": the family's own street, with the turn-around box and the ladder to the roof.
import { B } from './builder.js';
import { hint } from './hints.js';

export function larkmoorStreet() {
  const b = B(200, 'hills');
  Object.assign(b, {
    key: '1-1', name: '1-4', yi: 'לארקמור גאס', en: 'Larkmoor Street',
    time: 300, music: 'level', start: { x: 3, y: 12 },
  });
  b.g(0, 62).g(66, 104).g(108, 150).g(156, 199);
  hint(b, 4, 'bricks');
  hint(b, 56, 'run');
  hint(b, 110, 'jump');

  b.q(14, 8, 'mega', '?')
    .r(19, 8, 'B?B?B').q(20, 8, 'grow').q(22, 8, 'coin')
    .q(21, 4, 'mini', '?')
    .q(66, 8, '1up', '?')
    .q(101, 8, 'grow', '?').q(102, 8, 'fire', '?')
    .r(139, 8, '?B?').q(139, 8, 'coin').q(141, 8, 'star');

  b.col(28, 10).col(46, 8);
  b.set(70, 8, 'F').fill(72, 8, 78, 8, 'B').r(74, 4, 'BMB').q(75, 4, 'multi');
  b.set(122, 8, 'L');
  b.fill(112, 9, 116, 10, 'S');
  b.fill(126, 9, 126, 11, 'S').fill(133, 9, 133, 11, 'S').fill(127, 9, 132, 9, 'B');
  b.stairs(92, 3).stairs(158, 6).stairs(176, 4).fill(164, 6, 165, 11, 'S');

  b.coins(72, 7, 7).coins(127, 8, 6).coins(112, 8, 4);

  // no soldier walks the stretch before the toy store's pipe mouth, where a player stops to go in
  [24, 41, 43, 86, 88, 122, 147, 170, 173].forEach((x) => b.e('soldier', x));
  b.e('hoplite', 80).e('hoplite', 143);
  // the flyer bobs over the stone block, clear of the way up to the roof-ladder box
  b.e('flyer', 113, 8);

  b.side(35, 10, 2, { to: 'toystore' })
    .pipe(59, 10, { to: 'throne' })
    .pipe(136, 10, { to: 'copyroom' })
    .pipe(167, 10, { to: 'tiblo' })
    .pipe(50, 10).pipe(97, 10);

  return b.e('check', 100).e('flag', 186).e('gate', 191);
}
