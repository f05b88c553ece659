// Lightning channels: a jagged path between two points made by repeated midpoint displacement, and a
// strike made of a main channel with forks (half of which fork again). Points are flat [x0, y0, x1, y1, …].

const MIN_POINTS = 64;

// A channel from (x0, y0) to (x1, y1) with roughness k; rnd gives values in [0, 1).
export function channel(x0, y0, x1, y1, k, rnd) {
  let pts = [x0, y0, x1, y1];
  let d = k * Math.hypot(x1 - x0, y1 - y0);
  while (pts.length / 2 < MIN_POINTS) {
    const next = [pts[0], pts[1]];
    for (let i = 2; i < pts.length; i += 2) {
      const ax = pts[i - 2], ay = pts[i - 1], bx = pts[i], by = pts[i + 1];
      const len = Math.hypot(bx - ax, by - ay) || 1, off = (rnd() * 2 - 1) * d;
      next.push((ax + bx) / 2 - ((by - ay) / len) * off, (ay + by) / 2 + ((bx - ax) / len) * off, bx, by);
    }
    pts = next;
    d *= 0.55;
  }
  return pts;
}

const between = (rnd, a, b) => a + rnd() * (b - a);
const cut = (pts, n) => pts.slice(0, 2 * n);

// A strike from (x0, y0) to (x1, y1) with n forks (3-6 when not given): [{pts, w}] with weights 1, 0.45
// and 0.25 for the main channel, the forks and their forks.
export function strike(x0, y0, x1, y1, n, rnd = Math.random) {
  const main = channel(x0, y0, x1, y1, 0.16, rnd);
  const out = [{ pts: main, w: 1 }];
  const count = n == null ? 3 + Math.floor(rnd() * 4) : n;
  const len = main.length / 2;
  for (let f = 0; f < count; f++) {
    const i = 6 + Math.floor(rnd() * 0.7 * len);
    const at = Math.min(len - 1, i);
    const sx = main[2 * at], sy = main[2 * at + 1];
    const side = rnd() < 0.5 ? -1 : 1;
    const fl = (y1 - y0) * between(rnd, 0.16, 0.38);
    const ex = sx + side * fl * between(rnd, 0.5, 1.1), ey = sy + fl * between(rnd, 0.6, 1.0);
    const fork = cut(channel(sx, sy, ex, ey, 0.22, rnd), 18 + Math.floor(rnd() * 30));
    out.push({ pts: fork, w: 0.45 });
    if (f % 2 === 0) {
      const m = Math.floor(fork.length / 4), mx = fork[2 * m], my = fork[2 * m + 1], l2 = 0.45 * fl;
      const twig = channel(mx, my, mx + side * between(rnd, 0.4, 1) * l2, my + l2, 0.25, rnd);
      out.push({ pts: cut(twig, 14 + Math.floor(rnd() * 14)), w: 0.25 });
    }
  }
  return out;
}

// Brightness of a strike at age t seconds: flash, dim, flash again, then a 0.2 s fade.
export function boltBrightness(t) {
  if (t < 0.05) return 1;
  if (t < 0.09) return 0.3;
  if (t < 0.15) return 0.95;
  if (t < 0.2) return 0.35;
  if (t < 0.26) return 0.75;
  return Math.max(0, 0.75 * (1 - (t - 0.26) / 0.2));
}
