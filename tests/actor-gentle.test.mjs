// Gentle play on a small grid: what would hurt knocks the player back (no life, no form lost), a fall into
// a pit comes back onto the last firm ground (or the start, where that ground has gone), and stomps still
// beat foes.
import { test, beforeEach, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { P, LV, game } from '../web/game/state.js';
import { save } from '../web/game/flow/save.js';
import { setForm } from '../web/game/actors/player-forms.js';
import { world, player, ent, steps, stepUntil } from './actor-fixture.mjs';

beforeEach(() => { save.gentle = true; });
afterEach(() => { delete save.gentle; });

const FLAT = ['#'.repeat(60), '#'.repeat(60)];
// Ground, a pit from column 20 to 24, ground again; a brick at column 10 of the ground's top row.
const PIT = ['#'.repeat(10) + 'B' + '#'.repeat(9) + '.....' + '#'.repeat(35), '#'.repeat(20) + '.....' + '#'.repeat(35)];

test('a foe, a kicked shield and spikes knock the player back instead of hurting, small or big', () => {
  const cases = [
    ['a walking soldier', () => { ent('soldier', 20).vx = -30; }, { right: true }],
    ['a sliding shield', () => Object.assign(ent('hoplite', 24), { kind: 'shield', h: 13, y: 192 - 13, vx: -230, grace: 0, t: 7 }), {}],
    ['spikes', () => {}, { right: true }, ['#'.repeat(18) + '^^^' + '#'.repeat(39), '#'.repeat(60)]],
  ];
  for (const [what, place, held, rows = FLAT] of cases) {
    for (const form of [0, 1]) {
      world(rows, { start: { x: 2, y: 12 } });
      player(16);
      if (form) { setForm(1); game.frozen = 0; }
      place();
      const n = stepUntil(() => P.stun > 0, 120, held);
      assert.ok(n < 120, `${what}, form ${form}: thrown back`);
      assert.equal(P.vy < 0 && P.inv > 0, true);
      steps(120);
      assert.deepEqual([P.dead, P.form, game.lives], [0, form, 5], `${what}, form ${form}: nothing lost`);
    }
  }
});

test('from a pit the player comes back onto the last firm ground, or to the start where it has gone', () => {
  world(PIT, { start: { x: 2, y: 12 } });
  player(17);
  stepUntil(() => P.y > 14 * 16, 240, { right: true });       // ran off the edge at column 20
  stepUntil(() => P.onGround, 120);
  assert.equal(P.dead, 0);
  assert.equal(P.y + P.h, 192);
  assert.ok(P.x + P.w <= 20 * 16 && P.x >= 19 * 16, `back on the ground by the edge, at ${P.x}`);
  assert.ok(P.inv > 0, 'blinking');

  world(PIT, { start: { x: 2, y: 12 } });
  player(10);
  steps(1);                                          // standing on the brick
  LV.g[12][10] = '.';                                // which breaks
  Object.assign(P, { x: 21 * 16, y: 12 * 16, vy: 0, onGround: false });
  stepUntil(() => P.onGround, 240);
  assert.deepEqual([P.dead, P.x, P.y + P.h], [0, 32, 192], 'at the start');
});

test('stomps still beat foes in gentle play', () => {
  world(FLAT, { start: { x: 2, y: 12 } });
  player(2);
  const s = ent('soldier', 20);
  s.vx = 0;
  P.x = s.x + 1; P.y = s.y - P.h - 30; P.vy = 100; P.onGround = false;
  stepUntil(() => s.kind === 'flat', 60);
  assert.equal(s.kind, 'flat');
});
