// Room music: the song a room starts on arrival (the MEGA song while MEGA lasts; "none" is silence), and the
// swings' recorded playground track faded out over 0.8 s wherever the player is not in the swings room.
import { P, LV } from '../state.js';
import { startMusic, stopMusic, stopTrack, playingTrack } from '../actors/sound.js';

const PLAYGROUND = 'playground';
const FADE = 0.8;

// The song of the level or room L for player p.
export const songOf = (L, p) => (p && p.mega > 0 ? 'mega' : L.music);

// Starts the song of the place being played.
export function placeMusic(L = LV, p = P) {
  const song = songOf(L, p);
  if (!song || song === 'none') stopMusic();
  else startMusic(song);
}

// One step: the playground track stops outside the swings room.
export function musicCheck() {
  if (LV && LV.room === 'swings') return;
  if (playingTrack() === PLAYGROUND) stopTrack(FADE);
}
