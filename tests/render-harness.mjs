// Serves the game's page with a harness script in place of its main one, beside the staged tree: the
// level-drawing page (used by the level screenshots and the frame-cost benchmark) and any other a test
// bundles for itself.
import * as esbuild from 'esbuild';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveTree } from './lib/static-server.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));

// Serves the staged tree of $GH_BUILD (build/ by default) with `<name>.html` added beside it: index.html
// running the bundle esbuild makes with `options` (an entry point or stdin) instead of js/game.js. Resolves
// to {url, close()} where url opens that page.
export async function serveHarnessPage(name, options) {
  const build = process.env.GH_BUILD || 'build';
  const root = path.resolve(build, 'webroot/game');
  if (!fs.existsSync(path.join(root, 'index.html'))) {
    throw new Error(`no staged tree in ${root}: run GH_BUILD=${build} node tools/stage.mjs`);
  }
  const bundle = await esbuild.build({
    bundle: true, format: 'iife', charset: 'utf8', write: false, logLevel: 'warning', ...options,
  });
  const script = `js/${name}-harness.js`;
  const html = fs.readFileSync(path.join(root, 'index.html'), 'utf8').replace(/js\/game\.js(\?v=\d+)?/, script);
  const server = await serveTree(root, { [`/${name}.html`]: html, [`/${script}`]: bundle.outputFiles[0].contents });
  return { url: `${server.url}${name}.html`, close: server.close };
}

// The level-drawing page: every level drawn by tests/render-harness-page.js.
export const serveLevelPage = () => serveHarnessPage('bench', {
  entryPoints: [path.join(HERE, 'render-harness-page.js')], target: 'es2020',
});
