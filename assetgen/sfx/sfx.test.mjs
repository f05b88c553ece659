// The fish's hungry call as the page fetches it: a plain MP3 (no tag in front) that decodes to a short,
// loud but unclipped mono clip, small enough to load at boot, and the same bytes on every run.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { generate } from '../index.mjs';

const CHEEP = 'assets/sfx/cheep-hungry.mp3';
let dir, first, second;

// Makes only this family (the rest of the tree is neither made nor loaded).
const run = (force = false) => generate({ outDir: path.join(dir, 'out'), extraDir: path.join(dir, 'extra'), include: ['sfx'], force, log: () => {} });

before(async () => {
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sfx-'));
  await run();
  first = fs.readFileSync(path.join(dir, 'out', CHEEP));
  await run(true);
  second = fs.readFileSync(path.join(dir, 'out', CHEEP));
});

after(() => fs.rmSync(dir, { recursive: true, force: true }));

test('the call is a bare MP3 stream of a mono 44.1 kHz clip lasting 0.5-1.5 s, under 20 KB', () => {
  assert.notEqual(first.toString('latin1', 0, 3), 'ID3');
  assert.ok(first[0] === 0xff && (first[1] & 0xe0) === 0xe0, 'starts on an MPEG frame sync');
  assert.ok(first.length < 20_000, `${first.length} bytes`);
  const probe = JSON.parse(execFileSync('ffprobe', ['-v', 'error', '-show_entries',
    'format=duration,format_name:stream=codec_name,sample_rate,channels', '-of', 'json', path.join(dir, 'out', CHEEP)]));
  assert.equal(probe.format.format_name, 'mp3');
  assert.deepEqual(probe.streams.map((s) => [s.codec_name, s.sample_rate, s.channels]), [['mp3', '44100', 1]]);
  const duration = Number(probe.format.duration);
  assert.ok(duration >= 0.5 && duration <= 1.5, `${duration} s`);
});

test('the decoded call is loud without clipping', () => {
  const raw = execFileSync('ffmpeg', ['-v', 'error', '-i', path.join(dir, 'out', CHEEP), '-f', 'f32le', 'pipe:1']);
  const samples = new Float32Array(raw.buffer, raw.byteOffset, raw.length / 4);
  const peak = samples.reduce((m, v) => Math.max(m, Math.abs(v)), 0);
  assert.ok(peak > 0.5 && peak < 1, `peak ${peak}`);
});

test('two runs give the same bytes', () => {
  assert.ok(first.equals(second));
});
