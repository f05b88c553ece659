// Path builders for figures: tapered limbs along a chain of joints, and the joint solver that bends an
// arm or a leg to reach a point. Coordinates are figure units (see body.mjs), y downward.
import { Path2D } from '@napi-rs/canvas';

// A tapered tube through points [[x, y], ...] with widths [w, ...], rounded at both ends.
export function limb(points, widths) {
  const n = points.length;
  const normals = points.map((_, i) => {
    const a = points[Math.max(0, i - 1)], b = points[Math.min(n - 1, i + 1)];
    const dx = b[0] - a[0], dy = b[1] - a[1], len = Math.hypot(dx, dy) || 1;
    return [-dy / len, dx / len];
  });
  const side = (s) => points.map(([x, y], i) => [x + normals[i][0] * widths[i] / 2 * s, y + normals[i][1] * widths[i] / 2 * s]);
  const left = side(1), right = side(-1);
  const p = new Path2D();
  p.moveTo(left[0][0], left[0][1]);
  for (let i = 1; i < n; i++) p.lineTo(left[i][0], left[i][1]);
  const end = points[n - 1], ea = Math.atan2(normals[n - 1][1], normals[n - 1][0]);
  p.arc(end[0], end[1], widths[n - 1] / 2, ea, ea - Math.PI, true);
  for (let i = n - 2; i >= 0; i--) p.lineTo(right[i][0], right[i][1]);
  const sa = Math.atan2(-normals[0][1], -normals[0][0]);
  p.arc(points[0][0], points[0][1], widths[0] / 2, sa, sa - Math.PI, true);
  p.closePath();
  return p;
}

// The middle joint of a two-part limb from `a` to `c` whose parts are `l1` and `l2` long; `bend` (+1 or -1)
// says to which side of the line a→c the joint pushes out. A point out of reach straightens the limb.
export function joint(a, c, l1, l2, bend) {
  const dx = c[0] - a[0], dy = c[1] - a[1];
  const d = Math.min(Math.hypot(dx, dy), l1 + l2 - 1e-6);
  const ang = Math.atan2(dy, dx);
  const cosA = Math.max(-1, Math.min(1, (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d || 1)));
  const t = ang + bend * Math.acos(cosA);
  return [a[0] + Math.cos(t) * l1, a[1] + Math.sin(t) * l1];
}

// The point `len` away from `from` at angle `deg` from straight down, turning toward +x for positive angles.
export function along(from, len, deg) {
  const r = (deg * Math.PI) / 180;
  return [from[0] + Math.sin(r) * len, from[1] + Math.cos(r) * len];
}

export const lerp = (a, b, t) => [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t];
