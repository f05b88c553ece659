// The airliner that docks at the cloud, in side view with its nose to the left: one picture with the front
// left door shut and one, framed identically, with it open on the lit cabin. Drawn in the game's art box
// (560 × 176 art pixels, where the game places the pictures at PHOTO) so the door lands on the cloud.
import * as kit from '../kit/index.mjs';

const { PALETTE: C, rect, poly, ellipse, shape, inkLine } = kit;

export const PLANE = {
  box: [560, 176],
  photo: { x: 28.8, y: 16, w: 553, h: 151.2 },   // where both pictures sit in the art box
  door: { x0: 84, x1: 104, top: 93, sill: 128 },  // the front left door, in art pixels
  centre: [280, 110],
};
const SCALE = 3;  // picture pixels per art pixel

const WHITE = '#f4f6fa', BELLY = '#c9d2de', BLUE = C.blueDeep, TAIL = '#24468c';

// The fuselage outline: nose at the left, the tail cone rising at the right.
const BODY = [[30, 112], [33, 101], [42, 91], [58, 84], [80, 80], [470, 80], [520, 84], [572, 96], [576, 103],
  [560, 110], [500, 126], [440, 136], [90, 136], [54, 132], [38, 124]];

function tail(ctx) {
  shape(ctx, poly([[468, 82], [522, 18], [548, 18], [540, 30], [528, 82]], 2), { fill: TAIL, shadow: '#183266', highlight: '#4a6cb6', depth: 3, width: 1.6 });
  // the livery on the fin: a gold ring and two dots, red and blue
  shape(ctx, ellipse(518, 48, 9), { fill: C.gold, shadow: C.goldDeep, depth: 1.5, width: 1.2 });
  shape(ctx, ellipse(518, 48, 5.2), { fill: TAIL, shadow: false, width: 1 });
  shape(ctx, ellipse(515, 48, 1.8), { fill: C.red, shadow: false, width: 0.6 });
  shape(ctx, ellipse(521, 48, 1.8), { fill: C.blueLight, shadow: false, width: 0.6 });
  shape(ctx, poly([[500, 100], [548, 84], [562, 84], [556, 92], [524, 106]], 1.5), { fill: WHITE, shadow: BELLY, depth: 1.5, width: 1.3 });
}

function fuselage(ctx) {
  shape(ctx, poly(BODY, 6), { fill: WHITE, shadow: BELLY, highlight: '#ffffff', depth: 6, lightDir: [0, -1], width: 1.8 });
  ctx.save();
  ctx.clip(poly(BODY, 6));
  // the cheat line: a blue band and a thin red one under the windows
  ctx.fillStyle = BLUE; ctx.fillRect(40, 111, 540, 4.5);
  ctx.fillStyle = C.red; ctx.fillRect(40, 116.5, 540, 1.4);
  // the crown's sheen
  const g = ctx.createLinearGradient(0, 80, 0, 96);
  g.addColorStop(0, 'rgba(255,255,255,0.9)'); g.addColorStop(1, 'rgba(255,255,255,0)');
  ctx.fillStyle = g; ctx.fillRect(40, 80, 540, 16);
  ctx.restore();
  // cockpit windows
  shape(ctx, poly([[40, 96], [46, 90], [60, 88], [58, 96]], 1), { fill: '#2d3a5a', shadow: '#1b2440', depth: 1, width: 1.2 });
  inkLine(ctx, [[50, 89.5], [50, 96]], WHITE, 0.9, C.ink, 0);
  // the row of cabin windows
  for (let x = 118; x < 470; x += 8.4) {
    if (x > 236 && x < 246) continue; // the over-wing exit
    shape(ctx, rect(x, 97, 3.6, 5.6, 1.6), { fill: '#35446a', shadow: '#222c48', depth: 0.6, width: 0.8 });
  }
  kit.strokePath(ctx, rect(236.5, 93.5, 11, 17, 2), '#8a94a4', 0.9);
}

function wingNear(ctx) {
  // the engine under the wing, then the wing sweeping back towards the viewer
  shape(ctx, poly([[226, 132], [300, 132], [312, 140], [200, 150]], 2), { fill: '#dde3ec', shadow: '#aab4c2', depth: 2, width: 1.6 });
  shape(ctx, rect(210, 136, 62, 24, 11), { fill: '#e9edf3', shadow: '#a6b0c0', highlight: '#ffffff', depth: 3, lightDir: [0, -1], width: 1.6 });
  shape(ctx, ellipse(213, 148, 4, 11.5), { fill: '#2b3040', shadow: '#171a22', depth: 1, width: 1.2 });
  shape(ctx, ellipse(213, 148, 1.8, 5), { fill: C.silver, shadow: false, width: 0.8 });
  shape(ctx, rect(262, 141, 20, 14, 6), { fill: '#b8c0cc', shadow: '#8e98a8', depth: 1.5, width: 1.2 });
  shape(ctx, poly([[250, 131], [360, 133], [420, 162], [404, 164], [330, 146], [262, 142]], 2), { fill: '#e4e9f0', shadow: '#b4bdca', highlight: '#ffffff', depth: 2.5, lightDir: [0, -1], width: 1.6 });
  shape(ctx, poly([[404, 164], [420, 162], [424, 154], [418, 152]], 1), { fill: C.red, shadow: C.redDeep, depth: 1, width: 1 });
}

function doorShut(ctx) {
  const { x0, x1, top, sill } = PLANE.door;
  kit.strokePath(ctx, rect(x0, top, x1 - x0, sill - top, 3), '#7d8798', 1.1);
  shape(ctx, rect(x0 + 3, top + 5, x1 - x0 - 6, 6, 1.6), { fill: '#35446a', shadow: false, width: 0.8 });
  inkLine(ctx, [[x1 - 4, top + 18], [x1 - 4, top + 24]], '#9aa4b4', 1.2, C.ink, 0.4);
}

// The doorway open on the warm cabin; the door itself pushed out and slid forward along the fuselage.
function doorOpen(ctx) {
  const { x0, x1, top, sill } = PLANE.door;
  const g = ctx.createLinearGradient(0, top, 0, sill);
  g.addColorStop(0, '#ffe7a8'); g.addColorStop(1, '#c98a3a');
  shape(ctx, rect(x0, top, x1 - x0, sill - top, 3), { fill: '#c98a3a', shadow: false, outline: C.ink, width: 1.2 });
  ctx.save();
  ctx.clip(rect(x0, top, x1 - x0, sill - top, 3));
  ctx.fillStyle = g; ctx.fillRect(x0, top, x1 - x0, sill - top);
  ctx.fillStyle = 'rgba(120,60,30,0.35)'; ctx.fillRect(x0, sill - 13, x1 - x0, 13);   // the cabin floor and a seat back
  ctx.fillStyle = '#3f5e9e'; ctx.fillRect(x1 - 8, sill - 20, 8, 10);
  ctx.restore();
  shape(ctx, rect(x0 - 22, top - 1.5, x1 - x0, sill - top + 1, 3), { fill: WHITE, shadow: BELLY, highlight: '#ffffff', depth: 2, width: 1.3 });
  shape(ctx, rect(x0 - 19, top + 4.5, x1 - x0 - 6, 6, 1.6), { fill: '#35446a', shadow: false, width: 0.8 });
}

function airliner(open) {
  const { photo } = PLANE;
  const { canvas, ctx } = kit.makeCanvas(photo.w * SCALE, photo.h * SCALE);
  ctx.scale(SCALE, SCALE);
  ctx.translate(-photo.x, -photo.y);
  tail(ctx);
  fuselage(ctx);
  if (open) doorOpen(ctx); else doorShut(ctx);
  wingNear(ctx);
  return canvas;
}

export const planeClosed = () => airliner(false);
export const planeOpen = () => airliner(true);
