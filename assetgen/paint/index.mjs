// The paint shop's machines: the paint-mixing machine with its red button and row of nozzles, and the
// painting robot arm with its spray gun. Drawn on fixed canvases so the points the scene reads (MACHINE,
// ROBOT, as fractions of each picture) lie exactly there.
import * as kit from '../kit/index.mjs';

const { PALETTE: C, rect, poly, shape, ellipse, shade, light, glow } = kit;

export const MACHINE = { w: 260, h: 400, button: [0.62, 0.307], nozzles: { y: 0.2, x0: 0.22, x1: 0.74 } };
export const ROBOT = { w: 300, h: 240, tip: [0.035, 0.2], base: 0.72 };
const PURPLE = '#7b3fc8';

export function machine() {
  const { w, h } = MACHINE;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  // cabinet, lid and paint tins on top
  shape(ctx, rect(14, 96, w - 28, h - 106, 10), { fill: '#e8e2f2', shadow: '#c4bcd6', highlight: true, depth: 8, width: 4 });
  shape(ctx, rect(6, 52, w - 12, 44, 8), { fill: PURPLE, shadow: shade(PURPLE, 0.3), highlight: true, depth: 5, width: 4 });
  for (const [x, c] of [[40, '#c84fd8'], [110, PURPLE], [180, '#5a2aa0']]) {
    shape(ctx, rect(x, 8, 44, 46, 5), { fill: C.silver, shadow: C.silverDeep, depth: 4, width: 3 });
    shape(ctx, rect(x + 4, 20, 36, 20), { fill: c, shadow: shade(c), width: 2 });
  }
  // the row of nozzles along the bottom of the lid
  const ny = MACHINE.nozzles.y * h, x0 = MACHINE.nozzles.x0 * w, x1 = MACHINE.nozzles.x1 * w;
  for (let i = 0; i < 6; i++) {
    const x = x0 + (i / 5) * (x1 - x0);
    shape(ctx, poly([[x - 7, ny - 6], [x + 7, ny - 6], [x + 4, ny + 10], [x - 4, ny + 10]]), { fill: C.silverDeep, shadow: shade(C.silverDeep), width: 2.5 });
  }
  // the control panel with the red button and a dial
  shape(ctx, rect(118, 100, 110, 70, 6), { fill: '#3a3050', shadow: '#2a2238', depth: 3, width: 3 });
  const [bx, by] = [MACHINE.button[0] * w, MACHINE.button[1] * h];
  shape(ctx, ellipse(bx, by, 14, 14), { fill: C.red, shadow: C.redDeep, highlight: true, depth: 3, width: 3 });
  shape(ctx, ellipse(200, 124, 12, 12), { fill: C.cream, shadow: '#d8cdb0', width: 2.5 });
  kit.inkLine(ctx, [[200, 124], [206, 116]], C.ink, 2, C.ink, 0);
  // the mixing window with swirling purple paint, and the drip tray
  shape(ctx, rect(40, 190, w - 80, 120, 12), { fill: '#d8c8f0', shadow: '#b8a6d6', depth: 4, width: 3.5 });
  ctx.save(); ctx.clip(rect(44, 194, w - 88, 112, 10));
  for (let i = 0; i < 5; i++) {
    ctx.fillStyle = i % 2 ? '#a060e0' : PURPLE;
    ctx.fill(ellipse(w / 2 + (i - 2) * 26, 270 - i * 6, 60 - i * 6, 26));
  }
  ctx.restore();
  glow(ctx, 100, 220, 30, '#ffffff', 0.35);
  shape(ctx, rect(30, h - 48, w - 60, 24, 5), { fill: C.silver, shadow: C.silverDeep, depth: 3, width: 3 });
  ctx.fillStyle = light(PURPLE, 0.2); ctx.fill(ellipse(w / 2, h - 40, 70, 6));
  return canvas;
}

export function robot() {
  const { w, h } = ROBOT;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  const bx = ROBOT.base * w, by = h - 6;
  const [tx, ty] = [ROBOT.tip[0] * w, ROBOT.tip[1] * h];
  // the base on the floor, the turret, two arm segments and the spray gun
  shape(ctx, ellipse(bx, by - 8, 50, 12), { fill: '#5a5a66', shadow: '#3a3a44', depth: 3, width: 3 });
  shape(ctx, rect(bx - 26, by - 60, 52, 54, 8), { fill: C.orange, shadow: shade(C.orange), highlight: true, depth: 5, width: 3.5 });
  const shoulder = [bx, by - 66], elbow = [bx - 60, 60];
  kit.inkLine(ctx, [shoulder, elbow], C.orange, 26, C.ink, 3.5);
  kit.inkLine(ctx, [elbow, [tx + 60, ty + 4]], C.orange, 20, C.ink, 3.5);
  for (const [x, y] of [shoulder, elbow]) shape(ctx, ellipse(x, y, 16, 16), { fill: '#5a5a66', shadow: '#3a3a44', width: 3 });
  shape(ctx, poly([[tx + 66, ty - 12], [tx + 66, ty + 16], [tx + 18, ty + 8], [tx + 4, ty + 4], [tx, ty], [tx + 4, ty - 4], [tx + 18, ty - 6]]),
    { fill: C.silver, shadow: C.silverDeep, highlight: true, depth: 3, width: 3 });
  shape(ctx, rect(tx + 40, ty + 12, 12, 22, 3), { fill: '#3a3a44', width: 2.5 });
  return canvas;
}

export default {
  name: 'paint',
  needs: { packages: ['@napi-rs/canvas'] },
  async make(out) {
    out.picture('assets/real/rooms/paint/machine.webp', machine(), { format: 'webp', quality: 92 });
    out.picture('assets/real/rooms/paint/robot.webp', robot(), { format: 'webp', quality: 92 });
  },
};
