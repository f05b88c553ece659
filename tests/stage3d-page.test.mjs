// The dance room in the real page with its 3D layer: the layer loads and its canvas, with the dancers'
// cards on it, shows where render() places it (on software WebGL, as here, as an element over the game
// canvas, which is hidden again once the room stops drawing it, e.g. behind the pause menu; the player in
// front of a dancer shows on an element of its own over it, with no hole cut in her); a layer module
// that answers 500 leaves the 2D dancers from the start, and a layer that throws mid-show hands over to them
// for good; either way the show runs on with nothing on the page's error list but the failed request and
// the logged error.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';

let server, browser, rooms;
// Both pages load side by side: one with the layer, one whose layer module answers 500.
before(async () => {
  server = await serveTree();
  browser = await launchBrowser();
  rooms = { live: danceRoom(null), broken: danceRoom((route) => route.fulfill({ status: 500, body: '' })) };
  await Promise.allSettled(Object.values(rooms));
});
after(async () => { await browser?.close(); await server?.close(); });

// Opens the page, walks into the dance room of "1-3" and waits for its show to start. Every drawImage on
// the game canvas is noted: whether it drew the layer's canvas, and the dancers' pictures it drew.
async function danceRoom(route) {
  const opened = await openPage(browser, server.url, { width: 960, height: 540 });
  const { page } = opened;
  if (route) await page.route('**/js/stage3d.js*', route);
  await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 60000 });
  await page.evaluate(() => {
    const cv = document.getElementById('cv'), c = cv.getContext('2d'), draw = c.drawImage;
    window.drawn = { layer: 0, dancers2D: 0 };
    c.drawImage = function spy(img, ...rest) {
      const layer = GH.LV && GH.LV.stage && GH.LV.stage.layer;
      if (layer && img === layer.canvas) window.drawn.layer++;
      else if (img && /chars\/(luzzidrennic|wenla)\//.test(img.src || '')) window.drawn.dancers2D++;
      return draw.call(this, img, ...rest);
    };
  });
  const slot = await page.evaluate(() => GH_LEVELS.findIndex((f) => f().key === '1-3'));
  await page.evaluate((s) => GH.go('intro', { slot: s }), slot);
  await page.waitForFunction(() => GH.scene === 'level' && GH.P, null, { timeout: 60000 });
  await page.evaluate(() => GH.warpTo('dancestage'));
  await page.waitForFunction(() => GH.LV.room === 'dancestage' && GH.LV.stage && GH.LV.stage.phase === 'show' && GH.LV.stage.T > 0.5,
    null, { timeout: 60000 });
  return opened;
}

// The show clock a little later, to see that it runs on.
async function runsOn(page) {
  const T0 = await page.evaluate(() => GH.LV.stage.T + 26.4 * GH.LV.stage.loops);
  await page.waitForFunction((t) => GH.LV.stage.T + 26.4 * GH.LV.stage.loops > t + 0.5, T0, { timeout: 60000 });
}

test('the room draws the 3D layer where it says, with both cards on it; a layer that throws hands over to the 2D dancers for good', async () => {
  const { context, page, errors } = await rooms.live;
  await page.waitForFunction(() => GH.LV.stage.layer.ready && GH.LV.stage.scr, null, { timeout: 60000 });
  await page.evaluate(() => { window.drawn.dancers2D = 0; });
  // read the layer's canvas straight after one of its frames, inside render
  const seen = await page.evaluate(() => new Promise((done) => {
    const layer = GH.LV.stage.layer, inner = layer.inner, render = inner.render;
    inner.render = (a) => {
      const r = render(a);
      inner.render = render;
      const cv = layer.canvas, copy = document.createElement('canvas');
      copy.width = cv.width; copy.height = cv.height;
      const g = copy.getContext('2d');
      g.drawImage(cv, 0, 0);
      const px = g.getImageData(0, 0, cv.width, cv.height).data;
      // opaque pixels inside each dancer's box, in the layer canvas's pixels
      const k = cv.width / r.w;
      const inBox = r.scr.map((d) => {
        const hw = 0.25 * (d.low - d.top);
        let n = 0;
        for (let y = Math.max(0, Math.floor((d.top - r.oy) * k)); y < Math.min(cv.height, (d.low - r.oy) * k); y++) {
          for (let x = Math.max(0, Math.floor((d.x - hw - r.ox) * k)); x < Math.min(cv.width, (d.x + hw - r.ox) * k); x++) {
            if (px[4 * (y * cv.width + x) + 3] > 250) n++;
          }
        }
        return n;
      });
      // where the element shows, once the room has placed it after this render
      queueMicrotask(() => {
        const box = cv.getBoundingClientRect(), css = a.W / a.VW / devicePixelRatio;
        done({ inBox, k, shownAt: [box.left / css - r.ox, box.top / css - r.oy, box.width / css - r.w], software: layer.software,
          onPage: cv.isConnected && cv.style.display !== 'none', perUnit: a.W / a.VW, share: (cv.width * cv.height) / ((a.W * a.H * k * k) / (a.W / a.VW) ** 2), dead: layer.dead, scr: r.scr });
      });
      return r;
    };
  }));
  assert.equal(seen.dead, false);
  assert.ok(Math.abs(seen.k - Math.max(1.5, seen.perUnit)) < 0.01, `${seen.k} pixels per screen unit: the game canvas's own`);
  assert.ok(seen.share < 0.7, `the canvas holds only the dancers' window (${seen.share} of the screen)`);
  for (const [i, n] of seen.inBox.entries()) assert.ok(n > 100, `dancer ${i}: ${n} card pixels in her box`);
  assert.ok(seen.scr[0].x < seen.scr[1].x, 'the first dancer on the left');
  assert.equal(seen.software, true, 'drawn in software here');
  assert.ok(seen.onPage, 'the layer shows over the game canvas');
  for (const v of seen.shownAt) assert.ok(Math.abs(v) < 0.5, `placed where render() says (off by ${seen.shownAt})`);

  // the player walking on the stage in front of a dancer: the layer is cut at the stage's edge only, never
  // round the player, who shows on an element of its own over it
  const front = await page.evaluate(() => new Promise((done) => {
    const d = GH.LV.stage.scr[0], P = GH.P;
    Object.assign(P, { x: d.x + GH.cam.x - P.w / 2, y: 192 - P.h, vx: 0, vy: 0, inv: 0 });
    requestAnimationFrame(() => requestAnimationFrame(() => {
      const el = document.getElementById('stageFront'), layer = GH.LV.stage.layer.canvas;
      const g = el && el.getContext('2d'), px = g ? g.getImageData(0, 0, el.width, el.height).data : [];
      let opaque = 0;
      for (let i = 3; i < px.length; i += 4) if (px[i] > 200) opaque++;
      done({ clip: layer.style.clipPath, shown: !!el && el.style.display !== 'none', opaque, z: el && el.style.zIndex });
    }));
  }));
  assert.match(front.clip, /^inset\(/, `the layer is only cut at the stage's edge: ${front.clip}`);
  assert.ok(front.shown && front.z === '2', 'the player shows over the layer');
  assert.ok(front.opaque > 50, `the player's picture is drawn there (${front.opaque} pixels)`);
  await page.evaluate(() => GH.go('pause'));
  await page.waitForFunction(() => GH.LV.stage.layer.canvas.style.display === 'none' && document.getElementById('stageFront').style.display === 'none'
    && window.drawn.layer > 0, null, { timeout: 30000 });
  await page.evaluate(() => GH.go('level'));
  assert.equal(await page.evaluate(() => window.drawn.dancers2D), 0, 'no 2D dancers while the layer lives');
  assert.deepEqual(errors, []);

  await page.evaluate(() => { GH.LV.stage.layer.inner.render = () => { throw new Error('a broken frame'); }; });
  await runsOn(page);
  const after = await page.evaluate(() => ({ dead: GH.LV.stage.layer.dead, drawn: window.drawn }));
  assert.equal(after.dead, true);
  assert.ok(after.drawn.dancers2D > 0, 'the 2D dancers dance');
  assert.equal(errors.length, 1, errors.join('\n'));
  assert.match(errors[0], /a broken frame/);
  await context.close();
});

test('a layer module that answers 500 leaves the 2D dancers, and the show runs on', async () => {
  const { context, page, errors } = await rooms.broken;
  await runsOn(page);
  const seen = await page.evaluate(() => ({ failed: GH.LV.stage.layer.failed, drawn: window.drawn }));
  assert.equal(seen.failed, true);
  assert.equal(seen.drawn.layer, 0);
  assert.ok(seen.drawn.dancers2D > 0, 'the 2D dancers dance');
  assert.equal(errors.length, 2, errors.join('\n'));
  assert.ok(errors.some((e) => /^500 .*js\/stage3d\.js\?v=4$/.test(e)), errors.join('\n'));
  assert.ok(errors.some((e) => /stage3d: the dance layer could not be made/.test(e)), errors.join('\n'));
  await context.close();
});
