// The house drawing style: shapes filled with a base colour, two-tone shaded (a shadow band on the side
// away from the light, an optional highlight towards it) and ringed by a clean dark outline.
import { createCanvas, Path2D, PathOp } from '@napi-rs/canvas';
import { PALETTE } from './palette.mjs';
import { shade, light, rgba } from './colour.mjs';

export function makeCanvas(width, height) {
  const canvas = createCanvas(Math.round(width), Math.round(height));
  const ctx = canvas.getContext('2d');
  ctx.lineJoin = 'round';
  ctx.lineCap = 'round';
  return { canvas, ctx };
}

// Fills the w × h area from the top with a vertical gradient; stops are [offset, colour] pairs.
export function fillVertical(ctx, w, h, stops) {
  const g = ctx.createLinearGradient(0, 0, 0, h);
  for (const [at, colour] of stops) g.addColorStop(at, colour);
  ctx.fillStyle = g;
  ctx.fillRect(0, 0, w, h);
}

// Path builders: each returns a Path2D.
export const newPath = () => new Path2D();
export function ellipse(x, y, rx, ry = rx, rotation = 0) {
  const p = new Path2D();
  p.ellipse(x, y, rx, ry, rotation, 0, Math.PI * 2);
  return p;
}

// An open elliptical arc (for strokes such as a menorah's arms), angles in radians.
export function arc(x, y, rx, ry, start, end) {
  const p = new Path2D();
  p.ellipse(x, y, rx, ry, 0, start, end);
  return p;
}

export function rect(x, y, w, h, r = 0) {
  const p = new Path2D();
  if (r) p.roundRect(x, y, w, h, r); else p.rect(x, y, w, h);
  return p;
}

// A closed polygon through [[x, y], ...]; with smooth > 0 the corners are rounded by quadratic curves.
export function poly(points, smooth = 0) {
  const p = new Path2D();
  if (!smooth) {
    points.forEach(([x, y], i) => (i ? p.lineTo(x, y) : p.moveTo(x, y)));
  } else {
    const n = points.length, mid = (a, b) => [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2];
    const start = mid(points[n - 1], points[0]);
    p.moveTo(start[0], start[1]);
    for (let i = 0; i < n; i++) {
      const m = mid(points[i], points[(i + 1) % n]);
      p.quadraticCurveTo(points[i][0], points[i][1], m[0], m[1]);
    }
  }
  p.closePath();
  return p;
}

// Light comes from the upper left; the shadow band sits on the lower right by `depth` pixels.
// opts: fill (base colour), shadow (colour or false), highlight (colour or false), depth, outline
// (colour or false), width (outline width), light: [dx, dy] direction the band is shifted towards.
export function shape(ctx, path, opts = {}) {
  const {
    fill = PALETTE.snow, shadow = shade(fill), highlight = false, depth = 3,
    outline = PALETTE.ink, width = 2, lightDir = [-1, -1],
  } = opts;
  const len = Math.hypot(lightDir[0], lightDir[1]) || 1;
  const dx = (lightDir[0] / len) * depth, dy = (lightDir[1] / len) * depth;
  ctx.save();
  ctx.fillStyle = shadow || fill;
  ctx.fill(path);
  if (shadow) {
    ctx.clip(path);
    ctx.translate(dx, dy);
    ctx.fillStyle = fill;
    ctx.fill(path);
  }
  ctx.restore();
  if (shadow && highlight) {
    // The highlight is a thin crescent on the lit edge: the shape minus its copy moved away from the light.
    ctx.save();
    ctx.clip(path);
    ctx.globalAlpha = 0.8;
    ctx.fillStyle = highlight === true ? light(fill) : highlight;
    ctx.fill(litCrescent(path, -dx * 0.8, -dy * 0.8));
    ctx.restore();
  }
  if (outline) strokePath(ctx, path, outline, width);
}

// The points of path that its copy moved by (dx, dy) does not cover.
function litCrescent(path, dx, dy) {
  const shifted = new Path2D();
  shifted.addPath(path, { a: 1, b: 0, c: 0, d: 1, e: dx, f: dy });
  const result = new Path2D(path);
  return result.op(shifted, PathOp.Difference);
}

export function strokePath(ctx, path, colour = PALETTE.ink, width = 2) {
  ctx.save();
  ctx.strokeStyle = colour;
  ctx.lineWidth = width;
  ctx.lineJoin = 'round';
  ctx.lineCap = 'round';
  ctx.stroke(path);
  ctx.restore();
}

// An outlined line (for stems, strings, limbs drawn as strokes): a dark wider stroke under a coloured one.
export function inkLine(ctx, points, colour, width, outline = PALETTE.ink, outlineWidth = 2) {
  const p = new Path2D();
  points.forEach(([x, y], i) => (i ? p.lineTo(x, y) : p.moveTo(x, y)));
  strokePath(ctx, p, outline, width + outlineWidth * 2);
  strokePath(ctx, p, colour, width);
}

// A soft round glow (candle light, stars, lamps): the colour fades to itself at zero opacity, never through
// grey, and by default it is added as light (screen), so it brightens what it lies on and cannot stain it.
// mode 'source-over' lays it on as paint instead (a dark haze).
export function glow(ctx, x, y, radius, colour, alpha = 0.6, mode = 'screen') {
  const g = ctx.createRadialGradient(x, y, 0, x, y, radius);
  g.addColorStop(0, rgba(colour, 1));
  g.addColorStop(0.5, rgba(colour, 0.35));
  g.addColorStop(1, rgba(colour, 0));
  ctx.save();
  ctx.globalAlpha *= alpha;
  ctx.globalCompositeOperation = mode;
  ctx.fillStyle = g;
  ctx.fillRect(x - radius, y - radius, radius * 2, radius * 2);
  ctx.restore();
}

// A small candle flame with its bright core, tip at (x, y - h).
export function flame(ctx, x, y, h, { outline = PALETTE.ink, width = 1.5 } = {}) {
  const w = h * 0.42;
  const outer = poly([[x, y - h], [x + w, y - h * 0.35], [x + w * 0.7, y], [x - w * 0.7, y], [x - w, y - h * 0.35]], 1);
  shape(ctx, outer, { fill: PALETTE.flame, shadow: PALETTE.flameRed, depth: h * 0.12, outline, width });
  const core = poly([[x, y - h * 0.6], [x + w * 0.45, y - h * 0.2], [x, y - h * 0.02], [x - w * 0.45, y - h * 0.2]], 1);
  shape(ctx, core, { fill: PALETTE.flameCore, shadow: false, outline: false });
}
