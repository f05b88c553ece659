// The flashback film in headless Chromium at chosen times: the pictures and captions drawn, and its end.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser } from './lib/browser.mjs';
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
