// Steps the Family Play page tests share: opening the staged game, waiting for frames and scenes, and
// screenshots kept beside the build for a look.
import fs from 'node:fs';
import path from 'node:path';
import { openPage } from './browser.mjs';

const SHOTS_DIR = path.resolve(process.env.GH_BUILD || 'build', 'test-shots');

export const frames = (page, n = 2) => page.evaluate((k) => new Promise((done) => {
  const next = () => (k-- > 0 ? requestAnimationFrame(next) : done());
  next();
}), n);
export const waitScene = (page, name, timeout = 15000) => page.waitForFunction((n) => GH.scene === n, name, { timeout });
export const pause = (ms) => new Promise((r) => setTimeout(r, ms));
// Errors other than missing files (a stand-in serves what the page needs).
export const scriptErrors = (errors) => errors.filter((e) => !/^404 /.test(e));

// Opens the game with the query and waits for it to leave the loading scene.
export async function startGame(browser, url) {
  const opened = await openPage(browser, url, { width: 960, height: 540 });
  await opened.page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 20000 });
  return opened;
}

export async function shot(page, name) {
  fs.mkdirSync(SHOTS_DIR, { recursive: true });
  await page.screenshot({ path: path.join(SHOTS_DIR, `${name}.png`) });
}
