// The boxing ring of the film room's clip: a dark hall with the crowd in silhouette and stage lights, the
// ring's posts and ropes behind the fighters, its mat, and the front rope drawn over their legs.
import * as kit from '../kit/index.mjs';

const { PALETTE: C, rect, poly, shape, ellipse, shade, light, glow } = kit;

export const W = 768, H = 512;
export const MAT_Y = 446; // where the fighters' soles stand

// Everything behind the fighters, drawn once and copied into every frame.
export function ringBack() {
  const { canvas, ctx } = kit.makeCanvas(W, H);
  kit.fillVertical(ctx, W, H, [[0, '#15112a'], [0.55, '#2a1f3f'], [1, '#1a1428']]);
  const rng = kit.seeded('boxing-crowd');
  // stage lights high up, soft beams falling to the ring
  for (const x of [150, 384, 618]) {
    const g = ctx.createLinearGradient(x, 0, x, MAT_Y);
    g.addColorStop(0, 'rgba(255,240,200,0.22)');
    g.addColorStop(1, 'rgba(255,240,200,0)');
    ctx.fillStyle = g;
    ctx.beginPath();
    ctx.moveTo(x - 14, 0); ctx.lineTo(x + 14, 0); ctx.lineTo(x + 120, MAT_Y); ctx.lineTo(x - 120, MAT_Y);
    ctx.fill();
    glow(ctx, x, 8, 34, '#fff4d0', 0.8);
  }
  // the crowd: three rows of heads and shoulders, darker further back, with a few lit faces and signs
  for (let row = 0; row < 3; row++) {
    const y = 250 + row * 34, tone = kit.mix('#3a2d52', '#120e20', 0.6 - row * 0.25);
    for (let x = -10 + row * 13; x < W + 20; x += 26 + rng.range(-4, 4)) {
      const r = 10 + rng.range(-1.5, 2.5) + row * 1.5;
      ctx.fillStyle = tone;
      ctx.fill(ellipse(x, y + r * 2.4, r * 1.8, r * 1.6));
      ctx.fill(ellipse(x, y, r, r * 1.1));
      if (rng.chance(0.16)) {
        ctx.fillStyle = kit.rgba(C.skin, 0.25 + row * 0.12);
        ctx.fill(ellipse(x, y + 1, r * 0.75, r * 0.85));
      }
      if (rng.chance(0.05)) glow(ctx, x + 6, y - 4, 5, '#ffffff', 0.7); // a camera flash
    }
  }
  // the ring's apron, then the mat seen a little from above
  shape(ctx, rect(-4, MAT_Y - 6, W + 8, H - MAT_Y + 10), { fill: '#1f3f80', shadow: '#16306a', depth: 3, width: 2.5 });
  shape(ctx, poly([[40, 392], [W - 40, 392], [W + 4, MAT_Y + 4], [-4, MAT_Y + 4]]), { fill: '#d9dde6', shadow: '#b9bfcc', depth: 6, width: 2.5 });
  ctx.fillStyle = 'rgba(47,95,179,0.18)';
  ctx.fill(ellipse(W / 2, 420, 140, 18));
  // corner posts (red on the left, blue on the right) and the three back ropes
  post(ctx, 52, 392, C.red);
  post(ctx, W - 52, 392, C.blue);
  ['#e8e2d8', C.red, '#e8e2d8'].forEach((c, i) => rope(ctx, 52, W - 52, 300 + i * 30, c));
  return canvas;
}

function post(ctx, x, foot, colour) {
  shape(ctx, rect(x - 7, 280, 14, foot - 280, 3), { fill: C.silver, shadow: C.silverDeep, depth: 3, width: 2 });
  shape(ctx, rect(x - 11, 284, 22, 80, 6), { fill: colour, shadow: shade(colour, 0.3), highlight: true, depth: 4, width: 2 });
}

function rope(ctx, x0, x1, y, colour) {
  kit.inkLine(ctx, [[x0, y], [(x0 + x1) / 2, y + 5], [x1, y]], colour, 5, C.ink, 1.6);
}

// The front rope and the posts nearest the viewer, drawn over the fighters' shins.
export function ringFront(ctx) {
  kit.inkLine(ctx, [[-4, 478], [W / 2, 484], [W + 4, 478]], C.red, 6, C.ink, 1.8);
  kit.inkLine(ctx, [[-4, 500], [W / 2, 505], [W + 4, 500]], '#e8e2d8', 6, C.ink, 1.8);
  shape(ctx, rect(6, 440, 16, 80, 3), { fill: C.silver, shadow: C.silverDeep, depth: 3, width: 2 });
  shape(ctx, rect(W - 22, 440, 16, 80, 3), { fill: C.silver, shadow: C.silverDeep, depth: 3, width: 2 });
  ctx.fillStyle = kit.rgba(light('#2a1f3f', 0.1), 0.12);
  ctx.fillRect(0, 0, W, H);
}
