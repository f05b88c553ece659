// The synthesizer's building blocks on one audio context: pitch of a note number, a tone with glide,
// vibrato and envelope, a burst of the shared noise buffer through filters, and a longer shaped voice.

const FLOOR = 0.0001;

// Frequency in Hz of note number m (MIDI numbering).
export function midiHz(m) {
  return 440 * 2 ** ((m - 69) / 12);
}

// One second of uniform noise in [-1, 1) at the context's rate, shared by every noise part.
export function makeNoiseBuffer(ctx) {
  const buf = ctx.createBuffer(1, ctx.sampleRate, ctx.sampleRate);
  const data = buf.getChannelData(0);
  for (let i = 0; i < data.length; i++) data[i] = Math.random() * 2 - 1;
  return buf;
}

// Moves param along [value, time, kind?] points: the first is set, each later one is reached by an
// exponential ramp, or a linear one when its kind is 'lin'.
function follow(param, path) {
  if (typeof path === 'number') { param.value = path; return; }
  path.forEach(([v, t, kind], i) => {
    if (i === 0) param.setValueAtTime(v, t);
    else if (kind === 'lin') param.linearRampToValueAtTime(v, t);
    else param.exponentialRampToValueAtTime(Math.max(v, FLOOR), t);
  });
}

export function createSynth(ctx, noiseBuffer) {
  // A wobble of ±depth at rate Hz added to param from t to end.
  function wobble(param, rate, depth, t, end) {
    const lfo = ctx.createOscillator(), amount = ctx.createGain();
    lfo.type = 'sine';
    lfo.frequency.value = rate;
    amount.gain.value = depth;
    lfo.connect(amount).connect(param);
    lfo.start(t);
    lfo.stop(end);
  }

  function filter(type, freq, q) {
    const f = ctx.createBiquadFilter();
    f.type = type;
    follow(f.frequency, freq);
    if (q !== undefined) f.Q.value = q;
    return f;
  }

  // One oscillator from t for dur seconds at peak vol. Options: slideTo (Hz), slideTime, vib (Hz), attack.
  function tone(dest, wave, freq, t, dur, vol, { slideTo, slideTime, vib, attack = 0.005 } = {}) {
    const osc = ctx.createOscillator(), g = ctx.createGain();
    osc.type = wave;
    osc.frequency.setValueAtTime(freq, t);
    if (slideTo) osc.frequency.exponentialRampToValueAtTime(slideTo, t + (slideTime ?? dur));
    if (vib) wobble(osc.frequency, vib, freq * 0.012, t, t + dur + 0.05);
    g.gain.setValueAtTime(FLOOR, t);
    g.gain.exponentialRampToValueAtTime(Math.max(vol, FLOOR), t + attack);
    g.gain.exponentialRampToValueAtTime(FLOOR, t + dur);
    osc.connect(g).connect(dest);
    osc.start(t);
    osc.stop(t + dur + 0.02);
    return osc;
  }

  // The noise buffer once from t (never more than its one second), high-passed at hp and low-passed at lp
  // when given, falling from vol to silence at t + dur.
  function noise(dest, t, dur, vol, hp, lp) {
    const src = ctx.createBufferSource(), g = ctx.createGain();
    src.buffer = noiseBuffer;
    let node = src;
    if (hp) node = node.connect(filter('highpass', hp));
    if (lp) node = node.connect(filter('lowpass', lp));
    g.gain.setValueAtTime(Math.max(vol, FLOOR), t);
    g.gain.exponentialRampToValueAtTime(FLOOR, t + dur);
    node.connect(g).connect(dest);
    src.start(t);
    src.stop(t + dur + 0.02);
    return src;
  }

  // A longer shaped sound from t to stop: an oscillator of `wave` along the `freq` path (with an optional
  // [rate, depth] wobble), or looping noise when no wave is given; through an optional filter
  // { type, f (number or path), Q }; with the `gain` path.
  function voice(dest, { t, stop, wave, freq, wobble: wob, filter: flt, gain }) {
    let src;
    if (wave) {
      src = ctx.createOscillator();
      src.type = wave;
      follow(src.frequency, freq);
      if (wob) wobble(src.frequency, wob[0], wob[1], t, stop);
    } else {
      src = ctx.createBufferSource();
      src.buffer = noiseBuffer;
      src.loop = true;
    }
    const g = ctx.createGain();
    follow(g.gain, gain);
    let node = src;
    if (flt) node = node.connect(filter(flt.type, flt.f, flt.Q));
    node.connect(g).connect(dest);
    src.start(t);
    src.stop(stop);
    return src;
  }

  return { tone, noise, voice };
}
