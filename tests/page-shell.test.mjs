// The page shell in headless Chromium: canvas sizing, the rotate hint, the toast and the sound button.
// The canvas and overlay modules are bundled into the served page under `__shell` so a test can call them.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import * as esbuild from 'esbuild';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
let server, browser, shell;

before(async () => {
  const r = await esbuild.build({
    stdin: {
      contents: "import * as c from './web/game/core/canvas.js'; import * as o from './web/game/core/overlay.js'; window.__shell = { c, o };",
      resolveDir: ROOT,
    },
    bundle: true, format: 'iife', write: false, logLevel: 'warning',
  });
  shell = r.outputFiles[0].text;
  server = await serveTree();
  browser = await launchBrowser();
});

after(async () => {
  await browser.close();
  await server.close();
});

async function open(opts) {
  const { context, page } = await openPage(browser, server.url, opts);
  await page.waitForLoadState('load');
  return { context, page };
}

test('canvas sizing: whole-pixel tiles on a virtual screen about 192 units high', async () => {
  const cases = [
    // CSS viewport, device-pixel ratio → H, SC, VH, DPR
    [{ width: 1920, height: 1080, deviceScaleFactor: 1 }, { H: 1080, SC: 5.625, VH: 192, DPR: 1 }],
    [{ width: 1600, height: 1000, deviceScaleFactor: 1 }, { H: 1000, SC: 5.1875, VH: 1000 / 5.1875, DPR: 1 }],
    [{ width: 960, height: 540, deviceScaleFactor: 2 }, { H: 1080, SC: 5.625, VH: 192, DPR: 2 }],
    [{ width: 300, height: 150, deviceScaleFactor: 1 }, { H: 150, SC: 1, VH: 150, DPR: 1 }],
    [{ width: 200, height: 100, deviceScaleFactor: 4 }, { H: 300, SC: 1.5625, VH: 192, DPR: 3 }],
  ];
  for (const [viewport, want] of cases) {
    const { context, page } = await open(viewport);
    await page.addScriptTag({ content: shell });
    const got = await page.evaluate(() => {
      const { c } = window.__shell;
      c.resize();
      const cv = document.getElementById('cv');
      return { H: c.H, SC: c.SC, VH: c.VH, DPR: c.DPR, W: c.W, VW: c.VW, backing: [cv.width, cv.height], css: cv.style.width };
    });
    assert.deepEqual({ H: got.H, SC: got.SC, VH: got.VH, DPR: got.DPR }, want, JSON.stringify(viewport));
    assert.equal(got.W, Math.round(viewport.width * want.DPR));
    assert.equal(got.VW, got.W / got.SC);
    assert.deepEqual(got.backing, [got.W, got.H]);
    assert.equal(got.css, `${viewport.width}px`);
    await context.close();
  }
});

test('the rotate hint covers the game only on a touch device held upright', async () => {
  const cases = [
    ['phone upright', { width: 390, height: 844, hasTouch: true, isMobile: true, deviceScaleFactor: 3 }, true],
    ['phone sideways', { width: 844, height: 390, hasTouch: true, isMobile: true, deviceScaleFactor: 3 }, false],
    ['desktop', { width: 1280, height: 720 }, false],
    ['narrow upright window without touch', { width: 500, height: 900 }, false],
  ];
  for (const [name, opts, shown] of cases) {
    const { context, page } = await open(opts);
    assert.equal(await page.locator('#rotate').isVisible(), shown, name);
    await context.close();
  }
});

test('a second toast replaces the first at once and stays 2.6 s from its own start', async () => {
  const { context, page } = await open({});
  // A paused clock: only runFor moves it, so a slow machine cannot age the toast between the steps.
  await page.clock.install({ time: 0 });
  await page.clock.pauseAt(1000);
  await page.addScriptTag({ content: shell });
  const state = () => page.evaluate(() => {
    const el = document.getElementById('toast');
    return [el.textContent, el.classList.contains('show')];
  });
  await page.evaluate(() => window.__shell.o.toast('first'));
  await page.clock.runFor(1000);
  await page.evaluate(() => window.__shell.o.toast('second'));
  assert.deepEqual(await state(), ['second', true]);
  await page.clock.runFor(2500);
  assert.deepEqual(await state(), ['second', true], 'the first toast’s timer no longer hides it');
  await page.clock.runFor(200);
  assert.deepEqual(await state(), ['second', false]);
  await context.close();
});

test('the sound button flips mute, stores it and shows it, without reaching the canvas', async () => {
  const { context, page } = await open({});
  await page.evaluate(() => {
    window.__canvasPresses = 0;
    document.getElementById('cv').addEventListener('pointerdown', () => { window.__canvasPresses++; });
  });
  const mute = page.locator('#bMute');
  assert.equal(await mute.textContent(), '🔊');
  await mute.click();
  assert.equal(await mute.textContent(), '🔇');
  assert.deepEqual(await page.evaluate(() => [localStorage.getItem('gh2_muted'), GHAudio.muted, window.__canvasPresses]), ['1', true, 0]);
  await mute.click();
  assert.equal(await mute.textContent(), '🔊');
  await context.close();
});
