// The pool yard's sounds, all made here into one place gain that feeds the game's output: the drone's hum,
// the water bed, birds, splashes, blips and bubbles. Without an audio context, or when building a sound
// fails, the place is silent: every call does nothing.

const NOISE_S = 2;

// o: audioCtx, out, muted. Returns the sound record.
export function makePoolSound(o) {
  const ctx = o.audioCtx || null;
  const silent = { hum() {}, humPitch() {}, humStop() {}, water() {}, birds() {}, splash() {}, blip() {}, bubble() {}, dispose() {} };
  if (!ctx || !o.out) return silent;
  let place, noise;
  try {
    place = ctx.createGain();
    place.gain.value = 1.0;
    place.connect(o.out);
    noise = noiseBuffer(ctx);
  } catch (e) {
    console.warn('pool yard: no sound', e);
    return silent;
  }
  const guard = (fn) => (...a) => { try { return fn(...a); } catch (e) { console.warn('pool yard: a sound failed', e); return undefined; } };
  const now = () => ctx.currentTime;
  const loopNoise = () => { const s = ctx.createBufferSource(); s.buffer = noise; s.loop = true; return s; };
  let hum = null, water = null, birdAt = 2 + 4 * Math.random();

  function startHum() {
    if (hum) return;
    const t = now(), g = ctx.createGain();
    g.gain.setValueAtTime(0, t);
    g.gain.linearRampToValueAtTime(0.24, t + 0.4);
    const trem = ctx.createGain();
    trem.gain.value = 0.7;
    const lfo = ctx.createOscillator(), depth = ctx.createGain();
    lfo.frequency.value = 31;
    depth.gain.value = 0.3;
    lfo.connect(depth).connect(trem.gain);
    trem.connect(g).connect(place);
    const n = loopNoise(), bp = ctx.createBiquadFilter();
    bp.type = 'bandpass'; bp.frequency.value = 420; bp.Q.value = 0.9;
    n.connect(bp).connect(trem);
    const lp = ctx.createBiquadFilter(), sg = ctx.createGain();
    lp.type = 'lowpass'; lp.frequency.value = 1100; sg.gain.value = 0.16;
    const saws = [182, 187.5].map((f) => {
      const s = ctx.createOscillator();
      s.type = 'sawtooth'; s.frequency.value = f;
      s.connect(lp);
      return s;
    });
    lp.connect(sg).connect(trem);
    for (const s of [lfo, n, ...saws]) s.start(t);
    hum = { g, sources: [lfo, n, ...saws], saws };
  }

  function stopHum() {
    if (!hum) return;
    const h = hum, t = now();
    hum = null;
    h.g.gain.cancelScheduledValues(t);
    h.g.gain.setValueAtTime(h.g.gain.value, t);
    h.g.gain.linearRampToValueAtTime(0, t + 0.6);
    for (const s of h.sources) s.stop(t + 0.65);
  }

  // A short tone: type, from f0 to f1 (stepped at 40 % or glided), peak, seconds.
  function tone(type, f0, f1, peak, secs, glide) {
    const t = now(), osc = ctx.createOscillator(), g = ctx.createGain();
    osc.type = type;
    osc.frequency.setValueAtTime(f0, t);
    if (glide) osc.frequency.exponentialRampToValueAtTime(f1, t + glide);
    else osc.frequency.setValueAtTime(f1, t + 0.4 * secs);
    g.gain.setValueAtTime(0.0001, t);
    g.gain.linearRampToValueAtTime(peak, t + 0.01);
    g.gain.exponentialRampToValueAtTime(0.0001, t + secs);
    osc.connect(g).connect(place);
    osc.start(t);
    osc.stop(t + secs + 0.02);
  }

  return {
    hum: guard(startHum),
    // The saws during the flight: 182 + 6 sin(1.3 t) Hz, falling in the last quarter (k: share of the flight).
    humPitch: guard((t, k) => {
      if (!hum) return;
      const f = 182 + 6 * Math.sin(1.3 * t) - (k > 0.75 ? 72 * (k - 0.75) : 0);
      hum.saws[0].frequency.setTargetAtTime(f, now(), 0.05);
      hum.saws[1].frequency.setTargetAtTime(f + 5.5, now(), 0.05);
    }),
    humStop: guard(stopHum),
    water: guard(() => {
      if (water) return;
      const t = now(), n = loopNoise(), hp = ctx.createBiquadFilter(), lp = ctx.createBiquadFilter(), g = ctx.createGain();
      hp.type = 'highpass'; hp.frequency.value = 180;
      lp.type = 'lowpass'; lp.frequency.value = 900;
      g.gain.setValueAtTime(0, t);
      g.gain.linearRampToValueAtTime(0.09, t + 1.5);
      n.connect(hp).connect(lp).connect(g).connect(place);
      n.start(t);
      water = n;
    }),
    // Called every frame outside the flight: now and then two to four chirps.
    birds: guard((dt) => {
      birdAt -= dt;
      if (birdAt > 0) return;
      birdAt = 2 + 4 * Math.random();
      const n = 2 + Math.floor(3 * Math.random()), t0 = now();
      for (let i = 0; i < n; i++) {
        const t = t0 + 0.11 * i, f = 2600 + 1400 * Math.random(), osc = ctx.createOscillator(), g = ctx.createGain();
        osc.frequency.setValueAtTime(f, t);
        osc.frequency.exponentialRampToValueAtTime(f * 1.35, t + 0.06);
        g.gain.setValueAtTime(0.0001, t);
        g.gain.linearRampToValueAtTime(0.035, t + 0.01);
        g.gain.exponentialRampToValueAtTime(0.0001, t + 0.08);
        osc.connect(g).connect(place);
        osc.start(t);
        osc.stop(t + 0.1);
      }
    }),
    splash: guard((size) => {
      const big = size > 1, t = now(), n = ctx.createBufferSource(), lp = ctx.createBiquadFilter(), g = ctx.createGain();
      const len = big ? 0.9 : 0.4;
      n.buffer = noise;
      lp.type = 'lowpass';
      lp.frequency.setValueAtTime(big ? 3800 : 2400, t);
      lp.frequency.exponentialRampToValueAtTime(300, t + 0.7);
      g.gain.setValueAtTime(big ? 0.7 : 0.3, t);
      g.gain.exponentialRampToValueAtTime(0.0001, t + len);
      n.connect(lp).connect(g).connect(place);
      n.start(t);
      n.stop(t + len);
      tone('sine', 180, 60, big ? 0.5 : 0.25, 0.3, 0.25);
    }),
    blip: guard((f0, f1) => tone('square', f0, f1, 0.08, 0.2)),
    bubble: guard(() => { const f = 500 + 500 * Math.random(); tone('sine', f, f * 2.2, 0.06, 0.09, 0.07); }),
    dispose: guard(() => {
      stopHum();
      if (water) { try { water.stop(); } catch { /* stopped */ } water = null; }
      place.disconnect();
    }),
  };
}

// 2 s of noise: white mixed with a low-passed copy (b = 0.97 b + 0.03 w; sample = 0.6 w + 2 b).
function noiseBuffer(ctx) {
  const n = Math.round(ctx.sampleRate * NOISE_S), buf = ctx.createBuffer(1, n, ctx.sampleRate), d = buf.getChannelData(0);
  let b = 0;
  for (let i = 0; i < n; i++) {
    const w = 2 * Math.random() - 1;
    b = 0.97 * b + 0.03 * w;
    d[i] = 0.6 * w + 2 * b;
  }
  return buf;
}
