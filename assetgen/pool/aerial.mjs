// The family's house in Florida seen from straight above, street at the bottom and the back yard at the
// top: the street and front gate, the drive round the fountain, the hipped tile roof, the back terrace,
// and the pool deck with its pool, waterfall wall, loungers, umbrellas, cabanas and palms.
import * as kit from '../kit/index.mjs';
import { AERIAL } from './points.mjs';
import { shrub, flowerBed, palmTop, umbrellaTop, loungerTop, slabs, lawn, C } from './pieces.mjs';

const { shape, rect, ellipse, poly } = kit;
const W = AERIAL.width, H = AERIAL.height;
const X = (f) => f * W, Y = (f) => f * H;

export function aerial() {
  const { canvas, ctx } = kit.makeCanvas(W, H);
  lawn(ctx, 0, 0, W, H, 'aerial-lawn', '#6cb552', 40);
  street(ctx);
  frontGarden(ctx);
  sidePaths(ctx);
  backYard(ctx);
  house(ctx);
  // warm afternoon light over everything
  const g = ctx.createLinearGradient(0, 0, W, H);
  g.addColorStop(0, 'rgba(255,236,190,.10)'); g.addColorStop(1, 'rgba(255,190,120,.06)');
  ctx.fillStyle = g; ctx.fillRect(0, 0, W, H);
  return canvas;
}

function street(ctx) {
  const side = Y(0.885), curb = Y(0.91);
  slabs(ctx, 0, side, W, curb - side, 60, 'aerial-walk', '#e6e1d6');
  shape(ctx, rect(-10, curb, W + 20, H - curb + 10), { fill: '#6a6d76', shadow: false, width: 4 });
  ctx.fillStyle = '#d9d6cc'; ctx.fillRect(0, curb, W, 10);
  ctx.fillStyle = '#f2d24a';
  for (let x = 20; x < W; x += 160) ctx.fillRect(x, Y(0.955) - 5, 90, 10);
  const rnd = kit.seeded('aerial-asphalt');
  ctx.fillStyle = 'rgba(0,0,0,.08)';
  for (let i = 0; i < 900; i++) ctx.fillRect(rnd.range(0, W), rnd.range(curb + 10, H), 3, 3);
  // a parked car by the curb
  shape(ctx, rect(X(0.16), Y(0.93), 260, 110, 40), { fill: '#d4453a', shadow: '#9c2c26', highlight: true, depth: 8, width: 4 });
  shape(ctx, rect(X(0.16) + 70, Y(0.93) + 14, 120, 82, 16), { fill: '#2f3a52', shadow: false, width: 3 });
}

function frontGarden(ctx) {
  const wallY = Y(AERIAL.gate[1]), gateX = X(AERIAL.gate[0]), gateW = 200;
  // the drive from the gate to the court round the fountain
  const [fx, fy] = [X(AERIAL.fountain[0]), Y(AERIAL.fountain[1])];
  ctx.save();
  const drive = kit.newPath();
  drive.addPath(rect(gateX - 90, fy, 180, wallY - fy + 10));
  drive.addPath(ellipse(fx, fy, 290, 240));
  drive.addPath(rect(X(0.36), Y(0.555), X(0.28), fy - Y(0.555)));
  ctx.clip(drive.simplify());
  slabs(ctx, 0, Y(0.5), W, wallY - Y(0.5) + 20, 44, 'aerial-drive', '#e8cfa6');
  ctx.restore();
  kit.strokePath(ctx, drive.simplify(), C.ink, 4);
  // the lawn island with the fountain
  shape(ctx, ellipse(fx, fy, 170, 140), { fill: '#6fbf5a', shadow: '#4a9a44', depth: 6, width: 4 });
  flowerBed(ctx, fx - 150, fy - 120, 300, 240, 90, 'aerial-island', 7);
  shape(ctx, ellipse(fx, fy, 96), { fill: '#d8ccbc', shadow: '#b9ab9a', depth: 6, width: 4 });
  shape(ctx, ellipse(fx, fy, 80), { fill: '#3fb7e0', shadow: '#1f8fc0', depth: 8, width: 3 });
  ctx.strokeStyle = 'rgba(255,255,255,.6)'; ctx.lineWidth = 3;
  for (const r of [30, 50, 68]) { ctx.beginPath(); ctx.arc(fx, fy, r, 0, Math.PI * 2); ctx.stroke(); }
  shape(ctx, ellipse(fx, fy, 24), { fill: '#efe6d6', shadow: '#c9bba6', depth: 4, width: 3 });
  shape(ctx, ellipse(fx, fy, 9), { fill: '#bfeaff', shadow: false, width: 2 });
  // the front wall with its pillars, and the iron gate
  for (const [x0, x1] of [[-10, gateX - gateW / 2], [gateX + gateW / 2, W + 10]]) {
    shape(ctx, rect(x0, wallY - 12, x1 - x0, 24), { fill: '#f3e6cc', shadow: '#d8c6a2', depth: 4, width: 4 });
    for (let x = x0 + 140; x < x1 - 40; x += 220) shrub(ctx, x, wallY - 60, 38, `aerial-hedge-${x}`);
  }
  for (const x of [gateX - gateW / 2, gateX + gateW / 2]) shape(ctx, rect(x - 22, wallY - 22, 44, 44, 4), { fill: '#f7ecd6', shadow: '#d8c6a2', highlight: true, depth: 5, width: 4 });
  ctx.fillStyle = '#1d1a1c';
  ctx.fillRect(gateX - gateW / 2 + 22, wallY - 6, gateW - 44, 12);
  ctx.fillStyle = '#d4a017';
  for (let x = gateX - gateW / 2 + 30; x < gateX + gateW / 2 - 22; x += 16) ctx.fillRect(x, wallY - 3, 5, 6);
  // palms and beds either side of the drive
  for (const [x, y, r] of [[0.2, 0.72, 120], [0.8, 0.72, 120], [0.1, 0.62, 100], [0.9, 0.62, 100]]) palmTop(ctx, X(x), Y(y), r, `aerial-front-palm-${x}-${y}`);
  flowerBed(ctx, X(0.05), Y(0.79), X(0.3), 60, 120, 'aerial-bed-l');
  flowerBed(ctx, X(0.65), Y(0.79), X(0.3), 60, 120, 'aerial-bed-r');
}

// The garden paths round both sides of the house, with lanterns.
function sidePaths(ctx) {
  for (const [x0, seed] of [[X(0.14), 'l'], [X(0.8), 'r']]) {
    slabs(ctx, x0, Y(0.2), 90, Y(0.63) - Y(0.2), 30, `aerial-side-${seed}`, '#e2cfae');
    ctx.strokeStyle = C.ink; ctx.lineWidth = 3; ctx.strokeRect(x0, Y(0.2), 90, Y(0.63) - Y(0.2));
    for (let y = Y(0.26); y < Y(0.6); y += 170) {
      kit.glow(ctx, x0 - 16, y, 40, '#ffe6a0', 0.6);
      shape(ctx, rect(x0 - 26, y - 10, 20, 20, 4), { fill: '#2f3442', shadow: false, width: 2 });
      shape(ctx, ellipse(x0 - 16, y, 6), { fill: '#ffe6a0', shadow: false, width: 1.5 });
      shrub(ctx, x0 + 130, y + 80, 34, `aerial-side-shrub-${seed}-${y}`);
    }
  }
}

function backYard(ctx) {
  const { pool } = AERIAL;
  // the deck round the pool and across the back of the house
  slabs(ctx, X(0.1), Y(0.045), X(0.8), Y(0.205) - Y(0.045), 48, 'aerial-deck');
  ctx.strokeStyle = C.ink; ctx.lineWidth = 4; ctx.strokeRect(X(0.1), Y(0.045), X(0.8), Y(0.205) - Y(0.045));
  // the pool, coping, inner tile band and light on the water
  const px = X(pool.x0), py = Y(pool.y0), pw = X(pool.x1) - px, ph = Y(pool.y1) - py;
  shape(ctx, rect(px - 16, py - 16, pw + 32, ph + 32, 6), { fill: '#f6eee2', shadow: '#d8ccbc', depth: 4, width: 4 });
  const water = ctx.createLinearGradient(px, py, px + pw, py + ph);
  water.addColorStop(0, '#1f9fc8'); water.addColorStop(1, '#54d2ec');
  shape(ctx, rect(px, py, pw, ph, 4), { fill: '#2bb3d8', shadow: false, width: 3 });
  ctx.fillStyle = water; ctx.fillRect(px + 10, py + 10, pw - 20, ph - 20);
  ctx.strokeStyle = 'rgba(20,90,130,.5)'; ctx.lineWidth = 4; ctx.strokeRect(px + 6, py + 6, pw - 12, ph - 12);
  const rnd = kit.seeded('aerial-caustics');
  ctx.strokeStyle = 'rgba(255,255,255,.45)'; ctx.lineWidth = 3;
  for (let i = 0; i < 60; i++) {
    const x = px + rnd.range(20, pw - 50), y = py + rnd.range(16, ph - 16);
    ctx.beginPath(); ctx.moveTo(x, y); ctx.quadraticCurveTo(x + 14, y - 8, x + 30, y + rnd.range(-4, 4)); ctx.stroke();
  }
  // swim rings floating
  for (const [fx, fy, col] of [[0.3, 0.12, '#ff5fa2'], [0.41, 0.14, '#ffd21f'], [0.5, 0.115, '#2f8cff']]) {
    shape(ctx, ellipse(X(fx), Y(fy), 26), { fill: col, shadow: kit.shade(col, 0.2), highlight: true, depth: 4, width: 3 });
    shape(ctx, ellipse(X(fx), Y(fy), 11), { fill: '#3fb7e0', shadow: false, width: 2 });
  }
  // the stone waterfall wall at the pool's right end
  shape(ctx, rect(X(pool.x1) + 16, py - 30, 46, ph + 60, 6), { fill: '#9c8a74', shadow: '#6f604e', highlight: true, depth: 6, width: 4 });
  ctx.fillStyle = 'rgba(230,250,255,.8)'; ctx.fillRect(X(pool.x1) - 4, py + 8, 20, ph - 16);
  // loungers along the far side, umbrellas between them
  const towels = ['#ff6f91', '#2f8cff', '#ffd23f', '#28c98a', '#ff9a1f'];
  for (let i = 0; i < 5; i++) loungerTop(ctx, X(0.25) + i * 110, Y(0.068), 130, 1, towels[i]);
  for (const x of [0.22, 0.55]) umbrellaTop(ctx, X(x), Y(0.07), 70);
  umbrellaTop(ctx, X(0.74), Y(0.1), 90, '#f6efe0', '#e8512a');
  // a cabana at each back corner
  for (const x of [0.13, 0.8]) {
    shape(ctx, rect(X(x), Y(0.05), 150, 150, 8), { fill: '#f6efe0', shadow: '#d8ccbc', highlight: true, depth: 6, width: 4 });
    ctx.fillStyle = 'rgba(47,140,154,.8)';
    for (let k = 0; k < 150; k += 30) ctx.fillRect(X(x) + k + 4, Y(0.05) + 4, 14, 142);
    kit.strokePath(ctx, poly([[X(x), Y(0.05)], [X(x) + 150, Y(0.05) + 150]]), 'rgba(43,29,46,.5)', 2);
    kit.strokePath(ctx, poly([[X(x) + 150, Y(0.05)], [X(x), Y(0.05) + 150]]), 'rgba(43,29,46,.5)', 2);
  }
  // palms and a hedge round the back
  for (const [x, y] of [[0.06, 0.03], [0.94, 0.03], [0.06, 0.18], [0.94, 0.18], [0.5, 0.02]]) palmTop(ctx, X(x), Y(y), 110, `aerial-back-palm-${x}-${y}`);
  for (let x = 60; x < W; x += 150) shrub(ctx, x, 22, 40, `aerial-back-hedge-${x}`, '#3f8a3e');
  // the terrace behind the house with a table and chairs
  shape(ctx, ellipse(X(0.36), Y(0.225), 60), { fill: '#f4f1ea', shadow: '#cfc6b6', depth: 4, width: 3 });
  for (let k = 0; k < 6; k++) {
    const a = (k / 6) * Math.PI * 2;
    shape(ctx, rect(X(0.36) + Math.cos(a) * 86 - 16, Y(0.225) + Math.sin(a) * 86 - 16, 32, 32, 6), { fill: '#9a6238', shadow: '#6b3f22', depth: 3, width: 2.5 });
  }
  shrub(ctx, X(0.66), Y(0.225), 40, 'aerial-terrace-pot', '#5faa48');
}

// The hipped roof: four tiled faces meeting at a ridge, the front porch, chimney and vents.
function house(ctx) {
  const h = AERIAL.house, x0 = X(h.x0), x1 = X(h.x1), y0 = Y(h.y0), y1 = Y(h.y1);
  const cx = (x0 + x1) / 2, cy = Y(AERIAL.roof[1]), inset = (y1 - y0) / 2 - 10;
  ctx.save(); ctx.globalAlpha = 0.28; ctx.fillStyle = '#1c2a14';
  ctx.fillRect(x0 + 40, y0 + 40, x1 - x0, y1 - y0); ctx.restore();
  // the porch in front
  shape(ctx, rect(cx - 150, y1 - 10, 300, 110, 6), { fill: '#f6efe0', shadow: '#d8ccbc', highlight: true, depth: 6, width: 4 });
  const r0 = [cx - (x1 - x0) / 2 + inset, cy], r1 = [cx + (x1 - x0) / 2 - inset, cy];
  const faces = [
    { pts: [[x0, y0], [x1, y0], r1, r0], fill: '#d97a50' },   // back face (lit)
    { pts: [[x0, y1], [x1, y1], r1, r0], fill: '#b85c38' },   // front face (shade)
    { pts: [[x0, y0], r0, [x0, y1]], fill: '#e08a5c' },       // left face (lit)
    { pts: [[x1, y0], r1, [x1, y1]], fill: '#a85232' },       // right face (shade)
  ];
  for (const f of faces) {
    const p = poly(f.pts);
    shape(ctx, p, { fill: f.fill, shadow: false, width: 4 });
    ctx.save(); ctx.clip(p);
    ctx.strokeStyle = 'rgba(90,30,20,.35)'; ctx.lineWidth = 2.5;
    for (let k = 0; k < 2400; k += 22) {
      ctx.beginPath();
      if (f.pts.length === 4) { ctx.moveTo(x0, y0 + k); ctx.lineTo(x1, y0 + k); } else { ctx.moveTo(x0 + k - 1200, y0); ctx.lineTo(x0 + k - 1200, y1); }
      ctx.stroke();
    }
    ctx.restore();
  }
  kit.inkLine(ctx, [r0, r1], '#f0a070', 8, C.ink, 3);
  for (const c of [[x0, y0], [x1, y0], [x0, y1], [x1, y1]]) kit.inkLine(ctx, [c, c[0] < cx ? r0 : r1], '#f0a070', 6, C.ink, 2);
  shape(ctx, rect(x1 - 170, y0 + 70, 60, 70, 4), { fill: '#f3e6cc', shadow: '#d8c6a2', highlight: true, depth: 6, width: 4 });
  shape(ctx, rect(x1 - 160, y0 + 80, 40, 50, 2), { fill: '#3a2e2e', shadow: false, width: 2 });
  // solar panels on the back face and a skylight on the left face
  for (let k = 0; k < 4; k++) shape(ctx, rect(cx - 230 + k * 120, y0 + 60, 100, 70, 3), { fill: '#2f4f8a', shadow: '#1f3f80', highlight: true, depth: 4, width: 3 });
  shape(ctx, rect(x0 + 60, cy - 40, 70, 80, 4), { fill: '#9fd0ee', shadow: '#5f9fc8', highlight: true, depth: 5, width: 3 });
}
