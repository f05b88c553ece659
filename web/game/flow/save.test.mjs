// The save record: defaults, fields brought into shape, migrations of old records, failing storage,
// unreadable text kept aside (or never written over), unknown fields kept, Family Play's coin records,
// joining another window's record and resets.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { save, readSave, writeSave, adoptSaveText, resetSave, SAVE_KEY, KEPT_PREFIX, NOT_KEPT } from './save.js';
import { followOtherWindows } from './save-sync.js';
import { COINSESS } from '../state.js';

// A local storage with the Web Storage calls the save module uses.
class FakeStorage {
  constructor(entries = {}) { this.m = new Map(Object.entries(entries)); this.writes = 0; }
  get length() { return this.m.size; }
  key(i) { return [...this.m.keys()][i] ?? null; }
  getItem(k) { return this.m.has(k) ? this.m.get(k) : null; }
  setItem(k, v) { this.writes++; this.m.set(k, String(v)); }
  removeItem(k) { this.m.delete(k); }
}

const stored = (st) => JSON.parse(st.getItem(SAVE_KEY));
const load = (rec) => {
  const st = new FakeStorage(rec === undefined ? {} : { [SAVE_KEY]: JSON.stringify(rec) });
  readSave(st);
  return st;
};
const DEFAULTS = { unlocked: 1, done: {}, best: {}, gelt: 0, char: 0, lives: 5, score: 0 };

test('a first start stores the defaults with both migration flags, in one write', () => {
  const st = load(undefined);
  assert.deepEqual(stored(st), { ...DEFAULTS, order2: true, order3: true });
  assert.equal(st.writes, 1);
});

test('known fields of a stored record are brought to their type and range; unknown ones are kept', () => {
  const base = { order2: true, order3: true };
  const cases = [
    // [stored fields, fields as read (undefined: absent)]
    [{ char: 99 }, { char: 0 }],
    [{ char: -1, single: 40 }, { char: 0, single: undefined }],
    [{ char: 2.5, single: 3 }, { char: 0, single: 3 }],
    [{ lives: 'many' }, { lives: 5 }],
    [{ lives: 500, score: -20 }, { lives: 99, score: 0 }],
    [{ unlocked: null }, { unlocked: 1 }],
    [{ unlocked: 40 }, { unlocked: 5 }],
    [{ lastNode: 'abc' }, { lastNode: undefined }],
    [{ lastNode: 3 }, { lastNode: 3 }],
    [{ gelt: 'lots' }, { gelt: 0 }],
    [{ gelt: 12.7 }, { gelt: 12 }],
    [{ form: 9, charChosen: 'yes' }, { form: undefined, charChosen: undefined }],
    [{ done: { 1: true, 2: false, x: true }, best: { 0: 'high', 1: 300 } }, { done: { 1: true }, best: { 1: 300 } }],
    [{ done: null, best: [1, 2] }, { done: {}, best: {} }],
    [{ fam: 'on' }, { fam: undefined }],
    [{ fam: null }, { fam: null }],
    [{ fam: { on: 1, turn: 'x', level: 9, coins: { ruver: 4, nuvela: -2, kesli: 'many' }, pet: 1 } },
      { fam: { on: false, turn: 0, level: 0, coins: { ruver: 4 }, pet: 1 } }],
    [{ gentle: true, pet: { name: 'Kitzel' } }, { gentle: true, pet: { name: 'Kitzel' } }],
    [{ gentle: 'yes' }, { gentle: undefined }],
  ];
  for (const [rec, want] of cases) {
    const st = load({ ...base, ...rec });
    writeSave();
    for (const [k, v] of Object.entries(want)) {
      assert.deepEqual(save[k], v, `${JSON.stringify(rec)}: ${k}`);
      assert.deepEqual(stored(st)[k], v, `${JSON.stringify(rec)}: ${k} (stored)`);
    }
  }
});

test('a migrated record is stored once, after every step: the transient family field gone, coins linked', () => {
  const st = load({ done: { 0: true }, fam: { on: true, level: 1, last: { ruver: 3 } }, famOnce: { fxc: { 'roof:1': 1 } } });
  assert.equal(st.writes, 1);
  const rec = stored(st);
  assert.deepEqual([rec.done, rec.fam.level, 'last' in rec.fam, rec.order2, rec.order3], [{ 3: true }, 2, false, true, true]);
  assert.deepEqual(rec.famOnce, { fsc: {}, fxc: { 'roof:1': 1 }, fbig: {} });
  assert.equal(save.famOnce.fxc, COINSESS.fxc);
});

test('old records are migrated to the current slots', () => {
  const cases = [
    // [what, stored record, expected fields after reading]
    ['done through both reorderings', { done: { 0: true, 3: true } }, { done: { 3: true, 2: true } }],
    ['every old slot lands in its new one', { best: { 0: 10, 1: 11, 2: 12, 3: 13, 4: 14 } },
      { best: { 3: 10, 1: 11, 0: 12, 2: 13, 4: 14 } }],
    ['keys outside the five slots are dropped by the first', { done: { 7: true, x: true, 1: true } }, { done: { 1: true } }],
    ['lastNode is held below the opened levels, then mapped', { lastNode: 0, unlocked: 2 }, { lastNode: 2 }],
    ['lastNode with nothing unlocked falls to slot 0', { lastNode: 4, unlocked: 0 }, { lastNode: 0 }],
    ['only the second migration when the first has run', { order2: true, done: { 1: true, 5: true }, lastNode: 2 },
      { done: { 2: true, 5: true }, lastNode: 1 }],
    ['the family level and finished levels move together', { order2: true, fam: { level: 1, doneL: { 0: true, 1: true } } },
      { fam: { level: 2, doneL: { 0: true, 2: true } } }],
    ['a migrated record is left as it is', { order2: true, order3: true, done: { 1: true }, lastNode: 1, fam: { level: 1 } },
      { done: { 1: true }, lastNode: 1, fam: { level: 1 } }],
  ];
  for (const [what, rec, want] of cases) {
    const st = load(rec);
    for (const [k, v] of Object.entries(want)) {
      assert.deepEqual(save[k], v, what);
      assert.deepEqual(stored(st)[k], v, `${what} (stored)`);
    }
    assert.equal(save.order2 && save.order3, true, what);
  }
});

test('a migrated record is not written again on reading', () => {
  const st = load({ order2: true, order3: true, gelt: 3 });
  assert.equal(st.writes, 0);
  assert.equal(save.gelt, 3);
});

test('unknown fields are kept and written back; the transient family field is dropped', () => {
  const st = load({ order2: true, order3: true, pet: { name: 'Kitzel' }, fam: { on: true, last: { a: 1 }, coins: { ruver: 4 } } });
  writeSave();
  assert.deepEqual(stored(st).pet, { name: 'Kitzel' });
  assert.equal('last' in stored(st).fam, false);
  assert.deepEqual(stored(st).fam.coins, { ruver: 4 });
});

test('storage that refuses everything leaves a working record in memory', () => {
  const broken = { get length() { throw new Error('denied'); }, key() { throw new Error('denied'); },
    getItem() { throw new Error('denied'); }, setItem() { throw new Error('quota'); } };
  readSave(broken);
  assert.equal(save.lives, 5);
  save.gelt = 9;
  assert.doesNotThrow(() => writeSave());
  readSave(null);
  assert.equal(save.unlocked, 1);
});

test('unreadable text that cannot be kept aside is never written over; the player is told once', () => {
  const shown = [];
  const el = { classList: { add() {}, remove() {}, toggle() {} }, set textContent(t) { shown.push(t); } };
  globalThis.document = { getElementById: (id) => (id === 'toast' ? el : null) };
  try {
    const st = new FakeStorage({ [SAVE_KEY]: '{"gelt": 41, "done": {' });
    st.setItem = function setItem(k, v) { if (k !== SAVE_KEY) throw new Error('QuotaExceededError'); this.m.set(k, v); };
    readSave(st);
    save.gelt = 3;
    assert.equal(writeSave(), false);
    writeSave();
    assert.equal(st.getItem(SAVE_KEY), '{"gelt": 41, "done": {', 'the unreadable record is still there');
    assert.equal(save.gelt, 3, 'play goes on from memory');
    assert.deepEqual(shown, [NOT_KEPT]);
    // A storage that refuses the save itself: told once as well.
    const full = new FakeStorage();
    full.setItem = () => { throw new Error('QuotaExceededError'); };
    readSave(full);
    writeSave();
    assert.deepEqual(shown, [NOT_KEPT, NOT_KEPT]);
    assert.match(NOT_KEPT, /[\u05d0-\u05ea].*·.*Progress/);
  } finally {
    delete globalThis.document;
  }
});

test('unreadable stored text is kept aside before the fresh record replaces it', () => {
  for (const text of ['{"gelt": 41, "done": {', 'null', '42', '[1,2]', '"text"']) {
    const st = new FakeStorage({ [SAVE_KEY]: text });
    readSave(st);
    const kept = [...st.m.keys()].filter((k) => k.startsWith(KEPT_PREFIX));
    assert.equal(kept.length, 1, text);
    assert.equal(st.getItem(kept[0]), text, text);
    assert.equal(stored(st).order3, true, text);
    assert.equal(save.gelt, 0, text);
  }
});

test('a later unreadable record is kept beside an earlier one, and the same text only once', () => {
  const st = new FakeStorage({ [SAVE_KEY]: '{bad one' });
  readSave(st);
  st.setItem(SAVE_KEY, '{bad two');
  readSave(st);
  st.setItem(SAVE_KEY, '{bad two');
  readSave(st);
  const kept = [...st.m.entries()].filter(([k]) => k.startsWith(KEPT_PREFIX)).map(([, v]) => v).sort();
  assert.deepEqual(kept, ['{bad one', '{bad two']);
});

test('Family Play coins are read into the session records and stored from them', () => {
  const st = load({ order2: true, order3: true, fam: { on: true }, famOnce: { fsc: { street: { '3,4': 1 } }, fbig: { b1: 1 } } });
  assert.deepEqual(COINSESS.fsc, { street: { '3,4': 1 } });
  assert.deepEqual(COINSESS.fxc, {});
  assert.equal(save.famOnce.fsc, COINSESS.fsc);
  COINSESS.fxc['pool:3'] = 1;
  writeSave();
  assert.deepEqual(stored(st).famOnce, { fsc: { street: { '3,4': 1 } }, fxc: { 'pool:3': 1 }, fbig: { b1: 1 } });
});

test('a family record without famOnce gets one that refers to the session records', () => {
  const fsc = COINSESS.fsc;
  const st = load({ order2: true, order3: true, fam: { on: false, turn: 2 } });
  assert.equal(COINSESS.fsc, fsc, 'session records keep their identity');
  assert.deepEqual(COINSESS.fsc, {});
  COINSESS.fbig.b2 = 1;
  writeSave();
  assert.deepEqual(stored(st).famOnce.fbig, { b2: 1 });
  assert.equal(load({ order2: true, order3: true }).getItem(SAVE_KEY).includes('famOnce'), false);
  // After "Start over" (no family record, empty famOnce) the next family game's coins still reach storage.
  const st2 = load({ order2: true, order3: true, fam: null, famOnce: { fsc: {}, fxc: {}, fbig: {} } });
  COINSESS.fxc['roof:1'] = 1;
  writeSave();
  assert.deepEqual(stored(st2).famOnce.fxc, { 'roof:1': 1 });
});

test("another window's record is joined with the live one: progress of both, the run of theirs", () => {
  const st = load({ order2: true, order3: true, gelt: 5, unlocked: 3, done: { 0: true }, best: { 0: 90, 1: 10 },
    charChosen: true, fam: { on: true, doneL: { 0: true } }, famOnce: { fsc: { a: { '1,1': 1 } } } });
  const fsc = COINSESS.fsc;
  const win = new EventTarget();
  followOtherWindows(win);
  const send = (key, newValue) => win.dispatchEvent(Object.assign(new Event('storage'), { key, newValue }));
  const theirs = { order2: true, order3: true, gelt: 12, unlocked: 2, done: { 1: true }, best: { 0: 50, 1: 70 }, lives: 2,
    fam: { on: true, turn: 3, doneL: { 1: true } }, famOnce: { fsc: { a: { '4,4': 1 }, b: { '2,2': 1 } } } };
  st.setItem(SAVE_KEY, JSON.stringify(theirs));
  send(SAVE_KEY, JSON.stringify(theirs));
  for (const rec of [save, stored(st)]) {
    assert.deepEqual([rec.gelt, rec.unlocked, rec.done, rec.best, rec.lives], [12, 3, { 0: true, 1: true }, { 0: 90, 1: 70 }, 2]);
    assert.deepEqual([rec.fam.turn, rec.fam.doneL], [3, { 0: true, 1: true }]);
    assert.deepEqual(rec.famOnce.fsc, { a: { '1,1': 1, '4,4': 1 }, b: { '2,2': 1 } });
    assert.equal('charChosen' in rec, false, 'the run and its choices are the newer record\'s');
  }
  assert.equal(COINSESS.fsc, fsc);
  assert.equal(save.famOnce.fsc, COINSESS.fsc);
  // Nothing is stored again once the stored record holds everything of the live one.
  const writes = st.writes;
  send(SAVE_KEY, st.getItem(SAVE_KEY));
  assert.equal(st.writes, writes);
  // Other keys and unreadable text leave the live record alone.
  send('gh2_muted', '1');
  send(SAVE_KEY, '{torn');
  assert.equal(adoptSaveText('[]'), false);
  assert.equal(save.gelt, 12);
});

test('records of an older era or family era never bring their progress back', () => {
  const st = load({ order2: true, order3: true, gelt: 40, unlocked: 4, done: { 0: true }, fam: { on: true, doneL: { 2: true } } });
  const old = JSON.stringify(save);
  resetSave();
  // A window that had not yet seen the reset stores its old record: this window keeps the fresh one and
  // stores it again.
  st.setItem(SAVE_KEY, old);
  adoptSaveText(old);
  assert.deepEqual([save.gelt, save.unlocked, save.done, 'fam' in save], [0, 1, {}, false]);
  assert.deepEqual([stored(st).unlocked, stored(st).era], [1, save.era]);
  // The same for a family game started over: the old family's finished levels stay out, single progress joins.
  Object.assign(save, { fam: { on: true, doneL: { 2: true } } });
  writeSave();
  const oldFamily = JSON.stringify({ ...save, done: { 4: true } });
  save.fam = null;
  save.famEra = Date.now() + 5;
  adoptSaveText(oldFamily);
  assert.deepEqual([save.fam, save.done], [null, { 4: true }]);
});

test('a reset stores a fresh record, keeping the settings; a removal seen from another window is a reset too', () => {
  const st = load({ order2: true, order3: true, gelt: 40, unlocked: 4, done: { 0: true } });
  resetSave();
  const { era, ...rest } = stored(st);
  assert.deepEqual(rest, { ...DEFAULTS, order2: true, order3: true });
  assert.ok(era > 0, 'a new era');
  const win = new EventTarget();
  followOtherWindows(win);
  for (const gone of [null, '']) {
    Object.assign(save, { gelt: 40, unlocked: 4, done: { 0: true }, gentle: true });
    win.dispatchEvent(Object.assign(new Event('storage'), { key: SAVE_KEY, newValue: gone }));
    save.gelt += 1; // this window's next coin
    writeSave();
    assert.deepEqual([stored(st).gelt, stored(st).unlocked, stored(st).done, stored(st).gentle], [1, 1, {}, true]);
  }
  const withSetting = load({ order2: true, order3: true, gelt: 40, gentle: true });
  resetSave();
  const { era: era2, ...kept } = stored(withSetting);
  assert.deepEqual(kept, { ...DEFAULTS, order2: true, order3: true, gentle: true }, 'a setting outlives the reset');
});
