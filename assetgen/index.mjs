// The asset generator's entry: draws every generated file of the served tree into --out.
// Placeholder until the generator is written: it makes nothing.
import fs from 'node:fs';
const i = process.argv.indexOf('--out');
fs.mkdirSync(process.argv[i + 1], { recursive: true });
