// The golden seven-branched Menorah: the middle stem and three pairs of round branches rising to one line
// of lamps, knobs and flowers along the gold, on a stepped foot. Drawn on its own 865 × 903 canvas with
// every lamp's flame point exactly on the manifest's lamp points.
import * as kit from '../kit/index.mjs';
import { POINTS } from './points.mjs';

const { PALETTE: C, rect, shape } = kit;

export function menorah() {
  const W = 865, H = 903, M = POINTS.menorah, { canvas, ctx } = kit.makeCanvas(W, H);
  const lampY = M.lampY * H, lx = M.lamps.map((f) => f * W), cx = lx[3];
  const cupTop = lampY + 4, arcTop = lampY + 34;
  const gold = (path, depth = 5) => shape(ctx, path, { fill: C.gold, shadow: C.goldDeep, highlight: C.goldLight, depth, width: 3.5 });
  // the branches: half circles from each outer lamp down to the stem and up to its partner
  for (let i = 0; i < 3; i++) {
    const r = (lx[6 - i] - lx[i]) / 2;
    const p = kit.newPath();
    p.ellipse(cx, arcTop, r, r * 0.95, 0, 0, Math.PI);
    const band = kit.newPath();
    band.addPath(p);
    kit.strokePath(ctx, p, C.ink, 26);
    kit.strokePath(ctx, p, C.goldDeep, 20);
    kit.strokePath(ctx, p, C.gold, 13);
    kit.strokePath(ctx, p, C.goldLight, 4);
    for (let k = 1; k < 6; k++) {
      const a = Math.PI * k / 6, x = cx + r * Math.cos(a), y = arcTop + r * 0.95 * Math.sin(a);
      gold(kit.ellipse(x, y, 15, 11), 3);
    }
  }
  // the stem and the foot
  gold(rect(cx - 14, arcTop - 6, 28, H - 120 - arcTop + 6, 6), 6);
  for (let k = 0; k < 5; k++) gold(kit.ellipse(cx, arcTop + 120 + k * 110, 22, 14), 4);
  gold(rect(cx - 90, H - 120, 180, 40, 10), 6);
  gold(rect(cx - 150, H - 80, 300, 40, 12), 6);
  gold(rect(cx - 200, H - 40, 400, 40, 12), 6);
  // the seven lamps with their short wicks, flame points on the lamp line
  for (const x of lx) {
    gold(rect(x - 8, cupTop + 14, 16, arcTop - cupTop - 14), 3);
    const cup = kit.newPath();
    cup.moveTo(x - 30, cupTop); cup.quadraticCurveTo(x - 28, cupTop + 26, x, cupTop + 28); cup.quadraticCurveTo(x + 28, cupTop + 26, x + 30, cupTop); cup.closePath();
    gold(cup, 4);
    kit.inkLine(ctx, [[x, cupTop + 2], [x, lampY - 4]], '#3a2a1a', 3, C.ink, 1);
  }
  return canvas;
}
