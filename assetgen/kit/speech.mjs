// The speech kit: espeak-ng says a line into stereo samples at the music kit's rate, and sox shapes any
// sound with its effects (reverb, equalizer, tempo) between two temporary files. Deterministic like the rest.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { RATE, readAudio } from './music.mjs';
import { filter, bandpass, highpass } from './dsp.mjs';

export const SPEECH_PROGRAMS = ['espeak-ng', 'sox', 'ffmpeg'];

function run(cmd, args) {
  const r = spawnSync(cmd, args, { maxBuffer: 1 << 28 });
  if (r.error) throw r.error;
  if (r.status !== 0) throw new Error(`${cmd} failed: ${r.stderr.toString().trim().slice(-400)}`);
}

function withTemp(fn) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'gh-speech-'));
  try { return fn(dir); } finally { fs.rmSync(dir, { recursive: true, force: true }); }
}

function writeWav(file, channels) {
  const n = channels[0].length, data = Buffer.alloc(n * 8);
  for (let i = 0; i < n; i++) {
    data.writeFloatLE(channels[0][i], 8 * i);
    data.writeFloatLE(channels[1 % channels.length][i], 8 * i + 4);
  }
  const h = Buffer.alloc(44);
  h.write('RIFF', 0); h.writeUInt32LE(36 + data.length, 4); h.write('WAVEfmt ', 8);
  h.writeUInt32LE(16, 16); h.writeUInt16LE(3, 20); h.writeUInt16LE(2, 22); h.writeUInt32LE(RATE, 24);
  h.writeUInt32LE(RATE * 8, 28); h.writeUInt16LE(8, 32); h.writeUInt16LE(32, 34);
  h.write('data', 36); h.writeUInt32LE(data.length, 40);
  fs.writeFileSync(file, Buffer.concat([h, data]));
}

// A line said by espeak-ng → [left, right]. voice e.g. 'en-us+m3' or 'de+m1'; speed in words a minute,
// pitch 0-99, gap in tens of milliseconds between words; `markup` reads the text as SSML (<prosody>, <break>).
export async function speak(text, { voice = 'en-us', speed = 150, pitch = 45, amplitude = 150, gap = 0, markup = false } = {}) {
  return withTemp(async (dir) => {
    const wav = path.join(dir, 'line.wav');
    run('espeak-ng', ['-v', voice, '-s', String(speed), '-p', String(pitch), '-a', String(amplitude),
      '-g', String(gap), ...(markup ? ['-m'] : []), '-w', wav, text]);
    return readAudio(wav);
  });
}

// Runs sox's effects over the sound, e.g. ['bass', '+3', 'reverb', '40'] → [left, right].
export async function soxShape(channels, effects) {
  return withTemp(async (dir) => {
    const a = path.join(dir, 'in.wav'), b = path.join(dir, 'out.wav');
    writeWav(a, channels);
    run('sox', [a, '-e', 'floating-point', '-b', '32', b, ...effects]);
    return readAudio(b);
  });
}

// A breath in before speaking (mono): soft noise through the open mouth and nose, swelling and ebbing
// like an inhale; `rng` from kit/random.mjs, loudness as a peak-ish level.
export function breathIn(rng, { seconds = 0.38, level = 0.05 } = {}) {
  const n = Math.round(seconds * RATE), x = new Float32Array(n);
  for (let i = 0; i < n; i++) x[i] = rng.range(-1, 1) * Math.sin((Math.PI * i) / n) ** 2;
  return filter(x, bandpass(1400, 0.8), highpass(300)).map((v) => v * level);
}
