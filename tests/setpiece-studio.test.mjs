// The dance studio through its steps: a player who stays away still gets the letter after 14 s; the letter
// is read, the girls go out in turn, the teacher switches the sign off letter by letter (the room darkens to
// 0.49 at most), and the coin and one 1-up come at the end.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { sounds, player } from './actor-fixture.mjs';
import { setLV, setENTS, ENTS } from '../web/game/state.js';

globalThis.Image = class { set src(p) { this.complete = true; this.width = 100; this.height = 100; this.naturalWidth = 100; } addEventListener() {} };
globalThis.GHAudio.note = () => {};
const { studioState, studioStep } = await import('../web/game/setpieces/studio.js');

const CONF = { dorvy: 26, girls: [8, 11, 14, 17, 20], door: 35, trigger: 8, maxDance: 14, dorvyH: 104, girlH: 58, signX: 18, signFx: 0.305, signFy: 0.13, signFw: 0.39 };

test('from the dance to the dark sign, with a player far away', () => {
  setLV({ w: 42, h: 14, room: 'twirlan', g: [], def: { dance: CONF, bgImage: null }, pipes: [{ x: 37, y: 10, w: 2, exit: true }] });
  setENTS([]);
  player(2);
  sounds.length = 0;
  const s = studioState(CONF);
  const at = {}, dark = [];
  for (let i = 0; i < 60 * 60 && !s.oneup; i++) {
    studioStep(1 / 60, s);
    at[s.phase] ??= s.all;
    dark.push(s.dark);
  }
  assert.ok(Math.abs(at.letterIn - CONF.maxDance) < 0.05, `the letter comes at ${at.letterIn} s`);
  assert.deepEqual(Object.keys(at), ['dance', 'letterIn', 'read', 'shoo', 'letterOut', 'sad', 'walk', 'off', 'end']);
  assert.ok(at.shoo - at.read >= 11.2 - 0.02);
  assert.ok(s.girls.every((g) => g.gone));
  assert.equal(s.off, 7);
  assert.ok(Math.max(...dark) <= 0.49 + 1e-9 && Math.max(...dark) > 0.48);
  assert.equal(sounds.filter((n) => n === 'click').length, 7);
  assert.equal(ENTS.filter((e) => e.item === '1up').length, 1);
});
