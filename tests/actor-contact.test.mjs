// Contacts between the player and the soldiers, shields and items: stomps, side hits, kicked shields,
// star power, invulnerability, ground pounds, MEGA smashing and the checkpoint.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { P, ENTS, LV, game, cam } from '../web/game/state.js';
import { LINKS } from '../web/game/actors/links.js';
import { holdStill } from '../web/game/actors/player-damage.js';
import { tile } from '../web/game/world/tiles.js';
import { setForm } from '../web/game/actors/player-forms.js';
import { megaSmash, megaStart } from '../web/game/pickups/mega.js';
import { spawnItem } from '../web/game/actors/items.js';
import { VW } from '../web/game/core/canvas.js';
import { world, player, ent, steps, stepUntil, sounds } from './actor-fixture.mjs';

const FLAT = ['#'.repeat(60), '#'.repeat(60)];

// The player falling onto e from 30 pixels above its top.
function dropOnto(e, held = {}) {
  const kind = e.kind;
  P.x = e.x + 1; P.y = e.y - P.h - 30; P.vy = 100; P.onGround = false;
  stepUntil(() => P.vy < 0 || P.dead || !e.active || e.kind !== kind, 60, held);
}

test('a stomp flattens a soldier and bounces the player, higher with A held; a side touch kills a small player', () => {
  for (const [held, vy] of [[{}, -230], [{ A: true }, -330]]) {
    world(FLAT);
    player(2);
    const s = ent('soldier', 20);
    s.vx = 0;
    dropOnto(s, held);
    assert.equal(s.kind, 'flat');
    assert.equal(P.vy, vy);
    assert.equal(P.dead, 0);
  }
  world(FLAT);
  player(16);
  ent('soldier', 20);
  stepUntil(() => P.dead > 0, 120, { right: true });
  assert.ok(P.dead > 0);
});

test('flyer → hoplite → shield; the still shield is kicked away, breaks a brick, comes back and hurts', () => {
  // A brick wall at column 40 on the ground.
  world(['.'.repeat(40) + 'B' + '.'.repeat(19), '#'.repeat(60), '#'.repeat(60)]);
  player(2);
  setForm(1);
  const f = ent('flyer', 30, 12);
  f.vx = 0; f.anim = 0; f.y = f.baseY = 192 - 22;
  dropOnto(f);
  assert.equal(f.kind, 'hoplite');
  f.vx = 0;
  steps(30);
  dropOnto(f);
  assert.equal(f.kind, 'shield');
  assert.equal(f.h, 13);
  P.x = f.x - 40;
  stepUntil(() => P.onGround, 120);
  steps(30); // the stomp's grace runs out
  P.x = f.x - P.w - 2; P.vx = 0;
  stepUntil(() => f.vx !== 0, 60, { right: true });
  assert.equal(f.vx, 230, 'kicked away from the player');
  assert.ok(sounds.includes('kick'));
  stepUntil(() => f.vx < 0, 120);
  assert.equal(tile(40, 11), '.', 'the brick broke');
  assert.equal(f.vx, -230, 'and the shield bounced back');
  P.x = 20 * 16; P.vx = 0; P.inv = 0;
  stepUntil(() => P.form === 0, 120);
  assert.equal(P.form, 0, 'the returning shield hurts');
  assert.equal(P.dead, 0);
});

test('a shield left alone for 7 s stands up as a hoplite walking toward the player', () => {
  world(FLAT);
  player(2);
  const h = ent('hoplite', 30);
  h.vx = 0;
  dropOnto(h);
  assert.equal(h.kind, 'shield');
  P.x = 50 * 16;
  steps(7 * 60 + 2);
  assert.equal(h.kind, 'hoplite');
  assert.equal(h.h, 22);
  assert.equal(h.vx, 28);
});

test('damage: big drops to small with a freeze and 2 s of invulnerability, star power and MEGA beat foes', () => {
  world(FLAT);
  player(16);
  setForm(1);
  for (let i = 0; i < 3; i++) ent('soldier', 20 + i).vx = 0;
  stepUntil(() => P.form === 0, 60, { right: true });
  assert.equal(game.frozen > 0.5, true);
  assert.equal(P.inv, 2);
  steps(100, { right: true });
  assert.equal(P.dead, 0, 'touches during the invulnerability do nothing');
  for (const power of ['star', 'mega']) {
    world(FLAT);
    player(16);
    if (power === 'star') P.star = 10; else { megaStart(); game.frozen = 0; }
    const s = ent('soldier', 26);
    s.vx = -30;
    stepUntil(() => !s.active, 120, { right: true });
    assert.equal(s.active, false, `${power} defeats`);
    assert.equal(P.dead, 0);
  }
});

test('a player who cannot move is not hurt, and is given back blinking safe as after a hit', () => {
  const holders = {
    'a forced pan': [() => { cam.cineX = 0; }, () => { delete cam.cineX; }],
    'a set piece holding the buttons': [() => { LINKS.buttonsTaken = () => true; }, () => { LINKS.buttonsTaken = null; }],
    'a set piece driving the step': [() => {}, () => {}],
  };
  for (const [who, [hold, release]] of Object.entries(holders)) {
    world(FLAT);
    player(16);
    ent('soldier', 16).vx = 0;                 // standing in the player
    hold();
    if (who === 'a set piece driving the step') holdStill();  // its steps never run the player
    else steps(60, { right: true });
    assert.equal(P.dead, 0, `${who}: not hurt while held`);
    release();
    steps(115);
    assert.equal(P.dead, 0, `${who}: safe just after`);
    assert.ok(P.inv > 0);
    steps(10);
    assert.ok(P.dead > 0, `${who}: the safety lasts two seconds`);
  }
});

test('a pound landing beats a soldier next to it without a bounce, but never a flyer', () => {
  world(FLAT);
  player(20, 8);
  P.onGround = false;
  const s = ent('soldier', 22);
  const f = ent('flyer', 19, 12);
  s.vx = 0; f.vx = 0;
  steps(2);
  steps(1, { down: true });
  assert.equal(P.pound, 1);
  stepUntil(() => P.onGround, 120, { down: true });
  assert.equal(s.active, false);
  assert.equal(f.active, true);
  assert.ok(P.vy >= 0, 'no bounce');
});

test('MEGA smashes what it may, never a protected cell or a pipe that leads somewhere; scenery pipes go whole', () => {
  world(['.'.repeat(40), '#'.repeat(40), '#'.repeat(40)]);
  player(2);
  const exit = { x: 10, y: 10, w: 2, h: 2, dir: 'up', exit: true };
  const room = { x: 20, y: 10, w: 2, h: 2, dir: 'up', to: 'r' }; // the way into a secret room and its big coin
  const scenery = { x: 30, y: 10, w: 2, h: 2, dir: 'up' };
  for (const p of [exit, room, scenery]) for (let y = 10; y < 12; y++) for (let x = p.x; x < p.x + 2; x++) LV.g[y][x] = 'P';
  LV.pipes = [exit, room, scenery];
  LV.g[5][3] = 'B'; LV.g[5][4] = 'S'; LV.g[5][5] = 'F'; LV.g[5][6] = '='; LV.g[5][7] = 'S';
  LV.protect.add('7,5');
  const cases = [[3, 5, true], [4, 5, true], [5, 5, false], [6, 5, false], [7, 5, false], [10, 10, false], [21, 11, false], [-1, 5, false]];
  for (const [x, y, smashed] of cases) assert.equal(megaSmash(x, y), smashed, `cell ${x},${y}`);
  assert.equal(tile(10, 10) + tile(21, 11), 'PP');
  assert.equal(room.broken, undefined);
  assert.equal(megaSmash(31, 11), true);
  assert.equal(scenery.broken, true);
  for (let y = 10; y < 12; y++) for (let x = 30; x < 32; x++) assert.equal(tile(x, y), '.');
});

test('MEGA walking right smashes the bricks ahead; a second golden jar restarts the 12 s; MINI is spent', () => {
  world(['..........BB........', '..........BB........', '#'.repeat(20), '#'.repeat(20)]);
  player(2);
  megaStart();
  assert.equal(P.w, 40);
  assert.equal(P.h, 92);
  game.frozen = 0;
  steps(90, { right: true });
  assert.equal(tile(10, 10) + tile(11, 11), '..');
  const left = P.mega;
  megaStart();
  assert.equal(P.mega, 12);
  assert.ok(left < 12);
  const it = spawnItem('mini', 3, 11);
  it.emerge = 0;
  it.x = P.x; it.y = P.y + 40;
  steps(1);
  assert.equal(it.active, false);
  assert.equal(P.form, 0);
  assert.equal(P.mega > 0, true);
});

test('items move away from the player; the lamp stays put', () => {
  world(FLAT);
  player(30);
  for (const [item, col, vx] of [['grow', 20, -55], ['grow', 40, 55], ['star', 40, 75], ['fire', 20, 0]]) {
    const e = spawnItem(item, col, 8);
    assert.ok(e.vx === vx, `${item} at ${col}: ${e.vx}`);
  }
  const lamp = ENTS.find((e) => e.item === 'fire');
  steps(60);
  assert.equal(lamp.x, 20 * 16 + 1);
  assert.equal(lamp.y, 8 * 16 - 14);
});

test('the checkpoint makes a small player big once', () => {
  world(FLAT);
  player(2);
  const c = ent('check', 6);
  stepUntil(() => c.taken, 120, { right: true });
  assert.equal(game.check, 96);
  stepUntil(() => game.frozen === 0, 60);
  assert.equal(P.form, 1);
  P.x = 0;
  setForm(0);
  stepUntil(() => P.x > 7 * 16, 120, { right: true });
  assert.equal(P.form, 0, 'passing it again does nothing');
});

test('an enemy far ahead waits until the screen comes within 48 pixels', () => {
  world(['#'.repeat(200), '#'.repeat(200)]);
  player(2);
  const edge = VW + 48;
  const s = ENTS[ENTS.push({ kind: 'soldier', x: edge + 1, y: 174, w: 14, h: 18, vx: -30, vy: 0, active: true, awake: false, anim: 0 }) - 1];
  steps(10);
  assert.equal(s.x, edge + 1);
  s.x = edge - 1;
  steps(1);
  assert.ok(s.x < edge - 1);
});
