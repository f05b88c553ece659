// Recoloured copies of pictures, made once at boot: tinted() rewrites every visible pixel of a copy, and the
// three recolourings the game uses.
import { mk } from './util.js';

// A new canvas of the picture's natural size (at least 1 × 1) on which fn(pixels, i) has rewritten every
// pixel whose alpha is not zero (pixels: RGBA bytes, i: the pixel's first byte). A picture that cannot be
// drawn gives a blank canvas; one whose pixels cannot be read gives a plain copy.
export function tinted(img, fn) {
  const w = (img && (img.naturalWidth || img.width)) || 0;
  const h = (img && (img.naturalHeight || img.height)) || 0;
  const c = mk(w, h);
  const g = c.getContext('2d');
  try {
    if (w && h) g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height);
    const px = d.data;
    for (let i = 0; i < px.length; i += 4) if (px[i + 3] !== 0) fn(px, i);
    g.putImageData(d, 0, 0);
  } catch {
    // pixel access refused (or nothing to draw): the plain copy stands
  }
  return c;
}

// Red uniforms become blue; other colours stay.
export function blueSoldier(p, i) {
  const r = p[i], g = p[i + 1], b = p[i + 2];
  if (r > 120 && r > 1.7 * g && r > 1.7 * b) {
    p[i] = 0.6 * b;
    p[i + 1] = 0.9 * g + 40;
    p[i + 2] = r;
  }
}

const lum = (p, i) => 0.3 * p[i] + 0.59 * p[i + 1] + 0.11 * p[i + 2];

export function goldJug(p, i) {
  const l = lum(p, i);
  p[i] = Math.min(255, 1.25 * l + 70);
  p[i + 1] = Math.min(255, 1.05 * l + 40);
  p[i + 2] = 0.35 * l;
}

export function blueJug(p, i) {
  const l = lum(p, i);
  p[i] = 0.45 * l;
  p[i + 1] = Math.min(255, 0.9 * l + 30);
  p[i + 2] = Math.min(255, 1.2 * l + 70);
}
