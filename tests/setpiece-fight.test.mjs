// The boxing film room in headless Chromium: the clip starts and is held under its still for the
// announcer's intro, then plays fast with its three bursts near their video times; the test hook decides
// the fight, the badge comes up, the show ends with the still on the back wall and the room's coin pays once.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';
import { punchCrossed } from '../web/game/setpieces/fight.js';

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

test('a punch fires once when the clip passes it, also across the loop, and only within 0.4 s', () => {
  const cases = [
    // [previous time, current time, punch time, fires]
    [1.2, 1.33, 1.3, true], [1.3, 1.35, 1.3, false], [1.0, 1.2, 1.3, false], [0.5, 1.8, 1.3, false],
    [5.9, 0.05, 0.02, true], [5.95, 0.1, 5.97, false], [4.5, 4.62, 4.6, true],
  ];
  for (const [prev, cur, h, fires] of cases) assert.equal(punchCrossed(prev, cur, h), fires, `${prev} → ${cur} over ${h}`);
});

test('the fight film: intro, bursts on the punches, the decision and the badge, the coin once', async () => {
  const { context, page, errors } = await openPage(browser, server.url, { width: 960, height: 540 });
  await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 30000 });
  await page.evaluate(() => GH.go('intro', { slot: 0 }));
  await page.waitForFunction(() => GH.scene === 'level' && GH.P, null, { timeout: 20000 });
  await page.evaluate(() => GH.warpTo('teppofilm'));
  await page.waitForFunction(() => GH.FILM && GH.FILM.fight && GH.FILM.fight.began, null, { timeout: 60000 });
  assert.ok(await page.evaluate(() => GH.FILM.video.paused), 'the clip waits under the still during the intro');

  // every burst the overlay shows, with the clip's time when it appeared
  await page.evaluate(() => {
    window.seenBursts = [];
    new MutationObserver((list) => list.forEach((m) => m.addedNodes.forEach((n) => {
      if (n.querySelector && n.querySelector('svg')) window.seenBursts.push([n.textContent, Number(n.dataset.clip)]);
    }))).observe(GH.FILM.fight.g, { childList: true });
  });
  // the cards come in on the intro's clock; then the clip plays on at its speed
  await page.waitForFunction(() => GH.FILM.fight.done.red, null, { timeout: 60000 });
  assert.ok(await page.evaluate(() => GH.FILM.fight.it >= 3.67 && GH.FILM.video.paused));
  await page.evaluate(() => { GH.FILM.fight.it = 10.3; });
  await page.waitForFunction(() => GH.FILM.fight.it < 0 && !GH.FILM.video.paused, null, { timeout: 60000 });
  assert.equal(await page.evaluate(() => GH.FILM.video.playbackRate), 1.6);
  await page.waitForFunction(() => window.seenBursts.length >= 3, null, { timeout: 60000 });
  const bursts = await page.evaluate(() => window.seenBursts.slice(0, 3));
  for (const [[word, at], [want, t]] of bursts.map((b, i) => [b, [['POW!', 1.3], ['BAM!', 3.0], ['BOOM!', 4.6]][i]])) {
    assert.equal(word, want);
    assert.ok(at >= t && at - t <= 0.4, `${word} at ${at}`);
  }

  const gelt = await page.evaluate(() => GH.game.gelt);
  await page.evaluate(() => GH.testFightWin());
  assert.ok(await page.evaluate(() => GH.FILM.video.paused && GH.FILM.fight.win >= 0));
  await page.waitForFunction(() => !GH.FILM, null, { timeout: 60000 });
  // the coin was shown from the start; walk the player onto it, twice
  for (let i = 0; i < 2; i++) {
    await page.evaluate(() => { const c = GH.LV.bigCoin; Object.assign(GH.P, { x: c.x - GH.P.w / 2, y: c.y - GH.P.h / 2, vy: 0 }); });
    await page.waitForFunction(() => !GH.LV.bigCoin.shown, null, { timeout: 10000 }).catch(() => {});
  }
  assert.equal(await page.evaluate(() => GH.game.gelt), gelt + 5);
  assert.ok(await page.evaluate(() => GH_BIG.has('teppofilm')));
  assert.deepEqual(errors.filter((e) => !/^404 .*\/assets\/real\/rooms\//.test(e)), []);
  await context.close();
});
