// The small things the walk-up rooms send up: hearts that rise and sway, and twinkling stars. A list of
// them lives in the room's state; step ages it, draw paints it in world units.
import { rnd } from '../core/util.js';

// Adds n rising items at (x, y): kind 'heart' or 'star', speed in [lo, hi] px/s, life in seconds,
// each `gap` seconds after the last, spread ±dx around x.
export function rise(list, kind, x, y, n, { lo, hi, life, gap = 0, dx = 6 }) {
  for (let i = 0; i < n; i++) {
    list.push({ kind, x: x + rnd(-dx, dx), y, sp: rnd(lo, hi), t: -i * gap, life });
  }
}

export function stepRise(list, dt) {
  let n = 0;
  for (const h of list) {
    h.t += dt;
    if (h.t > 0) { h.y -= h.sp * dt; h.x += 0.25 * Math.sin(7 * h.t + h.sp); }
    if (h.t < h.life) list[n++] = h;
  }
  list.length = n;
}

function heart(c, x, y, r) {
  c.beginPath();
  c.moveTo(x, y + r);
  c.bezierCurveTo(x - 2.2 * r, y - 0.4 * r, x - r, y - 1.9 * r, x, y - 0.7 * r);
  c.bezierCurveTo(x + r, y - 1.9 * r, x + 2.2 * r, y - 0.4 * r, x, y + r);
  c.fill();
}

// A four-point star of radius r.
export function star(c, x, y, r, colour = '#fff6b0') {
  c.fillStyle = colour;
  c.beginPath();
  for (let i = 0; i < 8; i++) {
    const a = (i * Math.PI) / 4, q = i % 2 ? 0.3 * r : r;
    c.lineTo(x + q * Math.sin(a), y - q * Math.cos(a));
  }
  c.closePath();
  c.fill();
}

export function drawRise(c, list) {
  c.save();
  for (const h of list) {
    if (h.t <= 0) continue;
    c.globalAlpha = Math.min(1, (h.life - h.t) / 0.4);
    if (h.kind === 'heart') {
      c.fillStyle = Math.floor(h.t / 0.2) % 2 ? '#ff7ab6' : '#ff4f8a';
      heart(c, h.x, h.y, 2.6);
    } else star(c, h.x, h.y, 3 + Math.sin(12 * h.t));
  }
  c.restore();
}
