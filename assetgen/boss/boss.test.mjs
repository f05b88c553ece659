// The castle fight's pictures held against the points the game reads: the tempter's eyes glow where the
// game puts its eyes, his body covers the band the cracks start in, both face left and are cropped tight;
// the fortress is 3:2 with its gate lit at the gate point; the sea of fire is opaque; same bytes twice.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { tempter } from './tempter.mjs';
import { fireIsland, fireFortress, fireColumn } from './fire.mjs';
import { TEMPTER_EYES, CRACK_STARTS, FORTRESS } from '../../web/game/render/castle-stage-points.js';

const read = (canvas) => {
  const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  const at = (fx, fy) => { const i = (Math.floor(fy * canvas.height) * canvas.width + Math.floor(fx * canvas.width)) * 4; return [...data.slice(i, i + 4)]; };
  const alphaRow = (y) => Array.from({ length: canvas.width }, (_, x) => data[(y * canvas.width + x) * 4 + 3]);
  const alphaCol = (x) => Array.from({ length: canvas.height }, (_, y) => data[(y * canvas.width + x) * 4 + 3]);
  return { at, alphaRow, alphaCol, w: canvas.width, h: canvas.height };
};
const yellow = ([r, g, b, a]) => a > 200 && r > 200 && g > 160 && b < 170;

test('the tempter: eyes on the points, body over the crack band, tight crop, facing left', () => {
  for (const pose of ['a', 'b']) {
    const p = read(tempter(pose));
    for (const [fx, fy] of TEMPTER_EYES[pose]) assert.ok(yellow(p.at(fx, fy)), `${pose}: an eye at ${fx}, ${fy} is ${p.at(fx, fy)}`);
    for (const [fx, fy] of CRACK_STARTS) assert.ok(p.at(fx, fy)[3] > 200, `${pose}: body at ${fx}, ${fy}`);
    for (const edge of [p.alphaRow(0), p.alphaRow(p.h - 1), p.alphaCol(0), p.alphaCol(p.w - 1)]) assert.ok(edge.some((a) => a > 0));
    const eyesX = TEMPTER_EYES[pose][0][0];
    assert.ok(eyesX < 0.5, `${pose}: the face is on the left half (facing left)`);
  }
});

test('the fortress is 3:2 and transparent with its gate lit at the gate point; the sea of fire is opaque', () => {
  const f = read(fireFortress());
  assert.equal(f.w / f.h, FORTRESS.aspect);
  assert.ok(yellow(f.at(...FORTRESS.gate)), `gate ${f.at(...FORTRESS.gate)}`);
  assert.equal(f.at(0.01, 0.01)[3], 0);
  const s = read(fireIsland());
  for (const [fx, fy] of [[0, 0], [0.5, 0.5], [0.99, 0.99]]) assert.equal(s.at(fx, fy)[3], 255);
  const col = read(fireColumn());
  assert.ok(col.h > col.w && col.alphaRow(col.h - 1).some((a) => a > 0) && col.alphaRow(0).some((a) => a > 0));
});

test('the same pictures twice', () => {
  for (const make of [() => tempter('a'), fireFortress]) {
    assert.ok(make().toBuffer('image/png').equals(make().toBuffer('image/png')));
  }
});
