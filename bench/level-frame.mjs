// Frame cost of every level in headless Chromium at 1920 × 1080, pixel ratio 1: one fixed step plus one
// drawing per frame while the player is carried across the whole level at the top run speed, and the castle's
// boss fight ("fight": 600 frames, a bolt and a sky split every half second). Prints the median and the 99th
// percentile per level beside the 16.7 ms budget of a 60 Hz display (targets: median < 4 ms, p99 < 10 ms).
// Each level runs several times and the quietest run counts, since other work on a shared machine lands
// in single frames; the load average is printed beside the figures.
// Usage: node bench/level-frame.mjs [runs] [row …]   (rows by name, e.g. 1-5 fight; all when none are given;
// after ./scripts/build; GH_BUILD=<dir> picks another staged tree)
import os from 'node:os';
import { launchBrowser, openPage } from '../tests/lib/browser.mjs';
import { percentile as pct } from './lib/frames.mjs';
import { serveLevelPage } from '../tests/render-harness.mjs';

const RUNS = Number(process.argv[2]) || 3;
const ONLY = process.argv.slice(3);
const BUDGET = 1000 / 60;

const server = await serveLevelPage();
const browser = await launchBrowser();
try {
  const { page } = await openPage(browser, server.url, { width: 1920, height: 1080, deviceScaleFactor: 1 });
  await page.waitForFunction(() => globalThis.GHR);
  await page.evaluate(() => GHR.ready);
  const names = await page.evaluate(() => GH_LEVELS.map((f) => f().name));
  console.log(`load average ${os.loadavg().map((x) => x.toFixed(1)).join(' ')} on ${os.cpus().length} cores`);
  console.log(`level  median ms  p99 ms  max ms   median/budget  p99/budget   (whole level at run speed, best of ${RUNS} runs, budget ${BUDGET.toFixed(1)} ms)`);
  let worst = { med: 0, p99: 0 };
  // Every level carried across, then the castle's boss fight (its stage of fire, lightning and particles).
  const rows = [...names.map((name, i) => ({ name, run: (frames) => page.evaluate(([idx, n]) => GHR.play(idx, n), [i, frames]) })),
    { name: 'fight', run: (frames) => page.evaluate((n) => GHR.fight(n), frames || 600) }];
  for (const { name, run } of rows.filter((r) => !ONLY.length || ONLY.includes(r.name))) {
    await run(30); // warm-up: fonts, pictures, first chunks
    let best = null;
    for (let r = 0; r < RUNS; r++) {
      const costs = await run();
      const stats = { med: pct(costs, 0.5), p99: pct(costs, 0.99), max: Math.max(...costs) };
      if (!best || stats.p99 < best.p99) best = stats;
    }
    const { med, p99, max } = best;
    worst = { med: Math.max(worst.med, med), p99: Math.max(worst.p99, p99) };
    console.log(`${name.padEnd(5)}  ${med.toFixed(2).padStart(9)}  ${p99.toFixed(2).padStart(6)}  ${max.toFixed(2).padStart(6)}   ${(med / BUDGET).toFixed(3).padStart(13)}  ${(p99 / BUDGET).toFixed(3).padStart(10)}`);
  }
  console.log(`worst: median ${worst.med.toFixed(2)} ms (target < 4), p99 ${worst.p99.toFixed(2)} ms (target < 10)`);
} finally {
  await browser.close();
  await server.close();
}
