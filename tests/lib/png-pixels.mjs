// A PNG's pixels (a page's screenshot, say), decoded by the canvas package: { data, width, height }, with
// data RGBA, row by row.
import { loadImage, createCanvas } from '@napi-rs/canvas';

export async function pngPixels(png) {
  const img = await loadImage(png);
  const g = createCanvas(img.width, img.height).getContext('2d');
  g.drawImage(img, 0, 0);
  return g.getImageData(0, 0, img.width, img.height);
}
