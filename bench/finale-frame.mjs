// Frame cost of the closing film in headless Chromium at 1280 × 720, pixel ratio 1, with software WebGL:
// 240 frames from each of its costly moments (the flight low over the house, cruising with the clouds and
// coming down over Jerusalem; the storm with the pillar of fire; the House landing; the night with the
// Menorah and the verse), each frame drawn and flushed. Prints the median and the 99th percentile per moment
// beside the 16.7 ms budget of a 60 Hz display (target: median < 16.7 ms everywhere). The quietest of
// several runs counts; the load average is printed beside the figures.
// Usage: node bench/finale-frame.mjs [runs] [frames]   (after staging; GH_BUILD=<dir> picks another staged tree)
import os from 'node:os';
import { serveTree } from '../tests/lib/static-server.mjs';
import { launchBrowser, openPage } from '../tests/lib/browser.mjs';

const RUNS = Number(process.argv[2]) || 3, FRAMES = Number(process.argv[3]) || 240;
const BUDGET = 1000 / 60, OFFSET = 45 - 17.3;
const pct = (xs, q) => { const s = [...xs].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(q * s.length))]; };

// [moment, film clock of its first frame]
const MOMENTS = [
  ['flight: over the house', 2], ['flight: cruising', 20], ['flight: descent', 38],
  ['storm and pillar', OFFSET + 20], ['House landing', OFFSET + 35], ['night Menorah', OFFSET + 60],
];

const server = await serveTree();
const browser = await launchBrowser();
try {
  const { page } = await openPage(browser, `${server.url}?finale=1&auto=1`, { width: 1280, height: 720, deviceScaleFactor: 1 });
  await page.waitForFunction(() => window.GH && GH.finale && GH.finale().phase === 'playing', null, { timeout: 60000 });
  const flight = await page.evaluate(() => GH.finale().flight);
  console.log(`load average ${os.loadavg().map((x) => x.toFixed(1)).join(' ')} on ${os.cpus().length} cores; map flight ${flight ? 'on' : 'OFF (tiles not ready)'}`);
  console.log(`moment                    median ms  p99 ms   median/budget   (${FRAMES} frames, best of ${RUNS} runs, budget ${BUDGET.toFixed(1)} ms)`);
  let worst = 0;
  for (const [name, F] of MOMENTS) {
    await page.evaluate((f) => { GH.finaleModule().hold(f); }, F);
    await page.waitForTimeout(F < 45 ? 3000 : 300); // the view's tiles come in
    await page.evaluate((f) => GH.finaleModule().timeFrames(f, 20), F); // warm-up
    let best = null;
    for (let r = 0; r < RUNS; r++) {
      const costs = await page.evaluate(([f, n]) => GH.finaleModule().timeFrames(f, n), [F, FRAMES]);
      const stats = { med: pct(costs, 0.5), p99: pct(costs, 0.99) };
      if (!best || stats.med < best.med) best = stats;
    }
    worst = Math.max(worst, best.med);
    console.log(`${name.padEnd(24)}  ${best.med.toFixed(2).padStart(9)}  ${best.p99.toFixed(2).padStart(6)}   ${(best.med / BUDGET).toFixed(3).padStart(13)}`);
  }
  console.log(`worst median ${worst.toFixed(2)} ms (target < ${BUDGET.toFixed(1)})`);
} finally {
  await browser.close();
  await server.close();
}
