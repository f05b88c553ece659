// The castle fight in the real page: from `?boss=1` the player walks through the gate into the arena and it
// shuts; three stomps made with real key presses win; the outro runs and the level ends exactly once; the
// page hidden during the outro opens the pause menu, and Resume starts no fight tune over the outro song.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

// One stomp: he stands still (a call with no marks), the player waits 34 px to his left on the bridge, and
// Right with the jump key carries the player onto his head.
async function stomp(page) {
  const hp = await page.evaluate(() => {
    const b = GH.ENTS.find((e) => e.kind === 'boss');
    Object.assign(b, { state: 'call', t: 0, vx: 0, inv: 0 }); // the clock moved past his flash
    GH.LV.yhd.marks.length = 0;
    for (const e of GH.ENTS) if (e.kind === 'darkfire') e.active = false;
    const P = GH.P;
    Object.assign(P, { x: b.x - 34 - P.w, y: 192 - P.h, vx: 0, vy: 0, stun: 0, inv: 0, onGround: true });
    return b.hp;
  });
  await page.keyboard.down('ArrowRight');
  await page.keyboard.down('Space');
  await page.waitForFunction((before) => GH.ENTS.find((e) => e.kind === 'boss').hp < before, hp, { timeout: 30000 });
  await page.keyboard.up('Space');
  await page.keyboard.up('ArrowRight');
  // The next stomp's key-down must fall in a later poll, or the jump key reads as held throughout, never pressed.
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  return hp - 1;
}

test('?boss=1: into the arena, three stomps by key, the outro, one finish; Resume in the outro starts no fight tune', async () => {
  const { page, errors } = await openPage(browser, `${server.url}?boss=1`, { width: 480, height: 270 });
  await page.waitForFunction(() => window.GH && GH.scene === 'level', null, { timeout: 60000 });
  const x0 = await page.evaluate(() => {
    const a = GH.LV.arena;
    Object.assign(GH.P, { x: 16 * (a.x0 - 3), y: 192 - GH.P.h, vx: 0, vy: 0 });
    return a.x0;
  });
  await page.keyboard.down('ArrowRight');
  await page.waitForFunction(() => GH.LV.yhd, null, { timeout: 30000 });
  await page.keyboard.up('ArrowRight');
  const gate = await page.evaluate((c) => [GH.LV.g[10][c], GH.LV.g[11][c], GH.cam.lockX0, GH.ENTS.find((e) => e.kind === 'boss').state], x0 - 1);
  assert.deepEqual(gate, ['S', 'S', 16 * x0 - 16, 'castle']);

  // The clocks moved on to the ends of the cinematic and of the rise.
  await page.evaluate(() => { GH.ENTS.find((e) => e.kind === 'boss').t = 5.95; });
  await page.waitForFunction(() => GH.ENTS.find((e) => e.kind === 'boss').state === 'rise', null, { timeout: 30000 });
  await page.evaluate(() => { GH.ENTS.find((e) => e.kind === 'boss').t = 4.15; });
  await page.waitForFunction(() => ['walk', 'throw', 'call', 'jump'].includes(GH.ENTS.find((e) => e.kind === 'boss').state), null, { timeout: 30000 });
  const left = [];
  for (let i = 0; i < 3; i++) left.push(await stomp(page));
  assert.deepEqual(left, [2, 1, 0]);
  assert.equal(await page.evaluate(() => GH.P.dead), 0);

  await page.waitForFunction(() => GH.game.yh && GH.game.yh.t > 1, null, { timeout: 30000 });
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.waitForFunction(() => GH.scene === 'pause', null, { timeout: 20000 });
  await page.evaluate(() => { Object.defineProperty(document, 'visibilityState', { value: 'visible', configurable: true }); });
  await page.keyboard.press('Enter'); // the first row: Resume
  await page.waitForFunction(() => GH.scene === 'level', null, { timeout: 20000 });
  const music = await page.evaluate(() => ({ tune: GHAudio.current, track: GHAudio.track }));
  assert.equal(music.tune, undefined, 'no tune starts over the outro');
  assert.notEqual(music.track, 'yhfight');

  await page.evaluate(() => { GH.game.yh.t = Math.max(GH.game.yh.t, 8.8); }); // on to just before the end
  await page.waitForFunction(() => GH.finishes.ran > 0, null, { timeout: 20000 });
  await page.waitForTimeout(1500);
  assert.deepEqual(await page.evaluate(() => ({ ...GH.finishes, done: !!(GH.save.done && GH.save.done[4]) })), { asked: 1, ran: 1, done: true });
  assert.deepEqual(errors.filter((e) => !/^404 .*\/(assets|js\/finale)\//.test(e)), []);
});
