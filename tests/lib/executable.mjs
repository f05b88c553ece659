// Helpers for the tests of the real executable: where it is, the content version computed independently from
// the staged tree, plain HTTP requests, and waiting for a port or a process.
import fs from 'node:fs';
import path from 'node:path';
import net from 'node:net';
import http from 'node:http';
import crypto from 'node:crypto';

export const BUILD = path.resolve(process.env.GH_BUILD || 'build');

// Depth-first walk of webroot/game, each folder's entries in byte order of their names: path and low 32 bits
// of the size, little-endian, into one SHA-256; the first 16 hex characters.
export function versionOfTree(gameDir) {
  const hash = crypto.createHash('sha256');
  const walk = (dir, rel) => {
    const names = fs.readdirSync(dir).sort((a, b) => Buffer.compare(Buffer.from(a), Buffer.from(b)));
    for (const name of names) {
      const full = path.join(dir, name);
      const st = fs.statSync(full);
      if (st.isDirectory()) { walk(full, `${rel}/${name}`); continue; }
      const size = Buffer.alloc(4);
      size.writeUInt32LE(st.size % 2 ** 32);
      hash.update(Buffer.from(`${rel}/${name}`));
      hash.update(size);
    }
  };
  walk(gameDir, 'game');
  return hash.digest('hex').slice(0, 16);
}

// One request; resolves to { status, headers, body (Buffer) }.
export function request(port, pathname, { method = 'GET', headers = {}, agent } = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, path: pathname, method, headers, agent }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks), socket: req.socket }));
    });
    req.on('error', reject);
    req.end();
  });
}

// Resolves once something accepts connections on the port, trying every pollMs.
export async function waitForPort(port, timeoutMs = 10000, pollMs = 25) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const open = await new Promise((resolve) => {
      const s = net.connect(port, '127.0.0.1', () => { s.destroy(); resolve(true); });
      s.on('error', () => resolve(false));
    });
    if (open) return;
    if (Date.now() > end) throw new Error(`nothing listens on ${port}`);
    await new Promise((r) => setTimeout(r, pollMs));
  }
}

// Resolves once nothing accepts connections on the port any more (a killed server under wine lets go late).
export async function waitForPortFree(port, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const open = await new Promise((resolve) => {
      const s = net.connect(port, '127.0.0.1', () => { s.destroy(); resolve(true); });
      s.on('error', () => resolve(false));
    });
    if (!open) return;
    if (Date.now() > end) throw new Error(`${port} is still taken`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// Resolves to the exit code (or signal) of a child, or rejects after the time-out.
export function exited(child, timeoutMs = 10000) {
  return new Promise((resolve, reject) => {
    if (child.exitCode !== null || child.signalCode !== null) { resolve(child.exitCode ?? child.signalCode); return; }
    const timer = setTimeout(() => reject(new Error('the process did not end')), timeoutMs);
    child.on('exit', (code, signal) => { clearTimeout(timer); resolve(code ?? signal); });
  });
}
