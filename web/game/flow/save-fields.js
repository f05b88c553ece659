// The known fields of the save record with their types and ranges. A record read from storage (or taken
// from another window) is brought into shape field by field: numbers are rounded down and held in their
// range, places in the roster or the level list that are out of range and values of the wrong type take
// the field's default (or are dropped when the field may be absent). Fields not listed are left as they are.
import { CHARS } from '../actors/chars.js';
import { FORMS } from '../actors/player-consts.js';
import { levelCount } from '../core/level-info.js';
import { isRecord } from '../core/util.js';

const DROP = Symbol('drop');

// ---- one value

// A whole number held in [lo, hi]; anything but a finite number is `or`.
const count = (lo, hi = Infinity, or = lo) => (v) =>
  (typeof v === 'number' && Number.isFinite(v) ? Math.min(hi, Math.max(lo, Math.floor(v))) : or);
// A place in a list of n (a roster place, a level slot): `or` unless it is a whole number in [0, n).
const place = (n, or) => (v) => (Number.isInteger(v) && v >= 0 && v < n() ? v : or);
// true, or `or` for anything else.
const flag = (or) => (v) => (v === true ? true : or);

// ---- records of entries

const slotKey = (k) => /^(0|[1-9]\d*)$/.test(k);
const anyKey = () => true;

// A record whose keys pass keyOk and whose values pass value (entries that do not are dropped).
const entries = (keyOk, value) => (v) => {
  if (!isRecord(v)) return {};
  const out = {};
  for (const [k, x] of Object.entries(v)) {
    if (k === '__proto__' || !keyOk(k)) continue;
    const y = value(x);
    if (y !== DROP) out[k] = y;
  }
  return out;
};
const marked = (one) => (x) => (x ? one : DROP); // set members: true or 1
const amount = (x) => (typeof x === 'number' && Number.isFinite(x) && x >= 0 ? Math.floor(x) : DROP);

// Fields of a record: each known one through its rule (DROP removes it), the rest kept.
const fields = (rules) => (v) => {
  const out = { ...v };
  for (const [k, rule] of Object.entries(rules)) {
    const y = rule(v[k], v);
    if (y === DROP) delete out[k];
    else out[k] = y;
  }
  return out;
};
// An optional field: absent stays absent.
const optional = (rule) => (v, rec) => (v === undefined ? DROP : rule(v, rec));

const slots = () => levelCount();
const roster = () => CHARS.length;

// The family record: a record, or null after "Start over". Its fields are shaped where they are present.
const FAM = fields({
  on: optional(flag(false)),
  turn: optional(count(0)),
  level: optional(place(slots, 0)),
  unl: optional(count(1, Infinity, 1)),
  doneL: optional(entries(slotKey, marked(true))),
  done: optional(flag(false)),
  score: optional(count(0)),
  coins: optional(entries(anyKey, amount)),
  big: optional(entries(anyKey, marked(1))),
});
const fam = (v) => (v === null ? null : isRecord(v) ? FAM(v) : DROP);

// Family Play's taken coins: small coins per level (a record of tile keys), extra coins and big coins.
const FAM_ONCE = fields({
  fsc: entries(anyKey, (x) => (isRecord(x) ? entries(anyKey, marked(1))(x) : DROP)),
  fxc: entries(anyKey, marked(1)),
  fbig: entries(anyKey, marked(1)),
});

export const SAVE_FIELDS = {
  unlocked: (v) => Math.min(Math.max(1, slots()), count(1, Infinity, 1)(v)),
  done: entries(slotKey, marked(true)),
  best: entries(slotKey, amount),
  gelt: count(0),
  char: place(roster, 0),
  lives: count(1, 99, 5),
  score: count(0),
  form: optional(place(() => FORMS.length, DROP)),
  charChosen: optional(flag(DROP)),
  single: optional(place(roster, DROP)),
  lastNode: optional(place(slots, DROP)),
  big: optional(entries(anyKey, marked(1))),
  fam: optional(fam),
  famOnce: optional((v) => (isRecord(v) ? FAM_ONCE(v) : DROP)),
  order2: optional(flag(DROP)),
  order3: optional(flag(DROP)),
  era: optional(count(0, Infinity, DROP)),
  famEra: optional(count(0, Infinity, DROP)),
  gentle: optional(flag(DROP)),
};

// The record rec brought into shape (a new record; rec is not changed).
export const shapeSave = (rec) => fields(SAVE_FIELDS)(isRecord(rec) ? rec : {});
