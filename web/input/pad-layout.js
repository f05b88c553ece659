// Geometry of the on-screen pad in CSS pixels, and which buttons a set of touching fingers holds.

export const FACE = ['X', 'A', 'B', 'Y'];

// The pad's layout for a window of w × h CSS pixels and the touch settings (size, swap).
export function padLayout(w, h, cfg) {
  const base = Math.min(0.25 * h, 0.135 * w, 125) * cfg.size;
  const dR = 0.95 * base, bR = 0.36 * base, m = Math.max(14, 0.22 * base);
  const cy = h - 10 - m - dR;
  const left = { x: 10 + m + dR, y: cy }, right = { x: w - 10 - m - dR, y: cy };
  const dpad = cfg.swap ? right : left, face = cfg.swap ? left : right;
  const o = 1.45 * bR;
  const buttons = {
    X: { x: face.x, y: cy - o },
    A: { x: face.x + o, y: cy },
    B: { x: face.x, y: cy + o },
    Y: { x: face.x - o, y: cy },
  };
  const zone = 2 * dR + 2.4 * m;
  return { dR, bR, m, dpad, face, buttons, zone };
}

// The buttons held by the fingers at points [{x, y}] on layout L: directions from fingers near the
// direction pad (by overlapping 135° sectors, none in the dead centre), face buttons from the others
// (every button under the finger, else the nearest one within reach).
export function touchButtons(points, L) {
  const out = { left: false, right: false, up: false, down: false, A: false, B: false, X: false, Y: false };
  for (const p of points) {
    const dx = p.x - L.dpad.x, dy = p.y - L.dpad.y, d = Math.hypot(dx, dy);
    if (d <= 1.6 * L.dR) {
      if (d <= 0.18 * L.dR) continue;
      const a = (Math.atan2(dy, dx) * 180) / Math.PI;
      if (a > -67.5 && a < 67.5) out.right = true;
      if (a > 112.5 || a < -112.5) out.left = true;
      if (a > 22.5 && a < 157.5) out.down = true;
      if (a > -157.5 && a < -22.5) out.up = true;
      continue;
    }
    let under = false, nearest = null, nearD = Infinity;
    for (const k of FACE) {
      const c = L.buttons[k], dk = Math.hypot(p.x - c.x, p.y - c.y);
      if (dk <= 1.08 * L.bR) { out[k] = true; under = true; }
      if (dk < nearD) { nearD = dk; nearest = k; }
    }
    if (!under && nearD <= 1.9 * L.bR) out[nearest] = true;
  }
  return out;
}

// Whether the touch pad shows: a manual override wins; otherwise "on", or "auto" on a touch device
// with no controller.
export function padVisible({ override, show, touchSeen, controllers }) {
  if (override !== null && override !== undefined) return override;
  return show === 'on' || (show === 'auto' && touchSeen && controllers === 0);
}
