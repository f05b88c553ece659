// The castle's boss, the dark hooded tempter, facing left: "a" reaching out with one hand, "b" with both
// arms raised. A long cloak in deep plum and charcoal with a ragged smoky hem, a gold clasp, a peaked hood
// whose shadowed face shows only two small glowing eyes — menacing, never gory. The hood is placed so the
// eyes land exactly on the points the game reads (castle-stage-points.js), after the tight crop.
import * as kit from '../kit/index.mjs';
import { TEMPTER_EYES } from '../../web/game/render/castle-stage-points.js';

const { shape, poly, ellipse, glow } = kit;
const SCALE = 3.4;
const PAD = 16; // room around the design box for the hands
const CLOAK = '#3a2448', CLOAK_DEEP = '#1f1228', TRIM = '#8a1f2a', INK = '#120a18';

// A gloved hand at (x, y), fingers spread toward angle a (radians).
function hand(ctx, x, y, a, size = 7) {
  const fingers = [-0.6, -0.2, 0.2, 0.6].map((d) => [x + Math.cos(a + d) * size * 1.5, y + Math.sin(a + d) * size * 1.5]);
  for (const [fx, fy] of fingers) kit.inkLine(ctx, [[x, y], [fx, fy]], '#2a2030', 2.6, INK, 1.2);
  shape(ctx, ellipse(x, y, size * 0.75, size * 0.65, a), { fill: '#2a2030', shadow: '#16101c', depth: 1.5, width: 1.4, outline: INK });
}

// A sleeve from the shoulder (sx, sy) to the wrist (wx, wy), widening toward the cuff.
function sleeve(ctx, sx, sy, wx, wy, cuff = 9) {
  const a = Math.atan2(wy - sy, wx - sx), n = [-Math.sin(a), Math.cos(a)];
  const pts = [[sx + n[0] * 6, sy + n[1] * 6], [wx + n[0] * cuff, wy + n[1] * cuff], [wx - n[0] * cuff, wy - n[1] * cuff], [sx - n[0] * 6, sy - n[1] * 6]];
  shape(ctx, poly(pts, 0.3), { fill: CLOAK, shadow: CLOAK_DEEP, depth: 3, width: 1.8, outline: INK });
  kit.strokePath(ctx, poly([[wx + n[0] * cuff, wy + n[1] * cuff], [wx - n[0] * cuff, wy - n[1] * cuff]]), TRIM, 2.2);
}

// The cloak's body: shoulders at y 22, a flaring robe to the ragged hem at y 120; the back bulges right.
function robe(ctx, r) {
  const hem = [];
  for (let i = 0; i <= 10; i++) {
    const x = 8 + i * 7.6;
    hem.push([x, 120 - (i % 2 ? kit.seeded(`hem-${i}`).range(6, 11) : 0)]);
  }
  const body = poly([[40, 14], [58, 18], [70, 34], [78, 70], [84, 116], ...hem.reverse(), [6, 116], [18, 70], [26, 34]], 0.35);
  shape(ctx, body, { fill: CLOAK, shadow: CLOAK_DEEP, highlight: '#5a3a6a', depth: 6, width: 2.2, outline: INK });
  // folds, the trim down the front and the belt with its clasp
  for (const fx of [30, 44, 58]) kit.strokePath(ctx, poly([[fx, 60], [fx - 3 + r.range(-2, 2), 112]], 0.5), '#24142e', 1.6);
  kit.strokePath(ctx, poly([[34, 24], [30, 70], [24, 116]], 0.5), TRIM, 2.6);
  shape(ctx, poly([[19, 58], [76, 58], [77, 64], [18, 64]]), { fill: '#2a1a22', shadow: false, width: 1.4, outline: INK });
  shape(ctx, poly([[42, 56], [50, 56], [52, 61], [50, 66], [42, 66], [40, 61]]), { fill: kit.PALETTE.gold, shadow: kit.PALETTE.goldDeep, depth: 1.2, width: 1.2, outline: INK });
}

// The peaked hood with its dark face opening and two eyes at (ex1, ey1), (ex2, ey2), in design units.
function hood(ctx, eyes, peak) {
  const [[x1, y1], [x2, y2]] = eyes, cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  const outer = poly([[cx + 2, cy - peak + 4], [cx + 10, cy - peak], [cx + 22, cy - 4], [cx + 24, cy + 14], [cx + 14, cy + 24], [cx - 10, cy + 22], [cx - 14, cy + 6], [cx - 8, cy - 6]], 0.5);
  shape(ctx, outer, { fill: CLOAK, shadow: CLOAK_DEEP, highlight: '#5a3a6a', depth: 3, width: 2.2, outline: INK });
  const face = poly([[cx - 2, cy - 7], [cx + 6, cy - 3], [cx + 6, cy + 10], [cx - 4, cy + 13], [cx - 10, cy + 6], [cx - 8, cy - 3]], 0.6);
  shape(ctx, face, { fill: '#0a0610', shadow: false, width: 1.4, outline: INK });
  for (const [ex, ey] of eyes) {
    glow(ctx, ex, ey, 4, '#ffd23a', 0.7);
    shape(ctx, ellipse(ex, ey, 1.5, 1.0, -0.2), { fill: '#ffe27a', shadow: false, outline: false });
  }
}

// Draws pose "a" or "b" with the eyes at the design points `eyes` and the hood's peak `peak` above them.
function draw(pose, eyes, peak) {
  return kit.cutoutMapped(96 + 2 * PAD, 136 + 2 * PAD, SCALE, (ctx) => {
    ctx.translate(PAD, PAD);
    const r = kit.seeded(`tempter-${pose}`);
    if (pose === 'b') {
      sleeve(ctx, 30, 26, 18, -2); hand(ctx, 18, -6, -1.9, 6);
      sleeve(ctx, 62, 26, 70, -2); hand(ctx, 70, -6, -1.3, 6);
    } else {
      sleeve(ctx, 62, 28, 66, 62); hand(ctx, 66, 68, 1.5, 6);
    }
    robe(ctx, r);
    hood(ctx, eyes, peak);
    if (pose === 'a') { sleeve(ctx, 30, 28, -2, 42, 8); hand(ctx, -6, 44, Math.PI + 0.2, 7); }
  });
}

// Picture `pose` with its eyes on the points the game reads. Sideways the hood moves (it is never the
// picture's edge); upward the hood moves where the raised hands make the top (b), else its peak grows (a).
// A few rounds of measuring the cropped picture settle it.
export function tempter(pose) {
  const want = TEMPTER_EYES[pose];
  let e = pose === 'b' ? [40, 12] : [30, 12], gap = [5, -1], peak = 12, pic = null;
  for (let round = 0; round < 8; round++) {
    pic = draw(pose, [e, [e[0] + gap[0], e[1] + gap[1]]], peak);
    const { canvas, at } = pic, w = canvas.width, h = canvas.height;
    const [px, py] = at(e[0] + PAD, e[1] + PAD);
    const dx = want[0][0] * w - px, dy = want[0][1] * h - py;
    gap = [((want[1][0] - want[0][0]) * w) / SCALE, ((want[1][1] - want[0][1]) * h) / SCALE];
    if (Math.abs(dx) < 0.25 && Math.abs(dy) < 0.25 && round > 0) break;
    e = [e[0] + dx / SCALE, pose === 'b' ? e[1] + dy / SCALE : e[1]];
    if (pose === 'a') peak += dy / SCALE;
  }
  return pic.canvas;
}
