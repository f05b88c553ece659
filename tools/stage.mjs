// Assembles the served tree: runs the asset generator and the page bundler into their own output folders,
// then mirrors both into <build>/webroot/game/ (copying only changed files, removing stale ones) and writes
// <build>/webroot/tree.txt, the listing the executable's embedding step depends on.
// Usage: node tools/stage.mjs [--build DIR]   (default: $GH_BUILD or "build")
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

function argValue(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 && process.argv[i + 1] ? process.argv[i + 1] : fallback;
}

// Every file below dir, as forward-slash paths relative to it, in byte order.
export function listFiles(dir) {
  const out = [];
  const walk = (rel) => {
    for (const e of fs.readdirSync(path.join(dir, rel), { withFileTypes: true })) {
      const r = rel ? `${rel}/${e.name}` : e.name;
      if (e.isDirectory()) walk(r);
      else if (e.isFile()) out.push(r);
    }
  };
  if (fs.existsSync(dir)) walk('');
  return out.sort((a, b) => Buffer.compare(Buffer.from(a), Buffer.from(b)));
}

function run(step, script, args) {
  console.log(`stage: ${step}`);
  const r = spawnSync(process.execPath, [path.join(ROOT, script), ...args], { stdio: 'inherit', cwd: ROOT });
  if (r.status !== 0) {
    console.error(`stage: ${step} failed; the served tree was left as it was`);
    process.exit(r.status || 1);
  }
}

function sameBytes(a, b) {
  const sa = fs.statSync(a), sb = fs.statSync(b, { throwIfNoEntry: false });
  return sb && sa.size === sb.size && fs.readFileSync(a).equals(fs.readFileSync(b));
}

// Mirrors the union of the source folders into dest; a path made by two sources is an error.
export function mirror(sources, dest) {
  const owner = new Map();
  for (const src of sources) {
    for (const rel of listFiles(src)) {
      if (owner.has(rel)) throw new Error(`stage: ${rel} is made by both ${owner.get(rel)} and ${src}`);
      owner.set(rel, src);
    }
  }
  let copied = 0, removed = 0;
  for (const rel of listFiles(dest)) {
    if (!owner.has(rel)) { fs.rmSync(path.join(dest, rel)); removed++; }
  }
  for (const [rel, src] of owner) {
    const from = path.join(src, rel), to = path.join(dest, rel);
    if (sameBytes(from, to)) continue;
    fs.mkdirSync(path.dirname(to), { recursive: true });
    fs.copyFileSync(from, to);
    copied++;
  }
  removeEmptyFolders(dest);
  return { files: owner.size, copied, removed };
}

function removeEmptyFolders(dir) {
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    if (!e.isDirectory()) continue;
    const sub = path.join(dir, e.name);
    removeEmptyFolders(sub);
    if (fs.readdirSync(sub).length === 0) fs.rmdirSync(sub);
  }
}

// The listing changes whenever a file is added, removed, resized or rewritten, and only then.
function writeListing(dest, listing) {
  const text = listFiles(dest).map((rel) => {
    const st = fs.statSync(path.join(dest, rel));
    return `${rel}\t${st.size}\t${Math.floor(st.mtimeMs)}`;
  }).join('\n') + '\n';
  if (fs.existsSync(listing) && fs.readFileSync(listing, 'utf8') === text) return;
  fs.writeFileSync(listing, text);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const build = path.resolve(ROOT, argValue('--build', process.env.GH_BUILD || 'build'));
  const gen = path.join(build, 'assetgen-out'), web = path.join(build, 'web-out');
  const dest = path.join(build, 'webroot', 'game');
  // --extra receives what the generator makes beside the served tree: the contact sheet, the Windows icon images.
  run('asset generator', 'assetgen/index.mjs', ['--out', gen, '--extra', path.join(build, 'assetgen-extra')]);
  run('page bundle', 'web/build.mjs', ['--out', web]);
  fs.mkdirSync(dest, { recursive: true });
  const r = mirror([gen, web], dest);
  writeListing(dest, path.join(build, 'webroot', 'tree.txt'));
  console.log(`stage: ${r.files} files in ${path.relative(ROOT, dest)} (${r.copied} copied, ${r.removed} removed)`);
}
