// The sea chase's fish as the room draws it: both pictures in one framing, see-through round the fish,
// and the open mouth's throat right at the point where the room pulls the water in.
import test from 'node:test';
import assert from 'node:assert/strict';
import { fish, W, H, MOUTH } from './index.mjs';

const pixel = (canvas, fx, fy) => [...canvas.getContext('2d').getImageData(Math.round(fx * W), Math.round(fy * H), 1, 1).data];

test('shut and open share one framing, about 1.3 wide to 1 high, transparent at the corners', () => {
  const [shut, open] = [fish(false), fish(true)];
  assert.deepEqual([shut.width, shut.height], [open.width, open.height]);
  assert.ok(Math.abs(W / H - 1.3) < 0.01);
  for (const c of [shut, open]) for (const [x, y] of [[0, 0], [0.999, 0], [0, 0.999], [0.999, 0.999]]) assert.equal(pixel(c, x, y)[3], 0);
});

test('the mouth point lies in the open throat, 0.4 of the width ahead of the centre and 5 % above it', () => {
  assert.deepEqual(MOUTH, { x: 0.5 + 0.4, y: 0.5 - 0.05 });
  const [r, g, b, a] = pixel(fish(true), MOUTH.x - 0.03, MOUTH.y);
  assert.equal(a, 255);
  assert.ok(r < 140 && g < 60 && b < 80, `throat colour ${[r, g, b]}`);
});
