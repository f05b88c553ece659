// Puts the level-drawing page beside the staged tree (bench.html with the harness instead of the main
// script) and serves it; used by the level screenshots and the frame-cost benchmark.
import * as esbuild from 'esbuild';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveTree } from './lib/static-server.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));

// Serves the staged tree of $GH_BUILD (build-render by default) with bench.html added; resolves to
// {url, close()} where url opens that page.
export async function serveLevelPage() {
  const root = path.resolve(process.env.GH_BUILD || 'build-render', 'webroot/game');
  if (!fs.existsSync(path.join(root, 'index.html'))) {
    throw new Error(`no staged tree in ${root}: run GH_BUILD=${process.env.GH_BUILD || 'build-render'} node tools/stage.mjs`);
  }
  await esbuild.build({
    entryPoints: [path.join(HERE, 'render-harness-page.js')], bundle: true, format: 'iife', target: 'es2020',
    charset: 'utf8', outfile: path.join(root, 'js/level-harness.js'), logLevel: 'warning',
  });
  const html = fs.readFileSync(path.join(root, 'index.html'), 'utf8').replace(/js\/game\.js(\?v=\d+)?/, 'js/level-harness.js');
  fs.writeFileSync(path.join(root, 'bench.html'), html);
  const server = await serveTree(root);
  return { url: `${server.url}bench.html`, close: server.close };
}
