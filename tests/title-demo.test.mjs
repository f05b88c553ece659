// The title's demo in the real page on the stepped clock: a title left alone for 30 s plays the first
// level by itself under its banner and comes back to the title when the recording has run out; a key or
// a tap during the demo brings the title back at once; a press on the title starts the wait over; in a
// window of another shape the demo plays framed in the recording's shape and still reaches the flag. A
// demo stores nothing: the stored save, the live save record and the coin memory are as they were before.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startSession, openReplayPage, runFrames } from '../tools/replay/driver.mjs';

const SAVED = { unlocked: 3, done: { 0: true }, gelt: 42, char: 4, lives: 3, score: 0, big: { sedra: 1 }, charChosen: true };
const S = 60; // frames a second

let session, rp;
before(async () => {
  session = await startSession();
  rp = await openReplayPage(session, [640, 360]);
  await rp.context.addInitScript((text) => { localStorage.setItem('gh2_save', text); }, JSON.stringify(SAVED));
});
after(async () => { await rp?.close(); await session?.close(); });

// A fresh page at the title, with the stored save; resolves to what a demo must leave as it was.
async function atTitle() {
  await rp.page.goto(session.url, { waitUntil: 'domcontentloaded' });
  await runFrames(rp, 600, (G) => G && G.scene === 'title');
  return kept();
}
const kept = () => rp.page.evaluate(() => ({
  stored: localStorage.getItem('gh2_save'), save: JSON.stringify(GH.save), coins: JSON.stringify(GH.COINSESS),
}));
const where = () => rp.page.evaluate(() => ({ scene: GH.scene, demo: GH.replay.demo(), x: GH.scene === 'level' ? GH.P.x : null, gelt: GH.game.gelt }));

test('a title left alone plays the first level by itself, back to the title at its end, storing nothing', async () => {
  const before = await atTitle();
  await runFrames(rp, 29 * S);
  assert.deepEqual(await where(), { scene: 'title', demo: false, x: null, gelt: 0 });
  await runFrames(rp, 2 * S);
  const start = await where();
  assert.equal(start.scene, 'level');
  assert.ok(start.demo, 'the demo plays');
  await runFrames(rp, 20 * S);
  const mid = await where();
  assert.ok(mid.demo && mid.x > start.x + 500, `the player runs on by itself (${start.x} → ${mid.x})`);
  assert.ok(mid.gelt > 0, 'coins are taken in the demo');
  await runFrames(rp, 40 * S, (G) => G.scene === 'title');
  assert.deepEqual(await where(), { scene: 'title', demo: false, x: null, gelt: 0 });
  assert.deepEqual(await kept(), before);
  assert.deepEqual(rp.errors, []);
});

test('a key or a tap during the demo brings the title back at once; a press on the title waits anew', async () => {
  for (const press of [() => rp.page.keyboard.press('KeyX'), () => rp.page.mouse.click(320, 200)]) {
    const before = await atTitle();
    await runFrames(rp, 31 * S);
    assert.ok((await where()).demo);
    await runFrames(rp, 5 * S);
    await press();
    await runFrames(rp, 2);
    assert.deepEqual(await where(), { scene: 'title', demo: false, x: null, gelt: 0 });
    assert.deepEqual(await kept(), before);
  }
  await runFrames(rp, 20 * S);
  await rp.page.keyboard.press('ShiftLeft'); // menu back: the title has nothing to go back to
  await runFrames(rp, 20 * S);
  assert.equal((await where()).scene, 'title', 'the wait started over at the press');
  await runFrames(rp, 11 * S);
  assert.ok((await where()).demo);
});

test('in a 4:3 window the demo plays in a frame of its recording’s shape, reaches the flag, and gives the window back', async () => {
  const wide = rp;
  rp = await openReplayPage(session, [800, 600]);
  try {
    await atTitle();
    const canvas = () => rp.page.evaluate(() => { const c = document.getElementById('cv'); return [c.style.width, c.style.height, c.style.top].map(parseFloat); });
    await runFrames(rp, 31 * S);
    assert.ok((await where()).demo);
    const [w, h, top] = await canvas();
    assert.ok(w * 9 === h * 16 && w <= 800 && w > 700 && top === (600 - h) / 2, `a centred 16:9 frame: ${w} x ${h} at ${top}`);
    await runFrames(rp, 60 * S, (G) => !G.replay.demo() || (G.P && G.P.flag > 0));
    assert.ok(await rp.page.evaluate(() => GH.P.flag > 0), 'the run matches the recording');
    await runFrames(rp, 20 * S, (G) => G.scene === 'title');
    assert.deepEqual(await canvas(), [800, 600, 0]);
  } finally {
    await rp.close();
    rp = wide;
  }
});
