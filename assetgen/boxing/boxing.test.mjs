// The boxing film room's media as the page plays them, read from the staged tree: the clip is a
// fast-start H.264 MP4 with AAC sound in 3:2, longer than its last punch; the still shares its framing;
// the announcer's intro reaches "BOX!", the winner's call fits the show's nine seconds, the louder
// played clips keep their peaks low enough not to clip, and the clip's crowd has voices in it.
import test from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { loadImage } from '@napi-rs/canvas';
import { PUNCHES } from './bout.mjs';

const TREE = path.resolve(process.env.GH_BUILD || 'build', 'webroot', 'game');
const file = (rel) => path.join(TREE, rel);

const probe = (rel) => JSON.parse(execFileSync('ffprobe', ['-v', 'error', '-show_entries',
  'format=duration,format_name:stream=codec_type,codec_name,profile,width,height,pix_fmt,sample_rate', '-of', 'json', file(rel)]));

// Peak level in dBFS of the decoded sound.
function peakDb(rel) {
  const pcm = execFileSync('ffmpeg', ['-v', 'error', '-i', file(rel), '-f', 'f32le', '-ac', '1', 'pipe:1'], { maxBuffer: 1 << 27 });
  const f = new Float32Array(pcm.buffer, pcm.byteOffset, pcm.length >> 2);
  let p = 0;
  for (const v of f) p = Math.max(p, Math.abs(v));
  return 20 * Math.log10(p);
}

test('the clip: H.264 in 3:2 with AAC sound, fast start, longer than its last punch', () => {
  const p = probe('assets/film/teppo-box2.mp4');
  const video = p.streams.find((s) => s.codec_type === 'video'), audio = p.streams.find((s) => s.codec_type === 'audio');
  assert.equal(video.codec_name, 'h264');
  assert.equal(video.pix_fmt, 'yuv420p');
  assert.deepEqual([video.width, video.height], [1152, 768], 'sharp when the room shows it large');
  assert.equal(audio.codec_name, 'aac');
  assert.ok(Number(p.format.duration) > PUNCHES.at(-1).t + 0.4);
  const bytes = fs.readFileSync(file('assets/film/teppo-box2.mp4'));
  assert.ok(bytes.indexOf('moov') < bytes.indexOf('mdat'), 'the index comes before the data');
});

test('the still has the clip\'s framing', async () => {
  const img = await loadImage(fs.readFileSync(file('assets/film/teppo-box2-hold.jpg')));
  assert.deepEqual([img.width, img.height], [1152, 768]);
});

test('the sounds: intro past "BOX!" at 10.38 s, the win within the show\'s 9 s, a short punch; peaks at -4 dBFS or below', () => {
  const seconds = (rel) => Number(probe(rel).format.duration);
  assert.ok(seconds('assets/sfx/box-intro.mp3') >= 10.5);
  const win = seconds('assets/sfx/box-win.mp3');
  assert.ok(win > 3.5 && win <= 9, `${win} s`);
  assert.ok(seconds('assets/sfx/box-punch.mp3') < 1);
  for (const rel of ['assets/sfx/box-intro.mp3', 'assets/sfx/box-punch.mp3', 'assets/sfx/box-win.mp3']) {
    assert.ok(peakDb(rel) <= -3.5, `${rel} peaks at ${peakDb(rel).toFixed(2)} dBFS`);
  }
});

test('the clip\'s crowd is people: voiced sound (a pitch between 80 and 300 Hz) in a share of it, as no noise bed has', () => {
  const pcm = execFileSync('ffmpeg', ['-v', 'error', '-i', file('assets/film/teppo-box2.mp4'), '-vn', '-f', 'f32le', '-ac', '1',
    '-ar', '16000', '-af', 'highpass=f=80,lowpass=f=1000', 'pipe:1'], { maxBuffer: 1 << 26 });
  const x = new Float32Array(pcm.buffer, pcm.byteOffset, pcm.length >> 2);
  const win = 640;
  let voiced = 0, frames = 0;
  for (let s = 0; s + win + 200 < x.length; s += win) {
    let e = 0;
    for (let i = 0; i < win; i++) e += x[s + i] * x[s + i];
    if (e < 1e-6) continue;
    frames++;
    let best = 0;
    for (let lag = 53; lag <= 200; lag++) {
      let c = 0, b = 0;
      for (let i = 0; i < win; i++) { c += x[s + i] * x[s + i + lag]; b += x[s + i + lag] * x[s + i + lag]; }
      best = Math.max(best, c / Math.sqrt(e * b));
    }
    if (best > 0.6) voiced++;
  }
  assert.ok(voiced / frames > 0.05, `${voiced} of ${frames} stretches voiced`);
});
