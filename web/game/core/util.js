// Small helpers shared by every part of the main script: numbers, the plain-record test, time, the play's
// random sequence, a repeatable random sequence, off-screen canvases and the loaded-picture test.

// v limited to [a, b].
export const clamp = (v, a, b) => (v < a ? a : v > b ? b : v);

// The play's random sequence: everything the fixed steps of play draw at random (foes, bosses, set pieces,
// effects) comes from here, never from drawing, so a replayed recording that seeds it plays the same
// whatever the display rate. It starts from an unrepeatable seed.
let playDraw = null;

// Starts the play's sequence from seed s (any number).
export function seedPlay(s) {
  playDraw = seeded(Math.abs(Math.floor(Number(s) || 0)) % 2147483646 + 1);
}

// The next value of the play's sequence, in [0, 1).
export function random() {
  if (!playDraw) seedPlay(Math.random() * 2147483646);
  return playDraw();
}

// Uniform in [a, b), from the play's sequence.
export const rnd = (a, b) => a + random() * (b - a);

// Uniform in [a, b), for looks alone (menus and drawing), which must not take from the play's sequence.
export const rndLook = (a, b) => a + Math.random() * (b - a);

// Whether v is a plain record: an object that is neither null nor an array.
export const isRecord = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);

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

// The picture has loaded and has a width (a failed or pending load has none), and its decoding is not still
// being checked.
export const ready = (img) => !!(img && img.complete !== false && img.naturalWidth > 0 && !img.checking);
