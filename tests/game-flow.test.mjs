// A whole game in headless Chromium, played with the keyboard as a new player would: title, Single
// Player, the pick screen, the map and a level; the pause menu with its settings visit and the armed
// restart; the controller setup's wait left from the keyboard; Escape as back in menus; finishing every flag
// level; the boss switch.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

const scriptErrors = (errors) => errors.filter((e) => !/^404 .*\/assets\//.test(e));
const frames = (page, n = 2) => page.evaluate((k) => new Promise((done) => {
  const next = () => (k-- > 0 ? requestAnimationFrame(next) : done());
  next();
}), n);

async function start(query = '') {
  const opened = await openPage(browser, server.url + query, { width: 960, height: 540 });
  await opened.page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 15000 });
  return opened;
}

// Presses each key in turn, letting the game see every press.
async function keys(page, ...list) {
  for (const k of list) { await page.keyboard.press(k); await frames(page); }
}
const state = (page) => page.evaluate(() => ({ scene: GH.scene, sel: GH.menuSel }));
const waitScene = (page, name, timeout = 5000) => page.waitForFunction((n) => GH.scene === n, name, { timeout });

test('keyboard only: title, Single Player, pick, map, level; pause, settings and back, resume', async () => {
  const { context, page, errors } = await start();
  assert.equal((await state(page)).scene, 'title');
  await keys(page, 'Enter');
  assert.equal((await state(page)).scene, 'mode');
  await keys(page, 'Enter');
  assert.equal((await state(page)).scene, 'select'); // no player picked yet
  await keys(page, 'ArrowRight', 'Enter');
  assert.equal((await state(page)).scene, 'map');
  assert.deepEqual(await page.evaluate(() => [GH.save.char, GH.save.charChosen, JSON.parse(localStorage.gh2_save).char]), [16, true, 16]);
  await keys(page, 'Enter');
  assert.equal((await state(page)).scene, 'intro');
  await waitScene(page, 'level');
  assert.equal(await page.evaluate(() => GH.P.ch.id), 'mommy');

  await keys(page, 'Enter');
  assert.equal((await state(page)).scene, 'pause');
  await keys(page, 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter');
  assert.equal((await state(page)).scene, 'settings');
  await keys(page, 'ArrowUp', 'Enter'); // Back, the last row
  assert.deepEqual(await state(page), { scene: 'pause', sel: 4 });
  await keys(page, 'ArrowDown', 'Enter'); // wraps to Resume
  assert.equal((await state(page)).scene, 'level');
  const x0 = await page.evaluate(() => GH.P.x);
  await page.keyboard.down('ArrowRight');
  await frames(page, 20);
  await page.keyboard.up('ArrowRight');
  assert.ok(await page.evaluate((x) => GH.P.x > x, x0), 'the level runs again');
  assert.deepEqual(scriptErrors(errors), []);
  await context.close();
});

test('"Restart game" needs a second activation; the controller wait is left with the back key', async () => {
  const { context, page, errors } = await start();
  await page.evaluate(() => GH.go('intro', { slot: 2 }));
  await waitScene(page, 'level');
  await keys(page, 'Enter', 'ArrowDown', 'ArrowDown', 'Enter');
  assert.deepEqual(await state(page), { scene: 'pause', sel: 2 });
  await keys(page, 'ArrowDown', 'ArrowUp'); // moving the highlight keeps it armed
  await keys(page, 'Enter');
  assert.equal((await state(page)).scene, 'intro');
  await waitScene(page, 'level');
  assert.equal(await page.evaluate(() => GH.game.level), 0); // the game starts over at the first level
  assert.equal(await page.evaluate(() => JSON.parse(localStorage.gh2_save).lives), 5);

  await page.evaluate(() => GH.go('settings', { back: 'title' }));
  await keys(page, 'ArrowUp', 'ArrowUp', 'ArrowUp', 'Enter'); // "Game controller setup"
  assert.equal((await state(page)).scene, 'remap');
  await keys(page, 'Enter');
  assert.equal(await page.evaluate(() => GH.remapWaiting), 'A');
  await keys(page, 'ShiftLeft'); // menu-back ends the wait, and only the wait
  assert.equal((await state(page)).scene, 'remap');
  assert.equal(await page.evaluate(() => GH.remapWaiting), null);
  await keys(page, 'ShiftLeft');
  assert.equal((await state(page)).scene, 'settings');
  assert.deepEqual(scriptErrors(errors), []);
  await context.close();
});

test('Escape goes back in menus and resumes from the pause; in a level it pauses; Enter confirms', async () => {
  const { context, page, errors } = await start();
  await keys(page, 'Escape'); // the title has no back: nothing is chosen
  assert.deepEqual(await state(page), { scene: 'title', sel: 0 });
  await keys(page, 'Enter', 'Enter');
  assert.equal((await state(page)).scene, 'select');
  await keys(page, 'Escape');
  assert.equal((await state(page)).scene, 'title');
  assert.equal(await page.evaluate(() => !!GH.save.charChosen), false, 'no player was picked');

  await page.evaluate(() => GH.go('settings', { back: 'title' }));
  const swap = () => page.evaluate(() => GHInput.cfg.swap);
  const before = await swap();
  await keys(page, 'Escape');
  assert.equal((await state(page)).scene, 'title');
  assert.equal(await swap(), before, 'the highlighted setting was not flipped');

  await page.evaluate(() => GH.go('intro', { slot: 0 }));
  await waitScene(page, 'level');
  await keys(page, 'Escape');
  assert.equal((await state(page)).scene, 'pause');
  await keys(page, 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter');
  assert.equal((await state(page)).scene, 'settings');
  await keys(page, 'Escape');
  assert.deepEqual(await state(page), { scene: 'pause', sel: 4 });
  await keys(page, 'Escape');
  assert.equal((await state(page)).scene, 'level');
  assert.deepEqual(scriptErrors(errors), []);
  await context.close();
});

test('finishing each flag level from near its pole returns to the map with the level saved', async () => {
  const { context, page, errors } = await start();
  const slots = await page.evaluate(() => GH_LEVELS.length - 1);
  for (let slot = 0; slot < slots; slot++) {
    await page.evaluate((s) => GH.go('intro', { slot: s }), slot);
    await waitScene(page, 'level');
    // Just past the steps before the pole, on the ground.
    await page.evaluate(() => {
      const pole = GH.ENTS.find((e) => e.kind === 'flag');
      Object.assign(GH.P, { x: pole.x - 30, y: 192 - GH.P.h - 40, vx: 0, vy: 0 });
    });
    await page.keyboard.down('ArrowRight');
    await page.waitForFunction(() => GH.P.flag > 0, null, { timeout: 5000 });
    await page.keyboard.up('ArrowRight');
    await waitScene(page, 'map', 10000);
    const saved = await page.evaluate(() => JSON.parse(localStorage.gh2_save));
    assert.equal(saved.done[slot], true, `slot ${slot}`);
    assert.equal(saved.lives, await page.evaluate(() => GH.game.lives), `slot ${slot}`);
    // The player walks on to the next dot, which is stored.
    await page.waitForFunction((s) => GH.mapTest.m.pos === s + 1 && !GH.mapTest.m.walk, slot, { timeout: 3000 });
    assert.equal(await page.evaluate(() => JSON.parse(localStorage.gh2_save).lastNode), slot + 1);
  }
  assert.deepEqual(scriptErrors(errors), []);
  await context.close();
});

test('?boss=1 opens the castle\'s card with 5 lives, then the castle', async () => {
  const { context, page, errors } = await start('?boss=1');
  assert.deepEqual(await page.evaluate(() => [GH.scene, GH.game.lives]), ['intro', 5]);
  await waitScene(page, 'level');
  assert.deepEqual(await page.evaluate(() => [GH.LV.idx, GH.game.lives]), [4, 5]);
  assert.deepEqual(scriptErrors(errors), []);
  await context.close();
});

test('game over answers a tap at once but A only after 0.8 s, and the map starts a fresh run', async () => {
  const { context, page } = await start();
  await page.evaluate(() => GH.go('gameover'));
  await keys(page, 'KeyZ');
  assert.equal((await state(page)).scene, 'gameover');
  await page.waitForTimeout(900);
  await keys(page, 'KeyZ');
  assert.equal((await state(page)).scene, 'map');
  assert.deepEqual(await page.evaluate(() => [GH.game.lives, GH.game.started]), [5, true]);
  await page.evaluate(() => GH.go('gameover'));
  await page.mouse.click(100, 100);
  await frames(page);
  assert.equal((await state(page)).scene, 'map');
  await context.close();
});

test('Family Play: a level opening on the map holds the walk until a tap ends it', async () => {
  const { context, page, errors } = await start();
  await page.evaluate(() => {
    const big = Object.fromEntries(GH_BIG.byKey[GH_LEVELS[0]().key].map((id) => [id, 1]));
    GH.save.fam = { on: true, level: 0, unl: 2, doneL: { 0: true }, big, coins: {} };
    GH.go('map', { justCleared: 0, opened: 1 });
  });
  await frames(page, 5);
  const m = () => page.evaluate(() => {
    const { pos, walk, unlk, heldWalk } = GH.mapTest.m;
    return { pos, walk: walk && [walk.from, walk.to], unlk: !!unlk, held: !!heldWalk };
  });
  assert.deepEqual(await m(), { pos: 0, walk: null, unlk: true, held: true });
  await page.mouse.click(400, 300);
  await frames(page);
  // On a slow machine the walk may already have arrived by the time the state is read.
  const tapped = await m();
  assert.deepEqual({ unlk: tapped.unlk, held: tapped.held }, { unlk: false, held: false });
  assert.ok(tapped.walk ? tapped.walk.join() === '0,1' : tapped.pos === 1, 'the tap starts the walk to the opened dot');
  await page.waitForFunction(() => GH.mapTest.m.pos === 1 && !GH.mapTest.m.walk);
  assert.equal(await page.evaluate(() => JSON.parse(localStorage.gh2_save).fam.level), 1);
  assert.deepEqual(scriptErrors(errors), []);
  await context.close();
});
