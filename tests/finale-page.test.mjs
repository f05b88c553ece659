// The closing film in headless Chromium: `?finale` plays over the map tiles without a missing request, held
// moments show their scenes (flight, storm, the House landed, the night Menorah, the end card; screenshots in
// <build>/screens/ for a person to look at), the end card's buttons lead where they should, and without the
// outro song the film's own chords, wind and shofar sound (read from the film's record of what it started).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';

const OUT = path.resolve(process.env.GH_BUILD || 'build', 'screens');
const OFFSET = 45 - 17.3, END = 68.3;

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); fs.mkdirSync(OUT, { recursive: true }); });
after(async () => { await browser?.close(); await server?.close(); });

const playing = (page) => page.waitForFunction(() => window.GH && GH.finale && GH.finale().phase === 'playing', null, { timeout: 40000 });

// Starts the film at film clock F (no tap) and waits until it plays.
async function startAt(page, F, extra = {}) {
  await page.evaluate(([t, o]) => GH.startFinale({ t, ...o }), [F, extra]);
  await page.waitForFunction((t) => { const s = GH.finale(); return s.phase === 'playing' && s.F >= t - 0.01; }, F, { timeout: 40000 });
}

test('?finale plays over the map tiles; held moments show their scenes; no request is missing', async () => {
  const { context, page, errors } = await openPage(browser, `${server.url}?finale=1&auto=1`, { width: 1280, height: 720 });
  await playing(page);
  const first = await page.evaluate(() => GH.finale());
  assert.equal(first.flight, true, 'the tiles were in time for the flight');
  await page.waitForTimeout(500);
  assert.ok((await page.evaluate(() => GH.finale().F)) > first.F, 'the film clock runs');
  // [screenshot, film clock, layers that must be drawn]
  const MOMENTS = [
    ['finale-flight-house', 3, ['flight']],
    ['finale-flight-cruise', 22, ['flight']],
    ['finale-flight-descent', 40, ['flight']],
    ['finale-storm', OFFSET + 21.5, ['city', 'storm']],
    ['finale-pillar', OFFSET + 23.9, ['city', 'storm']],
    ['finale-house-landed', OFFSET + 37, ['city', 'house-landed']],
    ['finale-gate', OFFSET + 46.5, ['gate']],
    ['finale-night', OFFSET + 62, ['night:7']],
  ];
  for (const [name, F, layers] of MOMENTS) {
    await page.evaluate((f) => GH.finaleModule().hold(f), F);
    await page.waitForTimeout(F < 45 ? 1200 : 300); // tiles asked for by this view come in
    const shown = await page.evaluate(() => GH.finale().layers);
    for (const l of layers) assert.ok(shown.includes(l), `${name}: ${l} drawn (drew ${shown.join(', ')})`);
    await page.screenshot({ path: path.join(OUT, `${name}.png`) });
  }
  assert.deepEqual(errors, [], 'no script errors and no failed requests (every tile asked for is there)');
  await context.close();
});

test('the end card: replay starts the film again, continue leads to the end screen, Enter gives the totals', async () => {
  const { context, page, errors } = await openPage(browser, `${server.url}?finale=1&auto=1`, { width: 1280, height: 720 });
  await playing(page);
  const offset = await page.evaluate(() => GH.finale().offset);
  await startAt(page, END + offset - 0.3);
  await page.waitForFunction(() => GH.finale().cardShown, null, { timeout: 10000 });
  await page.screenshot({ path: path.join(OUT, 'finale-end-card.png') });
  assert.equal(await page.locator('#finale-totals').count(), 0, 'no totals button outside a finished family game');
  await page.locator('#finale-replay').dispatchEvent('pointerdown');
  const again = await page.evaluate(() => GH.finale());
  assert.ok(again.F < 1 && !again.cardShown && again.phase === 'playing', 'replay starts from the beginning');
  await startAt(page, END + offset - 0.3);
  await page.waitForFunction(() => GH.finale().cardShown, null, { timeout: 10000 });
  await page.locator('#finale-continue').dispatchEvent('pointerdown');
  await page.waitForFunction(() => GH.scene === 'ending');
  assert.equal(await page.evaluate(() => GH.finale().open), false);

  await startAt(page, END + offset - 0.3, { famTotals: true });
  await page.waitForFunction(() => GH.finale().cardShown, null, { timeout: 10000 });
  assert.equal(await page.locator('#finale-totals').count(), 1);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => GH.scene === 'famtotals');
  assert.deepEqual(errors, []);
  await context.close();
});

test('auto-end continues by itself 2.5 s of film clock after the end, with the totals when the family is done', async () => {
  const { context, page, errors } = await openPage(browser, `${server.url}?finale=1&auto=1`, { width: 960, height: 540 });
  await playing(page);
  const offset = await page.evaluate(() => GH.finale().offset);
  await startAt(page, END + offset - 0.2, { autoEnd: true, famTotals: true });
  await page.waitForFunction(() => GH.scene === 'famtotals', null, { timeout: 10000 });
  assert.equal(await page.locator('#finale-card').count(), 0);
  assert.deepEqual(errors, []);
  await context.close();
});

test('with the outro song wanted but missing, the film plays its own wind, chords and shofar', async () => {
  const { context, page, errors } = await openPage(browser, `${server.url}?finale=1&auto=1`, { width: 960, height: 540 });
  await playing(page);
  await startAt(page, 0, { ownerMusic: true });
  assert.equal(await page.evaluate(() => GH.finale().deferring), true, 'at first the film waits for the song');
  await page.waitForFunction(() => !GH.finale().deferring, null, { timeout: 6000 });
  const sounds = await page.evaluate(() => GH.finale().sounds);
  assert.ok(sounds.includes('wind') && sounds.includes('chord'), `own music sounds (${sounds.join(', ')})`);
  // 22.2 s of real clock (film clock 11.4) is the first blast's window without a song.
  await startAt(page, 11.4, { ownerMusic: true });
  await page.waitForFunction(() => GH.finale().sounds.includes('shofar'), null, { timeout: 6000 });
  assert.deepEqual(errors, []);
  await context.close();
});
