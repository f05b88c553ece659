// The Florida house in the real page, its boxes bumped from below with the keyboard: the drone that lifts
// the player over the roof, and the side gate that opens on the garden. The pool yard is missing, so each
// way in comes straight back: the player stands past the side gate, clear of the stone beside it, with
// nothing lost.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startStreetPage, runUntil, run, play, under, jump, hold, holdUntilButton, purse, realErrors, assertPastGate } from './street-fixture.mjs';

let page, errors, close;
before(async () => ({ page, errors, close } = await startStreetPage()));
after(async () => { await close?.(); });

test('the drone box calls the drone, which lifts the player over the house; back past the side gate', async () => {
  await play(page, '1-2');
  await under(page, 87);
  const before = await purse(page);
  await jump(page);
  await runUntil(page, () => GH.game.drone && GH.game.drone.phase === 'lift');
  await run(page, 1000);
  const lifting = await page.evaluate(() => ({ d: { ...GH.game.drone }, top: GH.P.y, x: GH.P.x + GH.P.w / 2 }));
  assert.ok(Math.abs(lifting.top - (lifting.d.y + 14)) < 0.01 && Math.abs(lifting.x - lifting.d.x) < 0.01, 'hanging under it');
  assert.ok(lifting.d.y < lifting.d.ly, 'rising');
  await runUntil(page, () => !GH.game.drone);
  await assertPastGate(page);
  assert.equal(await page.evaluate(() => GH.game.banner && GH.game.banner.en), 'Back on the street — keep going!');
  assert.deepEqual(await purse(page), before);
  assert.equal(await page.evaluate(() => GH.tile(87, 8)), 'U');
});

test('the side-gate box opens the gate; the player walks in and comes back out past it, big too', async () => {
  await play(page, '1-2');
  await page.evaluate(() => GH.setForm(1));
  await page.evaluate(() => GH.setTile(90, 8, 'W'));
  await under(page, 90);
  await jump(page);
  await runUntil(page, () => GH.game.fgate && GH.game.fgate.open === 1);
  await under(page, 97); // between the stone blocks either side of the gate
  await holdUntilButton(page, 'ArrowRight', 'bGate');
  await run(page, 300);
  const before = await purse(page);
  await hold(page, 'ArrowUp', 100);
  await runUntil(page, () => GH.game.fgate.enter != null);
  await runUntil(page, () => GH.game.fgate.enter == null);
  await assertPastGate(page);
  assert.equal(await page.evaluate(() => GH.game.fgate.open), 1, 'the gate stays open');
  assert.deepEqual(await purse(page), before);
  assert.deepEqual(realErrors(errors), []);
});
