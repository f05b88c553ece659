// The lakeside learner's pictures as the room reads them: each pose's back leg and hand on the table's
// fractions, the pose heights in step with their sizes, the pliers picture exactly 472 × 750, and the four
// head pieces 60 × 68 and transparent outside the steel.
import test from 'node:test';
import assert from 'node:assert/strict';
import { POINTS, CROP, posePicture, piece, PIECES, table } from './draw.mjs';

const near = (got, want, what) => assert.ok(Math.abs(got - want) < 0.004, `${what}: ${got} is not ${want}`);

test('every pose puts the chair leg and the hand on their fractions, at one figure size', () => {
  const base = posePicture('seat_learn').canvas.height;
  for (const [name, want] of Object.entries(POINTS)) {
    const { canvas, points } = posePicture(name);
    want.leg.forEach((f, i) => near(points.leg[i], f, `${name} leg`));
    if (want.hand) want.hand.forEach((f, i) => near(points.hand[i], f, `${name} hand`));
    assert.ok(Math.abs(canvas.height / base - want.size) < 0.005, `${name} height follows its size`);
  }
  const grip = posePicture('seat_grip').canvas;
  assert.deepEqual([grip.width, grip.height], [472, 750]);
});

test('the pliers pieces are 60 × 68 crops with clear corners, and the table is 40 px high', () => {
  for (const name of Object.keys(PIECES)) {
    const c = piece(name);
    assert.deepEqual([c.width, c.height], [CROP.w, CROP.h]);
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    assert.equal(d[3], 0, `${name} is transparent at its corner`);
    assert.ok(d.some((v, i) => i % 4 === 3 && v > 200), `${name} is drawn`);
  }
  assert.equal(table().height, 40);
});
