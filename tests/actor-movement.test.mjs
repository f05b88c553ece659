// Player movement against its constants: top speeds, jump heights, wall jumps, falling speeds, crouching.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { P, ENTS } from '../web/game/state.js';
import { tile } from '../web/game/world/tiles.js';
import { world, player, ent, steps, stepUntil } from './actor-fixture.mjs';
import { setForm } from '../web/game/actors/player-forms.js';

const FLAT = ['#'.repeat(120), '#'.repeat(120)];

test('top speeds on the ground: walking 88, running 152, the same for every member', () => {
  for (const [held, top] of [[{ right: true }, 88], [{ right: true, B: true }, 152], [{ left: true, Y: true }, -152]]) {
    for (const char of [0, 22]) {
      world(FLAT);
      player(60);
      P.ch = { ...P.ch, id: char ? 'pelnobaby' : 'ruver' };
      steps(120, held);
      assert.equal(P.vx, top);
    }
  }
});

// Rise of one jump: highest point above the feet's start, in pixels.
function jumpRise({ run = false, holdSteps = Infinity } = {}) {
  world(FLAT);
  player(4);
  if (run) steps(120, { right: true, B: true });
  const y0 = P.y;
  let top = P.y;
  const base = run ? { right: true, B: true } : {};
  steps(1, { ...base, A: true });
  for (let i = 1; i < 120 && !P.onGround; i++) {
    steps(1, i < holdSteps ? { ...base, A: true } : base);
    top = Math.min(top, P.y);
  }
  return y0 - top;
}

test('jump heights: held standing, held running, tapped', () => {
  const cases = [
    { name: 'standing, A held', rise: jumpRise(), expect: 71 },
    { name: 'full run, A held', rise: jumpRise({ run: true }), expect: 86 },
    { name: 'tap of one step', rise: jumpRise({ holdSteps: 1 }), expect: 34 },
  ];
  for (const c of cases) assert.ok(Math.abs(c.rise - c.expect) <= 2.5, `${c.name}: rose ${c.rise.toFixed(1)}`);
});

test('jump buffer (0.13 s before landing) and coyote time (0.1 s after leaving a ledge)', () => {
  const drop = () => { world(FLAT); player(4, 12); P.y -= 40; P.onGround = false; };
  drop();
  const landIn = stepUntil(() => P.onGround);
  for (const [early, jumps] of [[6, true], [10, false]]) {
    drop();
    steps(landIn - early);
    steps(1, { A: true });
    stepUntil(() => P.vy < -250, 12, { A: true });
    assert.equal(P.vy < -250, jumps, `pressed ${early} steps before landing`);
  }
  for (const [late, jumps] of [[4, true], [8, false]]) {
    world(['#####.........', '#####.........']);
    player(3);
    stepUntil(() => !P.onGround, 120, { right: true });
    steps(late, { right: true });
    steps(1, { right: true, A: true });
    assert.equal(P.vy < -250, jumps, `pressed ${late} steps after leaving the ledge`);
  }
});

test('falling speeds: 300 plain, 150 as MINI, 70 sliding down a wall', () => {
  world(FLAT);
  player(20, 2);
  P.y -= 150; P.onGround = false;
  steps(20);
  assert.equal(P.vy, 300);
  world(FLAT);
  player(20, 2);
  setForm(3);
  P.y -= 150; P.onGround = false;
  steps(30);
  assert.equal(P.vy, 150);
  // A wall at column 10, rows 2..11; the player falls beside it pressing toward it.
  const rows = Array.from({ length: 12 }, (_, i) => (i < 2 ? '.'.repeat(20) : '.'.repeat(10) + 'S' + '.'.repeat(9)));
  world([...rows.slice(2), '#'.repeat(20), '#'.repeat(20)]);
  player(9, 6);
  P.x = 160 - P.w - 0.5; P.onGround = false;
  steps(30, { right: true });
  assert.equal(P.wallSide, 1);
  assert.equal(P.vy, 70);
});

test('a wall jump throws the player away from the wall and locks the air control briefly', () => {
  const rows = Array.from({ length: 10 }, () => '.'.repeat(10) + 'S' + '.'.repeat(9));
  world([...rows, '#'.repeat(20), '#'.repeat(20)]);
  player(9, 6);
  P.x = 160 - P.w - 0.5; P.onGround = false;
  steps(20, { right: true });
  steps(1, { right: true, A: true });
  assert.equal(P.vx, -155);
  assert.equal(P.face, -1);
  assert.ok(P.vy < -280 && P.vy > -300);
  steps(6, { right: true, A: true });
  assert.equal(P.vx, -155, 'pressing toward the wall does nothing during the lock');
  steps(3, { right: true, A: true });
  assert.ok(P.vx > -155, 'air control returns after 0.13 s');
});

test('Down on the ground with jump gives the pound hop, which turns into a pound', () => {
  world(FLAT);
  player(10);
  steps(1, { down: true, A: true });
  assert.equal(P.vy, -250 + 1500 / 60);
  assert.equal(P.poundHop, true);
  stepUntil(() => P.pound > 0, 30, { down: true });
  assert.equal(P.pound, 1);
  stepUntil(() => P.onGround, 60, { down: true });
  assert.equal(P.pound, 0);
});

test('crouching under a low ceiling stays crouched until there is room', () => {
  world(['..........S.........', '.'.repeat(20), '#'.repeat(20), '#'.repeat(20)]);
  for (const form of [0, 1]) {
    player(4);
    setForm(form);
    steps(2, { down: true });
    assert.equal(P.crouch, true);
    P.x = 160 + 2;
    steps(3);
    assert.equal(P.crouch, true, `form ${form} still crouched under the ceiling`);
    P.x = 64;
    steps(1);
    assert.equal(P.crouch, false);
    assert.equal(P.y + P.h, 192, 'stands up on the same feet');
  }
});

test('only MINI fits a one-tile tunnel', () => {
  // Rows 9 and 10 of columns 8..11 are stone: the tunnel is row 11, 16 pixels tall, over the ground.
  const rows = ['........SSSS........', '........SSSS........', '....................', '#'.repeat(20), '#'.repeat(20)];
  for (const [form, crouch, through] of [[0, false, false], [0, true, false], [3, false, true]]) {
    world(rows);
    player(4);
    setForm(form);
    if (crouch) steps(2, { down: true });
    steps(120, crouch ? { right: true, down: true } : { right: true });
    assert.equal(P.x > 12 * 16, through, `form ${form}${crouch ? ' crouched' : ''}`);
  }
});

test('a pound breaks the bricks under the body and falls through; across brick and stone it lands', () => {
  for (const [under, through, left] of [['BB', true, '.'], ['BS', false, '.'], ['??', false, 'U']]) {
    world(['....' + under + '......', '..........', '..........', '#'.repeat(10), '#'.repeat(10)]);
    player(4, 9);
    setForm(1);
    P.x = 4 * 16 + 8;
    P.y -= 40; P.onGround = false;
    steps(1, { down: true });
    stepUntil(() => P.onGround, 120, { down: true });
    assert.equal(tile(4, 9), left, `${under}: the left cell`);
    assert.equal(P.y + P.h > 160, through, `${under}: fell through`);
  }
});

test('lifts carry the player; falling out of the grid is death once 16 pixels below it', () => {
  world(['..........', '..........', '..........', '..........']);
  player(2, 8);
  const lift = ent('lift', 1, 8, { dx: 2, len: 3 });
  lift.t = 0; lift.x = lift.x0; lift.px = lift.x; lift.py = lift.y;
  P.x = lift.x + 10; P.y = lift.y - P.h - 4; P.onGround = false;
  stepUntil(() => P.onLift, 30);
  const off = P.x - lift.x;
  steps(60);
  assert.equal(P.onLift, lift);
  assert.ok(Math.abs(P.x - lift.x - off) < 1.5, 'rides along');
  assert.equal(P.y + P.h, lift.y);
  P.x = 300; P.onLift = null; P.onGround = false;
  stepUntil(() => P.dead > 0, 200);
  assert.ok(P.dead > 0);
  assert.ok(P.y > 14 * 16 + 16 - 10);
});

test('flame form throws at most two fireballs at once', () => {
  world(FLAT);
  player(10);
  setForm(2);
  for (let i = 0; i < 3; i++) { steps(1, { B: true }); steps(1); }
  assert.equal(ENTS.filter((e) => e.kind === 'fireball').length, 2);
});
