// Light laid into the vertices, outside the browser: the sums a diffuse material would do in each pixel, in
// stored colours, the painted shade on top, and nothing done on a graphics card.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as THREE from 'three';
import { bakeLight } from './bakedlight3d.js';
import { toStored } from './stored3d.js';

const soft = { software: true }, card = { software: false };
const near = (a, b, msg) => assert.ok(Math.abs(a - b) < 1e-4, `${msg}: ${a} vs ${b}`);

// A sky light (white above, black below), a sun straight overhead at 2, and a box with a grey picture.
function litBox() {
  const scene = new THREE.Scene();
  scene.add(new THREE.HemisphereLight('#ffffff', '#000000', 1));
  const sun = new THREE.DirectionalLight('#ffffff', 2);
  sun.position.set(0, 10, 0);
  scene.add(sun, sun.target);
  const map = Object.assign(new THREE.Texture(), { colorSpace: THREE.SRGBColorSpace });
  const mat = new THREE.MeshLambertMaterial({ map, color: new THREE.Color().setRGB(0.5, 0.5, 0.5, THREE.LinearSRGBColorSpace) });
  mat.emissive.setRGB(0.1, 0.1, 0.1, THREE.LinearSRGBColorSpace);
  const box = new THREE.Mesh(new THREE.BoxGeometry(1, 1, 1), mat);
  box.position.set(0, 0.5, 0);
  scene.add(box);
  return { scene, box, mat, map };
}

// The stored colour of the first vertex whose normal is n.
function colourFacing(mesh, n) {
  const N = mesh.geometry.attributes.normal, C = mesh.geometry.attributes.color;
  for (let i = 0; i < N.count; i++) if (N.getX(i) === n[0] && N.getY(i) === n[1] && N.getZ(i) === n[2]) return C.getX(i);
  throw new Error('no such face');
}

test('baked light is the diffuse sum of sky, sun and glow, stored; the painted shade works on stored values', () => {
  const f = litBox();
  bakeLight(THREE, soft, f.scene, [f.box], (col, p) => { if (p.y < 1e-6) for (let ch = 0; ch < 3; ch++) col[ch] *= 0.5; });
  near(colourFacing(f.box, [0, 1, 0]), toStored(0.5 * (1 + 2) / Math.PI + 0.1), 'top: full sky and the sun');
  near(colourFacing(f.box, [1, 0, 0]), toStored(0.5 * 0.5 / Math.PI + 0.1), 'side, at its top (unshaded): half the sky, no sun');
  near(colourFacing(f.box, [0, -1, 0]), toStored(0.1) * 0.5, 'bottom: glow only, then the shade');
  const m = f.box.material;
  assert.ok(m.isMeshBasicMaterial && m.vertexColors && m.map === f.map && m.userData.coloursInShader);
  assert.ok(f.box.geometry.userData.coloursInShader, 'its vertex colours are stored values already');
  assert.equal(f.map.colorSpace, THREE.NoColorSpace, 'the picture is read as stored');
  const shader = { fragmentShader: 'a\n#include <colorspace_fragment>\nb' };
  m.onBeforeCompile(shader);
  assert.doesNotMatch(shader.fragmentShader, /colorspace_fragment/, 'and the result is not converted again');

  const g = litBox();
  bakeLight(THREE, card, g.scene, [g.box]);
  assert.equal(g.box.material, g.mat, 'a graphics card keeps its lit materials');
  assert.equal(g.box.geometry.attributes.color, undefined);
});

test('baked meshes that differ only in colour are drawn as one, in place; others stay apart', () => {
  const f = litBox();
  const red = new THREE.Mesh(new THREE.BoxGeometry(1, 1, 1), new THREE.MeshLambertMaterial({ map: f.map, color: '#ff0000' }));
  red.position.set(5, 0.5, 0);
  const other = new THREE.Mesh(new THREE.BoxGeometry(1, 1, 1), new THREE.MeshLambertMaterial({ map: new THREE.Texture() }));
  f.scene.add(red, other);
  const drawn = bakeLight(THREE, soft, f.scene, [f.box, red, other]);
  assert.equal(drawn.length, 2);
  const [both] = drawn.filter((m) => m !== other);
  assert.equal(both.parent, f.scene);
  assert.ok(!f.box.parent && !red.parent, 'the parts are gone from the scene');
  const P = both.geometry.attributes.position, C = both.geometry.attributes.color;
  assert.equal(P.count, 48, 'corners shared within a part stay shared');
  assert.equal(both.geometry.index.count, 72);
  both.geometry.computeBoundingBox();
  assert.deepEqual(both.geometry.boundingBox.max.toArray(), [5.5, 1, 0.5], 'in world positions');
  const last = P.count - 1;
  assert.ok(C.getX(last) > 0 && C.getY(last) < C.getX(last) && C.getY(0) === C.getX(0), 'each part keeps its colour');
});
