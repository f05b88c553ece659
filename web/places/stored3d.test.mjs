// Unlit materials drawn in stored colours, outside the browser: colours and vertex colours turned to stored
// ones once, materials with a shader patch of their own left alone, nothing done on a graphics card.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as THREE from 'three';
import { storedColours, toStored } from './stored3d.js';

const soft = { software: true }, card = { software: false };
const near = (a, b, msg) => assert.ok(Math.abs(a - b) < 1e-4, `${msg}: ${a} vs ${b}`);
const linear = (v) => new THREE.Color().setRGB(v, v, v, THREE.LinearSRGBColorSpace);

// A plane whose vertex colours are all v (linear).
function coloured(v, material) {
  const geo = new THREE.PlaneGeometry(1, 1);
  geo.setAttribute('color', new THREE.Float32BufferAttribute(new Array(geo.attributes.position.count * 3).fill(v), 3));
  return new THREE.Mesh(geo, material);
}

test('unlit materials and their vertex colours turn stored once; own shader patches and stored colours stay', () => {
  const scene = new THREE.Scene();
  const plain = new THREE.MeshBasicMaterial({ color: linear(0.2) });
  const shared = new THREE.MeshBasicMaterial({ vertexColors: true });
  const own = new THREE.MeshBasicMaterial();
  const ownPatch = () => {};
  own.onBeforeCompile = ownPatch;
  const baked = coloured(0.3, new THREE.MeshBasicMaterial({ vertexColors: true }));
  baked.geometry.userData.coloursInShader = true; // given as stored already
  const first = coloured(0.2, shared);
  scene.add(new THREE.Mesh(new THREE.PlaneGeometry(1, 1), plain), first, new THREE.Mesh(new THREE.PlaneGeometry(1, 1), own), baked);
  storedColours(THREE, card, scene);
  assert.equal(plain.userData.coloursInShader, undefined, 'nothing on a graphics card');
  storedColours(THREE, soft, scene);
  // a mesh added later on a material that is done already still gets its vertex colours turned
  const later = coloured(0.5, shared);
  scene.add(later);
  storedColours(THREE, soft, scene);
  near(plain.color.r, toStored(0.2), 'the colour turned to a stored one, once');
  assert.ok(plain.userData.coloursInShader && shared.userData.coloursInShader);
  near(first.geometry.attributes.color.getX(0), toStored(0.2), 'vertex colours turned once');
  near(later.geometry.attributes.color.getX(0), toStored(0.5), 'and those of the mesh added later');
  near(baked.geometry.attributes.color.getX(0), 0.3, 'stored vertex colours left as they are');
  assert.equal(own.onBeforeCompile, ownPatch);
  const shader = { fragmentShader: 'a\n#include <colorspace_fragment>\nb' };
  plain.onBeforeCompile(shader);
  assert.doesNotMatch(shader.fragmentShader, /colorspace_fragment/, 'the result is not converted again');
});
