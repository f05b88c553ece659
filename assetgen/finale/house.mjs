// The House (the Bais Hamikdash): a broad building of white stone and gold on its stepped base, the tall
// porch in the middle with its great dark gateway, the side chambers lower at either hand, gold bands,
// a golden vine over the gate and golden spikes along the roofs. Drawn with its foot's middle at (cx, footY)
// and `w` wide; from its foot to the tips of the porch's spikes it stands w × HOUSE_ASPECT tall.
import * as kit from '../kit/index.mjs';

const { PALETTE: C, rect, poly, shape, shade } = kit;
const STONE = '#f1e8d4', STONE_SHADE = '#cdbd9c', GOLD = C.gold;

export const HOUSE_ASPECT = 0.546; // its whole height (steps to the spikes' tips) / its width
// Heights as shares of the body height H: the four steps, the porch over them and the porch's spikes.
const STEP = 0.028, PORCH = 0.93, SPIKE = 0.05, TALL = 4 * STEP + PORCH + SPIKE;

function spikes(ctx, x0, x1, y, h, ow) {
  for (let x = x0; x <= x1; x += h * 0.9) kit.inkLine(ctx, [[x, y], [x, y - h]], C.goldLight, ow * 0.9, C.ink, ow * 0.4);
}

function bands(ctx, x, y, w, h, ow) {
  shape(ctx, rect(x, y, w, h * 0.06), { fill: GOLD, shadow: C.goldDeep, depth: ow, width: ow * 0.6 });
  shape(ctx, rect(x, y + h * 0.45, w, h * 0.035), { fill: GOLD, shadow: C.goldDeep, depth: ow * 0.6, width: ow * 0.5 });
}

function stones(ctx, x, y, w, h, rows, ow) {
  ctx.save();
  ctx.strokeStyle = 'rgba(120,95,60,.28)';
  ctx.lineWidth = ow * 0.35;
  for (let r = 1; r < rows; r++) {
    const yy = y + h * r / rows;
    ctx.beginPath(); ctx.moveTo(x, yy); ctx.lineTo(x + w, yy); ctx.stroke();
    for (let c = (r % 2) * 0.5; c < w / (h / rows * 2.2); c++) {
      const xx = x + c * h / rows * 2.2;
      ctx.beginPath(); ctx.moveTo(xx, yy - h / rows); ctx.lineTo(xx, yy); ctx.stroke();
    }
  }
  ctx.restore();
}

export function drawHouse(ctx, cx, footY, w, { lit = 0.6 } = {}) {
  const ow = Math.max(1.2, w / 260); // outline width
  const H = (w * HOUSE_ASPECT) / TALL, x0 = cx - w / 2;
  // the stepped base
  for (let i = 0; i < 4; i++) {
    const sw = w * (1 - i * 0.03), sh = H * STEP;
    shape(ctx, rect(cx - sw / 2, footY - (i + 1) * sh, sw, sh), { fill: STONE, shadow: STONE_SHADE, depth: ow, width: ow * 0.7 });
  }
  const base = footY - 4 * H * STEP;
  // the side chambers
  for (const side of [-1, 1]) {
    const ww = w * 0.2, xx = side < 0 ? x0 + w * 0.03 : cx + w * 0.27, hh = H * 0.42;
    shape(ctx, rect(xx, base - hh, ww, hh), { fill: STONE, shadow: STONE_SHADE, highlight: true, depth: ow * 2, width: ow });
    stones(ctx, xx, base - hh, ww, hh, 8, ow);
    bands(ctx, xx, base - hh, ww, hh, ow);
    spikes(ctx, xx + ow * 2, xx + ww - ow * 2, base - hh, H * 0.035, ow);
    for (let i = 0; i < 3; i++) shape(ctx, rect(xx + ww * (0.15 + i * 0.28), base - hh * 0.7, ww * 0.14, hh * 0.22, ww * 0.07), { fill: '#6b4a2a', shadow: '#3b2614', depth: ow, width: ow * 0.6 });
  }
  // the hall behind the porch
  const hallW = w * 0.56, hallH = H * 0.66;
  shape(ctx, rect(cx - hallW / 2, base - hallH, hallW, hallH), { fill: STONE, shadow: STONE_SHADE, highlight: true, depth: ow * 2, width: ow });
  stones(ctx, cx - hallW / 2, base - hallH, hallW, hallH, 12, ow);
  bands(ctx, cx - hallW / 2, base - hallH, hallW, hallH, ow);
  spikes(ctx, cx - hallW / 2 + ow * 2, cx + hallW / 2 - ow * 2, base - hallH, H * 0.04, ow);
  // the tall porch with its gateway
  const porchW = w * 0.34, porchH = H * PORCH;
  shape(ctx, rect(cx - porchW / 2, base - porchH, porchW, porchH), { fill: STONE, shadow: STONE_SHADE, highlight: true, depth: ow * 2.5, width: ow * 1.1 });
  stones(ctx, cx - porchW / 2, base - porchH, porchW, porchH, 16, ow);
  shape(ctx, rect(cx - porchW / 2, base - porchH, porchW, porchH * 0.05), { fill: GOLD, shadow: C.goldDeep, depth: ow, width: ow * 0.7 });
  spikes(ctx, cx - porchW / 2 + ow * 2, cx + porchW / 2 - ow * 2, base - porchH, H * SPIKE, ow);
  const gw = porchW * 0.36, gh = porchH * 0.52;
  shape(ctx, rect(cx - gw / 2 - ow * 3, base - gh - ow * 3, gw + ow * 6, gh + ow * 3), { fill: GOLD, shadow: C.goldDeep, highlight: true, depth: ow * 1.5, width: ow });
  shape(ctx, rect(cx - gw / 2, base - gh, gw, gh), { fill: '#2a1a10', shadow: '#1a0f08', depth: ow * 2, width: ow });
  kit.glow(ctx, cx, base - gh * 0.4, gw * 0.6, '#ffc060', 0.35 * lit, 'source-atop');
  // the golden vine over the gate
  const vy = base - gh - porchH * 0.08;
  const vine = kit.newPath();
  vine.moveTo(cx - porchW * 0.4, vy);
  for (let i = 1; i <= 8; i++) vine.quadraticCurveTo(cx - porchW * 0.4 + (i - 0.5) * porchW * 0.1, vy + (i % 2 ? -1 : 1) * H * 0.02, cx - porchW * 0.4 + i * porchW * 0.1, vy);
  kit.strokePath(ctx, vine, C.ink, ow * 2.2);
  kit.strokePath(ctx, vine, C.goldLight, ow * 1.2);
  for (let i = 0; i < 8; i++) shape(ctx, kit.ellipse(cx - porchW * 0.35 + i * porchW * 0.1, vy + H * 0.012, H * 0.011), { fill: C.goldDeep, shadow: false, width: ow * 0.5 });
  // warm evening light on the gold (on the House only, never a haze in the air round it)
  kit.glow(ctx, cx, base - porchH, w * 0.25, '#fff0b0', 0.35 * lit, 'source-atop');
}
