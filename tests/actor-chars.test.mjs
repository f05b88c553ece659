// The roster: stored places, heights for the 3D places and the finale, the picture choice and drawn size,
// and the father's joke only with its pictures loaded.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { CHARS, charAt, GH_CHAR_H3, realHeight, charPictures, FAM_ORDER } from '../web/game/actors/chars.js';
import { playerPicKey, playerDrawH } from '../web/game/actors/look.js';
import { ruverMode } from '../web/game/actors/enemies.js';
import { IMG } from '../web/game/core/pictures.js';
import { setP } from '../web/game/state.js';
import { makePlayer } from '../web/game/actors/player.js';

test('stored places: 22 is the baby, anything else out of range is place 0', () => {
  for (const [place, id] of [[22, 'pelnobaby'], [23, 'ruver'], [-1, 'ruver'], [undefined, 'ruver'], [1.5, 'ruver'], [8, 'meksa']]) {
    assert.equal(charAt(place).id, id, `place ${place}`);
  }
  assert.equal(CHARS.length, 23);
  assert.ok(!FAM_ORDER.includes('meksa') && FAM_ORDER.length === 22);
});

test('heights: h3 only where given, real heights falling back to h3 and then 1.62', () => {
  assert.equal(GH_CHAR_H3.ruver, undefined);
  assert.equal(GH_CHAR_H3.wenla, 0.86);
  for (const [id, h] of [['ruver', 1.82], ['wenla', 0.86], ['mommy', 1.65], ['meksa', 1.66], ['kesli', 1.65], ['nobody', 1.62]]) {
    assert.equal(realHeight(id), h, id);
  }
  assert.equal(charPictures('anwe', 3).anwe_idle, 'assets/chars/anwe/idle_side.webp?v=1');
  assert.equal(charPictures('kesli').kesli_run, 'assets/chars/kesli/run.webp?v=1');
});

test('picture choice and drawn height follow the body and the member', () => {
  const p = makePlayer(0, 192);
  p.ch = charAt(0);
  const cases = [
    [{ onGround: false }, 'ruver_jump'],
    [{ vx: 50, runT: 4 }, 'ruver_run'],
    [{ vx: 50, runT: 13 }, 'ruver_idle'],
    [{ vx: 5 }, 'ruver_idle'],
    [{ dead: 1 }, 'ruver_jump'],
    [{ flag: 1 }, 'ruver_jump'],
    [{ flag: 3, vx: 70, runT: 4 }, 'ruver_run'],
  ];
  for (const [fields, key] of cases) assert.equal(playerPicKey({ ...p, ...fields }), key);
  assert.equal(playerDrawH(p), 30);
  assert.equal(playerDrawH({ ...p, form: 1 }), 40);
  assert.equal(playerDrawH({ ...p, form: 3 }), 13);
  assert.ok(Math.abs(playerDrawH({ ...p, mega: 5 }) - 117) < 1e-9);
  const baby = { ...p, ch: charAt(22) };
  assert.ok(Math.abs(playerDrawH(baby) - 30 * 0.95 * 0.66) < 1e-9);
});

test("the father's joke needs the toilet pictures", () => {
  const p = makePlayer(0, 192);
  p.ch = charAt(0);
  setP(p);
  delete IMG.toilet1;
  assert.equal(ruverMode(), false);
  IMG.toilet1 = { complete: true, naturalWidth: 40 };
  assert.equal(ruverMode(), true);
  p.ch = charAt(1);
  assert.equal(ruverMode(), false);
  delete IMG.toilet1;
});
