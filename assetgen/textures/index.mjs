// The tile materials: the texture atlas (six columns of square cells in the game's order) and the castle's
// seamless basalt, its glowing cracks and the lava.
import * as kit from '../kit/index.mjs';
import { CELLS, basaltPainter } from './cells.mjs';
import { lava, basaltGlow } from './castle.mjs';

export const CELL = 256, COLUMNS = 6, GROUND = '#20182a';

export function atlas() {
  const rows = Math.ceil(CELLS.length / COLUMNS);
  const { canvas, ctx } = kit.makeCanvas(CELL * COLUMNS, CELL * rows);
  ctx.fillStyle = GROUND;
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  CELLS.forEach(([, paint], i) => {
    // a painter may reach past its square (a beam drawn wider than the cell); the neighbours never see it
    const x = (i % COLUMNS) * CELL, y = Math.floor(i / COLUMNS) * CELL;
    ctx.save();
    ctx.beginPath();
    ctx.rect(x, y, CELL, CELL);
    ctx.clip();
    paint(ctx, x, y, CELL);
    ctx.restore();
  });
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
