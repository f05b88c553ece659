// The music kit: MIDI bytes, the loudness meter, mastering, seamless loops and a real render and encode.
import test from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { RATE, midiFile, renderMidi, encodeMp3, loudness, master, peak, loopSeamless, mixInto } from './music.mjs';

const sine = (hz, seconds, amp = 1) =>
  Float32Array.from({ length: Math.round(seconds * RATE) }, (_, i) => amp * Math.sin(2 * Math.PI * hz * i / RATE));

test('a song becomes a format-1 MIDI file; a repeated note is released before it sounds again', () => {
  const m = midiFile({ bpm: 120, tracks: [{ program: 73, channel: 0, notes: [{ t: 0, d: 1, n: 60 }, { t: 1, d: 1, n: 60 }] }] });
  assert.equal(m.toString('ascii', 0, 4), 'MThd');
  assert.equal(m.readUInt16BE(8), 1);
  assert.equal(m.readUInt16BE(10), 2, 'the tempo track and one track');
  assert.equal(m.readUInt16BE(12), 480);
  // 120 beats a minute = 500,000 microseconds a beat
  assert.ok(m.includes(Buffer.from([0xff, 0x51, 3, 0x07, 0xa1, 0x20])));
  const off = m.indexOf(Buffer.from([0x80, 60, 0])), secondOn = m.lastIndexOf(Buffer.from([0x90, 60]));
  assert.ok(off > 0 && off < secondOn, 'note-off of the first before note-on of the second');
  assert.ok(m.includes(Buffer.from([0xc0, 73])), 'program change');
});

test('loudness reads a full-scale 997 Hz tone in one channel as about -3 LUFS; mastering meets its target', () => {
  const tone = [sine(997, 3), new Float32Array(3 * RATE)];
  assert.ok(Math.abs(loudness(tone) - -3.01) < 0.1, String(loudness(tone)));
  const quiet = [sine(440, 3, 0.05), sine(440, 3, 0.05)];
  const m = master(quiet, { lufs: -16 });
  assert.ok(Math.abs(loudness(m) - -16) < 0.1);
  const spiky = [sine(440, 3, 0.01), sine(440, 3, 0.01)];
  spiky[0][1000] = 0.9;
  assert.ok(peak(master(spiky, { lufs: -6, peakDb: -1 })) <= 10 ** (-1 / 20) + 1e-6, 'the peak bound wins');
});

test('a seamless loop closes on itself without a jump', () => {
  const ramp = Float32Array.from({ length: RATE }, (_, i) => Math.sin(i / 500) * 0.5);
  const [l] = loopSeamless([ramp, ramp], 0.1);
  assert.equal(l.length, RATE - Math.round(0.1 * RATE));
  const jump = Math.abs(l[l.length - 1] - l[0]);
  const step = Math.abs(l[1] - l[0]);
  assert.ok(jump < 4 * step + 1e-3, `join ${jump} against a step of ${step}`);
});

test('mixing adds at a time and drops what runs past the end', () => {
  const dst = [new Float32Array(10), new Float32Array(10)];
  mixInto(dst, [new Float32Array(5).fill(1)], 8 / RATE, 0.5);
  assert.deepEqual([...dst[1]], [0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.5]);
});

test('fluidsynth renders notes to sound, and the MP3 is bit-exact and as long as asked', async () => {
  const notes = [60, 64, 67, 72].map((n, i) => ({ t: i / 2, d: 0.5, n, v: 100 }));
  const midi = midiFile({ bpm: 120, tracks: [{ program: 0, channel: 0, notes }] });
  const a = await renderMidi(midi, { seconds: 3 });
  assert.equal(a[0].length, 3 * RATE);
  assert.ok(peak(a) > 0.01, 'something sounds');
  const [x, y] = [await encodeMp3(a, { loop: 0.25 }), await encodeMp3(await renderMidi(midi, { seconds: 3 }), { loop: 0.25 })];
  assert.ok(x.equals(y), 'same notes, same bytes');
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'gh-music-')), 'a.mp3');
  fs.writeFileSync(file, x);
  const pcm = spawnSync('ffmpeg', ['-loglevel', 'error', '-i', file, '-f', 'f32le', '-ac', '1', 'pipe:1'], { maxBuffer: 1 << 26 }).stdout;
  assert.equal(pcm.length / 4, 3 * RATE - Math.round(0.25 * RATE), 'encoder delay and padding are dropped on decoding');
});
