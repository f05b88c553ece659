// The fingerprint that decides whether a family is redrawn: its own folder, the folders of the other
// families whose modules it imports (followed on), the shared kit, the runner's own files, the outside files
// its sources.txt lists and the package lock file (tests excluded). Same sources, same fingerprint.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

function hashTree(h, dir, rel = '') {
  const entries = fs.readdirSync(path.join(dir, rel), { withFileTypes: true })
    .sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
  for (const e of entries) {
    const r = rel ? `${rel}/${e.name}` : e.name;
    if (e.isDirectory()) hashTree(h, dir, r);
    else if (e.isFile() && !e.name.endsWith('.test.mjs')) h.update(`${r}\0`).update(fs.readFileSync(path.join(dir, r))).update('\0');
  }
}

// The sibling folders a folder's modules import from ('../chars/render.mjs' → chars), and theirs in turn.
function importedFolders(assetgenDir, family) {
  const seen = new Set([family, 'kit']), order = [], queue = [family];
  while (queue.length) {
    const dir = path.join(assetgenDir, queue.shift());
    const modules = fs.readdirSync(dir, { recursive: true }).filter((f) => f.endsWith('.mjs') && !f.endsWith('.test.mjs'));
    for (const f of modules) {
      for (const [, name] of fs.readFileSync(path.join(dir, f), 'utf8').matchAll(/['"]\.\.\/([\w-]+)\//g)) {
        if (seen.has(name) || !fs.existsSync(path.join(assetgenDir, name))) continue;
        seen.add(name);
        order.push(name);
        queue.push(name);
      }
    }
  }
  return order.sort();
}

export function familySourceHash(assetgenDir, family) {
  const h = crypto.createHash('sha256');
  hashTree(h.update('family\0'), path.join(assetgenDir, family));
  for (const name of importedFolders(assetgenDir, family)) hashTree(h.update(`uses/${name}\0`), path.join(assetgenDir, name));
  if (fs.existsSync(path.join(assetgenDir, 'kit'))) hashTree(h.update('kit\0'), path.join(assetgenDir, 'kit'));
  for (const f of fs.readdirSync(assetgenDir).filter((f) => f.endsWith('.mjs') && !f.endsWith('.test.mjs')).sort()) {
    h.update(`runner/${f}\0`).update(fs.readFileSync(path.join(assetgenDir, f)));
  }
  // Files outside the generator that a family reads (repository paths, one a line, in its sources.txt).
  const listed = path.join(assetgenDir, family, 'sources.txt');
  if (fs.existsSync(listed)) {
    for (const rel of fs.readFileSync(listed, 'utf8').split('\n').map((l) => l.trim()).filter(Boolean)) {
      h.update(`source/${rel}\0`).update(fs.readFileSync(path.join(assetgenDir, '..', rel)));
    }
  }
  const lock = path.join(assetgenDir, '..', 'package-lock.json');
  if (fs.existsSync(lock)) h.update('lock\0').update(fs.readFileSync(lock));
  return h.digest('hex');
}
