// The staged page loads in headless Chromium with every listed script and no error in the console.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';

// Files the asset generator does not make yet; a 404 for exactly these is reported, not failed.
// Remove each entry as soon as the generator makes the file.
const NOT_YET_GENERATED = new Set([
  'assets/sfx/cheep-hungry.mp3',
]);

function pending(error) {
  const m = /^404 (\S+)$/.exec(error);
  return !!m && NOT_YET_GENERATED.has(new URL(m[1]).pathname.slice(1));
}

test('the page loads its scripts without errors', async (t) => {
  const server = await serveTree();
  const browser = await launchBrowser();
  try {
    const { page, errors } = await openPage(browser, server.url);
    await page.waitForLoadState('load');
    await page.waitForLoadState('networkidle');
    assert.equal(await page.locator('#cv').count(), 1);
    const globals = await page.evaluate(() => ['GH_FACES_VERSION', 'GH_SONGS', 'GHAudio', 'GHInput'].map((g) => typeof window[g]));
    assert.deepEqual(globals, ['string', 'object', 'object', 'object']);
    for (const e of errors.filter(pending)) t.diagnostic(`not generated yet: ${e}`);
    assert.deepEqual(errors.filter((e) => !pending(e)), []);
  } finally {
    await browser.close();
    await server.close();
  }
});
