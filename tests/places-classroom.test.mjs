// The classroom in the real page with software WebGL: entered from the street, the room is drawn, real key
// presses walk the camera, the big coin pays once, and leaving hands back to the street once with the
// level as it was.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { loadImage, createCanvas } from '@napi-rs/canvas';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

// The classroom module as the host loaded it (the same URL gives the same module), kept on the page so
// that waiting predicates can read its state synchronously.
const loadRoomModule = (page) => page.evaluate(async () => {
  window.classModule = await import(new URL('js/yeshiva/class.js?v=19', document.baseURI).href);
});
const room = (page, read) => page.evaluate((src) => (0, eval)(src)(window.classModule.classState()), read.toString());
const roomReady = (page, pred, arg) => page.waitForFunction(([src, a]) => {
  const s = window.classModule.classState();
  return !!s && (0, eval)(src)(s, a);
}, [pred.toString(), arg], { timeout: 180000, polling: 200 });

// Distinct colours among a grid of pixels of a screenshot, and how many are near black.
async function pictureSpread(page) {
  const img = await loadImage(await page.screenshot({ timeout: 180000 }));
  const c = createCanvas(img.width, img.height);
  const g = c.getContext('2d');
  g.drawImage(img, 0, 0);
  const { data } = g.getImageData(0, 0, img.width, img.height);
  const seen = new Set();
  let dark = 0, n = 0;
  for (let y = 20; y < img.height; y += 37) for (let x = 20; x < img.width; x += 41) {
    const i = (y * img.width + x) * 4;
    seen.add(`${data[i] >> 4},${data[i + 1] >> 4},${data[i + 2] >> 4}`);
    if (data[i] + data[i + 1] + data[i + 2] < 40) dark++;
    n++;
  }
  return { colours: seen.size, darkShare: dark / n };
}

test('the classroom: drawn, walked with real keys, its coin paid once, and left back to the street', async () => {
  const { context, page, errors } = await openPage(browser, server.url, { width: 640, height: 360 });
  await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 90000, polling: 250 });
  await page.evaluate(() => {
    GH.loadLevel(0);
    GH.go('level');
    window.starts = 0;
    const a = window.GHAudio, start = a.startMusic.bind(a);
    a.startMusic = (m) => { window.starts++; return start(m); };
  });
  const before = await page.evaluate(() => ({ x: GH.P.x, y: GH.P.y, key: GH.LV.key, gelt: GH.game.gelt }));

  await page.evaluate(() => GH.enterClassroom());
  await page.waitForFunction(() => !!document.querySelector('#yclass canvas'), null, { timeout: 90000, polling: 250 });
  assert.equal(await page.evaluate(() => GH.scene), 'classroom');
  await loadRoomModule(page);
  // the walk-in ends with the player inside, by the door
  await roomReady(page, (s) => !s.auto && !!s.boys);
  const inside = await room(page, (s) => ({ x: s.walker.x, z: s.walker.z }));
  assert.ok(Math.abs(inside.x - 2.8) < 0.05 && Math.abs(inside.z + 3.15) < 0.05, JSON.stringify(inside));
  await page.waitForTimeout(500);
  const spread = await pictureSpread(page);
  assert.ok(spread.colours > 25 && spread.darkShare < 0.5, JSON.stringify(spread));

  // real key presses walk the camera forward
  await page.keyboard.down('ArrowUp');
  await roomReady(page, (s, from) => Math.hypot(s.cam.position.x - from.x, s.cam.position.z - from.z) > 0.4, inside);
  await page.keyboard.up('ArrowUp');
  assert.equal(await page.evaluate(() => GH.scene), 'classroom', 'arrow keys stay in the place');

  // the coin beside the teacher pays once
  await room(page, (s) => { s.walker.x = -1.0; s.walker.z = -3.6; });
  await page.waitForFunction(() => GH.save.big && GH.save.big.classroom === 1, null, { timeout: 90000, polling: 250 });
  await room(page, (s) => { s.walker.x = 0.9; s.walker.z = -3.5; });
  await page.waitForTimeout(300);
  await room(page, (s) => { s.walker.x = -1.0; s.walker.z = -3.6; });
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => GH.game.gelt), before.gelt + 5);

  // Esc far from the door: dip to black, walk out, back on the street once
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape'); // a second request during the walk-out does nothing
  await page.waitForFunction(() => GH.scene === 'level', null, { timeout: 90000, polling: 250 });
  await page.waitForTimeout(300);
  const back = await page.evaluate(() => ({
    at: { x: GH.P.x, y: GH.P.y, key: GH.LV.key, gelt: GH.game.gelt }, starts: window.starts,
    overlay: !!document.getElementById('yclass'),
  }));
  assert.deepEqual(back, { at: { ...before, gelt: before.gelt + 5 }, starts: 1, overlay: false });
  assert.equal(await page.evaluate(() => window.classModule.classState()), null);

  // a second visit uses the loaded module, starts in the hall again, and shows no coin
  await page.evaluate(() => GH.enterClassroom());
  await roomReady(page, (s) => !!s.coin);
  const again = await room(page, (s) => ({ x: s.walker.x, coinShown: !!s.coin.group }));
  assert.ok(again.x > 2.8 && again.coinShown === false, JSON.stringify(again));
  await page.keyboard.press('Escape'); // during the walk-in: the walk-out starts at once
  await page.waitForFunction(() => GH.scene === 'level' && !document.getElementById('yclass'), null, { timeout: 90000, polling: 250 });
  assert.deepEqual(errors.filter((e) => !/^404 .*\/assets\/(chars|real)\//.test(e)), []);
  await context.close();
});
