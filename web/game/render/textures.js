// The texture atlas cut into world-anchored material textures, each prepared once per atlas picture.
import { mk } from '../core/util.js';
import { TEXN, TEXM } from './materials.js';

let source = null;
const made = new Map();

// Tiles covered by one copy of a texture.
export const spanOf = (name) => (TEXM.has(name) ? 8 : 4);

// The prepared texture `name` of the atlas picture: the plain cell, or a 2 × 2 block of it mirrored
// horizontally, vertically and both. Null for an unknown name.
export function texture(atlas, name) {
  if (atlas !== source) { source = atlas; made.clear(); }
  if (made.has(name)) return made.get(name);
  const i = TEXN.indexOf(name);
  if (i < 0) return null;
  const cs = Math.floor(atlas.width / 6);
  const sx = (i % 6) * cs, sy = Math.floor(i / 6) * cs;
  const n = TEXM.has(name) ? 2 : 1;
  const t = mk(cs * n, cs * n);
  const c = t.getContext('2d');
  for (let my = 0; my < n; my++) for (let mx = 0; mx < n; mx++) {
    c.setTransform(mx ? -1 : 1, 0, 0, my ? -1 : 1, mx ? 2 * cs : 0, my ? 2 * cs : 0);
    c.drawImage(atlas, sx, sy, cs, cs, 0, 0, cs, cs);
  }
  made.set(name, t);
  return t;
}

// Draws the part of texture `name` that world tile (tx, ty) shows into the p-pixel square at (x, y),
// `rows` tiles tall from its top (so a squeezed source is possible with `srcRows`).
export function texPart(c, atlas, name, tx, ty, p, x = 0, y = 0, w = p, h = p, srcTop = 0, srcRows = 1) {
  const t = texture(atlas, name);
  if (!t) return;
  const span = spanOf(name), cell = t.width / span;
  const mx = ((tx % span) + span) % span, my = ((ty % span) + span) % span;
  c.drawImage(t, mx * cell, (my + srcTop) * cell, cell, cell * srcRows, x, y, w, h);
}
