// A spoken syllable made to sing: espeak-ng says the syllable once, its voiced part is cut into single
// glottal periods (found by autocorrelation, then marked on each period's peak), and the periods are laid
// down again at the pitch and for the length the note asks (pitch-synchronous overlap-add), so the vowel
// is held on the tune while its consonants keep their own speed. The voice keeps its own formants: it is
// the same man singing higher, not a sped-up tape.
import { RATE, filter, lowpass } from '../kit/dsp.mjs';

const HOP = 4;                 // analysis runs at a quarter of the rate
const LOW = 60, HIGH = 320;    // the pitch range searched (Hz)

// The voiced stretch of x and its pitch marks: { v0, v1, marks: [sample], period: [samples at each mark] }.
export function analyse(x) {
  const d = filter(x, lowpass(1800)).filter((_, i) => i % HOP === 0);
  const rate = RATE / HOP, win = Math.round(0.03 * rate), step = Math.round(0.005 * rate);
  const minLag = Math.floor(rate / HIGH), maxLag = Math.ceil(rate / LOW);
  let loudest = 0;
  const frames = [];
  for (let s = 0; s + win + maxLag < d.length; s += step) {
    let e = 0;
    for (let i = 0; i < win; i++) e += d[s + i] * d[s + i];
    loudest = Math.max(loudest, e);
    frames.push({ s, e, lag: 0 });
  }
  for (const f of frames) {
    if (f.e < loudest * 0.01) continue;
    const r = [];
    for (let lag = minLag; lag <= maxLag; lag++) {
      let c = 0, b = 0;
      for (let i = 0; i < win; i++) { c += d[f.s + i] * d[f.s + i + lag]; b += d[f.s + i + lag] ** 2; }
      r.push(c / Math.sqrt(f.e * b + 1e-12));
    }
    // the shortest lag nearly as alike as the best one: a wave alike after two periods is not an octave lower
    const best = Math.max(...r);
    const k = r.findIndex((v, i) => v >= 0.9 * best && (i === 0 || v >= r[i - 1]) && (i + 1 === r.length || v >= r[i + 1]));
    f.lag = best < 0.6 ? 0 : minLag + k;
  }
  // the longest run of voiced frames (a single unvoiced frame inside it is bridged)
  let run = [0, -1], start = -1;
  for (let i = 0; i <= frames.length; i++) {
    const voiced = i < frames.length && (frames[i].lag || (i + 1 < frames.length && frames[i + 1].lag && start >= 0));
    if (voiced && start < 0) start = i;
    if (!voiced && start >= 0) { if (i - start > run[1] - run[0] + 1) run = [start, i - 1]; start = -1; }
  }
  if (run[1] < run[0]) throw new Error('singer: no voiced sound in the syllable');
  const lagAt = (sample) => {
    const i = Math.min(run[1], Math.max(run[0], Math.round((sample / HOP - win / 2) / step)));
    return (frames[i].lag || frames[run[0]].lag) * HOP;
  };
  const v0 = frames[run[0]].s * HOP, v1 = (frames[run[1]].s + win) * HOP;
  // marks on the peaks of the low-passed wave, one a period
  const lp = filter(x, lowpass(900));
  const peakIn = (a, b) => {
    let k = a;
    for (let i = a; i < b && i < lp.length; i++) if (lp[i] > lp[k]) k = i;
    return k;
  };
  const marks = [], period = [], level = [];
  for (let m = peakIn(v0, v0 + lagAt(v0)); m < v1;) {
    const p = lagAt(m);
    let e = 0;
    for (let j = -p; j < p; j++) e += (x[m + j] || 0) ** 2;
    marks.push(m); period.push(p); level.push(Math.sqrt(e / (2 * p)));
    m = peakIn(m + Math.round(0.8 * p), m + Math.round(1.2 * p));
  }
  const steady = [...level].sort((a, b) => a - b)[Math.floor(level.length * 0.75)];
  return { v0, v1, marks, period, level, steady };
}

// x without the silence espeak-ng leaves before and after the syllable.
export function trim(x) {
  let peak = 0;
  for (const v of x) peak = Math.max(peak, Math.abs(v));
  let a = 0, b = x.length - 1;
  while (a < b && Math.abs(x[a]) < peak * 0.01) a++;
  while (b > a && Math.abs(x[b]) < peak * 0.01) b--;
  return x.slice(Math.max(0, a - 40), b + 40);
}

// The syllable x (analysed as `an`) sung for `seconds`, its pitch at time t (s from the syllable's start)
// given by hz(t) → Float32Array. The onset consonant keeps its length and the closing one is cut to 80 ms
// at most; the vowel takes the rest, its first and last 40 ms at their own pace and the middle held at
// the vowel's full strength (a sung note does not fade as a spoken syllable does).
export function sing(x, an, seconds, hz) {
  const { v0, v1, marks, period, level, steady } = an;
  const n = Math.round(seconds * RATE), coda = Math.min(x.length - v1, Math.round(0.08 * RATE));
  const out = new Float32Array(Math.max(n, v0 + coda + 1));
  // the onset as it was spoken, fading into the sung vowel over its last 10 ms
  const fade = Math.min(v0, Math.round(0.01 * RATE));
  for (let i = 0; i < v0; i++) out[i] = x[i] * Math.min(1, (v0 - i) / Math.max(1, fade));
  const vowelOut = Math.max(Math.round(0.05 * RATE), out.length - v0 - coda), vowelIn = v1 - v0;
  const keep = Math.min(Math.round(0.04 * RATE), vowelIn / 3, vowelOut / 3);
  const source = (tau) => {
    if (tau < keep) return v0 + tau;
    if (tau > vowelOut - keep) return v1 - (vowelOut - tau);
    return v0 + keep + ((tau - keep) / (vowelOut - 2 * keep)) * (vowelIn - 2 * keep);
  };
  let k = 0;
  for (let tau = 0; tau < vowelOut;) {
    const s = source(tau);
    while (k + 1 < marks.length && Math.abs(marks[k + 1] - s) <= Math.abs(marks[k] - s)) k++;
    while (k > 0 && Math.abs(marks[k - 1] - s) < Math.abs(marks[k] - s)) k--;
    const m = marks[k], p = period[k], at = v0 + tau, T = Math.max(20, Math.round(RATE / hz(at / RATE)));
    // two periods under a raised cosine; windows overlapping T apart add up to p / T, hence T / p; a
    // period quieter than the vowel's strength is brought up to it, less so at the vowel's two ends
    const edge = Math.min(1, tau / keep, (vowelOut - tau) / keep);
    const g = (T / p) * (1 + (Math.min(3, steady / Math.max(level[k], 1e-6)) - 1) * Math.max(0, edge) * (level[k] < steady));
    for (let j = -p; j <= p; j++) {
      const o = at + j;
      if (o < 0 || o >= out.length || m + j < 0 || m + j >= x.length) continue;
      out[o] += x[m + j] * (0.5 + 0.5 * Math.cos((Math.PI * j) / p)) * g;
    }
    tau += T;
  }
  // the closing consonant as it was spoken, faded in and out over 10 ms
  const codaAt = v0 + vowelOut, cfade = Math.round(0.01 * RATE);
  for (let i = 0; i < coda && codaAt + i < out.length; i++) out[codaAt + i] += x[v1 + i] * Math.min(1, i / cfade, (coda - i) / cfade);
  return out;
}
