// The flashback film's media as staged: seventeen wide paintings whose lower fifth stays calm for the
// captions, f16 large enough for its close zoom on the right edge, and a score long enough for the film
// with its first war drum struck at 66.36 s (measured from the decoded file); the drawing is repeatable.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { loadImage, createCanvas } from '@napi-rs/canvas';
import { paint } from '../assetgen/famintro/index.mjs';

const DIR = path.resolve(process.env.GH_BUILD || 'build', 'webroot/game/assets/famintro');
const RATE = 44100;

// Mean brightness change between neighbouring pixels in rows [y0, y1) of a grey copy of the picture.
function busyness(grey, w, y0, y1) {
  let sum = 0, n = 0;
  for (let y = y0; y < y1 - 1; y++) {
    for (let x = 0; x < w - 1; x++) {
      const i = y * w + x;
      sum += Math.abs(grey[i] - grey[i + 1]) + Math.abs(grey[i] - grey[i + w]);
      n++;
    }
  }
  return sum / n;
}

test('seventeen paintings at least 1920 wide with a calm lower fifth; f16 twice as wide for its close zoom', async () => {
  for (let i = 1; i <= 17; i++) {
    const file = path.join(DIR, `f${i}.webp`), bytes = fs.readFileSync(file);
    assert.equal(bytes.toString('latin1', 8, 12), 'WEBP', `f${i}`);
    const img = await loadImage(bytes);
    assert.ok(img.width >= 1920 && img.width > img.height, `f${i}: ${img.width} × ${img.height}`);
    if (i === 16) assert.ok(img.width >= 3840, `f16 is ${img.width} wide`);
    const w = 480, h = Math.round((w * img.height) / img.width), c = createCanvas(w, h), ctx = c.getContext('2d');
    ctx.drawImage(img, 0, 0, w, h);
    const px = ctx.getImageData(0, 0, w, h).data, grey = new Float32Array(w * h);
    for (let k = 0; k < w * h; k++) grey[k] = 0.3 * px[4 * k] + 0.59 * px[4 * k + 1] + 0.11 * px[4 * k + 2];
    const low = busyness(grey, w, Math.round(0.82 * h), h), rest = busyness(grey, w, 0, Math.round(0.8 * h));
    assert.ok(low < 0.6 * rest, `f${i}: lower fifth ${low.toFixed(2)} against ${rest.toFixed(2)} above`);
  }
});

test('the score lasts the film and strikes its first war drum at 66.36 s after a hush', () => {
  const raw = execFileSync('ffmpeg', ['-v', 'error', '-i', path.join(DIR, 'score20.mp3'), '-f', 'f32le', '-ac', '1',
    '-ar', String(RATE), 'pipe:1'], { maxBuffer: 1 << 30 });
  const x = new Float32Array(raw.buffer, raw.byteOffset, raw.length >> 2);
  assert.ok(x.length / RATE >= 135.9, `${(x.length / RATE).toFixed(2)} s`);
  const rms = (a, b) => {
    let e = 0;
    for (let i = Math.round(a * RATE); i < Math.round(b * RATE); i++) e += x[i] * x[i];
    return Math.sqrt(e / (Math.round(b * RATE) - Math.round(a * RATE)));
  };
  const hush = rms(65.8, 66.3);
  let onset = null;
  for (let t = 65.8; t < 67; t += 0.001) {
    if (rms(t, t + 0.005) > 6 * hush) { onset = t + 0.005; break; }
  }
  assert.ok(onset !== null && Math.abs(onset - 66.36) < 0.02, `onset at ${onset}`);
  assert.ok(rms(66.36, 67.4) > 8 * hush, 'the drum stands out from the hush');
  assert.ok(rms(0, 19.7) > 2 * hush, 'music before the hush');
});

test('a painting drawn twice gives the same bytes', () => {
  assert.ok(paint('f17').encodeSync('webp', 80).equals(paint('f17').encodeSync('webp', 80)));
});
