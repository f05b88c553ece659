// The dance layer's routine and cards outside the browser: the dancers never jump between figures nor when
// the show loops back to the waltz; a card turned past a quarter shows her back picture and never turns
// edge-on; her shadow lies on the floor and her reflection mirrors her under it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as THREE from 'three';
import { stagePose } from './stage3d-routine.js';
import { makeDancer } from './stage3d-dancer.js';

test('the routine moves without jumps through every figure, and the loop from 26.4 s back to 3.4 s is seamless', () => {
  const step = 0.001;
  for (const i of [0, 1]) {
    let prev = stagePose(i, 0);
    for (let T = step; T <= 26.4 + 1e-9; T += step) {
      const p = stagePose(i, T);
      for (const k of ['x', 'z', 'lift']) assert.ok(Math.abs(p[k] - prev[k]) < 0.02, `dancer ${i} ${k} jumps at ${T.toFixed(3)} s`);
      for (const k of ['bow', 'lean']) assert.ok(Math.abs(p[k] - prev[k]) < 0.06, `dancer ${i} ${k} jumps at ${T.toFixed(3)} s`);
      assert.ok(Math.abs(Math.cos(p.spin) - Math.cos(prev.spin)) < 0.05, `dancer ${i} turns at once at ${T.toFixed(3)} s`);
      prev = p;
    }
    const end = stagePose(i, 26.4), again = stagePose(i, 3.4);
    for (const k of ['x', 'z', 'lift', 'bow', 'lean', 'face']) assert.ok(Math.abs(end[k] - again[k]) < 1e-6, `dancer ${i} ${k} at the loop`);
  }
});

test('each leap of the canon lifts its own dancer, and the third, together, lands at 14.6 s', () => {
  const lift = (i, T) => stagePose(i, T).lift;
  assert.ok(lift(0, 12.6) > 0.1 && lift(1, 12.6) < 0.02);
  assert.ok(lift(1, 13.4) > 0.1 && lift(0, 13.4) < 0.02);
  assert.ok(lift(0, 14.2) > 0.15 && lift(1, 14.2) > 0.15);
  for (const T of [13.0, 13.8, 14.6]) assert.ok(lift(0, T - 1e-6) < 1e-4 && lift(1, T - 1e-6) < 1e-4, `landed by ${T} s`);
});

// A picture loader that needs no page: every <img> "loads" at once as a 60 × 150 picture.
function fakePictures() {
  globalThis.document = {
    createElementNS: () => {
      const on = {};
      const img = { width: 60, height: 150, addEventListener: (k, fn) => { on[k] = fn; }, removeEventListener() {} };
      Object.defineProperty(img, 'src', { set() { queueMicrotask(() => on.load && on.load.call(img, {})); } });
      return img;
    },
  };
}

test('a card turned past a quarter shows her back and stays within 0.85 rad of the camera; shadow on the floor, reflection below', async () => {
  fakePictures();
  const scene = new THREE.Scene(), geo = new THREE.PlaneGeometry(1, 1).translate(0, 0.5, 0);
  let loaded = 0;
  const dancer = makeDancer(THREE, scene, geo, (p) => `/${p}.webp`, (ok) => { if (ok) loaded++; });
  await new Promise((r) => setTimeout(r, 10));
  assert.equal(loaded, 4);
  const cam = new THREE.Vector3(0, 2, 8), spot = new THREE.Vector3(3, 6, 6);
  const pose = { x: 0, z: 0, lift: 0.1, spin: 0, face: 1, img: 'run', bow: 0, lean: 0, trail: false };
  for (const spin of [0, 1.2, 1.7, Math.PI, 4.5, 2 * Math.PI - 0.1]) {
    dancer.place({ ...pose, spin }, 1.6, 1, cam, spot, [1, 0.5, 0.5], 1);
    const shown = dancer.card.material.map;
    assert.equal(shown === dancer.pics.back.tex, Math.cos(spin) < 0, `back picture at ${spin}`);
    assert.ok(Math.abs(dancer.card.rotation.y) <= 0.85 + 1e-9, `turned ${dancer.card.rotation.y} at ${spin}`);
  }
  const [refl, shadow, card] = scene.children;
  scene.updateMatrixWorld();
  const top = (m) => new THREE.Vector3(0, 1, 0).applyMatrix4(m.matrixWorld);
  assert.ok(top(card).y > 1.6, 'the card stands, lifted');
  assert.ok(Math.abs(top(shadow).y) < 1e-9, 'her shadow lies on the floor');
  assert.ok(top(shadow).z < 0, 'thrown away from the spot in front');
  assert.ok(Math.abs(top(refl).y + top(card).y) < 1e-9, 'the reflection mirrors her under the floor');
  delete globalThis.document;
});
