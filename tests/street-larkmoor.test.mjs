// The family's street in the real page, its boxes bumped from below with the keyboard: the turn-around box
// to the school's street and back (which is kept as it was left), the school door, and the roof ladder up the
// house front to the street picture's roof line. Every place is missing, so each hand-over comes straight
// back: the player stands where the set piece puts them back, with nothing lost.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startStreetPage, runUntil, run, play, under, jump, hold, holdUntilButton, buttonShown, purse, realErrors, settled, spot as streetSpot } from './street-fixture.mjs';

let page, errors, close;
before(async () => ({ page, errors, close } = await startStreetPage()));
after(async () => { await close?.(); });

const spot = () => streetSpot(page);
test('the turn-around box turns the street to the school and back, and the school street stays as it was left', async () => {
  await play(page, '1-1');
  const outer = await page.evaluateHandle(() => GH.LV);
  await under(page, 70);
  await jump(page);
  await runUntil(page, () => GH.game.flip && !GH.game.flip.switched);
  await runUntil(page, () => GH.game.flip && GH.game.flip.switched);
  await runUntil(page, () => !GH.game.flip);
  const door = await page.evaluate(() => GH.LV.def.door);
  assert.deepEqual(await spot(), { x: door.x0 - 22, feet: 192, face: 1, hidden: false, room: 'yeshiva415', scene: 'level' });
  assert.equal(await page.evaluate(() => GH.game.stash.flipX), 70);
  assert.equal(await page.evaluate(() => GH.game.banner && GH.game.banner.en), '415 Larkmoor St · Ohrvale Yeshiva');
  await page.evaluate(() => { GH.LV.g[9][9] = '.'; });           // a coin taken in the school's street

  await under(page, 27);
  await jump(page);
  await runUntil(page, () => !GH.game.flip && !GH.LV.room);
  assert.deepEqual(await spot(), { x: 16 * 70 + 8, feet: 192, face: 1, hidden: false, room: null, scene: 'level' });
  assert.ok(await page.evaluate((L) => GH.LV === L && GH.game.stash === null && GH.tile(70, 8) === 'F', outer));

  await jump(page);
  await runUntil(page, () => !GH.game.flip && GH.LV.room === 'yeshiva415');
  assert.equal(await page.evaluate(() => GH.LV.g[9][9]), '.', 'the school street as it was left');
});

test('the school door opens, the classroom is missing, the player steps back out of the door', async () => {
  const before = await purse(page);
  await holdUntilButton(page, 'ArrowRight', 'bDoor');
  await run(page, 300);
  await hold(page, 'ArrowUp', 100);
  await runUntil(page, () => GH.game.door && GH.game.door.phase === 'open');
  await runUntil(page, () => GH.game.door && GH.game.door.phase === 'close');
  await runUntil(page, () => !GH.game.door);
  const door = await page.evaluate(() => GH.LV.def.door);
  assert.deepEqual(await spot(), { x: (door.x0 + door.x1) / 2, feet: 192, face: -1, hidden: false, room: 'yeshiva415', scene: 'level' });
  assert.deepEqual(await purse(page), before);
  await run(page, 100);
  assert.equal(await page.evaluate(buttonShown, 'bDoor'), true, 'the door can be opened again');
});

test('the roof ladder grows beside its box up to the roof line, and the player climbs up and back down', async () => {
  await play(page, '1-1');
  // The ladder reads its roof line off the street picture and its manifest, once they have arrived.
  await settled(page, () => GH.roofLine() !== 48);
  await run(page, 500);
  await under(page, 122);
  await jump(page);
  await runUntil(page, () => GH.game.ladder && GH.game.ladder.phase === 'grow');
  const growing = await page.evaluate(() => ({ ...GH.game.ladder }));
  await runUntil(page, () => GH.game.ladder.phase === 'ready');
  const ladder = await page.evaluate(() => ({ ...GH.game.ladder }));
  // The street picture is drawn with its ground line (1219 of 1280) on the floor as seen from the lowest
  // camera, where the view stands now; its roof line is 372 of 1280.
  const camY = await page.evaluate(() => GH.cam.y);
  const roof = 193 - ((192 - camY + 1) / (1219 / 1280)) * ((1219 - 372) / 1280);
  assert.equal(ladder.lx, 16 * 123 + 8, 'on the empty column right of the box');
  assert.ok(Math.abs(ladder.top - roof) < 0.5, `top ${ladder.top}, roof ${roof}`);
  assert.ok(growing.len < ladder.len && ladder.len === 192 - ladder.top);
  assert.equal(await page.evaluate(() => GH.tile(122, 8)), 'U');

  const before = await purse(page);
  await holdUntilButton(page, 'ArrowRight', 'bClimb');
  await run(page, 300);
  await hold(page, 'ArrowUp', 100);
  await runUntil(page, () => GH.game.ladder.phase === 'climb');
  await runUntil(page, () => GH.game.ladder.phase === 'down');
  await runUntil(page, () => GH.game.ladder.phase === 'ready', 10000);
  assert.deepEqual(await spot(), { x: ladder.lx, feet: 192, face: 1, hidden: false, room: null, scene: 'level' });
  assert.deepEqual(await purse(page), before);
  assert.deepEqual(realErrors(errors), []);
});

test('a soldier walking at the player while the ladder grows does not hurt the player, who blinks safe once free', async () => {
  await play(page, '1-1');
  await under(page, 122);
  const form = await page.evaluate(() => {
    const P = GH.P;
    GH.ENTS.push({ kind: 'soldier', x: P.x + P.w + 8, y: 192 - 18, w: 14, h: 18, vx: -30, vy: 0, active: true, awake: true, anim: 0 });
    return P.form;
  });
  await jump(page);
  await runUntil(page, () => GH.game.ladder && GH.game.ladder.phase === 'ready');
  const passed = await runUntil(page, () => !GH.ENTS.some((e) => e.kind === 'soldier' && e.x + e.w > GH.P.x - 4), 5000);
  assert.ok(passed > 0, 'the soldier walked through the player');
  assert.deepEqual(await page.evaluate(() => [GH.P.dead, GH.P.form]), [0, form]);
});
