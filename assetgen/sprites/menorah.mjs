// The golden nine-branched menorah whose candles the game lights: every wick tip sits exactly on the point
// the code lights (fractions of the picture's width and height), the raised shamash first.
import * as kit from '../kit/index.mjs';

const { PALETTE: C, ellipse, rect, poly, shape, inkLine } = kit;

export const WIDTH = 600, HEIGHT = 460;
// Lighting order: the shamash, then left to right.
export const WICKS = [[0.493, 0.008], [0.062, 0.125], [0.167, 0.125], [0.274, 0.125], [0.381, 0.125],
  [0.611, 0.125], [0.729, 0.125], [0.833, 0.125], [0.943, 0.125]];

const WICK_LEN = 9, CUP_H = 22, CUP_W = 36;

function cup(ctx, x, top) {
  shape(ctx, poly([[x - CUP_W / 2, top], [x + CUP_W / 2, top], [x + CUP_W / 4, top + CUP_H], [x - CUP_W / 4, top + CUP_H]], 1.2),
    { fill: C.gold, shadow: C.goldDeep, highlight: C.goldLight, depth: 5, width: 4 });
  shape(ctx, ellipse(x, top + 1, CUP_W / 2 - 3, 4), { fill: C.goldDeep, shadow: false, width: 2.5 });
}

function wick(ctx, x, tipY) {
  inkLine(ctx, [[x, tipY + WICK_LEN + 2], [x, tipY + 1.5]], '#3a2a20', 2.5, C.ink, 0);
}

export function menorah() {
  const { canvas, ctx } = kit.makeCanvas(WIDTH, HEIGHT);
  const cx = WICKS[0][0] * WIDTH;
  const cupTop = WICKS[1][1] * HEIGHT + WICK_LEN;
  const armY = cupTop + CUP_H;
  // arms: half-ellipses from each cup down to the stem, outermost first so inner ones lie on top
  const arms = WICKS.slice(1).map(([fx]) => fx * WIDTH).sort((a, b) => Math.abs(b - cx) - Math.abs(a - cx));
  for (const x of arms) {
    const rx = Math.abs(x - cx), ry = rx * 0.82;
    const p = kit.arc(cx, armY, rx, ry, x < cx ? Math.PI / 2 : 0, x < cx ? Math.PI : Math.PI / 2);
    kit.strokePath(ctx, p, C.ink, 17);
    kit.strokePath(ctx, p, C.goldDeep, 10);
    kit.strokePath(ctx, p, C.gold, 6);
  }
  // the stem, the raised shamash and the base
  const baseTop = HEIGHT - 52;
  shape(ctx, rect(cx - 9, 40, 18, baseTop - 40), { fill: C.gold, shadow: C.goldDeep, highlight: C.goldLight, depth: 5, width: 4 });
  for (const y of [armY + 60, armY + 150, armY + 240]) shape(ctx, ellipse(cx, y, 15, 9), { fill: C.gold, shadow: C.goldDeep, depth: 3, width: 3.5 });
  shape(ctx, poly([[cx - 22, baseTop], [cx + 22, baseTop], [cx + 60, HEIGHT - 20], [cx - 60, HEIGHT - 20]], 1),
    { fill: C.gold, shadow: C.goldDeep, highlight: C.goldLight, depth: 6, width: 4 });
  shape(ctx, rect(cx - 92, HEIGHT - 24, 184, 20, 7), { fill: C.goldDeep, shadow: kit.shade(C.goldDeep), depth: 4, width: 4 });
  const shamashTop = WICKS[0][1] * HEIGHT + WICK_LEN;
  shape(ctx, rect(cx - 6, shamashTop + CUP_H - 4, 12, 30), { fill: C.gold, shadow: C.goldDeep, depth: 3, width: 3.5 });
  for (const [fx, fy] of WICKS) {
    const x = fx * WIDTH, tip = fy * HEIGHT;
    cup(ctx, x, tip + WICK_LEN);
    wick(ctx, x, tip);
  }
  return canvas;
}
