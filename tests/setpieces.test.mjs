// The set-piece framework in the level step: a room set piece made fresh per visit and held back until its
// pictures settled (a picture that fails counts as settled; never longer than 8 s), the walk-up prompt's
// keys, when street boxes must refuse, and extra lives once per visit of the level.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { input, world, player } from './actor-fixture.mjs';
import { LV, P, game, setLV, ENTS } from '../web/game/state.js';
import { save } from '../web/game/flow/save.js';
import { levelStep } from '../web/game/world/step.js';

// Pictures as the browser loads them: a path with "missing" fails (a 404) on the next turn, one with
// "slow" never answers, any other loads on the next turn.
globalThis.Image = class {
  constructor() { this.complete = false; this.listeners = {}; }
  addEventListener(kind, fn) { this.listeners[kind] = fn; }
  set src(path) {
    this.path = path;
    if (path.includes('slow')) return;
    setTimeout(() => {
      this.complete = true;
      if (path.includes('missing')) { if (this.listeners.error) this.listeners.error(); } else this.width = 10;
    }, 0);
  }
};

const { roomPiece, streetPiece, streetBusy } = await import('../web/game/setpieces/registry.js');
const { plugSetPieces } = await import('../web/game/setpieces/plug.js');
const { PICTURE_CAP } = await import('../web/game/setpieces/picture-wait.js');
const { walkUp, endPrompts } = await import('../web/game/setpieces/prompts.js');
const { oneUp } = await import('../web/game/setpieces/rewards.js');
plugSetPieces();

const DT = 1 / 60;
const steps = [];
roomPiece('testshow', {
  state: (conf) => ({ conf, t: 0 }),
  pictures: (conf) => conf.pictures,
  waitPictures: true,
  step: (dt, s) => { s.t += dt; steps.push(s); },
});
const nextTurn = () => new Promise((r) => setTimeout(r, 5));

function inRoom(pictures) {
  world(['#'.repeat(30), '#'.repeat(30)], { room: 'testshow', def: { testshow: { pictures } }, defs: [], signs: [] });
  player(4, 12);
  steps.length = 0;
}

beforeEach(() => {
  for (const k of Object.keys(save)) delete save[k];
  Object.assign(save, { char: 0 });
});

test('a show waits for its pictures: loaded or failed ones let it start, one that never answers holds it 8 s at most', async () => {
  const cases = [
    // [pictures, seconds of play before the show's first step]
    [['assets/a.webp', 'assets/b.webp'], 0],
    [['assets/a.webp', 'assets/missing.webp'], 0],
    [['assets/a.webp', 'assets/slow.webp'], PICTURE_CAP],
  ];
  for (const [pictures, wait] of cases) {
    inRoom(pictures);
    levelStep(DT); // the state is made and its pictures asked for
    assert.equal(steps.length, 0, pictures.join());
    await nextTurn();
    let t = DT;
    while (!steps.length && t < 20) { levelStep(DT); t += DT; }
    assert.ok(Math.abs(t - DT - wait) < 2 * DT, `${pictures.join()}: started after ${t} s`);
  }
});

test('walk-up prompt: acts on a fresh press of up, or on up held without down once per hold, only on the floor', () => {
  world(['#'.repeat(30), '#'.repeat(30)]);
  player(4, 12);
  const ask = (held, pressed = {}, near = true) => {
    input.held = held; input.pressed = pressed;
    const act = walkUp('door', 70, 150, near);
    endPrompts();
    return act;
  };
  const seen = [
    ask({}),                          // standing there
    ask({ up: true }),                // up comes down while standing there
    ask({ up: true }),                // still held
    ask({}),
    ask({ up: true, down: true }),    // with down: no
    ask({}, {}, false),               // not near
  ];
  assert.deepEqual(seen, [false, true, false, false, false, false]);
  P.y -= 10; // in the air
  assert.equal(ask({ up: true }, { up: true }), false);
});

test('street boxes must refuse while a street set piece, a pipe move, death or the flag pole is under way', () => {
  world(['#'.repeat(30), '#'.repeat(30)]);
  player(4, 12);
  let busy = false;
  streetPiece({ name: 'testbox', busy: () => busy });
  const cases = [
    // [what is under way, refused]
    ['nothing', false],
    ['a street set piece', true],
    ['a pipe', true],
    ['death', true],
    ['the flag pole', true],
  ];
  for (const [what, refused] of cases) {
    busy = what === 'a street set piece';
    game.pipe = what === 'a pipe' ? { phase: 'in', t: 0 } : null;
    P.dead = what === 'death' ? 1 : 0;
    P.flag = what === 'the flag pole' ? 1 : 0;
    assert.equal(streetBusy(), refused, what);
  }
  busy = false;
});

test('a life given at once comes once per visit of the level, never on a replay nor in Family Play', () => {
  const cases = [
    // [Family Play, replay, second time in the same level visit, life given]
    [false, false, false, true],
    [false, false, true, false],
    [false, true, false, false],
    [true, false, false, false],
  ];
  for (const [fam, replay, again, given] of cases) {
    world(['#'.repeat(30)]);
    player(4, 12);
    save.fam = { on: fam };
    const outer = LV;
    game.stash = { LV: outer, ENTS, ent: {} };
    setLV({ ...outer, room: 'chomp', replay });
    if (again) oneUp(10, 10, 'chompOneUp');
    const lives = game.lives;
    assert.equal(oneUp(10, 10, 'chompOneUp'), given);
    assert.equal(game.lives - lives, given ? 1 : 0);
  }
});
