// The classroom in the real page with software WebGL on a stepped clock: entered from the street, the room is
// drawn, real key presses walk the camera, the big coin pays once, and leaving hands back to the street once
// with the level as it was.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { pictureSpread } from './lib/picture-spread.mjs';
import { startStreetPage, PLACE_MODULES, play, run, runUntil, settled, purse } from './street-fixture.mjs';
import { YESHIVA_V } from '../web/game/places/table.js';

let page, errors, close;
before(async () => ({ page, errors, close } = await startStreetPage({
  places: PLACE_MODULES.filter((m) => m !== 'yeshiva/class'), width: 640, height: 360,
})));
after(async () => { await close?.(); });

// The open room's live state, read in the page through the module the host loaded.
const room = (read, arg) => page.evaluate(([src, a]) => (0, eval)(src)(window.classModule.classState(), a), [read.toString(), arg]);
const roomIs = (pred) => new Function(`const s = window.classModule.classState(); return !!s && (${pred})(s);`);

// Into the classroom from the street, its module kept on the page, the class list read.
async function enter() {
  await page.evaluate(() => GH.enterClassroom());
  await settled(page, () => !!document.querySelector('#yclass canvas'));
  await page.evaluate(async (v) => {
    window.classModule = await import(new URL(`js/yeshiva/class.js?v=${v}`, document.baseURI).href);
  }, YESHIVA_V);
}

test('the classroom: drawn, walked with real keys, its coin paid once, and left back to the street', async () => {
  await play(page, '1-1');
  await page.evaluate(() => {
    window.starts = 0;
    const a = window.GHAudio, start = a.startMusic.bind(a);
    a.startMusic = (m) => { window.starts++; return start(m); };
  });
  const before = await page.evaluate(() => ({ x: GH.P.x, y: GH.P.y, key: GH.LV.key }));
  const wallet = await purse(page);

  await enter();
  assert.equal(await page.evaluate(() => GH.scene), 'classroom');
  await settled(page, roomIs((s) => !!s.boys));
  // the walk-in ends with the player inside, by the door
  await runUntil(page, roomIs((s) => !s.auto), 5000);
  const inside = await room((s) => ({ x: s.walker.x, z: s.walker.z }));
  assert.ok(Math.abs(inside.x - 2.8) < 0.05 && Math.abs(inside.z + 3.15) < 0.05, JSON.stringify(inside));
  // every picture of the room has arrived before it is looked at
  await settled(page, roomIs((s) => {
    let all = true;
    s.scene.traverse((o) => { if (o.material && o.material.map && !o.material.map.image) all = false; });
    return all;
  }));
  await run(page, 100);
  const spread = await pictureSpread(page);
  assert.ok(spread.colours > 25 && spread.darkShare < 0.5, JSON.stringify(spread));

  // real key presses walk the camera forward
  await page.keyboard.down('ArrowUp');
  await run(page, 600);
  await page.keyboard.up('ArrowUp');
  const walked = await room((s, from) => Math.hypot(s.cam.position.x - from.x, s.cam.position.z - from.z), inside);
  assert.ok(walked > 0.4, `walked ${walked} m`);
  assert.equal(await page.evaluate(() => GH.scene), 'classroom', 'arrow keys stay in the place');

  // the coin beside the teacher pays once
  await room((s) => { s.walker.x = -1.0; s.walker.z = -3.6; });
  await runUntil(page, () => GH.save.big && GH.save.big.classroom === 1, 2000);
  await room((s) => { s.walker.x = 0.9; s.walker.z = -3.5; });
  await run(page, 300);
  await room((s) => { s.walker.x = -1.0; s.walker.z = -3.6; });
  await run(page, 300);
  assert.deepEqual(await purse(page), { ...wallet, gelt: wallet.gelt + 5 });
  assert.deepEqual(await room((s) => [...s.hint.el.children].map((d) => d.textContent)),
    ['א גרויסע גאלד־מטבע! +5 געלט', 'A big gold coin! +5 gelt']);

  // Esc far from the door: dip to black, walk out, back on the street once
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape'); // a second request during the walk-out does nothing
  await runUntil(page, () => GH.scene === 'level', 5000);
  await run(page, 300);
  const back = await page.evaluate(() => ({
    at: { x: GH.P.x, y: GH.P.y, key: GH.LV.key }, starts: window.starts, overlay: !!document.getElementById('yclass'),
  }));
  assert.deepEqual(back, { at: before, starts: 1, overlay: false });
  assert.deepEqual(await purse(page), { ...wallet, gelt: wallet.gelt + 5 });
  assert.equal(await page.evaluate(() => window.classModule.classState()), null);

  // a second visit uses the loaded module, starts in the hall again, and shows no coin
  await enter();
  await runUntil(page, roomIs((s) => !!s.coin), 1000);
  const again = await room((s) => ({ x: s.walker.x, coinShown: !!s.coin.group }));
  assert.ok(again.x > 2.8 && again.coinShown === false, JSON.stringify(again));
  await page.keyboard.press('Escape'); // during the walk-in: the walk-out starts at once
  await runUntil(page, () => GH.scene === 'level' && !document.getElementById('yclass'), 5000);
  // (the family's real photographs and extra character pictures are not in every tree)
  assert.deepEqual(errors.filter((e) => !/^404 .*\/assets\/(chars|real)\//.test(e)), []);
});
