// Frame cost of the closing film in headless Chromium at 1280 × 720, pixel ratio 1, with software WebGL:
// 240 frames from each of its costly moments (the flight low over the house, cruising with the clouds and
// coming down over Jerusalem; the storm with the pillar of fire; the House landing; the night with the
// Menorah and the verse), each frame drawn and flushed. Prints the median and the 99th percentile per moment
// beside the 16.7 ms budget of a 60 Hz display (target: median < 16.7 ms everywhere), and beside a peer
// measured in the same page right after each run: the bare frame, one full-screen picture scaled into a
// canvas of the same size and flushed (the least any full-screen frame costs on this machine at that
// moment). The quietest of several runs counts; the load average is printed beside the figures.
// Usage: node bench/finale-frame.mjs [runs] [frames]   (after staging; GH_BUILD=<dir> picks another staged tree)
import os from 'node:os';
import { serveTree } from '../tests/lib/static-server.mjs';
import { launchBrowser, openPage } from '../tests/lib/browser.mjs';
import { percentile as pct } from './lib/frames.mjs';

const RUNS = Number(process.argv[2]) || 3, FRAMES = Number(process.argv[3]) || 240;
const BUDGET = 1000 / 60, OFFSET = 45 - 17.3;

// [moment, film clock of its first frame]
const MOMENTS = [
  ['flight: over the house', 2], ['flight: cruising', 20], ['flight: descent', 38],
  ['storm and pillar', OFFSET + 20], ['House landing', OFFSET + 35], ['night Menorah', OFFSET + 60],
];

// The peer: n frames of one 1536 × 1024 picture drawn over a 1280 × 720 canvas and flushed, in ms each.
function bareFrames(n) {
  if (!window.benchBare) {
    const pic = document.createElement('canvas');
    pic.width = 1536; pic.height = 1024;
    const p = pic.getContext('2d'), g = p.createLinearGradient(0, 0, 1536, 1024);
    g.addColorStop(0, '#2a3550'); g.addColorStop(1, '#f0a040');
    p.fillStyle = g;
    p.fillRect(0, 0, 1536, 1024);
    for (let i = 0; i < 300; i++) { p.fillStyle = `hsl(${i * 37 % 360},55%,${30 + i % 40}%)`; p.fillRect((i * 613) % 1536, (i * 379) % 1024, 60, 40); }
    const cv = document.createElement('canvas');
    cv.width = 1280; cv.height = 720;
    window.benchBare = { pic, ctx: cv.getContext('2d', { alpha: false }) };
  }
  const { pic, ctx } = window.benchBare, costs = [];
  for (let i = 0; i < n; i++) {
    const t0 = performance.now();
    ctx.drawImage(pic, -i % 7, 0, 1290, 860);
    ctx.getImageData(0, 0, 1, 1);
    costs.push(performance.now() - t0);
  }
  return costs;
}

const server = await serveTree();
const browser = await launchBrowser();
try {
  const { page } = await openPage(browser, `${server.url}?finale=1&auto=1`, { width: 1280, height: 720, deviceScaleFactor: 1 });
  await page.waitForFunction(() => window.GH && GH.finale && GH.finale().phase === 'playing', null, { timeout: 60000 });
  const flight = await page.evaluate(() => GH.finale().flight);
  console.log(`load average ${os.loadavg().map((x) => x.toFixed(1)).join(' ')} on ${os.cpus().length} cores; map flight ${flight ? 'on' : 'OFF (tiles not ready)'}`);
  console.log(`moment                    median ms  p99 ms   median/budget   bare frame ms   median/bare   (${FRAMES} frames, best of ${RUNS} runs, budget ${BUDGET.toFixed(1)} ms)`);
  let worst = 0;
  for (const [name, F] of MOMENTS) {
    await page.evaluate((f) => { GH.finaleModule().hold(f); }, F);
    await page.waitForTimeout(F < 45 ? 3000 : 300); // the view's tiles come in
    await page.evaluate((f) => GH.finaleModule().timeFrames(f, 20), F); // warm-up
    let best = null;
    for (let r = 0; r < RUNS; r++) {
      const costs = await page.evaluate(([f, n]) => GH.finaleModule().timeFrames(f, n), [F, FRAMES]);
      const bare = await page.evaluate(bareFrames, FRAMES);
      const stats = { med: pct(costs, 0.5), p99: pct(costs, 0.99), bare: pct(bare, 0.5) };
      if (!best || stats.med < best.med) best = stats;
    }
    worst = Math.max(worst, best.med);
    console.log(`${name.padEnd(24)}  ${best.med.toFixed(2).padStart(9)}  ${best.p99.toFixed(2).padStart(6)}   ${(best.med / BUDGET).toFixed(3).padStart(13)}   ${best.bare.toFixed(2).padStart(13)}   ${(best.med / best.bare).toFixed(2).padStart(11)}`);
  }
  console.log(`worst median ${worst.toFixed(2)} ms (target < ${BUDGET.toFixed(1)}); load average now ${os.loadavg().map((x) => x.toFixed(1)).join(' ')}`);
} finally {
  await browser.close();
  await server.close();
}
