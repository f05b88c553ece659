// The sea chase's giant fish, mouth shut and mouth wide open, in one framing: facing right, centred, with
// the mouth's middle where the room pulls water and the girl in (MOUTH, as fractions of the picture).
import * as kit from '../kit/index.mjs';

const { PALETTE: C, ellipse, poly, shape, shade, light, inkLine } = kit;

export const W = 520, H = 400;
export const MOUTH = { x: 0.9, y: 0.45 }; // 0.4 of the width ahead of the centre, 5 % of the height above it
const BODY = '#3f8fa8', BELLY = '#f1e2b8', FIN = '#e07a3a';

function body(ctx) {
  // tail, then the fins behind the body
  shape(ctx, poly([[92, 200], [18, 96], [40, 200], [16, 312]], 0.6), { fill: FIN, shadow: shade(FIN, 0.25), depth: 6, width: 4 });
  shape(ctx, poly([[150, 90], [232, 28], [330, 40], [360, 92]], 0.7), { fill: FIN, shadow: shade(FIN, 0.25), depth: 5, width: 4 });
  shape(ctx, poly([[200, 320], [250, 384], [320, 330]], 0.6), { fill: FIN, shadow: shade(FIN, 0.25), depth: 4, width: 4 });
  shape(ctx, ellipse(262, 206, 208, 150), { fill: BODY, shadow: shade(BODY, 0.3), highlight: light(BODY, 0.35), depth: 12, width: 4.5 });
  // the pale belly and a few big spots
  ctx.save();
  ctx.clip(ellipse(262, 206, 206, 148));
  shape(ctx, ellipse(290, 330, 210, 110), { fill: BELLY, shadow: shade(BELLY, 0.12), depth: 6, width: 3 });
  const rng = kit.seeded('sea-fish-spots');
  for (let i = 0; i < 9; i++) {
    ctx.fillStyle = kit.rgba(shade(BODY, 0.35), 0.55);
    ctx.fill(ellipse(rng.range(120, 360), rng.range(90, 220), rng.range(8, 16)));
  }
  ctx.restore();
  // gill line and the side fin
  inkLine(ctx, [[330, 112], [314, 200], [334, 288]], shade(BODY, 0.4), 5, shade(BODY, 0.6), 1.5);
  shape(ctx, poly([[300, 226], [222, 258], [238, 292], [306, 250]], 0.6), { fill: FIN, shadow: shade(FIN, 0.25), depth: 3, width: 3.5 });
}

function eye(ctx, wide) {
  shape(ctx, ellipse(392, 112, 34, wide ? 38 : 32), { fill: C.white, shadow: '#dfe4ec', depth: 4, width: 4 });
  shape(ctx, ellipse(404, 114, 16, 18), { fill: C.ink, shadow: false, width: 0 });
  ctx.fillStyle = C.white;
  ctx.fill(ellipse(409, 106, 5, 5));
  // a bushy brow makes him look hungry rather than fierce
  inkLine(ctx, [[356, wide ? 66 : 76], [392, wide ? 58 : 70], [430, wide ? 70 : 80]], shade(BODY, 0.5), 8, C.ink, 2.5);
}

const mx = MOUTH.x * W, my = MOUTH.y * H;

function shutMouth(ctx) {
  // a long grin from the mouth's point back under the eye, with two blunt teeth peeking out
  inkLine(ctx, [[mx + 8, my], [mx - 40, my + 22], [mx - 96, my + 30]], '#7a2a2a', 7, C.ink, 3);
  for (const x of [mx - 30, mx - 62]) shape(ctx, poly([[x - 8, my + 22], [x + 8, my + 20], [x, my + 36]]), { fill: C.white, shadow: '#dcd6cc', depth: 1.5, width: 2.5 });
}

function openMouth(ctx) {
  // the jaws part around the mouth's point: a deep throat ringed with pink lips and rows of blunt teeth
  const throat = poly([[mx + 22, my - 92], [mx - 120, my - 30], [mx - 120, my + 40], [mx + 22, my + 110], [mx + 36, my + 8]], 0.8);
  shape(ctx, throat, { fill: '#6a1b2a', shadow: '#3a0c18', depth: 10, width: 5 });
  ctx.save();
  ctx.clip(throat);
  ctx.fillStyle = '#2a0610';
  ctx.fill(ellipse(mx - 70, my + 6, 44, 52));
  shape(ctx, ellipse(mx - 36, my + 70, 46, 20), { fill: '#d8566e', shadow: '#a83a50', depth: 3, width: 2.5 }); // tongue
  for (let i = 0; i < 5; i++) {
    const t = i / 4;
    const top = [mx + 16 - t * 124, my - 88 + t * 62], bot = [mx + 16 - t * 124, my + 104 - t * 70];
    shape(ctx, poly([[top[0] - 9, top[1]], [top[0] + 9, top[1] + 4], [top[0], top[1] + 22]]), { fill: C.white, shadow: '#dcd6cc', depth: 1.5, width: 2.5 });
    shape(ctx, poly([[bot[0] - 9, bot[1]], [bot[0] + 9, bot[1] - 4], [bot[0], bot[1] - 22]]), { fill: C.white, shadow: '#dcd6cc', depth: 1.5, width: 2.5 });
  }
  ctx.restore();
  kit.strokePath(ctx, throat, '#e0708a', 9);
  kit.strokePath(ctx, throat, C.ink, 3);
}

export function fish(open) {
  const { canvas, ctx } = kit.makeCanvas(W, H);
  body(ctx);
  if (open) openMouth(ctx); else shutMouth(ctx);
  eye(ctx, open);
  kit.keepInside(canvas); // tail, fins and lips inside the frame
  return canvas;
}

export default {
  name: 'seachase',
  needs: { packages: ['@napi-rs/canvas'] },
  async make(out) {
    out.picture('assets/real/rooms/chomp/fish.webp', fish(false), { format: 'webp', quality: 92 });
    out.picture('assets/real/rooms/chomp/open.webp', fish(true), { format: 'webp', quality: 92 });
  },
};
