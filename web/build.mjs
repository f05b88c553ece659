// Builds the page's part of the served tree: index.html, and each classic script the page lists bundled
// from its ES-module sources into one immediately-run function that publishes only its globals.
// Usage: node web/build.mjs --out DIR
import * as esbuild from 'esbuild';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const WEB = path.dirname(fileURLToPath(import.meta.url));

// Served script → entry module. The order is the page's load order.
export const CLASSIC_SCRIPTS = [
  ['js/faces.js', 'faces.js'],
  ['js/songs.js', 'songs/index.js'],
  ['js/audio.js', 'audio/index.js'],
  ['js/input.js', 'input/index.js'],
  ['js/levels.js', 'levels/index.js'],
  ['js/rooms.js', 'rooms/index.js'],
  ['js/game.js', 'game/main.js'],
];

// Files served as they are: [served path, source path].
export const STATIC_FILES = [
  ['index.html', 'index.html'],
];

// The visited places' ES modules are served as they are: web/places/<p> becomes js/<p>
// (web/places/yeshiva/class.js → js/yeshiva/class.js). Tests and notes beside them stay out.
const PLACES = 'places';
function placeModules() {
  const out = [];
  const walk = (rel) => {
    const dir = path.join(WEB, PLACES, rel);
    if (!fs.existsSync(dir)) return;
    for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
      const r = rel ? `${rel}/${e.name}` : e.name;
      if (e.isDirectory()) walk(r);
      else if (e.name.endsWith('.js')) out.push([`js/${r}`, `${PLACES}/${r}`]);
    }
  };
  walk('');
  return out;
}

function outDir() {
  const i = process.argv.indexOf('--out');
  if (i < 0 || !process.argv[i + 1]) throw new Error('web/build.mjs: --out DIR is required');
  return path.resolve(process.argv[i + 1]);
}

function writeIfChanged(file, bytes) {
  if (fs.existsSync(file) && fs.readFileSync(file).equals(bytes)) return;
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, bytes);
}

async function main() {
  const out = outDir();
  const made = new Set();
  for (const [served, entry] of CLASSIC_SCRIPTS) {
    const r = await esbuild.build({
      entryPoints: [path.join(WEB, entry)],
      bundle: true,
      format: 'iife',
      target: 'es2020',
      charset: 'utf8',
      legalComments: 'none',
      write: false,
      logLevel: 'warning',
    });
    writeIfChanged(path.join(out, served), Buffer.from(r.outputFiles[0].contents));
    made.add(served);
  }
  for (const [served, src] of [...STATIC_FILES, ...placeModules()]) {
    writeIfChanged(path.join(out, served), fs.readFileSync(path.join(WEB, src)));
    made.add(served);
  }
  // Leave nothing behind from an earlier build that this one no longer makes.
  const walk = (rel) => fs.readdirSync(path.join(out, rel), { withFileTypes: true }).forEach((e) => {
    const r = rel ? `${rel}/${e.name}` : e.name;
    if (e.isDirectory()) walk(r);
    else if (!made.has(r)) fs.rmSync(path.join(out, r));
  });
  if (fs.existsSync(out)) walk('');
}

main().catch((e) => { console.error(e.message || e); process.exit(1); });
