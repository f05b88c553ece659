// A player who has not pressed a key yet loses no life: at every level's start and at every checkpoint, in
// a 16:9 window and in one twice as wide, ten seconds of game clock pass with the player standing still. The
// first button ends the calm, and then the same foes wake in both windows.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startStreetPage, runUntil, run } from './street-fixture.mjs';

const SIZES = [[1280, 720], [2560, 720]];
const IDLE_STEPS = 600, SLICE = 30; // ten seconds of fixed 1/60 s steps, looked at every half second

const pages = [];
before(async () => {
  for (const [width, height] of SIZES) pages.push({ width, ...(await startStreetPage({ places: [], width, height })) });
});
after(async () => { for (const p of pages) await p.close(); });

// Every level's slot with its start (null) and its checkpoints' x.
const spots = (page) => page.evaluate(() => GH_LEVELS.map((f, slot) => {
  const checks = f().ents.filter((e) => e.type === 'check').map((e) => 16 * e.x);
  return { slot, key: f().name, spots: [null, ...checks] };
}));

// Into level `slot` through its intro card, from checkpoint x `check` (or its start).
async function enter(page, slot, check) {
  await page.evaluate(([s, c]) => {
    Object.assign(GH.game, { check: c, lives: 5 });
    GH.go('intro', { slot: s, fromCheck: c != null });
  }, [slot, check]);
  await runUntil(page, () => GH.scene === 'level' && GH.P && !GH.P.dead);
}

// Ten seconds of game time stepped at once, without drawing: the first step at which a life is being lost,
// or null.
const idle = (page) => page.evaluate(([n, slice]) => {
  for (let t = 0; t < n; t += slice) {
    GH.runSteps(slice);
    if (GH.P.dead || GH.scene !== 'level' || GH.game.lives !== 5) return { step: t + slice, scene: GH.scene, pit: !!GH.P.pit };
  }
  return null;
}, [IDLE_STEPS, SLICE]);

test('an idle player survives ten seconds at every start and checkpoint, in a 16:9 and a 32:9 window', async () => {
  const lost = [];
  for (const { width, page } of pages) {
    await runUntil(page, () => window.GH && GH.scene !== 'loading', 30000);
    for (const { slot, key, spots: xs } of await spots(page)) {
      for (const check of xs) {
        await enter(page, slot, check);
        const l = await idle(page);
        if (l) lost.push({ width, key, check, ...l });
      }
    }
  }
  assert.deepEqual(lost, []);
});

test('the first button ends the calm: the same foes wake and walk in both windows', async () => {
  const woke = [];
  for (const { page } of pages) {
    await enter(page, 0, null);
    await run(page, 2000);
    const still = await page.evaluate(() => GH.ENTS.filter((e) => ['soldier', 'hoplite', 'flyer'].includes(e.kind) && e.awake).length);
    assert.equal(still, 0, 'no foe wakes before a button');
    await page.keyboard.down('ArrowLeft');     // walking into the level's left edge keeps the player at the start
    await run(page, 200);
    await page.keyboard.up('ArrowLeft');
    await run(page, 1000);
    woke.push(await page.evaluate(() => GH.ENTS.filter((e) => ['soldier', 'hoplite', 'flyer'].includes(e.kind) && e.awake)
      .map((e) => `${e.kind} ${Math.round(e.x)}`)));
  }
  assert.ok(woke[0].length > 0, 'foes near the start wake once the player plays');
  assert.deepEqual(woke[1], woke[0], 'a wider window wakes no more foes');
});
