// The audio script: publishes GHAudio, the synthesizer, its named effects, the tunes and the recorded tracks.
import { createAudio } from './create-audio.js';

let storage = null;
try { storage = window.localStorage; } catch (e) { /* storage blocked: settings stay at their defaults */ }

window.GHAudio = createAudio({
  win: window,
  storage,
  fetchFn: (url) => fetch(url),
  timers: window,
  songs: () => window.GH_SONGS,
});
