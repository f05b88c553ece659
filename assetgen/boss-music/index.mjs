// The castle's recorded music and fight sounds, rendered from the notes in songs.mjs through fluidsynth and
// the General MIDI font, mastered to -16 LUFS (-1 dBTP) and encoded bit-exact: the looping fight score,
// the outro song "bergele", the cloud music, and the boss's hit and death.
import { midiFile, renderMidi, encodeMp3, RATE } from '../kit/music.mjs';
import { fightSong, bergeleSong, cloudSong, hitSound, deathSound } from './songs.mjs';

const beatsToS = (beats, bpm) => (beats * 60) / bpm;

// The fight is rendered twice through and cut at one pass plus the crossfade, so the folded tail is the
// music's own continuation and the loop closes without a seam.
export async function fightLoop(fade = 1.5) {
  const song = fightSong(), one = beatsToS(song.loopBeats, song.bpm);
  const pcm = await renderMidi(midiFile(song), { seconds: one + fade });
  return { bytes: await encodeMp3(pcm, { loop: fade }), seconds: one };
}

// A song rendered to `seconds`, its last second faded out.
async function rendered(song, seconds) {
  const pcm = await renderMidi(midiFile(song), { seconds });
  const n = pcm[0].length, fade = Math.round(RATE);
  for (const ch of pcm) for (let i = 0; i < fade; i++) ch[n - fade + i] *= 1 - i / fade;
  return pcm;
}

export default {
  name: 'boss-music',
  needs: { programs: ['fluidsynth', 'ffmpeg'] },
  async make(out) {
    out.file('assets/music/yh-fight.mp3', (await fightLoop()).bytes);
    const berg = bergeleSong(), cloud = cloudSong();
    out.file('assets/music/bergele.mp3', await encodeMp3(await rendered(berg, beatsToS(berg.beats, berg.bpm) + 2)));
    out.file('assets/music/cloud-rise.mp3', await encodeMp3(await rendered(cloud, beatsToS(cloud.beats, cloud.bpm) + 2)));
    out.file('assets/sfx/yh-hit.mp3', await encodeMp3(await rendered(hitSound(), 1.2), { bitrate: '128k' }));
    out.file('assets/sfx/yh-death.mp3', await encodeMp3(await rendered(deathSound(), 2.7), { bitrate: '128k' }));
  },
};
