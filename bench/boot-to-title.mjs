// Benchmark: from navigation to the first drawn frame of the title, on loopback, with every boot picture
// loaded. The staged tree is served by the project's test server and, as the peer, by nginx; boot pictures
// the asset generator has not made yet are stood in for by generated pictures of typical size.
// Usage: node bench/boot-to-title.mjs [--build DIR] [--runs N]   (target: under 1.5 s)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import net from 'node:net';
import { spawn } from 'node:child_process';
import { createCanvas } from '@napi-rs/canvas';
import { serveTree } from '../tests/lib/static-server.mjs';
import { launchBrowser } from '../tests/lib/browser.mjs';
import { bootPictureList } from '../web/game/core/pictures.js';
import { CHARS, charPictures } from '../web/game/actors/chars.js';

const TARGET_MS = 1500;
const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 && process.argv[i + 1] ? process.argv[i + 1] : fallback;
};
const build = path.resolve(arg('--build', process.env.GH_BUILD || 'build'));
const runs = Number(arg('--runs', 7));
const tree = path.join(build, 'webroot', 'game');
if (!fs.existsSync(path.join(tree, 'index.html'))) {
  console.error(`no staged tree in ${tree}: run GH_BUILD=${path.relative(process.cwd(), build)} node tools/stage.mjs first`);
  process.exit(1);
}

// Copy of the tree with stand-ins for missing boot pictures (the game reads the version from the query).
function treeWithPictures() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'gh-bench-'));
  fs.cpSync(tree, dir, { recursive: true });
  const list = bootPictureList(CHARS.map((c) => charPictures(c.id, 'x')));
  let real = 0, standIn = 0;
  for (const [key, src] of list) {
    const file = path.join(dir, src.split('?')[0]);
    if (fs.existsSync(file)) { real++; continue; }
    const big = /^(bg|tex)/.test(key);
    const person = /_(idle|run|jump|portrait)$/.test(key);
    const [w, h] = big ? [1280, 720] : person ? [220, 440] : [128, 128];
    const c = createCanvas(w, h);
    const g = c.getContext('2d');
    for (let i = 0; i < 400; i++) {
      g.fillStyle = `hsl(${(i * 47) % 360},60%,${30 + (i % 40)}%)`;
      g.fillRect((i * 97) % w, (i * 53) % h, 8 + (i % 30), 8 + (i % 23));
    }
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, c.encodeSync(file.endsWith('.jpg') ? 'jpeg' : 'webp', 80));
    standIn++;
  }
  fs.chmodSync(dir, 0o755);
  return { dir, real, standIn, total: list.length };
}

const freePort = () => new Promise((resolve) => {
  const s = net.createServer().listen(0, '127.0.0.1', () => { const p = s.address().port; s.close(() => resolve(p)); });
});

// nginx on loopback over root, or null when it cannot start.
async function startNginx(root) {
  const port = await freePort();
  const conf = path.join(root, '..', `nginx-${port}.conf`);
  fs.writeFileSync(conf, `daemon off; worker_processes 1; pid ${conf}.pid; error_log stderr error;
${process.getuid && process.getuid() === 0 ? 'user root;' : ''}
events { worker_connections 256; }
http { access_log off; types { text/html html; text/javascript js; image/webp webp; image/jpeg jpg; image/png png; font/woff2 woff2; }
  server { listen 127.0.0.1:${port}; root ${root}; add_header Cache-Control no-cache; } }
`);
  const proc = spawn('nginx', ['-c', conf, '-p', root], { stdio: ['ignore', 'ignore', 'inherit'] });
  const up = await new Promise((resolve) => {
    const t0 = Date.now();
    const poke = () => { const s = net.connect(port, '127.0.0.1', () => { s.end(); resolve(true); }); s.on('error', () => (Date.now() - t0 > 3000 ? resolve(false) : setTimeout(poke, 50))); };
    proc.on('exit', () => resolve(false));
    poke();
  });
  if (!up) { proc.kill(); return null; }
  return { url: `http://127.0.0.1:${port}/`, close: () => { proc.kill(); fs.rmSync(conf, { force: true }); } };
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

const pics = treeWithPictures();
console.log(`boot pictures: ${pics.total} (${pics.real} made by the generator, ${pics.standIn} stand-ins)`);
const browser = await launchBrowser();
const servers = [['test server', await serveTree(pics.dir)], ['nginx (peer)', await startNginx(pics.dir)]];
const results = {};
try {
  for (const [name, server] of servers) {
    if (!server) { console.log(`${name}: could not start, skipped`); continue; }
    await measure(browser, server.url); // warm-up: browser start, first compile
    const times = [];
    let failed = 0;
    for (let i = 0; i < runs; i++) {
      const r = await measure(browser, server.url);
      times.push(r.ms);
      failed += r.failed;
    }
    results[name] = median(times);
    console.log(`${name}: median ${results[name].toFixed(0)} ms to the first title frame over ${runs} runs ` +
      `(min ${Math.min(...times).toFixed(0)}, max ${Math.max(...times).toFixed(0)}), failed requests ${failed}`);
  }
} finally {
  await browser.close();
  for (const [, s] of servers) if (s) await s.close();
  fs.rmSync(pics.dir, { recursive: true, force: true });
}
const ours = results['test server'];
if (results['nginx (peer)']) console.log(`ratio test server / nginx: ${(ours / results['nginx (peer)']).toFixed(2)}`);
console.log(`target ${TARGET_MS} ms: ${ours < TARGET_MS ? 'met' : 'NOT met'} (${(ours / TARGET_MS).toFixed(2)} of the target)`);
