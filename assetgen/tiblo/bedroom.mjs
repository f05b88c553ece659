// The late riser's bedroom in one fixed 3:2 framing: a tall window at the left, plain wall where the game
// hangs its calendar and clock, the bed with its pillow where the Z's rise, a door at the right. Four
// moments of one Friday: asleep at dawn, sitting up and stretching at midday, on the bed's edge, the bed
// empty. And her walking cut-out. She is drawn from the one people table like everywhere else; where her
// head is in each photograph goes into the points manifest, for the speech bubble.
import * as kit from '../kit/index.mjs';
import { PEOPLE } from '../chars/people.mjs';
import { drawPersonSide, drawPersonFront } from '../chars/render.mjs';

const { PALETTE: C, rect, poly, shape, ellipse, shade, light, glow } = kit;

export const W = 1536, H = 1024;
// Where the game draws on the photographs (fractions of the picture).
export const TIBLO_POINTS = { window: [0.05, 0, 0.163, 0.575], clock: [0.72, 0.3], calendarX: 0.3, pillow: [0.4, 0.47] };
const FLOOR = 0.8 * H;
const tiblo = PEOPLE.find((p) => p.id === 'tiblo');
const BLANKET = '#6f8fd6', SHEET = '#f4efe6', WOOD = '#8a5a34';
const FIGURE_H = 520; // her standing height in the picture at her own scale

function wall(ctx, midday) {
  kit.fillVertical(ctx, W, FLOOR, [[0, midday ? '#f3dcc2' : '#b9a6a6'], [1, midday ? '#e8caa8' : '#9c8a8e']]);
  ctx.fillStyle = midday ? 'rgba(255,255,255,0.18)' : 'rgba(255,255,255,0.08)';
  for (let x = 0; x < W; x += 48) ctx.fillRect(x, 0, 14, FLOOR);
  // skirting board and floorboards
  shape(ctx, rect(0, FLOOR - 26, W, 26), { fill: light(WOOD, 0.3), shadow: WOOD, depth: 4, width: 3 });
  ctx.save(); ctx.beginPath(); ctx.rect(0, FLOOR, W, H - FLOOR); ctx.clip();
  ctx.fillStyle = midday ? '#b37a4c' : '#6e5246';
  ctx.fillRect(0, FLOOR, W, H - FLOOR);
  ctx.fillStyle = 'rgba(0,0,0,0.12)';
  for (let x = -40; x < W; x += 120) ctx.fillRect(x, FLOOR, 3, H - FLOOR);
  ctx.restore();
}

function windowAndCurtains(ctx, midday) {
  const [x0, , x1, y1] = TIBLO_POINTS.window.map((v, i) => v * (i % 2 ? H : W));
  const sky = ctx.createLinearGradient(0, 0, 0, y1);
  sky.addColorStop(0, midday ? '#7fb8ec' : '#232a5e');
  sky.addColorStop(1, midday ? '#cfe6f5' : '#6a5a90');
  ctx.fillStyle = sky;
  ctx.fillRect(x0, 0, x1 - x0, y1);
  // rooftops across the street, low in the window
  ctx.fillStyle = midday ? '#8c7d8a' : '#2a2440';
  ctx.fill(poly([[x0, y1], [x0, y1 - 70], [x0 + 50, y1 - 110], [x0 + 100, y1 - 70], [x1, y1 - 90], [x1, y1]]));
  kit.strokePath(ctx, rect(x0, -6, x1 - x0, y1 + 6), C.cream, 14);
  kit.strokePath(ctx, rect(x0, -6, x1 - x0, y1 + 6), C.ink, 3);
  kit.inkLine(ctx, [[(x0 + x1) / 2, 0], [(x0 + x1) / 2, y1]], C.cream, 8, C.ink, 2);
  kit.inkLine(ctx, [[x0, y1 * 0.45], [x1, y1 * 0.45]], C.cream, 8, C.ink, 2);
  shape(ctx, rect(x0 - 24, y1, x1 - x0 + 48, 18, 4), { fill: C.cream, shadow: '#d9cbb0', depth: 3, width: 3 });
  // curtains gathered at both sides
  for (const [cx, dir] of [[x0 - 18, -1], [x1 + 18, 1]]) {
    shape(ctx, poly([[cx - 30, 0], [cx + 30, 0], [cx + 22 + dir * 8, y1 + 60], [cx - 22 + dir * 8, y1 + 60]], 0.5),
      { fill: '#c85a6a', shadow: '#9c3a4a', highlight: true, depth: 6, width: 3 });
  }
  shape(ctx, rect(x0 - 70, -4, x1 - x0 + 140, 14, 5), { fill: WOOD, shadow: shade(WOOD), depth: 3, width: 3 });
}

function furniture(ctx) {
  // nightstand with a lamp by the bed's head
  shape(ctx, rect(300, 520, 110, 150, 6), { fill: WOOD, shadow: shade(WOOD), highlight: true, depth: 5, width: 3 });
  shape(ctx, rect(310, 560, 90, 40, 4), { fill: light(WOOD, 0.15), shadow: WOOD, depth: 3, width: 2.5 });
  shape(ctx, rect(300, 670, 16, FLOOR - 670), { fill: shade(WOOD), width: 2.5 });
  shape(ctx, rect(394, 670, 16, FLOOR - 670), { fill: shade(WOOD), width: 2.5 });
  shape(ctx, rect(346, 450, 14, 70), { fill: C.gold, shadow: C.goldDeep, width: 2.5 });
  shape(ctx, poly([[318, 450], [388, 450], [372, 392], [334, 392]]), { fill: '#f2d9a6', shadow: '#d9b97c', depth: 4, width: 3 });
  // a rug, and the door at the right
  shape(ctx, ellipse(1010, 905, 230, 42), { fill: '#8a4f8e', shadow: '#6a3a70', depth: 5, width: 3 });
  kit.strokePath(ctx, ellipse(1010, 905, 190, 30), '#d7b0da', 4);
  shape(ctx, rect(1340, 200, 180, FLOOR - 200, 4), { fill: '#f6efe2', shadow: '#d8cdb8', depth: 6, width: 4 });
  shape(ctx, rect(1362, 222, 136, FLOOR - 222, 4), { fill: '#b98a5c', shadow: '#8d6440', highlight: true, depth: 6, width: 3 });
  for (const y of [250, 470]) kit.strokePath(ctx, rect(1382, y, 96, 180, 6), '#8d6440', 4);
  shape(ctx, ellipse(1382, 520, 10, 10), { fill: C.gold, shadow: C.goldDeep, width: 2 });
}

// The bed: headboard at the left, the mattress from x 440 to 1180, the pillow where the Z's start.
function bed(ctx) {
  shape(ctx, poly([[430, 300], [480, 270], [530, 300], [530, 780], [430, 780]], 0.4), { fill: WOOD, shadow: shade(WOOD), highlight: true, depth: 7, width: 4 });
  shape(ctx, rect(470, 600, 720, 120, 10), { fill: light(WOOD, 0.1), shadow: WOOD, depth: 6, width: 4 });
  shape(ctx, rect(1160, 480, 40, 300, 8), { fill: WOOD, shadow: shade(WOOD), depth: 5, width: 4 });
  shape(ctx, rect(480, 530, 700, 90, 16), { fill: SHEET, shadow: '#ddd3c2', depth: 6, width: 3.5 });
}

function pillow(ctx) {
  const [px, py] = TIBLO_POINTS.pillow;
  shape(ctx, ellipse(px * W, py * H + 20, 95, 46), { fill: '#fbf8f2', shadow: '#dfd6c8', highlight: true, depth: 7, width: 3.5 });
}

// The quilt; `top` lifts it over a sleeper, `thrown` folds it back toward the foot of the bed.
function blanket(ctx, { from = 560, top = 520, thrown = false } = {}) {
  const x0 = thrown ? 880 : from;
  const pts = [[x0, top], [(x0 + 1170) / 2, top - 12], [1170, Math.max(top, 500)], [1195, 600], [1190, 700], [x0 - 20, 705], [x0 - 40, 600]];
  shape(ctx, poly(pts, 0.5), { fill: BLANKET, shadow: shade(BLANKET, 0.3), highlight: true, depth: 10, width: 4 });
  ctx.save();
  ctx.clip(kit.poly(pts, 0.5));
  ctx.strokeStyle = 'rgba(255,255,255,0.35)'; ctx.lineWidth = 3;
  for (let x = x0; x < 1200; x += 64) { ctx.beginPath(); ctx.moveTo(x, top - 20); ctx.lineTo(x - 30, 720); ctx.stroke(); }
  for (let y = top + 20; y < 720; y += 60) { ctx.beginPath(); ctx.moveTo(x0 - 50, y); ctx.lineTo(1200, y - 8); ctx.stroke(); }
  ctx.fillStyle = 'rgba(255,220,120,0.6)';
  for (let x = x0 + 30; x < 1180; x += 64) for (let y = top + 40; y < 700; y += 60) ctx.fill(ellipse(x, y, 6, 6));
  ctx.restore();
  if (thrown) shape(ctx, poly([[x0 - 40, 525], [x0 + 40, 505], [x0 + 60, 600], [x0 - 10, 640]], 0.6), { fill: light(BLANKET, 0.15), shadow: BLANKET, depth: 6, width: 3.5 });
}

// Asleep, turned to the wall: the back of her head and her braid on the pillow, the quilt up to her ears.
function asleep(ctx) {
  const [px, py] = TIBLO_POINTS.pillow;
  ctx.save();
  ctx.translate(px * W - 40, py * H + 6);
  ctx.rotate(-Math.PI / 2 + 0.04);
  drawPersonFront(ctx, tiblo, { x: 0, feetY: FIGURE_H * tiblo.scale, height: FIGURE_H, view: 'back' });
  ctx.restore();
  blanket(ctx, { from: 700, top: 428 });
}

const SIT_UP = { lean: -4, head: -10, near: { thigh: 92, knee: 8, arm: 168, elbow: 26 }, far: { thigh: 90, knee: 6, arm: 160, elbow: 30 } };
const ON_EDGE = { lean: 6, head: 4, near: { thigh: 84, knee: 86, arm: 20, elbow: 30 }, far: { thigh: 80, knee: 80, arm: 14, elbow: 28 } };
export const SHUFFLE = { lean: 8, head: 6, near: { thigh: 14, knee: 18, arm: -8, elbow: 20 }, far: { thigh: -10, knee: 14, arm: 10, elbow: 18 } };

function sittingUp(ctx) {
  // sitting against the headboard, stretching both arms up, legs under the quilt
  const { head } = drawPersonSide(ctx, tiblo, SIT_UP, { x: 600, feetY: 760, height: FIGURE_H });
  blanket(ctx, { from: 660 });
  return head;
}

function onTheEdge(ctx) {
  blanket(ctx, { thrown: true });
  return drawPersonSide(ctx, tiblo, ON_EDGE, { x: 1060, feetY: FLOOR + 10, height: FIGURE_H }).head;
}

const MOMENTS = {
  sleep: { midday: false, draw: asleep },
  sit: { midday: true, draw: sittingUp },
  edge: { midday: true, draw: onTheEdge },
  noon: { midday: true, draw: (ctx) => blanket(ctx, { thrown: true }) },
};

// One moment's photograph, and the centre of her head in it as fractions of the picture (null when she
// is not in it or faces away).
export function bedroom(moment) {
  const { midday, draw } = MOMENTS[moment];
  const { canvas, ctx } = kit.makeCanvas(W, H);
  wall(ctx, midday);
  windowAndCurtains(ctx, midday);
  furniture(ctx);
  bed(ctx);
  pillow(ctx);
  const head = draw(ctx);
  if (midday) {
    // the noon sun through the window: a warm patch on the floor and a soft light across the room
    ctx.save();
    ctx.globalCompositeOperation = 'lighter';
    ctx.fillStyle = 'rgba(255,220,150,0.10)';
    ctx.fill(poly([[80, FLOOR], [260, FLOOR], [520, H], [200, H]]));
    glow(ctx, 160, 260, 320, '#fff1c8', 0.16);
    ctx.restore();
  } else {
    ctx.fillStyle = 'rgba(40,50,110,0.28)';
    ctx.fillRect(0, 0, W, H);
  }
  return { canvas, head: head ? [head[0] / W, head[1] / H] : null };
}

// Her walking cut-out, facing right toward the door.
export function walking() {
  return kit.cutout(260, 340, 2, (ctx) => drawPersonSide(ctx, tiblo, SHUFFLE, { x: 120, feetY: 330, height: 300 }));
}
