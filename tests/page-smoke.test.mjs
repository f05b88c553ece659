// The staged page loads in headless Chromium with every listed script and no error in the console.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';

test('the page loads its scripts without errors', async () => {
  const server = await serveTree();
  const browser = await launchBrowser();
  try {
    const { page, errors } = await openPage(browser, server.url);
    await page.waitForLoadState('load');
    await page.waitForLoadState('networkidle');
    assert.equal(await page.locator('#cv').count(), 1);
    const globals = await page.evaluate(() => ['GH_FACES_VERSION', 'GH_SONGS', 'GHAudio', 'GHInput'].map((g) => typeof window[g]));
    assert.deepEqual(globals, ['string', 'object', 'object', 'object']);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    await server.close();
  }
});
