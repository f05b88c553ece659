// The street across from the family's house, reached by the turn-around box: a yeshiva's façade over a
// plain street with one more turn-around box to go back.
import { B } from '../levels/builder.js';
import { wall } from './room.js';

export const STREET_ROOMS = {
  yeshiva415: {
    en: '415 Larkmoor St · Ohrvale Yeshiva', yi: '415 לארקמור סט · אורוועיל ישיבה', theme: 'street415', music: 'level',
    bgImage: null, bg: wall('#6ec6ff', '#bfe9ff'),
    // The façade picture, its ground line as a share of its height, its drawn height and the sky behind it.
    street: { img: 'assets/yeshiva/larkmoor415.webp', ground: 680 / 720, h: 190, sky: ['#5f8fcb', '#c9dcef', '#f4dcb8'] },
    door: { x0: 516, x1: 552, y0: 157, y1: 190 },
    build: () => {
      const b = B(55, 'street415').g(0, 54).set(27, 8, 'F').coins(9, 9, 3).coins(44, 9, 3);
      b.start = { x: 30, y: 12 };
      return b;
    },
  },
};
