// The places' shared card sheet, outside the browser: pictures packed apart inside the sheet, a picture cut
// to its figure without losing any of it, and the sheet itself: one mesh of every card whose picture came,
// its corners following the anchors, the picture kept on the front of a mirrored card, normals turning with
// their part.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as THREE from 'three';
import { createCanvas } from '@napi-rs/canvas';
import { packAtlas, figureBands, cutCard, makeCardSheet } from './cardsheet3d.js';
import { drawStored, storedColours } from './stored3d.js';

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

test('a card cut to its figure keeps every drawn pixel and leaves out the empty corners and rows', () => {
  // a 20 × 20 picture: a diamond drawn in rows 4…15, nothing above or below
  const w = 20, h = 20, rgba = new Uint8Array(w * h * 4);
  const drawn = (x, y) => y >= 4 && y < 16 && Math.abs(x - 9.5) + Math.abs(y - 9.5) <= 6;
  for (let y = 0; y < h; y++) for (let x = 0; x < w; x++) rgba[(y * w + x) * 4 + 3] = drawn(x, y) ? 255 : 0;
  const bands = figureBands(rgba, w, h, 5);
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      if (drawn(x, y)) assert.ok(bands.some(([x0, x1, y0, y1]) => x >= x0 && x < x1 && y >= y0 && y < y1), `pixel ${x}, ${y}`);
    }
  }
  const area = bands.reduce((a, [x0, x1, y0, y1]) => a + (x1 - x0) * (y1 - y0), 0);
  assert.ok(area < 0.6 * w * h, `area ${area}`);
  assert.ok(bands.every(([, , y0, y1]) => y1 > 3 && y0 < 17), 'no band of empty rows only');
});

test('the sheet draws every card whose picture came as one mesh, following its anchors', async () => {
  globalThis.document = { createElement: () => createCanvas(1, 1) };
  try {
    // a 10 × 20 picture drawn in its lower half only
    const pic = createCanvas(10, 20);
    const g = pic.getContext('2d');
    g.fillStyle = '#c04020';
    g.fillRect(0, 10, 10, 10);
    const anchors = [new THREE.Object3D(), new THREE.Object3D()];
    anchors[1].scale.set(-1, 1, 1); // mirrored
    for (const a of anchors) a.updateMatrixWorld();
    const material = new THREE.MeshBasicMaterial();
    const sheet = makeCardSheet(THREE, [
      { picture: Promise.resolve(pic), parts: ({ boxes }) => [{ anchor: anchors[0], ...cutCard(boxes) }] },
      { picture: Promise.reject(new Error('missing')), parts: () => assert.fail('no parts without a picture') },
      { picture: Promise.resolve(pic), parts: ({ boxes }) => [{ anchor: anchors[1], ...cutCard(boxes) }] },
    ], { material, normals: true, texture: (t) => Object.assign(t, { name: 'finished' }) });
    assert.equal(sheet.mesh.visible, false, 'hidden until the pictures are in');
    await sheet.ready;
    const geo = sheet.mesh.geometry, P = geo.attributes.position, N = geo.attributes.normal;
    assert.ok(sheet.mesh.visible && material.map.name === 'finished');
    assert.ok(P.count > 0 && P.count % 8 === 0, 'the two cards alike');
    geo.computeBoundingBox();
    assert.ok(geo.boundingBox.max.y <= 0.56, 'the empty upper half of each picture is cut away');
    const half = P.count / 2, tri = geo.index.array;
    const uv = (i) => [geo.attributes.uv.getX(i), geo.attributes.uv.getY(i)];
    assert.deepEqual(uv(half), uv(0), 'one picture shown by two cards is on the sheet once');
    const facing = (k) => {
      const [a, b, c] = [tri[k], tri[k + 1], tri[k + 2]].map((i) => new THREE.Vector3().fromBufferAttribute(P, i));
      return b.sub(a).cross(c.sub(a)).z;
    };
    assert.ok(facing(0) > 0 && facing(tri.length - 3) > 0, 'both pictures face +z, the mirrored one too');
    anchors[0].position.set(5, 0, 0);
    anchors[0].rotation.y = Math.PI / 2;
    anchors[0].updateMatrixWorld();
    sheet.update();
    assert.ok(Math.abs(P.getX(0) - 5) < 0.6 && Math.abs(N.getX(0) - 1) < 1e-6, 'the first card moved and turned with its anchor');
    assert.ok(Math.abs(P.getX(half)) < 0.6 && Math.abs(N.getZ(half) - 1) < 1e-6, 'the second stayed');
  } finally {
    delete globalThis.document;
  }
});

test('a sheet drawn in stored values keeps its stored colours through a later pass over the scene', async () => {
  globalThis.document = { createElement: () => createCanvas(1, 1) };
  try {
    const pic = createCanvas(4, 4);
    pic.getContext('2d').fillRect(0, 0, 4, 4);
    const anchor = new THREE.Object3D();
    anchor.updateMatrixWorld();
    const material = new THREE.MeshBasicMaterial({ vertexColors: true });
    drawStored(THREE, material);
    const sheet = makeCardSheet(THREE, [{ picture: Promise.resolve(pic), colour: [0.9, 0.8, 0.7], parts: ({ boxes }) => [{ anchor, ...cutCard(boxes) }] }], { material });
    await sheet.ready;
    storedColours(THREE, { software: true }, sheet.mesh);
    const c = sheet.mesh.geometry.attributes.color;
    assert.deepEqual([c.getX(0), c.getY(0), c.getZ(0)].map((v) => +v.toFixed(4)), [0.9, 0.8, 0.7]);
  } finally {
    delete globalThis.document;
  }
});
