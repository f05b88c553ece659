// The walk-up rooms' things: the king's throne, his crown and the glass of cola, the footman's tray, the
// copier (lid up or down), and the simcha's keyboard, microphone, clarinet and guitar. Each draws in the
// caller's pixels; the points the rooms read are returned or fixed by the frames in pictures.mjs.
import { PALETTE as C, shape, ellipse, rect, poly, shade, light, inkLine, glow, rgba } from '../kit/index.mjs';

const RED = '#b3202c', GOLD = C.gold;

// The throne in a W × H frame, its seat top at seatY.
export function throne(ctx, W, H, seatY) {
  const cx = W / 2;
  glow(ctx, cx, H * 0.3, W * 0.45, C.goldLight, 0.25);
  // the tall back with its gold frame and red cushion, crowned by three gold knobs
  shape(ctx, poly([[cx - 110, seatY], [cx - 112, 70], [cx - 60, 26], [cx, 8], [cx + 60, 26], [cx + 112, 70], [cx + 110, seatY]], 0.35),
    { fill: GOLD, shadow: C.goldDeep, highlight: C.goldLight, depth: 6, width: 4 });
  shape(ctx, poly([[cx - 86, seatY], [cx - 88, 84], [cx - 46, 48], [cx, 36], [cx + 46, 48], [cx + 88, 84], [cx + 86, seatY]], 0.35),
    { fill: RED, shadow: shade(RED, 0.3), depth: 8, width: 3 });
  for (const [x, y] of [[cx - 40, 96], [cx + 40, 96], [cx, 130], [cx - 40, 164], [cx + 40, 164]]) {
    shape(ctx, ellipse(x, y, 5), { fill: C.goldLight, shadow: GOLD, depth: 1.5, width: 1.5 });
  }
  for (const x of [cx - 110, cx, cx + 110]) shape(ctx, ellipse(x, x === cx ? 8 : 66, 12), { fill: GOLD, shadow: C.goldDeep, highlight: true, depth: 3, width: 3 });
  // legs, the seat box and its cushion (the cushion's top is the seat line)
  for (const x of [cx - 116, cx + 92]) shape(ctx, rect(x, seatY + 40, 24, H - seatY - 42, 4), { fill: C.goldDeep, shadow: shade(C.goldDeep, 0.3), depth: 3, width: 3 });
  shape(ctx, rect(cx - 130, seatY + 10, 260, 44, 8), { fill: GOLD, shadow: C.goldDeep, highlight: C.goldLight, depth: 5, width: 4 });
  shape(ctx, rect(cx - 122, seatY - 2, 244, 18, 9), { fill: RED, shadow: shade(RED, 0.3), highlight: light(RED, 0.3), depth: 3, width: 3 });
  // arm rests
  for (const s of [-1, 1]) {
    shape(ctx, rect(cx + s * 132 - 14, seatY - 50, 28, 64, 10), { fill: GOLD, shadow: C.goldDeep, depth: 4, width: 3 });
    shape(ctx, ellipse(cx + s * 132, seatY - 52, 17, 11), { fill: C.goldLight, shadow: GOLD, depth: 2, width: 3 });
  }
}

// A small gold crown sitting on a head centred at (x, y) with head width w.
export function crown(ctx, x, y, w) {
  const b = y - w * 0.42, h = w * 0.5, hw = w * 0.5;
  shape(ctx, poly([[x - hw, b], [x - hw * 1.05, b - h], [x - hw * 0.5, b - h * 0.55], [x, b - h * 1.1], [x + hw * 0.5, b - h * 0.55], [x + hw * 1.05, b - h], [x + hw, b]]),
    { fill: GOLD, shadow: C.goldDeep, highlight: C.goldLight, depth: w * 0.05, width: w * 0.05 });
  for (const [px, c] of [[x - hw * 0.5, '#e8434a'], [x, '#3f8cff'], [x + hw * 0.5, '#4cc36a']]) shape(ctx, ellipse(px, b - h * 0.22, w * 0.07), { fill: c, shadow: false, width: w * 0.025 });
}

// The tall glass of cola standing on (x, bottom), h high, tilted by rot.
export function glass(ctx, x, bottom, h, rot = 0) {
  const w = h * 0.5;
  ctx.save();
  ctx.translate(x, bottom);
  ctx.rotate(rot);
  const cup = poly([[-w / 2, -h], [w / 2, -h], [w * 0.38, 0], [-w * 0.38, 0]]);
  ctx.save();
  ctx.clip(cup);
  ctx.fillStyle = '#4a1e12';
  ctx.fillRect(-w, -h * 0.82, 2 * w, h);
  ctx.fillStyle = '#7a3a1c';
  ctx.fillRect(-w, -h * 0.82, w * 0.5, h);
  ctx.fillStyle = '#f4e6cc';
  ctx.fillRect(-w, -h * 0.88, 2 * w, h * 0.07);
  for (let i = 0; i < 7; i++) {
    ctx.fillStyle = 'rgba(255,230,200,0.7)';
    ctx.fill(ellipse(-w * 0.25 + (i % 3) * w * 0.22, -h * (0.15 + i * 0.09), h * 0.018));
  }
  ctx.fillStyle = 'rgba(255,255,255,0.28)';
  ctx.fillRect(-w * 0.36, -h * 0.95, w * 0.1, h * 0.9);
  ctx.restore();
  ctx.fillStyle = 'rgba(220,240,255,0.25)';
  ctx.fill(cup);
  ctx.lineJoin = 'round';
  ctx.strokeStyle = C.ink;
  ctx.lineWidth = Math.max(1.5, h * 0.035);
  ctx.stroke(cup);
  // a straw
  inkLine(ctx, [[w * 0.1, -h * 0.7], [w * 0.3, -h * 1.2], [w * 0.5, -h * 1.3]], '#ff5a6a', h * 0.05, C.ink, h * 0.02);
  ctx.restore();
}

// The footman's silver tray held flat at (x, y).
export function tray(ctx, x, y, w) {
  shape(ctx, ellipse(x, y, w / 2, w * 0.09), { fill: C.silver, shadow: C.silverDeep, highlight: C.white, depth: 2, width: 2.5 });
}

// The copier in a W × H frame: body, glass at glassY from glassX0 to glassX1, the start button at (bx, by),
// the output tray at trayY from trayX0 to trayX1; the lid up behind the glass or down over it.
export function copier(ctx, f, open) {
  const { W, H, glassY, glassX0, glassX1, bx, by, trayY, trayX0, trayX1 } = f;
  const x0 = glassX0 - 18, x1 = trayX0 + 8;
  const BODY = '#e6e9ee', DARK = '#8f98a6', PANEL = '#4a5262';
  if (open) {
    shape(ctx, poly([[glassX0 - 6, glassY - 4], [glassX0 + 8, 10], [glassX1 + 6, 10], [glassX1 + 4, glassY - 4]]), { fill: BODY, shadow: '#c2c8d2', depth: 6, width: 4 });
    shape(ctx, poly([[glassX0 + 14, glassY - 12], [glassX0 + 22, 22], [glassX1 - 8, 22], [glassX1 - 6, glassY - 12]]), { fill: '#3c414c', shadow: '#262a32', depth: 4, width: 2.5 });
  }
  // the body on its castors, with two paper drawers
  shape(ctx, rect(x0, glassY, x1 - x0, H - glassY - 14, 10), { fill: BODY, shadow: '#c2c8d2', highlight: C.white, depth: 8, width: 4 });
  for (const y of [H * 0.62, H * 0.78]) {
    shape(ctx, rect(x0 + 14, y, x1 - x0 - 28, H * 0.13, 5), { fill: '#d6dbe2', shadow: '#b4bcc8', depth: 3, width: 2.5 });
    shape(ctx, rect((x0 + x1) / 2 - 22, y + H * 0.05, 44, 7, 3), { fill: DARK, shadow: false, width: 2 });
  }
  for (const x of [x0 + 16, x1 - 16]) shape(ctx, ellipse(x, H - 8, 8), { fill: '#3a3f4a', shadow: false, width: 2.5 });
  // the glass plate and its rim
  shape(ctx, rect(glassX0 - 4, glassY - 6, glassX1 - glassX0 + 8, 12, 4), { fill: '#a8b0bc', shadow: DARK, depth: 2, width: 3 });
  ctx.fillStyle = '#9fdcff';
  ctx.fillRect(glassX0, glassY - 3, glassX1 - glassX0, 5);
  if (!open) shape(ctx, rect(glassX0 - 8, glassY - 20, glassX1 - glassX0 + 16, 18, 5), { fill: BODY, shadow: '#c2c8d2', highlight: C.white, depth: 4, width: 4 });
  // the control panel on the front with its screen and the round green start button
  shape(ctx, rect(x0 + 8, by - 16, (glassX1 - x0) * 0.62, 32, 6), { fill: PANEL, shadow: shade(PANEL, 0.3), depth: 3, width: 3 });
  shape(ctx, rect(bx + 22, by - 9, 46, 18, 3), { fill: '#7fe0b0', shadow: '#4aa880', depth: 2, width: 2 });
  shape(ctx, ellipse(bx, by, 11), { fill: '#36c25a', shadow: '#1f8a3a', highlight: '#9cf0a8', depth: 3, width: 3 });
  // the output tray sticking out of the right side
  shape(ctx, poly([[trayX0 - 6, trayY - 4], [trayX1, trayY - 12], [trayX1 + 4, trayY + 2], [trayX0 - 6, trayY + 8]]), { fill: '#cfd5de', shadow: '#a8b0bc', depth: 2, width: 3 });
  shape(ctx, rect(x1 - 10, trayY - 18, 12, 30, 4), { fill: '#2e333c', shadow: false, width: 2.5 });
}

// The singer's keyboard on its cross stand: keys at height y, from x0 to x1, floor at floorY.
export function keyboard(ctx, x0, x1, y, floorY) {
  const m = (x0 + x1) / 2;
  inkLine(ctx, [[x0 + 14, floorY], [x1 - 14, y + 14]], '#2e2a30', 7, C.ink, 2);
  inkLine(ctx, [[x1 - 14, floorY], [x0 + 14, y + 14]], '#2e2a30', 7, C.ink, 2);
  shape(ctx, rect(x0, y, x1 - x0, 20, 5), { fill: '#26222a', shadow: '#121016', highlight: '#4a4450', depth: 3, width: 3 });
  ctx.fillStyle = '#fbf8f2';
  ctx.fillRect(x0 + 6, y + 3, x1 - x0 - 12, 7);
  ctx.fillStyle = '#141018';
  for (let x = x0 + 9; x < x1 - 8; x += 5) ctx.fillRect(x, y + 3, 1, 7);
  ctx.fillStyle = '#ff9a3c';
  ctx.fill(ellipse(m, y + 15, 2));
}

// A microphone on a boom stand from the floor at (x, floorY) to the head at (mx, my).
export function microphone(ctx, x, floorY, mx, my) {
  inkLine(ctx, [[x - 16, floorY], [x, floorY - 6], [x + 16, floorY]], '#3a3640', 4, C.ink, 1.5);
  inkLine(ctx, [[x, floorY - 4], [x, my + 40], [mx - 4, my + 6]], '#4a4650', 4, C.ink, 1.5);
  shape(ctx, ellipse(mx, my, 7, 9, -0.6), { fill: '#9aa0aa', shadow: '#5a6070', highlight: C.white, depth: 2, width: 2.5 });
}

// A clarinet standing upright in a W × H frame.
export function clarinet(ctx, W, H) {
  const x = W / 2;
  inkLine(ctx, [[x - 14, H - 2], [x, H - 16], [x + 14, H - 2]], '#4a4650', 3, C.ink, 1.5);
  shape(ctx, poly([[x - 6, H - 40], [x - 15, H - 14], [x + 15, H - 14], [x + 6, H - 40]]), { fill: '#1e1a1e', shadow: '#0c0a0c', highlight: '#4a4450', depth: 2, width: 2.5 });
  shape(ctx, rect(x - 5, 14, 10, H - 52, 4), { fill: '#241e22', shadow: '#100c0e', highlight: '#54484e', depth: 2, width: 2.5 });
  shape(ctx, poly([[x - 4, 16], [x - 2, 2], [x + 2, 2], [x + 4, 16]]), { fill: '#2a2428', shadow: false, width: 2 });
  for (let y = 34; y < H - 50; y += 18) {
    shape(ctx, rect(x - 6, y, 12, 3, 1), { fill: C.silver, shadow: C.silverDeep, width: 1 });
    ctx.fillStyle = C.silver;
    ctx.fill(ellipse(x + 2, y + 9, 2.2));
  }
}

// A guitar leaning on its stand in a W × H frame.
export function guitar(ctx, W, H) {
  const x = W / 2, WOOD = '#d98a3c';
  inkLine(ctx, [[x - 20, H - 2], [x, H - 30], [x + 20, H - 2]], '#3a3640', 3, C.ink, 1.5);
  shape(ctx, ellipse(x, H - 48, 30, 34), { fill: WOOD, shadow: shade(WOOD, 0.3), highlight: light(WOOD, 0.3), depth: 4, width: 3 });
  shape(ctx, ellipse(x, H - 98, 23, 26), { fill: WOOD, shadow: shade(WOOD, 0.3), highlight: light(WOOD, 0.3), depth: 4, width: 3 });
  ctx.fillStyle = WOOD;
  ctx.fill(rect(x - 16, H - 84, 32, 20));
  shape(ctx, ellipse(x, H - 72, 9), { fill: '#2a1a10', shadow: false, width: 2 });
  shape(ctx, rect(x - 5, 16, 10, H - 110, 2), { fill: '#5a3418', shadow: '#3a2010', depth: 1.5, width: 2.5 });
  shape(ctx, rect(x - 8, 2, 16, 22, 4), { fill: '#5a3418', shadow: '#3a2010', depth: 1.5, width: 2.5 });
  shape(ctx, rect(x - 12, H - 40, 24, 5, 2), { fill: '#2a1a10', shadow: false, width: 1.5 });
  ctx.strokeStyle = rgba('#f4ecdc', 0.9);
  ctx.lineWidth = 0.8;
  for (const d of [-3, -1, 1, 3]) { ctx.beginPath(); ctx.moveTo(x + d, 10); ctx.lineTo(x + d, H - 38); ctx.stroke(); }
}
