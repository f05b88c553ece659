// The House up close in the evening light, and its gate: the great doorway (dark inside, where the film
// draws the hall's Menorah) in a gold frame between two columns, with the wide steps coming down to us.
import * as kit from '../kit/index.mjs';
import { POINTS } from './points.mjs';
import { drawHouse } from './house.mjs';

const { PALETTE: C, rect, poly, shape, glow } = kit;
const STONE = '#f1e8d4', STONE_SHADE = '#cdbd9c';

export function closeUp() {
  const W = 1600, H = 900, { canvas, ctx } = kit.makeCanvas(W, H);
  kit.fillVertical(ctx, W, H, [[0, '#5a4a8a'], [0.4, '#e08a6a'], [0.8, '#ffd59a'], [1, '#ffe8c0']]);
  glow(ctx, W / 2, 120, 520, '#fff4d0', 0.6);
  drawHouse(ctx, W / 2, 880, 1500, { lit: 1 });
  shape(ctx, rect(0, 880, W, 20), { fill: STONE_SHADE, shadow: false, width: 2 });
  glow(ctx, W / 2, 500, 900, '#ffb060', 0.2);
  return canvas;
}

export function gate() {
  const W = 1600, H = 900, G = POINTS.gate, { canvas, ctx } = kit.makeCanvas(W, H);
  const [x0, y0, x1, y1] = [G.clip[0] * W, G.clip[1] * H, G.clip[2] * W, G.clip[3] * H];
  kit.fillVertical(ctx, W, H, [[0, '#e9dcc0'], [1, '#cdbd9c']]);
  // the wall of stone blocks
  ctx.save();
  ctx.strokeStyle = 'rgba(120,95,60,.3)';
  ctx.lineWidth = 2;
  for (let y = 0, r = 0; y < y1; y += 46, r++) {
    ctx.beginPath(); ctx.moveTo(0, y); ctx.lineTo(W, y); ctx.stroke();
    for (let x = (r % 2) * 60; x < W; x += 120) { ctx.beginPath(); ctx.moveTo(x, y); ctx.lineTo(x, y + 46); ctx.stroke(); }
  }
  ctx.restore();
  // the gold frame and its lintel, the vine above
  const fw = 46;
  shape(ctx, rect(x0 - fw, y0 - fw * 1.6, x1 - x0 + 2 * fw, y1 - y0 + fw * 1.6), { fill: C.gold, shadow: C.goldDeep, highlight: C.goldLight, depth: 8, width: 3 });
  shape(ctx, rect(x0 - fw * 2.2, y0 - fw * 2.6, x1 - x0 + fw * 4.4, fw), { fill: C.gold, shadow: C.goldDeep, highlight: true, depth: 6, width: 3 });
  const vine = kit.newPath(), vy = y0 - fw * 3.4, mid = (x0 + x1) / 2;
  vine.moveTo(mid - 300, vy);
  for (let i = 1; i <= 12; i++) vine.quadraticCurveTo(mid - 300 + (i - 0.5) * 50, vy + (i % 2 ? -22 : 22), mid - 300 + i * 50, vy);
  kit.strokePath(ctx, vine, C.ink, 10);
  kit.strokePath(ctx, vine, C.goldLight, 6);
  for (let i = 0; i < 12; i++) shape(ctx, kit.ellipse(mid - 275 + i * 50, vy + 16, 10, 13), { fill: '#8a3a6a', shadow: '#5a2248', depth: 3, width: 2 });
  // the evening light from above, then the dark doorway with a warm glow deep inside
  glow(ctx, W / 2, 0, 900, '#fff0c0', 0.35);
  shape(ctx, rect(x0, y0, x1 - x0, y1 - y0), { fill: '#1c120a', shadow: '#120b06', depth: 6, width: 3 });
  glow(ctx, (x0 + x1) / 2, (y0 + y1) / 2, (y1 - y0) * 0.55, '#ffa040', 0.25);
  // the two columns
  for (const cx of [x0 - 300, x1 + 300]) {
    shape(ctx, rect(cx - 55, 60, 110, y1 - 60), { fill: STONE, shadow: STONE_SHADE, highlight: true, depth: 14, width: 3 });
    shape(ctx, rect(cx - 75, 20, 150, 60, 10), { fill: C.gold, shadow: C.goldDeep, highlight: true, depth: 8, width: 3 });
    shape(ctx, rect(cx - 70, y1 - 30, 140, 30), { fill: C.gold, shadow: C.goldDeep, depth: 5, width: 3 });
  }
  // the steps widening toward us
  for (let i = 0; i < 8; i++) {
    const top = y1 + i * (H - y1) / 8, half = 110 * (1.5 + i * 1.4);
    shape(ctx, poly([[(x0 + x1) / 2 - half, top], [(x0 + x1) / 2 + half, top], [(x0 + x1) / 2 + half + 40, top + (H - y1) / 8 + 1], [(x0 + x1) / 2 - half - 40, top + (H - y1) / 8 + 1]]),
      { fill: i % 2 ? '#e6d8b8' : '#efe3c6', shadow: false, width: 2 });
  }
  return canvas;
}
