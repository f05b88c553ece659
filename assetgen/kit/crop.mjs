// Pixel measurements on drawn canvases: the bounding box of visible pixels, the check that a drawing stayed
// on its canvas, and tight crops, so sprites have no empty margins and stand with their feet on the bottom
// pixel row.
import { makeCanvas } from './draw.mjs';

// The smallest box holding every pixel with alpha above `threshold`, or null when the canvas is empty.
export function opaqueBounds(canvas, threshold = 0) {
  const { width, height } = canvas;
  const data = canvas.getContext('2d').getImageData(0, 0, width, height).data;
  let x0 = width, y0 = height, x1 = -1, y1 = -1;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (data[(y * width + x) * 4 + 3] > threshold) {
        if (x < x0) x0 = x; if (x > x1) x1 = x;
        if (y < y0) y0 = y; if (y > y1) y1 = y;
      }
    }
  }
  return x1 < 0 ? null : { x: x0, y: y0, width: x1 - x0 + 1, height: y1 - y0 + 1 };
}

// A picture must hold its whole drawing: a visible pixel (alpha above threshold) on one of its edges means
// the drawing ran off it and was sliced. Refused, unless that side is named in `open` (a picture meant to
// continue there, such as ground running on at the bottom). Returns the visible bounds.
export function keepInside(canvas, { threshold = 0, open = [] } = {}) {
  const b = opaqueBounds(canvas, threshold);
  if (!b) throw new Error('kit: the picture is empty');
  const touches = { top: b.y === 0, left: b.x === 0, bottom: b.y + b.height === canvas.height, right: b.x + b.width === canvas.width };
  const cut = Object.keys(touches).filter((side) => touches[side] && !open.includes(side));
  if (cut.length) throw new Error(`kit: the drawing runs off its ${canvas.width} x ${canvas.height} canvas at the ${cut.join(', ')}`);
  return b;
}

// A copy of canvas cut to its visible pixels; also returns where the cut began, for re-measuring points.
// The canvas must hold the whole drawing (keepInside; `open` as there).
export function cropTight(canvas, threshold = 0, { open = [] } = {}) {
  const b = keepInside(canvas, { threshold, open });
  const { canvas: out, ctx } = makeCanvas(b.width, b.height);
  ctx.drawImage(canvas, b.x, b.y, b.width, b.height, 0, 0, b.width, b.height);
  return { canvas: out, offsetX: b.x, offsetY: b.y };
}
