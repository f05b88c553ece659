// A game controller in the real page, through a stand-in for the browser's Gamepad API: the connected and
// disconnected toasts once per controller, and the controller setup with the just-learned button still held.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

// The page's controllers are window.__pads; __pad(down) makes a standard controller with those buttons down.
const FAKE_PADS = `
  window.__pads = [];
  window.__pad = (down = [], index = 0) => ({ index, id: 'Test pad ' + index, mapping: 'standard', axes: [0, 0, 0, 0],
    buttons: Array.from({ length: 17 }, (_, i) => ({ pressed: down.includes(i), value: down.includes(i) ? 1 : 0 })) });
  navigator.getGamepads = () => window.__pads;
`;

async function start() {
  const { context, page, errors } = await openPage(browser, 'about:blank', { width: 960, height: 540 });
  await context.addInitScript({ content: FAKE_PADS });
  await page.goto(server.url);
  await page.waitForFunction(() => window.GH && GH.scene === 'title', null, { timeout: 15000 });
  return { context, page, errors };
}
const frames = (page, n) => page.evaluate((k) => new Promise((done) => {
  const next = () => (k-- > 0 ? requestAnimationFrame(next) : done());
  next();
}), n);

test('a controller found by polling and by the event shows one toast; losing it shows one', async () => {
  const { context, page, errors } = await start();
  const toasts = await page.evaluate(async () => {
    const seen = [];
    new MutationObserver(() => seen.push(document.getElementById('toast').textContent))
      .observe(document.getElementById('toast'), { childList: true });
    const send = (type, gamepad) => window.dispatchEvent(Object.assign(new Event(type), { gamepad }));
    const frame = () => new Promise(requestAnimationFrame);
    window.__pads = [__pad()];
    await frame(); await frame(); // polling finds it
    send('gamepadconnected', window.__pads[0]);
    await frame();
    const lost = window.__pads.pop();
    send('gamepaddisconnected', lost);
    send('gamepaddisconnected', lost);
    await frame();
    return seen;
  });
  assert.deepEqual(toasts, ['🎮 קאנטראלער פארבונדן · Controller connected', '🎮 קאנטראלער אפגעשלאסן · Controller disconnected']);
  assert.deepEqual(errors, []);
  await context.close();
});

test('on the controller setup the connected toast covers none of its rows', async () => {
  for (const [width, height] of [[960, 540], [640, 360]]) {
    const { context, page } = await start();
    await page.setViewportSize({ width, height });
    await page.evaluate(() => GH.go('remap', { back: 'title' }));
    await frames(page, 2);
    await page.evaluate(() => { window.__pads = [__pad()]; });
    await page.waitForFunction(() => document.getElementById('toast').classList.contains('show'));
    await page.waitForTimeout(400); // slid in
    const { rows, box, fits } = await page.evaluate(() => {
      const [, , SC, DPR] = GH.mapTest.v, k = SC / DPR;
      const el = document.getElementById('toast'), r = el.getBoundingClientRect();
      return { rows: GH.hits.map((h) => [h.y * k, (h.y + h.h) * k]), box: [r.top, r.bottom], fits: el.scrollWidth <= el.clientWidth + 1 };
    });
    assert.ok(rows.length >= 9 && box[1] > 0, `${width}x${height}: rows drawn, toast on screen`);
    assert.ok(fits, `${width}x${height}: the strip holds its whole text`);
    for (const [top, bottom] of rows) assert.ok(bottom <= box[0] || top >= box[1], `${width}x${height}: row ${top}-${bottom} vs toast ${box}`);
    await context.close();
  }
});

test('controller setup: the button just learned, held for more frames, neither waits again nor leaves', async () => {
  const { context, page } = await start();
  await page.evaluate(() => { window.__pads = [__pad()]; GH.go('remap', { back: 'title' }); });
  await page.waitForFunction(() => GH.scene === 'remap');
  await frames(page, 3); // the menu draws (and so reads its keys) before the first press
  // Row 0 learns A (the button would re-open the wait); row 1 learns B (it is also the menu's back button).
  for (const [row, action] of [[0, 'A'], [1, 'B']]) {
    if (row) { await page.keyboard.press('ArrowDown'); await page.waitForFunction((r) => GH.menuSel === r, row); }
    await page.keyboard.press('Enter');
    await page.waitForFunction((a) => GH.remapWaiting === a, action);
    await frames(page, 2); // the learner sees the controller once with nothing pressed
    await page.evaluate(() => { window.__pads = [__pad([3])]; });
    await page.waitForFunction(() => GH.remapWaiting === null);
    await frames(page, 6); // the learned button stays down
    assert.deepEqual(await page.evaluate(() => [GH.scene, GH.remapWaiting]), ['remap', null], action);
    await page.evaluate(() => { window.__pads = [__pad()]; });
    await frames(page, 2);
  }
  const map = await page.evaluate(() => GHInput.padMap);
  assert.deepEqual([map.A, map.B, map.mB], [[3], [3], [3]]);
  await context.close();
});
