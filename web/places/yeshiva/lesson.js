// The teacher's lesson as sound: the recording fetched and decoded, looped through an HRTF panner at his
// lectern with a short room echo beside it, an analyser for the loudness that sways him and the boys, and
// the subtitle of what he is saying (the Yiddish with the English under it), shown near him while the
// subtitles are on.
import { makePanner, roomEcho, loudness } from '../sound3d.js';
import { VOICE_AT } from './layout.js';

// The subtitle record for position p (seconds into the recording), or null.
export function subtitleAt(subs, p) {
  return subs.find((s) => s.t0 <= p && p <= s.t1 + 0.4) || null;
}

// How far the mouth is open (0..1) at position p (seconds) of the recording, from the manifest's
// openings { rate, open: a digit 0-9 per 1/rate s }, eased between neighbours.
export function mouthAt(mouth, p) {
  if (!mouth || !mouth.open || !(p >= 0)) return 0;
  const x = p * mouth.rate, i = Math.floor(x), f = x - i;
  const at = (k) => (k < mouth.open.length ? mouth.open.charCodeAt(k) - 48 : 0) / 9;
  return at(i) * (1 - f) + at(i + 1) * f;
}

// ctx may be missing (a silent room). Returns { start(), setSubs(list), setMouth(openings),
// update(near, subsOn) → loudness, mouth() → 0..1, stop() }.
export function makeLesson(ctx, out, version, line) {
  let subs = [], mouth = null;
  const st = { buf: null, src: null, t0: 0, nodes: [], loud: 0, alive: true, bytes: null, analyser: null, shown: null };
  const yi = document.createElement('div'), en = document.createElement('div');
  en.dir = 'ltr';
  en.style.cssText = 'font:500 14px Rubik,Arial,sans-serif;color:#ece4d2;margin-top:2px';
  line.replaceChildren(yi, en);
  if (ctx) {
    fetch(`assets/yeshiva/shiur.mp3?v=${version}`)
      .then((r) => { if (!r.ok) throw new Error(`shiur.mp3: ${r.status}`); return r.arrayBuffer(); })
      .then((b) => ctx.decodeAudioData(b))
      .then((buf) => { st.buf = buf; if (st.alive) start(); })
      .catch((e) => console.warn('classroom: the lesson cannot play', e));
  }

  // Plays the recording looped from its start, once the context runs.
  function start() {
    if (!st.alive || !st.buf || st.src || ctx.state !== 'running') return;
    const dest = out || ctx.destination;
    const gain = ctx.createGain();
    gain.gain.value = 1.6;
    gain.connect(dest);
    const panner = makePanner(ctx, VOICE_AT, [0, 0, 1], gain,
      { ref: 1.3, rolloff: 1.35, max: 30, inner: 200, outer: 330, outerGain: 0.55 });
    const echo = roomEcho(ctx, 0.9);
    const echoGain = ctx.createGain();
    echoGain.gain.value = 0.16;
    echo.connect(echoGain).connect(dest);
    const analyser = ctx.createAnalyser();
    analyser.fftSize = 512;
    panner.connect(analyser);
    const src = ctx.createBufferSource();
    src.buffer = st.buf;
    src.loop = true;
    src.connect(panner);
    src.connect(echo);
    src.start();
    Object.assign(st, { src, t0: ctx.currentTime, analyser, bytes: new Uint8Array(analyser.fftSize) });
    st.nodes = [src, panner, gain, echo, echoGain, analyser];
  }

  return {
    start,
    setSubs(list) { subs = list; },
    setMouth(openings) { mouth = openings; },
    playing: () => !!st.src,
    // How far his mouth is open now: the recording's loudness where it is playing, 0 while it is not.
    mouth: () => (st.src ? mouthAt(mouth, (ctx.currentTime - st.t0) % st.buf.duration) : 0),
    // One frame: the loudness (smoothed) and the subtitle line; near is whether the camera is within 9 m
    // of the lectern.
    update(near, subsOn) {
      if (st.analyser) st.loud = loudness(st.analyser, st.bytes, 6, st.loud, 0.2);
      let s = null;
      if (st.src && subsOn && near) s = subtitleAt(subs, (ctx.currentTime - st.t0) % st.buf.duration);
      // the line's elements are written only when what they show changes (a write is a restyle and a repaint)
      if (s !== st.shown) {
        if (s) { yi.textContent = s.yi; en.textContent = s.en || ''; }
        line.style.opacity = s ? '1' : '0';
        st.shown = s;
      }
      return st.loud;
    },
    stop() {
      st.alive = false;
      for (const n of st.nodes) {
        try { if (n.stop) n.stop(); } catch { /* not started */ }
        try { n.disconnect(); } catch { /* not connected */ }
      }
      st.nodes = [];
      st.src = null;
    },
  };
}
