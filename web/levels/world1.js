// World 1's five levels in play order; each entry builds a fresh, coin-spread level record.
import { chanukahStreet } from './chanukah-street.js';
import { florida } from './florida.js';
import { upInTheSky } from './up-in-the-sky.js';
import { larkmoorStreet } from './larkmoor-street.js';
import { castle } from './castle.js';
import { spreadCoins } from './spread.js';

export const LEVELS = [chanukahStreet, florida, upInTheSky, larkmoorStreet, castle]
  .map((level) => () => spreadCoins(level()));
