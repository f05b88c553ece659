// The castle stage's caches, which keep a fight frame a set of plain copies: pictures pre-scaled to the
// device pixels they are drawn at (remade only when that size changes), colour fades drawn once into
// 256-pixel strips, the soft particle stamps, and repeating rock patterns at the device scale.
import { mk } from '../core/util.js';
import { realLayer } from '../core/pictures.js';
import { drawable } from './drawers.js';

export const pic = (path) => { const img = realLayer(path); return drawable(img) ? img : null; };

const SCALED = new Map(); // picture and copy → {w, h, canvas}

// img scaled once with high-quality smoothing to w × h device pixels (mirrored when flip), kept by size;
// `copy` names a further copy of the same picture kept beside it (a smaller one, say).
export function scaled(img, w, h, flip = false, copy = '') {
  w = Math.max(1, Math.round(w)); h = Math.max(1, Math.round(h));
  const key = `${img.src}#${flip ? 'flip' : ''}${copy}`;
  const hit = SCALED.get(key);
  if (hit && hit.w === w && hit.h === h) return hit.canvas;
  const canvas = mk(w, h), g = canvas.getContext('2d');
  g.imageSmoothingQuality = 'high';
  if (flip) { g.translate(w, 0); g.scale(-1, 1); }
  g.drawImage(img, 0, 0, w, h);
  g.getImageData(0, 0, 1, 1); // draws the copy now (the canvas defers it to the first frame showing it)
  SCALED.set(key, { w, h, canvas });
  return canvas;
}

const STRIPS = new Map();
// A straight fade through stops [[at, css], …] drawn once into a 1 × 256 (vertical) or 256 × 1 strip.
export function strip(key, stops, vertical = true) {
  let s = STRIPS.get(key);
  if (s) return s;
  s = vertical ? mk(1, 256) : mk(256, 1);
  const g = s.getContext('2d'), grad = vertical ? g.createLinearGradient(0, 0, 0, 256) : g.createLinearGradient(0, 0, 256, 0);
  for (const [at, col] of stops) grad.addColorStop(at, col);
  g.fillStyle = grad;
  g.fillRect(0, 0, s.width, s.height);
  STRIPS.set(key, s);
  return s;
}

const STAMPS = new Map();
// A 128 × 128 radial stamp through stops [[at, css], …], made once under key.
export function stamp(key, stops) {
  let s = STAMPS.get(key);
  if (s) return s;
  s = mk(128, 128);
  const g = s.getContext('2d'), grad = g.createRadialGradient(64, 64, 0, 64, 64, 64);
  for (const [at, col] of stops) grad.addColorStop(at, col);
  g.fillStyle = grad;
  g.fillRect(0, 0, 128, 128);
  STAMPS.set(key, s);
  return s;
}
export const SMOKE = () => stamp('smoke', [[0, 'rgba(24,14,22,1)'], [0.55, 'rgba(24,14,22,0.5)'], [1, 'rgba(24,14,22,0)']]);
export const FIRE = () => stamp('fire', [[0, 'rgba(255,250,210,1)'], [0.3, 'rgba(255,190,50,0.9)'], [0.7, 'rgba(255,70,10,0.6)'], [1, 'rgba(255,70,10,0)']]);
export const GLOW = () => stamp('glow', [[0, 'rgba(255,255,255,1)'], [1, 'rgba(255,255,255,0)']]);

const PATTERNS = new Map();
// A repeating pattern of a rock texture pre-scaled to `size` device pixels (rebuilt when that changes).
export function rockPattern(c, img, size) {
  const hit = PATTERNS.get(img.src);
  if (hit && hit.size === size) return hit.pattern;
  const pattern = c.createPattern(scaled(img, size, size), 'repeat');
  PATTERNS.set(img.src, { size, pattern });
  return pattern;
}
