// Building live records, loading a level and the order of one level step.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { buildLevel, buildRoom, lvKey } from './build.js';
import { loadLevel } from './load.js';
import { levelStep } from './step.js';
import { PLUGS } from './plugs.js';
import { LEVELS } from '../../levels/world1.js';
import { PIPE_ROOMS } from '../../rooms/pipe-rooms.js';
import * as S from '../state.js';

let log;
const audio = { setSpeed: (v) => log.push(['speed', v]), startMusic: (n) => log.push(['music', n]),
  loadTrack: (k) => log.push(['track', k]) };
const emptyPlugs = () => {
  for (const k of Object.keys(PLUGS)) PLUGS[k] = Array.isArray(PLUGS[k]) ? [] : k === 'boxes' ? {} : null;
};

beforeEach(() => {
  log = [];
  emptyPlugs();
  globalThis.GH_LEVELS = LEVELS;
  globalThis.GH_ROOMS = PIPE_ROOMS;
  globalThis.GHAudio = audio;
  globalThis.GHInput = { pressed: {} };
  S.setGame(S.newGame());
});

test('a live level is its own copy of the built one', () => {
  const L = buildLevel(3);
  assert.deepEqual([L.idx, L.key, lvKey(L), L.name, L.arena, L.def], [3, '1-1', '1-1', '1-4', null, { ostrel: null, plane: null }]);
  L.g[12][0] = '.';
  L.pipes[0].broken = true;
  const again = buildLevel(3);
  assert.equal(again.g[12][0], '#');
  assert.equal(again.pipes[0].broken, undefined);
  assert.deepEqual(buildLevel(4).arena, { x0: 149, x1: 191 });
  assert.equal(buildLevel(1).def.ostrel.gate, 1576);
});

test('a live room takes its names and music from the room table and starts at column 4', () => {
  S.game.level = 2;
  const R = buildRoom('dips');
  assert.deepEqual([R.idx, R.room, R.name, R.en, R.yi, R.music, R.theme, R.key, lvKey(R)],
    [2, 'dips', "Mommy's Shabbos Dip Factory", "Mommy's Shabbos Dip Factory", 'מאמי׳ס שבת דיפ פעקטערי', 'none', 'dips', undefined,
      "Mommy's Shabbos Dip Factory"]);
  assert.deepEqual(R.start, { x: 4, y: 12 });
  assert.equal(R.def, PIPE_ROOMS.dips);
  assert.equal(R.w, 52);
});

test('loading a level clears the run state and puts everything in place', () => {
  const spawned = [];
  PLUGS.spawnEnt = (d) => { spawned.push(d.type); if (d.type === 'check') S.ENTS.push({ kind: 'check', x: 16 * d.x, taken: false }); };
  PLUGS.makePlayer = (x, feetY) => ({ x, y: feetY - 20, w: 14, h: 20, vx: 0, vy: 0, face: 1, made: [x, feetY] });
  S.FX.push({}); S.POPS.push({}); S.BUMPS.push({});
  Object.assign(S.game, { pipe: {}, stash: {}, banner: {}, yh: {}, pipeLock: true, roomCache: { a: 1 }, state: 'tally', frozen: 1 });
  Object.assign(S.cam, { lockX0: 5, lockX1: 9, cineX: 3, shake: 1 });

  loadLevel(0, false);
  assert.equal(S.LV.key, '1-3');
  assert.deepEqual(S.P.made, [48, 192]);
  assert.deepEqual([S.FX.length, S.POPS.length, S.BUMPS.length], [0, 0, 0]);
  assert.deepEqual([S.game.pipe, S.game.stash, S.game.banner, S.game.yh, S.game.pipeLock, S.game.roomCache, S.game.state, S.game.frozen],
    [null, null, null, null, false, {}, 'play', 0]);
  assert.deepEqual([S.cam.lockX0, S.cam.cineX, S.cam.shake, S.cam.x], [undefined, undefined, 0, 0]);
  assert.equal(spawned.filter((t) => t === 'sign').length, 2);
  assert.equal(spawned.length, 19 + 2);
  assert.deepEqual(log, [['speed', 1], ['music', 'sky']]);

  S.game.check = 95 * 16;
  loadLevel(0, true);
  assert.deepEqual(S.P.made, [1520, 160], 'back at the checkpoint, on its island');
  assert.equal(S.ENTS.find((e) => e.kind === 'check').taken, true);
  loadLevel(0, false);
  assert.deepEqual(S.P.made, [48, 192], 'a fresh start ignores the checkpoint');
});

test('the castle fetches the boss tracks, and the arena switch starts the player in the arena', () => {
  PLUGS.makePlayer = (x, feetY) => ({ x, y: feetY - 20, w: 14, h: 20, face: 1, made: [x, feetY] });
  globalThis.location = { search: '?arena=1' };
  try {
    loadLevel(4, false);
  } finally {
    delete globalThis.location;
  }
  assert.deepEqual(S.P.made, [149 * 16 + 24, 192]);
  assert.deepEqual(log.filter((l) => l[0] === 'track').map((l) => l[1]), ['cloud', 'bergele', 'yhfight']);
});

// A level with a player and entities whose every call is logged.
function playScene() {
  emptyPlugs();
  S.setGame(S.newGame());
  PLUGS.makePlayer = (x, feetY) => ({ x, y: feetY - 20, w: 14, h: 20, vx: 0, vy: 0, face: 1, onGround: true });
  loadLevel(3, false);
  log = [];
  PLUGS.player = () => log.push('player');
  PLUGS.checks = [() => log.push('checks')];
  PLUGS.entUpdate = (e) => {
    log.push(`ent ${e.kind}`);
    if (e.kind === 'soldier') { e.active = false; S.ENTS.push({ kind: 'item', active: true }); }
  };
  PLUGS.afterBoss = () => log.push('afterBoss');
  S.ENTS.push({ kind: 'soldier', active: true }, { kind: 'boss', active: false }, { kind: 'lift', active: true });
}

test('a level step runs the player, the checks and every entity, then drops the inactive ones', () => {
  playScene();
  S.game.hint = { en: 'old' };
  levelStep(1 / 60);
  assert.deepEqual(log, ['player', 'checks', 'ent soldier', 'ent boss', 'ent lift', 'ent item', 'afterBoss']);
  assert.deepEqual(S.ENTS.map((e) => e.kind), ['boss', 'lift', 'item']);
  assert.equal(S.game.hint, null);
  S.LV.replay = true;
  levelStep(1 / 60);
  assert.deepEqual(S.ENTS.map((e) => e.kind), ['boss', 'lift']);
});

test('early exits of the level step, in their order', () => {
  const cases = [
    ['tally moves only the lifts', () => { S.game.state = 'tally'; PLUGS.tally = () => log.push('tally'); }, ['tally', 'ent lift']],
    ['the boss outro owns the step', () => { PLUGS.bossOutro = () => (log.push('outro'), true); }, ['outro']],
    ['a frozen world only blinks', () => { S.game.frozen = 0.5; PLUGS.frozenStep = () => log.push('blink'); }, ['blink']],
    ['a pipe move', () => { S.game.pipe = {}; PLUGS.pipeStep = () => log.push('pipe'); }, ['pipe']],
    ['a set piece takes over', () => { PLUGS.takeover = [() => false, () => (log.push('flip'), true)]; }, ['flip']],
  ];
  for (const [name, arrange, want] of cases) {
    playScene();
    arrange();
    levelStep(1 / 60);
    assert.deepEqual(log, want, name);
  }
});

test('bumped tiles are shown for 0.18 s', () => {
  playScene();
  S.BUMPS.push({ x: 1, y: 1, t: 0 }, { x: 2, y: 1, t: 0.1 });
  for (let i = 0; i < 6; i++) levelStep(1 / 60);
  assert.deepEqual(S.BUMPS.map((b) => b.x), [1]);
  for (let i = 0; i < 5; i++) levelStep(1 / 60);
  assert.deepEqual(S.BUMPS, []);
});

test('the banner ages out after 3 s, and Start opens the pause menu unless the player is dying', () => {
  playScene();
  S.SCENES.pause = { draw() {} };
  S.setScene('level');
  S.game.banner = { en: 'The Swings', t: 2.99 };
  levelStep(1 / 60);
  assert.equal(S.game.banner, null);
  S.P.dead = 1;
  globalThis.GHInput.pressed = { start: true };
  levelStep(1 / 60);
  assert.equal(S.scene, 'level');
  S.P.dead = 0;
  levelStep(1 / 60);
  assert.equal(S.scene, 'pause');
  delete S.SCENES.pause;
});
