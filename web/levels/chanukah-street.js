// Level 1-1, "Chanukah Street": a snowy street at golden hour broken into islands, lifts and ledges over the gaps.
import { B } from './builder.js';
import { hint } from './hints.js';

export function chanukahStreet() {
  const b = B(208, 'sky');
  Object.assign(b, {
    key: '1-3', name: '1-1', yi: 'חנוכה גאס', en: 'Chanukah Street',
    time: 300, music: 'sky', start: { x: 3, y: 12 },
  });
  b.g(0, 18).g(190, 207)
    .g(52, 62, 11).g(120, 132, 11) // the MINI pipe at 55 stands three tiles in from its island's edge
    .g(92, 98, 10).g(170, 180, 10);
  hint(b, 4, 'move');
  hint(b, 17, 'run');

  b.q(8, 8, 'grow', '?').q(11, 8, 'mini', '?')
    .r(56, 7, 'B?B').q(57, 7, 'mega')
    .q(97, 4, 'grow', '?').set(98, 4, 'B')
    .q(109, 2, 'star', '?')
    .fill(123, 7, 127, 7, 'B').q(125, 7, 'multi', 'M')
    .q(172, 6, '1up', '?');

  b.fill(22, 10, 26, 10, '=').fill(30, 8, 34, 8, '=').fill(38, 10, 41, 10, '=')
    .fill(72, 9, 77, 9, '=').fill(102, 8, 104, 8, '=').fill(108, 6, 110, 6, '=')
    .fill(114, 8, 116, 8, '=').fill(148, 9, 151, 9, '=').fill(162, 8, 166, 8, '=');

  b.coins(22, 9, 5).coins(30, 7, 5).coins(72, 8, 6).coins(148, 8, 3);

  b.e('lift', 44, 9, { dx: 5, len: 3 }).e('lift', 66, 8, { dy: 3, len: 3 })
    .e('lift', 82, 10, { dx: 4, len: 3 }).e('lift', 136, 9, { dx: 6, len: 2 })
    .e('lift', 156, 7, { dy: 4, len: 3 }).e('lift', 183, 9, { dx: 3, len: 3 });

  b.e('soldier', 13).e('soldier', 126, 11).e('soldier', 176, 10)
    .e('hoplite', 60, 11).e('hoplite', 130, 11)
    .e('flyer', 36, 8).e('flyer', 80, 7).e('flyer', 86, 9).e('flyer', 112, 5).e('flyer', 152, 8);

  b.pipe(15, 10, { to: 'sedra' })
    .pipe(55, 10, { to: 'paint', mini: true })
    .pipe(97, 8, { to: 'swings' })
    .pipe(178, 8, { to: 'dancestage' });

  return b.e('check', 95, 10).stairs(191, 3).e('flag', 195).e('gate', 200);
}
