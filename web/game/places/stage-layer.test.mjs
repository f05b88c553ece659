// The dance layer's host side outside a browser: three.js by its plain path and the layer's module with its
// version query load once per page, the layer is made once they are both in and the same record serves every
// visit; a module that fails to load or a make that throws counts as failed, and dead stays dead.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { MODS } from './table.js';
import { importer } from './load.js';

globalThis.Image = class { set src(p) { this.complete = false; } addEventListener() {} };
const tick = () => new Promise((r) => setTimeout(r, 0));
let imports, errors, fresh = 0;

beforeEach(() => {
  imports = [];
  errors = [];
  MODS.stageMod = MODS.threeMod = null;
  console.error = (...a) => errors.push(a.map(String).join(' '));
});

// A fresh copy of the host side (its layer is kept per page), with the modules the imports answer.
async function page(answer) {
  importer.load = (url) => { imports.push(url.replace('http://localhost/', '')); return answer(url); };
  return import(`./stage-layer.js?page=${++fresh}`);
}

test('the layer is made once both modules are in, serves every visit, and a dead layer stays dead', async () => {
  const made = [];
  const inner = { ready: false, failed: false, dead: false, canvas: 'gl', software: true, render: (a) => ({ at: a }) };
  const host = await page((url) => Promise.resolve(url.includes('stage3d')
    ? { makeStage3D: (THREE, o) => { made.push([THREE.name, o.chars]); return inner; } } : { name: 'three' }));
  const layer = host.stageLayer();
  assert.equal(layer.ready || layer.failed || layer.dead, false, 'loading: neither ready nor failed');
  await tick();
  assert.deepEqual(imports, ['js/yeshiva/three.module.js', 'js/stage3d.js?v=4']);
  assert.deepEqual(made, [['three', 'http://localhost/assets/chars/']]);
  assert.equal(layer.ready, false);
  inner.ready = true;
  assert.deepEqual([layer.ready, layer.canvas, layer.software, layer.render(1).at], [true, 'gl', true, 1]);
  assert.equal(host.stageLayer(), layer, 'the same layer on the next visit');
  layer.dead = true;
  layer.dead = false;
  assert.equal(layer.dead, true);
  assert.equal(imports.length, 2);
  assert.deepEqual(errors, []);
});

test('a module that does not load, or a make that throws, leaves a failed layer and one logged error', async () => {
  for (const answer of [
    (url) => (url.includes('stage3d') ? Promise.reject(new Error('500')) : Promise.resolve({})),
    (url) => Promise.resolve(url.includes('stage3d') ? { makeStage3D: () => { throw new Error('no WebGL'); } } : {}),
  ]) {
    errors = [];
    const layer = (await page(answer)).stageLayer();
    await tick();
    assert.deepEqual([layer.failed, layer.dead, layer.ready], [true, true, false]);
    assert.throws(() => layer.render({}), /not loaded/);
    assert.equal(errors.length, 1);
    assert.match(errors[0], /the dance layer could not be made.*(500|no WebGL)/);
    MODS.stageMod = MODS.threeMod = null;
  }
});
