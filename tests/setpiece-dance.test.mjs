// The dance show through the level step and its routine: the show waits for its pictures at most 8 s, the
// routine loops back to the step-touch, every loop fires its flashes, pyro and confetti again, the extra
// life comes once per visit of the level; the stage's picture on screens of every shape, the spacing capped.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { sounds } from './actor-fixture.mjs';
import { dancerAt, loopT, LOOP_AT, LOOP_TO } from '../web/game/setpieces/dance-routine.js';

globalThis.Image = class { set src(p) { this.complete = false; } addEventListener() {} };
const { stageLayout, stageState, stageStep, MAX_PIC_H } = await import('../web/game/setpieces/dance.js');
const state = await import('../web/game/state.js');

test('the routine runs in from the wings, loops from 26.4 s back to the step-touch, and stays mirrored', () => {
  const d = 100, half = 300;
  assert.ok(dancerAt(0, 0, d, half).x < -half && dancerAt(1, 0, d, half).x > half, 'both start off the stage');
  assert.equal(loopT(LOOP_AT + 0.5), LOOP_TO + 0.5);
  for (const T of [4, 13, 20, 24]) {
    const [a, b] = [dancerAt(0, T, d, half), dancerAt(1, T, d, half)];
    if (T < 14.6 || T > 18.6) assert.ok(Math.abs(a.x + b.x) < 1e-6, `mirrored at ${T}`);
  }
  assert.ok(dancerAt(0, 14.2, d, half).y > 30, 'the leap together at the end of the canon');
});

test('the stage covers a 16:9 or 4:3 screen; a wider one sees it 1.5 screens tall, centred, its curtains carried on; the spacing is held to 0.3 of the picture height', () => {
  for (const [vw, h] of [[256, 192], [341, 227.3], [455, MAX_PIC_H * 192], [683, MAX_PIC_H * 192], [3000, MAX_PIC_H * 192]]) {
    const L = stageLayout(vw, 192, 0);
    assert.ok(Math.abs(L.h - h) < 0.5, `${vw}: ${L.h}`);
    assert.ok(L.pic.y <= 0 && L.pic.y + L.pic.h >= 192 && Math.abs(L.pic.x + L.pic.w / 2 - vw / 2) < 1e-9, `${vw}`);
    assert.equal(L.pic.x <= 0 && L.pic.x + L.pic.w >= vw, vw <= 1.5 * MAX_PIC_H * 192, `${vw}: covers`);
    assert.equal(L.d, Math.min(0.17 * vw, 0.3 * L.h));
  }
});

test('pictures that never load hold the show 8 s at most; a second loop fires its events again, the life only once', () => {
  state.setGame(state.newGame());
  state.game.lives = 3;
  state.setLV({ w: 40, h: 14, room: 'dancestage', def: { stage: { fh: 0.34, sh: 0.28 } } });
  const s = stageState();
  sounds.length = 0;
  let started = null;
  for (let t = 0; t < 8.1 && s.phase === 'wait'; t += 1 / 60) { stageStep(1 / 60, s); started = t; }
  assert.equal(s.phase, 'show');
  assert.ok(started >= 7.9, `started after ${started} s`);
  const pyro = [];
  for (let i = 0; i < 60 * 50; i++) {
    const before = s.confetti.length;
    stageStep(1 / 60, s);
    if (s.confetti.length > before + 100) pyro.push(s.loops);
  }
  assert.ok(s.loops >= 1, 'looped');
  assert.deepEqual([...new Set(pyro)], [0, 1], 'confetti on the first loop and again on the second');
  assert.equal(state.game.lives, 4, 'one life for the visit');
});
