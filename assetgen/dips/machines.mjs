// The dip factory's machines, drawn at four times their size in the room, with the points the room reads
// (as fractions of each picture): the vats' rim, the pot's rim and centre, the roaster's grill, the belt's
// top, the filler's nozzle and capping press, the truck's roof, cargo floor and box side.
import { PALETTE as C, makeCanvas, shape, ellipse, rect, poly, shade, light, inkLine, flame } from '../kit/index.mjs';

const STEEL = '#c8cfd8', STEEL_D = '#8c96a6';
const frame = (w, h) => makeCanvas(Math.round(w), Math.round(h));

export const VAT = { w: 160, h: 184, rim: 0.075, rimW: 0.44 };
export function vat() {
  const { w, h, rim } = VAT;
  const { canvas, ctx } = frame(w, h);
  const ry = rim * h, rx = VAT.rimW * w;
  for (const x of [w * 0.2, w * 0.8]) shape(ctx, rect(x - 6, h - 30, 12, 28, 3), { fill: STEEL_D, shadow: false, width: 3 });
  shape(ctx, poly([[w / 2 - rx, ry], [w / 2 - rx + 4, h - 34], [w / 2, h - 20], [w / 2 + rx - 4, h - 34], [w / 2 + rx, ry]], 0.3),
    { fill: STEEL, shadow: STEEL_D, highlight: C.white, depth: 10, width: 4 });
  for (const y of [h * 0.35, h * 0.62]) inkLine(ctx, [[w / 2 - rx + 4, y], [w / 2 + rx - 4, y]], light(STEEL, 0.2), 4, STEEL_D, 1.5);
  shape(ctx, ellipse(w / 2, ry, rx + 4, 5), { fill: STEEL_D, shadow: false, width: 4 });
  ctx.fillStyle = '#3a3f48';
  ctx.fill(ellipse(w / 2, ry, rx - 2, 3));
  return { canvas, points: { rim, rimW: VAT.rimW } };
}

export const POT = { w: 132, h: 200, rim: 0.085, cx: 0.513, rimW: 0.29 };
export function pot() {
  const { w, h } = POT;
  const { canvas, ctx } = frame(w, h);
  const cx = POT.cx * w, ry = POT.rim * h, rx = POT.rimW * w;
  // the gas stove with its blue flames, then the pot
  shape(ctx, rect(cx - rx - 14, h - 60, 2 * rx + 28, 58, 6), { fill: '#4a4f58', shadow: '#2e323a', depth: 4, width: 3 });
  for (let i = 0; i < 4; i++) flame(ctx, cx - rx + 6 + i * (2 * rx - 12) / 3, h - 62, 16);
  shape(ctx, poly([[cx - rx, ry], [cx - rx + 2, h - 70], [cx + rx - 2, h - 70], [cx + rx, ry]], 0.2), { fill: '#9aa2ac', shadow: '#6a727c', highlight: C.white, depth: 8, width: 4 });
  for (const s of [-1, 1]) inkLine(ctx, [[cx + s * rx, ry + 30], [cx + s * (rx + 14), ry + 34], [cx + s * rx, ry + 48]], '#3a3f48', 5, C.ink, 1.5);
  shape(ctx, ellipse(cx, ry, rx + 3, 7), { fill: '#6a727c', shadow: false, width: 3.5 });
  ctx.fillStyle = '#2e323a';
  ctx.fill(ellipse(cx, ry, rx - 3, 4));
  return { canvas, points: { rim: POT.rim, cx: POT.cx, rimW: POT.rimW } };
}

export const ROAST = { w: 176, h: 120, grill: 0.14 };
export function roast() {
  const { w, h } = ROAST;
  const { canvas, ctx } = frame(w, h);
  shape(ctx, rect(8, h * 0.3, w - 16, h * 0.68, 8), { fill: '#3a3f48', shadow: '#22262c', highlight: '#5a606a', depth: 5, width: 4 });
  for (let i = 0; i < 6; i++) flame(ctx, 24 + i * (w - 48) / 5, h * 0.3, 26);
  const gy = ROAST.grill * h;
  shape(ctx, rect(4, gy - 3, w - 8, 8, 3), { fill: STEEL_D, shadow: false, width: 3 });
  for (let x = 14; x < w - 10; x += 14) { ctx.fillStyle = '#5a606a'; ctx.fillRect(x, gy - 2, 3, h * 0.3 - gy + 2); }
  return { canvas, points: { grill: ROAST.grill } };
}

export const BELT = { w: 384, h: 80, top: 0.06 };
export function belt() {
  const { w, h } = BELT;
  const { canvas, ctx } = frame(w, h);
  const ty = BELT.top * h;
  for (const x of [24, w - 24]) shape(ctx, rect(x - 6, 30, 12, h - 32, 3), { fill: STEEL_D, shadow: false, width: 3 });
  shape(ctx, rect(2, ty, w - 4, 26, 13), { fill: '#2e323a', shadow: '#1a1d22', highlight: '#4a505a', depth: 3, width: 4 });
  for (let x = 14; x < w; x += 24) { ctx.fillStyle = '#5a606a'; ctx.fill(ellipse(x, ty + 13, 6)); }
  return { canvas, points: { top: BELT.top } };
}

export const FILLER = { w: 244, h: 336, left: 0.57, nozzle: 0.63, press: 0.54, pressX: 0.78 };
export function filler() {
  const { w, h } = FILLER;
  const { canvas, ctx } = frame(w, h);
  const ny = FILLER.nozzle * h, py = FILLER.press * h, nx = FILLER.left * w, px = FILLER.pressX * w;
  // a tall steel cabinet with a hopper on top, an arm over the belt with the nozzle, and the capping press
  shape(ctx, rect(10, 40, w * 0.42, h - 42, 10), { fill: STEEL, shadow: STEEL_D, highlight: C.white, depth: 8, width: 4 });
  shape(ctx, poly([[20, 40], [0, 0], [w * 0.46, 0], [w * 0.42, 40]]), { fill: STEEL_D, shadow: shade(STEEL_D, 0.2), depth: 4, width: 4 });
  shape(ctx, rect(20, h * 0.3, w * 0.3, 40, 6), { fill: '#4a5262', shadow: '#2e3440', depth: 3, width: 3 });
  ctx.fillStyle = '#7fe0b0';
  ctx.fillRect(30, h * 0.3 + 10, w * 0.2, 18);
  shape(ctx, rect(w * 0.4, h * 0.3, w * 0.58, 44, 8), { fill: STEEL, shadow: STEEL_D, highlight: C.white, depth: 5, width: 4 });
  shape(ctx, poly([[nx - 14, h * 0.3 + 40], [nx + 14, h * 0.3 + 40], [nx + 5, ny], [nx - 5, ny]]), { fill: STEEL_D, shadow: false, width: 3 });
  shape(ctx, rect(px - 20, h * 0.3 + 40, 40, py - h * 0.3 - 40, 4), { fill: '#e0a23a', shadow: '#b07820', depth: 3, width: 3 });
  shape(ctx, rect(px - 28, py - 10, 56, 10, 3), { fill: '#3a3f48', shadow: false, width: 3 });
  return { canvas, points: { left: FILLER.left, nozzle: FILLER.nozzle, press: FILLER.press, pressX: FILLER.pressX } };
}

export const TRUCK = { w: 560, h: 240, roof: 0.012, cargo: 0.68, side: 0.7 };
export function truck() {
  const { w, h } = TRUCK;
  const { canvas, ctx } = frame(w, h);
  const roof = TRUCK.roof * h, cargo = TRUCK.cargo * h, side = TRUCK.side * w;
  // the box with its back door open on the left, the cab on the right, the wheels
  shape(ctx, rect(0, roof, side, cargo - roof + 10, 8), { fill: C.cream, shadow: shade(C.cream, 0.15), highlight: C.white, depth: 6, width: 4 });
  shape(ctx, rect(10, roof + 10, 142, cargo - roof - 10, 4), { fill: '#3a2a22', shadow: false, width: 3 });
  shape(ctx, rect(side, h * 0.3, w - side - 6, cargo - h * 0.3 + 10, 20), { fill: C.red, shadow: C.redDeep, highlight: true, depth: 6, width: 4 });
  shape(ctx, rect(side + 20, h * 0.36, w - side - 60, h * 0.18, 6), { fill: '#9fdcff', shadow: '#6fb0d8', depth: 3, width: 3 });
  shape(ctx, rect(0, cargo + 6, w - 6, 18, 6), { fill: '#4a4f58', shadow: false, width: 3 });
  for (const x of [110, 300, w - 70]) {
    shape(ctx, ellipse(x, h - 30, 28), { fill: '#26222a', shadow: false, width: 4 });
    shape(ctx, ellipse(x, h - 30, 11), { fill: STEEL, shadow: false, width: 2.5 });
  }
  return { canvas, points: { roof: TRUCK.roof, cargo: TRUCK.cargo, side: TRUCK.side } };
}

export const LEVER = { w: 64, h: 168, pivot: 0.58 };
export function lever() {
  const { w, h } = LEVER;
  const { canvas, ctx } = frame(w, h);
  shape(ctx, rect(8, h * 0.62, w - 16, h * 0.38 - 2, 6), { fill: '#4a5262', shadow: '#2e3440', depth: 4, width: 3 });
  // the handle stands straight up from the pivot; the room turns the part above the pivot
  inkLine(ctx, [[w / 2, LEVER.pivot * h], [w / 2, 22]], C.red, 9, C.ink, 2.5);
  shape(ctx, ellipse(w / 2, 18, 14), { fill: C.red, shadow: C.redDeep, highlight: true, depth: 3, width: 3 });
  shape(ctx, ellipse(w / 2, LEVER.pivot * h, 12), { fill: STEEL_D, shadow: false, width: 3 });
  return { canvas, points: { pivot: LEVER.pivot } };
}
