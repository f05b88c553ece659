// The dance studio's pictures as the room uses them: the lit and dark sign in one framing of seven equal
// letter cells (the dark one is cut at off / 7 of its width), and a letter whose large copy reads at full
// screen height.
import test from 'node:test';
import assert from 'node:assert/strict';
import { sign, letter, SIGN } from './index.mjs';

const alphaColumn = (canvas, x) => {
  const d = canvas.getContext('2d').getImageData(Math.round(x), 0, 1, canvas.height).data;
  let lit = 0;
  for (let i = 0; i < d.length; i += 4) lit += d[i] + d[i + 1] + d[i + 2] > 400 ? 1 : 0;
  return lit;
};

test('the sign: seven letters, one to each equal cell, lit and dark in the same framing', () => {
  const [on, off] = [sign(true), sign(false)];
  assert.deepEqual([on.width, on.height], [off.width, off.height]);
  assert.equal(SIGN.letters.length, 7);
  const cell = on.width / 7;
  for (let i = 1; i < 7; i++) assert.equal(alphaColumn(on, i * cell), 0, `no letter crosses the edge of cell ${i}`);
  for (let i = 0; i < 7; i++) assert.ok(Math.max(...[0.3, 0.5, 0.7].map((f) => alphaColumn(on, (i + f) * cell))) > 0, `cell ${i} holds its letter`);
});

test('the large letter is at least 1024 px tall and upright like the small one', () => {
  const [small, hd] = [letter(240), letter(1280)];
  assert.ok(hd.height >= 1024);
  assert.ok(Math.abs(small.width / small.height - hd.width / hd.height) < 0.01);
});
