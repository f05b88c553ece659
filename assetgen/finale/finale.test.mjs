// The finale's staged pictures against the points the film reads (js/finale/points.js): the city frame's
// three versions differ only where the dome stood and where the House stands, the night picture's size, the
// Menorah's proportions with gold right under every lamp point, and the gate's dark doorway.
// Reads the staged tree of $GH_BUILD (or build/): run after tools/stage.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { loadImage, createCanvas } from '@napi-rs/canvas';
import { POINTS } from './points.mjs';

const ROOT = path.resolve(process.env.GH_BUILD || 'build', 'webroot/game');

async function pixels(rel) {
  const img = await loadImage(fs.readFileSync(path.join(ROOT, 'assets/real', rel)));
  const c = createCanvas(img.width, img.height), ctx = c.getContext('2d');
  ctx.drawImage(img, 0, 0);
  const d = ctx.getImageData(0, 0, img.width, img.height).data;
  return { width: img.width, height: img.height, d, at: (x, y) => { const i = (Math.round(y) * img.width + Math.round(x)) * 4; return [d[i], d[i + 1], d[i + 2], d[i + 3]]; } };
}

// The box holding every pixel where two same-sized pictures differ by more than JPEG noise.
function changedBox(a, b) {
  let x0 = Infinity, y0 = Infinity, x1 = -1, y1 = -1;
  for (let y = 0; y < a.height; y++) for (let x = 0; x < a.width; x++) {
    const i = (y * a.width + x) * 4;
    if (Math.abs(a.d[i] - b.d[i]) + Math.abs(a.d[i + 1] - b.d[i + 1]) + Math.abs(a.d[i + 2] - b.d[i + 2]) > 24) {
      x0 = Math.min(x0, x); y0 = Math.min(y0, y); x1 = Math.max(x1, x); y1 = Math.max(y1, y);
    }
  }
  return { x0, y0, x1, y1 };
}

test('the city frame: the dome gone and the House standing change only their own places', async () => {
  const J = POINTS.jlm, [jlm, bare, house] = await Promise.all(['jlm.jpg', 'jlm_b.jpg', 'jlm_c.jpg'].map(pixels));
  for (const p of [jlm, bare, house]) assert.deepEqual([p.width, p.height], [J.w, J.h]);
  const dome = changedBox(jlm, bare);
  assert.ok(dome.x0 <= J.dome[0] && dome.x1 >= J.dome[0] && dome.y0 <= J.dome[1] && dome.y1 >= J.dome[1], 'the dome stood at its point');
  assert.ok(dome.x1 - dome.x0 < 0.15 * J.w && dome.y0 > 0.1 * J.h && dome.y1 < J.foot[1] + 24, `only the dome changed (${JSON.stringify(dome)})`);
  const standing = changedBox(bare, house), half = J.houseW * J.w / 2;
  assert.ok(standing.x0 >= J.foot[0] - half - 24 && standing.x1 <= J.foot[0] + half + 24, `the House within its width (${JSON.stringify(standing)})`);
  assert.ok(standing.y1 <= J.foot[1] + 24 && standing.y1 >= J.foot[1] - 24, 'the House stands on its foot');
});

test('the Menorah: its proportions and gold just under every lamp point; the gate\'s doorway is dark', async () => {
  const M = POINTS.menorah, m = await pixels('menorah7.webp');
  assert.ok(Math.abs(m.width / m.height - M.aspect) < 0.01, `aspect ${m.width}:${m.height}`);
  for (const f of M.lamps) {
    const [r, g, b, a] = m.at(f * m.width, M.lampY * m.height + 0.02 * m.height);
    assert.ok(a > 200 && r > 150 && r > b + 60, `gold under the lamp at ${f}: ${[r, g, b, a]}`);
  }
  const G = POINTS.gate, gate = await pixels('gate.jpg');
  const [r, g, b] = gate.at(G.foot[0] * gate.width, (G.clip[1] + G.clip[3]) / 2 * gate.height);
  assert.ok(r + g + b < 200, `the doorway is dark (${[r, g, b]})`);
  const night = await pixels('menbg2.jpg');
  assert.deepEqual([night.width, night.height], [POINTS.night.w, POINTS.night.h]);
});
