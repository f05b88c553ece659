// Malformed requests, randomized from a fixed seed, against the server built with AddressSanitizer and
// UBSan over a small fixture tree: it must not crash, and must answer normally afterwards.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import readline from 'node:readline';
import { BUILD, request, exited } from './lib/executable.mjs';

const SERVER = path.join(BUILD, 'gh_fixture_server');
const skip = fs.existsSync(SERVER) ? false : `${SERVER} is not built`;

function seeded(seed) {
  let s = seed;
  return () => (s = (s * 16807) % 2147483647) / 2147483647;
}

// Request builders, each named for the fault it carries; `r` is the random source.
const pick = (r, list) => list[Math.floor(r() * list.length)];
const garbage = (r, n) => Buffer.from(Array.from({ length: n }, () => Math.floor(r() * 256)));
const TARGETS = ['/', '/index.html', '/js/game.js?v=1', '/assets/film/clip.mp4', '/%2e%2e/x', '/%zz', '/a%00b',
  '/..\\..\\x', '//', '/' + 'a'.repeat(5000), '*', 'http://127.0.0.1/', ''];
const FAULTS = {
  truncatedLine: (r) => `GET ${pick(r, TARGETS)} HTTP/1.1\r\nHost: x\r\n`.slice(0, Math.floor(r() * 30)),
  hugeHeader: (r) => `GET / HTTP/1.1\r\nHost: x\r\nX-Big: ${'y'.repeat(1000 + Math.floor(r() * 200000))}\r\n\r\n`,
  manyHeaders: (r) => `GET / HTTP/1.1\r\n${'A: b\r\n'.repeat(100 + Math.floor(r() * 5000))}\r\n`,
  badRange: (r) => `GET /assets/film/clip.mp4 HTTP/1.1\r\nHost: x\r\nRange: ${pick(r, ['bytes=', 'bytes=-', 'bytes=5-1',
    'bytes=99999999999999999999999-', 'bytes=-99999999999999999999', 'bytes=0-0,0-0,0-0', 'bytes=19999-', 'bytes=-0',
    'bytes=\u00ff-1', 'bytes=1-2-3', '=', ''])}\r\nIf-Range: ${pick(r, ['"x"', 'W/"y"', '', '"'])}\r\n\r\n`,
  badConditional: (r) => `GET ${pick(r, TARGETS)} HTTP/1.1\r\nHost: x\r\nIf-None-Match: ${pick(r, ['"', 'W/', ',,,', '*, "a"',
    'W/"a", junk', '"'.repeat(3000)])}\r\n\r\n`,
  garbageMethod: (r) => Buffer.concat([garbage(r, 1 + Math.floor(r() * 20)), Buffer.from(` ${pick(r, TARGETS)} HTTP/1.1\r\n\r\n`)]),
  garbageBytes: (r) => garbage(r, 1 + Math.floor(r() * 4000)),
  badVersion: (r) => `GET / ${pick(r, ['HTTP/9.9', 'HTTP/1', 'HTTP/', 'http/1.1', 'HTTP/1.1 x', ''])}\r\n\r\n`,
  bodies: (r) => `${pick(r, ['POST', 'GET', 'PUT'])} / HTTP/1.1\r\nHost: x\r\n${pick(r, ['Content-Length: 5', 'Content-Length: -1',
    'Content-Length: 99999999999999999999', 'Transfer-Encoding: chunked', 'Content-Length: 1\r\nContent-Length: 2'])}\r\n\r\nab`,
  pipelined: (r) => `GET / HTTP/1.1\r\nHost: x\r\n\r\n`.repeat(1 + Math.floor(r() * 50)) + 'GET /js/game.js HTTP/1.0\r\n\r\n',
  controlChars: (r) => `GET /${garbage(r, 10).toString('latin1')} HTTP/1.1\r\nHost: \x00\x7f\r\n\r\n`,
};

// Sends one faulty request and ends the connection in a random way: at once, half-open, or after the answer.
function sendOne(port, r) {
  const fault = pick(r, Object.keys(FAULTS));
  const payload = FAULTS[fault](r);
  const ending = pick(r, ['destroy', 'halfOpen', 'wait']);
  return new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1', () => {
      socket.write(payload);
      if (ending === 'destroy') socket.destroy();
      else if (ending === 'halfOpen') socket.end();
    });
    socket.on('data', () => {});
    socket.on('error', () => {});
    socket.on('close', () => resolve(fault));
    socket.setTimeout(300, () => socket.destroy());
  });
}

test('malformed requests neither crash the sanitized server nor stop it answering', { skip, timeout: 300000 }, async () => {
  const server = spawn(SERVER, [], { stdio: ['pipe', 'pipe', 'pipe'], env: { ...process.env, ASAN_OPTIONS: 'detect_leaks=0' } });
  let stderr = '';
  server.stderr.on('data', (d) => { stderr += d; });
  const port = Number(await new Promise((resolve) => readline.createInterface({ input: server.stdout }).once('line', resolve)));
  try {
    const r = seeded(20231207);
    const seen = new Set();
    for (let round = 0; round < 40; round++) {
      const faults = await Promise.all(Array.from({ length: 25 }, () => sendOne(port, r)));
      faults.forEach((f) => seen.add(f));
      assert.equal(server.exitCode, null, stderr);
    }
    assert.equal(seen.size, Object.keys(FAULTS).length);

    const page = await request(port, '/');
    assert.equal(page.status, 200);
    assert.equal(page.body.toString(), fs.readFileSync(new URL('../launcher/tests/fixture/game/index.html', import.meta.url), 'utf8'));
    const part = await request(port, '/assets/film/clip.mp4', { headers: { range: 'bytes=-3' } });
    assert.equal(part.status, 206);
    assert.equal(part.body.toString(), 'fff');
  } finally {
    server.stdin.end();
    assert.equal(await exited(server), 0, stderr);
    assert.doesNotMatch(stderr, /AddressSanitizer|runtime error/);
  }
});
