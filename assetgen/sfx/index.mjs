// The recorded sound effects of the served tree: synthesized here and encoded as MP3 with ffmpeg, with
// every tag and encoder stamp left out so two runs give the same bytes.
import { spawnSync } from 'node:child_process';
import { cheepSamples, wavBytes } from './cheep.mjs';

// WAV bytes → small mono 44.1 kHz MP3 bytes, no ID3 tag, bit-exact.
export function encodeMp3(wav, bitrate = '96k') {
  const r = spawnSync('ffmpeg', [
    '-hide_banner', '-loglevel', 'error', '-f', 'wav', '-i', 'pipe:0',
    '-codec:a', 'libmp3lame', '-b:a', bitrate, '-ar', '44100', '-ac', '1',
    '-map_metadata', '-1', '-id3v2_version', '0', '-fflags', '+bitexact', '-flags:a', '+bitexact',
    '-f', 'mp3', 'pipe:1',
  ], { input: wav, maxBuffer: 16 << 20 });
  if (r.error) throw r.error;
  if (r.status !== 0) throw new Error(`ffmpeg failed: ${r.stderr.toString().trim()}`);
  return r.stdout;
}

export default {
  name: 'sfx',
  needs: { programs: ['ffmpeg'] },
  async make(out) {
    out.file('assets/sfx/cheep-hungry.mp3', encodeMp3(wavBytes(cheepSamples())));
  },
};
