// The garden path round the side of the house, seen from the side at 8:3: the stucco side wall with its
// windows and bougainvillea, a three-tier fountain (spout on its point), four lanterns (lamps on their
// points), beds, shrubs and palms, and the paved path whose middle is the line the player walks on.
import * as kit from '../kit/index.mjs';
import { palm } from '../backdrops/scenery.mjs';
import { GARDEN } from './points.mjs';
import { shrub, flowerBed, lawn, C } from './pieces.mjs';

const { shape, rect, ellipse, poly } = kit;
const W = GARDEN.width, H = GARDEN.height;
const X = (f) => f * W, Y = (f) => f * H;

export function garden() {
  const { canvas, ctx } = kit.makeCanvas(W, H);
  kit.fillVertical(ctx, W, H, [[0, '#5b9ee0'], [0.35, '#a9d2f2'], [0.6, '#e6f2f8']]);
  for (const [x, y, w] of [[0.08, 0.12, 380], [0.55, 0.06, 300], [0.9, 0.16, 340]]) cloudPuff(ctx, X(x), Y(y), w);
  sideWall(ctx);
  lawn(ctx, 0, Y(0.7), W, Y(GARDEN.path[0]) - Y(0.7), 'garden-lawn', '#6cb552');
  ctx.strokeStyle = C.ink; ctx.lineWidth = 4; ctx.beginPath(); ctx.moveTo(0, Y(0.7)); ctx.lineTo(W, Y(0.7)); ctx.stroke();
  for (let x = 40; x < W; x += 150) {
    if (Math.abs(x - X(0.5)) < 260) continue;
    shrub(ctx, x, Y(0.69), 58, `garden-hedge-${x}`, '#4f9a45');
  }
  flowerBed(ctx, 0, Y(0.72), W, Y(0.13), 420, 'garden-beds', 9);
  for (const x of [0.1, 0.245, 0.755, 0.9]) palm(ctx, X(x), Y(0.78), Y(0.62), { seed: `garden-palm-${x}`, width: 4 });
  fountain(ctx);
  for (const [lx, ly] of GARDEN.lanterns) lantern(ctx, X(lx), Y(ly), Y(0.86));
  path(ctx);
  ends(ctx);
  // foreground flowers along the bottom edge
  lawn(ctx, 0, Y(GARDEN.path[1]), W, H - Y(GARDEN.path[1]), 'garden-front', '#5ea84a');
  flowerBed(ctx, 0, Y(GARDEN.path[1]) + 2, W, H - Y(GARDEN.path[1]) - 4, 260, 'garden-front-flowers', 6);
  const g = ctx.createLinearGradient(0, 0, 0, H);
  g.addColorStop(0, 'rgba(255,230,170,.08)'); g.addColorStop(1, 'rgba(255,200,120,.06)');
  ctx.fillStyle = g; ctx.fillRect(0, 0, W, H);
  return canvas;
}

function cloudPuff(ctx, x, y, w) {
  const p = kit.newPath();
  for (let i = 0; i < 5; i++) p.addPath(ellipse(x + (i / 4 - 0.5) * w * 0.8, y - Math.sin((i / 4) * Math.PI) * w * 0.12, w * 0.17));
  shape(ctx, p.simplify(), { fill: '#f4f1ea', shadow: '#d7d9e6', depth: w * 0.035, lightDir: [0, -1], width: 3 });
}

// The house's stucco side wall with its tile eave, shuttered windows, a french door and bougainvillea.
function sideWall(ctx) {
  const x0 = X(0.14), x1 = X(0.86), top = Y(0.1), base = Y(0.7);
  shape(ctx, rect(x0, top, x1 - x0, base - top), { fill: '#fbf4e6', shadow: '#e8dcc4', depth: 10, width: 4 });
  shape(ctx, poly([[x0 - 40, top + 10], [x1 + 40, top + 10], [x1 + 10, top - 50], [x0 - 10, top - 50]]), { fill: '#c86a44', shadow: '#a04e30', depth: 8, lightDir: [0, -1], width: 4 });
  ctx.strokeStyle = 'rgba(90,30,20,.4)'; ctx.lineWidth = 3;
  for (let x = x0 - 20; x < x1 + 30; x += 26) { ctx.beginPath(); ctx.moveTo(x, top + 8); ctx.lineTo(x + 8, top - 46); ctx.stroke(); }
  for (const f of [0.2, 0.3, 0.7, 0.8]) {
    const wx = X(f) - 70, wy = Y(0.2);
    shape(ctx, rect(wx - 40, wy, 40, 200, 3), { fill: '#2f8c9a', shadow: '#1f6a76', depth: 4, width: 3 });
    shape(ctx, rect(wx + 140, wy, 40, 200, 3), { fill: '#2f8c9a', shadow: '#1f6a76', depth: 4, width: 3 });
    shape(ctx, rect(wx, wy, 140, 200, 6), { fill: '#9fd0ee', shadow: '#6fa8cc', highlight: true, depth: 6, width: 4 });
    kit.inkLine(ctx, [[wx + 70, wy], [wx + 70, wy + 200]], '#f6efe0', 6, C.ink, 2);
    kit.inkLine(ctx, [[wx, wy + 100], [wx + 140, wy + 100]], '#f6efe0', 6, C.ink, 2);
    shape(ctx, rect(wx - 14, wy + 200, 168, 20, 4), { fill: '#f6efe0', shadow: '#d8ccbc', depth: 3, width: 3 });
  }
  // bougainvillea cascading from the eave over the middle of the wall: leaves first, then the blossoms
  const rnd = kit.seeded('garden-bougainvillea');
  for (const [colours, n, r0, r1] of [[['#3d8a3a', '#2f6a3a', '#4f9a45'], 220, 8, 16], [['#e0408a', '#f06aa6', '#c8287a', '#ff8fb8'], 420, 5, 11]]) {
    for (let i = 0; i < n; i++) {
      const u = rnd.range(-1, 1), reach = Y(0.28) * (1 - 0.8 * Math.abs(u)) * rnd.next() ** 1.6;
      ctx.fillStyle = rnd.pick(colours);
      ctx.beginPath(); ctx.arc(X(0.5) + u * X(0.17), top + 6 + reach, rnd.range(r0, r1), 0, Math.PI * 2); ctx.fill();
    }
  }
}

// The three-tier fountain: wide basin on the lawn, two bowls, the spout's top on its point.
function fountain(ctx) {
  const fx = X(GARDEN.fountain.x), top = Y(GARDEN.fountain.y), foot = Y(0.8);
  const stone = '#e6dccb', deep = '#b9ab9a';
  shape(ctx, rect(fx - 260, foot - 110, 520, 110, 20), { fill: stone, shadow: deep, highlight: true, depth: 10, width: 4 });
  shape(ctx, ellipse(fx, foot - 110, 260, 30), { fill: '#3fb7e0', shadow: '#1f8fc0', depth: 6, lightDir: [0, -1], width: 4 });
  shape(ctx, rect(fx - 40, Y(0.56), 80, foot - 110 - Y(0.56), 10), { fill: stone, shadow: deep, highlight: true, depth: 8, width: 4 });
  bowl(ctx, fx, Y(0.56), 180, stone, deep);
  shape(ctx, rect(fx - 24, Y(0.46), 48, Y(0.56) - Y(0.46), 8), { fill: stone, shadow: deep, highlight: true, depth: 6, width: 4 });
  bowl(ctx, fx, Y(0.46), 100, stone, deep);
  shape(ctx, poly([[fx - 14, Y(0.46)], [fx + 14, Y(0.46)], [fx + 8, top + 14], [fx, top], [fx - 8, top + 14]], 0.5), { fill: stone, shadow: deep, depth: 4, width: 3 });
  // water falling from the bowls' lips
  ctx.strokeStyle = 'rgba(200,240,255,.85)'; ctx.lineWidth = 6;
  for (const [r, y0, y1] of [[100, Y(0.46) + 24, Y(0.56) - 8], [180, Y(0.56) + 30, foot - 118]]) {
    for (const s of [-1, 1]) {
      ctx.beginPath(); ctx.moveTo(fx + s * r, y0); ctx.quadraticCurveTo(fx + s * (r + 20), (y0 + y1) / 2, fx + s * (r + 14), y1); ctx.stroke();
    }
  }
  ctx.fillStyle = '#bfeaff';
  ctx.beginPath(); ctx.arc(fx, top, 9, 0, Math.PI * 2); ctx.fill();
  kit.glow(ctx, fx, top, 40, '#ffffff', 0.5);
}

function bowl(ctx, x, y, r, stone, deep) {
  shape(ctx, poly([[x - r, y], [x + r, y], [x + r * 0.55, y + r * 0.32], [x - r * 0.55, y + r * 0.32]], 0.4), { fill: stone, shadow: deep, highlight: true, depth: 6, width: 4 });
  shape(ctx, ellipse(x, y, r, r * 0.12), { fill: '#3fb7e0', shadow: '#1f8fc0', depth: 3, lightDir: [0, -1], width: 3 });
}

// A lantern on a post: the lamp's middle at (x, y), the post down to `foot`.
function lantern(ctx, x, y, foot) {
  kit.glow(ctx, x, y, 90, '#ffd98a', 0.55);
  kit.inkLine(ctx, [[x, y + 40], [x, foot]], '#2f3442', 14, C.ink, 3);
  shape(ctx, rect(x - 26, foot - 16, 52, 18, 4), { fill: '#2f3442', shadow: false, width: 3 });
  shape(ctx, poly([[x - 28, y - 34], [x + 28, y - 34], [x + 22, y + 36], [x - 22, y + 36]], 0.2), { fill: '#ffe6a0', shadow: '#f0b050', depth: 6, width: 4 });
  kit.inkLine(ctx, [[x, y - 34], [x, y + 36]], '#2f3442', 4, C.ink, 1.5);
  shape(ctx, poly([[x - 38, y - 34], [x + 38, y - 34], [x, y - 64]]), { fill: '#2f3442', shadow: false, width: 3 });
  shape(ctx, ellipse(x, y, 10), { fill: '#fff6d0', shadow: false, outline: false });
}

// The path: warm pavers between edge stones; its middle is the walking line.
function path(ctx) {
  const y0 = Y(GARDEN.path[0]), y1 = Y(GARDEN.path[1]);
  const rnd = kit.seeded('garden-path');
  ctx.fillStyle = '#e2cfae'; ctx.fillRect(0, y0, W, y1 - y0);
  for (let row = 0, y = y0 + 8; y < y1 - 8; row++, y += 26) {
    for (let x = row % 2 ? -30 : 0; x < W; x += 60) {
      ctx.fillStyle = kit.mix('#e8d6b4', rnd.chance(0.5) ? '#ffffff' : '#c8a878', rnd.range(0, 0.3));
      ctx.fillRect(x + 2, y + 2, 56, 22);
    }
  }
  shape(ctx, rect(-10, y0 - 4, W + 20, 14, 4), { fill: '#d8ccbc', shadow: '#b9ab9a', depth: 3, lightDir: [0, -1], width: 3 });
  shape(ctx, rect(-10, y1 - 8, W + 20, 14, 4), { fill: '#d8ccbc', shadow: '#b9ab9a', depth: 3, lightDir: [0, -1], width: 3 });
}

// The ends: the side gate's pillar at the left, the bright way into the back yard at the right.
function ends(ctx) {
  shape(ctx, rect(X(0.015), Y(0.3), 70, Y(GARDEN.path[0]) - Y(0.3), 6), { fill: '#f3e6cc', shadow: '#d8c6a2', highlight: true, depth: 8, width: 4 });
  shape(ctx, ellipse(X(0.015) + 35, Y(0.29), 26), { fill: '#f7ecd6', shadow: '#d8c6a2', depth: 4, width: 3 });
  for (let k = 0; k < 5; k++) kit.inkLine(ctx, [[X(0.015) + 80 + k * 22, Y(0.4)], [X(0.015) + 80 + k * 22, Y(0.88)]], '#1d1a1c', 6, C.ink, 1.5);
  const g = ctx.createLinearGradient(X(0.93), 0, W, 0);
  g.addColorStop(0, 'rgba(255,244,200,0)'); g.addColorStop(1, 'rgba(255,244,200,.55)');
  ctx.fillStyle = g; ctx.fillRect(X(0.93), 0, W - X(0.93), Y(GARDEN.path[1]));
  shape(ctx, rect(X(0.965), Y(0.62), X(0.035) + 10, Y(0.08), 4), { fill: '#54d2ec', shadow: '#2bb3d8', depth: 4, width: 3 });
}
