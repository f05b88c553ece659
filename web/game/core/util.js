// Small helpers shared by every part of the main script: numbers, time, a repeatable random sequence,
// off-screen canvases and the loaded-picture test.

// v limited to [a, b].
export const clamp = (v, a, b) => (v < a ? a : v > b ? b : v);

// Uniform in [a, b).
export const rnd = (a, b) => a + Math.random() * (b - a);

// High-resolution milliseconds.
export const now = () => performance.now();

// A Park–Miller sequence (multiplier 16807, modulus 2147483647) for repeatable decoration: each call of the
// returned function gives the next value in [0, 1). A seed outside 1 .. 2147483646 is folded into it.
export function seeded(s) {
  const M = 2147483647;
  s = Math.floor(s) % M;
  if (s <= 0) s += M - 1;
  return () => {
    s = (s * 16807) % M;
    return (s - 1) / (M - 1);
  };
}

// An off-screen canvas of at least 1 × 1.
export function mk(w, h) {
  const c = document.createElement('canvas');
  c.width = Math.max(1, Math.ceil(w) || 0);
  c.height = Math.max(1, Math.ceil(h) || 0);
  return c;
}

// The picture has loaded and has a width (a failed or pending load has none).
export const ready = (img) => !!(img && img.complete !== false && img.naturalWidth > 0);
