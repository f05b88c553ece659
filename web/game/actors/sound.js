// Guarded calls into the page's sound module for the actors: effects, tunes, tune speed and recorded tracks.
// Sound that cannot play is skipped quietly.

const audio = () => globalThis.GHAudio || null;

function call(name, ...args) {
  const a = audio();
  if (!a || typeof a[name] !== 'function') return undefined;
  try { return a[name](...args); } catch (e) { console.error(e); return undefined; }
}

export const sfx = (name) => call('sfx', name);
// One note of the rooms' organ (MIDI number m); a wrong note sounds short and falling.
export const note = (m, wrong = false) => call('note', m, wrong);
export const startMusic = (name) => call('startMusic', name);
export const stopMusic = () => call('stopMusic');
export const setSpeed = (v) => call('setSpeed', v);
export const stopTrack = (fade) => call('stopTrack', fade);
export const playingTrack = () => (audio() ? audio().track : undefined);
export const playTrack = (key) => call('playTrack', key);
export const trackReady = (key) => !!call('trackReady', key);
export const currentTune = () => (audio() ? audio().current : undefined);
