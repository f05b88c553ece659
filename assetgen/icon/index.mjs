// The game's icon (page icon and the Windows executable's six icon images) and the social card.
import * as kit from '../kit/index.mjs';

const { PALETTE: C, rect, ellipse, shape, glow, inkText, FONT } = kit;
export const WINDOWS_SIZES = [16, 32, 48, 64, 128, 256];

// A gold coin with a lit candle on a night-blue tile; small sizes drop the candle so the coin still reads.
export function icon(size) {
  const { canvas, ctx } = kit.makeCanvas(size, size);
  ctx.scale(size / 256, size / 256);
  const line = Math.max(6, 256 / size * 1.5);
  shape(ctx, rect(6, 6, 244, 244, 48), { fill: C.night, shadow: C.nightDeep, depth: 10, outline: C.ink, width: line });
  glow(ctx, 128, 150, 120, C.goldLight, 0.5);
  const coinY = size >= 48 ? 156 : 128, r = size >= 48 ? 84 : 100;
  shape(ctx, ellipse(128, coinY, r, r), { fill: C.gold, shadow: C.goldDeep, highlight: C.goldLight, depth: r * 0.14, width: line });
  if (size >= 48) {
    kit.strokePath(ctx, ellipse(128, coinY, r * 0.76, r * 0.76), C.goldDeep, line * 0.7);
    inkText(ctx, 'ג', 128, coinY + 4, { size: 96, fill: C.goldDeep, outline: false, face: FONT.display });
    glow(ctx, 128, 44, 40, C.flameCore, 0.8);
    kit.flame(ctx, 128, 66, 50, { width: line * 0.6 });
  }
  return canvas;
}

export function socialCard() {
  const w = 1200, h = 630;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  kit.fillVertical(ctx, w, h, [[0, C.nightDeep], [1, C.dusk]]);
  const r = kit.seeded('og-stars');
  for (let i = 0; i < 160; i++) { ctx.fillStyle = '#fff8e0'; ctx.globalAlpha = r.range(0.3, 1); ctx.fillRect(r.range(0, w), r.range(0, h), 2, 2); }
  ctx.globalAlpha = 1;
  ctx.drawImage(icon(256), 80, 187);
  inkText(ctx, 'געלטהייוון', 720, 250, { size: 110, fill: C.goldLight, face: FONT.display, width: 10 });
  inkText(ctx, 'Gelthaven', 720, 380, { size: 84, fill: C.cream, face: FONT.display, width: 8 });
  inkText(ctx, 'A Chanukah adventure for the whole family', 720, 480, { size: 34, fill: C.skyPale, face: FONT.body, width: 4 });
  return canvas;
}

export default {
  name: 'icon',
  async make(out) {
    out.picture('assets/icon.png', icon(512), { format: 'png' });
    out.picture('assets/og.jpg', socialCard(), { format: 'jpg', quality: 90 });
    for (const size of WINDOWS_SIZES) out.picture(`icon-${size}.png`, icon(size), { format: 'png', extra: true });
  },
};
