// The small picture of each level on the map: made once per level into a 170 × 110 canvas, cropped to
// cover, and kept once its pictures have loaded.
import { mk, ready } from '../../core/util.js';
import { realLayer } from '../../core/pictures.js';

export const THUMB_W = 170;
export const THUMB_H = 110;

// Per slot: the picture, its crop as fractions (left, width, top, height) and what is painted with it.
export const THUMBS = [
  { src: 'assets/bg/1-3/street.webp', crop: [0.33, 0.30, 0, 1] },
  { src: 'assets/bg/1-2/street.webp', crop: [0.42, 0.16, 0, 1] },
  { src: 'assets/real/lv/sky-far.jpg', crop: [0.1, 0.42, 0, 1], clouds: 'assets/real/lv/fsky/cumulus.webp' },
  { src: 'assets/bg/1-1/street-tall.webp', crop: [0.50, 0.19, 0.30, 0.70], sky: ['#6fb2ef', '#cfe7fb'] },
  { src: 'assets/real/castle-lava.jpg', crop: [0.12, 0.76, 0.02, 0.9] },
];

const made = [];

// Draws the crop of img over the whole of canvas c, cut to cover its shape (centred).
function cover(g, img, [l, w, t, h]) {
  let sx = l * img.naturalWidth, sy = t * img.naturalHeight;
  let sw = w * img.naturalWidth, sh = h * img.naturalHeight;
  const want = THUMB_W / THUMB_H;
  if (sw / sh > want) { const nw = sh * want; sx += (sw - nw) / 2; sw = nw; }
  else { const nh = sw / want; sy += (sh - nh) / 2; sh = nh; }
  g.drawImage(img, sx, sy, sw, sh, 0, 0, THUMB_W, THUMB_H);
}

function make(def) {
  const img = realLayer(def.src), cloud = def.clouds ? realLayer(def.clouds) : null;
  if (!ready(img) || (cloud && !ready(cloud))) return null;
  const c = mk(THUMB_W, THUMB_H), g = c.getContext('2d');
  if (def.sky) {
    const grad = g.createLinearGradient(0, 0, 0, THUMB_H);
    grad.addColorStop(0, def.sky[0]);
    grad.addColorStop(1, def.sky[1]);
    g.fillStyle = grad;
    g.fillRect(0, 0, THUMB_W, THUMB_H);
  }
  cover(g, img, def.crop);
  if (cloud) {
    const h1 = 46, w1 = (h1 * cloud.naturalWidth) / cloud.naturalHeight;
    g.drawImage(cloud, -0.25 * w1, 70, w1, h1);
    const h2 = 0.7 * h1, w2 = 0.7 * w1;
    g.drawImage(cloud, THUMB_W - 0.6 * w2, 19.8, w2, h2);
  }
  return c;
}

// The thumbnail of slot i, or null while its pictures are still loading (or missing).
export function thumb(i) {
  if (made[i]) return made[i];
  const def = THUMBS[i];
  return def ? (made[i] = make(def)) : null;
}
