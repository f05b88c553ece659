// The host's contract with a place module, outside a browser: loading once with the version query, the
// options record, the leave callback once per visit, failures logged and remembered, and the controller
// exit on the wall clock.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import * as S from '../state.js';
import { MODS, YESHIVA_V } from './table.js';
import { importer } from './load.js';
import { FAILED_PLACES, failedPlaceCoins } from './failed.js';
import { PLACE_HOOKS, enterClassroom, leaveClassroom, enterPool, enterRoof } from './host.js';
import { placeScenes } from './scenes.js';
import { lrExit, lrIO } from './lr-exit.js';
import { go } from '../core/scenes.js';

let log, imports, errors;
const tick = () => new Promise((r) => setTimeout(r, 0));

beforeEach(() => {
  log = [];
  imports = [];
  errors = [];
  for (const k of Object.keys(MODS)) MODS[k] = null;
  FAILED_PLACES.clear();
  Object.assign(S.SCENES, placeScenes(), { level: { update() {}, draw() {} } });
  globalThis.GHInput = { clear() {}, shoulder: { L: false, R: false }, connectedPads: () => [] };
  globalThis.GHAudio = {
    ensure: () => 'ctx', master: 'master', muted: true,
    stopMusic: () => log.push('stopMusic'), startMusic: (m) => log.push(`startMusic ${m}`), sfx: (n) => log.push(`sfx ${n}`),
  };
  S.setLV({ music: 'street' });
  for (const h of Object.values(PLACE_HOOKS)) { h.enter = null; h.back = null; }
  PLACE_HOOKS.classroom.back = () => log.push('door closes');
  console.error = (...a) => errors.push(a.map(String).join(' '));
  go('level');
});

function fakeModule(open) {
  importer.load = (url) => { imports.push(url); return Promise.resolve(open); };
}

test('a visit loads the module once, opens it with the options record and comes back once', async () => {
  let opts = null;
  fakeModule({ openClass: (o) => { opts = o; log.push('open'); } });
  enterClassroom();
  assert.equal(S.scene, 'classroom');
  await tick();
  assert.deepEqual(imports, [`http://localhost/js/yeshiva/class.js?v=${YESHIVA_V}`]);
  assert.equal(opts.version, YESHIVA_V);
  assert.equal(opts.audioCtx, 'ctx');
  assert.equal(opts.out, 'master');
  assert.equal(opts.muted, true);
  assert.equal(typeof opts.char, 'string');
  opts.onExit();
  opts.onExit();
  leaveClassroom();
  assert.equal(S.scene, 'level');
  assert.deepEqual(log, ['stopMusic', 'open', 'door closes', 'sfx door', 'startMusic street']);

  enterClassroom(); // the second visit opens the kept module at once
  assert.deepEqual(imports.length, 1);
  assert.equal(log.at(-1), 'open');
  opts.onExit();
  assert.equal(S.scene, 'level');
});

test('a module that fails to load or throws in its open entry is logged, left and remembered', async () => {
  const cases = [
    ['load fails', () => { importer.load = () => Promise.reject(new Error('404')); }],
    ['open throws', () => fakeModule({ openClass: () => { throw new Error('no WebGL'); } })],
    ['open rejects', () => fakeModule({ openClass: () => Promise.reject(new Error('late')) })],
    ['entry missing', () => fakeModule({})],
  ];
  for (const [name, arrange] of cases) {
    FAILED_PLACES.clear();
    for (const k of Object.keys(MODS)) MODS[k] = null;
    errors.length = 0;
    log.length = 0;
    arrange();
    enterClassroom();
    await tick();
    await tick();
    assert.equal(S.scene, 'level', name);
    assert.equal(errors.length, 1, name);
    assert.deepEqual(log, ['stopMusic', 'door closes', 'sfx door', 'startMusic street'], name);
    assert.deepEqual(failedPlaceCoins(), ['classroom'], name);
  }
});

test('the pool gets its arrival mode; entering or leaving another place meanwhile does nothing', async () => {
  let opts = null;
  fakeModule({ openPool: (o) => { opts = o; } });
  enterPool('gate');
  await tick();
  assert.equal(opts.mode, 'gate');
  log.length = 0;
  leaveClassroom();
  enterClassroom();
  await tick();
  assert.equal(S.scene, 'pool');
  assert.deepEqual(log, []);
  assert.equal(imports.length, 1);
});

test('holding both shoulders leaves after 3 s of wall clock once, and not again while still held', async () => {
  let closed = 0;
  fakeModule({ openRoof: () => {}, close() { closed++; } });
  enterRoof();
  await tick();
  let now = 0;
  lrIO.now = () => now;
  const sh = globalThis.GHInput.shoulder;
  const step = (ms) => { now += ms; S.SCENES.roof.update(1 / 60); };
  sh.L = sh.R = true;
  step(0);
  step(2900);
  sh.R = false;
  step(10); // released at 2.9 s: nothing
  assert.equal(S.scene, 'roof');
  sh.R = true;
  step(0);
  step(2999);
  assert.equal(S.scene, 'roof');
  step(1);
  assert.equal(S.scene, 'level');
  assert.equal(closed, 1);
  enterRoof(); // still held when the next visit starts: no second exit until released
  step(5000);
  assert.equal(S.scene, 'roof');
  lrExit(0, () => assert.fail('must not run while latched'));
});
