// Family Play: every member but one gets one life in a fixed turn order, the family's own progress in
// save.fam, starting, leaving and resetting it, a member going out, and the member whose turn it is.
import { game, newGame, setGame, COINSESS } from '../state.js';
import { save, writeSave, linkFamOnce, newFamilyEra } from './save.js';
import { go } from '../core/scenes.js';
import { isRecord } from '../core/util.js';
import { CHARS, FAM_ORDER, charPlace } from '../actors/chars.js';
import { famOn } from '../actors/vocab.js';

export { famOn };

const FAM_COINS = ['fsc', 'fxc', 'fbig'];

// The id of the member whose turn `turn` is (turn mod the order's length, never negative).
export function famMemberId(turn) {
  const n = FAM_ORDER.length, t = Number.isInteger(turn) ? turn : 0;
  return FAM_ORDER[((t % n) + n) % n];
}
// The roster place of the member whose turn it is.
export const famIdx = (turn) => charPlace(famMemberId(turn));
const turnNow = () => (save.fam && Number.isInteger(save.fam.turn) ? save.fam.turn : 0);

// A member's own gelt in the family's game (0 when none).
export const famGelt = (id) => (save.fam && isRecord(save.fam.coins) ? Number(save.fam.coins[id]) || 0 : 0);
// The gelt of the member whose turn it is.
export const famMine = () => famGelt(famMemberId(turnNow()));
// All members' gelt together.
export const famTotal = () => FAM_ORDER.reduce((sum, id) => sum + famGelt(id), 0);

// Whether a family game is saved: done, past the first level or turn, any gelt, or any coin taken.
export function famHasSaved() {
  const fam = save.fam;
  if (!isRecord(fam)) return false;
  if (fam.done || fam.level > 0 || fam.turn > 0 || famTotal() > 0) return true;
  return FAM_COINS.some((k) => Object.keys(COINSESS[k]).length > 0);
}

// A fresh family record, keeping the old one's coins and score.
function freshRecord(old) {
  return {
    turn: 0, level: 0, big: {}, doneL: {},
    coins: old && isRecord(old.coins) ? old.coins : {},
    score: old && Number(old.score) > 0 ? Number(old.score) : 0,
  };
}

// Starts the run of the member whose turn it is: one life, the family's score, no gelt, form or checkpoint.
function startFamilyRun() {
  setGame(newGame());
  game.started = true;
  game.lives = 1;
  game.score = save.fam.score || 0;
  game.gelt = 0;
  game.carryForm = 0;
  game.check = null;
}

// Starts or continues Family Play (fresh: a new record keeping coins and score), then the flashback film or
// the map. The family's session coin records are linked into the stored record every time.
export function famBegin(fresh, film) {
  if (!famOn()) save.single = save.char;
  if (fresh || !isRecord(save.fam)) {
    save.fam = freshRecord(save.fam);
    newFamilyEra();
  }
  const fam = save.fam;
  fam.on = true;
  fam.done = false;
  if (!Number.isInteger(fam.turn)) fam.turn = 0;
  if (!Number.isInteger(fam.level)) fam.level = 0;
  save.char = famIdx(fam.turn);
  linkFamOnce();
  startFamilyRun();
  if (!Number.isInteger(fam.unl)) fam.unl = fam.level + 1;
  writeSave();
  go(film ? 'famintro' : 'map');
}

// Puts the Single Player's pick back and marks the run not started.
function backToSingle() {
  if (Number.isInteger(save.single) && save.single >= 0 && save.single < CHARS.length) save.char = save.single;
  game.started = false;
}

// Leaves Family Play, keeping its record.
export function famLeave() {
  if (isRecord(save.fam)) save.fam.on = false;
  backToSingle();
  writeSave();
}

// "New game": leaves Family Play, drops its record and empties its coin memory (stored as empty too).
export function famReset() {
  if (famOn()) famLeave();
  save.fam = null;
  newFamilyEra();
  for (const k of FAM_COINS) for (const key of Object.keys(COINSESS[k])) delete COINSESS[k][key];
  save.famOnce = { fsc: COINSESS.fsc, fxc: COINSESS.fxc, fbig: COINSESS.fbig };
  writeSave();
}

// A member's death has played out: the next member takes over the same level from its checkpoint.
// passed: the member handed over of their own choice (gentle play, where nobody is ever out).
export function famOut(passed = false) {
  const fam = save.fam, out = save.char;
  fam.turn = turnNow() + 1;
  save.char = famIdx(fam.turn);
  fam.score = game.score;
  writeSave();
  game.lives = 1;
  go('famnext', { slot: game.level, out, passed });
}
