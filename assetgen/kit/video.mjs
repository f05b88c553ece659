// The video kit: frames drawn on a canvas one by one, with an optional sound track, encoded by ffmpeg as
// H.264 in MP4 (fast start, AAC sound) or VP9 in WebM (Opus sound). One encoder thread, bit-exact flags
// and no metadata, so the same frames give the same bytes.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { makeCanvas } from './draw.mjs';
import { RATE } from './music.mjs';

const CODECS = {
  h264: ({ profile = 'main', level = '3.1', crf = 23 }) => ['-c:v', 'libx264', '-profile:v', profile, '-level:v', level,
    '-pix_fmt', 'yuv420p', '-preset', 'medium', '-crf', String(crf), '-x264-params', 'threads=1',
    '-c:a', 'aac', '-b:a', '96k', '-movflags', '+faststart', '-f', 'mp4'],
  vp9: ({ crf = 34 }) => ['-c:v', 'libvpx-vp9', '-pix_fmt', 'yuv420p', '-b:v', '0', '-crf', String(crf), '-threads', '1',
    '-row-mt', '0', '-deadline', 'good', '-cpu-used', '4', '-c:a', 'libopus', '-b:a', '64k', '-f', 'webm'],
};

// draw(ctx, i, seconds) paints frame i on a fresh width × height canvas; audio is [left, right] at the
// music kit's rate (cut to the frames' length by ffmpeg). Returns the file's bytes.
export function encodeVideo({ width, height, fps, frames, draw, audio = null, codec = 'h264', ...opts }) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'gh-video-'));
  try {
    const raw = path.join(dir, 'frames.rgba');
    const fd = fs.openSync(raw, 'w');
    for (let i = 0; i < frames; i++) {
      const { canvas, ctx } = makeCanvas(width, height);
      draw(ctx, i, i / fps);
      const px = ctx.getImageData(0, 0, width, height).data;
      fs.writeSync(fd, Buffer.from(px.buffer, px.byteOffset, px.byteLength));
      void canvas;
    }
    fs.closeSync(fd);
    const args = ['-hide_banner', '-loglevel', 'error', '-f', 'rawvideo', '-pix_fmt', 'rgba', '-s', `${width}x${height}`,
      '-r', String(fps), '-i', raw];
    if (audio) {
      const pcm = path.join(dir, 'sound.f32');
      const n = audio[0].length, inter = new Float32Array(2 * n);
      for (let i = 0; i < n; i++) { inter[2 * i] = audio[0][i]; inter[2 * i + 1] = audio[1 % audio.length][i]; }
      fs.writeFileSync(pcm, Buffer.from(inter.buffer));
      args.push('-f', 'f32le', '-ar', String(RATE), '-ac', '2', '-i', pcm, '-shortest');
    }
    const out = path.join(dir, codec === 'vp9' ? 'out.webm' : 'out.mp4');
    args.push(...CODECS[codec](opts), '-map_metadata', '-1', '-fflags', '+bitexact', '-flags', '+bitexact', out);
    const r = spawnSync('ffmpeg', args, { maxBuffer: 1 << 26 });
    if (r.error) throw r.error;
    if (r.status !== 0) throw new Error(`ffmpeg failed: ${r.stderr.toString().trim().slice(-400)}`);
    return fs.readFileSync(out);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}
