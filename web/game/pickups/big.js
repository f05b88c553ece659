// Big gold coins: the table of the 18 by level, paying one once, the room coin's place, appearance and
// pick-up, the interface the 3D places call (GH_BIG), and the level-lock queries of the world map.
import { P, LV, game } from '../state.js';
import { save, writeSave } from '../flow/save.js';
import { coinMemory, credit } from './coins.js';
import { famOn } from '../actors/vocab.js';
import { sfx } from '../actors/sound.js';
import { sparkle, pop } from '../actors/fx.js';
import { failedPlaceCoins } from '../places/failed.js';

export const BIG_VALUE = 5;
export const BIG_R = 18;
export const BIG_BY_KEY = {
  '1-1': ['toystore', 'throne', 'copyroom', 'roof338', 'classroom', 'tiblo'],
  '1-2': ['simcha', 'twirlan', 'chomp', 'pool'],
  '1-3': ['sedra', 'paint', 'swings', 'dancestage'],
  '1-4': ['dips', 'hgallery', 'plane', 'teppofilm'],
  '1-5': [],
};
export const BIG_IDS = Object.values(BIG_BY_KEY).flat();
// Names of the coins that are not in a room of the room table.
export const BIG_PLACE_NAMES = { roof338: 'Sukka roof', classroom: 'Yeshiva class', pool: 'Pool yard', plane: 'Skylark Airways' };
// Rooms whose coin floats right over the exit pipe.
const OVER_PIPE = new Set(['swings', 'tiblo', 'throne', 'dancestage']);

// The saved map of big coins of the mode being played.
function savedBig() {
  if (famOn()) return (save.fam.big ||= {});
  return (save.big ||= {});
}

export const bigHas = (id) => !!(id && coinMemory().big[id]);
export const bigCount = () => BIG_IDS.filter(bigHas).length;

// Pays a big coin once per page load; returns whether it was paid.
export function bigTake(id) {
  if (!id || bigHas(id)) return false;
  savedBig()[id] = 1;
  coinMemory().big[id] = 1;
  credit(BIG_VALUE);
  writeSave();
  sfx('coin');
  setTimeout(() => sfx('oneup'), 160);
  return true;
}

// The room's big coin {id, x, y, shown, t} (centre in world pixels), or null outside big-coin rooms.
export function roomBigCoin(L = LV) {
  if (!L || !L.room || !BIG_IDS.includes(L.room)) return null;
  const exit = (L.pipes || []).find((p) => p.exit);
  let x, y;
  if (exit && OVER_PIPE.has(L.room)) { x = 16 * (exit.x + exit.w / 2); y = 16 * exit.y - 22; }
  else { x = 16 * (exit ? exit.x - 2 : L.w - 8); y = 118.4; }
  return { id: L.room, x, y, shown: false, t: 0 };
}

// The coin of the room being played, placed on first use.
function roomCoin() {
  if (!LV) return null;
  if (LV.bigCoin === undefined) LV.bigCoin = roomBigCoin(LV);
  return LV.bigCoin;
}

// The room's show lets its big coin appear (never again once taken).
export function bigShow() {
  const c = roomCoin();
  if (!c || c.shown || bigHas(c.id)) return;
  c.shown = true;
  sparkle(c.x, c.y, 22);
  sfx('appear');
}

// One step of the room's coin: it bobs, and the player takes it by coming within BIG_R of its centre.
export function bigStep(dt) {
  const c = roomCoin();
  if (!c || !c.shown || !P || P.dead) return;
  c.t += dt;
  const cy = c.y + 2 * Math.sin(2.4 * c.t);
  const nx = Math.max(P.x, Math.min(c.x, P.x + P.w)), ny = Math.max(P.y, Math.min(cy, P.y + P.h));
  if (Math.hypot(nx - c.x, ny - cy) >= BIG_R) return;
  collect(c, cy);
}

// Takes the room's coin for the player wherever they stand (a show where the player never walks), if it
// is shown and can still be taken.
export function bigCollect() {
  const c = roomCoin();
  if (c && c.shown) collect(c, c.y);
}

function collect(c, cy) {
  c.shown = false;
  if (!bigTake(c.id)) return;
  sparkle(c.x, cy, 24);
  pop('+5', c.x, cy);
  bigBanner();
}

// The banner of a big coin just taken, with the count found so far.
export function bigBanner() {
  const n = bigCount();
  game.banner = { yi: `א גרויסע גאלד־מטבע! +5 געלט  (${n}/18)`, en: `A big gold coin! +5 gelt  (${n}/18)`, t: 0 };
}

// ---- level-lock queries of the world map ----
const levelKeyOf = (slot) => {
  const levels = globalThis.GH_LEVELS;
  try { return levels && levels[slot] ? levels[slot]().key : null; } catch { return null; }
};
const keyCache = [];
const slotKey = (slot) => (slot in keyCache ? keyCache[slot] : (keyCache[slot] = levelKeyOf(slot)));

export const bigIdsOf = (slot) => BIG_BY_KEY[slotKey(slot)] || [];
const found = (id) => bigHas(id) || !!savedBig()[id];
// The coins still missing at slot for the level lock: the coins of places that could not open on this page
// are left out, so such a machine never locks the family out.
export const bigMissing = (slot) => {
  const failed = failedPlaceCoins();
  return bigIdsOf(slot).filter((id) => !found(id) && !failed.includes(id));
};
export const bigAllFound = (slot) => bigMissing(slot).length === 0;
export const bigMissingText = (n) => (n <= 0 ? '' : n === 1 ? '1 big coin' : `${n} big coins`);

// How many levels the map shows open: all in Single Player; in Family Play the family's opened levels,
// but none past the first that still misses a big coin.
export function mapUnl() {
  const total = (globalThis.GH_LEVELS || []).length || 5;
  if (!famOn()) return total;
  const fam = save.fam;
  const u = Number.isInteger(fam.unl) ? fam.unl : (fam.level || 0) + 1;
  for (let j = 0; j <= u - 2; j++) if (!bigAllFound(j)) return j + 1;
  return u;
}

// The interface the 3D places call.
export const GH_BIG = {
  value: BIG_VALUE,
  ids: BIG_IDS,
  byKey: BIG_BY_KEY,
  has: bigHas,
  hide: bigHas,
  take: bigTake,
  count: bigCount,
  at: () => { const c = roomCoin(); return c ? { x: c.x, y: c.y } : null; },
  shown: () => !!(roomCoin() && LV.bigCoin.shown),
};
