// Family Play in headless Chromium: a whole family game in short form (the start, three members out in
// turn, coins per member, a level finished with and without its big coins, a reload).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser } from './lib/browser.mjs';
import { frames, waitScene, pause, scriptErrors, startGame, shot } from './lib/family-page.mjs';

const BIG_IDS = ['toystore', 'throne', 'copyroom', 'roof338', 'classroom', 'tiblo', 'simcha', 'twirlan', 'chomp', 'pool',
  'sedra', 'paint', 'swings', 'dancestage', 'dips', 'hgallery', 'plane', 'teppofilm'];
let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

// From the member's card to the level: the card takes no input for its first half second.
async function playFromCard(page, id) {
  await waitScene(page, 'famnext');
  await pause(600);
  await page.keyboard.press('Enter');
  await waitScene(page, 'level');
  assert.equal(await page.evaluate(() => GH.P.ch.id), id);
}

// Moves the player dx units on, puts a coin on its cell and lets the player take it.
async function takeCoin(page, dx) {
  await page.evaluate((d) => {
    const p = GH.P;
    p.x += d;
    GH.setTile(Math.floor((p.x + p.w / 2) / 16), Math.floor((p.y + p.h / 2) / 16), 'o');
  }, dx);
  await frames(page, 4);
}

const fam = (page) => page.evaluate(() => ({ ...GH.save.fam, char: GH.CHARS[GH.save.char].id }));

test('a family game: three members out in turn, coins per member, levels opened by their big coins, a reload', async () => {
  const { context, page, errors } = await startGame(browser, server.url);
  await page.evaluate(() => GH.fam.begin());
  await waitScene(page, 'map');
  assert.deepEqual(await page.evaluate(() => GH.fam.order.slice(0, 4)), ['ruver', 'mommy', 'tarvo', 'dorvy']);
  await page.keyboard.press('Enter');
  await playFromCard(page, 'ruver');
  await takeCoin(page, 0);
  await takeCoin(page, 32);

  for (const [out, next] of [['ruver', 'mommy'], ['mommy', 'tarvo'], ['tarvo', 'dorvy']]) {
    await page.evaluate(() => GH.fam.die());
    await waitScene(page, 'famnext');
    if (out === 'tarvo') await shot(page, 'famnext');
    assert.equal((await fam(page)).char, next, `after ${out}`);
    assert.equal(await page.evaluate(() => GH.game.lives), 1);
    await playFromCard(page, next);
    if (next === 'mommy') await takeCoin(page, 64);
  }
  let f = await fam(page);
  assert.equal(f.turn, 3);
  assert.deepEqual(f.coins, { ruver: 2, mommy: 1 });
  assert.equal(await page.evaluate(() => GH.game.lives), 1);

  // Finishing the first level without its big coins keeps the next one shut.
  await page.evaluate(() => GH.fam.finish());
  await waitScene(page, 'map');
  f = await fam(page);
  assert.deepEqual([f.level, f.unl, f.doneL[0]], [0, 1, true]);
  assert.equal(await page.evaluate(() => GH.mapTest.m.needBig > 0), true);

  // With every big coin found, finishing it opens the next level with its animation.
  await page.evaluate((ids) => {
    for (const id of ids) GH.save.fam.big[id] = 1;
    GH.go('intro', { slot: 0, fromCheck: true });
  }, BIG_IDS);
  await waitScene(page, 'level');
  await page.evaluate(() => GH.fam.finish());
  await waitScene(page, 'map');
  f = await fam(page);
  assert.deepEqual([f.level, f.unl], [1, 2]);
  assert.equal(await page.evaluate(() => GH.mapTest.m.unlk && GH.mapTest.m.unlk.slot), 1);

  // A reload keeps the family's state and its taken coins; "Continue last game" goes on with dorvy.
  const taken = await page.evaluate(() => JSON.parse(localStorage.gh2_save).famOnce.fsc);
  assert.equal(Object.values(taken).reduce((n, cells) => n + Object.keys(cells).length, 0), 3);
  await page.reload();
  await page.waitForFunction(() => window.GH && GH.scene === 'title', null, { timeout: 15000 });
  await page.evaluate(() => GH.go('famchoice'));
  assert.equal(await page.evaluate(() => GH.menuSel), 0);
  await page.keyboard.press('Enter');
  await waitScene(page, 'map');
  f = await fam(page);
  assert.deepEqual([f.char, f.turn, f.level, f.unl, f.on], ['dorvy', 3, 1, 2, true]);
  assert.deepEqual(f.coins, { ruver: 2, mommy: 1 });
  assert.deepEqual(await page.evaluate(() => GH.save.famOnce.fsc), taken);
  assert.deepEqual(scriptErrors(errors), []);
  await context.close();
});

test('the opening level\'s dot stays grey until the dreidel has lit it', async () => {
  const { context, page, errors } = await startGame(browser, server.url);
  const dotAt = (T) => page.evaluate(async ([t, ids]) => {
    window.GH_UNLK_FREEZE = t;
    const big = Object.fromEntries(ids.map((id) => [id, 1]));
    Object.assign(GH.save, { fam: { on: true, level: 0, unl: 2, doneL: { 0: true }, coins: {}, big } });
    GH.go('map', { justCleared: 0, opened: 1 });
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    const { x, y } = GH.mapTest.node(1), d = GH.mapTest.v[3];
    const [r, g, b] = document.getElementById('cv').getContext('2d').getImageData(Math.round(x * d), Math.round(y * d), 1, 1).data;
    return r > 200 && g < 130 ? 'red' : Math.abs(r - g) < 20 && Math.abs(g - b) < 20 ? 'grey' : `${r},${g},${b}`;
  }, [T, BIG_IDS]);
  assert.equal(await dotAt(1.0), 'grey', 'before the dreidel arrives');
  assert.notEqual(await dotAt(2.0), 'grey', 'once lit');
  assert.deepEqual(scriptErrors(errors), []);
  await context.close();
});
