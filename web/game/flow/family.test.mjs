// Family Play's rules without a page: starting links the coin memory into the stored record, fresh starts
// keep coins and score, the turn wraps after 22 members, "New game" empties the coins, the level lock
// leaves out places that failed to open, and where the finale's end leads.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { SCENES, COINSESS, game, scene, sceneData } from '../state.js';
import { save, readSave, writeSave, SAVE_KEY } from './save.js';
import { famBegin, famOut, famLeave, famReset, famHasSaved, famMine } from './family.js';
import { turnLine } from './family-next.js';
import { finaleEnded } from './family-totals.js';
import { mapUnl, bigMissing } from '../pickups/big.js';
import { markPlaceFailed, FAILED_PLACES } from '../places/failed.js';
import { PLACES } from '../places/table.js';

globalThis.GH_LEVELS = ['1-3', '1-2', '1-1', '1-4', '1-5'].map((key) => () => ({ key }));
for (const name of ['map', 'famintro', 'famnext', 'famtotals', 'ending']) SCENES[name] = { draw() {} };

class FakeStorage {
  constructor(entries = {}) { this.m = new Map(Object.entries(entries)); }
  get length() { return this.m.size; }
  key(i) { return [...this.m.keys()][i] ?? null; }
  getItem(k) { return this.m.has(k) ? this.m.get(k) : null; }
  setItem(k, v) { this.m.set(k, String(v)); }
}
let store;
const stored = () => JSON.parse(store.getItem(SAVE_KEY));
const load = (rec) => {
  for (const k of Object.keys(COINSESS)) for (const id of Object.keys(COINSESS[k])) delete COINSESS[k][id];
  store = new FakeStorage({ [SAVE_KEY]: JSON.stringify({ order2: true, order3: true, ...rec }) });
  readSave(store);
};

beforeEach(() => { FAILED_PLACES.clear(); load({}); });

test('a family game begun from a record without one stores its taken coins, and a fresh start keeps coins and score', () => {
  load({ char: 7 });
  famBegin(false, true);
  assert.equal(scene, 'famintro');
  COINSESS.fsc['1-3'] = { '4,9': 1 };
  writeSave();
  assert.deepEqual(stored().famOnce.fsc, { '1-3': { '4,9': 1 } });
  assert.deepEqual([save.single, save.char, game.lives], [7, 0, 1]);

  Object.assign(save.fam, { turn: 5, level: 2, score: 900, coins: { ruver: 4 } });
  famBegin(true, false);
  assert.equal(scene, 'map');
  assert.deepEqual([save.fam.turn, save.fam.level, save.fam.score, save.fam.coins, save.fam.unl, game.score], [0, 0, 900, { ruver: 4 }, 1, 900]);
  assert.equal(save.single, 7, 'the pick is put aside only when Family Play was off');
  famLeave();
  assert.deepEqual([save.fam.on, save.char, game.started], [false, 7, false]);
});

test('members go out in the fixed order; after 22 the first plays again in round 2', () => {
  famBegin(true, false);
  const seen = [];
  for (let i = 0; i < 23; i++) {
    game.score = 10 * i;
    famOut();
    seen.push(save.char);
  }
  assert.equal(scene, 'famnext');
  assert.deepEqual(sceneData.out, seen[21]);
  assert.deepEqual(seen.slice(0, 3), [16, 11, 3]); // mommy, tarvo, dorvy
  assert.equal(seen[21], 0); // ruver again after the 22nd
  assert.deepEqual([save.fam.turn, save.fam.score, stored().fam.turn], [23, 220, 23]);
  assert.equal(turnLine(22), 'Player 1 of 22 · round 2 · 1 life');
  assert.equal(turnLine(3), 'Player 4 of 22 · 1 life');
  assert.equal(turnLine(22, true), 'שפילער 1 פון 22 · רונדע 2 · 1 לעבן');
});

test('a saved family game, its own gelt, and "New game" emptying the stored coins', () => {
  const cases = [
    [null, false], [{ turn: 0, level: 0 }, false], [{ done: true }, true], [{ level: 1 }, true],
    [{ turn: 2 }, true], [{ coins: { anwe: 1 } }, true],
  ];
  for (const [fam, saved] of cases) {
    load(fam ? { fam } : {});
    assert.equal(famHasSaved(), saved, JSON.stringify(fam));
  }
  load({ fam: { turn: 1, on: true, coins: { mommy: 6 } }, famOnce: { fbig: { tiblo: 1 } } });
  assert.equal(famMine(), 6);
  assert.equal(famHasSaved(), true);
  famReset();
  assert.equal(save.fam, null);
  assert.deepEqual(stored().famOnce, { fsc: {}, fxc: {}, fbig: {} });
  assert.equal(famHasSaved(), false);
});

test('a place that failed to open leaves its big coin out of the level lock only', () => {
  const ids = ['sedra', 'paint', 'swings', 'dancestage', 'simcha', 'twirlan', 'chomp', 'pool', // slots 0 and 1
    'toystore', 'throne', 'copyroom', 'roof338', 'tiblo']; // slot 2 without the classroom's
  load({ fam: { on: true, unl: 4, level: 3, big: Object.fromEntries(ids.map((id) => [id, 1])) } });
  assert.equal(mapUnl(), 3, 'slot 2 still misses the classroom coin');
  const classroom = Object.keys(PLACES).find((name) => PLACES[name].big === 'classroom');
  markPlaceFailed(classroom);
  assert.deepEqual(bigMissing(2), []);
  assert.equal(mapUnl(), 4);
  assert.equal(save.fam.big.classroom, undefined, 'the stored record is unchanged');
});

test('the finale ends on the totals only with "totals" in a finished family game or when asked', () => {
  const cases = [
    ['totals', { on: true, done: true }, {}, 'famtotals'],
    ['totals', { on: true, done: false }, {}, 'ending'],
    ['totals', null, { famTotals: true }, 'famtotals'],
    ['end', { on: true, done: true }, {}, 'ending'],
    ['totals', { on: false, done: true }, {}, 'ending'],
  ];
  for (const [why, fam, opts, to] of cases) {
    load(fam ? { fam } : {});
    assert.equal(finaleEnded(why, opts), to, `${why} ${JSON.stringify(fam)} ${JSON.stringify(opts)}`);
    assert.equal(scene, to);
  }
});
