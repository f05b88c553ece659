// The airliner's engines, synthesized on the game's audio context: a soft brown-noise rumble and roar and a
// thin fan whine that swell exactly as the plane's picture grows on its way in, wind down to idle when it
// has docked, and fade out when the player boards. Nothing while the game is muted or has no audio.
const NOISE_S = 2, CURVE_N = 64;
let jet = null; // { ctx, gain, roar, whine, sources, nodes }

// The plane picture's scale when the approach is k of the way (1 = docked): a dot for most of the way.
export const planeScale = (k) => 1 / (1 + 40 * (1 - Math.min(1, Math.max(0, k))) ** 2.4);

function brownNoise(ctx) {
  const buf = ctx.createBuffer(1, NOISE_S * ctx.sampleRate, ctx.sampleRate), d = buf.getChannelData(0);
  let b = 0, seed = 11;
  for (let i = 0; i < d.length; i++) {
    seed = (seed * 16807) % 2147483647;
    const w = (seed / 2147483647) * 2 - 1;
    b = 0.985 * b + 0.15 * w;
    d[i] = 0.6 * b + 0.12 * w;
  }
  return buf;
}

// Starts the engines for an approach of `seconds`.
export function jetOn(seconds) {
  const a = globalThis.GHAudio;
  if (jet || !a || a.muted) return;
  let ctx;
  try { ctx = a.ensure && a.ensure(); } catch { ctx = null; }
  if (!ctx || !a.master) return;
  const now = ctx.currentTime, nodes = [];
  const make = (n) => { nodes.push(n); return n; };
  const filter = (type, f, q) => { const n = make(ctx.createBiquadFilter()); n.type = type; n.frequency.value = f; if (q) n.Q.value = q; return n; };
  const level = (v) => { const g = make(ctx.createGain()); g.gain.value = v; return g; };
  const noise = make(ctx.createBufferSource());
  noise.buffer = brownNoise(ctx); noise.loop = true;
  const gain = make(ctx.createGain());
  const rumble = filter('lowpass', 220), roar = filter('bandpass', 300, 0.7);
  const rumbleG = level(0.9), roarG = level(0.7);
  noise.connect(rumble); rumble.connect(rumbleG); rumbleG.connect(gain);
  noise.connect(roar); roar.connect(roarG); roarG.connect(gain);
  const fan = make(ctx.createOscillator());
  fan.type = 'sawtooth'; fan.frequency.value = 1100;
  const whine = filter('bandpass', 2400, 6), whineG = level(0.05);
  fan.connect(whine); whine.connect(whineG); whineG.connect(gain);
  const hush = make(ctx.createGain());
  gain.connect(hush); hush.connect(a.master);
  const curve = (f) => Float32Array.from({ length: CURVE_N }, (_, i) => f(planeScale(i / (CURVE_N - 1))));
  gain.gain.setValueCurveAtTime(curve((s) => 0.02 + 0.6 * s ** 0.7), now, seconds);
  roar.frequency.setValueCurveAtTime(curve((s) => 260 + 900 * s), now, seconds);
  fan.frequency.setValueCurveAtTime(curve((s) => 1000 + 1500 * s), now, seconds);
  noise.start(now); fan.start(now);
  jet = { ctx, gain, roar, fan, hush, sources: [noise, fan], nodes };
}

// Holds param p at its present value from `now` on (also in the middle of a value curve).
function hold(p, now) {
  if (p.cancelAndHoldAtTime) { p.cancelAndHoldAtTime(now); return; }
  p.cancelScheduledValues(now);
  p.setValueAtTime(p.value, now);
}

// The plane has docked: the engines wind down to idle over 2.5 s.
export function jetIdle() {
  if (!jet) return;
  const { ctx, gain, roar, fan } = jet, now = ctx.currentTime;
  for (const [p, v] of [[gain.gain, 0.16], [roar.frequency, 500], [fan.frequency, 1500]]) {
    try { hold(p, now); p.linearRampToValueAtTime(v, now + 2.5); } catch (e) { console.error(e); }
  }
}

export function jetOff() {
  if (!jet) return;
  const { ctx, gain, sources, nodes } = jet, now = ctx.currentTime;
  jet = null;
  try {
    hold(gain.gain, now);
    gain.gain.linearRampToValueAtTime(0, now + 0.4);
    for (const s of sources) s.stop(now + 1.0);
    setTimeout(() => nodes.forEach((n) => { try { n.disconnect(); } catch { /* already gone */ } }), 1100);
  } catch (e) { console.error(e); }
}

// The pause menu silences the engines (on) and lets them sound again (off).
export function jetHush(on) {
  if (!jet) return;
  try { jet.hush.gain.setTargetAtTime(on ? 0 : 1, jet.ctx.currentTime, 0.05); } catch (e) { console.error(e); }
}
