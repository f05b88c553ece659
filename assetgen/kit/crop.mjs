// Pixel measurements on drawn canvases: the bounding box of visible pixels and tight crops, so sprites
// have no empty margins and stand with their feet on the bottom pixel row.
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

// A copy of canvas cut to its visible pixels; also returns where the cut began, for re-measuring points.
export function cropTight(canvas, threshold = 0) {
  const b = opaqueBounds(canvas, threshold);
  if (!b) throw new Error('kit: cannot crop an empty picture');
  const { canvas: out, ctx } = makeCanvas(b.width, b.height);
  ctx.drawImage(canvas, b.x, b.y, b.width, b.height, 0, 0, b.width, b.height);
  return { canvas: out, offsetX: b.x, offsetY: b.y };
}
