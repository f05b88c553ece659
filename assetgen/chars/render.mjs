// Turns a person and a pose into a finished picture: draws the figure on a roomy canvas at the person's
// pixel size, fits the front views' hips and knees onto their measured lines, and crops tight so the
// soles touch the bottom row and the head the top row. Portraits are square with the face in the middle.
import { makeCanvas, cutoutMapped, mix, light, PALETTE } from '../kit/index.mjs';
import { makePen } from './pen.mjs';
import { standingLayout, targetLines } from './body.mjs';
import { drawStanding } from './standing.mjs';
import { drawSide } from './side.mjs';
import { outfit } from './clothes.mjs';

// Pixels per figure unit: a full-scale grown-up stands 704 px tall and the smallest 512, sharp where the game
// shows them largest (the MEGA form, the 3D cards, the finale) and scaled down everywhere else.
export const pixelsPerUnit = (person) => (512 + 384 * Math.max(0, person.scale - 0.5)) / 100;
// The outline grows with the figure as it was at 3 px per unit for each scale, so on screen the little ones'
// outline is as heavy as the grown-ups'.
const outlineWeight = (person) => pixelsPerUnit(person) / (3 * person.scale);

// The figure is drawn about x = 0 with its top near y = 0; the cut-out's design box leaves room all round.
const ROOM = { left: 110, top: 40, width: 220, height: 160 };

// Draws on a roomy canvas and crops tight; box tells where the crop's top and bottom lie in figure units.
function cut(person, draw) {
  const k = pixelsPerUnit(person);
  const { canvas, at } = cutoutMapped(ROOM.width, ROOM.height, k, (ctx) => {
    ctx.translate(ROOM.left, ROOM.top);
    draw(makePen(ctx, 1 / k, outlineWeight(person)));
  });
  const y0 = at(ROOM.left, ROOM.top)[1];
  const box = { top: -y0 / k, bottom: (canvas.height - y0) / k };
  return { canvas, box, rowOf: (y) => at(0, y + ROOM.top)[1] };
}

// The idle (front) or back picture, with its hip and knee lines as fractions of its height: a first
// drawing measures where the crop's top and bottom fall, the second puts hips and knees on their lines.
export function standingPicture(person, view) {
  const t = targetLines(person);
  const { top, bottom } = cut(person, (pen) => drawStanding(pen, person, view, standingLayout(person))).box;
  const fit = { hipY: top + t.hip * (bottom - top), kneeY: top + t.knee * (bottom - top) };
  const { canvas, rowOf } = cut(person, (pen) => drawStanding(pen, person, view, standingLayout(person, fit)));
  return { canvas, lines: { hip: rowOf(fit.hipY) / canvas.height, knee: rowOf(fit.kneeY) / canvas.height } };
}

// A side view (run, jump or standing still), facing right.
export function sidePicture(person, pose) {
  return { canvas: cut(person, (pen) => drawSide(pen, person, pose)).canvas };
}

// Draws a person straight into a scene (a film frame, a painting): side view facing right, or mirrored
// with `flip`, feet at (x, feetY), `height` pixels from crown to soles at the person's own scale of 1.
// `pose` and `opts` as drawSide takes them; `weight` thickens the outline. Returns the hands and head in
// the scene's pixels.
export function drawPersonSide(ctx, person, pose, { x, feetY, height, flip = false, weight = 1, ...opts }) {
  const L = standingLayout(person);
  const k = (height * person.scale) / L.footY;
  const toScene = ([u, v]) => [x + (flip ? -u : u) * k, feetY + (v - L.footY) * k];
  ctx.save();
  ctx.translate(x, feetY - L.footY * k);
  ctx.scale(flip ? -k : k, k);
  const at = drawSide(makePen(ctx, 1 / k, weight), person, pose, opts);
  ctx.restore();
  return { near: toScene(at.near), far: toScene(at.far), head: toScene(at.head) };
}

// The same for the front view, arms hanging, standing on (x, feetY); returns the two hands in pixels.
export function drawPersonFront(ctx, person, { x, feetY, height, view = 'front' }) {
  const L = standingLayout(person);
  const k = (height * person.scale) / L.footY;
  ctx.save();
  ctx.translate(x, feetY - L.footY * k);
  ctx.scale(k, k);
  const hands = drawStanding(makePen(ctx, 1 / k), person, view, L);
  ctx.restore();
  return hands.map(([u, v]) => [x + u * k, feetY + (v - L.footY) * k]);
}

// The square portrait: head and shoulders on a soft disc of the person's own colour.
export function portraitPicture(person, size = 256) {
  const { canvas, ctx } = makeCanvas(size, size);
  const base = backdropColour(person);
  const g = ctx.createRadialGradient(size * 0.42, size * 0.38, size * 0.05, size / 2, size / 2, size * 0.72);
  g.addColorStop(0, light(base, 0.45));
  g.addColorStop(1, base);
  ctx.fillStyle = g;
  ctx.fillRect(0, 0, size, size);
  const L = standingLayout(person);
  const face = Math.max(L.p.headH, L.p.headW);
  const k = (size * 0.5) / face;
  ctx.setTransform(k, 0, 0, k, size / 2, size / 2 - L.headCY * k);
  drawStanding(makePen(ctx, 1 / k, 1.7), person, 'front', L);
  return { canvas };
}

// The first light colour the person wears, softened towards cream; a warm gold when all they wear is dark.
function backdropColour(person) {
  const o = outfit(person);
  const picks = [person.cover?.color, o.outer, o.skirt, person.hair.bow, o.bib];
  const bright = picks.find((c) => c && luminance(c) > 0.22);
  return mix(bright ?? PALETTE.goldLight, PALETTE.cream, 0.45);
}

function luminance(hex) {
  const n = parseInt(hex.slice(1), 16);
  return (0.2126 * ((n >> 16) & 255) + 0.7152 * ((n >> 8) & 255) + 0.0722 * (n & 255)) / 255;
}
