// A person seen from the side, facing right, in one of three poses: running, jumping, or standing still.
// One jointed skeleton (hip, spine, shoulder, two arms, two legs) posed by a few angles; the limbs on the
// far side are drawn first and a little darker.
import { ellipse, poly, shade, PALETTE } from '../kit/index.mjs';
import { limb, along, lerp } from './shapes.mjs';
import { standingLayout } from './body.mjs';
import { outfit, skirtHem, coatHem } from './clothes.mjs';
import { drawHead } from './head.mjs';

// Angles in degrees from straight down, positive towards the front (right). Knees bend back, elbows forward.
export const POSES = {
  run: { lean: 10, head: 3, near: { thigh: 36, knee: 60, arm: -34, elbow: 92 }, far: { thigh: -22, knee: 50, arm: 36, elbow: 82 } },
  jump: { lean: 4, head: -4, near: { thigh: 74, knee: 96, arm: -28, elbow: 62 }, far: { thigh: -12, knee: 24, arm: 128, elbow: 24 } },
  stand: { lean: 0, head: 0, near: { thigh: 3, knee: 2, arm: 6, elbow: 14 }, far: { thigh: -4, knee: 1, arm: -3, elbow: 12 } },
};

const DIM = 0.2;

// `pose` is a name of POSES or a pose record of the same shape (scenes pose people their own way);
// `opts.hands` ({ color, size }) draws something held over the hands, such as boxing gloves.
// Returns where the hands ended up, in figure units.
export function drawSide(pen, person, pose, opts = {}) {
  const poseName = typeof pose === 'string' ? pose : pose.name;
  if (typeof pose === 'string') pose = POSES[pose];
  const L = standingLayout(person);
  const { p } = L;
  const o = outfit(person);
  const young = ['little', 'toddler', 'baby'].includes(person.age);
  const girlish = Boolean(o.skirt);
  const longCoat = o.outerKind === 'longcoat';

  const hipJoint = [0, L.hipY - 3];
  const thigh = L.kneeY - hipJoint[1], shin = L.footY - 3.6 - L.kneeY;
  const torsoLen = hipJoint[1] - (L.shoulderY + 1.5);
  const armLen = (L.handY - L.shoulderY) * (young ? 0.95 : 0.92);
  const depth = young ? Math.max(p.waist * 1.3, p.headW * 0.72) : p.waist * 1.2; // chest to back
  const lean = (pose.lean * Math.PI) / 180;
  const F = [Math.cos(lean), Math.sin(lean)], U = [Math.sin(lean), -Math.cos(lean)];
  const at = (f, up) => [hipJoint[0] + f * F[0] + up * U[0], hipJoint[1] + f * F[1] + up * U[1]];
  const shoulder = at(depth * 0.05, torsoLen);

  const leg = (side) => {
    const s = pose[side];
    const knee = along(hipJoint, thigh, s.thigh);
    const ankle = along(knee, shin, s.thigh - s.knee);
    return { hip: hipJoint, knee, ankle, shinDeg: s.thigh - s.knee };
  };
  const arm = (side) => {
    const s = pose[side];
    const elbow = along(shoulder, armLen / 2, s.arm);
    const hand = along(elbow, armLen / 2, s.arm + s.elbow);
    return { shoulder, elbow, hand };
  };
  const legs = { near: leg('near'), far: leg('far') };
  const arms = { near: arm('near'), far: arm('far') };

  drawArm(pen, person, p, o, arms.far, DIM, opts.hands);
  drawLeg(pen, p, o, legs.far, DIM);
  if (!girlish && !longCoat) drawLeg(pen, p, o, legs.near, 0);
  drawTorso(pen, person, L, p, o, at, depth, torsoLen, girlish);
  if (girlish || longCoat) drawLeg(pen, p, o, legs.near, 0);
  if (girlish) drawSkirt(pen, person, L, o, at, depth, legs, poseName);
  if (longCoat) drawCoatSkirt(pen, person, L, o, at, depth, legs, poseName);
  if (o.tzitzit && !longCoat && o.outerKind !== 'jacket') drawStrings(pen, at, depth, thigh, poseName, o);

  // the head, a little forward of the spine
  const neckTop = at(depth * 0.15, torsoLen + p.neck + 0.5);
  const hl = ((pose.lean + pose.head) * Math.PI) / 180;
  pen.fill(limb([at(depth * 0.05, torsoLen - 1), neckTop], [p.headW * 0.38, p.headW * 0.36]), person.skin, { shadowAmount: 0.25, depth: 1 });
  const headC = [neckTop[0] + Math.sin(hl) * p.headH * 0.45 + p.headW * 0.08, neckTop[1] - Math.cos(hl) * p.headH * 0.45];
  pen.ctx.save();
  pen.ctx.translate(headC[0], headC[1]);
  pen.ctx.rotate((pose.head * Math.PI) / 180);
  drawHead(pen, person, 'side', { cx: 0, cy: 0, w: p.headW, h: p.headH });
  pen.ctx.restore();
  drawArm(pen, person, p, o, arms.near, 0, opts.hands);
  return { near: arms.near.hand, far: arms.far.hand, head: headC };
}

function drawLeg(pen, p, o, g, dim) {
  pen.fill(limb([g.hip, g.knee, g.ankle], [p.leg * 1.05, p.leg * 0.86, p.leg * 0.7]), o.legs, { depth: 1.5, dim });
  // the shoe points forward, square to the shin
  const r = ((g.shinDeg - 90) * Math.PI) / 180;
  const fd = [Math.sin(r) * -1, Math.cos(r) * -1];
  const len = p.leg * 1.45, th = p.leg * 0.62;
  const heel = [g.ankle[0] - fd[0] * len * 0.28, g.ankle[1] - fd[1] * len * 0.28];
  const toe = [g.ankle[0] + fd[0] * len * 0.8, g.ankle[1] + fd[1] * len * 0.8];
  const down = [-fd[1], fd[0]]; // toward the sole
  const pts = [[heel[0] - down[0] * th * 0.5, heel[1] - down[1] * th * 0.5], [toe[0] - down[0] * th * 0.2, toe[1] - down[1] * th * 0.2],
    [toe[0] + fd[0] * th * 0.4 + down[0] * th * 0.5, toe[1] + fd[1] * th * 0.4 + down[1] * th * 0.5],
    [heel[0] + down[0] * th * 0.55, heel[1] + down[1] * th * 0.55]];
  pen.fill(poly(pts, 1), o.shoes, { depth: 1, dim });
}

function drawArm(pen, person, p, o, g, dim, hands) {
  pen.fill(limb([g.shoulder, g.elbow, g.hand], [p.arm, p.arm * 0.92, p.arm * 0.8]), o.shortSleeves ? person.skin : o.sleeve, { depth: 1.6, dim });
  if (o.shortSleeves) pen.fill(limb([g.shoulder, lerp(g.shoulder, g.elbow, 0.45)], [p.arm * 1.15, p.arm * 1.1]), o.sleeve, { depth: 1.2, dim });
  if (o.cuff) pen.fill(limb([lerp(g.elbow, g.hand, 0.86), g.hand], [p.arm * 0.82, p.arm * 0.8]), o.cuff, { depth: 0.5, dim });
  pen.fill(ellipse(g.hand[0], g.hand[1], p.hand * 1.05, p.hand * 1.05), person.skin, { shadowAmount: 0.2, depth: p.hand * 0.4, dim });
  if (hands) {
    const r = p.hand * (hands.size ?? 1.9);
    pen.fill(ellipse(g.hand[0], g.hand[1], r, r * 0.92), hands.color, { shadowAmount: 0.3, depth: r * 0.5, dim });
  }
}

function drawTorso(pen, person, L, p, o, at, depth, len, girlish) {
  const d = depth / 2;
  const belly = ['little', 'toddler', 'baby'].includes(person.age) ? 1.8 : person.build === 'stout' ? 1.6 : 0;
  const chest = person.sex === 'f' && !['little', 'toddler', 'baby', 'girl'].includes(person.age) ? 1.2 : 0;
  const bodyPts = (bottom) => [at(-d, bottom), at(-d * 1.05, len * 0.45), at(-d * 0.85, len - 1), at(-d * 0.3, len + 0.6),
    at(d * 0.5, len + 0.3), at(d * 0.95 + chest, len - 4), at(d + belly * 0.6, len * 0.45), at(d + belly, len * 0.2), at(d * 0.9, bottom)];
  // hips and seat (trousers or onesie), then the shirt
  if (!girlish) pen.fill(ellipse(...at(-d * 0.05, 0.6), d * 1.08, p.leg * 0.75), o.legs, { depth: 1.5 });
  pen.fill(poly(bodyPts(girlish ? 5 : 2), 0.8), o.shirt, { depth: 2.2 });
  if (o.outerKind === 'pinafore') {
    pen.fill(poly([at(-d * 0.95, -6), at(-d * 0.9, len - 3), at(d * 0.85, len - 3), at(d + belly * 0.6, -6)], 0.6), o.outer, { depth: 2 });
  } else if (o.outerKind) {
    const bottom = o.outerKind === 'jacket' ? -4 : o.outerKind === 'longcoat' ? 0 : o.outerKind === 'vest' ? 3 : 2;
    const pts = bodyPts(bottom);
    // the front edge of an open outer layer stops short of the chest so the shirt shows
    const open = o.outerKind === 'longcoat' ? 0.2 : 0.45;
    pts[4] = at(d * open, len);
    pts[5] = at(d * (open + 0.2), len - 6);
    pen.fill(poly(pts, 0.8), o.outer, { depth: 2.2, shadowAmount: 0.33 });
  }
  if (!girlish && !o.onesie && !['vest', 'jacket', 'longcoat'].includes(o.outerKind)) {
    pen.fill(poly([at(-d, 3.2), at(d + belly * 0.3, 3.2), at(d + belly * 0.3, 1), at(-d, 1)]), '#3a2a22', { flat: true, width: pen.line * 0.8 });
  }
  if (o.bib) pen.fill(ellipse(...at(d * 0.55, len - 5), 3, 5), o.bib, { depth: 0.8 });
}

function hemPoints(legs, extraDown, L, at, depth, flutter) {
  const knees = [legs.near.knee, legs.far.knee];
  const front = knees.reduce((a, b) => (a[0] > b[0] ? a : b));
  const lowY = Math.max(...knees.map((k) => k[1]));
  const backX = Math.min(...knees.map((k) => k[0]), at(-depth / 2, 0)[0]);
  return {
    front: [front[0] + 3.5, front[1] + extraDown * 0.9],
    back: [backX - 3 - flutter, lowY + extraDown - flutter * 0.35],
  };
}

function drawSkirt(pen, person, L, o, at, depth, legs, poseName) {
  const d = depth / 2;
  const flutter = poseName === 'run' ? 6 : poseName === 'jump' ? 3 : 0;
  const hem = hemPoints(legs, skirtHem(person) - L.kneeY, L, at, depth, flutter);
  const waistUp = L.hipY - 3 - (L.hipY - 10);
  const pts = [at(-d * 1.02, waistUp), at(d * 1.0, waistUp), at(d * 1.25, 0), hem.front,
    [hem.front[0] - 2, hem.front[1] + 1.2], [hem.back[0] + 1.5, hem.back[1] + 1.2], hem.back, at(-d * 1.35, -2)];
  pen.fill(poly(pts, 0.7), o.skirt, { depth: 2.2 });
  pen.stroke([lerp(pts[1], pts[0], 0.45), lerp(hem.front, hem.back, 0.45)], shade(o.skirt, 0.2), pen.line * 0.8);
}

function drawCoatSkirt(pen, person, L, o, at, depth, legs, poseName) {
  const d = depth / 2;
  const flutter = poseName === 'run' ? 7 : poseName === 'jump' ? 3 : 0;
  const hem = hemPoints(legs, coatHem(person) - L.kneeY, L, at, depth, flutter);
  const pts = [at(-d * 1.05, 8), at(d * 0.95, 8), at(d * 1.1, 0), hem.front, [hem.front[0] - 2, hem.front[1] + 1],
    [hem.back[0] + 1.5, hem.back[1] + 1], hem.back, at(-d * 1.3, -1)];
  pen.fill(poly(pts, 0.6), o.outer, { depth: 2.4, shadowAmount: 0.35 });
}

// The fringes at the hip, swinging back as the body moves forward.
function drawStrings(pen, at, depth, thigh, poseName, o) {
  const sway = poseName === 'run' ? -0.55 : poseName === 'jump' ? -0.3 : 0.05;
  const root = at(depth * 0.15, 2.5);
  const len = thigh * 0.62;
  for (let i = 0; i < 4; i++) {
    const x = root[0] + (i - 1.5) * 0.6;
    const end = [x + sway * len - i * 0.3, root[1] + len * (1 - Math.abs(sway) * 0.35) - i * 0.4];
    const pts = [[x, root[1]], [x + sway * len * 0.3, root[1] + len * 0.55], end];
    pen.stroke(pts, PALETTE.ink, pen.line * 0.5 + 1.1, true);
    pen.stroke(pts, o.stringColor, 1.1, true);
  }
}
