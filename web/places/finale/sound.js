// The finale's own sounds on the game's audio context: a dry path and a hall echo into the film's output,
// a music gain for its chords and wind, and the recipes (chord, wind, rumble, thunder, crackle, roar of the
// fire, boom, chime, shofar). Every sound started is written to `log` ({ name, at }), which tests read.

const cents = (c) => Math.pow(2, c / 1200);
const midiHz = (m) => 440 * Math.pow(2, (m - 69) / 12);

// A small repeatable random sequence for the thunder's shape.
function seq(seed) {
  let s = seed >>> 0 || 1;
  return () => (s = (s * 16807) % 2147483647) / 2147483647;
}

export function createFilmSound(ctx, dest, muted) {
  const log = [];
  const live = new Set(); // sources that can be stopped
  if (!ctx) return { log, ok: false, stopAll() {}, play() {}, setMusic() {}, setMuted() {}, close() {}, now: () => 0 };

  const out = ctx.createGain();
  out.gain.value = muted ? 0 : 1;
  out.connect(dest || ctx.destination);
  const dry = ctx.createGain();
  dry.gain.value = 0.8;
  dry.connect(out);
  const hall = ctx.createConvolver();
  const n = Math.floor(3.2 * ctx.sampleRate), ir = ctx.createBuffer(2, n, ctx.sampleRate);
  const rnd = seq(7);
  for (let ch = 0; ch < 2; ch++) {
    const d = ir.getChannelData(ch);
    for (let i = 0; i < n; i++) d[i] = (rnd() * 2 - 1) * Math.pow(1 - i / n, 2.6);
  }
  hall.buffer = ir;
  const wet = ctx.createGain();
  wet.gain.value = 0.55;
  hall.connect(wet).connect(out);
  const music = ctx.createGain();
  music.connect(dry);
  music.connect(hall);
  const noiseBuf = ctx.createBuffer(1, 2 * ctx.sampleRate, ctx.sampleRate);
  const nd = noiseBuf.getChannelData(0), nr = seq(3);
  for (let i = 0; i < nd.length; i++) nd[i] = nr() * 2 - 1;

  const both = (node) => { node.connect(dry); node.connect(hall); return node; };
  const track = (src, end) => {
    live.add(src);
    src.onended = () => live.delete(src);
    src.start(ctx.currentTime);
    src.stop(ctx.currentTime + end);
    return src;
  };
  const noise = (rate = 1) => { const s = ctx.createBufferSource(); s.buffer = noiseBuf; s.loop = true; s.playbackRate.value = rate; return s; };
  const filter = (type, f, q = 0.7, gain = 0) => {
    const b = ctx.createBiquadFilter();
    b.type = type; b.frequency.value = f; b.Q.value = q; b.gain.value = gain;
    return b;
  };
  const gainNode = (v = 0) => { const g = ctx.createGain(); g.gain.value = v; return g; };
  const lfo = (hz, depth, param) => {
    const o = ctx.createOscillator(), g = gainNode(depth);
    o.frequency.value = hz;
    o.connect(g).connect(param);
    return o;
  };

  const recipes = {
    // notes: MIDI numbers; two detuned saws per note with vibrato; swell, hold to 65 %, fade.
    chord({ notes, dur, level, bright }) {
      const t0 = ctx.currentTime, env = gainNode(0);
      const lp = filter('lowpass', bright ? 2400 : 1300), peak = filter('peaking', 800, 1, 6);
      env.connect(lp).connect(peak).connect(music);
      const swell = Math.min(3, 0.35 * dur);
      env.gain.setValueAtTime(0, t0);
      env.gain.linearRampToValueAtTime(level / 0.22, t0 + swell);
      env.gain.setValueAtTime(level / 0.22, t0 + 0.65 * dur);
      env.gain.linearRampToValueAtTime(0, t0 + dur);
      notes.forEach((m, i) => {
        for (const c of [-6, 5]) {
          const o = ctx.createOscillator(), g = gainNode(0.18 / notes.length);
          o.type = 'sawtooth';
          o.frequency.value = midiHz(m) * cents(c);
          track(lfo(4.6 + (i % 5) * 0.25, 4, o.detune), dur);
          o.connect(g).connect(env);
          track(o, dur);
        }
      });
    },
    wind({ dur }) {
      const t0 = ctx.currentTime, src = noise(), bp = filter('bandpass', 500, 0.6), g = gainNode(0);
      track(lfo(0.15, 260, bp.frequency), dur);
      src.connect(bp).connect(g).connect(music);
      g.gain.setValueAtTime(0, t0);
      g.gain.linearRampToValueAtTime(0.1, t0 + 3);
      g.gain.setValueAtTime(0.1, t0 + Math.max(3, dur - 3));
      g.gain.linearRampToValueAtTime(0, t0 + dur);
      track(src, dur);
    },
    rumble({ dur }) {
      const t0 = ctx.currentTime, src = noise(), lp = filter('lowpass', 110), g = gainNode(0);
      src.connect(lp).connect(g);
      both(g);
      g.gain.setValueAtTime(0, t0);
      g.gain.linearRampToValueAtTime(0.35, t0 + 0.7 * dur);
      g.gain.linearRampToValueAtTime(0, t0 + dur);
      track(src, dur);
    },
    thunder({ near = 0.5, pan = 0 }) {
      const t0 = ctx.currentTime, r = seq(Math.round(near * 1000 + pan * 100 + 11));
      const bus = gainNode(0.55 + 0.75 * near);
      let tail = bus;
      if (ctx.createStereoPanner) {
        const p = ctx.createStereoPanner();
        p.pan.setValueAtTime(pan, t0);
        p.pan.linearRampToValueAtTime(-0.6 * pan, t0 + 5);
        bus.connect(p);
        tail = p;
      }
      both(tail);
      if (near > 0.25) {
        const hp = filter('highpass', 900 + 1500 * near), g = gainNode(0);
        hp.connect(g).connect(bus);
        for (let i = 0; i < 22; i++) {
          const at = t0 + i * 0.012 + r() * 0.01;
          g.gain.setValueAtTime(0.5 * (1 - i / 22), at);
          g.gain.setValueAtTime(0, at + 0.006);
        }
        const s = noise(); s.connect(hp); track(s, 0.35);
      }
      const roll = 4 + 3 * near + 1.5 * r();
      const s = noise(0.5), lp = filter('lowpass', 260 + 900 * near), g = gainNode(0);
      lp.frequency.setValueAtTime(260 + 900 * near, t0);
      g.gain.setValueAtTime(0, t0);
      lp.frequency.exponentialRampToValueAtTime(70 + 40 * near, t0 + roll);
      s.connect(lp).connect(g).connect(bus);
      for (let at = 0.05; at < roll; at += 0.25 + 0.7 * r()) g.gain.linearRampToValueAtTime((0.4 + 0.6 * r()) * (1 - at / roll), t0 + at);
      g.gain.linearRampToValueAtTime(0, t0 + roll);
      track(s, roll);
      const o = ctx.createOscillator(), og = gainNode(0.7);
      o.frequency.setValueAtTime(55 + 20 * near, t0);
      o.frequency.exponentialRampToValueAtTime(30, t0 + 1.2);
      og.gain.setValueAtTime(0.7, t0);
      og.gain.exponentialRampToValueAtTime(0.001, t0 + 1.5);
      o.connect(og).connect(bus);
      track(o, 1.5);
    },
    crackle() {
      const t0 = ctx.currentTime, s = noise(), hp = filter('highpass', 2500), g = gainNode(0);
      s.connect(hp).connect(g);
      both(g);
      for (let i = 0; i < 14; i++) {
        const at = t0 + i * 0.07;
        g.gain.setValueAtTime(0.45 * (1 - i / 14), at);
        g.gain.exponentialRampToValueAtTime(0.001, at + 0.05);
      }
      track(s, 1.1);
    },
    roar({ dur }) {
      const t0 = ctx.currentTime, s = noise(), lp = filter('lowpass', 520), g = gainNode(0);
      track(lfo(1.7, 160, lp.frequency), dur);
      s.connect(lp).connect(g);
      both(g);
      g.gain.setValueAtTime(0, t0);
      g.gain.linearRampToValueAtTime(0.5, t0 + 0.4);
      g.gain.setValueAtTime(0.5, t0 + 0.6 * dur);
      g.gain.linearRampToValueAtTime(0, t0 + dur);
      track(s, dur);
      const pops = noise(), hp = filter('highpass', 3000), pg = gainNode(0), r = seq(5);
      pops.connect(hp).connect(pg);
      both(pg);
      for (let at = 0.1; at < dur; at += 0.05 + 0.3 * r()) {
        pg.gain.setValueAtTime(0.25 * r(), t0 + at);
        pg.gain.setValueAtTime(0, t0 + at + 0.015);
      }
      track(pops, dur);
    },
    boom() {
      const t0 = ctx.currentTime, o = ctx.createOscillator(), g = gainNode(0.9);
      o.frequency.setValueAtTime(90, t0);
      o.frequency.exponentialRampToValueAtTime(28, t0 + 2);
      g.gain.setValueAtTime(0.9, t0);
      g.gain.exponentialRampToValueAtTime(0.001, t0 + 2.5);
      o.connect(g);
      both(g);
      track(o, 2.5);
      const s = noise(), lp = filter('lowpass', 3000), ng = gainNode(0.6);
      lp.frequency.setValueAtTime(3000, t0);
      lp.frequency.exponentialRampToValueAtTime(120, t0 + 1.5);
      ng.gain.setValueAtTime(0.6, t0);
      ng.gain.exponentialRampToValueAtTime(0.001, t0 + 1.8);
      s.connect(lp).connect(ng);
      both(ng);
      track(s, 1.8);
    },
    chime() {
      [74, 78, 81, 86, 90].forEach((m, i) => {
        const t0 = ctx.currentTime + 0.12 * i, o = ctx.createOscillator(), g = gainNode(0);
        o.frequency.value = midiHz(m);
        g.gain.setValueAtTime(0, t0);
        g.gain.linearRampToValueAtTime(0.08, t0 + 0.02);
        g.gain.exponentialRampToValueAtTime(0.0005, t0 + 3.5);
        o.connect(g);
        both(g);
        live.add(o);
        o.onended = () => live.delete(o);
        o.start(t0);
        o.stop(t0 + 3.6);
      });
    },
    // A ram's horn: breathy start, the jump to the note, the rise at the end, a vibrato growing in.
    shofar({ dur, great }) {
      const t0 = ctx.currentTime, f = 311, o = ctx.createOscillator();
      o.type = 'sawtooth';
      o.frequency.setValueAtTime(f * 0.66, t0);
      o.frequency.setValueAtTime(f * 0.97, t0 + 0.16);
      o.frequency.linearRampToValueAtTime(f, t0 + 0.35);
      o.frequency.setValueAtTime(f, t0 + dur - 0.45);
      o.frequency.linearRampToValueAtTime(f * 1.5, t0 + dur);
      const vib = ctx.createOscillator(), vg = gainNode(0);
      vib.frequency.value = 5.2;
      vg.gain.setValueAtTime(0, t0);
      vg.gain.linearRampToValueAtTime(f * 0.006, t0 + 1);
      vib.connect(vg).connect(o.frequency);
      track(vib, dur);
      const lp = filter('lowpass', 900);
      lp.frequency.setValueAtTime(900, t0);
      lp.frequency.linearRampToValueAtTime(3200, t0 + Math.min(1.2, dur / 2));
      const shaper = ctx.createWaveShaper(), curve = new Float32Array(1024);
      for (let i = 0; i < curve.length; i++) curve[i] = Math.tanh(2.2 * (i / 511.5 - 1));
      shaper.curve = curve;
      const f1 = filter('peaking', 1150, 2, 10), f2 = filter('peaking', 2400, 2, 7);
      const swell = gainNode(0.8), level = gainNode(0);
      track(lfo(2.3, 0.15, swell.gain), dur);
      const top = great ? 0.62 : 0.55;
      level.gain.setValueAtTime(0, t0);
      level.gain.linearRampToValueAtTime(top, t0 + 0.2);
      level.gain.setValueAtTime(top, t0 + dur - 0.2);
      level.gain.linearRampToValueAtTime(0, t0 + dur);
      o.connect(lp).connect(shaper).connect(f1).connect(f2).connect(swell).connect(level);
      both(level);
      track(o, dur);
      const breath = noise(), bp = filter('bandpass', 1800, 1.2), bg = gainNode(0.06);
      breath.connect(bp).connect(bg).connect(level);
      track(breath, dur);
    },
  };

  return {
    log,
    ok: true,
    now: () => ctx.currentTime,
    // Starts the named sound; a failing recipe is written to the console and the next one still plays.
    play(name, opts = {}, at = 0) {
      log.push({ name, at, ...opts });
      try { recipes[name](opts); } catch (e) { console.error('finale sound', name, e); }
    },
    // The film's own music (chords, wind) fades to v over secs.
    setMusic(v, secs) {
      const g = music.gain, t = ctx.currentTime;
      g.cancelScheduledValues(t);
      g.setValueAtTime(g.value, t);
      g.linearRampToValueAtTime(v, t + Math.max(0.01, secs));
    },
    setMuted(m) { out.gain.value = m ? 0 : 1; },
    stopAll() {
      for (const s of live) { try { s.stop(); } catch { /* already stopped */ } }
      live.clear();
    },
    close() { this.stopAll(); try { out.disconnect(); } catch { /* gone */ } },
  };
}
