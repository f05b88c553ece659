// Finds installed packages and programs, and checks before anything is drawn that every one the families
// declare is present, so a missing one stops the generator with a message that names it.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);

// The installed folder of npm package `name` (found through node_modules, not its exports map), or null.
export function packageDir(name) {
  for (const dir of require.resolve.paths(name) || []) {
    if (fs.existsSync(path.join(dir, name, 'package.json'))) return path.join(dir, name);
  }
  return null;
}

// The path of `file` inside installed package `name`; throws naming the package when it is missing.
export function packageFile(name, file) {
  const dir = packageDir(name);
  const full = dir && path.join(dir, file);
  if (!full || !fs.existsSync(full)) throw new Error(`assetgen: missing ${file} of npm package "${name}" (run ./scripts/setup)`);
  return full;
}

// The packages (npm names) and programs (on PATH) that cannot be found, as readable phrases.
export function missingRequirements({ packages = [], programs = [] }) {
  const missing = [];
  for (const name of new Set(packages)) {
    if (!packageDir(name)) missing.push(`npm package "${name}" (run ./scripts/setup)`);
  }
  for (const name of new Set(programs)) {
    const r = spawnSync(name, ['-version'], { stdio: 'ignore' });
    if (r.error) missing.push(`program "${name}" (run ./scripts/setup)`);
  }
  return missing;
}
