// Rooms of the family's home that no level's pipe reaches (the test warp enters them): coins, snacks and
// power-ups laid out to play in.
import { room, wall, photo } from './room.js';

// A ledge from x0 to x1 on row y with a row of `c` (coins or snacks) right above it.
const ledgeWith = (b, x0, x1, y, c = 'o') => b.fill(x0, y, x1, y, '=').fill(x0, y - 1, x1, y - 1, c);

// A stone block, bookshelf or chimney standing on the ground from row `top`, with a coin on each of its columns.
const blockWithCoins = (b, x0, x1, top, c) => b.fill(x0, top, x1, 11, c).coins(x0, top - 1, x1 - x0 + 1);

const home = (id, en, yi, theme, music, w, bg, build) => ({
  en, yi, theme, music, bgImage: photo(id), bg, build: () => build(room(w, theme)),
});

export const HOME_ROOMS = {
  kitchen: home('kitchen', "Bubby's Kitchen", 'דער באבעס קיך', 'kitchen', 'room_cozy', 40,
    wall('#fff1d6', '#ffd9a8', 'tiles', ['window', 'stove', 'pots', 'table']),
    (b) => {
      ledgeWith(b, 7, 11, 9, 'l');
      ledgeWith(b, 21, 25, 9, 'l');
      ledgeWith(b, 13, 18, 6, 'l');
      return b.q(15, 2, '1up', '?').coins(27, 7, 5).coins(27, 5, 5).q(29, 9, 'grow', '?');
    }),
  living: home('living', 'The Living Room', 'די שטוב מיט די ספרים', 'living', 'room_cozy', 42,
    wall('#2e5a4a', '#1d3d32', 'stripes', ['frames', 'lamp', 'couch']),
    (b) => {
      [[8, 9, 9], [13, 14, 7], [18, 19, 5], [23, 24, 7], [28, 29, 9]].forEach(([x0, x1, top]) => blockWithCoins(b, x0, x1, top, 'K'));
      return b.coins(11, 11, 1).coins(16, 11, 1).coins(21, 11, 1).coins(26, 11, 1)
        .q(18, 1, 'fire', '?')
        .r(33, 8, '?B?').q(33, 8, 'coin').q(35, 8, '1up');
    }),
  cellar: home('cellar', 'The Cellar', 'אונטן אין קעלער', 'cellar', 'room_cellar', 44,
    wall('#2a2018', '#15100b', 'stone', ['barrels', 'jars', 'bulb']),
    (b) => b.fill(0, 0, 43, 0, '#')
      .fill(7, 7, 13, 11, 'B').fill(8, 8, 12, 10, 'o')
      .q(10, 4, 'multi', 'M')
      .fill(17, 9, 23, 9, 'B').coins(17, 8, 7)
      .e('soldier', 21)
      .r(26, 8, 'B?B').q(27, 8, 'grow')
      // The coin vault: stone walls, a brick roof and a brick floor around four columns of coins.
      .fill(30, 5, 35, 5, 'B').fill(30, 6, 30, 11, 'S').fill(35, 6, 35, 11, 'S')
      .fill(31, 6, 34, 9, 'o').fill(31, 10, 34, 11, 'B')
      .r(31, 2, '??').q(31, 2, 'coin').q(32, 2, '1up')),
  roof: home('roof', 'Up on the Roof', 'אויפן דאך אונטער די שטערן', 'roof', 'room_night', 44,
    wall('#0b1033', '#2b2f6b', 'night', ['moon', 'stars', 'skyline']),
    (b) => {
      b.fill(9, 8, 10, 11, 'S').fill(30, 7, 31, 11, 'S');
      ledgeWith(b, 13, 16, 8);
      ledgeWith(b, 19, 22, 6);
      ledgeWith(b, 25, 28, 8);
      return b.q(21, 2, 'star', '?').coins(33, 9, 5).coins(34, 6, 3);
    }),
  toys: home('toys', 'The Toy Room', 'די צאצקע־שטוב', 'toys', 'room_toys', 42,
    wall('#ffe6f2', '#d8ecff', 'dots', ['shelf', 'train', 'blocks']),
    (b) => {
      [8, 14, 20, 26].forEach((x) => b.set(x, 11, 'J').set(x, 3, 'o'));
      return b.fill(10, 7, 12, 7, 'B').r(16, 6, 'B?B').q(17, 6, 'star').fill(22, 7, 24, 7, 'B')
        .coins(30, 9, 6).q(32, 6, 'mega', '?');
    }),
  clouds: home('clouds', 'Coin Heaven', 'דער גאלדענער הימל', 'clouds', 'room_heaven', 48,
    wall('#ffd76a', '#fff6d8', 'sky', ['clouds', 'sun']),
    (b) => {
      for (let i = 0; i < 6; i++) ledgeWith(b, 6 + 6 * i, 9 + 6 * i, i % 2 ? 6 : 9);
      return b.coins(6, 4, 30).coins(8, 2, 26).q(42, 7, '1up', '?');
    }),
  workshop: home('workshop', "Zeidy's Workshop", 'דעם זיידנס ווארשטאט', 'workshop', 'room_cozy', 42,
    wall('#5a4632', '#3a2c1e', 'planks', ['tools', 'bench']),
    (b) => {
      b.stairs(8, 3).stairs(11, 3, -1);
      blockWithCoins(b, 16, 18, 8, 'S');
      blockWithCoins(b, 22, 24, 6, 'S');
      return b.fill(26, 8, 30, 8, 'B').q(28, 8, 'multi', 'M').q(32, 8, 'fire', '?').coins(31, 11, 4);
    }),
  backyard: home('backyard', 'The Snowy Back Yard', 'דער הויף אין שניי', 'backyard', 'room_night', 40,
    wall('#1a2350', '#45508f', 'snow', ['house', 'snowman', 'moon']),
    (b) => {
      ledgeWith(b, 8, 10, 9);
      ledgeWith(b, 14, 16, 7);
      ledgeWith(b, 20, 22, 9);
      return b.coins(26, 10, 6).q(15, 3, '1up', '?').q(29, 8, 'grow', '?');
    }),
  dollhouse: home('dollhouse', 'Inside the Dollhouse', 'אין דער ליאלקע־שטיבל', 'dollhouse', 'room_mini', 40,
    wall('#ffd1e8', '#ffb3d6', 'flowers', ['window', 'spools']),
    (b) => {
      b.gap(8, 12, 11, true).gap(16, 22, 11, true).gap(26, 30, 11, true);
      ledgeWith(b, 9, 13, 5);
      ledgeWith(b, 18, 22, 4);
      return b.q(33, 7, '1up', '?');
    }),
  treasure: home('treasure', 'The Treasure Room', 'די אוצר־קאמער', 'treasure', 'room_mini', 40,
    wall('#1a1206', '#3a2a0a', 'stone', ['gold']),
    (b) => b.fill(7, 7, 30, 10, 'o').q(12, 3, 'multi', 'M').q(24, 3, 'multi', 'M').q(33, 7, '1up', '?')),
  cookiejar: home('cookiejar', 'Inside the Cookie Jar', 'אין דער קיכעלעך־סלוי', 'cookiejar', 'room_mini', 38,
    wall('#e8f6ff', '#c4e4f6', 'glass', ['crumbs']),
    (b) => {
      [[7, 10, 9], [13, 16, 7], [19, 22, 5], [25, 28, 7]].forEach(([x0, x1, y]) => ledgeWith(b, x0, x1, y, 'l'));
      return b.fill(8, 10, 30, 11, 'l').q(21, 1, '1up', '?');
    }),
};
