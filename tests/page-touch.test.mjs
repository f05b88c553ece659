// The on-screen pad in headless Chromium on an emulated touch phone held sideways: it shows with the keys
// button, fingers on its zones hold directions and face buttons, and the drawn pad follows them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';

test('fingers on the touch pad hold buttons and light the drawn pad', async () => {
  const server = await serveTree();
  const browser = await launchBrowser();
  try {
    const { context, page } = await openPage(browser, server.url, { width: 844, height: 390, hasTouch: true, isMobile: true });
    // Once loading is over the scene stays put; the scene machine hides the pad outside a level, so play as
    // if in one.
    await page.waitForLoadState('networkidle');
    await page.waitForFunction(() => document.getElementById('dpad').style.width !== '');
    await page.evaluate(() => document.getElementById('pad').classList.remove('menu'));
    assert.equal(await page.locator('#pad').isVisible(), true);
    assert.equal(await page.locator('#bKeys').isVisible(), true);
    assert.match(await page.locator('#bKeys').getAttribute('class'), /\bon\b/);

    const centre = async (id) => {
      const b = await page.locator(`#${id}`).boundingBox();
      return { x: b.x + b.width / 2, y: b.y + b.height / 2, r: b.width / 2 };
    };
    const pad = await centre('dpad'), a = await centre('bA');
    const cdp = await context.newCDPSession(page);
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    const downRight = { x: pad.x + 0.6 * pad.r, y: pad.y + 0.6 * pad.r, id: 1 };
    await touch('touchStart', [downRight, { x: a.x, y: a.y, id: 2 }]);
    await page.waitForFunction(() => GHInput.held.A);
    const during = await page.evaluate(() => [GHInput.held.down, GHInput.held.right, GHInput.held.up,
      document.getElementById('dpad').dataset.dir, document.getElementById('bA').classList.contains('on'), GHInput.lastSource]);
    assert.deepEqual(during, [true, true, false, 'dr', true, 'touch']);

    await touch('touchEnd', []);
    await page.waitForFunction(() => !GHInput.held.A && !GHInput.held.down);
    assert.equal(await page.evaluate(() => document.getElementById('dpad').dataset.dir), '');

    // The keys button hides the pad until a controller comes or goes.
    await page.locator('#bKeys').tap();
    assert.equal(await page.locator('#pad').isVisible(), false);
  } finally {
    await browser.close();
    await server.close();
  }
});
