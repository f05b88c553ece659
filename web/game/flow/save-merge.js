// Joining two save records, for two windows of the game on one profile that store the record at nearly
// the same time: each window's progress (levels opened and finished, best scores, big coins, gelt, Family
// Play's finished levels, members' coins and taken coins) survives in the joined record, whichever of the
// two was stored last. A reset of the progress starts a new era (`era`), a new family game or "Start over"
// a new family era (`famEra`): a record of an older era never brings its progress back into a newer one.
import { isRecord } from '../core/util.js';

const rec = (v) => (isRecord(v) ? v : {});
const num = (v) => (typeof v === 'number' && Number.isFinite(v) ? v : 0);

// The era after `era`: the time now, and later than era in any case.
export const nextEra = (era) => Math.max(Date.now(), num(era) + 1);

const union = (a, b) => ({ ...rec(a), ...rec(b) });
const maxOf = (a, b) => Math.max(num(a), num(b));
// Per key, the larger number.
function maxEach(a, b) {
  const out = { ...rec(a) };
  for (const [k, v] of Object.entries(rec(b))) out[k] = maxOf(out[k], v);
  return out;
}
// Per level, the union of its taken tile keys.
function unionEach(a, b) {
  const out = { ...rec(a) };
  for (const [k, v] of Object.entries(rec(b))) out[k] = union(out[k], v);
  return out;
}

// The family part (fam and famOnce) of `into`, joined with `from`'s when both are of one family era.
function joinFamily(into, from) {
  if (num(from.famEra) > num(into.famEra)) {
    for (const k of ['fam', 'famOnce', 'famEra']) {
      if (k in from) into[k] = from[k];
      else delete into[k];
    }
    return;
  }
  if (num(from.famEra) < num(into.famEra)) return;
  if (isRecord(from.fam) && isRecord(into.fam)) {
    const a = from.fam, b = into.fam;
    into.fam = { ...b, turn: maxOf(a.turn, b.turn), doneL: union(a.doneL, b.doneL), coins: maxEach(a.coins, b.coins),
      big: union(a.big, b.big) };
    if ('unl' in a || 'unl' in b) into.fam.unl = maxOf(a.unl, b.unl);
  } else if (isRecord(from.fam) && !isRecord(into.fam)) {
    into.fam = from.fam;
  }
  if (isRecord(from.famOnce) || isRecord(into.famOnce)) {
    const a = rec(from.famOnce), b = rec(into.famOnce);
    into.famOnce = { ...b, fsc: unionEach(a.fsc, b.fsc), fxc: union(a.fxc, b.fxc), fbig: union(a.fbig, b.fbig) };
  }
}

// The joined record of `mine` (this window's) and `theirs` (just stored by another window): of one era,
// theirs with my progress joined in (the current run's lives, score, form, map place and choices are
// theirs); of two eras, the newer one whole. Neither record is changed; the result shares parts with both.
export function mergeSave(mine, theirs) {
  if (num(mine.era) !== num(theirs.era)) return num(mine.era) > num(theirs.era) ? mine : theirs;
  const out = { ...theirs };
  out.unlocked = maxOf(mine.unlocked, theirs.unlocked);
  out.done = union(mine.done, theirs.done);
  out.best = maxEach(mine.best, theirs.best);
  out.gelt = maxOf(mine.gelt, theirs.gelt);
  if (isRecord(mine.big) || isRecord(theirs.big)) out.big = union(mine.big, theirs.big);
  joinFamily(out, mine);
  return out;
}

// The text of a value with every record's keys in order, so equal records give equal text.
const canonical = (v) => JSON.stringify(v, (k, x) => (isRecord(x)
  ? Object.fromEntries(Object.keys(x).sort().map((key) => [key, x[key]])) : x));

// Whether the stored record lacks something of `mine` that joining would bring in (so this window should
// store its record again): progress it does not hold, or a newer era.
export const storedLacks = (stored, mine) => canonical(mergeSave(mine, stored)) !== canonical(stored);
