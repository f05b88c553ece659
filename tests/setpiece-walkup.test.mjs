// The four walk-up rooms played through the level step: the gift in the toy store, the king's cup, the
// copier that prints babies and the piano-key floor. Each show starts when the player walks up to its
// person (no button to press; or on the keys), runs its timeline to the end, shows the room's big coin
// once, and a second visit pays nothing more.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { input, sounds } from './actor-fixture.mjs';
import '../web/levels/index.js';
import '../web/rooms/index.js';
import { LV, P, game, ENTS } from '../web/game/state.js';
import { save } from '../web/game/flow/save.js';
import { loadLevel } from '../web/game/world/load.js';
import { levelStep } from '../web/game/world/step.js';
import { plugPipes } from '../web/game/world/plug-pipes.js';
import { GH } from '../web/game/core/debug.js';
import { bigHas, bigCollect } from '../web/game/pickups/big.js';

globalThis.Image = class { set src(p) { this.path = p; this.complete = true; this.width = 100; this.height = 100; this.naturalWidth = 100; } addEventListener() {} };
const notes = [];
globalThis.GHAudio.note = (m, wrong) => notes.push(wrong ? -m : m);
const { plugSetPieces } = await import('../web/game/setpieces/plug.js');
const { setWalkupPoints } = await import('../web/game/setpieces/walkup-points.js');
const { TUNE, NOTES, WRONG, keySpan } = await import('../web/game/setpieces/band.js');
plugPipes();
plugSetPieces();
setWalkupPoints({ pictures: {} });
Object.assign(save, { char: 0 });

const DT = 1 / 60, FLOOR = 192;
const LARKMOOR = 3, FLORIDA = 1;
const run = (s, held = {}) => { for (let i = 0; i < Math.round(s * 60); i++) { input.held = held; input.pressed = {}; levelStep(DT); } };

function enter(slot, room) {
  loadLevel(slot, false);
  GH.warpTo(room);
  for (let i = 0; i < 300 && (LV.room !== room || game.pipe); i++) levelStep(DT);
  assert.equal(LV.room, room);
  sounds.length = 0;
}

const standAt = (x) => Object.assign(P, { x: x - P.w / 2, y: FLOOR - P.h, vx: 0, vy: 0, onGround: true, dead: false });
const centre = () => P.x + P.w / 2;
// Walks right (holding only the right button) until started() or for at most 3 s; returns where the
// player's centre was when it started, or null.
function walkUpUntil(started) {
  for (let i = 0; i < 180; i++) {
    if (started()) return centre();
    input.held = { right: true }; input.pressed = i ? {} : { right: true };
    levelStep(DT);
  }
  input.held = {}; input.pressed = {};
  return started() ? centre() : null;
}

// The coin shown by the show is taken; a second visit's show leaves nothing to take.
function coinOnce(slot, room, play) {
  assert.ok(LV.bigCoin && LV.bigCoin.shown, 'the coin appears');
  bigCollect();
  assert.ok(bigHas(room));
  const gelt = game.gelt;
  enter(slot, room);
  play();
  assert.ok(!LV.bigCoin || !LV.bigCoin.shown, 'no coin on a second visit');
  assert.equal(game.gelt, gelt);
}

test('toy store: walking up to the hostess sends the gift to the girl before the player reaches her; it opens and shows the coin', () => {
  const play = () => {
    const conf = LV.def.hostess, hx = conf.x * 16;
    standAt(hx - 50); // just off the entry pipe
    run(0.5);
    assert.equal(LV.host.given, false, 'too far from her: nothing');
    const at = walkUpUntil(() => LV.host.given);
    assert.ok(at !== null && hx - at >= 20, `started a step before her, at ${at} (she stands at ${hx})`);
    run(1.2);
    assert.ok(LV.host.gift.open, 'opened');
    assert.ok(Math.abs(LV.host.gift.open.x - conf.kx * 16) < 12, `opened at the girl, ${LV.host.gift.open.x}`);
  };
  enter(LARKMOOR, 'toystore');
  play();
  assert.ok(sounds.includes('whoosh') && sounds.includes('oneup'));
  coinOnce(LARKMOOR, 'toystore', play);
});

test('throne hall: walking up, the footman brings the glass, the king sips; the coin stands from the start', () => {
  const play = () => {
    const conf = LV.def.king;
    run(0.1);
    standAt(conf.x * 16 - 120);
    run(0.5);
    assert.equal(LV.king.phase, 'wait', 'too far from the throne: nothing');
    assert.ok(walkUpUntil(() => LV.king.phase !== 'wait') !== null, 'walking up starts it');
    const seen = [LV.king.phase];
    for (let i = 0; i < 60 * 5; i++) { levelStep(DT); if (seen.at(-1) !== LV.king.phase) seen.push(LV.king.phase); }
    assert.deepEqual(seen, ['walk', 'give', 'sip', 'done']);
    assert.ok(Math.abs(LV.king.hx - conf.helperTo * 16) < 0.01);
  };
  enter(LARKMOOR, 'throne');
  run(0.1);
  assert.ok(LV.bigCoin.shown, 'shown before the show');
  play();
  coinOnce(LARKMOOR, 'throne', play);
});

test('copy room: walking up to the sister (not the copier) she starts it; ten babies, touched even early; then the coin and a 1-up', () => {
  const play = () => {
    const conf = LV.def.copier;
    standAt(conf.x * 16);
    run(0.5);
    assert.equal(LV.copy.phase, 'wait', 'at the copier: nothing');
    standAt(conf.yarni * 16 - 4 * 16);
    run(0.2);
    assert.equal(LV.copy.phase, 'wait', 'four tiles from her: nothing yet');
    assert.ok(walkUpUntil(() => LV.copy.phase !== 'wait') !== null, 'walking up to her starts it');
    assert.equal(LV.copy.phase, 'press');
    let early = false;
    for (let i = 0; i < 60 * 60 && LV.copy.phase !== 'wave'; i++) {
      const b = LV.copy.babies.find((q) => q.mode === 'crawl' && !q.got);
      if (b) { standAt(b.x); if (LV.copy.made < conf.babies) early = true; }
      else standAt(conf.yarni * 16 - 60);
      levelStep(DT);
    }
    assert.equal(LV.copy.phase, 'wave');
    assert.equal(LV.copy.got, conf.babies);
    assert.ok(early, 'a baby was touched before the last copy was out');
    run(1);
  };
  enter(LARKMOOR, 'copyroom');
  const lives = ENTS.filter((e) => e.item === '1up').length;
  play();
  assert.equal(ENTS.filter((e) => e.item === '1up').length, lives + 1, 'a 1-up leaves the tray');
  coinOnce(LARKMOOR, 'copyroom', play);
});

test('simcha: keys play on landing only; the tune needs each note, a wrong key waits; the cheer shows the coin', () => {
  const conf = () => LV.def.band;
  const land = (k) => {
    const { x0, x1 } = keySpan(conf(), k);
    Object.assign(P, { x: (x0 + x1) / 2 - P.w / 2, y: FLOOR - P.h - 12, vx: 0, vy: 0, onGround: false });
    for (let i = 0; i < 40 && !P.onGround; i++) levelStep(DT);
    levelStep(DT);
  };
  const play = () => {
    notes.length = 0;
    standAt(keySpan(conf(), 0).x0 - 10);
    run(1.2, { right: true });
    assert.deepEqual(notes, [], 'walking across plays nothing');
    land(4); land(4);
    assert.equal(LV.band.i, 2, 'the doubled first note needs two landings');
    land(0);
    assert.equal(LV.band.i, 2, 'a wrong key does not reset the tune');
    for (const k of TUNE.slice(2)) land(k);
    assert.equal(LV.band.phase, 'cheer');
    assert.deepEqual(notes, [NOTES[4], NOTES[4], -WRONG, ...TUNE.slice(2).map((k) => NOTES[k])]);
    run(3.5);
    assert.equal(LV.band.phase, 'free');
    land(6);
    assert.equal(notes.at(-1), NOTES[6], 'after the song every key plays');
  };
  enter(FLORIDA, 'simcha');
  play();
  assert.ok(sounds.includes('cheer'));
  coinOnce(FLORIDA, 'simcha', play);
});
