// Benchmarks the executable's serving beside nginx (Debian's nginx-light) over the same tree, with wrk (2 threads):
// start to listening, requests per second for a small file with keep-alive at 64 and at 256 connections, MB/s for
// a 30 MB file, idle resident memory, and a new request's time while 200 idle keep-alive connections are held.
// Usage: node bench/serving.mjs [--seconds N] [--rounds N]   (default 3 s per wrk run, five rounds each)
import { spawn, spawnSync, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { request, waitForPort } from '../tests/lib/executable.mjs';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const BENCH = path.join(ROOT, 'build-bench');
const STAGED = path.join(ROOT, process.env.GH_BUILD || 'build', 'webroot', 'game');
const PORT = 47826;
const option = (name, fallback) => (process.argv.includes(name) ? Number(process.argv[process.argv.indexOf(name) + 1]) : 0) || fallback;
const SECONDS = option('--seconds', 3);
const ROUNDS = option('--rounds', 5);
const BIG = 'bench/big-30mb.bin';
const SMALL = 'index.html';

// The staged tree plus one 30 MB file, embedded in an executable of its own.
function buildBenchExecutable() {
  const game = path.join(BENCH, 'webroot', 'game');
  fs.rmSync(game, { recursive: true, force: true });
  fs.cpSync(STAGED, game, { recursive: true, preserveTimestamps: true });
  const big = path.join(game, BIG);
  fs.mkdirSync(path.dirname(big), { recursive: true });
  const block = Buffer.alloc(1 << 20);
  for (let i = 0; i < block.length; i++) block[i] = (i * 7919) & 255;
  fs.writeFileSync(big, Buffer.concat(Array(30).fill(block)));
  fs.utimesSync(big, 0, 0);
  const listing = [];
  const walk = (rel) => {
    for (const e of fs.readdirSync(path.join(game, rel), { withFileTypes: true })) {
      const r = rel ? `${rel}/${e.name}` : e.name;
      if (e.isDirectory()) walk(r);
      else listing.push(`${r}\t${fs.statSync(path.join(game, r)).size}\t${Math.floor(fs.statSync(path.join(game, r)).mtimeMs)}`);
    }
  };
  walk('');
  const text = listing.sort().join('\n') + '\n';
  const tree = path.join(BENCH, 'webroot', 'tree.txt');
  if (!fs.existsSync(tree) || fs.readFileSync(tree, 'utf8') !== text) fs.writeFileSync(tree, text);
  const run = (args) => execFileSync('cmake', args, { cwd: ROOT, stdio: ['ignore', 'ignore', 'inherit'] });
  run(['-S', '.', '-B', BENCH, '-DCMAKE_BUILD_TYPE=Release', `-DGH_WEBROOT=${path.join(BENCH, 'webroot')}`]);
  run(['--build', BENCH, '--target', 'gelthaven', '--parallel', String(os.cpus().length)]);
  return { exe: path.join(BENCH, 'gelthaven'), game };
}

function freePort() {
  return new Promise((resolve) => {
    const s = net.createServer().listen(0, '127.0.0.1', () => { const p = s.address().port; s.close(() => resolve(p)); });
  });
}

function startNginx(game, port) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'gh-nginx-'));
  const conf = path.join(dir, 'nginx.conf');
  fs.writeFileSync(conf, `worker_processes ${Math.max(2, os.cpus().length)};
daemon off;
pid ${dir}/nginx.pid;
error_log ${dir}/error.log;
events { worker_connections 4096; }
http {
  access_log off;
  sendfile on;
  tcp_nopush on;
  keepalive_requests 1000000;
  client_body_temp_path ${dir}; proxy_temp_path ${dir}; fastcgi_temp_path ${dir}; uwsgi_temp_path ${dir}; scgi_temp_path ${dir};
  types { text/javascript js; application/octet-stream bin; text/html html; }
  server { listen 127.0.0.1:${port}; root ${game}; etag on; add_header Cache-Control no-cache; }
}
`);
  const child = spawn('/usr/sbin/nginx', ['-c', conf, '-p', dir], { stdio: 'ignore' });
  return { child, dir };
}

function wrk(url, connections) {
  const out = spawnSync('wrk', ['-t', '2', '-c', String(connections), '-d', `${SECONDS}s`, '--latency', url], { encoding: 'utf8' }).stdout;
  const rps = Number(/Requests\/sec:\s+([\d.]+)/.exec(out)?.[1]);
  const m = /Transfer\/sec:\s+([\d.]+)(\w+)/.exec(out);
  const unit = { B: 1 / 2 ** 20, KB: 1 / 1024, MB: 1, GB: 1024 }[m?.[2]] ?? NaN;
  return { rps, mbps: Number(m?.[1]) * unit };
}

function rssMb(pid) {
  return Number(/VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1]) / 1024;
}

// Median time from spawning `args` until `done(child)` resolves.
async function medianSpawnMs(args, done, runs = 21) {
  const times = [];
  for (let i = 0; i < runs; i++) {
    const t0 = process.hrtime.bigint();
    const child = spawn(args[0], args.slice(1), { stdio: 'ignore' });
    const ended = new Promise((r) => child.on('exit', r));
    await done(ended);
    times.push(Number(process.hrtime.bigint() - t0) / 1e6);
    child.kill('SIGKILL');
    await ended;
  }
  times.sort((a, b) => a - b);
  return { median: times[Math.floor(runs / 2)], min: times[0] };
}

async function requestMs(port, pathname) {
  const t0 = process.hrtime.bigint();
  await request(port, pathname);
  return Number(process.hrtime.bigint() - t0) / 1e6;
}

async function medianRequestMs(port, n = 31) {
  const t = [];
  for (let i = 0; i < n; i++) t.push(await requestMs(port, `/${SMALL}`));
  return t.sort((a, b) => a - b)[Math.floor(n / 2)];
}

function holdIdleConnections(port, count) {
  return Promise.all(Array.from({ length: count }, () => new Promise((resolve, reject) => {
    const s = net.connect(port, '127.0.0.1', () => s.write(`GET /${SMALL} HTTP/1.1\r\nHost: x\r\n\r\n`));
    s.once('data', () => resolve(s));
    s.on('error', reject);
  })));
}

const fmt = (n, d = 1) => n.toFixed(d);

const { exe, game } = buildBenchExecutable();
const loadAverage = () => os.loadavg().map((x) => x.toFixed(1)).join(' ');
console.log(`tree: ${game}; wrk runs of ${SECONDS} s, ${ROUNDS} rounds; ${os.cpus().length} cores (shared: figures are noisy); ` +
  `load average ${loadAverage()}`);

// Spawning from Node and polling the port cost time of their own: a program that does nothing shows how much.
const startMs = await medianSpawnMs([exe, '--serve-only'], () => waitForPort(PORT, 10000, 1));
const spawnMs = await medianSpawnMs(['/bin/true'], (ended) => ended);
console.log(`start to listening over 21 starts: median ${fmt(startMs.median, 2)} ms (fastest ${fmt(startMs.min, 2)} ms); ` +
  `spawning /bin/true: median ${fmt(spawnMs.median, 2)} ms (fastest ${fmt(spawnMs.min, 2)} ms); ` +
  `ours beyond the spawn: ${fmt(startMs.median - spawnMs.median, 2)} ms (target < 20 ms)`);

const gelt = spawn(exe, ['--serve-only'], { stdio: 'ignore' });
const nginxPort = await freePort();
const nginx = startNginx(game, nginxPort);
try {
  await waitForPort(PORT);
  await waitForPort(nginxPort);
  const idleRss = rssMb(gelt.pid);
  console.log(`idle resident memory: ${fmt(idleRss)} MB (target < 20 MB)`);

  // Rounds taking turns (and turns about who goes first), so a burst of load from elsewhere on the machine hits
  // both alike; medians, with each round's ratio beside them.
  const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
  for (const [what, file, conns, key, unit] of [['small file, keep-alive, 64 connections', SMALL, 64, 'rps', 'req/s'],
    ['small file, keep-alive, 256 connections', SMALL, 256, 'rps', 'req/s'], ['30 MB file, 4 connections', BIG, 4, 'mbps', 'MB/s']]) {
    const ours = [], theirs = [];
    for (let round = 0; round < ROUNDS; round++) {
      const runOurs = () => ours.push(wrk(`http://127.0.0.1:${PORT}/${file}`, conns)[key]);
      const runTheirs = () => theirs.push(wrk(`http://127.0.0.1:${nginxPort}/${file}`, conns)[key]);
      if (round % 2) { runTheirs(); runOurs(); } else { runOurs(); runTheirs(); }
    }
    const [o, t] = [median(ours), median(theirs)];
    const rounds = ours.map((x, i) => fmt(x / theirs[i], 2)).join(' ');
    console.log(`${what}: gelthaven ${fmt(o)} ${unit}, nginx ${fmt(t)} ${unit}, ratio ${fmt(o / t, 2)} ` +
      `(target >= 1.0; by round ${rounds})`);
  }

  const before = await medianRequestMs(PORT);
  const idle = await holdIdleConnections(PORT, 200);
  const during = await medianRequestMs(PORT);
  idle.forEach((s) => s.destroy());
  console.log(`new request: ${fmt(before, 2)} ms alone, ${fmt(during, 2)} ms with 200 idle keep-alive connections held (ratio ${fmt(during / before, 2)})`);
  console.log(`resident memory after the runs: ${fmt(rssMb(gelt.pid))} MB; load average ${loadAverage()}`);
} finally {
  gelt.kill('SIGKILL');
  nginx.child.kill('SIGTERM');
  fs.rmSync(nginx.dir, { recursive: true, force: true });
}
