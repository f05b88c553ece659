// Gelt: small coins counted once per cell, box coins hung out and taken coins removed per mode, the
// single save write after a coin's counts are raised, big coins through GH_BIG, the Family Play level
// lock, and a life lost in Single Player.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { LV, COINSESS, game, P, setScene, scene } from '../web/game/state.js';
import { save, readSave } from '../web/game/flow/save.js';
import { tile } from '../web/game/world/tiles.js';
import { getCoin, hangBoxCoins, dropTakenCoins } from '../web/game/pickups/coins.js';
import { GH_BIG, BIG_IDS, mapUnl, bigMissing, bigShow, bigStep } from '../web/game/pickups/big.js';
import { GH_FAMONCE } from '../web/game/pickups/famonce.js';
import { die } from '../web/game/actors/player-damage.js';
import { world, player, steps } from './actor-fixture.mjs';

// A storage that records every write of the save.
function memoryStore() {
  const data = new Map(), writes = [];
  return {
    writes,
    getItem: (k) => (data.has(k) ? data.get(k) : null),
    setItem: (k, v) => { data.set(k, String(v)); writes.push(JSON.parse(v)); },
    removeItem: (k) => data.delete(k),
    key: (i) => [...data.keys()][i] ?? null,
    get length() { return data.size; },
  };
}

function fresh({ family = false } = {}) {
  const store = memoryStore();
  for (const k of Object.keys(COINSESS)) for (const key of Object.keys(COINSESS[k])) delete COINSESS[k][key];
  readSave(store);
  if (family) {
    save.fam = { on: true, turn: 24, level: 0, unl: 1, coins: {}, big: {} };
    save.famOnce = { fsc: COINSESS.fsc, fxc: COINSESS.fxc, fbig: COINSESS.fbig };
  }
  else delete save.fam;
  store.writes.length = 0;
  return store;
}

// Row 9 holds a coin box with air under it, an M brick on a brick (not hung out) and a loose coin.
const ROWS = ['.....?..M..o....', '........B.......', '................', '#'.repeat(16), '#'.repeat(16)];

test('a coin is paid once for its cell and the save is written once, after the counts are raised', () => {
  const store = fresh();
  world(ROWS);
  const gelt0 = save.gelt;
  assert.equal(getCoin(0, 0, false, 11, 9), true);
  assert.equal(getCoin(0, 0, false, 11, 9), false);
  assert.equal(game.gelt, 1);
  assert.equal(store.writes.length, 1);
  assert.equal(store.writes[0].gelt, gelt0 + 1, 'the stored record holds the new gelt');
  LV.replay = true;
  assert.equal(getCoin(0, 0, false, 3, 3), false, 'nothing on a replay visit');
  LV.replay = false;
  assert.equal(getCoin(0, 0, true, 4, 4), false, 'nothing when silent');
  assert.equal(game.gelt, 1);
});

test('Family Play credits the member whose turn it is, in the same single write', () => {
  const store = fresh({ family: true });
  world(ROWS);
  getCoin(0, 0, false, 11, 9);
  assert.equal(store.writes.length, 1);
  assert.deepEqual(store.writes[0].fam.coins, { tarvo: 1 }, 'turn 24 is the third member of the order');
  assert.deepEqual(store.writes[0].famOnce.fsc, { t: { '11,9': 1 } });
});

test('box coins hang out under their boxes and count once with the box; taken coins go per mode', () => {
  for (const family of [false, true]) {
    fresh({ family });
    world(ROWS);
    hangBoxCoins();
    assert.equal(tile(5, 9) + tile(5, 10), 'Bo', 'the coin box became a brick with its coin under it');
    assert.equal(tile(8, 9), 'M', 'an M with no air under it stays');
    assert.equal(getCoin(0, 0, false, 5, 10), true);
    assert.equal(getCoin(0, 0, false, 5, 9), false, 'the box cell is the same coin');
    getCoin(0, 0, false, 8, 9);
    getCoin(0, 0, false, 11, 9);
    // The level is loaded again in the same page.
    world(ROWS);
    hangBoxCoins();
    dropTakenCoins();
    assert.equal(tile(5, 10), '.', 'hanging coin gone');
    assert.equal(tile(11, 9), '.', 'loose coin gone');
    assert.equal(tile(8, 9), family ? 'U' : 'M', family ? 'spent in Family Play' : 'a fresh box in Single Player');
  }
});

test('GH_BIG pays each big coin once, 5 gelt, with separate memories for the two modes', () => {
  assert.equal(BIG_IDS.length, 18);
  assert.equal(new Set(BIG_IDS).size, 18);
  fresh();
  const gelt0 = save.gelt;
  assert.equal(GH_BIG.take('pool'), true);
  assert.equal(GH_BIG.take('pool'), false);
  assert.equal(GH_BIG.take(''), false);
  assert.equal(GH_BIG.has('pool') && GH_BIG.hide('pool'), true);
  assert.equal(GH_BIG.count(), 1);
  assert.equal(save.gelt, gelt0 + 5);
  assert.deepEqual(save.big, { pool: 1 });
  save.fam = { on: true, turn: 0, level: 0, coins: {}, big: {} };
  assert.equal(GH_BIG.has('pool'), false, 'Family Play has its own memory');
  assert.equal(GH_BIG.take('pool'), true);
  assert.deepEqual(save.fam.coins, { ruver: 5 });
  assert.deepEqual(save.fam.big, { pool: 1 });
  GH_FAMONCE.mark('pool:3');
  assert.equal(GH_FAMONCE.has('pool:3'), true);
  save.fam.on = false;
  assert.equal(GH_FAMONCE.has('pool:3'), false);
});

test('Family Play opens no level past the first that still misses a big coin', () => {
  globalThis.GH_LEVELS = ['1-1', '1-2', '1-3', '1-4', '1-5'].map((key) => () => ({ key }));
  fresh({ family: true });
  save.fam.unl = 4;
  assert.equal(mapUnl(), 1);
  for (const id of ['toystore', 'throne', 'copyroom', 'roof338', 'classroom', 'tiblo']) save.fam.big[id] = 1;
  assert.equal(mapUnl(), 2);
  assert.deepEqual(bigMissing(1), ['simcha', 'twirlan', 'chomp', 'pool']);
  save.fam.on = false;
  assert.equal(mapUnl(), 5);
});

test('Single Player: a death costs a life and goes back through the card; the last one ends the game', () => {
  for (const [lives, next, stored] of [[3, 'intro', 2], [1, 'gameover', 5]]) {
    fresh();
    world(ROWS);
    player(2);
    game.lives = lives;
    setScene('level');
    die(false);
    steps(3 * 60 + 1);
    assert.equal(scene, next);
    assert.equal(save.lives, stored);
    assert.ok(P.dead >= 3);
  }
});

test("a room's big coin floats over its exit pipe or two columns before it, and is taken once shown", () => {
  fresh();
  const pipe = { x: 30, y: 10, w: 2, h: 2, dir: 'up', exit: true };
  for (const [room, x, y] of [['swings', 16 * 31, 16 * 10 - 22], ['sedra', 16 * 28, 118.4]]) {
    world(['.'.repeat(40), '#'.repeat(40), '#'.repeat(40)], { room, pipes: [pipe] });
    player(2);
    assert.deepEqual(GH_BIG.at(), { x, y }, room);
  }
  assert.equal(GH_BIG.shown(), false);
  bigShow();
  assert.equal(GH_BIG.shown(), true);
  P.x = 16 * 28 - 30; P.y = 100;
  bigStep(1 / 60);
  assert.equal(GH_BIG.has('sedra'), false, 'out of reach');
  P.x = 16 * 28 - 10;
  bigStep(1 / 60);
  assert.equal(GH_BIG.has('sedra'), true);
  assert.equal(game.banner.en, 'A big gold coin! +5 gelt  (1/18)');
  world(['.'.repeat(40), '#'.repeat(40), '#'.repeat(40)], { room: 'sedra', pipes: [pipe] });
  bigShow();
  assert.equal(GH_BIG.shown(), false, 'a taken coin never shows again');
});
