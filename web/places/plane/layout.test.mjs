// Who sits where for each kind of player, and the way from the door to the seat through the pods.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { seatPlan, lapSeat, blockers, isBlocked, nearSeat, START, SIT_SPOT, PLAN } from './layout.js';

const at = (seats, row, col) => seats.find((s) => s.row === row && s.col === col).id;
const seated = (seats) => seats.map((s) => s.id).filter(Boolean);

test('the seat plan for a player in the plan, the one planned for 1A, and one not in it', () => {
  const cases = [
    // [player, who sits where the player was planned, is the person planned for 1A seated]
    ['ruver', [0, 'D', 'pimbo'], true],
    ['nodrel', [5, 'G', 'pimbo'], true],
    ['pimbo', null, false],
    ['pelnobaby', null, false],
  ];
  const planned = PLAN.flat().filter(Boolean);
  for (const [me, moved, firstSeated] of cases) {
    const seats = seatPlan(me);
    assert.equal(seats.length, 24, me);
    assert.equal(at(seats, 0, 'A'), null, `${me}: 1A is the player's, empty`);
    assert.ok(!seated(seats).includes(me), `${me} is not drawn in a seat`);
    if (moved) assert.equal(at(seats, moved[0], moved[1]), moved[2], me);
    assert.equal(seated(seats).includes('pimbo'), firstSeated, me);
    const others = planned.filter((id) => id !== me && id !== 'pimbo');
    for (const id of others) assert.ok(seated(seats).includes(id), `${me}: ${id} seated`);
  }
  assert.equal(lapSeat(seatPlan('ruver'), 'ruver').id, 'nuvela');
  assert.equal(lapSeat(seatPlan('nuvela'), 'nuvela'), null, 'no lap to sit on when the parent is the player');
});

test('from the door down the aisle to the seat without crossing a pod; pods and walls block', () => {
  const rects = blockers();
  assert.equal(isBlocked(START.x, START.z, rects), false);
  for (let z = START.z; z >= SIT_SPOT.z; z -= 0.05) assert.equal(isBlocked(START.x, z, rects), false, `aisle at ${z}`);
  assert.ok(nearSeat(SIT_SPOT.x, SIT_SPOT.z) && !nearSeat(START.x, START.z));
  for (const [x, z] of [[-2.12, 0], [0, -3.9], [2.4, -5], [0, 3.3], [0, -10.8], [1.8, 3.0]]) assert.ok(isBlocked(x, z, rects), `${x}, ${z}`);
});
