// Jerusalem's old city on the map tiles. The ground inside its walls and on the Temple Mount is a pattern
// of the place, like every town (the lanes and roofs of the old style; the Mount's paving, its raised
// platform and its olive gardens); the landmarks are drawn over it: the walls and their shadow, the plaza
// under the western wall, the trees, the grey dome of the south hall, the golden dome on its octagon, and
// the white graves on the Mount of Olives across the valley.
import { seeded } from '../kit/random.mjs';
import { project } from '../../web/places/finale/flypath.js';
import { hash2, smoothNoise } from './noise.mjs';
import { bandCover } from './cover.mjs';
import { frame, visible } from './frame.mjs';
import { OLD_CITY, MOUNT, DOME } from './settings.mjs';

const M_PER_UNIT = 40075016.686 / 256, DEG = Math.PI / 180;
const SCALE = 1 / Math.cos(DOME.lat * DEG); // real metres to Mercator metres here
const merc = ([lat, lon]) => { const p = project(lat, lon); return [p.x * M_PER_UNIT, -p.y * M_PER_UNIT]; };
const DOME_M = merc([DOME.lat, DOME.lon]);
const OLD_M = OLD_CITY.map(merc), MOUNT_M = MOUNT.map(merc);
const boxOf = (pts) => [Math.min(...pts.map((p) => p[0])), Math.max(...pts.map((p) => p[0])), Math.min(...pts.map((p) => p[1])), Math.max(...pts.map((p) => p[1]))];
const OLD_BOX = boxOf(OLD_M);

function inside(pts, e, n) {
  let c = false;
  for (let i = 0, j = pts.length - 1; i < pts.length; j = i++) {
    const [xi, yi] = pts[i], [xj, yj] = pts[j];
    if ((yi > n) !== (yj > n) && e < (xj - xi) * (n - yi) / (yj - yi) + xi) c = !c;
  }
  return c;
}

// Whether a tile (its Mercator metres box) can reach the old city.
export const nearOldCity = (e0, e1, n0, n1) => !(e1 < OLD_BOX[0] || e0 > OLD_BOX[1] || n1 < OLD_BOX[2] || n0 > OLD_BOX[3]);
// 0 outside, 1 in the old city, 2 on the Temple Mount.
export const oldCityAt = (e, n) => (e < OLD_BOX[0] || e > OLD_BOX[1] || n < OLD_BOX[2] || n > OLD_BOX[3] ? 0
  : inside(MOUNT_M, e, n) ? 2 : inside(OLD_M, e, n) ? 1 : 0);

const PAVING = [228, 220, 200], OLD_PAVING = [206, 196, 172], GARDEN = [146, 140, 96], PATH = [214, 204, 182];
const JOINT = [170, 160, 140];
// The Mount's ground at Mercator metres (e, n) for a pixel of p metres, into out: flagstones of about
// 1.6 m (their joints box-filtered), the raised platform round the dome paved paler, olive gardens to the
// north and east with paths through them.
export function mountGround(e, n, p, out) {
  const x = (e - DOME_M[0]) / SCALE, y = (n - DOME_M[1]) / SCALE, pm = p / SCALE;
  const platform = Math.abs(x + 6) < 82 && Math.abs(y - 4) < 72;
  let c = platform ? PAVING : OLD_PAVING;
  const garden = !platform && (y > 165 + 20 * Math.sin(x / 40) || (x > 105 + 12 * Math.sin(y / 30) && y > -60));
  if (garden) c = GARDEN;
  const slab = Math.floor(x / 1.6) * 7 + Math.floor(y / 1.6) * 13, tone = 0.94 + 0.1 * hash2(slab, 3, 60);
  const kd = Math.max(0, Math.min(1, (1.6 / pm - 1) / 2));
  const grime = 0.95 + 0.1 * (soft(x, y, 23) + 0.6 * soft(x, y, 7.5));
  const rim = platform && Math.min(82 - Math.abs(x + 6), 72 - Math.abs(y - 4)) < 1.4; // its retaining wall
  const j = garden ? 0 : (bandCover(x, pm, 1.6, 0.12) + bandCover(y, pm, 1.6, 0.12)) * 0.5;
  for (let i = 0; i < 3; i++) {
    const base = c[i] * grime * (1 + (tone - 1) * kd) * (rim ? 0.8 : 1);
    out[i] = base + (JOINT[i] - base) * j;
  }
  if (!platform && !garden && Math.abs(x + 20) < 4 && y > -60 && y < 130) for (let i = 0; i < 3; i++) out[i] = PATH[i];
  return out;
}

// Smooth noise (−0.5…0.5) on a grid of `cell` metres: weathering over the paving.
const soft = (x, y, cell) => smoothNoise(x, y, cell, 31);

function polygon(ctx, f, points) {
  ctx.beginPath();
  points.forEach(([lat, lon], i) => { const [px, py] = f.ll(lat, lon); if (i) ctx.lineTo(px, py); else ctx.moveTo(px, py); });
  ctx.closePath();
}

// Lines and fills of real size in metres, at least a pixel and as faint as their share of one.
function strokeReal(ctx, widthM, m, colour) {
  const w = widthM * m;
  ctx.lineWidth = Math.max(1, w);
  ctx.globalAlpha = Math.min(1, w);
  ctx.strokeStyle = colour;
  ctx.stroke();
  ctx.globalAlpha = 1;
}
function disc(ctx, x, y, r, colour) {
  ctx.fillStyle = colour;
  ctx.globalAlpha = Math.min(1, 2 * r);
  ctx.beginPath();
  ctx.arc(x, y, Math.max(0.5, r), 0, Math.PI * 2);
  ctx.fill();
  ctx.globalAlpha = 1;
}

export function drawOldCity(ctx, z, x, y) {
  const f = frame(z, x, y, DOME);
  if (!visible(f, 1400)) return;
  const m = f.perM;
  // The walls: their shadow to the east, then the wall's stone top.
  ctx.save();
  ctx.translate(2.5 * m, 0.8 * m);
  polygon(ctx, f, OLD_CITY);
  strokeReal(ctx, 14, m, 'rgba(40,28,14,.7)');
  ctx.restore();
  polygon(ctx, f, OLD_CITY);
  strokeReal(ctx, 9, m, '#e6d6aa');
  polygon(ctx, f, MOUNT);
  strokeReal(ctx, 5, m, '#b09a70');
  // The plaza under the western wall.
  const [wx, wy] = f.at(-150, -30);
  ctx.fillStyle = '#e8dfc8';
  ctx.fillRect(wx, wy, 62 * m, 74 * m);
  // Trees along the Mount's walls and in its gardens: cypresses dark, olives grey-green, each with its shadow.
  const trees = seeded('mount trees');
  const [[a0, b0], [a1, b1], [a2, b2], [a3, b3]] = MOUNT;
  for (let i = 0; i < 260; i++) {
    const u = trees.next(), v = i < 150 ? (trees.next() < 0.5 ? trees.range(0.02, 0.1) : trees.range(0.9, 0.98)) : trees.range(0, 0.28);
    const side = i % 2 || i >= 150 ? [u, v] : [v, u];
    const lat = (a0 * (1 - side[0]) + a1 * side[0]) * (1 - side[1]) + (a3 * (1 - side[0]) + a2 * side[0]) * side[1];
    const lon = (b0 * (1 - side[0]) + b1 * side[0]) * (1 - side[1]) + (b3 * (1 - side[0]) + b2 * side[0]) * side[1];
    const [px, py] = f.ll(lat, lon), cypress = trees.next() < 0.35, r = (cypress ? trees.range(1.5, 2.2) : trees.range(2.5, 4.2)) * m;
    disc(ctx, px + r * 0.9, py + r * 0.25, r, 'rgba(40,30,18,.32)');
    disc(ctx, px, py, r, cypress ? '#3e5230' : '#7a8456');
    if (r > 2) disc(ctx, px - r * 0.3, py - r * 0.3, r * 0.45, cypress ? '#52683e' : '#959d6c');
  }
  // The south hall with its grey dome.
  const [sx, sy] = f.at(-25, -150);
  ctx.fillStyle = '#a7a29a';
  ctx.fillRect(sx, sy, 50 * m, 82 * m);
  ctx.fillStyle = '#8d8882';
  for (let k = 0; k < 7; k++) ctx.fillRect(sx + (3 + 6.5 * k) * m, sy + 2 * m, 1.2 * m, 78 * m);
  disc(ctx, ...f.at(0, -82), 9 * m, '#b8bcc2');
  disc(ctx, ...f.at(-2.5, -79.5), 4 * m, '#d4d8dc');
  // The dome's raised platform: its stairs' arcades, the little dome beside it.
  for (const [e, n] of [[-60, 20], [62, 10], [-10, 72], [20, -68], [-62, -30]]) {
    const [px, py] = f.at(e - 7, n + 2);
    ctx.fillStyle = '#c8bc9e';
    ctx.fillRect(px, py, 14 * m, 4 * m);
  }
  disc(ctx, ...f.at(26, 2), 6 * m, '#8a9aa6');
  // The octagon (blue tiles, its white drum) and the golden dome with its shine.
  const [cx, cy] = f.at(0, 0);
  const oct = (r) => {
    ctx.beginPath();
    for (let i = 0; i < 8; i++) { const a = Math.PI / 8 + i * Math.PI / 4; ctx.lineTo(cx + Math.cos(a) * r, cy + Math.sin(a) * r); }
    ctx.closePath();
  };
  ctx.fillStyle = 'rgba(40,30,18,.3)';
  ctx.save(); ctx.translate(3 * m, 1 * m); oct(DOME.r * m); ctx.fill(); ctx.restore();
  oct(DOME.r * m); ctx.fillStyle = '#2f6a93'; ctx.fill();
  oct(DOME.r * 0.86 * m); ctx.fillStyle = '#4f86ad'; ctx.fill();
  oct(DOME.r * 0.72 * m); ctx.fillStyle = '#e5ebee'; ctx.fill();
  const dome = ctx.createRadialGradient(cx - 4 * m, cy - 4 * m, 0.5 * m, cx, cy, 12.5 * m);
  dome.addColorStop(0, '#fffbe0'); dome.addColorStop(0.35, '#f6c94c'); dome.addColorStop(1, '#a4701a');
  ctx.fillStyle = dome;
  ctx.beginPath(); ctx.arc(cx, cy, Math.max(0.6, 12.5 * m), 0, Math.PI * 2); ctx.fill();
  // The Mount of Olives: graves on the slope across the valley.
  if (z >= 15) {
    const graves = seeded('olives graves');
    ctx.fillStyle = '#ece6d6';
    for (let i = 0; i < 2600; i++) {
      const e = graves.range(330, 720), n = graves.range(-260, 240);
      const [px, py] = f.at(e, n);
      if (px < -4 || px > 260 || py < -4 || py > 260) continue;
      ctx.globalAlpha = Math.min(1, 2 * m);
      ctx.fillRect(px, py, Math.max(1, 2.2 * m), Math.max(1, 1.1 * m));
    }
    ctx.globalAlpha = 1;
  }
}
