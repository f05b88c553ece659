// Benchmark: the cost of one controls poll (GHInput.poll) and of one music scheduling pass in headless
// Chromium, each beside a peer: the browser's own controller read (navigator.getGamepads) for the poll, and
// one bare Web Audio tone (oscillator, gain, envelope, start and stop) for the pass. Figures are also given
// as ratios of the 0.1 ms target. Passes are timed as the page's 40 ms timer runs them while a tune plays;
// most passes find no slot due, and a pass that fills one slot creates about half a dozen nodes.
// Usage: node bench/input-audio.mjs [seconds]   (after ./scripts/build; GH_BUILD=<dir> picks another staged tree)
import { serveTree } from '../tests/lib/static-server.mjs';
import { launchBrowser, openPage } from '../tests/lib/browser.mjs';

const TARGET_MS = 0.1;
const SECONDS = Number(process.argv[2]) || 8;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// Times every 40 ms interval callback (the sequencer's timer); installed before the page's scripts run.
const TIME_PASSES = `(() => {
  const orig = window.setInterval;
  window.__passes = [];
  window.setInterval = (fn, ms, ...rest) => orig(ms === 40 ? () => {
    const t0 = performance.now(); fn(); window.__passes.push(performance.now() - t0);
  } : fn, ms, ...rest);
})();`;

const server = await serveTree();
const browser = await launchBrowser();
try {
  const { context, page } = await openPage(browser, server.url, { width: 1280, height: 720 });
  await context.addInitScript({ content: TIME_PASSES });
  await page.reload();
  await page.waitForLoadState('networkidle');

  // Median per-call cost in ms of `src` run `count` times in a row, over seven runs.
  const perCall = (src, count) => page.evaluate(([s, n]) => {
    const fn = new Function(s);
    const runs = [];
    for (let r = 0; r < 7; r++) {
      const t0 = performance.now();
      for (let i = 0; i < n; i++) fn();
      runs.push((performance.now() - t0) / n);
    }
    return runs;
  }, [src, count]).then(median);

  const pollPeer = await perCall('navigator.getGamepads()', 20000);
  const poll = await perCall('GHInput.poll()', 20000);
  const tonePeer = await perCall(`const c = GHAudio.ensure(), t = c.currentTime + 0.05;
    const o = c.createOscillator(), g = c.createGain();
    o.frequency.setValueAtTime(440, t); g.gain.setValueAtTime(0.0001, t);
    g.gain.exponentialRampToValueAtTime(0.1, t + 0.005); g.gain.exponentialRampToValueAtTime(0.0001, t + 0.05);
    o.connect(g).connect(GHAudio.master); o.start(t); o.stop(t + 0.07);`, 200);

  const passes = await page.evaluate(async (s) => {
    GHAudio.ensure();
    window.__passes.length = 0;
    GHAudio.startMusic('level');
    await new Promise((r) => setTimeout(r, s * 1000));
    GHAudio.stopMusic();
    return window.__passes.slice();
  }, SECONDS);
  const passMean = passes.reduce((s, x) => s + x, 0) / passes.length;

  const row = (name, ms, peer) => console.log(`${name.padEnd(40)} ${(ms * 1000).toFixed(1).padStart(8)} µs  ${(ms / TARGET_MS).toFixed(3).padStart(7)}  ${(ms / peer).toFixed(2).padStart(8)}`);
  console.log(`${'measure'.padEnd(40)} ${'cost'.padStart(11)}  ${'÷ 0.1ms'.padStart(7)}  ${'÷ peer'.padStart(8)}`);
  row('peer: navigator.getGamepads()', pollPeer, pollPeer);
  row('GHInput.poll()', poll, pollPeer);
  row('peer: one bare Web Audio tone', tonePeer, tonePeer);
  row('scheduling pass, mean of timer passes', passMean, tonePeer);
  console.log(`${passes.length} timer passes in ${SECONDS} s; median ${median(passes).toFixed(3)} ms, max ${Math.max(...passes).toFixed(3)} ms (page clock resolution about 0.1 ms)`);
} finally {
  await browser.close();
  await server.close();
}
