// The dip factory's ingredients, seasonings and containers, each a small cut-out at four times its size
// in the room. The full containers share the empty one's framing so the room can clip one over the other.
import { PALETTE as C, makeCanvas, shape, ellipse, rect, poly, shade, light, inkLine, cropTight } from '../kit/index.mjs';

export const DIPS = [
  { key: 'tomato', raw: '#c4301c', done: '#e2621f' },
  { key: 'jalapeno', raw: '#4f8a2a', done: '#a9cf6c' },
  { key: 'mushroom', raw: '#7a6248', done: '#c2a983' },
  { key: 'eggplant', raw: '#8a7458', done: '#cbb894' },
];

const solid = (fill, opts = {}) => ({ fill, shadow: shade(fill, 0.25), highlight: light(fill, 0.3), depth: 3, width: 3, ...opts });
// Drawn in a w × h box with room all round, so a stem or an outline past the box is not cut off.
const piece = (w, h, draw) => {
  const { canvas, ctx } = makeCanvas(w + 16, h + 16);
  ctx.translate(8, 8);
  draw(ctx);
  return cropTight(canvas, 8).canvas;
};

export const INGREDIENTS = {
  tomato: () => piece(48, 48, (c) => {
    shape(c, ellipse(24, 27, 18, 16), solid('#c4301c'));
    shape(c, poly([[16, 12], [24, 16], [32, 12], [26, 8], [24, 3], [22, 8]], 0.3), solid(C.green, { width: 2 }));
  }),
  jalapeno: () => piece(56, 40, (c) => {
    shape(c, poly([[8, 14], [40, 10], [52, 22], [40, 30], [12, 26]], 0.7), solid('#4f8a2a'));
    inkLine(c, [[8, 18], [2, 10]], '#3a6a1a', 4, C.ink, 1.5);
  }),
  mushroom: () => piece(48, 48, (c) => {
    shape(c, rect(18, 22, 12, 20, 4), solid('#efe2c8'));
    shape(c, poly([[4, 26], [10, 8], [24, 4], [38, 8], [44, 26]], 0.6), solid('#7a6248'));
  }),
  eggplant: () => piece(64, 40, (c) => {
    shape(c, ellipse(30, 22, 24, 14, 0.15), solid('#5a2a6a'));
    shape(c, poly([[50, 14], [58, 10], [62, 18], [54, 24]], 0.4), solid(C.green, { width: 2 }));
  }),
  garlic: () => piece(36, 40, (c) => {
    shape(c, poly([[18, 4], [30, 24], [26, 36], [10, 36], [6, 24]], 0.6), solid('#f4ecdc'));
    inkLine(c, [[18, 10], [18, 34]], '#d8ccb4', 2, '#d8ccb4', 0);
  }),
  onion: () => piece(44, 48, (c) => {
    shape(c, poly([[22, 4], [38, 28], [30, 44], [14, 44], [6, 28]], 0.7), solid('#e0a860'));
    for (const x of [16, 22, 28]) inkLine(c, [[22, 8], [x, 42]], '#c08840', 1.5, '#c08840', 0);
  }),
  oil: () => piece(36, 64, (c) => {
    shape(c, poly([[8, 60], [8, 24], [14, 14], [14, 4], [22, 4], [22, 14], [28, 24], [28, 60]], 0.2), solid('#f5d35a'));
    shape(c, rect(10, 32, 16, 16, 2), solid(C.cream, { width: 2 }));
  }),
  mayo: () => piece(40, 44, (c) => {
    shape(c, rect(6, 12, 28, 30, 5), solid(C.white));
    shape(c, rect(8, 4, 24, 9, 3), solid(C.blue, { width: 2 }));
    shape(c, rect(10, 20, 20, 12, 2), solid('#ffd76a', { width: 1.5 }));
  }),
  salt: () => piece(32, 56, (c) => {
    shape(c, rect(6, 16, 20, 38, 4), solid('#e8edf2'));
    shape(c, poly([[6, 18], [10, 4], [22, 4], [26, 18]], 0.3), solid(C.silver, { width: 2 }));
    for (const x of [13, 16, 19]) { c.fillStyle = C.ink; c.fill(ellipse(x, 8, 1)); }
  }),
};

// The 8-ounce container: empty, or full of dip d; 48 × 36 each, the same frame.
export const CUP = { w: 48, h: 36 };
export function cup(d = -1) {
  const { canvas, ctx } = makeCanvas(CUP.w, CUP.h);
  const body = poly([[4, 4], [44, 4], [40, 34], [8, 34]]);
  shape(ctx, body, { fill: 'rgba(235,242,250,0.85)', shadow: false, width: 2.5 });
  if (d >= 0) {
    ctx.save();
    ctx.clip(body);
    shape(ctx, rect(0, 8, 48, 30), { fill: DIPS[d].done, shadow: shade(DIPS[d].done, 0.2), highlight: light(DIPS[d].done, 0.3), depth: 3, outline: false });
    ctx.restore();
    ctx.lineWidth = 2.5; ctx.strokeStyle = C.ink; ctx.stroke(body);
  }
  return canvas;
}
