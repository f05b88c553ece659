// Benchmark: from navigation to the first drawn frame of the title, on loopback, with every boot picture
// loaded, served by the game's own executable (build/gelthaven --serve-only on its port) and, as the peer,
// by nginx over the same staged tree.
// Usage: node bench/boot-to-title.mjs [--runs N]   (after ./scripts/build; target: under 1.5 s, and at most
// nginx's time; the two servers take turns run by run)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import net from 'node:net';
import { spawn } from 'node:child_process';
import { launchBrowser } from '../tests/lib/browser.mjs';

const TARGET_MS = 1500;
const GAME_URL = 'http://127.0.0.1:47826/';
const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 && process.argv[i + 1] ? process.argv[i + 1] : fallback;
};
const runs = Number(arg('--runs', 7));
const tree = path.resolve('build', 'webroot', 'game');
const exe = path.resolve('build', 'gelthaven');
if (!fs.existsSync(exe) || !fs.existsSync(path.join(tree, 'index.html'))) {
  console.error('no build: run ./scripts/build first');
  process.exit(1);
}

const freePort = () => new Promise((resolve) => {
  const s = net.createServer().listen(0, '127.0.0.1', () => { const p = s.address().port; s.close(() => resolve(p)); });
});

// Resolves true once something accepts connections on port, false after 3 s or when proc exits.
function listening(port, proc) {
  return new Promise((resolve) => {
    const t0 = Date.now();
    const poke = () => {
      const s = net.connect(port, '127.0.0.1', () => { s.end(); resolve(true); });
      s.on('error', () => (Date.now() - t0 > 3000 ? resolve(false) : setTimeout(poke, 50)));
    };
    proc.on('exit', () => resolve(false));
    poke();
  });
}

async function startGame() {
  const proc = spawn(exe, ['--serve-only'], { stdio: 'ignore' });
  if (!(await listening(47826, proc))) { proc.kill(); return null; }
  return { url: GAME_URL, close: () => proc.kill() };
}

// nginx on loopback over root, or null when it cannot start.
async function startNginx(root) {
  const port = await freePort();
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'gh-nginx-'));
  const conf = path.join(dir, 'nginx.conf');
  fs.writeFileSync(conf, `daemon off; worker_processes 1; pid ${dir}/nginx.pid; error_log stderr crit;
${process.getuid && process.getuid() === 0 ? 'user root;' : ''}
events { worker_connections 256; }
http { access_log off; types { text/html html; text/javascript js; image/webp webp; image/jpeg jpg; image/png png; font/woff2 woff2; }
  server { listen 127.0.0.1:${port}; root ${root}; add_header Cache-Control no-cache; } }
`);
  const proc = spawn('nginx', ['-c', conf, '-p', dir], { stdio: ['ignore', 'ignore', 'inherit'] });
  if (!(await listening(port, proc))) { proc.kill(); return null; }
  const close = () => new Promise((resolve) => {
    proc.on('exit', () => { fs.rmSync(dir, { recursive: true, force: true }); resolve(); });
    proc.kill();
  });
  return { url: `http://127.0.0.1:${port}/`, close };
}

// Milliseconds from navigation start to the first animation frame that finds the title showing; also the
// number of pictures that failed.
async function measure(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  let failed = 0;
  page.on('response', (r) => { if (r.status() >= 400) failed++; });
  await page.addInitScript(() => {
    const watch = () => requestAnimationFrame(() => {
      if (window.GH && GH.scene === 'title') window.titleAt = performance.now();
      else watch();
    });
    watch();
  });
  await page.goto(url, { waitUntil: 'commit' });
  await page.waitForFunction(() => window.titleAt, null, { timeout: 20000 });
  const ms = await page.evaluate(() => window.titleAt);
  await context.close();
  return { ms, failed };
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const browser = await launchBrowser();
const servers = [['gelthaven', await startGame()], ['nginx (peer)', await startNginx(tree)]].filter(([name, server]) => {
  if (!server) console.log(`${name}: could not start, skipped`);
  return server;
});
const times = Object.fromEntries(servers.map(([name]) => [name, []]));
const failed = Object.fromEntries(servers.map(([name]) => [name, 0]));
try {
  for (const [, server] of servers) await measure(browser, server.url); // warm-up: browser start, first compile
  // Runs taking turns (and turns about who goes first), so a burst of load from elsewhere on the machine hits
  // both alike.
  for (let i = 0; i < runs; i++) {
    for (const [name, server] of i % 2 ? [...servers].reverse() : servers) {
      const r = await measure(browser, server.url);
      times[name].push(r.ms);
      failed[name] += r.failed;
    }
  }
} finally {
  await browser.close();
  for (const [, s] of servers) await s.close();
}
for (const [name] of servers) {
  const t = times[name];
  console.log(`${name}: median ${median(t).toFixed(0)} ms to the first title frame over ${runs} runs ` +
    `(min ${Math.min(...t).toFixed(0)}, max ${Math.max(...t).toFixed(0)}), failed requests ${failed[name]}`);
}
const [ours, theirs] = [times.gelthaven, times['nginx (peer)']];
console.log(`load average ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores`);
if (ours && theirs) {
  console.log(`ratio gelthaven / nginx: ${(median(ours) / median(theirs)).toFixed(2)} (target <= 1.0; by run ` +
    `${ours.map((x, i) => (x / theirs[i]).toFixed(2)).join(' ')})`);
}
if (ours) {
  const m = median(ours);
  console.log(`target ${TARGET_MS} ms: ${m < TARGET_MS ? 'met' : 'NOT met'} (${(m / TARGET_MS).toFixed(2)} of the target)`);
}
