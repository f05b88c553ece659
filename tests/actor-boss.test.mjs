// The boss fights through the real level step: the gate and camera lock, the tempter's numbers, stomps and
// his flash, knock-back instead of harm, called lightning, the jump's shock, the lava run's falling band,
// the outro finishing the level once, Resume's music, and the elephant's fireball hits and late finish.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { P, ENTS, LV, cam, game } from '../web/game/state.js';
import { tile } from '../web/game/world/tiles.js';
import { levelStep } from '../web/game/world/step.js';
import { hooks } from '../web/game/core/hooks.js';
import { FLOW_HOOKS } from '../web/game/flow/run.js';
import { finishLevel } from '../web/game/flow/level-end.js';
import { plugBoss } from '../web/game/actors/boss-plug.js';
import { bossOf, zap, callLightning, boltAt, yhFightOn } from '../web/game/actors/boss-fight.js';
import { to } from '../web/game/actors/boss-bridge.js';
import { fallBand, lavaStep } from '../web/game/actors/boss-lava.js';
import { cloudY } from '../web/game/actors/boss-outro.js';
import { bossFireHit } from '../web/game/actors/boss.js';
import { speedAt, walkTimeAt, shotSpeedAt, marksAt, BRIDGE } from '../web/game/actors/boss-consts.js';
import { world, player, ent, input, sounds } from './actor-fixture.mjs';
import { seedPlay } from '../web/game/core/util.js';

plugBoss();
const DT = 1 / 60;
const music = [];
Object.assign(globalThis.GHAudio, {
  current: undefined, track: undefined,
  startMusic(n) { this.current = n; music.push(`tune ${n}`); },
  stopMusic() { this.current = undefined; },
  playTrack(k) { this.track = k; music.push(`track ${k}`); },
  stopTrack() { this.track = undefined; },
  trackReady: () => false,
});
globalThis.GH_LEVELS = [() => ({})]; // one level: finishing it is finishing the last
let finales = 0;
hooks.startFinale = () => { finales += 1; };

const X0 = 10, X1 = 40;
const ROWS = ['#'.repeat(44), '#'.repeat(44)];

// A castle-like level with the arena from column 10 to 40 and the boss standing at column 30.
function castle(key = '1-5') {
  world(ROWS, { key, name: key, arena: { x0: X0, x1: X1 }, t: 0 });
  player(X0 - 3);
  const b = ent('boss', 30);
  music.length = 0;
  return b;
}

function run(n, held = {}) {
  for (let i = 0; i < n; i++) {
    const prev = input.held;
    input.held = { ...held };
    input.pressed = Object.fromEntries(Object.keys(held).filter((k) => held[k] && !prev[k]).map((k) => [k, true]));
    levelStep(DT);
  }
}
const until = (fn, max = 2000) => { for (let i = 0; i < max && !fn(); i++) run(1); return fn(); };

// Into the arena and past the cinematic and the rise: the tempter walks.
function fighting() {
  const b = castle();
  P.x = 16 * X0 + 12;
  run(1);
  until(() => b.state === 'walk');
  return b;
}

// The player dropped onto his head from 30 px above, falling.
function dropOn(b, dx = 0) {
  Object.assign(P, { x: b.x + b.w / 2 - P.w / 2 + dx, y: b.y - P.h - 30, vy: 100, vx: 0, onGround: false, inv: 0, stun: 0 });
}

test('the fight numbers by hit points left', () => {
  const rows = [3, 2, 1].map((hp) => [hp, +speedAt(hp).toFixed(2), +walkTimeAt(hp).toFixed(2), shotSpeedAt(hp), marksAt(hp), 4 - hp]);
  assert.deepEqual(rows, [
    // hp, speed factor, walk seconds, dark fire px/s, lightning marks, shots a throw
    [3, 1, 2.1, 95, 1, 1],
    [2, 1.35, 1.65, 125, 2, 2],
    [1, 1.7, 1.2, 155, 3, 3],
  ]);
});

test('walking into the arena shuts the gate, locks the camera, starts the fight and fetches the finale; the cinematic pans and releases', () => {
  const b = castle();
  let prefetches = 0;
  const before = hooks.prefetchFinale;
  hooks.prefetchFinale = () => { prefetches++; };
  run(1);
  assert.deepEqual([b.w, b.h, b.state], [32, 56, 'wait']);
  P.x = 16 * X0 + 9;
  run(1);
  hooks.prefetchFinale = before;
  assert.equal(prefetches, 1, 'the finale and its flight are fetched once the fight starts');
  assert.deepEqual([tile(X0 - 1, 10), tile(X0 - 1, 11), LV.protect.has(`${X0 - 1},10`)], ['S', 'S', true]);
  assert.deepEqual([cam.lockX0, cam.lockX1, b.state], [16 * X0 - 16, 16 * X1, 'castle']);
  assert.deepEqual([LV.yhd.amp, LV.yhd.flashCol, sounds.includes('thunder'), music], [3, '255,40,20', true, ['tune yhdrums']]);
  run(1);
  assert.ok(cam.cineX != null, 'the camera pans to the fortress');
  until(() => b.state === 'rise');
  assert.equal(cam.cineX, undefined);
  assert.equal(LV.yhd.bolts.length, 0, 'the rise has not struck yet');
  run(1);
  assert.equal(LV.yhd.bolts.length, 2, 'two harmless bolts at the rise');
  assert.ok(LV.yhd.bolts.every((x) => !x.hurts));
  until(() => b.state === 'walk');
  assert.ok(Math.abs(b.t) < 0.05);
});

test('three clean stomps win; a stomp while he flashes only bounces; the shoulder counts, the zone from below does not', () => {
  const b = fighting();
  dropOn(b);
  until(() => P.vy < 0);
  assert.deepEqual([b.hp, b.state, P.vy, b.inv], [2, 'dizzy', -400, 1.6]);
  dropOn(b);
  until(() => P.vy < 0);
  assert.deepEqual([b.hp, P.vy], [2, -320], 'flashing: a bounce, no hit');
  until(() => b.inv === 0);
  dropOn(b, b.w / 2 + 10); // off his shoulder, inside the wider stomp zone
  until(() => P.vy < 0);
  assert.equal(b.hp, 1);
  until(() => b.inv === 0);
  Object.assign(P, { x: b.x - 14, y: b.y + 0.7 * b.h + 1, vy: -100, onGround: false });
  run(1);
  assert.equal(b.hp, 1, 'touching the zone from below counts for nothing');
  until(() => b.inv === 0 && b.state === 'walk');
  dropOn(b);
  until(() => P.vy < 0);
  assert.deepEqual([b.hp, b.state, LV.yhd.kill], [0, 'defeat', true]);
  assert.equal(P.dead, 0);
  until(() => b.exploded);
  assert.deepEqual([LV.yhd.end, LV.yhd.ring != null, sounds.includes('boom')], [true, true, true]);
  until(() => b.state === 'gone');
  assert.ok(game.yh && Math.abs(game.yh.bx - (b.x + b.w / 2)) < 1e-9);
});

test('his fire and lightning knock back, never take a life, and cannot chain', () => {
  const b = fighting();
  Object.assign(P, { x: b.x - 60, onGround: true, inv: 0, stun: 0 });
  const form = P.form, lives = game.lives;
  assert.equal(zap(P.x + 40), true);
  assert.deepEqual([P.vx, P.vy, P.stun, P.inv], [-170, -200, 0.5, 1.0]);
  assert.equal(zap(P.x + 40), false, 'stunned and invulnerable: nothing');
  P.stun = 0;
  assert.equal(zap(P.x + 40), false, 'still invulnerable');
  assert.deepEqual([P.form, P.dead, game.lives], [form, 0, lives]);
  P.inv = 0; P.stun = 0;
  boltAt(P.x + P.w / 2 + 11, true);
  assert.equal(P.stun, 0.5, 'a hurtful bolt within 11 px knocks back');
  P.inv = 0; P.stun = 0;
  boltAt(P.x + P.w / 2 + 20, true);
  assert.equal(P.stun, 0, 'beyond 11 px nothing');
});

test('a call at 1 hp puts three marks, symmetric, clamped 14 px inside the arena; they strike after 1.6 s', () => {
  const b = fighting();
  b.hp = 1;
  P.x = 16 * X0 + 30 - P.w / 2;
  LV.yhd.marks.length = 0;
  callLightning(b);
  const xs = LV.yhd.marks.map((m) => m.x);
  const px = P.x + P.w / 2;
  assert.equal(xs.length, 3);
  assert.equal(xs[0], px);
  const [near, far] = xs.slice(1).sort((a, c) => a - c);
  assert.equal(near, 16 * X0 + 14, 'the mark beyond the wall is held 14 px inside');
  assert.ok(far - px >= 48 && far - px <= 70);
  to(b, 'call');
  b.t = 0;
  run(Math.ceil(1.6 / DT) + 2);
  assert.equal(LV.yhd.marks.length, 0);
});

test('his jump-stomp throws a grounded player within 120 px into the air without hurting', () => {
  const b = fighting();
  Object.assign(P, { x: b.x - 100, onGround: true, vy: 0, inv: 0 });
  to(b, 'jump');
  b.vy = -100;
  P.x = b.x - 90;
  until(() => b.state === 'walk');
  assert.equal(P.dead, 0);
  assert.ok(P.vy < 0 || !P.onGround, 'thrown up');
  assert.ok(sounds.includes('pound'));
});

test('falling sky fireballs keep to one pixel band, the clamp’s, and fall only while the player is in it', () => {
  world(['#'.repeat(90), '#'.repeat(90)], { key: '1-5', name: '1-5', arena: { x0: 70, x1: 89 } });
  player(30);
  const [lo, hi] = fallBand();
  assert.deepEqual([lo, hi], [16 * 26, 16 * 68 - 48]);
  seedPlay(7); // a repeatable random sequence, so no chance fireball decides the case
  for (const [x, falls] of [[lo - 1, false], [lo, true], [hi, true], [hi + 1, false]]) {
    LV.lava = null;
    P.x = x;
    for (let i = 0; i < 240; i++) {
      const before = LV.lava ? LV.lava.fb.length : 0;
      lavaStep(DT);
      // each fireball starts inside the band (it may drift sideways as it falls)
      for (const f of LV.lava.fb.slice(before)) {
        const dropped = f.x - f.vx * DT;
        assert.ok(dropped >= lo - 1e-9 && dropped <= hi + 1e-9, `dropped at ${dropped}`);
      }
    }
    assert.equal(LV.lava.nf !== 2, falls, `player at ${x}`);
  }
});

test('the outro: the cloud comes down and rises; the level finishes once at 9.4 s even without landing; Resume starts no tune', () => {
  assert.deepEqual([0, 1.6, 4.0, 6.2, 8.8].map((t) => Math.round(cloudY(t))), [-14, -14, 186, 186, -54]);
  const b = fighting();
  b.hp = 1;
  dropOn(b);
  until(() => b.state === 'gone');
  finales = 0;
  music.length = 0;
  P.x = 16 * X1 - 40; // far from the cloud: the player never reaches it
  const o = game.yh;
  until(() => o.t >= 6.5 || !game.yh);
  assert.ok(music.includes('track bergele'), 'the song starts by 6.4 s');
  music.length = 0;
  assert.equal(FLOW_HOOKS.bossMusic(), true, 'Resume during the outro is handled');
  assert.deepEqual(music, [], 'and starts nothing');
  assert.equal(yhFightOn(), false);
  until(() => !game.yh);
  assert.ok(Math.abs(o.t - 9.4) < 0.05);
  finishLevel();
  run(30);
  assert.equal(finales, 1, 'finishLevel ran once');
});

test('the elephant: six fireballs make a hit; gone, it lights the menorah and the level ends 5.2 s later, once', () => {
  const b = castle('1-9');
  const m = ent('menorahEnd', 36);
  P.x = 16 * X0 + 9;
  run(1);
  assert.deepEqual([b.yetzer, b.state, b.w], [false, 'intro', 52]);
  assert.equal(LV.yhd, undefined);
  until(() => b.state === 'walk');
  for (let i = 0; i < 5; i++) bossFireHit(b);
  assert.deepEqual([b.hp, b.fireHits], [3, 5]);
  bossFireHit(b);
  assert.deepEqual([b.hp, b.fireHits, b.state], [2, 0, 'dizzy']);
  b.hp = 1; b.inv = 0;
  for (let i = 0; i < 6; i++) bossFireHit(b);
  finales = 0;
  until(() => b.state === 'gone');
  const goneAt = LV.t;
  assert.equal(m.lit, 1);
  until(() => finales > 0, 60 * 8);
  assert.ok(Math.abs(LV.t - goneAt - 5.2) < 0.05, `${LV.t - goneAt} ${finales} ${P.dead}`);
  assert.equal(m.lit, 9);
  run(60);
  assert.equal(finales, 1);
  void ENTS; void BRIDGE;
});
