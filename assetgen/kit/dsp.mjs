// The sound kit's signal tools at the music kit's rate: second-order filter sections (low pass, high pass,
// band pass), running a section over samples, resampling by a ratio, panning a mono sound into
// stereo, and the power spectrum. Pure arithmetic, no programs: the families that synthesize use it.
export const RATE = 44100;

// A second-order filter section [b0, b1, b2, a1, a2] run over x → a new Float32Array.
export function biquad(x, [b0, b1, b2, a1, a2]) {
  let x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  const y = new Float32Array(x.length);
  for (let i = 0; i < x.length; i++) {
    const v = b0 * x[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1; x1 = x[i]; y2 = y1; y1 = v; y[i] = v;
  }
  return y;
}

// The textbook sections (after the audio cookbook formulas) for centre or corner f in Hz and quality q.
function section(f, q, make) {
  const w = (2 * Math.PI * Math.min(f, RATE * 0.49)) / RATE, alpha = Math.sin(w) / (2 * q), c = Math.cos(w);
  const [b0, b1, b2, a0, a1, a2] = make(c, alpha);
  return [b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0];
}
export const lowpass = (f, q = Math.SQRT1_2) => section(f, q, (c, a) => [(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a]);
export const highpass = (f, q = Math.SQRT1_2) => section(f, q, (c, a) => [(1 + c) / 2, -1 - c, (1 + c) / 2, 1 + a, -2 * c, 1 - a]);
// Band pass with a peak gain of 1 at f.
export const bandpass = (f, q = 1) => section(f, q, (c, a) => [a, 0, -a, 1 + a, -2 * c, 1 - a]);

// Several sections in a row.
export const filter = (x, ...sections) => sections.reduce((y, s) => biquad(y, s), x);

// x played `ratio` times as fast (higher and shorter for a ratio over 1), by linear interpolation.
export function resample(x, ratio) {
  const n = Math.floor((x.length - 1) / ratio);
  const y = new Float32Array(Math.max(0, n));
  for (let i = 0; i < n; i++) {
    const p = i * ratio, k = Math.floor(p), f = p - k;
    y[i] = x[k] * (1 - f) + x[k + 1] * f;
  }
  return y;
}

// A mono sound placed between left (-1) and right (1) at equal power, times gain → [left, right].
export function pan(x, p = 0, gain = 1) {
  const a = ((p + 1) * Math.PI) / 4;
  return [x.map((v) => v * Math.cos(a) * gain * Math.SQRT2), x.map((v) => v * Math.sin(a) * gain * Math.SQRT2)];
}

export const stereo = (seconds) => {
  const n = Math.round(seconds * RATE);
  return [new Float32Array(n), new Float32Array(n)];
};

// The power spectrum of x[from .. from + n) under a Hann window (n a power of two) → n / 2 + 1 bins, bin k
// at k × RATE / n Hz; a full-scale sine reads about 1 in its bin.
export function powerSpectrum(x, from, n) {
  const re = new Float64Array(n), im = new Float64Array(n);
  for (let i = 0; i < n; i++) re[i] = (x[from + i] || 0) * (0.5 - 0.5 * Math.cos((2 * Math.PI * i) / n));
  for (let i = 1, j = 0; i < n; i++) {
    let bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) { [re[i], re[j]] = [re[j], re[i]]; [im[i], im[j]] = [im[j], im[i]]; }
  }
  for (let len = 2; len <= n; len <<= 1) {
    const step = (-2 * Math.PI) / len;
    for (let i = 0; i < n; i += len) {
      for (let k = 0; k < len / 2; k++) {
        const wr = Math.cos(step * k), wi = Math.sin(step * k), a = i + k, b = a + len / 2;
        const vr = re[b] * wr - im[b] * wi, vi = re[b] * wi + im[b] * wr;
        re[b] = re[a] - vr; im[b] = im[a] - vi; re[a] += vr; im[a] += vi;
      }
    }
  }
  const p = new Float64Array(n / 2 + 1), scale = 16 / (n * n);
  for (let k = 0; k <= n / 2; k++) p[k] = (re[k] * re[k] + im[k] * im[k]) * scale;
  return p;
}
