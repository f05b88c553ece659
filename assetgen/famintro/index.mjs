// The Family Play flashback film: its seventeen storybook paintings (assets/famintro/f1 … f17.webp) and its
// score (assets/famintro/score20.mp3). Pictures are drawn at the size they are shown; the score is written
// as notes and played through the General MIDI font.
import { makeCanvas, seeded } from '../kit/index.mjs';
import { PEOPLE } from '../chars/people.mjs';
import { drawPersonFront } from '../chars/render.mjs';
import { W, H, storybookFinish } from './brush.mjs';
import { PAINTINGS } from './paintings.mjs';
import { renderScore } from './score.mjs';

// Output widths: 1920 for all but f16, whose right edge is shown zoomed 3.2 times.
const WIDTH = { f16: 3840 };
const QUALITY = 80;

// The parents behind the window of the last picture, lighting the menorah.
function parentsAt(ctx, x, sill) {
  const byId = (id) => PEOPLE.find((p) => p.id === id);
  ctx.save();
  ctx.beginPath();
  ctx.rect(x - 220, sill - 220, 440, 220);
  ctx.clip();
  drawPersonFront(ctx, byId('ruver'), { x: x - 90, feetY: sill + 200, height: 360 });
  drawPersonFront(ctx, byId('mommy'), { x: x + 90, feetY: sill + 200, height: 360 });
  ctx.restore();
}

export function paint(name) {
  const width = WIDTH[name] || W, k = width / W;
  const { canvas, ctx } = makeCanvas(width, Math.round(H * k));
  ctx.scale(k, k);
  const rnd = seeded(`famintro-${name}`);
  PAINTINGS[name](ctx, rnd, parentsAt);
  storybookFinish(ctx, seeded(`famintro-grain-${name}`), { fine: k });
  return canvas;
}

export default {
  name: 'famintro',
  needs: { programs: ['fluidsynth', 'ffmpeg'] },
  async make(out) {
    for (const name of Object.keys(PAINTINGS)) {
      out.picture(`assets/famintro/${name}.webp`, paint(name), { format: 'webp', quality: QUALITY });
    }
    out.file('assets/famintro/score20.mp3', await renderScore());
  },
};
