// The software-renderer touches of the shared renderer module outside the browser: pictures handed to the
// shader as stored and decoded there (once, shader materials left alone, nothing done on a graphics card),
// and the diffuse stand-in for physically based materials.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as THREE from 'three';
import { decodeColoursInShader, litMaterial } from './room3d.js';

const srgb = () => Object.assign(new THREE.Texture(), { colorSpace: THREE.SRGBColorSpace });

// A scene with a picture shared by two materials, an emissive picture, a shader material's own picture and a
// plain colour; returns its parts.
function fixture() {
  const shared = srgb(), glow = srgb(), keyed = srgb();
  const basic = new THREE.MeshBasicMaterial({ map: shared });
  const lambert = new THREE.MeshLambertMaterial({ map: shared, emissiveMap: glow });
  const shader = new THREE.ShaderMaterial({ uniforms: { map: { value: keyed } } });
  shader.map = keyed;
  const plain = new THREE.MeshLambertMaterial({ color: '#884422' });
  const scene = new THREE.Scene();
  for (const m of [basic, lambert, shader, plain]) scene.add(new THREE.Mesh(new THREE.PlaneGeometry(1, 1), m));
  return { scene, shared, glow, keyed, basic, lambert, shader, plain };
}

// The fragment shader a material's patch makes of the built-in chunks.
const patched = (m) => {
  const shader = { fragmentShader: 'a\n#include <map_fragment>\nb\n#include <emissivemap_fragment>\nc' };
  m.onBeforeCompile(shader);
  return shader.fragmentShader;
};

test('on a software renderer the pictures are read as stored and decoded in the shader, once; elsewhere nothing changes', () => {
  const gpu = fixture();
  decodeColoursInShader(THREE, { software: false }, gpu.scene);
  assert.deepEqual([gpu.shared, gpu.glow, gpu.keyed].map((t) => t.colorSpace), Array(3).fill(THREE.SRGBColorSpace));
  assert.equal(gpu.basic.userData.coloursInShader, undefined);

  const f = fixture();
  decodeColoursInShader(THREE, { software: true }, f.scene);
  assert.deepEqual([f.shared, f.glow].map((t) => t.colorSpace), [THREE.NoColorSpace, THREE.NoColorSpace]);
  assert.equal(f.keyed.colorSpace, THREE.SRGBColorSpace, "a shader material's picture is its own business");
  assert.match(patched(f.basic), /diffuseColor \*= sRGBTransferEOTF\( texture2D\( map, vMapUv \) \);[\s\S]*#include <emissivemap_fragment>/);
  assert.match(patched(f.lambert), /sRGBTransferEOTF\( texture2D\( map[\s\S]*sRGBTransferEOTF\( texture2D\( emissiveMap/);
  assert.notEqual(f.basic.customProgramCacheKey(), f.lambert.customProgramCacheKey());
  assert.equal(f.plain.userData.coloursInShader, undefined, 'no picture, nothing to decode');

  // a material added later that uses a picture already handed over is decoded too; done ones stay as they are
  const late = new THREE.MeshBasicMaterial({ map: f.shared });
  f.scene.add(new THREE.Mesh(new THREE.PlaneGeometry(1, 1), late));
  const before = f.basic.onBeforeCompile;
  decodeColoursInShader(THREE, { software: true }, f.scene);
  assert.match(patched(late), /sRGBTransferEOTF\( texture2D\( map/);
  assert.equal(f.basic.onBeforeCompile, before);
});

test('a lit material is physically based on a graphics card and diffuse with the same picture on a software renderer', () => {
  const map = srgb();
  const params = { map, color: '#b07a4a', roughness: 0.5, metalness: 0.2, transparent: true, side: THREE.DoubleSide };
  assert.ok(litMaterial(THREE, { software: false }, params).isMeshStandardMaterial);
  const soft = litMaterial(THREE, { software: true }, params);
  assert.ok(soft.isMeshLambertMaterial);
  assert.deepEqual([soft.map, soft.color.getHexString(), soft.transparent, soft.side], [map, 'b07a4a', true, THREE.DoubleSide]);
});
