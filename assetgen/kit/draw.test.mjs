// The kit's glow: light that fades to its own colour, never through grey, and never darkens what it lies on.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { makeCanvas, glow } from './index.mjs';

test('a glow fades to its own colour and only brightens the picture under it', () => {
  const cases = [['on nothing', null], ['on a blue wall', '#3a4a8a'], ['on a pale sky', '#dfe8f4']];
  for (const [name, ground] of cases) {
    const { canvas, ctx } = makeCanvas(64, 64);
    if (ground) { ctx.fillStyle = ground; ctx.fillRect(0, 0, 64, 64); }
    const before = ctx.getImageData(0, 0, 64, 64).data;
    glow(ctx, 32, 32, 30, '#ffc060', 0.8);
    const after = canvas.getContext('2d').getImageData(0, 0, 64, 64).data;
    for (let i = 0; i < after.length; i += 4) {
      if (after[i + 3] < 16) continue; // fainter pixels cannot hold a colour at 8 bits
      if (!ground) {
        // every visible pixel, however faint, keeps the glow's warm hue
        assert.ok(after[i] > 220 && after[i] > after[i + 1] && after[i + 1] > after[i + 2] && after[i] - after[i + 2] > 100, `${name}: pixel ${i / 4} is ${after.slice(i, i + 3)}`);
      } else {
        for (let k = 0; k < 3; k++) assert.ok(after[i + k] >= before[i + k] - 1, `${name}: pixel ${i / 4} darkened`);
      }
    }
  }
});
