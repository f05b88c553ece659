// The finale's two clocks and its timeline. The film clock is a piecewise-linear, increasing function of the
// real clock (slower through the storm, faster once the family reaches the House); with the map flight every
// time after the film's start lies FLIGHT_OFFSET later on the film clock. Pure functions, seekable both ways.

export const G = 1.4 / 1.15;
export const FLIGHT_OFFSET = 45 - 17.3;

// Times of film time t (the film clock minus the flight offset).
export const T = {
  storm0: 17.5, storm1: 21.5, crack0: 22.5, crack1: 23.6, pillar0: 23.6, impact: 24.1, calm0: 25.4, calm1: 30,
  close0: 33, close1: 37, light0: 22, fade1: 28.4, desc0: 29.4, land: 36.4, glide0: 39.6, walk0: 43.2, walk1: 47.6,
  END_T: 51.2, SKIP_T: 50.6, hallL0: 44.2, hallStep: 0.42, push0: 50.8, push1: 53.8, in0: 53.4, in1: 55.4,
  sham: 56.0, l0: 56.9, step: 0.7, arch0: 61.1, arch1: 66.6, greet: 66.8, end: 68.3,
};

// The clock's pieces for a flight offset: the film-clock corners and the rate (film s per real s) before each.
function pieces(offset) {
  const A = T.storm0 + offset, D = T.desc0 + offset, W = T.walk0 + offset;
  return [[A, 1 / (1.6 * G)], [D, 1 / (2.56 * G)], [W, 1 / (1.6 * G)], [Infinity, 1 / G]];
}

// Film clock at a real time.
export function filmOf(real, offset) {
  let f = 0, r = 0;
  for (const [corner, rate] of pieces(offset)) {
    const span = (corner - f) / rate;
    if (real <= r + span) return f + (real - r) * rate;
    f = corner; r += span;
  }
  return f;
}

// Real time of a film clock (the inverse of filmOf).
export function realOf(film, offset) {
  let f = 0, r = 0;
  for (const [corner, rate] of pieces(offset)) {
    if (film <= corner) return r + (film - f) / rate;
    r += (corner - f) / rate; f = corner;
  }
  return r;
}

// Film-clock rate at a film clock (film seconds per real second).
export function rateAt(film, offset) {
  for (const [corner, rate] of pieces(offset)) if (film < corner) return rate;
  return 1 / G;
}

export const clamp01 = (x) => Math.max(0, Math.min(1, x));
export const smooth = (x) => { x = clamp01(x); return x * x * (3 - 2 * x); };
export const ease = (t, a, b) => smooth((t - a) / (b - a));
export const lerp = (a, b, k) => a + (b - a) * k;
