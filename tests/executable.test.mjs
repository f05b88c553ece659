// The real executables on the game's port: build/gelthaven (serving over real HTTP, the second start, the holding
// box) and build-win/Gelthaven.exe under wine. Every test here needs port 47826, so they run one after another
// in this one file.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import http from 'node:http';
import net from 'node:net';
import { BUILD, versionOfTree, request, waitForPort, waitForPortFree, exited } from './lib/executable.mjs';

const EXE = path.join(BUILD, 'gelthaven');
const WIN_EXE = path.resolve(process.env.GH_WIN_BUILD || 'build-win', 'Gelthaven.exe');
const GAME = path.join(BUILD, 'webroot', 'game');
const PORT = 47826;
const skip = fs.existsSync(EXE) ? false : `${EXE} is not built`;
const skipWin = fs.existsSync(WIN_EXE) ? false : `${WIN_EXE} is not built`;

// A home for the fake browser: a `chromium` early on the search path that records its arguments, and a data
// folder whose path holds spaces. No display, so message boxes go to standard error.
const home = fs.mkdtempSync(path.join(os.tmpdir(), 'gh-exe-'));
const bin = path.join(home, 'bin');
const argsFile = path.join(home, 'browser-args');
fs.mkdirSync(bin);
fs.writeFileSync(path.join(bin, 'chromium'), '#!/bin/sh\nprintf "%s\\0" "$@" >> "$GH_FAKE_BROWSER_ARGS"\n', { mode: 0o755 });
const dataHome = path.join(home, 'data home');
const env = { ...process.env, PATH: `${bin}:${process.env.PATH}`, XDG_DATA_HOME: dataHome, GH_FAKE_BROWSER_ARGS: argsFile };
delete env.DISPLAY;
delete env.WAYLAND_DISPLAY;

const running = new Set();
function start(args, { program = EXE, extraEnv = {} } = {}) {
  const child = spawn(program, args, { env: { ...env, ...extraEnv }, stdio: ['ignore', 'ignore', 'pipe'] });
  child.stderrText = '';
  child.stderr.on('data', (d) => { child.stderrText += d; });
  running.add(child);
  child.on('exit', () => running.delete(child));
  return child;
}
// The argument lists the fake browser was started with since the last call; waits for `expected` of them written
// whole (a second start does not wait for the browser it starts, and the file exists before the browser writes).
async function browserRuns(expected) {
  const written = () => (fs.existsSync(argsFile) ? fs.readFileSync(argsFile, 'utf8') : '');
  const end = Date.now() + 10000;
  while (written().split('\0').length - 1 < 11 * expected && Date.now() < end) await new Promise((r) => setTimeout(r, 25));
  if (!fs.existsSync(argsFile)) return [];
  const runs = written().split('\0').slice(0, -1);
  fs.rmSync(argsFile);
  const out = [];
  for (let i = 0; i < runs.length; i += 11) out.push(runs.slice(i, i + 11));
  return out;
}
async function untilStderr(child, text, timeoutMs = 10000) {
  const end = Date.now() + timeoutMs;
  while (!child.stderrText.includes(text)) {
    if (Date.now() > end) throw new Error(`no "${text}" in: ${child.stderrText}`);
    await new Promise((r) => setTimeout(r, 25));
  }
}

after(() => {
  for (const child of running) child.kill('SIGKILL');
  fs.rmSync(home, { recursive: true, force: true });
});

test('serves the staged tree with one entity tag and the caching headers', { skip }, async () => {
  const server = start(['--serve-only']);
  try {
    await waitForPort(PORT);
    const tag = `"${versionOfTree(GAME)}"`;
    const agent = new http.Agent({ keepAlive: true, maxSockets: 1 });

    const root = await request(PORT, '/', { agent });
    assert.equal(root.status, 200);
    assert.equal(root.headers.etag, tag);
    assert.equal(root.headers['cache-control'], 'no-cache');
    assert.equal(root.headers['content-type'], 'text/html; charset=utf-8');
    assert.deepEqual(root.body, fs.readFileSync(path.join(GAME, 'index.html')));

    const scripts = fs.readdirSync(path.join(GAME, 'js')).filter((n) => n.endsWith('.js'));
    assert.ok(scripts.length > 0);
    for (const name of scripts) {
      const r = await request(PORT, `/js/${name}?v=19`, { agent });
      assert.equal(r.status, 200, name);
      assert.equal(r.headers['content-type'], 'text/javascript; charset=utf-8', name);
      assert.deepEqual(r.body, fs.readFileSync(path.join(GAME, 'js', name)), name);
      assert.equal(r.socket, root.socket, 'the connection is kept alive');
    }

    const part = await request(PORT, '/index.html', { headers: { range: 'bytes=2-5' } });
    assert.equal(part.status, 206);
    assert.equal(part.headers['content-range'], `bytes 2-5/${fs.statSync(path.join(GAME, 'index.html')).size}`);
    assert.deepEqual(part.body, fs.readFileSync(path.join(GAME, 'index.html')).subarray(2, 6));

    const again = await request(PORT, '/nowhere', { headers: { 'if-none-match': tag } });
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
    assert.equal(again.headers['cache-control'], 'no-cache');

    const missing = await request(PORT, '/nowhere.js');
    assert.equal(missing.status, 404);
    assert.equal(missing.headers.etag, tag);
    assert.equal((await request(PORT, '/../../etc/passwd')).status, 400);
    agent.destroy();

    // A request whose body is never read still gets its whole answer before the connection ends.
    const answer = await exchange([`POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 400000\r\n\r\n`, Buffer.alloc(400000, 120)]);
    assert.match(answer, /^HTTP\/1\.1 405 [^]*Allow: GET, HEAD\r\n[^]*\r\n\r\nMethod not allowed\n$/);
    // A request line with an empty version is answered 400, as every other malformed one (not closed unanswered
    // at the end of the header's allowance).
    assert.match(await exchange(['GET / \r\n']), /^HTTP\/1\.1 400 [^]*\r\n\r\nBad request\n$/);

    // A second start finds the port taken by the game: one more window, exit 0 at once; the first serves on.
    // "--serve-only" is looked at only after a successful listen, so it opens a window too.
    for (const args of [[], ['--serve-only']]) {
      const second = start(args);
      assert.equal(await exited(second), 0);
      const runs = await browserRuns(1);
      assert.equal(runs.length, 1);
      assert.equal(runs[0][0], '--app=http://127.0.0.1:47826/');
      assert.equal(runs[0][1], `--user-data-dir=${path.join(dataHome, 'Gelthaven', 'window')}`);
      assert.equal(runs[0][10], '--hide-crash-restore-bubble');
      assert.ok(fs.statSync(path.join(dataHome, 'Gelthaven', 'window')).isDirectory());
      assert.equal((await request(PORT, '/')).status, 200);
    }
    assert.equal(server.exitCode, null);
  } finally {
    server.kill('SIGKILL');
    await exited(server);
    await waitForPortFree(PORT);
  }
});

// Sends `parts` on a connection of its own; resolves to everything the server answered once the connection ends.
function exchange(parts) {
  return new Promise((resolve) => {
    const socket = net.connect(PORT, '127.0.0.1', () => parts.forEach((p) => socket.write(p)));
    let text = '';
    socket.on('data', (d) => { text += d; });
    socket.on('error', () => {});
    socket.on('close', () => resolve(text));
  });
}

// The share of `samples` looks, spread over `ms`, at which some thread of the process was running or waiting to run
// (a thread that spins is always one or the other, however busy the machine is).
async function busyShare(pid, ms = 1000, samples = 50) {
  let busy = 0;
  for (let i = 0; i < samples; i++) {
    const states = fs.readdirSync(`/proc/${pid}/task`).map((task) => {
      const stat = fs.readFileSync(`/proc/${pid}/task/${task}/stat`, 'utf8');
      return stat[stat.lastIndexOf(') ') + 2];
    });
    if (states.includes('R')) busy++;
    await new Promise((r) => setTimeout(r, ms / samples));
  }
  return busy / samples;
}

test('with no descriptors left, accepting pauses instead of spinning and open connections are served on', { skip }, async () => {
  const server = start(['--serve-only']);
  const idle = [];
  try {
    await waitForPort(PORT);
    const agent = new http.Agent({ keepAlive: true, maxSockets: 1 });
    assert.equal((await request(PORT, '/', { agent })).status, 200);
    // Room for a few more descriptors only, then far more connections than that: the rest wait to be accepted.
    const open = fs.readdirSync(`/proc/${server.pid}/fd`).length;
    const limit = spawnSync('prlimit', [`--pid=${server.pid}`, `--nofile=${open + 8}:${open + 8}`]);
    assert.equal(limit.status, 0, String(limit.stderr));
    for (let i = 0; i < 40; i++) {
      idle.push(await new Promise((resolve, reject) => {
        const s = net.connect(PORT, '127.0.0.1', () => resolve(s));
        s.on('error', reject);
      }));
    }
    const end = Date.now() + 10000;
    while (fs.readdirSync(`/proc/${server.pid}/fd`).length < open + 8) {
      assert.ok(Date.now() < end, 'the server never ran out of descriptors');
      await new Promise((r) => setTimeout(r, 25));
    }

    assert.ok(await busyShare(server.pid) < 0.5, 'the server spins while it cannot accept');
    const page = await request(PORT, '/', { agent });
    assert.equal(page.status, 200);
    assert.equal(page.socket, (await request(PORT, '/', { agent })).socket, 'on the connection already open');

    // Descriptors come free again: new connections are accepted.
    idle.forEach((s) => s.destroy());
    agent.destroy();
    assert.equal((await request(PORT, '/')).status, 200);
    assert.equal(server.exitCode, null);
  } finally {
    idle.forEach((s) => s.destroy());
    server.kill('SIGKILL');
    await exited(server);
    await waitForPortFree(PORT);
  }
});

test('a second start opens nothing onto a port held by another program', { skip }, async () => {
  const other = http.createServer((req, res) => res.end('someone else'));
  await new Promise((r) => other.listen(PORT, '127.0.0.1', r));
  try {
    const child = start([]);
    await untilStderr(child, 'in use by another program');
    assert.deepEqual(await browserRuns(0), []);
    child.kill('SIGINT');  // dismisses the box
    assert.equal(await exited(child), 0);
  } finally {
    await new Promise((r) => { other.closeAllConnections(); other.close(r); });
  }
});

test('a browser that ends at once leaves the game served behind a box that gives the address', { skip }, async () => {
  const child = start([]);
  await untilStderr(child, 'The game is open.');
  await untilStderr(child, 'open http://127.0.0.1:47826/ in your web browser');
  assert.equal((await browserRuns(1)).length, 1);
  assert.equal((await request(PORT, '/')).status, 200);
  child.kill('SIGTERM');
  assert.equal(await exited(child), 0);
  await waitForPortFree(PORT);
});

// Wine stays quiet, and its own default-browser helper is switched off so nothing opens on this machine.
const WINE = { WINEDEBUG: '-all', WINEDLLOVERRIDES: 'winebrowser.exe=d' };
const startWindows = (args, extraEnv = {}) => start([WIN_EXE, ...args], { program: 'wine', extraEnv: { ...WINE, ...extraEnv } });

test('the Windows executable serves the same tree with the same tag under wine', { skip: skipWin, timeout: 120000 }, async () => {
  const server = startWindows(['--serve-only']);
  try {
    await waitForPort(PORT, 60000);
    const tag = `"${versionOfTree(GAME)}"`;
    const page = await request(PORT, '/');
    assert.equal(page.status, 200);
    assert.equal(page.headers.etag, tag);
    assert.deepEqual(page.body, fs.readFileSync(path.join(GAME, 'index.html')));
    const part = await request(PORT, '/index.html', { headers: { range: 'bytes=-4' } });
    assert.equal(part.status, 206);
    assert.deepEqual(part.body, page.body.subarray(-4));
    assert.equal((await request(PORT, '/js/', { headers: { 'if-none-match': tag } })).status, 304);

    // A second start ends at once with 0 (no browser in the wine prefix: the default-browser helper is asked).
    assert.equal(await exited(startWindows([]), 60000), 0);
    assert.equal((await request(PORT, '/')).status, 200);
  } finally {
    server.kill('SIGKILL');
    await exited(server);
    await waitForPortFree(PORT);
  }
});

test('the Windows executable carries the six icon images and no manifest or version block', { skip: skipWin }, () => {
  const exe = fs.readFileSync(WIN_EXE);
  const icons = path.resolve(process.env.GH_ICON_DIR || path.join(GAME, '..', '..', 'assetgen-extra'));
  for (const size of [16, 32, 48, 64, 128, 256]) {
    const png = fs.readFileSync(path.join(icons, `icon-${size}.png`));
    assert.ok(exe.indexOf(png) > 0, `icon-${size}.png is in the resources`);
  }
  assert.equal(exe.indexOf(Buffer.from('<assembly')), -1, 'no manifest');
  assert.equal(exe.indexOf(Buffer.from('VS_VERSION_INFO', 'utf16le')), -1, 'no version block');
});

// Starts Xvfb on a free display; resolves to { display, stop() }.
async function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-nolisten', 'tcp', '-screen', '0', '800x600x24'], { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const number = await new Promise((resolve) => xvfb.stdio[3].once('data', (d) => resolve(String(d).trim())));
  return { display: `:${number}`, stop: () => xvfb.kill('SIGTERM') };
}

const windowNames = (display) => spawnSync('xwininfo', ['-root', '-tree'], { env: { ...process.env, DISPLAY: display }, encoding: 'utf8' }).stdout || '';

test('without a browser the Windows executable holds the server behind its message box', { skip: skipWin, timeout: 240000 }, async () => {
  const x = await startXvfb();
  // A wine prefix of its own: wine's desktop process, once started without a display for the tests above,
  // would keep every later window of the default prefix off the screen.
  const prefix = path.join(path.dirname(WIN_EXE), 'wineprefix-display');
  const game = startWindows([], { DISPLAY: x.display, WINEPREFIX: prefix });
  try {
    await waitForPort(PORT, 180000);  // the first run also creates the prefix
    const end = Date.now() + 60000;
    while (!windowNames(x.display).includes('"Gelthaven"')) {
      assert.ok(Date.now() < end, 'no message box titled "Gelthaven"');
      await new Promise((r) => setTimeout(r, 250));
    }
    assert.equal((await request(PORT, '/')).status, 200);
    assert.equal(game.exitCode, null, 'the box keeps the game running');
  } finally {
    game.kill('SIGKILL');
    await exited(game);
    await waitForPortFree(PORT);
    x.stop();
  }
});
