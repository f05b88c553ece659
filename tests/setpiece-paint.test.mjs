// The paint shop through its steps: she walks in, presses, the machine shakes, the gun sprays her band by band
// from the top (a band it has not reached keeps her own colours), she walks on fully purple, her tune plays
// 16 notes, and at the end the coin and one 1-up come. The purple recolouring keeps light and shade.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { sounds } from './actor-fixture.mjs';
import { setLV, setENTS, ENTS } from '../web/game/state.js';

globalThis.Image = class { set src(p) { this.complete = true; this.width = 100; this.height = 100; this.naturalWidth = 100; } addEventListener() {} };
const notes = [];
globalThis.GHAudio.note = (m) => notes.push(m);
const { paintState, paintStep, aimAt } = await import('../web/game/setpieces/paint.js');

const CONF = { mx: 13, mh: 74, rh: 42, end: 20 };

test('the whole scene: phases in order, the gun paints top down, then the walk, the tune and one 1-up', () => {
  setLV({ w: 40, h: 14, room: 'paint', def: { paint: CONF }, pipes: [{ x: 35, y: 10, w: 2, exit: true }] });
  setENTS([]);
  sounds.length = 0; notes.length = 0;
  const s = paintState(CONF);
  const phases = [];
  let midSpray = null;
  for (let i = 0; i < 60 * 20; i++) {
    paintStep(1 / 60, s);
    if (phases.at(-1) !== s.phase) phases.push(s.phase);
    if (s.phase === 'spray' && !midSpray && s.t > 0.4 + 1.1) midSpray = [...s.coat];
  }
  assert.deepEqual(phases, ['wait', 'walkin', 'press', 'shake', 'spray', 'walk', 'done']);
  assert.ok(midSpray[0] > 0.3 && midSpray[20] === 0, 'after two passes the top is painted and the feet are not yet');
  assert.ok(s.coat.every((c) => c === 1));
  assert.equal(notes.length, 16);
  assert.equal(ENTS.filter((e) => e.item === '1up').length, 1);
  assert.ok(['click', 'pound', 'bump', 'whoosh', 'cheer', 'appear'].every((n) => sounds.includes(n)));
  assert.ok(s.rx >= CONF.end * 16);
});

test('each pass aims at its quarter of her body, top first, sweeping across her and back', () => {
  const s = { rx: 100 };
  const top = 192 - CONF.rh, q = CONF.rh / 4;
  const cases = [
    // [progress, aim y, aim x]
    [0, top + q / 2, 93], [0.0625, top + q / 2, 100], [0.125, top + 1.5 * q, 107], [0.375, top + 3.5 * q, 107],
    [0.5, top + q / 2, 93],
  ];
  for (const [u, ay, ax] of cases) {
    const a = aimAt(s, CONF, u);
    assert.ok(Math.abs(a.ay - ay) < 1e-9 && Math.abs(a.ax - ax) < 1e-9, `${u}: ${a.ax},${a.ay}`);
  }
});
