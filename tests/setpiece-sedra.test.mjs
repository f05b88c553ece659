// The sunset by the lake through its steps: learn, hands, burn, pliers, hold in order; the sun always ends in
// the pliers' jaws (pictures loaded or not); the tune plays while he learns; the coin and 1-up come once.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { sounds } from './actor-fixture.mjs';
import { setLV, setENTS, ENTS } from '../web/game/state.js';

let loaded = true;
globalThis.Image = class { set src(p) { this.complete = loaded; this.width = loaded ? 60 : 0; this.height = loaded ? 100 : 0; this.naturalWidth = this.width; } addEventListener() {} };
const notes = [];
globalThis.GHAudio.note = (m) => notes.push(m);
const { sedraState, sedraStep, jawSpot } = await import('../web/game/setpieces/sedra.js');

const CONF = { x: 12, h: 76, sunDx: 7, sunR: 8, sink: 9, tableH: 40, tableDx: 34 };

for (const pics of [true, false]) {
  test(`the whole scene ends with the sun in the jaws, one coin and one 1-up (pictures ${pics ? 'loaded' : 'missing'})`, () => {
    loaded = pics;
    setLV({ w: 40, h: 14, room: 'sedra', def: { sedra: CONF }, pipes: [{ x: 35, y: 10, w: 2, exit: true }] });
    setENTS([]);
    sounds.length = 0; notes.length = 0;
    const s = sedraState(CONF);
    const phases = [];
    for (let i = 0; i < 60 * 25; i++) {
      sedraStep(1 / 60, s);
      if (phases.at(-1) !== s.phase) phases.push(s.phase);
    }
    assert.deepEqual(phases, ['learn', 'hands', 'burn', 'pliers', 'hold']);
    const [jx, jy] = jawSpot(s);
    assert.ok(Math.hypot(s.sun[0] - jx, s.sun[1] - jy) < 1, `sun ${s.sun} in the jaws ${[jx, jy]}`);
    assert.equal(ENTS.filter((e) => e.item === '1up').length, 1);
    assert.equal(sounds.filter((n) => n === 'appear').length, 3, 'the jaws closing, the coin and the 1-up, once each');
    assert.ok(['sizzle', 'bump', 'click'].every((n) => sounds.includes(n)));
    assert.ok(notes.length > 20);
    assert.ok(s.dusk >= 0.34 && s.dusk <= 0.62);
  });
}
