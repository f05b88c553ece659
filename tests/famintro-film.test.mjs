// The flashback film in headless Chromium at chosen times: the pictures and captions drawn, and its end.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';
import { frames, waitScene, scriptErrors, startGame, shot } from './lib/family-page.mjs';

let server, browser;
before(async () => { server = await serveTree(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

test('the flashback film shows the right pictures and captions at chosen times', async () => {
  const { context, page, errors } = await startGame(browser, server.url);
  await page.evaluate(() => GH.fam.begin(true, true));
  await waitScene(page, 'famintro');
  await page.waitForFunction(() => GH.famIntro.ready, null, { timeout: 20000 });
  const cases = [
    // [clock, pictures drawn, English captions shown]
    [66.4, ['f15', 'f6'], []],
    [70, ['f6'], ['Mattisyahu the Kohen called out: "Who is for Hashem, come to me!"']],
    [101, ['f16'], ['They took back the Beis Hamikdash']],
    [122, ['f11', 'f5'], []],
    [126, ['f5'], ['Today, the fight goes on']],
  ];
  for (const [t, pictures, captions] of cases) {
    assert.equal(await page.evaluate((c) => GH.famIntroAt(c, true), t), 'famintro');
    await frames(page, 3);
    const shown = await page.evaluate(() => GH.famIntro);
    assert.equal(shown.clock, t);
    assert.deepEqual([shown.pictures, shown.captions], [pictures, captions], `at ${t} s`);
    await shot(page, `famintro-${t}`);
  }
  await page.evaluate(() => GH.famIntroAt(135.8, false));
  await waitScene(page, 'map');
  assert.deepEqual(scriptErrors(errors), []);
  await context.close();
});

test('on 4:3 and 5:4 windows every caption fits the window, broken into two lines or made smaller', async () => {
  const { page, errors } = await openPage(browser, server.url, { width: 1280, height: 1024 });
  await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 20000 });
  await page.evaluate(() => GH.fam.begin(true, true));
  await waitScene(page, 'famintro');
  for (const size of [{ width: 1280, height: 1024 }, { width: 1024, height: 768 }]) {
    await page.setViewportSize(size);
    // Each caption's middle moment.
    for (const t of [4, 26.8, 38.4, 48.7, 58.9, 69.9, 76.3, 82.8, 89.2, 95.7, 106.3, 110.4, 119.7, 131.6]) {
      await page.evaluate((c) => GH.famIntroAt(c, true), t);
      await frames(page, 2);
      const { captionWidth, width, captions } = await page.evaluate(() => GH.famIntro);
      assert.equal(captions.length, 1, `a caption at ${t} s`);
      assert.ok(captionWidth <= width * 0.93, `${captions[0]} fits ${size.width}x${size.height} (${captionWidth.toFixed(1)} of ${width.toFixed(1)})`);
    }
  }
  assert.deepEqual(scriptErrors(errors), []);
});
