// The classroom's media in the staged tree held against what the place reads: every cut-out against its
// manifest entry (aspect, tight crop, size band), the teacher's still and films (alpha, 2:3, H.264 Main
// level 3.0 and VP9, 480 × 720), the lesson (long enough for its subtitles, speech loudness in band, peaks
// low enough for the place's gain) and the mouth (open while he speaks, shut in his pauses).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { loadImage, createCanvas } from '@napi-rs/canvas';
import { floorTile, wallTile, ceilingTile } from './surfaces.mjs';

const DIR = path.resolve(process.env.GH_BUILD || 'build', 'webroot/game/assets/yeshiva');
const manifest = JSON.parse(fs.readFileSync(path.join(DIR, 'class.json'), 'utf8'));

async function picture(name) {
  const img = await loadImage(fs.readFileSync(path.join(DIR, name)));
  const c = createCanvas(img.width, img.height);
  c.getContext('2d').drawImage(img, 0, 0);
  const { data } = c.getContext('2d').getImageData(0, 0, img.width, img.height);
  const alpha = (x, y) => data[(y * img.width + x) * 4 + 3];
  const rowOpaque = (y) => { for (let x = 0; x < img.width; x++) if (alpha(x, y) > 8) return true; return false; };
  return { width: img.width, height: img.height, alpha, rowOpaque };
}

const probe = (file) => JSON.parse(spawnSync('ffprobe', ['-v', 'error', '-show_streams', '-show_format', '-of', 'json',
  path.join(DIR, file)]).stdout.toString());

test('every cut-out matches its manifest entry and is cropped tight', async () => {
  assert.equal(manifest.fig.length, 23);
  for (const f of manifest.fig) {
    const p = await picture(`${f.img}.webp`);
    assert.ok(Math.abs(p.width / p.height - f.ar) < 0.01, `${f.img} aspect`);
    assert.ok(p.rowOpaque(0) && p.rowOpaque(p.height - 1), `${f.img} crop`);
    assert.ok(['R', 'L', 'F'].includes(f.gaze), f.img);
    const band = f.sleep ? [0.3, 0.31] : f.kind === 'stand' ? [1.72, 1.8] : [0.54, 0.66];
    assert.ok(f.h >= band[0] && f.h <= band[1], `${f.img} height ${f.h}`);
  }
});

test('the teacher: a 2:3 still with its own alpha, and his film as H.264 Main 3.0 and VP9 at 480 × 720', async () => {
  const still = await picture('ruver.webp');
  assert.equal(still.width * 3, still.height * 2);
  assert.equal(still.alpha(2, 2), 0);
  assert.equal(still.alpha(still.width >> 1, still.height >> 1), 255);
  const mp4 = probe('ruver.mp4').streams, webm = probe('ruver.webm').streams;
  assert.deepEqual(mp4.map((s) => [s.codec_type, s.codec_name, s.profile, s.level, s.width, s.height]),
    [['video', 'h264', 'Main', 30, 480, 720]]);
  assert.deepEqual(webm.map((s) => [s.codec_type, s.codec_name, s.width, s.height]), [['video', 'vp9', 480, 720]]);
});

test('the lesson outlasts its nine subtitles, its speech loudness lies in the swaying band, and played at 1.6 it does not clip', () => {
  const seconds = Number(probe('shiur.mp3').format.duration);
  assert.ok(seconds >= 140.1, `${seconds} s`);
  const subs = manifest.subs;
  assert.equal(subs.length, 9);
  assert.ok(subs[0].t0 >= 0.3 && subs.at(-1).t1 <= 140.02);
  subs.forEach((s, i) => assert.ok(s.t0 < s.t1 && (i === 0 || s.t0 > subs[i - 1].t1) && /[\u05d0-\u05ea]/.test(s.yi) && /[a-z]{3}/.test(s.en)));
  const pcm = spawnSync('ffmpeg', ['-v', 'error', '-i', path.join(DIR, 'shiur.mp3'), '-f', 'f32le', '-ac', '1', '-ar', '8000', 'pipe:1'],
    { maxBuffer: 64 << 20 }).stdout;
  const x = new Float32Array(pcm.buffer, pcm.byteOffset, pcm.length >> 2);
  let sum = 0, n = 0;
  for (const v of x) if (Math.abs(v) > 0.01) { sum += v * v; n++; }
  const rms = Math.sqrt(sum / n);
  assert.ok(rms >= 0.03 && rms <= 0.15, `speech RMS ${rms}`);
  // the peak at full rate (the 8 kHz read above smooths it), times the place's gain, with room for its echo
  const full = spawnSync('ffmpeg', ['-v', 'error', '-i', path.join(DIR, 'shiur.mp3'), '-f', 'f32le', '-ac', '1', 'pipe:1'],
    { maxBuffer: 256 << 20 }).stdout;
  const y = new Float32Array(full.buffer, full.byteOffset, full.length >> 2);
  let peak = 0;
  for (const v of y) peak = Math.max(peak, Math.abs(v));
  assert.ok(peak * 1.6 <= 0.9, `peak ${peak.toFixed(3)} × 1.6`);
});

test('his mouth opens while he speaks and stays shut in the pauses, wherever it is drawn', () => {
  const { mouth, ruverMouth, subs, lessonSeconds } = manifest;
  assert.ok(/^[0-9]+$/.test(mouth.open) && Math.abs(mouth.open.length / mouth.rate - lessonSeconds) < 0.1);
  const mean = (a, b) => {
    const part = mouth.open.slice(Math.round(a * mouth.rate), Math.round(b * mouth.rate));
    return [...part].reduce((s, d) => s + Number(d), 0) / part.length;
  };
  subs.forEach((s, i) => {
    assert.ok(mean(s.t0, s.t1) > 3, `line ${i + 1} is spoken with the mouth open (${mean(s.t0, s.t1).toFixed(1)} of 9)`);
    if (i + 1 < subs.length) assert.ok(mean(s.t1 + 0.3, subs[i + 1].t0 - 0.1) < 1, `shut after line ${i + 1}`);
  });
  const inFrame = ([x, y]) => x > 0.3 && x < 0.7 && y > 0.2 && y < 0.8;
  assert.ok(inFrame(ruverMouth.still) && ruverMouth.film.every(inFrame));
  assert.equal(ruverMouth.film.length, ruverMouth.fps * 4, 'a point for every frame of the 4 s film');
});

// The mean colour change between rows a and b of a square tile.
function rowChange(data, size, a, b) {
  let s = 0;
  for (let x = 0; x < size; x++) for (let k = 0; k < 3; k++) s += Math.abs(data[(a * size + x) * 4 + k] - data[(b * size + x) * 4 + k]);
  return s / size;
}

test('the floor, wall and ceiling tiles repeat without a seam: the wrap-round rows change no more than rows inside', () => {
  for (const [name, make] of [['floor', floorTile], ['wall', wallTile], ['ceiling', ceilingTile]]) {
    const canvas = make(), size = canvas.width, data = canvas.getContext('2d').getImageData(0, 0, size, size).data;
    const inside = Array.from({ length: size - 1 }, (_, y) => rowChange(data, size, y, y + 1)).sort((a, b) => a - b);
    const typical = inside[Math.floor(inside.length / 2)];
    assert.ok(rowChange(data, size, size - 1, 0) < 2.5 * typical + 1, `${name}: ${rowChange(data, size, size - 1, 0).toFixed(1)} across the seam, ${typical.toFixed(1)} inside`);
  }
});
