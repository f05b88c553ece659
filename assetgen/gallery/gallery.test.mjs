// Havrel's pictures: twenty-four of them, every one its own scene (no two alike, not even nearly).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { PICTURES, picture } from './pictures.mjs';

test('the twenty-four pictures are each a scene of their own', () => {
  assert.equal(PICTURES, 24);
  const pics = Array.from({ length: PICTURES }, (_, i) => {
    const c = picture(i + 1);
    return c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  });
  for (let a = 0; a < PICTURES; a++) {
    for (let b = a + 1; b < PICTURES; b++) {
      let diff = 0;
      for (let k = 0; k < pics[a].length; k += 4) diff += Math.abs(pics[a][k] - pics[b][k]) + Math.abs(pics[a][k + 1] - pics[b][k + 1]) + Math.abs(pics[a][k + 2] - pics[b][k + 2]);
      assert.ok(diff / (pics[a].length / 4) > 40, `pictures ${a + 1} and ${b + 1} look alike`);
    }
  }
});
