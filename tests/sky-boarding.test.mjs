// The cloud ladder and the plane boarding in the real page: the cloud box bumped from below with the
// keyboard, the ladder of cloud growing far up into the sky, the climb from the floor (a hop onto the box
// first), the airliner coming from far away and docking with its door at the cloud, the boarding; the cabin
// is missing, so the player comes straight back out of the door, is handed the plane's big coin on the cloud
// and climbs down. Climbing again finds the plane docked and the coin gone.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startStreetPage, runUntil, play, under, jump, hold, buttonShown, purse, realErrors } from './street-fixture.mjs';

let page, errors, close;
before(async () => ({ page, errors, close } = await startStreetPage()));
after(async () => { await close?.(); });

const sky = () => page.evaluate(() => ({ ...GH.game.sky }));
const phases = async (list) => {
  for (const p of list) {
    await runUntil(page, (want) => GH.game.sky.phase === want, 20000, p).catch(async (e) => {
      throw new Error(`${e.message}; phase ${await page.evaluate(() => GH.game.sky.phase)}, wanted ${p}`);
    });
  }
};

test('bump, climb, the plane docks, boarding into a missing cabin, the big coin on the cloud, and down again', async () => {
  await play(page, '1-4');
  await under(page, 157);
  await jump(page);
  await runUntil(page, () => GH.game.sky && GH.game.sky.phase === 'grow');
  assert.equal(await page.evaluate(() => GH.tile(157, 8)), 'U');
  await runUntil(page, () => GH.game.sky.phase === 'ready');
  const ready = await sky();
  assert.deepEqual([ready.lx, ready.len], [16 * 157 + 8, 128 + 136], 'from the box top up to the cloud at -136');

  const before = await purse(page);
  await runUntil(page, buttonShown, 3000, 'bClimb');   // landed on the floor under the box
  await hold(page, 'ArrowUp', 100);
  await phases(['hop', 'climb', 'come']);
  const coming = await sky();
  assert.ok(coming.plane < 0.2);
  await phases(['door']);
  assert.equal((await sky()).plane, 1, 'docked');
  await runUntil(page, () => GH.game.sky.door === 1);
  await phases(['out']);
  await runUntil(page, () => GH.game.sky.bigDone);
  const paid = await purse(page);
  assert.deepEqual(paid, { ...before, gelt: before.gelt + 5 }, 'the plane\'s big coin, handed out on the cloud');
  assert.equal(await page.evaluate(() => GH.save.big.plane), 1);
  await phases(['down', 'ready']);
  const back = await page.evaluate(() => ({ x: GH.P.x + GH.P.w / 2, feet: GH.P.y + GH.P.h, hidden: !!GH.P.hidden, scene: GH.scene }));
  assert.deepEqual(back, { x: ready.lx, feet: 128, hidden: false, scene: 'level' }, 'standing on the box');

  // Again from the box top: straight to the docked plane's door, and no second coin.
  await runUntil(page, buttonShown, 3000, 'bClimb');
  await hold(page, 'ArrowUp', 100);
  await phases(['climb', 'door', 'out', 'down', 'ready']);
  assert.deepEqual(await purse(page), paid);
  assert.deepEqual(realErrors(errors), []);
});
