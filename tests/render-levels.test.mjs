// Every level drawn in headless Chromium at its start, middle and end, and every room, with no error on the page. The
// screenshots land in <build>/shots for a person to look at; they are not kept in the repository.
import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { launchBrowser, openPage } from './lib/browser.mjs';
import { serveLevelPage } from './render-harness.mjs';

const SHOTS = path.resolve(process.env.GH_BUILD || 'build', 'shots');

test('each level draws at its start, middle and end, and each room at its start', { timeout: 180000 }, async () => {
  const server = await serveLevelPage();
  const browser = await launchBrowser();
  try {
    const { page, errors } = await openPage(browser, server.url, { width: 960, height: 540 });
    await page.waitForFunction(() => globalThis.GHR);
    await page.evaluate(() => GHR.ready);
    fs.mkdirSync(SHOTS, { recursive: true });
    const levels = await page.evaluate(() => GH_LEVELS.length);
    for (let i = 0; i < levels; i++) {
      for (const [k, at] of [[0.02, 'start'], [0.5, 'middle'], [0.97, 'end']]) {
        await page.evaluate(([idx, kk]) => GHR.show(idx, kk), [i, k]);
        await page.screenshot({ path: path.join(SHOTS, `level${i}-${at}.png`) });
      }
    }
    for (const [later, at] of [[22, 'sunset'], [32, 'night']]) {
      await page.evaluate((s) => GHR.show(2, 0.5, 40, s), later);
      await page.screenshot({ path: path.join(SHOTS, `level2-${at}.png`) });
    }
    const rooms = await page.evaluate(() => Object.keys(GH_ROOMS));
    for (const id of rooms) {
      await page.evaluate((r) => GHR.room(r), id);
      await page.screenshot({ path: path.join(SHOTS, `room-${id}.png`) });
    }
    const scriptErrors = errors.filter((e) => !/^404 /.test(e));
    assert.deepEqual(scriptErrors, []);
    const missing = errors.filter((e) => /^404 /.test(e));
    if (missing.length) console.log(`pictures not in the tree yet:\n${missing.join('\n')}`);
  } finally {
    await browser.close();
    await server.close();
  }
});
