// Drawing a cut-out: draw(ctx) works in design units on a roomy canvas scaled by `scale` pixels per unit;
// the result is cropped tight to its visible pixels (feet on the bottom row, no empty margin).
import { makeCanvas } from './draw.mjs';
import { cropTight } from './crop.mjs';

export function cutout(width, height, scale, draw, options) {
  return cutoutMapped(width, height, scale, draw, options).canvas;
}

// As cutout, also returning at(x, y): where a design-unit point lands in the cropped picture's pixels.
// `open` names the sides where the drawing is meant to run on past the design box (see keepInside).
export function cutoutMapped(width, height, scale, draw, { threshold = 8, open = [] } = {}) {
  const margin = 8;
  const { canvas, ctx } = makeCanvas((width + margin * 2) * scale, (height + margin * 2) * scale);
  ctx.scale(scale, scale);
  ctx.translate(margin, margin);
  draw(ctx);
  // Faint anti-aliasing dust below the threshold is cleared so the crop is decided by real pixels.
  clearFaint(canvas, threshold);
  const { canvas: cropped, offsetX, offsetY } = cropTight(canvas, 0, { open });
  const at = (x, y) => [(x + margin) * scale - offsetX, (y + margin) * scale - offsetY];
  return { canvas: cropped, at };
}

function clearFaint(canvas, threshold) {
  const ctx = canvas.getContext('2d');
  const img = ctx.getImageData(0, 0, canvas.width, canvas.height);
  const d = img.data;
  let changed = false;
  for (let i = 3; i < d.length; i += 4) {
    if (d[i] && d[i] <= threshold) { d[i - 3] = d[i - 2] = d[i - 1] = d[i] = 0; changed = true; }
  }
  if (changed) ctx.putImageData(img, 0, 0);
}
