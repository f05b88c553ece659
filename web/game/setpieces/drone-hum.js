// The drone's hum, synthesized on the game's audio context: looping white noise through a band-pass and
// two close sawtooths through a low-pass, both under a fast tremolo, swelling in over 0.6 s. Nothing while
// the game is muted or has no audio.
let hum = null; // { ctx, out, nodes }

function audio() {
  const a = globalThis.GHAudio;
  if (!a || a.muted) return null;
  try {
    const ctx = a.ensure && a.ensure();
    return ctx && a.master ? { ctx, master: a.master } : null;
  } catch { return null; }
}

export function humOn() {
  if (hum) return;
  const a = audio();
  if (!a) return;
  const { ctx } = a, now = ctx.currentTime, nodes = [];
  const keep = (n) => { nodes.push(n); return n; };
  const noise = keep(ctx.createBufferSource());
  const buf = ctx.createBuffer(1, ctx.sampleRate, ctx.sampleRate), d = buf.getChannelData(0);
  let seed = 7;
  for (let i = 0; i < d.length; i++) { seed = (seed * 16807) % 2147483647; d[i] = (seed / 2147483647) * 2 - 1; }
  noise.buffer = buf; noise.loop = true;
  const band = keep(ctx.createBiquadFilter());
  band.type = 'bandpass'; band.frequency.value = 420; band.Q.value = 0.9;
  const low = keep(ctx.createBiquadFilter());
  low.type = 'lowpass'; low.frequency.value = 1100;
  const sawGain = keep(ctx.createGain());
  sawGain.gain.value = 0.16;
  const saws = [182, 187.5].map((f) => { const o = keep(ctx.createOscillator()); o.type = 'sawtooth'; o.frequency.value = f; o.connect(low); return o; });
  low.connect(sawGain);
  const trem = keep(ctx.createGain());
  trem.gain.value = 0.7;
  const lfo = keep(ctx.createOscillator()), depth = keep(ctx.createGain());
  lfo.frequency.value = 31; depth.gain.value = 0.3;
  lfo.connect(depth); depth.connect(trem.gain);
  noise.connect(band); band.connect(trem); sawGain.connect(trem);
  const out = keep(ctx.createGain());
  out.gain.setValueAtTime(0, now);
  out.gain.linearRampToValueAtTime(0.22, now + 0.6);
  const hush = keep(ctx.createGain());
  trem.connect(out); out.connect(hush); hush.connect(a.master);
  for (const s of [noise, lfo, ...saws]) s.start(now);
  hum = { ctx, out, hush, nodes, sources: [noise, lfo, ...saws] };
}

export function humOff() {
  if (!hum) return;
  const { ctx, out, nodes, sources } = hum, now = ctx.currentTime;
  hum = null;
  try {
    out.gain.cancelScheduledValues(now);
    out.gain.setValueAtTime(out.gain.value, now);
    out.gain.linearRampToValueAtTime(0, now + 0.35);
    for (const s of sources) s.stop(now + 0.85);
    setTimeout(() => nodes.forEach((n) => { try { n.disconnect(); } catch { /* already gone */ } }), 900);
  } catch (e) { console.error(e); }
}

// The pause menu silences the hum (on) and lets it sound again (off).
export function humHush(on) {
  if (!hum) return;
  try { hum.hush.gain.setTargetAtTime(on ? 0 : 1, hum.ctx.currentTime, 0.05); } catch (e) { console.error(e); }
}
