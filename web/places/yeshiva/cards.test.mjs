// The boys' pictures packed into one: every picture inside the sheet, none overlapping another or its
// neighbour's clear border, rows started when one is full.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { packAtlas } from './cards.js';

test('packed pictures stay inside the sheet, apart by the border, tallest rows first', () => {
  const sizes = [{ w: 130, h: 340 }, { w: 200, h: 720 }, { w: 340, h: 160 }, ...Array.from({ length: 20 }, (_, i) => ({ w: 120 + 7 * i, h: 330 + i }))];
  const pad = 8, width = 1024;
  const { at, height } = packAtlas(sizes, width, pad);
  const box = (i) => ({ x0: at[i].x, y0: at[i].y, x1: at[i].x + sizes[i].w, y1: at[i].y + sizes[i].h });
  for (let i = 0; i < sizes.length; i++) {
    const a = box(i);
    assert.ok(a.x0 >= pad && a.y0 >= pad && a.x1 <= width - pad && a.y1 <= height - pad, `picture ${i} inside`);
    for (let j = 0; j < i; j++) {
      const b = box(j);
      const apart = a.x1 + pad <= b.x0 || b.x1 + pad <= a.x0 || a.y1 + pad <= b.y0 || b.y1 + pad <= a.y0;
      assert.ok(apart, `pictures ${i} and ${j} apart`);
    }
  }
  assert.equal(at[1].y, pad, 'the tallest opens the first row');
  assert.ok(height < 2 * 720 + 4 * 340, `height ${height}`);
});
