// One person's head in any of three views: front, back, or side (facing right). Face, ears, hair, beard
// and side curls, glasses and the head covering, all from the person's row in people.mjs.
import { Path2D, PathOp } from '@napi-rs/canvas';
import { ellipse, poly, shade, light, mix, PALETTE } from '../kit/index.mjs';

const CHEEK = '#f28f8f';
const LENS = '#cfe6f5';
const FRAME = { round: '#7a5230', square: '#2b1d2e' };

const union = (...paths) => paths.reduce((a, b) => { const r = new Path2D(a); return r.op(b, PathOp.Union); });
const inter = (a, b) => { const r = new Path2D(a); return r.op(b, PathOp.Intersect); };

// A horizontal band cut from shape `path`: the part above y (or below it when `below`).
const cutAt = (path, y, below = false) =>
  inter(path, poly(below ? [[-500, y], [500, y], [500, 500], [-500, 500]] : [[-500, -500], [500, -500], [500, y], [-500, y]]));

export function drawHead(pen, person, view, g) {
  const h = { ...g, rx: g.w / 2, ry: g.h / 2, crownY: g.cy - g.h / 2 };
  h.young = ['little', 'toddler', 'baby'].includes(person.age);
  h.kid = h.young || person.age === 'girl';
  const coverKind = person.cover?.kind;
  h.hairHidden = coverKind === 'snood' || coverKind === 'tichel';

  backLayer(pen, person, view, h);
  if (view === 'front') ears(pen, person, view, h);
  face(pen, person, view, h);
  if (view === 'back') ears(pen, person, view, h);
  // in profile the ear sits on the side of the head with the side curl hanging in front of it, both coming
  // out from under the hair
  if (view === 'side') ears(pen, person, view, h);
  if (view === 'side' && person.peyos === 'curl') peyos(pen, person, view, h);
  if (!h.hairHidden) hair(pen, person, view, h);
  if (person.beard) beard(pen, person, view, h);
  if (view !== 'back') features(pen, person, view, h);
  if (view !== 'side' && person.peyos === 'curl') peyos(pen, person, view, h);
  if (person.glasses && view !== 'back') glasses(pen, person, view, h);
  if (coverKind) cover(pen, person, view, h);
}

function facePath(view, { cx, cy, rx, ry, young }) {
  if (view !== 'side') {
    // a soft rounded face, a little fuller at the cheeks for the little ones
    const k = young ? 1.0 : 0.93;
    return poly([[cx, cy - ry], [cx + rx, cy - ry * 0.55], [cx + rx * 1.02, cy + ry * 0.15], [cx + rx * k, cy + ry * 0.62],
      [cx + rx * 0.5, cy + ry * 1.02], [cx - rx * 0.5, cy + ry * 1.02], [cx - rx * k, cy + ry * 0.62],
      [cx - rx * 1.02, cy + ry * 0.15], [cx - rx, cy - ry * 0.55]], 1);
  }
  const head = ellipse(cx, cy, rx * 0.94, ry);
  // the nose stands out from the profile: a small button for the little ones, a proper bridge and tip for
  // everyone else
  const nose = young
    ? poly([[cx + rx * 0.82, cy + ry * 0.1], [cx + rx * 1.03, cy + ry * 0.27], [cx + rx * 0.98, cy + ry * 0.36], [cx + rx * 0.84, cy + ry * 0.36]], 1)
    : poly([[cx + rx * 0.84, cy - ry * 0.1], [cx + rx * 1.14, cy + ry * 0.3], [cx + rx * 1.05, cy + ry * 0.41], [cx + rx * 0.86, cy + ry * 0.39]], 1);
  const chin = ellipse(cx + rx * 0.45, cy + ry * 0.72, rx * 0.42, ry * 0.3);
  return union(head, nose, chin);
}

function face(pen, person, view, h) {
  pen.fill(facePath(view, h), person.skin, { shadowAmount: 0.16, depth: h.rx * 0.22 });
}

function ears(pen, person, view, { cx, cy, rx, ry }) {
  const long = ['long', 'curls', 'bob'].includes(person.hair.style) && (person.sex === 'f');
  if (long || person.cover?.kind === 'snood' || person.cover?.kind === 'tichel') return;
  if (view === 'side') {
    const ex = cx - rx * 0.1, ey = cy + ry * 0.14;
    pen.fill(ellipse(ex, ey, rx * 0.16, ry * 0.21), person.skin, { shadowAmount: 0.2, depth: 0.8 });
    pen.stroke([[ex + rx * 0.06, ey - ry * 0.1], [ex - rx * 0.09, ey - ry * 0.02], [ex + rx * 0.03, ey + ry * 0.1]],
      shade(person.skin, 0.35), pen.line * 0.7, true);
    return;
  }
  for (const s of [-1, 1]) pen.fill(ellipse(cx + s * rx * 0.98, cy + ry * 0.12, rx * 0.16, ry * 0.19), person.skin, { shadowAmount: 0.2, depth: 0.8 });
}

// ---- hair ----------------------------------------------------------------------------------------------

function backLayer(pen, person, view, h) {
  const { cx, cy, rx, ry } = h;
  const c = person.hair.color;
  const st = person.hair.style;
  const kind = person.cover?.kind;
  if (kind === 'snood') {
    const bag = view === 'side'
      ? ellipse(cx - rx * 0.62, cy - ry * 0.05, rx * 0.78, ry * 0.82)
      : ellipse(cx, h.crownY + ry * 0.55, rx * 1.18, ry * 0.55 + 4.3);
    pen.fill(bag, person.cover.color, { depth: 2.2 });
    return;
  }
  if (kind === 'tichel' && view !== 'front') {
    // the knot at the nape with its two tails
    const kx = view === 'side' ? cx - rx * 0.85 : cx, ky = cy + ry * 0.45;
    pen.fill(poly([[kx - 2.2, ky], [kx + 2.2, ky], [kx + 3.5, ky + 9], [kx + 0.5, ky + 8]], 1), person.cover.color, { depth: 1 });
    pen.fill(poly([[kx - 2, ky], [kx + 1, ky], [kx - 1, ky + 10], [kx - 4, ky + 8.5]], 1), person.cover.color, { depth: 1 });
    return;
  }
  if (h.hairHidden) return;
  if (kind === 'wighat' || (st === 'bob' && person.sex === 'f')) {
    // hair to the jaw, framing the face
    const p = view === 'side'
      ? poly([[cx + rx * 0.2, cy - ry * 1.06], [cx - rx * 1.1, cy - ry * 0.6], [cx - rx * 1.15, cy + ry * 0.8], [cx - rx * 0.1, cy + ry * 0.9], [cx + rx * 0.3, cy]], 1)
      : poly([[cx - rx * 1.15, cy - ry * 0.5], [cx - rx * 0.6, cy - ry * 1.12], [cx + rx * 0.6, cy - ry * 1.12], [cx + rx * 1.15, cy - ry * 0.5],
        [cx + rx * 1.22, cy + ry * 0.9], [cx + rx * 0.7, cy + ry * 1.0], [cx - rx * 0.7, cy + ry * 1.0], [cx - rx * 1.22, cy + ry * 0.9]], 1);
    pen.fill(p, c, { depth: 2 });
  }
  if (st === 'curls') {
    // a cloud of curls round the head
    const n = 11;
    const blobs = [];
    for (let i = 0; i < n; i++) {
      const a = Math.PI * (0.92 + 1.16 * i / (n - 1));
      const sx = view === 'side' ? 0.95 : 1.1;
      const ox = view === 'side' ? -rx * 0.15 : 0;
      blobs.push(ellipse(cx + ox + Math.cos(a) * rx * sx, cy - ry * 0.05 + Math.sin(a) * ry * 1.0, rx * 0.36, ry * 0.3));
    }
    if (view !== 'front') blobs.push(ellipse(cx - rx * 0.1, cy + ry * 0.5, rx * 0.9, ry * 0.5));
    pen.fill(union(...blobs), c, { depth: 2 });
  }
  if (st === 'long') pen.fill(poly([[cx - rx * 1.1, cy - ry * 0.4], [cx + rx * 1.1, cy - ry * 0.4], [cx + rx * 1.25, cy + ry * 1.5], [cx - rx * 1.25, cy + ry * 1.5]], 1), c);
  if (st === 'braid' && view !== 'front') braid(pen, c, view === 'side' ? cx - rx * 0.8 : cx, cy + ry * 0.5, person.hair.band);
  if (st === 'pony' && view !== 'front') {
    const x = view === 'side' ? cx - rx * 0.95 : cx, y = cy - ry * 0.15;
    pen.fill(poly([[x, y - 2], [x - 3, y + 2], [x - 4.5, y + 12], [x - 1.5, y + 16], [x + 2, y + 10], [x + 2.5, y + 1]], 1), c);
    pen.fill(ellipse(x, y, 1.8, 2.2), person.hair.band || PALETTE.red, { depth: 0.6 });
  }
  if (st === 'pigtails') {
    for (const s of view === 'side' ? [-1] : [-1, 1]) {
      const x = view === 'side' ? cx - rx * 0.75 : cx + s * rx * 1.02, y = cy + ry * 0.15;
      pen.fill(poly([[x, y - 3], [x + s * 7, y - 1], [x + s * 9, y + 5], [x + s * 5, y + 6], [x, y + 3]], 1), c, { depth: 1.2 });
    }
  }
  if (st === 'buns') {
    for (const s of view === 'side' ? [-1] : [-1, 1]) {
      const x = view === 'side' ? cx - rx * 0.45 : cx + s * rx * 0.68;
      pen.fill(ellipse(x, h.crownY + 0.8, rx * 0.36, rx * 0.33), c, { depth: 1.4 });
    }
  }
  if (st === 'topknot') {
    const x = view === 'side' ? cx - rx * 0.1 : cx;
    pen.fill(poly([[x - 2, h.crownY + 2], [x - 4.5, h.crownY - 3.5], [x, h.crownY - 5.2], [x + 4.5, h.crownY - 3.5], [x + 2, h.crownY + 2]], 1), c, { depth: 1 });
  }
}

function braid(pen, c, x, y, band) {
  const links = [];
  for (let i = 0; i < 5; i++) links.push(ellipse(x + (i % 2 ? 0.6 : -0.6), y + i * 3.4, 2.5 - i * 0.15, 2.2));
  for (const l of links) pen.fill(l, c, { depth: 0.8 });
  pen.fill(ellipse(x, y + 17, 1.7, 1.2), band || PALETTE.blue, { depth: 0.4 });
  pen.fill(poly([[x - 1.5, y + 17.5], [x + 1.5, y + 17.5], [x + 1.8, y + 21], [x - 1.8, y + 21]], 1), c, { depth: 0.5 });
}

// The hair on the head itself (cap and fringe), drawn over the face.
function hair(pen, person, view, h) {
  const { cx, cy, rx, ry } = h;
  const c = person.hair.color;
  const st = person.hair.style;
  const kind = person.cover?.kind;
  if (view === 'back' && st === 'wisp') {
    // a baby's few hairs: a soft tuft on the crown
    pen.flat(cutAt(ellipse(cx, cy - ry * 0.05, rx * 0.98, ry * 0.98), cy - ry * 0.2), c, 0.3);
    pen.stroke([[cx - rx * 0.2, h.crownY + 3], [cx, h.crownY - 1.5], [cx + rx * 0.2, h.crownY + 2.5]], c, pen.line * 1.2, true);
    bows(pen, person, view, h);
    return;
  }
  if (view === 'back') {
    // the whole back of the head, leaving the nape
    const cap = cutAt(ellipse(cx, cy - ry * 0.02, rx * 1.04, ry * 1.03), cy + ry * (st === 'short' ? 0.55 : 0.9));
    pen.fill(cap, c, { depth: 2 });
    if (st === 'braid') braid(pen, c, cx, cy + ry * 0.6, person.hair.band);
    if (st === 'pony') {
      pen.fill(poly([[cx - 2.5, cy - ry * 0.2], [cx + 2.5, cy - ry * 0.2], [cx + 3.5, cy + ry * 0.9], [cx, cy + ry * 1.2], [cx - 3.5, cy + ry * 0.9]], 1), c);
      pen.fill(ellipse(cx, cy - ry * 0.18, 2.2, 1.6), person.hair.band || PALETTE.red, { depth: 0.5 });
    }
    bows(pen, person, view, h);
    return;
  }
  if (st === 'wisp') {
    // a baby's few hairs: one curl on the forehead
    const y = h.crownY + ry * 0.08;
    pen.stroke([[cx - rx * 0.05, y + 2], [cx + rx * 0.12, y - 2.5], [cx + rx * 0.28, y + 1.2]], c, pen.line * 1.3, true);
    pen.stroke([[cx - rx * 0.25, y + 2.5], [cx - rx * 0.15, y - 1], [cx, y + 1]], c, pen.line * 1.1, true);
    bows(pen, person, view, h);
    return;
  }
  let cap;
  if (view === 'side') {
    const front = st === 'short' ? 0.5 : 0.62;
    const nape = st === 'short' ? 0.35 : 0.75;
    cap = poly([[cx + rx * front, cy - ry * 0.78], [cx + rx * 0.3, cy - ry * 1.08], [cx - rx * 0.6, cy - ry * 0.98],
      [cx - rx * 1.02, cy - ry * 0.3], [cx - rx * 0.9, cy + ry * nape], [cx - rx * 0.4, cy + ry * (nape - 0.1)],
      [cx - rx * 0.28, cy - ry * 0.05], [cx + rx * 0.1, cy - ry * 0.45], [cx + rx * (front + 0.1), cy - ry * 0.5]], 1);
  } else if (st === 'short') {
    cap = poly([[cx - rx * 1.03, cy], [cx - rx * 1.02, cy - ry * 0.6], [cx - rx * 0.55, cy - ry * 1.07], [cx + rx * 0.5, cy - ry * 1.08],
      [cx + rx * 1.02, cy - ry * 0.6], [cx + rx * 1.03, cy], [cx + rx * 0.88, cy - ry * 0.3], [cx + rx * 0.5, cy - ry * 0.55],
      [cx - rx * 0.2, cy - ry * 0.62], [cx - rx * 0.88, cy - ry * 0.3]], 1);
  } else {
    // longer hair: a side parting and a soft fringe; reaches the jaw at the sides
    const low = st === 'bob' || st === 'curls' || st === 'long' ? 0.55 : 0.15;
    cap = poly([[cx - rx * 1.08, cy + ry * low], [cx - rx * 1.06, cy - ry * 0.55], [cx - rx * 0.55, cy - ry * 1.1], [cx + rx * 0.55, cy - ry * 1.1],
      [cx + rx * 1.06, cy - ry * 0.55], [cx + rx * 1.08, cy + ry * low], [cx + rx * 0.86, cy - ry * 0.15], [cx + rx * 0.55, cy - ry * 0.45],
      [cx - rx * 0.05, cy - ry * 0.68], [cx - rx * 0.3, cy - ry * 0.35], [cx - rx * 0.86, cy - ry * 0.15]], 1);
  }
  pen.fill(cap, c, { depth: 2, shadowAmount: 0.3 });
  // a lit streak gives the hair its shine
  if (view === 'front') pen.stroke([[cx - rx * 0.55, cy - ry * 0.82], [cx - rx * 0.2, cy - ry * 0.98], [cx + rx * 0.15, cy - ry * 0.95]], light(c, 0.35), pen.line * 1.1, true);
  if (person.hair.band && st !== 'pony' && view === 'front') {
    pen.stroke([[cx - rx * 1.0, cy - ry * 0.35], [cx, cy - ry * 1.35], [cx + rx * 1.0, cy - ry * 0.35]], person.hair.band, pen.line * 1.6, true);
  }
  if (st === 'braid' && view === 'front') braid(pen, c, cx + rx * 0.95, cy + ry * 0.75, person.hair.band);
  if (st === 'pony' && view === 'front') pen.fill(ellipse(cx + rx * 1.0, cy - ry * 0.35, 1.7, 2.4), person.hair.band || PALETTE.red, { depth: 0.5 });
  if (kind !== 'wighat' && st === 'curls') {
    for (const s of [-1, 1]) if (view === 'front') pen.fill(ellipse(cx + s * rx * 0.55, cy - ry * 0.72, rx * 0.28, ry * 0.2), c, { depth: 1 });
  }
  bows(pen, person, view, h);
}

function bow(pen, x, y, size, color) {
  const wing = (s) => poly([[x, y], [x + s * size, y - size * 0.7], [x + s * size * 1.05, y + size * 0.7]], 0.6);
  pen.fill(wing(-1), color, { depth: 0.8 });
  pen.fill(wing(1), color, { depth: 0.8 });
  pen.fill(ellipse(x, y, size * 0.32, size * 0.38), shade(color, 0.1), { depth: 0.3 });
}

function bows(pen, person, view, { cx, cy, rx, ry, crownY }) {
  const c = person.hair.bow;
  if (!c) return;
  const st = person.hair.style;
  const size = rx * 0.28;
  if (st === 'pigtails') {
    for (const s of view === 'side' ? [-1] : [-1, 1]) bow(pen, view === 'side' ? cx - rx * 0.75 : cx + s * rx * 1.05, cy + ry * 0.12, size * 0.8, c);
  } else if (st === 'buns') {
    for (const s of view === 'side' ? [-1] : [-1, 1]) bow(pen, view === 'side' ? cx - rx * 0.45 : cx + s * rx * 0.45, crownY + 3.5, size * 0.7, c);
  } else if (st === 'topknot') {
    bow(pen, view === 'side' ? cx - rx * 0.1 : cx, crownY + 0.5, size * 0.75, c);
  } else {
    const x = view === 'side' ? cx - rx * 0.05 : cx + rx * (view === 'back' ? -0.55 : 0.55);
    bow(pen, x, crownY + ry * 0.1, size, c);
  }
}

// Side curls as ringlets: a strand from under the hair at the temple, then loops getting smaller down the
// cheek; in profile they hang in front of the ear.
function peyos(pen, person, view, { cx, cy, rx, ry }) {
  const c = person.hair.color;
  const sides = view === 'side' ? [[cx + rx * 0.13, 1]] : [[cx - rx * 0.96, -1], [cx + rx * 0.96, 1]];
  const len = ry * (person.age === 'little' ? 0.62 : 0.78), loops = 4;
  for (const [x, s] of sides) {
    const y = cy - ry * 0.05;
    const r0 = rx * (person.age === 'little' ? 0.15 : 0.13);
    const strand = [[x - s * r0 * 0.2, y - ry * (view === 'side' ? 0.38 : 0.2)], [x + s * r0 * 0.3, y + len * 0.2]];
    pen.stroke(strand, PALETTE.ink, r0 * 0.9 + pen.line * 2);
    pen.stroke(strand, c, r0 * 0.9);
    for (let i = 0; i < loops; i++) {
      const t = i / (loops - 1), r = r0 * (1 - t * 0.3);
      const lx = x + s * (i % 2 ? -0.3 : 0.3) * r, ly = y + len * (0.25 + t * 0.7);
      pen.fill(ellipse(lx, ly, r, r * 0.72, s * 0.45), c, { depth: r * 0.3, width: pen.line * 0.85 });
      pen.stroke([[lx - r * 0.5, ly - r * 0.15], [lx, ly - r * 0.45], [lx + r * 0.5, ly - r * 0.1]], light(c, 0.22), pen.line * 0.7, true);
    }
  }
}

// ---- beard -------------------------------------------------------------------------------------------

const BEARD_LEN = { long: 13, full: 6.5, short: 2.6, young: 1.2 };

function beard(pen, person, view, { cx, cy, rx, ry }) {
  const c = person.beard.color;
  const L = BEARD_LEN[person.beard.style];
  const young = person.beard.style === 'young';
  const opts = { depth: 2, shadowAmount: 0.25 };
  if (view === 'back') {
    // only the edges show beside the jaw
    for (const s of [-1, 1]) pen.fill(ellipse(cx + s * rx * 0.9, cy + ry * 0.7, rx * 0.18, ry * 0.25 + L * 0.2), c, opts);
    return;
  }
  if (view === 'side') {
    const p = poly([[cx - rx * 0.1, cy + ry * 0.05], [cx + rx * 0.2, cy + ry * 0.45], [cx + rx * 0.62, cy + ry * 0.55],
      [cx + rx * 0.98, cy + ry * 0.62], [cx + rx * 0.92, cy + ry * 0.9 + L * 0.6], [cx + rx * 0.45, cy + ry + L],
      [cx - rx * 0.1, cy + ry * 0.85 + L * 0.5], [cx - rx * 0.32, cy + ry * 0.35]], 1);
    pen.fill(p, c, young ? { ...opts, flat: true } : opts);
    // the mouth shows through
    pen.stroke([[cx + rx * 0.62, cy + ry * 0.6], [cx + rx * 0.78, cy + ry * 0.66], [cx + rx * 0.9, cy + ry * 0.58]], PALETTE.ink, pen.line, true);
    return;
  }
  const p = poly([[cx - rx * 1.0, cy - ry * 0.05], [cx - rx * 0.98, cy + ry * 0.55], [cx - rx * 0.7, cy + ry * 0.95 + L * 0.55],
    [cx, cy + ry + L], [cx + rx * 0.7, cy + ry * 0.95 + L * 0.55], [cx + rx * 0.98, cy + ry * 0.55], [cx + rx * 1.0, cy - ry * 0.05],
    [cx + rx * 0.72, cy + ry * 0.42], [cx, cy + ry * 0.5], [cx - rx * 0.72, cy + ry * 0.42]], 1);
  pen.fill(p, c, young ? { ...opts, flat: true } : opts);
  if (!young) {
    // a few strands for texture
    for (const s of [-0.45, 0, 0.45]) {
      pen.stroke([[cx + rx * s, cy + ry * 0.85], [cx + rx * s * 0.9, cy + ry + L * 0.7]], shade(c, 0.25), pen.line * 0.7);
    }
  }
  // moustache
  const mw = rx * 0.5, my = cy + ry * 0.45;
  pen.fill(poly([[cx, my - 1], [cx + mw, my + 1.2], [cx + mw * 0.9, my + 2.4], [cx, my + 1.4], [cx - mw * 0.9, my + 2.4], [cx - mw, my + 1.2]], 1), c, { depth: 0.8 });
}

// ---- face features -----------------------------------------------------------------------------------

function features(pen, person, view, h) {
  const { cx, cy, rx, ry } = h;
  const big = h.young ? 1.18 : h.kid ? 1.08 : 1;
  const ey = cy + ry * (h.young ? 0.16 : 0.1);
  const eyeRx = rx * 0.085 * big, eyeRy = ry * 0.1 * big;
  const brow = person.beard?.color ?? person.hair.color;
  const eyesAt = view === 'side' ? [cx + rx * 0.52] : [cx - rx * 0.4, cx + rx * 0.4];
  const lashes = person.sex === 'f' && !h.young;
  for (const ex of eyesAt) {
    const w = view === 'side' ? eyeRx * 0.75 : eyeRx;
    pen.flat(ellipse(ex, ey, w, eyeRy), PALETTE.ink);
    pen.flat(ellipse(ex + w * 0.35, ey - eyeRy * 0.4, w * 0.42, eyeRy * 0.3), '#ffffff');
    const bx = ex + (view === 'side' ? rx * 0.02 : 0);
    pen.stroke([[bx - eyeRx * 1.2, ey - eyeRy * 1.9], [bx, ey - eyeRy * 2.4], [bx + eyeRx * 1.2, ey - eyeRy * 1.95]],
      mix(brow, PALETTE.ink, 0.35), pen.line * (person.age === 'elder' ? 1.4 : 1.05), true);
    if (lashes) pen.stroke([[ex + w * 0.9, ey - eyeRy * 0.5], [ex + w * 1.6, ey - eyeRy * 0.95]], PALETTE.ink, pen.line * 0.8);
  }
  // cheeks
  const cheeks = view === 'side' ? [cx + rx * 0.42] : [cx - rx * 0.62, cx + rx * 0.62];
  for (const x of cheeks) pen.flat(ellipse(x, cy + ry * 0.42, rx * 0.17, ry * 0.1), CHEEK, h.young ? 0.5 : 0.35);
  // nose: a small shaded bump in front view; the side view's is part of the face outline
  if (view === 'front') pen.stroke([[cx - rx * 0.07, cy + ry * 0.36], [cx, cy + ry * 0.41], [cx + rx * 0.07, cy + ry * 0.36]], shade(person.skin, 0.4), pen.line * 0.9, true);
  // a warm smile (hidden by a full beard's moustache except its middle)
  if (!person.beard) {
    const my = cy + ry * (h.young ? 0.6 : 0.58);
    if (view === 'side') {
      pen.stroke([[cx + rx * 0.62, my - 0.3], [cx + rx * 0.74, my + 1.0], [cx + rx * 0.86, my - 0.1]], PALETTE.ink, pen.line, true);
    } else {
      const mw = rx * (h.young ? 0.22 : 0.26);
      const m = new Path2D();
      m.moveTo(cx - mw, my);
      m.quadraticCurveTo(cx, my + ry * 0.22, cx + mw, my);
      m.quadraticCurveTo(cx, my + ry * 0.07, cx - mw, my);
      m.closePath();
      pen.fill(m, '#b4434e', { flat: true, width: pen.line * 0.9 });
    }
  }
}

function glasses(pen, person, view, { cx, cy, rx, ry }) {
  const frame = FRAME[person.glasses];
  const ey = cy + ry * 0.1, r = rx * 0.3;
  const lens = (x) => person.glasses === 'round'
    ? ellipse(x, ey, r, r * 0.95)
    : (() => { const p = new Path2D(); p.roundRect(x - r * 1.05, ey - r * 0.8, r * 2.1, r * 1.6, r * 0.4); return p; })();
  const ring = (x) => {
    pen.flat(lens(x), LENS, 0.3);
    pen.ctx.save();
    pen.ctx.strokeStyle = frame;
    pen.ctx.lineWidth = pen.line * 1.1;
    pen.ctx.stroke(lens(x));
    pen.ctx.restore();
  };
  if (view === 'side') {
    const x = cx + rx * 0.58;
    pen.stroke([[x - r * 0.4, ey - r * 0.3], [cx - rx * 0.1, ey - r * 0.1]], frame, pen.line * 1.1);
    pen.ctx.save(); pen.ctx.translate(x, ey); pen.ctx.scale(0.45, 1); pen.ctx.translate(-x, -ey); ring(x); pen.ctx.restore();
    return;
  }
  ring(cx - rx * 0.4);
  ring(cx + rx * 0.4);
  pen.stroke([[cx - rx * 0.4 + r, ey - r * 0.1], [cx, ey - r * 0.35], [cx + rx * 0.4 - r, ey - r * 0.1]], frame, pen.line * 1.1, true);
}

// ---- head coverings ----------------------------------------------------------------------------------

function cover(pen, person, view, h) {
  const { cx, cy, rx, ry, crownY } = h;
  const { kind, color, accent } = person.cover;
  if (kind === 'kippah') {
    const p = view === 'front'
      ? cutAt(ellipse(cx, crownY + 2.4, rx * 0.66, 3.6), crownY + 2.6)
      : view === 'side'
        ? cutAt(ellipse(cx - rx * 0.22, crownY + 1.5, rx * 0.5, 2.8), crownY + 2.0)
        : ellipse(cx, crownY + ry * 0.28, rx * 0.5, ry * 0.3);
    pen.fill(p, color, { depth: 1, shadowAmount: 0.3 });
    if (view === 'back') pen.stroke([[cx - rx * 0.3, crownY + ry * 0.28], [cx + rx * 0.3, crownY + ry * 0.28]], light(color, 0.25), pen.line * 0.8);
    return;
  }
  if (kind === 'hat') {
    const top = crownY - 10.5 - (person.cover.round ? 1 : 0);
    const brimY = crownY + ry * 0.4;
    const half = view === 'side' ? rx * 0.92 : rx * 1.02;
    const ox = view === 'side' ? -rx * 0.05 : 0;
    const round = person.cover.round;
    const crown = poly([[cx + ox - half, brimY], [cx + ox - half * 0.96, top + 4], [cx + ox - half * 0.6, top + 0.3],
      [cx + ox, top + (round || view === 'back' ? 0 : 1.8)], [cx + ox + half * 0.6, top + 0.3], [cx + ox + half * 0.96, top + 4], [cx + ox + half, brimY]], 1);
    pen.fill(crown, color, { depth: 2.2, shadowAmount: 0.45 });
    // a sheen on the felt, and the ribbon above the brim
    pen.stroke([[cx + ox - half * 0.55, top + 3], [cx + ox - half * 0.7, brimY - 4]], '#4a4656', pen.line * 1.2);
    pen.fill(poly([[cx + ox - half, brimY - 3.2], [cx + ox + half, brimY - 3.2], [cx + ox + half, brimY - 0.2], [cx + ox - half, brimY - 0.2]]), '#0f0d14', { flat: true, width: pen.line * 0.8 });
    const bw = view === 'side' ? rx * 1.62 : rx * 1.58;
    const bx = view === 'side' ? cx + rx * 0.05 : cx;
    pen.fill(ellipse(bx, brimY, bw, view === 'front' ? 2.4 : 1.9), color, { depth: 1, shadowAmount: 0.45 });
    return;
  }
  if (kind === 'snood' || kind === 'tichel') {
    // the fabric over the top of the head, down to the ears
    const up = kind === 'tichel' ? 4 : 2.5;
    let p;
    if (view === 'side') {
      p = poly([[cx + rx * 0.75, cy - ry * 0.55], [cx + rx * 0.45, crownY - up * 0.6], [cx - rx * 0.6, crownY - up * 0.5],
        [cx - rx * 1.12, cy - ry * 0.2], [cx - rx * 1.0, cy + ry * 0.6], [cx - rx * 0.35, cy + ry * 0.55], [cx - rx * 0.1, cy - ry * 0.2], [cx + rx * 0.5, cy - ry * 0.42]], 1);
    } else if (view === 'back') {
      p = poly([[cx - rx * 1.12, cy + ry * 0.3], [cx - rx * 1.1, cy - ry * 0.6], [cx, crownY - up], [cx + rx * 1.1, cy - ry * 0.6], [cx + rx * 1.12, cy + ry * 0.3],
        [cx + rx * 0.7, cy + ry * 0.75], [cx - rx * 0.7, cy + ry * 0.75]], 1);
    } else {
      p = poly([[cx - rx * 1.12, cy + ry * 0.35], [cx - rx * 1.12, cy - ry * 0.6], [cx - rx * 0.5, crownY - up], [cx + rx * 0.5, crownY - up],
        [cx + rx * 1.12, cy - ry * 0.6], [cx + rx * 1.12, cy + ry * 0.35], [cx + rx * 0.9, cy + ry * 0.3], [cx + rx * 0.85, cy - ry * 0.42],
        [cx, cy - ry * 0.62], [cx - rx * 0.85, cy - ry * 0.42], [cx - rx * 0.9, cy + ry * 0.3]], 1);
    }
    pen.fill(p, color, { depth: 2.2 });
    if (kind === 'snood' && view !== 'back') {
      // the twisted band across the forehead
      const pts = view === 'side'
        ? [[cx + rx * 0.62, cy - ry * 0.5], [cx + rx * 0.1, cy - ry * 0.62], [cx - rx * 0.6, cy - ry * 0.2]]
        : [[cx - rx * 1.02, cy - ry * 0.35], [cx, cy - ry * 0.85], [cx + rx * 1.02, cy - ry * 0.35]];
      pen.stroke(pts, PALETTE.ink, pen.line * 3.4, true);
      pen.stroke(pts, accent, pen.line * 2, true);
    }
    if (kind === 'tichel') {
      // a scatter of small dots printed on the scarf, and the knot on top
      pen.ctx.save();
      pen.ctx.clip(p);
      for (let i = 0; i < 16; i++) {
        const x = cx + ((i * 37) % 23 - 11) / 11 * rx, y = crownY + ((i * 53) % 13) / 13 * ry * 1.1 - 2;
        pen.flat(ellipse(x, y, 0.8, 0.8), accent, 0.85);
      }
      pen.ctx.restore();
      if (view === 'front') {
        const kx = cx + rx * 0.55, ky = crownY - 1.5;
        pen.fill(ellipse(kx - 2.6, ky, 2.8, 2), color, { depth: 0.8 });
        pen.fill(ellipse(kx + 2.6, ky - 0.4, 2.8, 2), color, { depth: 0.8 });
        pen.fill(ellipse(kx, ky, 1.5, 1.5), shade(color, 0.1), { depth: 0.4 });
      }
    }
    return;
  }
  if (kind === 'wighat') {
    // a small felt hat over the wig, tilted, with a flower
    const top = crownY - 5.5;
    const ox = view === 'side' ? -rx * 0.15 : rx * 0.05;
    const body = poly([[cx + ox - rx * 0.85, crownY + ry * 0.1], [cx + ox - rx * 0.8, top + 2], [cx + ox, top], [cx + ox + rx * 0.8, top + 1.5], [cx + ox + rx * 0.88, crownY + ry * 0.05]], 1);
    pen.fill(body, color, { depth: 1.8 });
    pen.fill(ellipse(cx + ox, crownY + ry * 0.1, rx * 1.15, 2), color, { depth: 0.8 });
    pen.stroke([[cx + ox - rx * 0.84, crownY - 1.2], [cx + ox + rx * 0.86, crownY - 1.3]], accent, pen.line * 1.5);
    if (view !== 'back') pen.fill(ellipse(cx + ox + rx * 0.55, crownY - 1.6, 1.8, 1.8), accent, { depth: 0.5 });
  }
}
