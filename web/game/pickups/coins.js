// Small coins: paying them, the once-only memory of taken cells per place, and the level-load steps that
// hang box coins out under their boxes and take away the coins already taken.
import { LV, COINSESS, game } from '../state.js';
import { save, writeSave } from '../flow/save.js';
import { tile, setTile } from '../world/tiles.js';
import { FAM_ORDER } from '../actors/chars.js';
import { famOn } from '../actors/vocab.js';
import { sfx } from '../actors/sound.js';

const cellKey = (x, y) => `${x},${y}`;

// The session coin records of the mode being played.
export const coinMemory = () => (famOn()
  ? { sc: COINSESS.fsc, xc: COINSESS.fxc, big: COINSESS.fbig }
  : { sc: COINSESS.sc, xc: COINSESS.xc, big: COINSESS.big });

// The key that small coins of the place being played are stored under.
export const placeKey = (L = LV) => (L.room ? `room:${L.room}` : L.key || L.name);

// The taken cells ("x,y" → 1) of the place being played, in the mode being played.
export function takenCells(create = true) {
  const sc = coinMemory().sc, key = placeKey();
  if (!sc[key] && create) sc[key] = {};
  return sc[key] || {};
}

// Adds n gelt to the current family member's own count (Family Play only; the caller writes the save).
export function famAdd(n) {
  const fam = save.fam;
  if (!fam || !fam.on) return;
  const turn = Number.isInteger(fam.turn) ? fam.turn : 0;
  const id = FAM_ORDER[((turn % FAM_ORDER.length) + FAM_ORDER.length) % FAM_ORDER.length];
  if (!fam.coins || typeof fam.coins !== 'object') fam.coins = {};
  fam.coins[id] = (fam.coins[id] || 0) + n;
}

// Raises every count a payment of n gelt raises; the caller writes the save once after it.
export function credit(n) {
  game.gelt += n;
  save.gelt = (save.gelt || 0) + n;
  famAdd(n);
}

// Pays one small coin. Nothing on a room's replay visit or when silent. With a cell (tx, ty), mapped
// through the level's box-coin aliases, a cell already taken pays nothing and a new one is marked taken.
// The save is written once, after the counts are raised. Returns whether the coin was paid.
export function getCoin(x, y, silent, tx, ty) {
  if (LV.replay || silent) return false;
  if (tx != null) {
    const raw = cellKey(tx, ty);
    const key = (LV.coinAlias && LV.coinAlias[raw]) || raw;
    const taken = takenCells();
    if (taken[key]) return false;
    taken[key] = 1;
  }
  credit(1);
  writeSave();
  sfx('coin');
  return true;
}

// Whether a box's stored item is a coin (an M brick always gives one).
const coinBox = (c, item) => c === 'M' || (c === '?' && (!item || item === 'coin'));

// Level load: every coin box with air right under it becomes a plain brick with a loose coin hanging
// under it, keyed by the box's cell.
export function hangBoxCoins() {
  LV.coinAlias = {};
  if (LV.room) return;
  for (let y = 0; y < LV.h; y++) {
    for (let x = 0; x < LV.w; x++) {
      if (!coinBox(tile(x, y), LV.items[cellKey(x, y)]) || tile(x, y + 1) !== '.' || y + 1 >= LV.h) continue;
      setTile(x, y, 'B');
      setTile(x, y + 1, 'o');
      LV.coinAlias[cellKey(x, y + 1)] = cellKey(x, y);
    }
  }
}

// Level or room load: the coins already taken here are removed. In Family Play a taken coin box that
// was not hung out is spent; in Single Player it stays a box that pops its coin without paying.
export function dropTakenCoins() {
  const taken = takenCells(false);
  const alias = LV.coinAlias || {};
  for (const [hang, box] of Object.entries(alias)) if (taken[box]) setTile(...hang.split(',').map(Number), '.');
  const fam = famOn();
  for (const key of Object.keys(taken)) {
    const [x, y] = key.split(',').map(Number);
    const c = tile(x, y);
    if (c === 'o' || c === 'l') setTile(x, y, '.');
    else if (fam && coinBox(c, LV.items[key])) setTile(x, y, 'U');
  }
}
