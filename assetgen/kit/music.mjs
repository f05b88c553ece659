// The music kit: tunes written as notes become a Standard MIDI File, fluidsynth plays that file through the
// General MIDI sound font into stereo samples, and ffmpeg encodes the mastered samples as MP3, bit-exact.
// Not re-exported by kit/index.mjs: it starts programs, and only the families that make sound need it.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { biquad, RATE } from './dsp.mjs';

export { RATE };
export const SOUND_FONT = '/usr/share/sounds/sf2/FluidR3_GM.sf2';
export const PROGRAMS = ['fluidsynth', 'ffmpeg'];
const PPQ = 480;

// A variable-length quantity as MIDI writes delta times and lengths.
function vlq(n) {
  const bytes = [n & 0x7f];
  for (n >>>= 7; n > 0; n >>>= 7) bytes.unshift((n & 0x7f) | 0x80);
  return bytes;
}

function chunk(tag, body) {
  const head = Buffer.alloc(8);
  head.write(tag, 0, 'ascii');
  head.writeUInt32BE(body.length, 4);
  return Buffer.concat([head, Buffer.from(body)]);
}

// One track's events in ticks → track chunk bytes. Events at the same tick: note-offs first, then
// controllers and programs, then note-ons, so a repeated note is released before it sounds again.
function trackChunk(events) {
  const rank = (e) => (e.kind === 'off' ? 0 : e.kind === 'on' ? 2 : 1);
  events.sort((a, b) => a.tick - b.tick || rank(a) - rank(b));
  const body = [];
  let last = 0;
  for (const e of events) {
    body.push(...vlq(e.tick - last), ...e.bytes);
    last = e.tick;
  }
  body.push(0, 0xff, 0x2f, 0);
  return chunk('MTrk', body);
}

const clamp7 = (v) => Math.max(0, Math.min(127, Math.round(v)));

// Song → Standard MIDI File bytes (format 1, 480 ticks a beat).
//   { bpm, tracks: [{ program, channel, volume = 100, pan = 64, reverb = 40, chorus = 0,
//                     notes: [{ t, d, n, v = 90 }], bends: [{ t, value }] }] }
// t and d are in beats from the start; n is the MIDI note number; channel 9 is the drum kit, where n picks
// the drum. A bend value runs from -1 to 1 (two semitones each way in General MIDI).
export function midiFile({ bpm, tracks }) {
  const tick = (beats) => Math.max(0, Math.round(beats * PPQ));
  const usPerBeat = Math.round(60e6 / bpm);
  const tempo = trackChunk([{ tick: 0, kind: 'meta', bytes: [0xff, 0x51, 3, usPerBeat >> 16 & 255, usPerBeat >> 8 & 255, usPerBeat & 255] }]);
  const chunks = tracks.map((tr) => {
    const ch = tr.channel & 15;
    const ev = (t, kind, ...bytes) => ({ tick: t, kind, bytes });
    const events = [
      ev(0, 'ctl', 0xb0 | ch, 7, clamp7(tr.volume ?? 100)),
      ev(0, 'ctl', 0xb0 | ch, 10, clamp7(tr.pan ?? 64)),
      ev(0, 'ctl', 0xb0 | ch, 91, clamp7(tr.reverb ?? 40)),
      ev(0, 'ctl', 0xb0 | ch, 93, clamp7(tr.chorus ?? 0)),
    ];
    if (ch !== 9) events.push(ev(0, 'ctl', 0xc0 | ch, (tr.program ?? 0) & 127));
    for (const nt of tr.notes) {
      const start = tick(nt.t);
      const end = Math.max(start + 1, tick(nt.t + nt.d));
      events.push(ev(start, 'on', 0x90 | ch, clamp7(nt.n), Math.max(1, clamp7(nt.v ?? 90))));
      events.push(ev(end, 'off', 0x80 | ch, clamp7(nt.n), 0));
    }
    for (const b of tr.bends || []) {
      const v = Math.max(0, Math.min(16383, Math.round(8192 + b.value * 8191)));
      events.push(ev(tick(b.t), 'ctl', 0xe0 | ch, v & 127, v >> 7));
    }
    return trackChunk(events);
  });
  const header = Buffer.alloc(6);
  header.writeUInt16BE(1, 0);
  header.writeUInt16BE(chunks.length + 1, 2);
  header.writeUInt16BE(PPQ, 4);
  return Buffer.concat([chunk('MThd', header), tempo, ...chunks]);
}

function run(cmd, args, input) {
  const r = spawnSync(cmd, args, { input, maxBuffer: 1 << 30 });
  if (r.error) throw r.error;
  if (r.status !== 0) throw new Error(`${cmd} failed: ${r.stderr.toString().trim().slice(-400)}`);
  return r.stdout;
}

// Interleaved float32 bytes → [left, right], cut or padded with silence to `frames` when given.
function deinterleave(bytes, frames) {
  const f = new Float32Array(bytes.buffer, bytes.byteOffset, bytes.length >> 2);
  const n = frames ?? f.length >> 1;
  const l = new Float32Array(n), r = new Float32Array(n);
  for (let i = 0; i < n && 2 * i + 1 < f.length; i++) { l[i] = f[2 * i]; r[i] = f[2 * i + 1]; }
  return [l, r];
}

// MIDI bytes → [left, right] at 44.1 kHz, played by fluidsynth through the General MIDI font. `seconds`
// cuts or pads the result to that length (otherwise the notes' end plus the reverb's tail).
export async function renderMidi(midi, { seconds, gain = 0.5, font = SOUND_FONT } = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'gh-midi-'));
  try {
    const mid = path.join(dir, 'song.mid'), raw = path.join(dir, 'song.raw');
    fs.writeFileSync(mid, midi);
    run('fluidsynth', ['-ni', '-q', '-g', String(gain), '-r', String(RATE), '-T', 'raw', '-O', 'float',
      '-F', raw, font, mid]);
    return deinterleave(fs.readFileSync(raw), seconds == null ? undefined : Math.round(seconds * RATE));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Any audio file ffmpeg reads → [left, right] at 44.1 kHz. A mono file gives the same samples on both
// sides (ffmpeg's own upmix would lower them by 3 dB).
export async function readAudio(file) {
  const wav = run('ffmpeg', ['-hide_banner', '-loglevel', 'error', '-i', file,
    '-f', 'wav', '-acodec', 'pcm_f32le', '-ar', String(RATE), 'pipe:1']);
  const channels = wav.readUInt16LE(22);
  const data = Buffer.from(new Uint8Array(wav.subarray(wav.indexOf('data', 36, 'latin1') + 8)).slice().buffer);
  if (channels === 2) return deinterleave(data);
  const f = new Float32Array(data.buffer, data.byteOffset, Math.floor(data.length / 4 / channels) * channels);
  const one = Float32Array.from({ length: f.length / channels }, (_, i) => f[i * channels]);
  return [one, one.slice()];
}

// Adds src (stereo) into dst (stereo) from `at` seconds on, times gain; what runs past dst's end is dropped.
export function mixInto(dst, src, at = 0, gain = 1) {
  const o = Math.round(at * RATE);
  for (let c = 0; c < 2; c++) {
    const d = dst[c], s = src[Math.min(c, src.length - 1)];
    for (let i = Math.max(0, -o); i < s.length && o + i < d.length; i++) d[o + i] += s[i] * gain;
  }
  return dst;
}

// The K-weighting of broadcast loudness metering (a high shelf and a high pass), made for this rate.
function kWeighting(rate) {
  const shelf = (() => {
    const f0 = 1681.974450955533, G = 3.999843853973347, Q = 0.7071752369554196;
    const K = Math.tan(Math.PI * f0 / rate), Vh = 10 ** (G / 20), Vb = Vh ** 0.4996667741545416;
    const a0 = 1 + K / Q + K * K;
    return [(Vh + Vb * K / Q + K * K) / a0, 2 * (K * K - Vh) / a0, (Vh - Vb * K / Q + K * K) / a0,
      2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0];
  })();
  const highPass = (() => {
    const f0 = 38.13547087602444, Q = 0.5003270373238773, K = Math.tan(Math.PI * f0 / rate);
    const a0 = 1 + K / Q + K * K;
    return [1 / a0, -2 / a0, 1 / a0, 2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0];
  })();
  return (x) => biquad(biquad(x, shelf), highPass);
}

// Integrated loudness in LUFS (400 ms blocks, 75 % overlap, absolute and relative gates).
export function loudness(channels) {
  const weigh = kWeighting(RATE);
  const w = channels.map(weigh);
  const size = Math.round(0.4 * RATE), hop = Math.round(0.1 * RATE);
  const blocks = [];
  for (let s = 0; s + size <= w[0].length; s += hop) {
    let sum = 0;
    for (const ch of w) for (let i = s; i < s + size; i++) sum += ch[i] * ch[i];
    blocks.push(sum / size);
  }
  const lufs = (z) => -0.691 + 10 * Math.log10(z);
  const mean = (a) => a.reduce((x, y) => x + y, 0) / a.length;
  const loud = blocks.filter((z) => lufs(z) > -70);
  if (!loud.length) return -Infinity;
  const gate = lufs(mean(loud)) - 10;
  const kept = loud.filter((z) => lufs(z) > gate);
  return lufs(mean(kept));
}

export function peak(channels) {
  let p = 0;
  for (const ch of channels) for (const v of ch) p = Math.max(p, Math.abs(v));
  return p;
}

// Folds the last `seconds` of the sound into its head with an equal-power crossfade, so the result,
// repeated, runs on without a seam. The result is `seconds` shorter.
export function loopSeamless(channels, seconds) {
  const x = Math.round(seconds * RATE);
  return channels.map((ch) => {
    const n = ch.length - x;
    const out = ch.slice(0, n);
    for (let i = 0; i < x; i++) {
      const a = (i + 0.5) / x;
      out[i] = ch[i] * Math.sin(a * Math.PI / 2) + ch[n + i] * Math.cos(a * Math.PI / 2);
    }
    return out;
  });
}

// Scales the sound to the loudness asked (default -16 LUFS) without letting a sample pass `peakDb` dBFS.
export function master(channels, { lufs = -16, peakDb = -1 } = {}) {
  const now = loudness(channels);
  const p = peak(channels);
  if (!Number.isFinite(now) || p === 0) return channels;
  const g = Math.min(10 ** ((lufs - now) / 20), 10 ** (peakDb / 20) / p);
  return channels.map((ch) => ch.map((v) => v * g));
}

// [left, right] → MP3 bytes, stereo (or mono with `mono`), no tag, bit-exact between runs. `loop` is the
// crossfade in seconds for a sound played as a loop; `lufs` masters it first (null keeps the level).
// Encoding can push peaks a little past the mastered level; a result over `peakDb` is encoded once more,
// quieter by the excess (with `lufs` null, only when `peakDb` is given).
export async function encodeMp3(channels, { loop = 0, lufs = -16, peakDb = lufs == null ? null : -1, bitrate = '160k', mono = false } = {}) {
  let ch = loop > 0 ? loopSeamless(channels, loop) : channels;
  if (lufs != null) ch = master(ch, { lufs, peakDb });
  const first = lameEncode(ch, bitrate, mono);
  if (peakDb == null) return first;
  const over = peak(await decoded(first)) / 10 ** (peakDb / 20);
  return over > 1 ? lameEncode(ch.map((c) => c.map((v) => v / (over * 1.01))), bitrate, mono) : first;
}

async function decoded(mp3) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'gh-peak-'));
  try {
    const file = path.join(dir, 'a.mp3');
    fs.writeFileSync(file, mp3);
    return await readAudio(file);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

function lameEncode(ch, bitrate, mono) {
  const n = ch[0].length;
  const inter = new Float32Array(2 * n);
  for (let i = 0; i < n; i++) { inter[2 * i] = ch[0][i]; inter[2 * i + 1] = ch[1 % ch.length][i]; }
  // Written to a file, not a pipe: only a seekable output gets the header that tells decoders how much
  // encoder delay and padding to drop, which a loop needs to close without a gap.
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'gh-mp3-'));
  try {
    const file = path.join(dir, 'out.mp3');
    run('ffmpeg', ['-hide_banner', '-loglevel', 'error', '-f', 'f32le', '-ar', String(RATE), '-ac', '2',
      '-i', 'pipe:0', '-codec:a', 'libmp3lame', '-b:a', bitrate, '-ac', mono ? '1' : '2',
      '-map_metadata', '-1', '-id3v2_version', '0', '-fflags', '+bitexact', '-flags:a', '+bitexact',
      '-f', 'mp3', file], Buffer.from(inter.buffer));
    return fs.readFileSync(file);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

export const beatsAt = (seconds, bpm) => seconds * bpm / 60;
