// The rooftop sukkah in the real page with software WebGL: entered through the debug handle from the top of
// the street's ladder, the roof is drawn, real key presses walk the player, the song waits for the first
// step inside, the big coin pays once, and climbing down hands back to the street once with the ladder in
// its climbing-down phase.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';
import { pictureSpread } from './lib/picture-spread.mjs';
import { SUKKA_V } from '../web/game/places/table.js';

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

// The roof module as the host loaded it (same URL, same module), kept on the page for waiting predicates.
const loadRoofModule = (page) => page.evaluate(async (v) => {
  window.roofModule = await import(new URL(`js/sukka/roof.js?v=${v}`, document.baseURI).href);
}, SUKKA_V);
const roof = (page, read, arg) => page.evaluate(([src, a]) => (0, eval)(src)(window.roofModule.roofState(), a), [read.toString(), arg]);
const roofReady = (page, pred, arg) => page.waitForFunction(([src, a]) => {
  const s = window.roofModule.roofState();
  return !!s && (0, eval)(src)(s, a);
}, [pred.toString(), arg], { timeout: 120000, polling: 200 });

test('the roof: drawn, walked with real keys, the song from the first step inside, its coin paid once, and climbed down to the street', async () => {
  const { context, page, errors } = await openPage(browser, server.url, { width: 640, height: 360 });
  await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 90000, polling: 250 });
  await page.evaluate(() => {
    GH.loadLevel(0);
    GH.go('level');
    window.starts = 0;
    const a = window.GHAudio, start = a.startMusic.bind(a);
    a.startMusic = (m) => { window.starts++; return start(m); };
    // the player has just climbed the street's ladder to its top
    GH.game.ladder = { phase: 'top', t: 0, bx: 122, by: 8, lx: 16 * 123 + 8, top: 60, len: 132, rung: 0, went: true };
    GH.P.hidden = true;
  });
  const gelt = await page.evaluate(() => GH.game.gelt);

  await page.evaluate(() => GH.enterRoof());
  await page.waitForFunction(() => !!document.querySelector('#sukka canvas'), null, { timeout: 90000, polling: 250 });
  assert.equal(await page.evaluate(() => GH.scene), 'roof');
  await loadRoofModule(page);
  await roofReady(page, (s) => !!s.people && s.frames > 3);
  const start = await roof(page, (s) => ({ x: s.walker.x, z: s.walker.z, song: s.song.started }));
  assert.deepEqual(start, { x: 3.4, z: 9.75, song: false });
  // the card on arrival says where the family is and the roof's keys, in Yiddish and in English
  const card = await roof(page, (s) => [...s.hint.el.children].map((d) => d.textContent));
  assert.ok(/[\u05d0-\u05ea]/.test(card[2]) && /Esc/.test(card[2]) && /^arrows .* Esc: down$/.test(card[3]), card.join(' | '));
  const spread = await pictureSpread(page);
  assert.ok(spread.colours > 25 && spread.darkShare < 0.5, JSON.stringify(spread));

  // real key presses walk toward the sukkah; the view key shows the player card
  await page.keyboard.down('ArrowUp');
  await roofReady(page, (s, from) => from.z - s.walker.z > 0.4, start);
  await page.keyboard.up('ArrowUp');
  await page.keyboard.press('KeyV');
  assert.deepEqual(await roof(page, (s) => [s.view, s.song.started]), ['third', false]);
  await page.keyboard.press('KeyV');

  // the first step through the opening starts the song
  await roof(page, (s) => { s.walker.x = 3.4; s.walker.z = -0.4; });
  await roofReady(page, (s) => s.song.started);

  // the coin beside Ruver's chair pays once
  await roof(page, (s) => { s.walker.x = 4.5; s.walker.z = -8.7; });
  await page.waitForFunction(() => GH.save.big && GH.save.big.roof338 === 1, null, { timeout: 90000, polling: 250 });
  await roof(page, (s) => { s.walker.x = 2.6; s.walker.z = -5; });
  await page.waitForTimeout(300);
  await roof(page, (s) => { s.walker.x = 4.5; s.walker.z = -8.7; });
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => GH.game.gelt), gelt + 5);

  // Esc far from the ladder: fade, the top of the ladder, the climb down; a second Esc does nothing
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => GH.scene === 'level', null, { timeout: 90000, polling: 250 });
  await page.waitForTimeout(300);
  const back = await page.evaluate(() => ({
    phase: GH.game.ladder.phase, hidden: GH.P.hidden, starts: window.starts, overlay: !!document.getElementById('sukka'),
    open: window.roofModule.isOpen(),
  }));
  assert.deepEqual(back, { phase: 'down', hidden: false, starts: 1, overlay: false, open: false });
  assert.deepEqual(errors.filter((e) => !/^404 .*\/assets\/(chars|real)\//.test(e)), []);
  await context.close();
});
