// Starts Debian's headless Chromium through playwright-core with the flags this closed machine needs.
import { chromium } from 'playwright-core';

export const CHROMIUM = process.env.GH_CHROMIUM || '/usr/bin/chromium';

export function launchBrowser(extraArgs = []) {
  return chromium.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required',
      '--use-gl=swiftshader', '--enable-unsafe-swiftshader', ...extraArgs],
  });
}

// Opens url in a fresh page and collects its console errors, uncaught exceptions and failed requests.
export async function openPage(browser, url, { width = 1280, height = 720, deviceScaleFactor = 1, ...ctxOptions } = {}) {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor, ...ctxOptions });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => {
    if (m.type() === 'error' && !m.text().startsWith('Failed to load resource')) errors.push(m.text());
  });
  page.on('response', (r) => { if (r.status() >= 400) errors.push(`${r.status()} ${r.url()}`); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(url);
  return { context, page, errors };
}
