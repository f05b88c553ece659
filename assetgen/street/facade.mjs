// The street façade of the school across from the family's house, the back wall of the room across the
// street: drawn 1:1 with the room's floor, so its double door stands exactly where the room opens it.
import * as kit from '../kit/index.mjs';

const { PALETTE: C, rect, poly, ellipse, shape, inkLine, glow, shade } = kit;

// The picture is drawn `drawnH` world px tall with its ground line on the room's floor (row 12, + 1 px), its
// left edge at world x 0; the room's door (world px) is mapped into picture pixels from that.
const ROOM = { floor: 192, drawnH: 190, door: { x0: 516, x1: 552, y0: 157, y1: 190 }, width: 880 };
export const FACADE = { width: 3340, height: 720, ground: 680 };

const K = FACADE.height / ROOM.drawnH;                       // picture px per world px
const TOP = ROOM.floor + 1 - ROOM.drawnH * (FACADE.ground / FACADE.height);  // world y of the picture's top
const toPx = (x, y) => [x * K, (y - TOP) * K];

// The double door in picture pixels.
export function facadeDoor() {
  const [x0, y0] = toPx(ROOM.door.x0, ROOM.door.y0), [x1, y1] = toPx(ROOM.door.x1, ROOM.door.y1);
  return { x0: +x0.toFixed(1), x1: +x1.toFixed(1), y0: +y0.toFixed(1), y1: +y1.toFixed(1) };
}

const STONE = '#d9c7a6', STONE_SHADE = '#b59f7c', BRICK = '#a65a3e', TRIM = '#efe3c8';

function archWindow(ctx, x, y, w, h, lit) {
  const p = kit.newPath();
  p.moveTo(x, y + h); p.lineTo(x, y + w / 2); p.arc(x + w / 2, y + w / 2, w / 2, Math.PI, 0); p.lineTo(x + w, y + h); p.closePath();
  if (lit) glow(ctx, x + w / 2, y + h / 2, h * 0.9, '#ffcf70', 0.3);
  shape(ctx, p, { fill: lit ? '#ffd27a' : '#3a4a78', shadow: lit ? '#eea048' : '#2a3660', depth: w * 0.12, width: 3 });
  kit.strokePath(ctx, p, TRIM, 4);
  kit.strokePath(ctx, p, C.ink, 1.5);
  inkLine(ctx, [[x + w / 2, y + 4], [x + w / 2, y + h]], TRIM, 3, C.ink, 0);
  inkLine(ctx, [[x, y + h * 0.55], [x + w, y + h * 0.55]], TRIM, 3, C.ink, 0);
  shape(ctx, rect(x - 6, y + h, w + 12, 8, 2), { fill: TRIM, shadow: STONE_SHADE, depth: 2, width: 2.5 });
}

function rowHouse(ctx, x, w, h, wall, seed) {
  const r = kit.seeded(seed), g = FACADE.ground, top = g - h;
  shape(ctx, rect(x, top, w, h), { fill: wall, shadow: shade(wall, 0.2), highlight: true, depth: 8, width: 4 });
  shape(ctx, rect(x - 12, top - 16, w + 24, 20, 4), { fill: shade(wall, 0.15), depth: 4, width: 4 });
  const cols = Math.round(w / 150), cw = w / cols;
  for (let f = 0; f < 3; f++) {
    for (let c = 0; c < cols; c++) {
      if (f === 2 && c === Math.floor(cols / 2)) continue;
      const wx = x + c * cw + cw * 0.28, wy = top + 40 + f * ((h - 40) / 3);
      const lit = r.chance(0.55);
      if (lit) glow(ctx, wx + cw * 0.22, wy + 50, 90, '#ffcf70', 0.3);
      shape(ctx, rect(wx, wy, cw * 0.44, 100, 3), { fill: lit ? '#ffd27a' : '#3a4a78', shadow: lit ? '#f0a040' : '#2a3660', depth: 6, width: 3 });
      inkLine(ctx, [[wx + cw * 0.22, wy], [wx + cw * 0.22, wy + 100]], C.cream, 3, C.ink, 0);
    }
  }
  const dx = x + Math.floor(cols / 2) * cw + cw * 0.3;
  shape(ctx, rect(dx, g - 150, cw * 0.4, 150, 6), { fill: C.woodDeep, shadow: shade(C.woodDeep, 0.3), depth: 5, width: 4 });
  shape(ctx, ellipse(dx + cw * 0.33, g - 75, 4), { fill: C.gold, shadow: false, width: 2 });
}

function tree(ctx, x, h, seed) {
  const r = kit.seeded(seed), g = FACADE.ground;
  inkLine(ctx, [[x, g], [x - 4, g - h * 0.55]], C.woodDeep, 16, C.ink, 3);
  for (let i = 0; i < 9; i++) {
    const a = (i / 9) * Math.PI * 2;
    shape(ctx, ellipse(x + Math.cos(a) * h * 0.2 + r.range(-10, 10), g - h * 0.72 + Math.sin(a) * h * 0.16, h * r.range(0.14, 0.2)),
      { fill: r.pick([C.grass, '#6aa84e', C.green]), shadow: C.grassDeep, depth: 6, width: 3 });
  }
}

function lamp(ctx, x, h) {
  const g = FACADE.ground;
  glow(ctx, x, g - h, h * 0.4, '#ffd98a', 0.5);
  inkLine(ctx, [[x, g], [x, g - h]], '#2f3442', 8, C.ink, 3);
  shape(ctx, poly([[x - 16, g - h], [x + 16, g - h], [x + 12, g - h - 28], [x - 12, g - h - 28]], 0.3), { fill: '#ffe6a0', shadow: '#f0b050', depth: 3, width: 3 });
}

// The school: three floors of tall arched windows either side of a raised entrance bay with a pediment, the
// double door at its foot up one step, and a lamp each side.
function school(ctx) {
  const g = FACADE.ground, x0 = 1080, x1 = 3000, top = 150;
  const door = facadeDoor(), dMid = (door.x0 + door.x1) / 2, dW = door.x1 - door.x0;
  shape(ctx, rect(x0, top, x1 - x0, g - top), { fill: BRICK, shadow: shade(BRICK, 0.2), highlight: true, depth: 10, width: 5 });
  // courses of brick
  ctx.save(); ctx.clip(rect(x0, top, x1 - x0, g - top));
  ctx.strokeStyle = 'rgba(60,25,15,0.18)'; ctx.lineWidth = 2;
  for (let y = top + 14; y < g; y += 14) { ctx.beginPath(); ctx.moveTo(x0, y); ctx.lineTo(x1, y); ctx.stroke(); }
  ctx.restore();
  shape(ctx, rect(x0 - 18, top - 26, x1 - x0 + 36, 30, 5), { fill: STONE, shadow: STONE_SHADE, depth: 5, width: 4 });
  shape(ctx, rect(x0 - 8, g - 60, x1 - x0 + 16, 60), { fill: STONE, shadow: STONE_SHADE, depth: 5, width: 4 });
  const r = kit.seeded('school');
  for (let x = x0 + 60; x < x1 - 100; x += 150) {
    if (Math.abs(x + 45 - dMid) < 250) continue;
    for (let f = 0; f < 3; f++) archWindow(ctx, x, top + 40 + f * 150, 90, 110, r.chance(0.7));
  }
  // the entrance bay
  const bx0 = dMid - 210, bx1 = dMid + 210, btop = 90;
  shape(ctx, rect(bx0, btop, bx1 - bx0, g - btop), { fill: STONE, shadow: STONE_SHADE, highlight: true, depth: 8, width: 5 });
  shape(ctx, poly([[bx0 - 24, btop + 4], [dMid, btop - 80], [bx1 + 24, btop + 4]]), { fill: TRIM, shadow: STONE_SHADE, depth: 6, width: 5 });
  shape(ctx, poly([[bx0 + 30, btop - 6], [dMid, btop - 56], [bx1 - 30, btop - 6]]), { fill: STONE, shadow: STONE_SHADE, depth: 3, width: 3 });
  shape(ctx, ellipse(dMid, btop - 24, 20), { fill: C.gold, shadow: C.goldDeep, highlight: true, depth: 3, width: 3 });
  for (const f of [0, 1]) archWindow(ctx, dMid - 55, btop + 60 + f * 150, 110, 110, true);
  for (const x of [bx0 + 24, bx1 - 48]) shape(ctx, rect(x, btop + 20, 24, g - btop - 20, 4), { fill: TRIM, shadow: STONE_SHADE, depth: 4, width: 3 });
  // the arch over the door, the step and the double door itself, filling the door's box exactly
  const archR = dW / 2 + 22;
  const arch = kit.newPath();
  arch.moveTo(dMid - archR, door.y1); arch.lineTo(dMid - archR, door.y0); arch.arc(dMid, door.y0, archR, Math.PI, 0); arch.lineTo(dMid + archR, door.y1); arch.closePath();
  shape(ctx, arch, { fill: TRIM, shadow: STONE_SHADE, depth: 5, width: 4 });
  shape(ctx, ellipse(dMid, door.y0 - archR * 0.45, archR * 0.5, archR * 0.32), { fill: '#ffd27a', shadow: '#eea048', depth: 3, width: 3 });
  shape(ctx, rect(dMid - archR - 30, door.y1, 2 * archR + 60, g - door.y1, 2), { fill: STONE, shadow: STONE_SHADE, depth: 3, width: 3 });
  const leaf = dW / 2;
  for (const lx of [door.x0, door.x0 + leaf]) {
    shape(ctx, rect(lx, door.y0, leaf, door.y1 - door.y0), { fill: '#6b3f22', shadow: '#4a2a16', highlight: '#8a5a34', depth: 6, width: 3 });
    for (const py of [door.y0 + 14, door.y0 + 68]) kit.strokePath(ctx, rect(lx + 10, py, leaf - 20, 44, 3), '#4a2a16', 3);
  }
  for (const hx of [dMid - 12, dMid + 12]) shape(ctx, ellipse(hx, door.y0 + 64, 5), { fill: C.gold, shadow: C.goldDeep, depth: 1, width: 2 });
  lamp(ctx, dMid - archR - 70, 190);
  lamp(ctx, dMid + archR + 70, 190);
}

// Golden-hour light: a warm wash over everything drawn so far, stronger towards the top.
function goldenHour(ctx, w, h) {
  ctx.save();
  ctx.globalCompositeOperation = 'source-atop';
  kit.fillVertical(ctx, w, h, [[0, 'rgba(255,170,80,0.2)'], [1, 'rgba(255,120,60,0.08)']]);
  ctx.restore();
}

export function facade() {
  const { width: w, height: h, ground: g } = FACADE;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  rowHouse(ctx, -20, 520, 480, '#8e5a44', 'w1');
  rowHouse(ctx, 520, 500, 420, '#c28a5c', 'w2');
  rowHouse(ctx, 3040, 340, 460, '#7e4a3c', 'w3');
  school(ctx);
  for (const x of [1030, 3020]) tree(ctx, x, 300, `t${x}`);
  goldenHour(ctx, w, h);
  shape(ctx, rect(-10, g, w + 20, 18), { fill: '#b8b0a6', shadow: '#8c857c', depth: 4, lightDir: [0, -1], width: 4 });
  ctx.fillStyle = '#3c3a40'; ctx.fillRect(0, g + 18, w, h - g - 18);
  return canvas;
}
