// The real build/gelthaven on the game's port: serving over real HTTP, the second start, the holding box.
// Every test here needs port 47826, so they run one after another in this one file.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import http from 'node:http';
import { BUILD, versionOfTree, request, waitForPort, exited } from './lib/executable.mjs';

const EXE = path.join(BUILD, 'gelthaven');
const GAME = path.join(BUILD, 'webroot', 'game');
const PORT = 47826;
const skip = fs.existsSync(EXE) ? false : `${EXE} is not built`;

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
function start(args) {
  const child = spawn(EXE, args, { env, stdio: ['ignore', 'ignore', 'pipe'] });
  child.stderrText = '';
  child.stderr.on('data', (d) => { child.stderrText += d; });
  running.add(child);
  child.on('exit', () => running.delete(child));
  return child;
}
// The argument lists the fake browser was started with since the last call; waits for `expected` of them
// (a second start does not wait for the browser it starts).
async function browserRuns(expected) {
  const end = Date.now() + 10000;
  while (expected && !fs.existsSync(argsFile) && Date.now() < end) await new Promise((r) => setTimeout(r, 25));
  if (!fs.existsSync(argsFile)) return [];
  const runs = fs.readFileSync(argsFile, 'utf8').split('\0').slice(0, -1);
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

test('a browser that ends at once leaves the game served behind a box', { skip }, async () => {
  const child = start([]);
  await untilStderr(child, 'The game is open.');
  assert.equal((await browserRuns(1)).length, 1);
  assert.equal((await request(PORT, '/')).status, 200);
  child.kill('SIGTERM');
  assert.equal(await exited(child), 0);
});
