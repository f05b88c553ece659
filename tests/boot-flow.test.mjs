// Boot in headless Chromium: through `loading` to the first scene (pictures that are slow or missing do not
// hold it up), the page-address switches, and a frame that throws leaving the loop running.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';
import { enterFirstLevel, standOnFirstCoin } from './lib/first-level.mjs';

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

const settled = (page) => page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 15000 });
// Console errors and uncaught exceptions; failed picture requests are expected while pictures are missing.
const scriptErrors = (errors) => errors.filter((e) => !/^404 .*\/assets\//.test(e));

test('boot waits in loading until every picture has settled, then shows the title without script errors', async () => {
  const context = await browser.newContext({ viewport: { width: 960, height: 540 } });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error' && !m.text().startsWith('Failed to load resource')) errors.push(m.text()); });
  let release;
  const held = new Promise((r) => { release = r; });
  await page.route('**/assets/**', async (route) => { await held; await route.continue(); });
  await page.goto(server.url, { waitUntil: 'commit' });
  await page.waitForFunction(() => window.GH && GH.scene === 'loading');
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => GH.scene), 'loading');
  release();
  await settled(page);
  assert.equal(await page.evaluate(() => GH.scene), 'title');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the page-address switches pick the first scene', async () => {
  const cases = [
    // [query, first scene, lives of the run]
    ['?boss', 'title'],
    ['?boss=', 'title'],
    ['?finale=&auto=1', 'title'],
    ['?boss=1', 'intro', 5],
    ['?boss=1&finale=1', 'intro', 5],
  ];
  for (const [query, scene, lives] of cases) {
    const { context, page } = await openPage(browser, server.url + query);
    await settled(page);
    const got = await page.evaluate(() => ({ scene: GH.scene, lives: GH.game.lives, level: GH.game.level }));
    assert.equal(got.scene, scene, query);
    if (lives) assert.deepEqual([got.lives, got.level], [lives, 4], query);
    await context.close();
  }
});

test('an error thrown in one frame is logged and the next frames run', async () => {
  const { context, page, errors } = await openPage(browser, server.url);
  await settled(page);
  await page.evaluate(() => {
    const input = window.GHInput || (window.GHInput = {});
    const poll = input.poll;
    window.framesSeen = 0;
    input.poll = function () {
      if (++window.framesSeen === 1) throw new Error('frame fault');
      return poll && poll.apply(this, arguments);
    };
  });
  await page.waitForFunction(() => window.framesSeen > 10);
  assert.equal(scriptErrors(errors).filter((e) => e.includes('frame fault')).length, 1);
  assert.equal(await page.evaluate(() => GH.scene), 'title');
  await context.close();
});

test('hiding the page pauses a level but not a menu', async () => {
  const { context, page } = await openPage(browser, server.url);
  await settled(page);
  const hideAndLook = () => page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    return GH.scene;
  });
  assert.equal(await hideAndLook(), 'title');
  await page.evaluate(() => GH.go('level'));
  assert.equal(await hideAndLook(), 'pause');
  await context.close();
});

test('key presses and pointer presses anywhere wake the audio engine', async () => {
  const { context, page } = await openPage(browser, server.url);
  await settled(page);
  await page.evaluate(() => {
    const audio = window.GHAudio || (window.GHAudio = {});
    window.wakes = 0;
    audio.ensure = () => { window.wakes++; };
  });
  await page.keyboard.press('KeyQ');
  const afterKey = await page.evaluate(() => window.wakes);
  await page.mouse.click(200, 200);
  const afterClick = await page.evaluate(() => window.wakes);
  assert.ok(afterKey >= 1 && afterClick > afterKey, `${afterKey} ${afterClick}`);
  await context.close();
});

test('a storage that refuses the save tells the player once, in both languages, and play goes on', async () => {
  const context = await browser.newContext({ viewport: { width: 960, height: 540 } });
  await context.addInitScript(() => {
    const set = Storage.prototype.setItem;
    Storage.prototype.setItem = function setItem(k, v) {
      if (k === 'gh2_save') throw new DOMException('full', 'QuotaExceededError');
      return set.call(this, k, v);
    };
    window.__toasts = [];
    new MutationObserver((list) => {
      for (const m of list) if (m.target.id === 'toast') __toasts.push(m.target.textContent);
    }).observe(document, { childList: true, subtree: true });
  });
  const page = await context.newPage();
  await page.goto(server.url);
  await settled(page);
  // A first start stores its record at once (refused); then a level is played and a coin taken.
  await enterFirstLevel(page);
  await standOnFirstCoin(page);
  await page.waitForFunction(() => GH.save.gelt === 1, null, { timeout: 5000 });
  const toasts = await page.evaluate(() => __toasts.filter((t) => /Progress/.test(t)));
  assert.equal(toasts.length, 1);
  assert.match(toasts[0], /[\u05d0-\u05ea].*·.*Progress is not being saved/);
  assert.equal(await page.evaluate(() => localStorage.getItem('gh2_save')), null);
  await context.close();
});
