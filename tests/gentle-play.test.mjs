// Gentle play in the real page, by keys: switched on in Settings (stored in the save), then in Chanukah
// Street the player runs into the first soldier and is knocked back, and falls into the first pit and comes
// back onto its edge; no life is lost and nothing else changes.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startStreetPage, runUntil, run } from './street-fixture.mjs';

let page, close;
before(async () => ({ page, close } = await startStreetPage({ places: [], width: 1280, height: 720 })));
after(async () => { await close?.(); });

const press = async (key, times = 1) => {
  for (let i = 0; i < times; i++) { await page.keyboard.press(key); await run(page, 100); }
};

// Holds key while stepping the game (no drawing) until fn(state) is true in the page; returns the steps.
async function holdUntil(key, fn, max = 1200) {
  if (key) await page.keyboard.down(key);
  try {
    return await page.evaluate(([f, n]) => {
      const until = new Function(`return (${f})();`);
      for (let i = 0; i < n; i += 1) { if (until()) return i; GH.runSteps(1); }
      throw new Error(`not reached: ${f}`);
    }, [fn.toString(), max]);
  } finally {
    if (key) await page.keyboard.up(key);
  }
}

test('gentle play: switched on in Settings, a soldier knocks the player back and a pit gives the player back', async () => {
  await runUntil(page, () => window.GH && GH.scene === 'title', 30000);
  await press('ArrowDown', 2);
  await press('Enter');                                   // Settings
  assert.equal(await page.evaluate(() => GH.scene), 'settings');
  await press('ArrowDown', 6);
  await press('Enter');                                   // Gentle play: on
  const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('gh2_save')).gentle);
  assert.equal(stored, true);

  await page.evaluate(() => GH.go('intro', { slot: 0 }));
  await runUntil(page, () => GH.scene === 'level' && GH.P && !GH.P.dead);
  const before = await page.evaluate(() => {
    window.heard = [];
    const a = window.GHAudio, sfx = a.sfx.bind(a);
    a.sfx = (name) => { window.heard.push(name); return sfx(name); };
    return { lives: GH.game.lives, form: GH.P.form };
  });

  await holdUntil('ArrowRight', () => GH.P.stun > 0);      // into the first soldier
  const thrown = await page.evaluate(() => ({ vx: GH.P.vx, heard: window.heard }));
  assert.ok(thrown.vx < 0, 'thrown back, away from the soldier');
  assert.ok(thrown.heard.includes('bump') && !thrown.heard.includes('shrink'), `a bump, not a loss: ${thrown.heard}`);

  await page.evaluate(() => Object.assign(GH.P, { x: 16 * 17, y: 192 - GH.P.h, vx: 0, vy: 0, inv: 0, stun: 0 }));
  await holdUntil('ArrowRight', () => GH.P.y > 192);      // over the edge at column 19
  await holdUntil(null, () => GH.P.onGround && GH.P.inv > 0);
  const back = await page.evaluate(() => ({ feet: GH.P.y + GH.P.h, x: GH.P.x, w: GH.P.w, dead: GH.P.dead, scene: GH.scene }));
  assert.deepEqual([back.feet, back.dead, back.scene], [192, 0, 'level']);
  assert.ok(back.x + back.w <= 16 * 19 && back.x >= 16 * 17, `back on the ground by the pit's edge, at ${back.x}`);

  await page.evaluate(() => GH.runSteps(240));
  assert.deepEqual(await page.evaluate(() => ({ lives: GH.game.lives, form: GH.P.form, dead: GH.P.dead })),
    { ...before, dead: 0 });
});

test('gentle Family Play: nobody is out, so the pause menu passes the turn on to the next member', async () => {
  await page.evaluate(() => { GH.save.gentle = true; GH.fam.begin(true, false); });
  await runUntil(page, () => GH.scene === 'map');
  const first = await page.evaluate(() => GH.save.char);
  await page.evaluate(() => GH.go('intro', { slot: 0 }));
  await runUntil(page, () => GH.scene === 'level' && GH.P && !GH.P.dead);
  await press('Escape');
  assert.equal(await page.evaluate(() => GH.scene), 'pause');
  await press('ArrowDown');
  await press('Enter');                                   // Next player
  await runUntil(page, () => GH.scene === 'famnext');
  const now = await page.evaluate(() => ({ char: GH.save.char, turn: GH.save.fam.turn }));
  assert.notEqual(now.char, first);
  assert.equal(now.turn, 1);
});
