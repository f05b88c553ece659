// The world map's road in screen fractions: the five level dots, the road's ends, its six curved
// segments and the point at any place along it (counted in dots).

export const NODES = [[0.10, 0.67], [0.27, 0.54], [0.44, 0.66], [0.61, 0.53], [0.77, 0.50]].map(([x, y]) => ({ x, y }));
export const ROAD_IN = { x: -0.03, y: 0.86 };
export const ROAD_OUT = { x: 1.04, y: 0.27 };
export const SEGMENTS = NODES.length + 1;

// Segment i as a quadratic curve {a, c, b}: from dot i − 1 (the road's start for 0) to dot i (the road's
// end for the last), bending down on odd segments and up on even ones; the last climbs to the fog.
export function segment(i) {
  const a = i === 0 ? ROAD_IN : NODES[i - 1];
  const b = i === NODES.length ? ROAD_OUT : NODES[i];
  const c = i === NODES.length ? { x: a.x + 0.09, y: 0.36 }
    : { x: (a.x + b.x) / 2, y: a.y + (i % 2 ? 0.13 : -0.10) };
  return { a, c, b };
}

// The point at parameter t of a quadratic curve.
export function bezier({ a, c, b }, t) {
  const u = 1 - t;
  return { x: u * u * a.x + 2 * u * t * c.x + t * t * b.x, y: u * u * a.y + 2 * u * t * c.y + t * t * b.y };
}

// The point of place f on the road (0 = first dot, 4 = last), clamped to the dots.
export function roadAt(f) {
  f = Math.min(NODES.length - 1, Math.max(0, f));
  const n = Math.min(NODES.length - 2, Math.floor(f));
  return bezier(segment(n + 1), f - n);
}

// The walk's speed: its clock advances by 2.2 × frame time over the distance, so each dot takes 0.45 s.
export const walkStep = (dt, from, to) => (2.2 * dt) / Math.max(1, Math.abs(to - from));
