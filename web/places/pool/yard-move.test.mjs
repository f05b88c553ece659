// The yard's movement on a fixed step: climbing out near either end of the pool but only swimming up in
// the middle, standing on the waterfall wall but being held at its side from below, falling in with a
// splash, the big coin out of reach from the deck without a jump but reached from the arrival by walking,
// swimming and jumping, and strokes that cannot lift a swimmer out of the water.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { YARD, POOL_END } from './layout.js';
import { newPlayer, moveStep, touchesCoin, FLOAT_Y } from './yard-move.js';

const DT = 1 / 60;
const run = (p, inp, seconds, on) => { for (let t = 0; t < seconds; t += DT) moveStep(p, inp, DT, on); return p; };
const floating = (x) => Object.assign(newPlayer(x), { y: FLOAT_Y, onGround: false, swimming: true });

test('a jump while floating climbs out within 40 units of either end, and only swims up in the middle', () => {
  const { x0 } = YARD.pool, x1 = POOL_END;
  for (const [x, climbs] of [[x0 + 20, true], [x1 - 20, true], [(x0 + x1) / 2, false], [x0 + 45, false]]) {
    const p = floating(x);
    moveStep(p, { jump: true, jumpHeld: true }, DT);
    assert.equal(p.climbing, climbs, `at ${x}`);
    assert.equal(p.vy < -300, climbs, `speed at ${x}: ${p.vy}`);
  }
  // out at the left end onto the deck, walking left through the jump
  const p = run(floating(x0 + 20), { left: true, jump: true, jumpHeld: true }, DT);
  run(p, { left: true, jumpHeld: true }, 1.2);
  assert.ok(p.onGround && !p.swimming && p.y === YARD.ground && p.x < x0, JSON.stringify(p));
  // in the middle the swimmer rises and settles back on the floating line
  const q = run(floating((x0 + x1) / 2), { jump: true, jumpHeld: true }, DT);
  run(q, {}, 4);
  assert.ok(q.swimming && Math.abs(q.y - FLOAT_Y) < 3, JSON.stringify(q));
});

test('the waterfall wall: walking into it from the deck is held at its side; from above one stands on it', () => {
  const { fall } = YARD;
  const p = run(newPlayer(fall.x1 + 60), { left: true }, 2);
  assert.equal(p.x, fall.x1 + 9);
  assert.equal(p.y, YARD.ground);
  const top = Object.assign(newPlayer((fall.x0 + fall.x1) / 2), { y: fall.top - 30, onGround: false });
  run(top, {}, 0.5);
  assert.ok(top.onGround && top.y === fall.top, JSON.stringify(top));
});

test('walking off the deck falls into the pool with a splash; the coin needs a jump', () => {
  const splashes = [];
  const p = run(newPlayer(YARD.pool.x0 - 20), { right: true }, 1, { splash: (size) => splashes.push(size) });
  assert.ok(p.swimming && splashes.length === 1 && splashes[0] >= 0.5 && splashes[0] <= 1.6, JSON.stringify({ p, splashes }));
  const under = newPlayer(YARD.big.x);
  assert.equal(touchesCoin(under), false, 'standing under it');
  let reached = false;
  moveStep(under, { jump: true, jumpHeld: true }, DT);
  for (let t = 0; t < 1; t += DT) { moveStep(under, { jumpHeld: true }, DT); reached ||= touchesCoin(under); }
  assert.ok(reached, 'a full jump reaches it');
});

test('from where the drone sets the player down, holding right and jumping now and then reaches the coin', () => {
  // press rhythms: [steps between presses, steps the jump is held]; short taps and long holds alike
  for (const [every, held] of [[30, 20], [20, 2], [45, 40], [12, 1]]) {
    const p = newPlayer(YARD.droneLand), stood = new Set();
    let got = false;
    for (let i = 0; i < 60 * 40 && !got; i++) {
      moveStep(p, { right: true, jump: i % every === 0, jumpHeld: i % every < held }, DT);
      if (p.onGround) stood.add(p.y);
      got = touchesCoin(p);
    }
    assert.ok(got, `rhythm ${every}/${held} ended at ${JSON.stringify(p)}`);
    // the way: out of the water onto a step, then up over the wall onto the far deck
    assert.ok(YARD.steps.some((st) => stood.has(st.top)), `stood at ${[...stood]}, rhythm ${every}/${held}`);
  }
});

test('pressing jump again and again in the middle of the pool keeps the swimmer in the water', () => {
  for (const every of [2, 4, 8, 15]) {
    const p = floating((YARD.pool.x0 + POOL_END) / 2);
    let highest = p.y;
    for (let i = 0; i < 600; i++) { moveStep(p, { jump: i % every === 0, jumpHeld: i % every < 2 }, DT); highest = Math.min(highest, p.y); }
    assert.ok(p.swimming, `still swimming, every ${every}`);
    assert.ok(highest > YARD.pool.surf - 12, `feet rose to ${highest}, every ${every}`);
  }
});
