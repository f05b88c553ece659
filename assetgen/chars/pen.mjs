// The figure drawer's pen: the kit's outlined two-tone shapes with line widths held constant in pixels
// whatever the figure's size, so all 23 people share one outline weight.
import { shape, strokePath, rgba, shade, PALETTE } from '../kit/index.mjs';
import { Path2D } from '@napi-rs/canvas';

// ctx is already scaled to figure units; `px` is the size of one pixel in those units. `weight` thickens the
// outline for pictures seen larger than play size (portraits).
export function makePen(ctx, px, weight = 1) {
  const line = 2.2 * px * weight;
  return {
    ctx, line,
    // A filled, outlined shape, two-tone shaded unless opts.flat; opts.dim darkens it all (far-side limbs).
    fill(path, color, opts = {}) {
      const base = opts.dim ? shade(color, opts.dim) : color;
      shape(ctx, path, {
        fill: base, shadow: opts.flat ? false : shade(base, opts.shadowAmount ?? 0.28),
        depth: opts.depth ?? 2.4, outline: PALETTE.ink, width: opts.width ?? line,
      });
    },
    // A plain fill without shading or outline.
    flat(path, color, alpha = 1) {
      ctx.save();
      ctx.fillStyle = alpha === 1 ? color : rgba(color, alpha);
      ctx.fill(path);
      ctx.restore();
    },
    // An open stroke (mouths, brows, strings).
    stroke(points, color = PALETTE.ink, width = line, curve = false) {
      const p = new Path2D();
      if (curve && points.length === 3) {
        p.moveTo(...points[0]);
        p.quadraticCurveTo(...points[1], ...points[2]);
      } else {
        points.forEach(([x, y], i) => (i ? p.lineTo(x, y) : p.moveTo(x, y)));
      }
      strokePath(ctx, p, color, width);
    },
  };
}
