// The check that a drawing stayed on its canvas before it is cropped: a shape sliced by an edge is refused
// with the side named, unless the picture is meant to run on there; faint haze under the threshold is not
// a drawing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { makeCanvas, cropTight, keepInside } from './index.mjs';

// A red disc on a 100 × 80 canvas, with an optional faint haze of radius `haze` round it.
function disc(x, y, r, haze = 0) {
  const { canvas, ctx } = makeCanvas(100, 80);
  ctx.fillStyle = 'rgba(200,60,40,0.02)';
  if (haze) { ctx.beginPath(); ctx.arc(x, y, haze, 0, Math.PI * 2); ctx.fill(); }
  ctx.fillStyle = 'rgb(200,60,40)';
  ctx.beginPath(); ctx.arc(x, y, r, 0, Math.PI * 2); ctx.fill();
  return canvas;
}

test('a drawing sliced by its canvas edge is refused unless that side is open', () => {
  const cases = [
    ['inside', disc(50, 40, 20), {}, null],
    ['off the top', disc(50, 10, 20), {}, /at the top$/],
    ['off the left and bottom', disc(5, 75, 20), {}, /at the left, bottom$/],
    ['ground running on at the bottom', disc(50, 75, 20), { open: ['bottom'] }, null],
    ['a faint haze at the edge', disc(50, 40, 20, 60), { threshold: 8 }, null],
    ['the same haze counted as drawing', disc(50, 40, 20, 60), {}, /at the top, left, bottom, right$/],
  ];
  for (const [name, canvas, opts, refused] of cases) {
    if (refused) assert.throws(() => keepInside(canvas, opts), refused, name);
    else assert.doesNotThrow(() => keepInside(canvas, opts), name);
  }
  assert.throws(() => cropTight(disc(95, 40, 20)), /at the right$/, 'cropTight checks first');
  const { canvas, offsetX, offsetY } = cropTight(disc(50, 40, 20));
  assert.deepEqual([canvas.width, canvas.height, offsetX, offsetY], [40, 40, 30, 20]);
});
