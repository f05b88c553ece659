// The tile materials: the texture atlas (six columns of square cells in the game's order) and the castle's
// seamless basalt, its glowing cracks and the lava.
import * as kit from '../kit/index.mjs';
import { CELLS, basaltPainter } from './cells.mjs';
import { lava, basaltGlow } from './castle.mjs';

export const CELL = 256, COLUMNS = 6;

export function atlas() {
  const rows = Math.ceil(CELLS.length / COLUMNS);
  const { canvas, ctx } = kit.makeCanvas(CELL * COLUMNS, CELL * rows);
  ctx.fillStyle = '#20182a';
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  CELLS.forEach(([, paint], i) => paint(ctx, (i % COLUMNS) * CELL, Math.floor(i / COLUMNS) * CELL, CELL));
  return canvas;
}

function single(paint) {
  const { canvas, ctx } = kit.makeCanvas(CELL, CELL);
  paint(ctx, 0, 0, CELL);
  return canvas;
}

export default {
  name: 'textures',
  async make(out) {
    out.picture('assets/real/tex/atlas.jpg', atlas(), { format: 'jpg', quality: 90 });
    out.picture('assets/real/tex/basalt.jpg', single(basaltPainter), { format: 'jpg', quality: 90 });
    out.picture('assets/real/tex/basalt-glow.webp', single(basaltGlow), { format: 'webp', quality: 90 });
    out.picture('assets/real/tex/lava.jpg', single(lava), { format: 'jpg', quality: 90 });
  },
};
