// The four walk-up rooms in headless Chromium, reached by GH.warpTo: walking up to the person with the arrow
// key starts the show (no button to press, none shown), each show runs to its end, the big coin shows, and
// no request fails (every cut-out and the points manifest load).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

const T = { timeout: 60000 };
const standAt = (page, x) => page.evaluate((x) => Object.assign(GH.P, { x: x - GH.P.w / 2, y: 192 - GH.P.h, vx: 0, vy: 0 }), x);
const buttonShown = (page) => page.evaluate(() => [...document.querySelectorAll('button[id^="b"]')].some((b) => b.style.display === 'block'));

async function enter(page, room, field) {
  await page.evaluate((r) => GH.warpTo(r), room);
  await page.waitForFunction((f) => GH.LV[f] && !GH.game.pipe, field, T);
}

// Away from the person nothing starts; walking toward the person with the arrow key held starts the show
// on the way, with no button shown.
async function walkUp(page, farX, dir, started) {
  await standAt(page, farX);
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(started), false, 'nothing away from the person');
  const key = dir > 0 ? 'ArrowRight' : 'ArrowLeft';
  await page.keyboard.down(key);
  await page.waitForFunction(started, null, T);
  await page.keyboard.up(key);
  assert.equal(await buttonShown(page), false, 'no button to press');
}

test('the walk-up rooms: each show starts on walking up, runs to its end, the coin shown, no failed request', async () => {
  const { page, context, errors } = await openPage(browser, server.url, { width: 960, height: 540 });
  const wanted = [];
  page.on('response', (r) => { if (/rooms\/(throne|copyroom|simcha)\/|walkup\.json/.test(r.url())) wanted.push(r.url()); });
  await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, T);
  await page.evaluate(() => GH.go('intro', { slot: 0 }));
  await page.waitForFunction(() => GH.scene === 'level' && GH.P, null, T);

  await enter(page, 'toystore', 'host');
  const host = await page.evaluate(() => GH.LV.def.hostess);
  await walkUp(page, host.x * 16 + 80, -1, () => GH.LV.host.given);
  await page.waitForFunction(() => GH.LV.host.gift && GH.LV.host.gift.open && GH.LV.bigCoin.shown, null, T);

  await enter(page, 'throne', 'king');
  const king = await page.evaluate(() => GH.LV.def.king);
  await walkUp(page, king.x * 16 - 120, 1, () => GH.LV.king.phase !== 'wait');
  await page.waitForFunction(() => GH.LV.king.phase === 'done' && GH.LV.bigCoin.shown, null, T);

  await enter(page, 'copyroom', 'copy');
  const copier = await page.evaluate(() => GH.LV.def.copier);
  await walkUp(page, copier.yarni * 16 - 80, 1, () => GH.LV.copy.phase !== 'wait');
  // the player is put on each crawling baby in turn, every frame, until all are found
  await page.evaluate(() => {
    const chase = () => {
      const b = GH.LV.copy && GH.LV.copy.babies.find((q) => q.mode === 'crawl' && !q.got);
      if (b) Object.assign(GH.P, { x: b.x - GH.P.w / 2, y: 192 - GH.P.h, vx: 0, vy: 0 });
      if (GH.LV.copy && GH.LV.copy.phase !== 'wave') requestAnimationFrame(chase);
    };
    chase();
  });
  await page.waitForFunction(() => GH.LV.copy.phase === 'wave' && GH.LV.bigCoin.shown, null, { timeout: 90000 });

  await enter(page, 'simcha', 'band');
  // lands on each key of the tune from a little above it
  await page.evaluate(async () => {
    const conf = GH.LV.def.band, tune = [4, 4, 5, 6, 5, 4, 3, 2, 3, 1, 2, 0];
    const frame = () => new Promise((r) => requestAnimationFrame(r));
    for (const k of tune) {
      const x = (conf.key0 + k * conf.keyGap + conf.keyW / 2) * 16;
      const i = GH.LV.band.i;
      Object.assign(GH.P, { x: x - GH.P.w / 2, y: 192 - GH.P.h - 12, vx: 0, vy: 0, onGround: false });
      for (let n = 0; n < 120 && GH.LV.band.i === i; n++) await frame();
    }
  });
  await page.waitForFunction(() => GH.LV.band.phase === 'free' && GH.LV.bigCoin.shown, null, T);

  for (const p of ['throne/throne.webp', 'throne/helper_carry.webp', 'copyroom/copier.webp', 'copyroom/baby_crawl2.webp', 'simcha/pelno_play1.webp', 'walkup.json']) {
    assert.ok(wanted.some((u) => u.includes(p)), `${p} was loaded`);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('the dip factory: every picture and its points load, the line starts on its own and draws without error', async () => {
  const { page, context, errors } = await openPage(browser, server.url, { width: 960, height: 540 });
  const loaded = new Set();
  page.on('response', (r) => { const m = /rooms\/(dips\/[a-z_]+\.webp|dips\.json)/.exec(r.url()); if (m && r.status() === 200) loaded.add(m[1]); });
  await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, T);
  await page.evaluate(() => GH.go('intro', { slot: 2 }));
  await page.waitForFunction(() => GH.scene === 'level' && GH.P, null, T);
  await enter(page, 'dips', 'dips');
  await page.waitForFunction(() => ['drop', 'roast'].includes(GH.LV.dips.phase) && GH.LV.dips.lvl[0] > 0, null, T);
  assert.equal(loaded.size, 22, [...loaded].join());
  assert.deepEqual(errors, []);
  await context.close();
});
