// The asset generator's entry: discovers the families (every folder here with an index.mjs, except the
// kit), redraws those whose sources changed, moves each finished family's files into --out (served) and
// --extra (beside the served tree), and writes the contact sheet.
// Usage: node assetgen/index.mjs --out DIR --extra DIR2 [--only fam1,fam2] [--force]
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { missingRequirements } from './requirements.mjs';
import { createFamilyOutput } from './family-output.mjs';
import { familySourceHash } from './source-hash.mjs';
import { contactSheetHtml } from './contact-sheet.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const BASE_PACKAGES = ['@napi-rs/canvas'];

// A failure the run reports by message alone (the CLI prints it and exits non-zero).
export class GeneratorError extends Error {}
const fail = (message) => { throw new GeneratorError(message); };

function argValue(name) {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : undefined;
}

// Family folders in name order.
export function discoverFamilies(dir = HERE) {
  return fs.readdirSync(dir, { withFileTypes: true })
    .filter((e) => e.isDirectory() && e.name !== 'kit' && fs.existsSync(path.join(dir, e.name, 'index.mjs')))
    .map((e) => e.name).sort();
}

// Imports a family's module; the source fingerprint in the URL makes a changed family load afresh even
// within one process.
async function loadFamily(dir, name, hash) {
  try {
    const mod = (await import(`${pathToFileURL(path.join(dir, name, 'index.mjs')).href}?v=${hash}`)).default;
    if (!mod || typeof mod.make !== 'function') fail(`family ${name} does not export { name, make(out) }`);
    return mod;
  } catch (e) {
    if (e.code === 'ERR_MODULE_NOT_FOUND') fail(`family ${name} cannot load: ${e.message.split('\n')[0]} (run ./scripts/setup)`);
    throw e;
  }
}

const readJson = (file) => { try { return JSON.parse(fs.readFileSync(file, 'utf8')); } catch { return null; } };

function moveInto(fromDir, toDir, rels) {
  for (const rel of rels) {
    const to = path.join(toDir, rel);
    fs.mkdirSync(path.dirname(to), { recursive: true });
    fs.renameSync(path.join(fromDir, rel), to);
  }
}

function removeAll(dir, rels) {
  for (const rel of rels) fs.rmSync(path.join(dir, rel), { force: true });
}

function removeEmptyFolders(dir) {
  if (!fs.existsSync(dir)) return;
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    if (!e.isDirectory()) continue;
    const sub = path.join(dir, e.name);
    removeEmptyFolders(sub);
    if (fs.readdirSync(sub).length === 0) fs.rmdirSync(sub);
  }
}

function listFiles(dir, rel = '') {
  if (!fs.existsSync(path.join(dir, rel))) return [];
  return fs.readdirSync(path.join(dir, rel), { withFileTypes: true }).flatMap((e) => {
    const r = rel ? `${rel}/${e.name}` : e.name;
    return e.isDirectory() ? listFiles(dir, r) : [r];
  });
}

// Runs one family into a fresh work folder and, only when it succeeds, swaps its files into place.
async function runFamily(name, family, { outDir, extraDir, stateDir, hash, claimed, log }) {
  const work = path.join(stateDir, 'work', name);
  fs.rmSync(work, { recursive: true, force: true });
  fs.mkdirSync(work, { recursive: true });
  const { out, record } = createFamilyOutput(work);
  const t0 = Date.now();
  try {
    await family.make(out);
  } catch (e) {
    fs.rmSync(work, { recursive: true, force: true });
    fail(`family ${name} failed, its previous files were kept: ${e instanceof GeneratorError ? e.message : e.stack || e}`);
  }
  const made = record();
  for (const rel of made.files) {
    if (claimed.has(rel)) fail(`${rel} is made by both ${claimed.get(rel)} and ${name}`);
  }
  const before = readJson(path.join(stateDir, `${name}.json`));
  if (before) { removeAll(outDir, before.files); removeAll(extraDir, before.extras); }
  moveInto(path.join(work, 'out'), outDir, made.files);
  moveInto(path.join(work, 'extra'), extraDir, made.extras);
  fs.rmSync(work, { recursive: true, force: true });
  fs.writeFileSync(path.join(stateDir, `${name}.json`), JSON.stringify({ hash, ...made }, null, 1));
  log(`assetgen: ${name.padEnd(10)} ${String(made.files.length + made.extras.length).padStart(4)} files  ${((Date.now() - t0) / 1000).toFixed(1)}s`);
  return made;
}

// Runs every family of familiesDir into outDir/extraDir. only: family names to redraw (the others are kept
// as they are when intact); force: redraw even when unchanged. Throws GeneratorError on any failure.
// `include` limits the run to those families (the others are neither made nor loaded); a test that checks a
// few families uses it so it does not make the whole tree.
export async function generate({ familiesDir = HERE, outDir, extraDir, only, include, force = false, log = console.log }) {
  const out = path.resolve(outDir);
  extraDir = path.resolve(extraDir);
  const stateDir = path.join(extraDir, '.state');

  const missingBase = missingRequirements({ packages: BASE_PACKAGES });
  if (missingBase.length) fail(`missing ${missingBase.join(', ')}; nothing was written`);

  const names = discoverFamilies(familiesDir).filter((n) => !include || include.includes(n));
  const hashes = new Map(names.map((name) => [name, familySourceHash(familiesDir, name)]));
  const families = new Map();
  for (const name of names) families.set(name, await loadFamily(familiesDir, name, hashes.get(name)));
  const missing = missingRequirements({
    packages: [...families.values()].flatMap((f) => f.needs?.packages || []),
    programs: [...families.values()].flatMap((f) => f.needs?.programs || []),
  });
  if (missing.length) fail(`missing ${missing.join(', ')}; nothing was written`);

  for (const dir of [out, extraDir, stateDir]) fs.mkdirSync(dir, { recursive: true });
  const claimed = new Map();
  const sheet = [];
  for (const name of names) {
    const hash = hashes.get(name);
    const state = readJson(path.join(stateDir, `${name}.json`));
    const intact = state && state.files.every((r) => fs.existsSync(path.join(out, r))) &&
      state.extras.every((r) => fs.existsSync(path.join(extraDir, r)));
    let made;
    if (intact && ((state.hash === hash && !force) || (only && !only.includes(name)))) {
      made = state;
      log(`assetgen: ${name.padEnd(10)} unchanged`);
    } else {
      made = await runFamily(name, families.get(name), { outDir: out, extraDir, stateDir, hash, claimed, log });
    }
    for (const rel of made.files) claimed.set(rel, name);
    sheet.push({ name, pictures: made.pictures });
  }
  // Files no current family makes (a family was removed or renamed) leave the tree; a run limited to some
  // families leaves the others' files alone.
  if (!include) {
    removeAll(out, listFiles(out).filter((rel) => !claimed.has(rel)));
    for (const f of fs.readdirSync(stateDir)) {
      if (f.endsWith('.json') && !families.has(f.slice(0, -5))) fs.rmSync(path.join(stateDir, f));
    }
  }
  removeEmptyFolders(out);
  fs.rmSync(path.join(stateDir, 'work'), { recursive: true, force: true });
  fs.writeFileSync(path.join(extraDir, 'contact-sheet.html'),
    contactSheetHtml(sheet, { outDir: out, extraDir, sheetDir: extraDir }));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const outDir = argValue('--out');
  if (!outDir) {
    console.error('usage: node assetgen/index.mjs --out DIR --extra DIR2 [--only a,b] [--force]');
    process.exit(2);
  }
  try {
    await generate({
      outDir,
      extraDir: argValue('--extra') || `${outDir.replace(/[\\/]+$/, '')}-extra`,
      only: argValue('--only')?.split(','),
      force: process.argv.includes('--force'),
    });
  } catch (e) {
    console.error(`assetgen: ${e instanceof GeneratorError ? e.message : e.stack || e}`);
    process.exit(1);
  }
}
