// Files that come slowly: the dance show's pictures, a place's module and the film's module and pictures.
// Whatever keeps the player waiting more than a second shows the loading line with its progress, which goes
// once the wait is over; the film leaves out pictures that are not in within the rooms' picture cap.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser } from './lib/browser.mjs';
import { enterFirstLevel } from './lib/first-level.mjs';

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

// A page on the first level whose requests matching `slow` wait `ms` (forever when ms is null) once it is up.
async function level(slow, ms) {
  const page = await browser.newPage({ viewport: { width: 960, height: 540 } });
  let on = false;
  await page.route(slow, async (route) => {
    if (on) await new Promise((r) => { if (ms != null) setTimeout(r, ms); });
    await route.continue().catch(() => {});
  });
  await page.goto(server.url);
  await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 20000 });
  await enterFirstLevel(page);
  on = true;
  return page;
}

// The line as shown: null when hidden, else its text.
const shownLine = () => {
  const el = document.getElementById('loadLine');
  return el && el.style.display !== 'none' ? el.textContent : null;
};

test('the dance show waiting for its pictures says so with how many are in, then starts', async () => {
  const page = await level(/assets\/(real\/rooms\/|chars\/(luzzidrennic|wenla)\/)/, 2500);
  const t0 = Date.now();
  await page.evaluate(() => GH.warpTo('dancestage'));
  await page.waitForFunction(shownLine, null, { timeout: 5000 });
  assert.ok(Date.now() - t0 >= 900, 'not before a second has passed');
  const text = await page.evaluate(shownLine);
  assert.match(text, /^לאדנט… \d+ \/ \d+Loading… \d+ \/ \d+$/);
  await page.waitForFunction(() => GH.LV.stage && GH.LV.stage.phase === 'show', null, { timeout: 12000 });
  assert.equal(await page.evaluate(shownLine), null);
  await page.close();
});

test('a place whose module is slow says so over its host scene until it opens', async () => {
  const page = await level(/js\/sukka\/roof\.js/, 2500);
  await page.evaluate(() => GH.enterRoof());
  await page.waitForFunction(shownLine, null, { timeout: 5000 });
  assert.match(await page.evaluate(shownLine), /^לאדנט… שוין \d+ טעקעסLoading… \d+ files so far$/);
  assert.equal(await page.evaluate(() => GH.scene), 'roof');
  await page.waitForFunction(() => !!document.getElementById('sukka'), null, { timeout: 15000 });
  await page.waitForFunction(`!(${shownLine})()`, null, { timeout: 2000 });
  await page.evaluate(() => GH.leaveRoof());
  await page.close();
});

test('the film says it is loading, and plays without the pictures that do not come within the cap', async () => {
  const page = await level(/assets\/real\/(jlm|temple2|gate)/, null);
  const t0 = Date.now();
  await page.evaluate(() => GH.startFinale({ autoEnd: true }));
  await page.waitForFunction(shownLine, null, { timeout: 5000 });
  await page.waitForFunction(() => GH.finale().phase === 'playing', null, { timeout: 20000 });
  const took = Date.now() - t0;
  assert.ok(took >= 7500 && took < 15000, `the film waited ${took} ms for the pictures that never came`);
  assert.equal(await page.evaluate(shownLine), null);
  await page.close();
});
