// The generator's runner on small fixture families: discovery, incremental skip, failures that keep the
// previous files, missing packages, stale files and unsafe paths.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import { generate } from './index.mjs';

const canvasUrl = pathToFileURL(createRequire(import.meta.url).resolve('@napi-rs/canvas')).href;

function fixture() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'assetgen-runner-'));
  const families = path.join(root, 'families');
  const family = (name, body) => {
    fs.mkdirSync(path.join(families, name), { recursive: true });
    fs.writeFileSync(path.join(families, name, 'index.mjs'),
      `import { createCanvas } from '${canvasUrl}';\n${body}`);
  };
  family('alpha', `export default { name: 'alpha', async make(out) {
    const c = createCanvas(8, 4); c.getContext('2d').fillRect(0, 0, 4, 4);
    out.picture('assets/a.png', c, { format: 'png' });
    out.file('assets/a.txt', Buffer.from('alpha'));
  } };`);
  family('beta', `export default { name: 'beta', async make(out) {
    out.file('b/one.txt', Buffer.from('one'));
    out.extra('icon-16.png', Buffer.from('x'));
  } };`);
  fs.mkdirSync(path.join(families, 'kit'));
  fs.writeFileSync(path.join(families, 'kit', 'index.mjs'), 'export default {};');
  fs.mkdirSync(path.join(families, 'notafamily'));
  const logs = [];
  const run = (opts = {}) => generate({
    familiesDir: families, outDir: path.join(root, 'out'), extraDir: path.join(root, 'extra'),
    log: (line) => logs.push(line), ...opts,
  });
  const read = (rel) => fs.readFileSync(path.join(root, 'out', rel), 'utf8');
  return { root, families, family, run, logs, read };
}

test('runs every discovered family, then skips the unchanged ones', async () => {
  const f = fixture();
  await f.run();
  assert.equal(f.read('assets/a.txt'), 'alpha');
  assert.equal(f.read('b/one.txt'), 'one');
  assert.ok(fs.existsSync(path.join(f.root, 'extra', 'icon-16.png')));
  const sheet = fs.readFileSync(path.join(f.root, 'extra', 'contact-sheet.html'), 'utf8');
  assert.match(sheet, /assets\/a\.png<br><b>8×4<\/b>/);
  assert.match(sheet, /src="\.\.\/out\/assets\/a\.png"/);

  f.logs.length = 0;
  f.family('beta', `export default { name: 'beta', async make(out) { out.file('b/two.txt', Buffer.from('two')); } };`);
  await f.run();
  assert.deepEqual(f.logs.map((l) => l.split(/\s+/).slice(1, 3).join(' ')), ['alpha unchanged', 'beta 1']);
  assert.ok(!fs.existsSync(path.join(f.root, 'out', 'b', 'one.txt')), 'the old output of a redrawn family is gone');
  assert.ok(!fs.existsSync(path.join(f.root, 'extra', 'icon-16.png')));
  // The sheet still shows the skipped family's pictures.
  assert.match(fs.readFileSync(path.join(f.root, 'extra', 'contact-sheet.html'), 'utf8'), /assets\/a\.png/);

  // A family that draws with another family's modules is redrawn when those change.
  f.family('gamma', `import { WORD } from '../alpha/word.mjs';
    export default { name: 'gamma', async make(out) { out.file('g.txt', Buffer.from(WORD)); } };`);
  fs.writeFileSync(path.join(f.families, 'alpha', 'word.mjs'), "export const WORD = 'first';");
  await f.run();
  fs.writeFileSync(path.join(f.families, 'alpha', 'word.mjs'), "export const WORD = 'second';");
  f.logs.length = 0;
  await f.run();
  assert.deepEqual(f.logs.map((l) => l.split(/\s+/).slice(1, 3).join(' ')), ['alpha 2', 'beta unchanged', 'gamma 1']);
  fs.rmSync(path.join(f.families, 'gamma'), { recursive: true });
  await f.run();

  fs.rmSync(path.join(f.root, 'out', 'assets', 'a.txt'));
  f.logs.length = 0;
  await f.run();
  assert.equal(f.read('assets/a.txt'), 'alpha', 'a family with a missing output is redrawn');
});

test('a failing family keeps its previous files and leaves no partial ones', async () => {
  const f = fixture();
  await f.run();
  f.family('beta', `export default { name: 'beta', async make(out) {
    out.file('b/half.txt', Buffer.from('half')); throw new Error('pen broke');
  } };`);
  await assert.rejects(f.run(), /family beta failed.*pen broke/s);
  assert.equal(f.read('b/one.txt'), 'one');
  assert.ok(!fs.existsSync(path.join(f.root, 'out', 'b', 'half.txt')));
});

test('a missing package or program stops the run by name before anything is written', async (t) => {
  for (const [needs, named] of [
    [{ packages: ['gelthaven-no-such-package'] }, /npm package "gelthaven-no-such-package"/],
    [{ programs: ['gelthaven-no-such-program'] }, /program "gelthaven-no-such-program"/],
  ]) {
    await t.test(named.source, async () => {
      const f = fixture();
      f.family('gamma', `export default { name: 'gamma', needs: ${JSON.stringify(needs)}, async make() {} };`);
      await assert.rejects(f.run(), named);
      assert.ok(!fs.existsSync(path.join(f.root, 'out')), 'nothing was written');
    });
  }
});

test('files of a removed family leave the tree', async () => {
  const f = fixture();
  await f.run();
  fs.rmSync(path.join(f.families, 'beta'), { recursive: true });
  await f.run();
  assert.ok(!fs.existsSync(path.join(f.root, 'out', 'b')));
  assert.equal(f.read('assets/a.txt'), 'alpha');
});

test('rejects two families writing one path, and paths that leave the tree', async (t) => {
  for (const [body, message] of [
    [`out.file('assets/a.txt', Buffer.from('again'));`, /assets\/a\.txt is made by both alpha and gamma/],
    [`out.file('../escape.txt', Buffer.from('x'));`, /not a plain relative path/],
    [`out.file('/abs.txt', Buffer.from('x'));`, /not a plain relative path/],
    [`out.file('x.txt', Buffer.from('1')); out.file('x.txt', Buffer.from('2'));`, /written twice/],
  ]) {
    await t.test(body, async () => {
      const f = fixture();
      f.family('gamma', `export default { name: 'gamma', async make(out) { ${body} } };`);
      await assert.rejects(f.run(), message);
      assert.ok(!fs.existsSync(path.join(f.root, 'escape.txt')));
    });
  }
});
