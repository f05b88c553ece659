// The men's song: fetched and decoded when the roof opens, started (looped) the first time the player
// steps into the sukkah, then playing on while the place is open. Its path: an HRTF panner at the table →
// a low-pass filter (open inside, muffled by the walls outside) → a gain easing toward 1.5 inside and 0.55
// outside (0 before it starts and when the game is muted) → the game's output. An analyser after the
// filter gives the loudness that sways the singers; the beat clock runs at two beats a second from the start.
import { makePanner, loudness } from '../sound3d.js';

const BEATS_PER_SECOND = 2;

// ctx may be missing (silent place); url the song's file; at [x, y, z] the panner's place.
export function makeSong(ctx, out, url, at, muted) {
  const rec = { started: false, playing: false, loud: 0, beat: 0, buffer: null, source: null, t0: 0 };
  if (!ctx) return Object.assign(rec, { update() {}, start() {}, stop() {} });
  const filter = ctx.createBiquadFilter();
  filter.type = 'lowpass';
  filter.frequency.value = 16000;
  const panner = makePanner(ctx, at, [0, 0, 1], filter, { ref: 2.4, rolloff: 1.1, max: 40 });
  const gain = ctx.createGain();
  gain.gain.value = 0;
  filter.connect(gain);
  gain.connect(out || ctx.destination);
  const analyser = ctx.createAnalyser();
  analyser.fftSize = 512;
  filter.connect(analyser);
  const bytes = new Uint8Array(analyser.fftSize);
  let level = 0;

  fetch(url).then((r) => {
    if (!r.ok) throw new Error(`${url}: ${r.status}`);
    return r.arrayBuffer();
  }).then((b) => ctx.decodeAudioData(b)).then((buf) => { rec.buffer = buf; }, (e) => {
    console.warn('sukka: the song could not be loaded; the place stays silent', e);
  });

  // Starts the song once (when it has arrived and the context runs); true when it is playing.
  rec.start = () => {
    if (rec.started) return true;
    if (!rec.buffer || ctx.state !== 'running') return false;
    const src = ctx.createBufferSource();
    src.buffer = rec.buffer;
    src.loop = true;
    src.connect(panner);
    src.start();
    rec.source = src;
    rec.t0 = ctx.currentTime;
    rec.started = rec.playing = true;
    return true;
  };

  // Each frame: inside or not, dt; eases the gain and the filter, measures the loudness and the beat.
  rec.update = (inside, dt) => {
    filter.frequency.value = inside ? 16000 : 1400;
    const want = !rec.started || muted ? 0 : inside ? 1.5 : 0.55;
    level += (want - level) * Math.min(1, dt * 2.2);
    gain.gain.value = level;
    if (rec.playing) {
      rec.loud = loudness(analyser, bytes, 5, rec.loud, 0.15);
      rec.beat = (ctx.currentTime - rec.t0) * BEATS_PER_SECOND * 2 * Math.PI;
    }
  };

  rec.stop = () => {
    if (rec.source) { try { rec.source.stop(); } catch { /* already stopped */ } rec.source.disconnect(); }
    for (const n of [panner, filter, gain, analyser]) { try { n.disconnect(); } catch { /* gone */ } }
    rec.playing = false;
  };
  return rec;
}
