// Serves the level-drawing page beside the staged tree (bench.html with the harness instead of the main
// script); used by the level screenshots and the frame-cost benchmark.
import * as esbuild from 'esbuild';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveTree } from './lib/static-server.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));

// Serves the staged tree of $GH_BUILD (build/ by default) with bench.html added beside it; resolves to
// {url, close()} where url opens that page.
export async function serveLevelPage() {
  const build = process.env.GH_BUILD || 'build';
  const root = path.resolve(build, 'webroot/game');
  if (!fs.existsSync(path.join(root, 'index.html'))) {
    throw new Error(`no staged tree in ${root}: run GH_BUILD=${build} node tools/stage.mjs`);
  }
  const bundle = await esbuild.build({
    entryPoints: [path.join(HERE, 'render-harness-page.js')], bundle: true, format: 'iife', target: 'es2020',
    charset: 'utf8', write: false, logLevel: 'warning',
  });
  const html = fs.readFileSync(path.join(root, 'index.html'), 'utf8').replace(/js\/game\.js(\?v=\d+)?/, 'js/level-harness.js');
  const server = await serveTree(root, { '/bench.html': html, '/js/level-harness.js': bundle.outputFiles[0].contents });
  return { url: `${server.url}bench.html`, close: server.close };
}
