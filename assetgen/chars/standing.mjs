// A person standing, seen from the front or from behind, arms hanging: the idle and back pictures.
// Draws around x = 0 in figure units (top 0, soles at 100) from the layout of body.mjs.
import { Path2D, PathOp } from '@napi-rs/canvas';
import { ellipse, poly, shade, light, PALETTE } from '../kit/index.mjs';
import { limb, joint, lerp } from './shapes.mjs';
import { outfit, skirtHem, coatHem } from './clothes.mjs';
import { drawHead } from './head.mjs';

export function drawStanding(pen, person, view, L) {
  const { p } = L;
  const o = outfit(person);
  const back = view === 'back';
  const girlish = Boolean(o.skirt);
  const waistY = L.hipY - (girlish ? 10 : 7);
  const arms = armLayout(person, L, back);

  // legs and shoes
  const young = ['little', 'toddler', 'baby'].includes(person.age);
  const hipX = young ? p.leg / 2 + 0.8 : Math.max(p.leg / 2 + 0.2, p.hip - p.leg / 2 - 1.2);
  const ankleX = young ? hipX + 2.2 : hipX - 0.4;
  const ankleY = L.footY - 3.6;
  // a person's row may turn one foot outward (their left, on the picture's right from the front)
  const turned = person.stance?.turnedFoot ? (person.stance.turnedFoot === 'left' ? 1 : -1) * (back ? -1 : 1) : 0;
  for (const s of [-1, 1]) {
    const out = s === turned ? person.stance.spread : 0;
    const bow = person.age === 'baby' ? 2.2 : 0; // a baby's legs bow out at the knee
    const hip = [s * hipX, L.hipY - 3], ankle = [s * (ankleX + out), ankleY], knee = [(hip[0] + ankle[0]) / 2 + s * bow, L.kneeY];
    pen.fill(limb([hip, knee, ankle], [p.leg, p.leg * 0.86, p.leg * 0.7]), o.legs, { depth: 1.6 });
    pen.fill(s === turned ? sideShoe(ankle, s, p.leg, L.footY) : frontShoe(ankle, s, p.leg, L.footY, back), o.shoes, { depth: 1.2 });
    if (!back && !o.onesie) pen.stroke([[ankle[0] - s * p.leg * 0.2, L.footY - 3.2], [ankle[0] + s * p.leg * 0.1, L.footY - 2.7]], light(o.shoes, 0.45), pen.line * 0.9);
  }
  // the seat of the trousers or the onesie's bottom joins the legs
  if (!girlish) {
    pen.fill(poly([[-p.waist, waistY], [p.waist, waistY], [hipX + p.leg / 2, L.hipY - 1], [hipX + p.leg * 0.45, L.hipY + 4],
      [0, L.hipY + 1.5], [-hipX - p.leg * 0.45, L.hipY + 4], [-hipX - p.leg / 2, L.hipY - 1]], 1), o.legs, { depth: 1.6 });
  }

  if (o.outerKind === 'longcoat') longCoat(pen, person, L, p, o, back);
  if (girlish) skirt(pen, person, L, p, o, waistY, back);

  // the body: shirt (or onesie) from the shoulders to the waist
  const torso = torsoPath(L, p, girlish ? waistY + 2 : waistY + 2.5);
  pen.fill(torso, o.shirt, { depth: 2.6 });
  if (!back && !o.onesie) {
    // the placket and buttons of the shirt
    for (let y = L.shoulderY + 5; y < waistY; y += 5) pen.flat(ellipse(0, y, 0.55, 0.55), shade(o.shirt, 0.35));
  }
  if (o.outerKind && o.outerKind !== 'longcoat') outerLayer(pen, L, p, o, waistY, back);
  if (o.outerKind === 'longcoat') coatTop(pen, L, p, o, back);
  if (!girlish && !o.onesie && !['vest', 'jacket', 'longcoat'].includes(o.outerKind)) {
    pen.fill(poly([[-p.waist - 0.3, waistY], [p.waist + 0.3, waistY], [p.waist + 0.3, waistY + 2.2], [-p.waist - 0.3, waistY + 2.2]]), '#3a2a22', { flat: true, width: pen.line * 0.8 });
  }
  if (o.print) printDots(pen, torso, L, p, o.print);
  if (o.bib && !back) pen.fill(ellipse(0, L.shoulderY + 6, p.shoulder * 0.55, 5.5), o.bib, { depth: 1 });
  if (o.tzitzit && !['jacket', 'longcoat'].includes(o.outerKind)) tzitzit(pen, L, p, waistY, o);

  // arms hang at the sides
  for (const a of arms) {
    const { elbow } = a;
    if (o.shortSleeves) {
      pen.fill(limb([a.shoulder, elbow, a.hand], [p.arm, p.arm * 0.9, p.arm * 0.78]), person.skin, { depth: 1.8, shadowAmount: 0.2 });
      pen.fill(limb([a.shoulder, lerp(a.shoulder, elbow, 0.45)], [p.arm * 1.15, p.arm * 1.1]), o.sleeve, { depth: 1.4 });
    } else {
      pen.fill(limb([a.shoulder, elbow, a.hand], [p.arm, p.arm * 0.9, p.arm * 0.78]), o.sleeve, { depth: 1.8 });
    }
    if (o.cuff) {
      const dir = [a.hand[0] - elbow[0], a.hand[1] - elbow[1]], len = Math.hypot(...dir);
      const c = [a.hand[0] - dir[0] / len * 0.8, a.hand[1] - dir[1] / len * 0.8];
      pen.fill(limb([c, a.hand], [p.arm * 0.8, p.arm * 0.78]), o.cuff, { depth: 0.6 });
    }
    hand(pen, person, a.hand, p.hand, a.side, back);
  }

  // neck and collar, then the head
  pen.fill(poly([[-p.headW * 0.2, L.chin - 3], [p.headW * 0.2, L.chin - 3], [p.headW * 0.22, L.shoulderY + 1.5], [-p.headW * 0.22, L.shoulderY + 1.5]]), person.skin, { shadowAmount: 0.25, depth: 1 });
  if (!o.onesie && !young && !back) collar(pen, L, p, o);
  drawHead(pen, person, view, { cx: 0, cy: L.headCY, w: p.headW, h: p.headH });
  return arms.map((a) => a.hand);
}

// A scatter of small printed dots over a garment.
function printDots(pen, path, L, p, colour) {
  pen.ctx.save();
  pen.ctx.clip(path);
  for (let y = L.shoulderY + 1, row = 0; y < L.hipY + 4; y += 3.6, row++) {
    for (let x = -p.shoulder + (row % 2) * 1.8; x < p.shoulder; x += 3.6) pen.flat(ellipse(x, y, 0.65, 0.65), colour, 0.9);
  }
  pen.ctx.restore();
}

function frontShoe([x], s, leg, footY, back) {
  if (back) return ellipse(x, footY - 2.2, leg * 0.55, 2.2);
  return poly([[x - leg * 0.55, footY - 3.8], [x + leg * 0.55, footY - 3.8], [x + s * leg * 0.35 + leg * 0.45, footY - 0.3],
    [x + s * leg * 0.35 - leg * 0.75, footY - 0.3]], 1.2);
}

// A foot turned outward shows its side: heel at the ankle, toe pointing away from the body.
function sideShoe([x], s, leg, footY) {
  const len = leg * 1.5;
  return poly([[x - s * len * 0.2, footY - 3.9], [x + s * len * 0.45, footY - 3.6], [x + s * len * 0.85, footY - 1.8],
    [x + s * len * 0.85, footY - 0.3], [x - s * len * 0.25, footY - 0.3]], 1);
}

function torsoPath(L, p, bottom) {
  const n = p.headW * 0.22;
  return poly([[-n, L.shoulderY - 0.6], [n, L.shoulderY - 0.6], [p.shoulder - 1.5, L.shoulderY], [p.shoulder, L.shoulderY + 3],
    [p.shoulder - 0.4, L.shoulderY + 10], [p.waist, bottom - 4], [p.waist, bottom], [-p.waist, bottom], [-p.waist, bottom - 4],
    [-p.shoulder + 0.4, L.shoulderY + 10], [-p.shoulder, L.shoulderY + 3], [-p.shoulder + 1.5, L.shoulderY]], 0.8);
}

// Arms as shoulder, elbow and hand points. A person's row may pin them in a measured frame (x from the
// body's axis, y from the top, frame.h units to the figure's height); seen from behind they swap sides.
function armLayout(person, L, back) {
  const { p } = L;
  const pinned = person.arms;
  return [-1, 1].map((side) => {
    if (pinned) {
      const { axis, h } = pinned.frame;
      const mirror = back ? -1 : 1;
      const at = ([x, y]) => [(x - axis) * (100 / h) * mirror, y * (100 / h)];
      const pin = side * mirror < 0 ? pinned.right : pinned.left;
      return { side, shoulder: at(pin.shoulder), elbow: at(pin.elbow), hand: at(pin.hand) };
    }
    const shoulder = [side * (p.shoulder - p.arm / 2 - 0.2), L.shoulderY + p.arm / 2 + 0.4];
    const hand = [side * (p.handX ?? Math.max(p.hip, p.waist) + p.arm * 0.55), L.handY];
    const len = Math.hypot(hand[0] - shoulder[0], hand[1] - shoulder[1]) * 1.04;
    return { side, shoulder, hand, elbow: joint(shoulder, hand, len / 2, len / 2, side < 0 ? 1 : -1) };
  });
}

function hand(pen, person, at, r, side, back) {
  const [x, y] = at;
  pen.fill(ellipse(x, y + r * 0.3, r, r * 1.15), person.skin, { shadowAmount: 0.2, depth: r * 0.4 });
  if (!back) pen.stroke([[x - side * r * 0.5, y - r * 0.1], [x - side * r * 0.85, y + r * 0.55]], shade(person.skin, 0.35), pen.line * 0.7);
}

function collar(pen, L, p, o) {
  const n = p.headW * 0.24, y = L.shoulderY - 0.8;
  const white = o.shirt;
  for (const s of [-1, 1]) pen.fill(poly([[0, y + 4], [s * n * 1.2, y - 0.5], [s * n * 1.55, y + 2.8]], 0.4), white, { depth: 0.8 });
}

function skirt(pen, person, L, p, o, waistY, back) {
  const hem = skirtHem(person);
  const flare = ['little', 'toddler', 'girl'].includes(person.age) ? 5 : 3.5;
  const path = poly([[-p.waist + 0.5, waistY], [p.waist - 0.5, waistY], [p.hip + 1, L.hipY + 3], [p.hip + flare, hem - 1], [p.hip + flare - 1, hem],
    [0, hem + 0.6], [-p.hip - flare + 1, hem], [-p.hip - flare, hem - 1], [-p.hip - 1, L.hipY + 3]], 0.7);
  pen.fill(path, o.skirt, { depth: 2.4 });
  // soft pleats
  for (const s of [-0.55, 0, 0.55]) {
    pen.stroke([[s * p.hip * 0.6, L.hipY + 4], [s * (p.hip + flare) * 0.8, hem - 1.5]], shade(o.skirt, 0.2), pen.line * 0.8);
  }
  if (!back) pen.stroke([[-p.hip - flare + 1.5, hem - 1.6], [0, hem - 1], [p.hip + flare - 1.5, hem - 1.6]], light(o.skirt, 0.3), pen.line * 0.9, true);
}

function longCoat(pen, person, L, p, o, back) {
  const hem = coatHem(person);
  const w = p.hip + 3.5;
  const path = poly([[-p.shoulder + 0.5, L.shoulderY + 6], [p.shoulder - 0.5, L.shoulderY + 6], [p.waist + 1.5, L.hipY - 6], [w, hem - 1.5], [w - 1, hem],
    [-w + 1, hem], [-w, hem - 1.5], [-p.waist - 1.5, L.hipY - 6]], 0.6);
  pen.fill(path, o.outer, { depth: 2.8, shadowAmount: 0.35 });
  if (back) pen.stroke([[0, L.hipY - 2], [0, hem - 0.5]], shade(o.outer, 0.35), pen.line);
  else pen.stroke([[0.8, L.hipY - 6], [1.2, hem - 0.5]], shade(o.outer, 0.45), pen.line * 1.1);
}

// The upper part of a long coat: over the shirt, open at the collar into two lapels.
function coatTop(pen, L, p, o, back) {
  const t = torsoPath(L, p, L.hipY - 3);
  pen.fill(t, o.outer, { depth: 2.8, shadowAmount: 0.35 });
  if (back) return;
  const n = p.headW * 0.22;
  pen.fill(poly([[-n, L.shoulderY - 0.4], [n, L.shoulderY - 0.4], [1.2, L.shoulderY + 15], [-1.2, L.shoulderY + 15]], 0.4), o.shirt, { depth: 1 });
  for (const s of [-1, 1]) {
    pen.fill(poly([[s * n, L.shoulderY - 0.6], [s * (n + 2.6), L.shoulderY + 0.5], [s * 1.5, L.shoulderY + 16], [s * 0.6, L.shoulderY + 15]], 0.4), light(o.outer, 0.12), { depth: 0.8 });
  }
  for (let y = L.shoulderY + 19; y < L.hipY; y += 7) pen.flat(ellipse(1.6, y, 0.8, 0.8), '#0c0b10');
  pen.stroke([[-p.waist - 0.5, L.hipY - 7], [p.waist + 0.5, L.hipY - 7]], shade(o.outer, 0.5), pen.line * 1.2);
}

function outerLayer(pen, L, p, o, waistY, back) {
  const n = p.headW * 0.22;
  const kind = o.outerKind;
  const bottom = kind === 'jacket' ? L.hipY + 2 : kind === 'vest' ? waistY + 1.5 : kind === 'pinafore' ? waistY + 2 : waistY + 4;
  if (kind === 'pinafore') {
    // a dress's bodice over a blouse, with a round white collar above it
    const body = poly([[-p.shoulder + 2.6, L.shoulderY + 2.5], [p.shoulder - 2.6, L.shoulderY + 2.5], [p.waist, bottom - 4], [p.waist, bottom], [-p.waist, bottom], [-p.waist, bottom - 4]], 0.8);
    pen.fill(body, o.outer, { depth: 2.4 });
    if (!back) for (let y = L.shoulderY + 7; y < bottom - 2; y += 5) pen.flat(ellipse(0, y, 0.7, 0.7), light(o.outer, 0.5));
    return;
  }
  const full = torsoPath(L, p, bottom);
  if (back) { pen.fill(full, o.outer, { depth: 2.6 }); return; }
  // open in front: the shirt shows in a V (vest, jacket) or a straight gap (cardigan)
  const gap = kind === 'cardigan' ? poly([[-2.2, L.shoulderY - 1], [2.2, L.shoulderY - 1], [2.6, bottom + 1], [-2.6, bottom + 1]])
    : poly([[-n * 1.05, L.shoulderY - 1], [n * 1.05, L.shoulderY - 1], [0.2, L.shoulderY + (kind === 'vest' ? 13 : 17)], [-0.2, L.shoulderY + (kind === 'vest' ? 13 : 17)]]);
  const open = new Path2D(full);
  const body = open.op(gap, PathOp.Difference);
  pen.fill(body, o.outer, { depth: 2.6 });
  if (kind === 'vest' || kind === 'jacket') {
    for (let y = L.shoulderY + (kind === 'vest' ? 15 : 19); y < bottom - 1.5; y += 4.5) pen.flat(ellipse(0.9, y, 0.75, 0.75), light(o.outer, 0.35));
  }
  if (kind === 'cardigan') {
    for (const s of [-1, 1]) for (let y = L.shoulderY + 5; y < bottom - 1; y += 6) pen.flat(ellipse(s * 3.3, y, 0.7, 0.7), light(o.outer, 0.45));
    pen.stroke([[-p.waist, bottom - 1.8], [-2.6, bottom - 1.8]], shade(o.outer, 0.2), pen.line * 0.8);
    pen.stroke([[2.6, bottom - 1.8], [p.waist, bottom - 1.8]], shade(o.outer, 0.2), pen.line * 0.8);
  }
}

// The white fringes hanging below the waist on both sides, four strings each.
function tzitzit(pen, L, p, waistY, o) {
  const len = Math.min(14, (L.kneeY - L.hipY) * 0.7);
  for (const s of [-1, 1]) {
    const x0 = s * (p.waist - 1.2);
    for (let i = 0; i < 4; i++) {
      const x = x0 + s * (i - 1.5) * 0.55;
      const pts = [[x, waistY - 1], [x + s * (0.2 + i * 0.15), waistY + len * 0.5], [x + s * (0.1 + i * 0.3), waistY + len - i * 0.6]];
      pen.stroke(pts, PALETTE.ink, pen.line * 0.5 + 1.1, true);
      pen.stroke(pts, o.stringColor, 1.1, true);
    }
    pen.fill(ellipse(x0, waistY + 1.2, 1.2, 0.9), o.stringColor, { depth: 0.3, width: pen.line * 0.7 });
  }
}
