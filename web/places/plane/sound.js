// The cabin's sound on the game's audio context: the engines (a looped brownish rumble through a low-pass,
// and a thin whine through a band-pass), following the flight's engine level, and the two-tone chime.
// Without a context everything here does nothing.
export function makeCabinSound(ctx, out) {
  if (!ctx) return { update() {}, chime() {}, stop() {} };
  const dest = out || ctx.destination;
  const nodes = [];
  const keep = (n) => { nodes.push(n); return n; };
  const len = ctx.sampleRate * 4;
  const buf = ctx.createBuffer(1, len, ctx.sampleRate);
  const d = buf.getChannelData(0);
  let b = 0, seed = 12345;
  for (let i = 0; i < len; i++) {
    seed = (seed * 1103515245 + 12345) >>> 0;
    const w = (seed / 4294967296) * 2 - 1;
    b = 0.985 * b + 0.015 * w;
    d[i] = 6 * b + 0.06 * w;
  }
  const noise = keep(ctx.createBufferSource());
  noise.buffer = buf;
  noise.loop = true;
  const low = keep(ctx.createBiquadFilter());
  low.type = 'lowpass';
  low.frequency.value = 180;
  const rumble = keep(ctx.createGain());
  rumble.gain.value = 0;
  noise.connect(low).connect(rumble).connect(dest);
  const saw = keep(ctx.createOscillator());
  saw.type = 'sawtooth';
  saw.frequency.value = 1500;
  const band = keep(ctx.createBiquadFilter());
  band.type = 'bandpass';
  band.frequency.value = 2400;
  band.Q.value = 8;
  const whine = keep(ctx.createGain());
  whine.gain.value = 0;
  saw.connect(band).connect(whine).connect(dest);
  noise.start();
  saw.start();
  const ease = (param, want, k) => { param.value += (want - param.value) * k; };
  return {
    // k: the engine level 0…1; grounded: at the gate.
    update(dt, k, atGate) {
      ease(rumble.gain, 0.55 * k, Math.min(1, dt * 2));
      ease(low.frequency, 180 + 700 * k, Math.min(1, dt * 2));
      ease(whine.gain, atGate ? 0.004 : 0.004 + 0.012 * k, Math.min(1, dt));
      ease(saw.frequency, 1500 + 1800 * k, Math.min(1, dt));
    },
    chime() {
      [[659.3, 0], [523.3, 0.55]].forEach(([hz, at]) => {
        const t = ctx.currentTime + at;
        const o = keep(ctx.createOscillator()), g = keep(ctx.createGain());
        o.frequency.value = hz;
        g.gain.setValueAtTime(0, t);
        g.gain.linearRampToValueAtTime(0.22, t + 0.02);
        g.gain.exponentialRampToValueAtTime(0.001, t + 1.42);
        o.connect(g).connect(dest);
        o.start(t);
        o.stop(t + 1.5);
      });
    },
    stop() {
      for (const n of nodes) {
        try { if (n.stop) n.stop(); } catch { /* not started or already stopped */ }
        try { n.disconnect(); } catch { /* already gone */ }
      }
      nodes.length = 0;
    },
  };
}
