// The lakeside learner's pictures: the young man on his chair in four poses, each framed so the chair's back
// leg and his hand fall on the measured fractions (POINTS), the pliers cut into their moving pieces, and the
// little set table. All four poses are drawn at one figure scale; a pose's picture height grows with its size.
import * as kit from '../kit/index.mjs';
import { PEOPLE } from '../chars/people.mjs';
import { drawPersonSide } from '../chars/render.mjs';
import { standingLayout } from '../chars/body.mjs';

const { PALETTE: C, rect, poly, shape, ellipse } = kit;
const youth = PEOPLE.find((p) => p.id === 'nodrel');  // the room is Ibbo's

// Where the back leg (leg) and the hand meet each picture, as fractions of its width and height.
export const POINTS = {
  seat_learn: { leg: [0.021, 0.996], size: 1 },
  seat_ouch: { leg: [0.021, 0.996], hand: [0.906, 0.075], size: 1 },
  seat_burn: { leg: [0.024, 0.967], hand: [0.58, 0.28], size: 1.03 },
  seat_grip: { leg: [0.02, 0.997], hand: [0.869, 0.048], size: 1.09 },
};
export const GRIP = { w: 472, h: 750, rivet: [412.5, 43.5], dir: [0.485, -0.875], tip: 36 };
export const CROP = { x: 388, y: 0, w: 60, h: 68 };
const BASE_H = GRIP.h / POINTS.seat_grip.size;   // the picture height of size 1

// The figure on its chair, in chair coordinates: back leg's foot at (0, 0), floor at y = 0.
const FIG_H = 900;                  // standing height in pixels at the youth's own scale of 1
const L = standingLayout(youth);
const K = (FIG_H * youth.scale) / L.footY;
const SEAT = { x: 40, y: -Math.round((L.footY - L.kneeY) * K) - 10, w: Math.round(FIG_H * 0.3) };
const HIP_Y = SEAT.y - 14;
const FEET_Y = HIP_Y + (L.footY - L.hipY) * K;     // where drawPersonSide's feet line lies for this hip

const sitting = (arm, elbow, lean = 0) => ({
  lean, head: -4,
  near: { thigh: 88, knee: 92, arm, elbow },
  far: { thigh: 84, knee: 88, arm: 12, elbow: 50 },
});
const ARMS = {
  seat_learn: [20, 70],
};

function chair(ctx, back) {
  const wood = '#8a5a34', deep = '#5e3a20';
  const legs = [[0, 0], [SEAT.w - 12, 0]];
  if (back) {
    shape(ctx, rect(-4, SEAT.y - 170, 14, 170 + SEAT.y * -1, 4), { fill: wood, shadow: deep, depth: 3, width: 3 });
    shape(ctx, rect(-6, SEAT.y - 160, 16, 26, 4), { fill: wood, shadow: deep, depth: 3, width: 3 });
    return;
  }
  for (const [x] of legs) shape(ctx, rect(x - 4, SEAT.y, 12, -SEAT.y, 3), { fill: wood, shadow: deep, depth: 3, width: 3 });
  shape(ctx, rect(-8, SEAT.y - 6, SEAT.w + 6, 18, 5), { fill: wood, shadow: deep, depth: 5, width: 3 });
}

// Draws chair and youth (and what he holds) with the back leg's foot at (lx, ly); returns the near hand.
function scene(ctx, pose, lx, ly, extra) {
  ctx.save(); ctx.translate(lx, ly);
  chair(ctx, true);
  const at = drawPersonSide(ctx, youth, pose, { x: SEAT.x + 30, feetY: FEET_Y, height: FIG_H, weight: FIG_H / 300 });
  chair(ctx, false);
  ctx.restore();
  if (extra) extra(ctx);
  return [at.near[0] + lx, at.near[1] + ly];
}

// Where the near hand lands for an arm pose, relative to the leg's foot (a throw-away drawing).
const scratch = kit.makeCanvas(4, 4).ctx;
const handOf = (pose) => scene(scratch, pose, 0, 0);

// Searches shoulder and elbow angles so the hand lands on the wanted offset from the leg's foot.
// `weight` = [x, y] says how much each direction matters (only the height fixes a pose's frame).
export function searchArm(target, lean = 0, weight = [1, 1]) {
  let best = null;
  const tryOne = (a, e) => {
    const [x, y] = handOf(sitting(a, e, lean));
    const d = Math.hypot(weight[0] * (x - target[0]), weight[1] * (y - target[1]));
    if (!best || d < best.d) best = { a, e, d };
  };
  for (let a = -10; a <= 180; a += 10) for (let e = 0; e <= 150; e += 10) tryOne(a, e);
  for (let step of [2, 0.5, 0.1]) {
    const { a: a0, e: e0 } = best;
    for (let a = a0 - 5 * step; a <= a0 + 5 * step; a += step) for (let e = e0 - 5 * step; e <= e0 + 5 * step; e += step) tryOne(a, e);
  }
  return best;
}

// How each pose holds its arm: what the search aims at (offset from the leg's foot), the lean, and weights.
const AIMS = {
  seat_ouch: { lean: 16, weight: [0.1, 1], dx: 420 },
  seat_burn: { lean: 6, weight: [0.3, 1], dx: 240 },
  seat_grip: { lean: 24, weight: [1, 1] },
};

// The sun held bare-handed: a small glowing disc over the hand.
const sunAt = ([x, y]) => (ctx) => {
  kit.glow(ctx, x, y, 40, '#ffb040', 0.6);
  shape(ctx, ellipse(x, y - 6, 18, 18), { fill: '#ffb43a', shadow: '#e07a1c', depth: 3, width: 3 });
};

// The pliers' handles (the head is drawn in pieces and turned by the room); rivet and jaws along GRIP.dir.
const steel = { fill: '#b8c0c8', shadow: '#6e7880', depth: 2, width: 2.5 };
const along = (t, side = 0) => {
  const [dx, dy] = GRIP.dir, [rx, ry] = GRIP.rivet;
  return [rx + dx * t - dy * side, ry + dy * t + dx * side];
};
function handles(ctx) {
  for (const s of [-1, 1]) {
    shape(ctx, poly([along(-10, s * 2), along(-10, s * 6), along(-150, s * 16), along(-150, s * 6)]),
      { fill: '#c8283c', shadow: '#8c1a28', depth: 3, width: 3 });
  }
}
export const PIECES = {
  pl_neck: (ctx) => shape(ctx, poly([along(-12, -7), along(-12, 7), along(4, 8), along(4, -8)]), steel),
  pl_jawA: (ctx) => shape(ctx, poly([along(2, 0), along(2, -8), along(GRIP.tip, -1), along(GRIP.tip, 0)]), steel),
  pl_jawB: (ctx) => shape(ctx, poly([along(2, 0), along(2, 8), along(GRIP.tip, 1), along(GRIP.tip, 0)]), steel),
  pl_rivet: (ctx) => shape(ctx, ellipse(...GRIP.rivet, 4, 4), { fill: '#8a949c', shadow: '#4a5258', depth: 1, width: 2 }),
};

// One pose picture; returns the canvas and the measured leg and hand fractions.
export function posePicture(name) {
  const want = POINTS[name];
  const aim = AIMS[name];
  let pose = sitting(20, 70, 14), w, h = Math.round(BASE_H * want.size);
  if (name === 'seat_grip') { w = GRIP.w; h = GRIP.h; }
  if (aim) {
    const dy = (want.hand[1] - want.leg[1]) * h;
    const dx = name === 'seat_grip' ? (want.hand[0] - want.leg[0]) * w : aim.dx;
    const arm = searchArm([dx, dy], aim.lean, aim.weight);
    pose = sitting(arm.a, arm.e, aim.lean);
    if (!w) w = Math.round(handOf(pose)[0] / (want.hand[0] - want.leg[0]));
  }
  w ??= Math.round(h * 0.62);
  const lx = want.leg[0] * w, ly = want.leg[1] * h;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  const hand = scene(ctx, pose, lx, ly);
  if (name === 'seat_ouch') sunAt(hand)(ctx);
  if (name === 'seat_grip') handles(ctx);
  const points = { leg: [lx / w, ly / h], size: want.size };
  if (aim) points.hand = [hand[0] / w, hand[1] / h];
  return { canvas, points };
}

// A 60 × 68 piece of the pliers' head, cut from the pliers picture's box at CROP.
export function piece(name) {
  const { canvas, ctx } = kit.makeCanvas(CROP.w, CROP.h);
  ctx.translate(-CROP.x, -CROP.y);
  PIECES[name](ctx);
  return canvas;
}

// The small table: white cloth, a cup, matzo and a plate, 40 px high.
export function table() {
  const w = 64, h = 40;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  shape(ctx, rect(10, 20, 4, 19, 1), { fill: '#7a4a2a', shadow: '#4e2e18', width: 1.2 });
  shape(ctx, rect(50, 20, 4, 19, 1), { fill: '#7a4a2a', shadow: '#4e2e18', width: 1.2 });
  shape(ctx, poly([[4, 16], [60, 16], [62, 26], [2, 26]]), { fill: '#f6f2ea', shadow: '#d6d0c4', depth: 2, width: 1.5 });
  shape(ctx, ellipse(22, 15, 10, 2.5), { fill: '#e8e4dc', shadow: '#b8b2a8', width: 1.2 });
  shape(ctx, rect(14, 9, 14, 5, 1), { fill: '#e8c88a', shadow: '#c09a58', width: 1 });
  shape(ctx, rect(42, 6, 8, 10, 2), { fill: '#c8a040', shadow: '#8a6a20', depth: 1, width: 1.2 });
  return canvas;
}
