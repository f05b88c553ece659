// The once-only memory of the extra coins of the 3D places and rooms (GH_FAMONCE): per page load in
// Single Player, kept in the save for good in Family Play.
import { writeSave } from '../flow/save.js';
import { coinMemory } from './coins.js';
import { famOn } from '../actors/vocab.js';

export const GH_FAMONCE = {
  on: famOn,
  has: (key) => !!coinMemory().xc[key],
  mark(key) {
    coinMemory().xc[key] = 1;
    if (famOn()) writeSave();
  },
};
