// The dip factory played through the level step: the show runs through every phase on its own clock, the
// vats never overflow, twelve containers hold the dips in turn and stack on the truck three to a row, mommy
// takes one of each, and the coin shows once (a second visit pays nothing more).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { input, sounds } from './actor-fixture.mjs';
import '../web/levels/index.js';
import '../web/rooms/index.js';
import { LV, game, ENTS } from '../web/game/state.js';
import { save } from '../web/game/flow/save.js';
import { loadLevel } from '../web/game/world/load.js';
import { levelStep } from '../web/game/world/step.js';
import { plugPipes } from '../web/game/world/plug-pipes.js';
import { GH } from '../web/game/core/debug.js';
import { bigHas, bigCollect } from '../web/game/pickups/big.js';

// Pictures never load here: the line runs on its fallback widths, as it must when a picture is missing.
globalThis.Image = class { set src(p) { this.path = p; this.complete = true; this.naturalWidth = 0; } addEventListener() {} };
globalThis.GHAudio.note = () => {};
const { plugSetPieces } = await import('../web/game/setpieces/plug.js');
const { DIPS_POINTS } = await import('../web/game/setpieces/walkup-points.js');
const { lineGeometry } = await import('../web/game/setpieces/dips-line.js');
plugPipes();
plugSetPieces();
DIPS_POINTS.set({ pictures: {} });
Object.assign(save, { char: 0 });
const SKY = 2;

function visit() {
  loadLevel(SKY, false);
  GH.warpTo('dips');
  for (let i = 0; i < 300 && (LV.room !== 'dips' || game.pipe); i++) levelStep(DT);
  assert.equal(LV.room, 'dips');
  sounds.length = 0;
  const seen = { phases: [], maxFill: 0 };
  input.held = {}; input.pressed = {};
  for (let i = 0; i < 60 * 90 && (!LV.dips || LV.dips.phase !== 'done'); i++) {
    levelStep(DT);
    const s = LV.dips;
    if (seen.phases.at(-1) !== s.phase) seen.phases.push(s.phase);
    seen.maxFill = Math.max(seen.maxFill, ...s.lvl);
  }
  return seen;
}
const DT = 1 / 60;

test('the factory runs every step of the line to the end, fills no vat over, and loads the truck in order', () => {
  const ones = ENTS.length;
  const seen = visit();
  assert.deepEqual(seen.phases, ['wait', 'walkin', 'pull', 'drop', 'roast', 'toss', 'season', 'mix', 'belt', 'bonus', 'done']);
  assert.ok(seen.maxFill <= 1);
  const s = LV.dips;
  assert.ok(s.lvl.every((v) => v > 0.7), `vats filled ${s.lvl}`);
  assert.deepEqual(s.stack.map((c) => c.d), [0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3]);
  const g = lineGeometry();
  const ys = [...new Set(s.stack.map((c) => c.jump.to.y))], xs = [...new Set(s.stack.map((c) => c.jump.to.x))];
  assert.equal(ys.length, 4, 'four rows');
  assert.equal(xs.length, 3, 'three to a row');
  assert.equal(ys[0], g.cargo);
  assert.ok(s.stack.every((c) => c.fill === 1 && c.lid === 1 && c.label === 1), 'every container filled, capped and labelled');
  assert.equal(s.held, 4);
  assert.ok(LV.bigCoin.shown);
  assert.ok(ENTS.length > ones && ENTS.some((e) => e.item === '1up'));
  for (const n of ['lever', 'plop', 'sizzle', 'flush', 'beltclack', 'lid', 'stamp', 'jump', 'kick', 'trumpet', 'cheer']) assert.ok(sounds.includes(n), n);
  bigCollect();
  assert.ok(bigHas('dips'));
  visit();
  assert.ok(!LV.bigCoin.shown, 'a second visit shows no coin');
});
