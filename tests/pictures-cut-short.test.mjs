// Every picture of the page served with its body cut short (it loads, but cannot be decoded): each counts
// as missing, so in a level and in a room the player, the coins and the foes show in their drawn fallbacks
// instead of vanishing.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser } from './lib/browser.mjs';
import { enterFirstLevel } from './lib/first-level.mjs';

const ROOT = path.resolve(process.env.GH_BUILD || 'build', 'webroot/game');

// The first half of every picture under assets/ (the finale's map tiles aside).
function cutPictures() {
  const cut = {};
  const walk = (dir) => {
    for (const e of fs.readdirSync(path.join(ROOT, dir), { withFileTypes: true })) {
      const rel = `${dir}/${e.name}`;
      if (e.isDirectory()) { if (rel !== 'assets/tiles') walk(rel); continue; }
      if (!/\.(webp|jpg|png)$/.test(e.name)) continue;
      const body = fs.readFileSync(path.join(ROOT, rel));
      cut[`/${rel}`] = body.subarray(0, body.length >> 1);
    }
  };
  walk('assets');
  return cut;
}

let server, browser;
before(async () => { server = await serveTree(ROOT, cutPictures()); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

// How many pixels of the world box {x, y, w, h} on the game canvas lie near one of the colours.
const pixelsNear = (page, box, colours) => page.evaluate(([b, cols]) => {
  const k = GH.mapTest.v[2], cam = GH.cam; // device pixels per world unit
  const x = Math.floor((b.x - cam.x) * k), y = Math.floor((b.y - cam.y) * k);
  const w = Math.ceil(b.w * k), h = Math.ceil(b.h * k);
  const d = document.getElementById('cv').getContext('2d').getImageData(x, y, w, h).data;
  let n = 0;
  for (let i = 0; i < d.length; i += 4) {
    if (cols.some(([r, g, bl]) => Math.abs(d[i] - r) + Math.abs(d[i + 1] - g) + Math.abs(d[i + 2] - bl) < 60)) n++;
  }
  return n;
}, [box, colours]);

const BODY = [[0x3a, 0x6a, 0xb8]]; // the drawn player's coat
const GOLD = [[0xf0, 0xb0, 0x20], [0xff, 0xe2, 0x7a]]; // the drawn coin

test('pictures cut short are drawn as missing: the player and the coins in a level, the player in a room', async () => {
  const page = await browser.newPage({ viewport: { width: 960, height: 540 } });
  const warnings = [];
  page.on('console', (m) => { if (m.type() === 'warning' && /could not be decoded/.test(m.text())) warnings.push(m.text()); });
  await page.goto(server.url);
  await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 20000 });
  await enterFirstLevel(page);
  // The player stands still just left of the first coin in the open.
  const coin = await page.evaluate(() => {
    for (let x = 0; x < GH.LV.w; x++) {
      for (let y = 0; y < GH.LV.h; y++) {
        if (GH.tile(x, y) === 'o' && GH.tile(x - 2, y) !== 'o') {
          Object.assign(GH.P, { x: 16 * (x - 2), y: 16 * y, vx: 0, vy: 0 });
          return { x: 16 * x, y: 16 * y + 2, w: 16, h: 12 };
        }
      }
    }
    return null;
  });
  assert.ok(coin, 'a coin in the first level');
  await page.waitForTimeout(600);
  const body = () => page.evaluate(() => ({ x: GH.P.x, y: GH.P.y, w: GH.P.w, h: GH.P.h }));
  assert.ok(await pixelsNear(page, await body(), BODY) > 30, 'the player is drawn');
  assert.ok(await pixelsNear(page, coin, GOLD) > 4, 'the coin is drawn');
  await page.evaluate(() => GH.warpTo('kitchen'));
  await page.waitForFunction(() => GH.scene === 'level' && GH.LV.room, null, { timeout: 5000 });
  await page.waitForTimeout(600);
  assert.ok(await pixelsNear(page, await body(), BODY) > 30, 'the player is drawn in a room');
  assert.ok(warnings.length > 10, 'each picture cut short is reported');
  await page.close();
});
