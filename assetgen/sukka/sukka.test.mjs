// The rooftop sukkah's media in the staged tree held against what the place reads: the two skyline halves
// join at both edges without a seam and meet the sky dome above and the ground disc below; every seated
// picture and deco cell against the manifest; the song is sixteen bars at 120 beats a minute and holds its
// level over the point where it loops.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { loadImage, createCanvas } from '@napi-rs/canvas';
import { readAudio, RATE } from '../kit/music.mjs';

const DIR = path.resolve(process.env.GH_BUILD || 'build', 'webroot/game/assets/sukka');
const manifest = JSON.parse(fs.readFileSync(path.join(DIR, 'sukka.json'), 'utf8'));

async function picture(name) {
  const img = await loadImage(fs.readFileSync(path.join(DIR, name)));
  const c = createCanvas(img.width, img.height);
  c.getContext('2d').drawImage(img, 0, 0);
  const { data } = c.getContext('2d').getImageData(0, 0, img.width, img.height);
  const px = (x, y) => data.subarray((y * img.width + x) * 4, (y * img.width + x) * 4 + 4);
  const rowOpaque = (y) => { for (let x = 0; x < img.width; x++) if (px(x, y)[3] > 8) return true; return false; };
  return { width: img.width, height: img.height, px, rowOpaque };
}

// Mean colour difference between column xa of a and column xb of b.
function columnGap(a, xa, b, xb) {
  let s = 0;
  for (let y = 0; y < a.height; y++) {
    const p = a.px(xa, y), q = b.px(xb, y);
    s += Math.abs(p[0] - q[0]) + Math.abs(p[1] - q[1]) + Math.abs(p[2] - q[2]);
  }
  return s / a.height;
}

test('the skyline halves join at both edges like neighbouring columns inside them, and fade into dome and ground', async () => {
  const w = await picture('sky-w.webp'), e = await picture('sky-e.webp');
  assert.deepEqual([e.width, e.height], [w.width, w.height]);
  const aspect = w.width / w.height;
  assert.ok(aspect >= 2.5 && aspect <= 3, `aspect ${aspect}`);
  // what a step between neighbouring columns looks like inside a half (the city's busiest stretch)
  const inner = [];
  for (let x = 100; x < w.width - 100; x += 97) inner.push(columnGap(w, x, w, x + 1), columnGap(e, x, e, x + 1));
  const typical = inner.sort((p, q) => p - q)[Math.floor(inner.length * 0.9)];
  for (const [name, gap] of [['west → east', columnGap(w, w.width - 1, e, 0)], ['east → west', columnGap(e, e.width - 1, w, 0)]]) {
    assert.ok(gap <= typical + 3, `${name}: join ${gap.toFixed(1)} against ${typical.toFixed(1)} inside`);
  }
  const near = (p, hex) => Math.abs(p[0] - parseInt(hex.slice(1, 3), 16)) + Math.abs(p[1] - parseInt(hex.slice(3, 5), 16)) + Math.abs(p[2] - parseInt(hex.slice(5, 7), 16)) < 30;
  for (const half of [w, e]) {
    assert.ok(near(half.px(half.width >> 2, 0), '#6494c6'), 'top row is the dome colour');
    assert.ok(near(half.px(half.width >> 2, half.height - 1), '#4a4640'), 'bottom row is the ground colour');
  }
  assert.equal(manifest.horizon, 0.69);
});

test('each seated picture matches its manifest entry: aspect, tight crop, the head over an opaque pixel on its side', async () => {
  const ids = Object.keys(manifest.people);
  assert.equal(ids.length, 20);
  for (const id of ids) {
    const m = manifest.people[id];
    const p = await picture(`people/${id}.webp`);
    assert.ok(Math.abs(p.width / p.height - m.ratio) < 0.01, `${id} aspect`);
    assert.ok(p.rowOpaque(0) && p.rowOpaque(p.height - 1), `${id} crop`);
    assert.ok(p.px(Math.round(m.head * (p.width - 1)), Math.round(m.headY * (p.height - 1)))[3] > 200, `${id} head point`);
    assert.ok(m.look === 'left' ? m.head > 0.5 : m.head < 0.5, `${id} looks ${m.look}, head at ${m.head}`);
  }
  assert.deepEqual(ids.filter((id) => manifest.people[id].look === 'left').sort(), ['luzzi', 'luzzio', 'yarni', 'yarnio']);
});

test('every deco item lies inside the sheet and has something drawn in its cell', async () => {
  const { w, h, items } = manifest.deco;
  const sheet = await picture('deco.webp');
  assert.deepEqual([sheet.width, sheet.height], [w, h]);
  for (const [id, c] of Object.entries(items)) {
    assert.ok(c.x >= 0 && c.y >= 0 && c.x + c.w <= w && c.y + c.h <= h, id);
    let opaque = 0;
    for (let y = c.y; y < c.y + c.h; y += 4) for (let x = c.x; x < c.x + c.w; x += 4) if (sheet.px(x, y)[3] > 128) opaque++;
    assert.ok(opaque > 40, `${id} is drawn (${opaque})`);
  }
});

test('the song is exactly sixteen bars at 120 beats a minute, so its beat lines up from 0 s on every repeat', () => {
  assert.equal(manifest.bpm, 120);
  const r = spawnSync('ffprobe', ['-v', 'error', '-show_entries', 'format=duration', '-of', 'csv=p=0', path.join(DIR, 'vesamachta.mp3')]);
  const seconds = Number(r.stdout.toString());
  assert.ok(Math.abs(seconds - 32) < 0.05, `duration ${seconds}`);
});

test('the song keeps its level over its loop point: no 250 ms around the seam is 6 dB under its usual level', async () => {
  const [l, r] = await readAudio(path.join(DIR, 'vesamachta.mp3'));
  const n = l.length, w = Math.round(0.25 * RATE), hop = Math.round(0.05 * RATE);
  // the level of the 250 ms from sample s on, read round the loop as it plays
  const level = (s) => {
    let e = 0;
    for (let i = 0; i < w; i++) { const k = (s + i) % n; e += l[k] * l[k] + r[k] * r[k]; }
    return 10 * Math.log10(e / (2 * w) + 1e-12);
  };
  const usual = [];
  for (let s = 0; s + w <= n; s += hop) usual.push(level(s));
  const median = usual.sort((a, b) => a - b)[usual.length >> 1];
  for (let s = n - RATE; s < n + RATE - w; s += hop) {
    assert.ok(level(s) > median - 6, `${((s % n) / RATE).toFixed(2)} s: ${level(s).toFixed(1)} dB against ${median.toFixed(1)}`);
  }
});
