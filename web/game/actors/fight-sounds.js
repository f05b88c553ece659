// The recorded one-shot sounds of the boss fight and the set pieces: each file fetched once per key,
// decoded on the page's audio context and kept. Playing one starts a buffer source through a gain into the
// master output and returns its handle, or nothing while it loads, after a failed load, or without audio.
import { createRecording } from '../../audio/recording.js';

const RECS = {};
const audio = () => globalThis.GHAudio || null;

// Starts fetching and decoding url under key (once).
export function fightLoad(key, url) {
  if (!RECS[key]) RECS[key] = createRecording(url, (u) => fetch(u));
  const rec = RECS[key], a = audio();
  rec.load(() => rec.decode(a && a.ctx));
  rec.decode(a && a.ctx);
}

// Whether the sound under key is decoded and can play.
export const fightReady = (key) => !!(RECS[key] && RECS[key].buffer);

// Plays the sound under key at volume vol; returns its source node, or undefined when it cannot play.
export function fightSound(key, vol = 1) {
  const rec = RECS[key], a = audio();
  if (!rec || !a || a.muted || !a.ctx || !a.master) return undefined;
  if (!rec.buffer) { rec.decode(a.ctx); return undefined; }
  try {
    const ctx = a.ctx, src = ctx.createBufferSource(), gain = ctx.createGain();
    src.buffer = rec.buffer;
    gain.gain.value = vol;
    src.connect(gain).connect(a.master);
    src.start();
    return src;
  } catch (e) {
    console.error(e);
    return undefined;
  }
}
