// Recolouring at boot: the pixel rules, transparent pixels left alone, and canvases that refuse pixel access.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createCanvas } from '@napi-rs/canvas';
import { tinted, blueSoldier, goldJug, blueJug } from './tint.js';

globalThis.document = { createElement: () => createCanvas(1, 1) };

// A w × 1 picture of the given RGBA pixels.
function strip(pixels) {
  const c = createCanvas(pixels.length, 1);
  const g = c.getContext('2d');
  const d = g.createImageData(pixels.length, 1);
  pixels.forEach((p, k) => d.data.set(p, 4 * k));
  g.putImageData(d, 0, 0);
  return c;
}
const pixelsOf = (c) => {
  const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  return Array.from({ length: c.width * c.height }, (_, k) => Array.from(d.slice(4 * k, 4 * k + 4)));
};

test('each recolouring rewrites opaque pixels by its rule and leaves transparent ones', () => {
  const cases = [
    // [rule, input pixel, expected pixel]
    [blueSoldier, [200, 40, 50, 255], [30, 76, 200, 255]],
    [blueSoldier, [200, 120, 50, 255], [200, 120, 50, 255]], // not red enough: kept
    [blueSoldier, [100, 10, 10, 255], [100, 10, 10, 255]],   // too dark: kept
    [goldJug, [100, 100, 100, 255], [195, 145, 35, 255]],
    [goldJug, [255, 255, 255, 255], [255, 255, 89, 255]],
    [blueJug, [100, 100, 100, 255], [45, 120, 190, 255]],
    [blueJug, [0, 0, 0, 0], [0, 0, 0, 0]],
  ];
  for (const [rule, from, want] of cases) {
    const [got] = pixelsOf(tinted(strip([from]), rule));
    assert.deepEqual(got, want, `${rule.name} ${from}`);
  }
});

test('the copy has the picture size, at least 1 × 1, and stays plain when pixels cannot be read', () => {
  assert.deepEqual([tinted(strip([[1, 2, 3, 255], [4, 5, 6, 255]]), goldJug).width], [2]);
  const empty = tinted({ naturalWidth: 0, naturalHeight: 0 }, goldJug);
  assert.deepEqual([empty.width, empty.height], [1, 1]);
  const locked = createCanvas(3, 2);
  const g = locked.getContext('2d');
  g.getImageData = () => { throw new Error('tainted'); };
  globalThis.document = { createElement: () => locked };
  const src = strip([[200, 40, 50, 255]]);
  assert.equal(tinted(src, blueSoldier), locked);
  globalThis.document = { createElement: () => createCanvas(1, 1) };
});
