// The drop of a pit: dark from the ground line down only in the columns without ground, over any backdrop.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createCanvas } from '@napi-rs/canvas';
import { drawPits, pitAt } from './pits.js';

test('columns without ground turn dark from a broken edge at the ground line; ground columns and the sky above stay', () => {
  const rows = ['..........', '..........', '..........', '..S.......', '###...S.##', '###...S.##'];
  const L = { w: 10, h: rows.length, g: rows.map((r) => r.split('')) };
  assert.deepEqual([...Array(10).keys()].filter((x) => pitAt(L, x)), [3, 4, 5, 7]);
  const c = createCanvas(160, 112).getContext('2d');
  c.fillStyle = '#b0b0b0'; c.fillRect(0, 0, 160, 112); // the backdrop's pavement
  drawPits(c, L, 0, 9, 112);
  const luma = (x, y) => { const d = c.getImageData(x, y, 1, 1).data; return d[0] + d[1] + d[2]; };
  const line = 16 * 4;
  for (const x of [3, 4, 5, 7]) {
    assert.ok(luma(16 * x + 8, line + 30) < 60, `column ${x} is a dark drop`);
    assert.ok(luma(16 * x + 8, line + 1) < 90, `column ${x} is dark right below the ground line, no grey road there`);
    assert.equal(luma(16 * x + 8, line - 6), 3 * 0xb0, `column ${x} well above the line is untouched`);
  }
  for (const x of [0, 2, 6, 8]) assert.equal(luma(16 * x + 8, line + 30), 3 * 0xb0, `column ${x} has ground`);
});
