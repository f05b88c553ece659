// The debug handle's leave entries go out of each place through the place's own close, as the player does:
// the place's layer is gone and its frame loop with it, so the page's animation-frame callbacks drop back to
// the host's own.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser } from './lib/browser.mjs';
import { enterFirstLevel } from './lib/first-level.mjs';

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

// Every animation-frame callback the page runs is counted in __callbacks.
const COUNT_FRAMES = `
  const raf = window.requestAnimationFrame.bind(window);
  window.__callbacks = 0;
  window.requestAnimationFrame = (fn) => raf((t) => { window.__callbacks++; fn(t); });
`;

// Callbacks per display frame over 20 frames: the number of frame loops running (this measure's own included).
const loopsRunning = (page) => page.evaluate(() => new Promise((done) => {
  const c0 = window.__callbacks;
  let n = 0;
  const tick = () => { if (++n < 20) requestAnimationFrame(tick); else done((window.__callbacks - c0) / n); };
  requestAnimationFrame(tick);
}));

test('leaving a place from the debug handle closes it and its frame loop', async () => {
  const context = await browser.newContext({ viewport: { width: 800, height: 450 } });
  await context.addInitScript({ content: COUNT_FRAMES });
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 20000 });
  await enterFirstLevel(page);
  const alone = await loopsRunning(page);
  for (const [enter, leave, layer] of [['enterRoof', 'leaveRoof', 'sukka'], ['enterPool', 'leavePool', 'poolyard'],
    ['enterClassroom', 'leaveClassroom', 'yclass'], ['enterPlane', 'leavePlane', 'pcabin']]) {
    await page.evaluate((fn) => GH[fn](), enter);
    await page.waitForFunction((id) => !!document.getElementById(id), layer, { timeout: 20000 });
    assert.ok(await loopsRunning(page) > alone + 0.5, `${layer}: its own loop runs beside the host's`);
    assert.equal(await page.evaluate((fn) => GH[fn](), leave), true, layer);
    assert.deepEqual(await page.evaluate((id) => [GH.scene, !!document.getElementById(id)], layer), ['level', false], layer);
    assert.ok(await loopsRunning(page) < alone + 0.5, `${layer}: the frame callbacks are back to the host's`);
    assert.equal(await page.evaluate((fn) => GH[fn](), leave), false, `${layer}: a second leave does nothing`);
  }
  await context.close();
});
