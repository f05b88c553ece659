// The text drawer's writing direction in the real browser: a Yiddish line runs right to left, so its "!",
// "?" and numbers stand where a Yiddish reader expects them, and the English part of a mixed line keeps its
// own punctuation and brackets. Each line is drawn once right-aligned and once left-aligned with the game's
// drawer; the part that must stand at each end is drawn alone in the same face, and the two pictures must
// agree there.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, openPage } from './lib/browser.mjs';
import { serveHarnessPage } from './render-harness.mjs';

// [line, the part at its right end, the part at its left end]
const CASES = [
  ['געוואונען!', 'געוואונען', '!'],
  ['א פריילעכן חנוכה!', 'א פריילעכן חנוכה', '!'],
  ['דער יצר הרע איז אוועק!', 'דער יצר הרע איז אוועק', '!'],
  ['נאכאמאל פרובירן? · Try again? (A)', 'נאכאמאל פרובירן', 'Try again? (A)'],
  ['וועלט 1-2', 'וועלט', '1-2'],
  ['A אדער X = שפרינג', 'A', 'שפרינג'],
  ['א גרויסע גאלד־מטבע! +5', 'א גרויסע גאלד־מטבע', '+5'],
  ['מטבעות 3/18', 'מטבעות', '3/18'],
  ['Skip · ווייטער!', 'ווייטער', 'Skip'],
  ['שפילער 4 פון 22 · 1 לעבן · Player 4 of 22 · 1 life', 'שפילער 4 פון 22', 'Player 4 of 22 · 1 life'],
  ['Level clear!', '!', 'Level'],
];

let server, browser;
before(async () => {
  const entry = `import { txt, fontFor } from './web/game/render/drawers.js'; window.TXT = { txt, fontFor };`;
  server = await serveHarnessPage('txt', { stdin: { contents: entry, resolveDir: process.cwd() } });
  browser = await launchBrowser();
});
after(async () => { await browser?.close(); await server?.close(); });

test('Yiddish lines run right to left with their punctuation and numbers where a reader expects them', async () => {
  const { context, page, errors } = await openPage(browser, server.url, { width: 400, height: 300 });
  await page.waitForFunction(() => window.TXT && document.fonts.check('40px "Suez One"', 'אב'), null, { timeout: 15000 });
  await page.evaluate(() => document.fonts.load('40px "Suez One"', 'אבג abc'));
  const results = await page.evaluate((cases) => {
    const W = 1000, H = 70, X0 = 20, X1 = W - 20;
    const make = () => { const c = document.createElement('canvas'); c.width = W; c.height = H; return c.getContext('2d'); };
    const alpha = (g) => { const d = g.getImageData(0, 0, W, H).data; const a = new Uint8Array(W * H); for (let i = 0; i < a.length; i++) a[i] = d[4 * i + 3]; return a; };
    // Share of the columns a..b whose ink differs between the two pictures.
    const differ = (p, q, a, b) => {
      let ink = 0, off = 0;
      for (let x = Math.round(a); x < Math.round(b); x++) {
        for (let y = 0; y < H; y++) {
          const u = p[y * W + x], v = q[y * W + x];
          if (u > 96 || v > 96) { ink++; if (Math.abs(u - v) > 96) off++; }
        }
      }
      return ink ? off / ink : 1;
    };
    return cases.map(([line, right, left]) => {
      const face = window.TXT.fontFor(line, 40);
      const drawn = (align, x) => { const g = make(); window.TXT.txt(line, x, 35, 40, '#000', align, { outline: false }, g); return alpha(g); };
      const alone = (s, align, x) => {
        const g = make(); g.font = face; g.textAlign = align; g.textBaseline = 'middle';
        g.direction = /[\u0590-\u05FF]/.test(s) ? 'rtl' : 'ltr'; g.fillStyle = '#000'; g.fillText(s, x, 35);
        return { a: alpha(g), w: g.measureText(s).width };
      };
      const r = alone(right, 'right', X1), l = alone(left, 'left', X0);
      return { line, right: differ(drawn('right', X1), r.a, X1 - r.w + 1, X1 - 1), left: differ(drawn('left', X0), l.a, X0 + 1, X0 + l.w - 1) };
    });
  }, CASES);
  const wrong = results.flatMap(({ line, right, left }) => [[right, 'right'], [left, 'left']]
    .filter(([share]) => share >= 0.05).map(([share, end]) => `${line}: its ${end} end (${(100 * share).toFixed(0)} % off)`));
  assert.deepEqual(wrong, []);
  assert.deepEqual(errors.filter((e) => !/^404 .*\/assets\//.test(e)), []);
  await context.close();
});
