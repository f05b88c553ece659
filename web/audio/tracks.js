// Recorded music tracks: loaded on demand, decoded once, played one at a time through their own gain into
// the master gain. A track asked for before it is decoded is "wanted" and starts when it is ready.
import { createRecording } from './recording.js';

export const TRACKS = {
  cloud: { url: 'assets/music/cloud-rise.mp3?v=1', vol: 0.55, loop: false, ambient: false },
  bergele: { url: 'assets/music/bergele.mp3?v=2', vol: 0.46, loop: false, ambient: false },
  playground: { url: 'assets/music/playground-evening.mp3?v=1', vol: 0.9, loop: true, ambient: true },
  yhfight: { url: 'assets/music/yh-fight.mp3?v=1', vol: 0.62, loop: true, ambient: false },
};

// engine: { ensure(), ctx(), master(), musicOn() } from the audio engine.
export function createTracks(engine, fetchFn) {
  const recs = {};
  for (const key in TRACKS) recs[key] = createRecording(TRACKS[key].url, fetchFn);
  let playing = null; // { key, src, gain, started }
  let wanted = null;

  // The gain a track should have now: its volume, or 0 when it follows the music switch and music is off.
  const level = (key) => (TRACKS[key].ambient || engine.musicOn() ? TRACKS[key].vol : 0);

  function decode(key) {
    recs[key].decode(engine.ctx(), () => { if (wanted === key) start(key); });
  }

  function start(key) {
    const ctx = engine.ctx();
    wanted = null;
    const src = ctx.createBufferSource(), gain = ctx.createGain();
    src.buffer = recs[key].buffer;
    src.loop = TRACKS[key].loop;
    gain.gain.value = level(key);
    src.connect(gain).connect(engine.master());
    const started = ctx.currentTime + 0.02;
    src.start(started);
    const entry = { key, src, gain, started };
    src.onended = () => { if (playing === entry) playing = null; };
    playing = entry;
  }

  // Ramps the playing track to silence over fade seconds and stops it just after.
  function fadeOut(fade) {
    if (!playing) return;
    const ctx = engine.ctx(), now = ctx.currentTime, g = playing.gain.gain;
    g.cancelScheduledValues(now);
    g.setValueAtTime(g.value, now);
    g.linearRampToValueAtTime(0, now + fade);
    try { playing.src.stop(now + fade + 0.05); } catch (e) { /* already stopped */ }
    playing = null;
  }

  return {
    get track() { return playing ? playing.key : wanted || undefined; },
    loadTrack(key) {
      const rec = recs[key];
      if (!rec) return;
      rec.load(() => decode(key));
      decode(key);
    },
    playTrack(key) {
      if (!recs[key] || !engine.ensure()) return;
      fadeOut(0.3);
      if (recs[key].buffer) start(key);
      else {
        wanted = key;
        this.loadTrack(key);
      }
    },
    stopTrack(fade = 1.2) {
      wanted = null;
      if (engine.ctx()) fadeOut(fade);
    },
    trackReady(key) {
      const rec = recs[key];
      if (!rec) return false;
      if (!rec.buffer) decode(key);
      return !!rec.buffer;
    },
    trackPos(key) {
      return playing && playing.key === key ? engine.ctx().currentTime - playing.started : undefined;
    },
    // Follows the music switch: a playing track that is not ambient moves to its volume or to silence.
    musicChanged() {
      if (!playing || TRACKS[playing.key].ambient) return;
      playing.gain.gain.setTargetAtTime(level(playing.key), engine.ctx().currentTime, 0.05);
    },
  };
}
