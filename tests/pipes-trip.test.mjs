// A real pipe trip in headless Chromium, with the keyboard: down the pipe at column 59 of the level "1-1"
// into the throne room, a coin taken there, out by the exit pipe, and back on the very pipe it went in by
// with the coin still counted and the level as it was left (a broken brick, a taken coin, a beaten foe).
// The debug handle's warpTo into a room no pipe reaches and back to column 116, and a film room's film.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

const scriptErrors = (errors) => errors.filter((e) => !/^404 .*\/assets\//.test(e));

// Stands the player on the pipe record at column x of the place being played.
const standOnPipe = (page, x) => page.evaluate((col) => {
  const p = GH.LV.pipes.find((q) => q.x === col), P = GH.P;
  Object.assign(P, { x: 16 * (p.x + p.w / 2) - P.w / 2, y: 16 * p.y - P.h, vx: 0, vy: 0, onGround: true });
}, x);

async function playLevel(page, key) {
  const slot = await page.evaluate((k) => GH_LEVELS.findIndex((f) => f().key === k), key);
  await page.evaluate((s) => GH.go('intro', { slot: s }), slot);
  await page.waitForFunction(() => GH.scene === 'level' && GH.P, null, { timeout: 10000 });
}

async function holdDownUntil(page, until) {
  await page.keyboard.down('ArrowDown');
  await page.waitForFunction(until, null, { timeout: 10000 });
  await page.keyboard.up('ArrowDown');
}

test('down the pipe at column 59 of "1-1", a coin in the throne room, and back out with the level as it was', async () => {
  const { context, page, errors } = await openPage(browser, server.url, { width: 960, height: 540 });
  await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 15000 });
  await playLevel(page, '1-1');

  // The level as the player left it: a brick broken, a coin taken, a foe beaten.
  const before = await page.evaluate(() => {
    const L = GH.LV, find = (c) => { for (let y = 0; y < L.h; y++) { const x = L.g[y].indexOf(c); if (x >= 0) return [x, y]; } return null; };
    const brick = find('B'), coin = find('o');
    L.g[brick[1]][brick[0]] = '.';
    L.g[coin[1]][coin[0]] = '.';
    const foe = GH.ENTS.find((e) => e.kind === 'soldier');
    foe.active = false;
    return { brick, coin, grid: L.g.map((r) => r.join('')), ents: GH.ENTS.filter((e) => e.active).length, gelt: GH.game.gelt, L };
  });
  const outer = await page.evaluateHandle(() => GH.LV);

  await standOnPipe(page, 59);
  await holdDownUntil(page, () => GH.LV.room === 'throne' && !GH.game.pipe);
  const arrived = await page.evaluate(() => ({
    stashed: GH.game.stash && GH.game.stash.ent.x, banner: GH.game.banner && GH.game.banner.en,
    feet: GH.P.y + GH.P.h, entry: GH.LV.pipes.find((p) => p.id === 'in').y * 16,
  }));
  assert.equal(arrived.stashed, 59);
  assert.equal(arrived.banner, 'King Pimbo');
  assert.equal(arrived.feet, arrived.entry);

  // A coin on the floor three columns to the right, walked into.
  await page.evaluate(() => { const x = Math.floor((GH.P.x + GH.P.w) / 16) + 3; GH.LV.g[11][x] = 'o'; });
  await page.keyboard.down('ArrowRight');
  await page.waitForFunction((g) => GH.game.gelt === g + 1, before.gelt, { timeout: 10000 });
  await page.keyboard.up('ArrowRight');

  await standOnPipe(page, (await page.evaluate(() => GH.LV.pipes.find((p) => p.exit).x)));
  await page.waitForTimeout(200); // the king's big coin over the exit pipe may be taken here
  const carried = await page.evaluate(() => GH.game.gelt);
  assert.ok(carried >= before.gelt + 1);
  await holdDownUntil(page, () => !GH.LV.room && !GH.game.pipe);
  const back = await page.evaluate((L) => ({
    same: GH.LV === L, room: GH.LV.room || null, stash: GH.game.stash,
    centre: GH.P.x + GH.P.w / 2, feet: GH.P.y + GH.P.h,
    grid: GH.LV.g.map((r) => r.join('')), ents: GH.ENTS.filter((e) => e.active).length,
    gelt: GH.game.gelt, cached: !!GH.game.roomCache.throne,
  }), outer);
  assert.deepEqual(back, {
    same: true, room: null, stash: null, centre: 16 * 60, feet: 160,
    grid: before.grid, ents: before.ents, gelt: carried, cached: true,
  });
  assert.deepEqual(scriptErrors(errors), []);
  await context.close();
});

test('warpTo enters a room no pipe reaches and returns to column 116; a film room plays its film until it is left', async () => {
  const { context, page, errors } = await openPage(browser, server.url, { width: 960, height: 540 });
  await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 15000 });
  await playLevel(page, '1-2');
  await page.evaluate(() => GH.warpTo('kitchen'));
  await page.waitForFunction(() => GH.LV.room === 'kitchen' && !GH.game.pipe, null, { timeout: 10000 });
  assert.equal(await page.evaluate(() => GH.game.stash.ent.id), 'm2');
  await standOnPipe(page, await page.evaluate(() => GH.LV.pipes.find((p) => p.exit).x));
  await holdDownUntil(page, () => !GH.LV.room && !GH.game.pipe);
  assert.equal(await page.evaluate(() => GH.P.x + GH.P.w / 2), 16 * 117);

  assert.equal(await page.evaluate(() => GH.FILM), null);
  await page.evaluate(() => GH.warpTo('teppofilm'));
  await page.waitForFunction(() => GH.FILM && GH.FILM.video.readyState >= 2, null, { timeout: 15000 });
  const film = await page.evaluate(() => ({ src: GH.FILM.video.src, loop: GH.FILM.video.loop, inPage: document.body.contains(GH.FILM.el) }));
  assert.match(film.src, /assets\/film\/teppo-box2\.mp4/);
  assert.deepEqual([film.loop, film.inPage], [true, true]);
  await page.evaluate(() => GH.go('pause'));
  await page.waitForFunction(() => GH.FILM.video.paused && GH.FILM.el.style.display === 'none', null, { timeout: 5000 });
  await page.keyboard.press('Enter'); // Resume
  // shown again, and playing unless the fight film's intro holds it
  await page.waitForFunction(() => GH.scene === 'level' && GH.FILM.el.style.display !== 'none'
    && GH.FILM.video.paused === !!(GH.FILM.fight && GH.FILM.fight.holdVideo), null, { timeout: 5000 });
  await standOnPipe(page, await page.evaluate(() => GH.LV.pipes.find((p) => p.exit).x));
  await holdDownUntil(page, () => !GH.LV.room && !GH.game.pipe);
  assert.deepEqual(await page.evaluate(() => [GH.FILM, document.querySelectorAll('video').length]), [null, 0]);
  assert.deepEqual(scriptErrors(errors), []);
  await context.close();
});
