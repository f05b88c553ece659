// The boxing ring of the film room's clip: a dark hall with the crowd in silhouette and stage lights, the
// ring's posts and ropes behind the fighters, its mat, and the front rope drawn over their legs.
import * as kit from '../kit/index.mjs';

const { PALETTE: C, rect, poly, shape, ellipse, shade, light, glow } = kit;

// The ring is laid out in a 768 × 512 design frame and drawn SCALE times larger, so the clip stays sharp
// when the film room shows it large.
export const W = 768, H = 512, SCALE = 1.5;
export const MAT_Y = 446; // where the fighters' soles stand
// Little Teppo's sturdy wooden box in his half of the ring: he boxes standing on it, at his uncle's height.
export const BOX = { x0: 190, x1: 340, top: MAT_Y - 92 };

// A canvas of the clip's pixel size, its drawing in design units.
export function frameCanvas() {
  const made = kit.makeCanvas(W * SCALE, H * SCALE);
  made.ctx.scale(SCALE, SCALE);
  return made;
}

// Everything behind the fighters, drawn once and copied into every frame.
export function ringBack() {
  const { canvas, ctx } = frameCanvas();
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
  box(ctx);
  return canvas;
}

// The box: planks with a darker side and a few nails, its shadow on the mat.
function box(ctx) {
  const { x0, x1, top } = BOX, wood = '#b07a45';
  ctx.fillStyle = 'rgba(20,16,40,0.35)';
  ctx.fill(ellipse((x0 + x1) / 2, MAT_Y + 2, (x1 - x0) * 0.56, 10));
  shape(ctx, rect(x0, top, x1 - x0, MAT_Y - top, 4), { fill: wood, shadow: shade(wood, 0.3), highlight: true, depth: 6, width: 2.5 });
  for (let i = 1; i < 3; i++) kit.strokePath(ctx, kit.poly([[x0 + 3, top + i * 30], [x1 - 3, top + i * 30]]), shade(wood, 0.4), 2);
  shape(ctx, rect(x0 - 4, top - 6, x1 - x0 + 8, 10, 3), { fill: light(wood, 0.15), shadow: wood, depth: 3, width: 2.5 });
  for (const x of [x0 + 12, x1 - 12]) for (let i = 0; i < 3; i++) ctx.fill(ellipse(x, top + 15 + i * 30, 2, 2));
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
