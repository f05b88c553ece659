// The cabin's window views in the staged tree: each runs on from its right edge into its left without a
// seam (the step across the wrap is no larger than the steps between neighbouring columns), and the sky
// picture is taller than the airport's, so the cabin can slide it with the altitude.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { loadImage, createCanvas } from '@napi-rs/canvas';

const DIR = path.resolve(process.env.GH_BUILD || 'build', 'webroot/game/assets/plane/tex');

async function pixels(name) {
  const img = await loadImage(fs.readFileSync(path.join(DIR, name)));
  const c = createCanvas(img.width, img.height);
  c.getContext('2d').drawImage(img, 0, 0);
  return { w: img.width, h: img.height, data: c.getContext('2d').getImageData(0, 0, img.width, img.height).data };
}

// The mean colour difference between columns a and b.
function columnStep({ w, h, data }, a, b) {
  let sum = 0;
  for (let y = 0; y < h; y++) for (let k = 0; k < 3; k++) sum += Math.abs(data[(y * w + a) * 4 + k] - data[(y * w + b) * 4 + k]);
  return sum / (h * 3);
}

test('both window views are seamless from the right edge to the left', async () => {
  for (const name of ['win-ground.webp', 'win-sky.webp']) {
    const p = await pixels(name);
    const steps = Array.from({ length: 64 }, (_, i) => columnStep(p, 16 * i + 5, 16 * i + 6)).sort((a, b) => a - b);
    const usual = steps[Math.floor(steps.length * 0.9)];
    const wrap = columnStep(p, p.w - 1, 0);
    assert.ok(wrap <= usual * 1.5 + 2, `${name}: across the wrap ${wrap.toFixed(2)}, between columns ${usual.toFixed(2)}`);
  }
});

test('the sky view is taller than the airport view, both wide strips', async () => {
  const [ground, sky] = await Promise.all([pixels('win-ground.webp'), pixels('win-sky.webp')]);
  assert.ok(ground.w >= 2 * ground.h && sky.w === ground.w && sky.h > ground.h, `${ground.w}×${ground.h}, ${sky.w}×${sky.h}`);
});
