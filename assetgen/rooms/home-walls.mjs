// The back walls of the rooms of the house that no level pipe reaches: the kitchen, the living room, the
// cellar, the roof at night, the toy room, coin heaven, the workshop, the snowy back yard, the dollhouse,
// the treasure room and the inside of the cookie jar.
import * as kit from '../kit/index.mjs';
import { stars, hills, cloud, pineTree, house, smallMenorah } from '../backdrops/scenery.mjs';
import * as I from './interior.mjs';
import * as T from './props.mjs';
import { start } from './level-walls.mjs';

const { PALETTE: C, rect, poly, ellipse, shape, inkLine, glow, shade } = kit;

export function kitchen(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  I.wall(ctx, w, fy, '#fff1d6', '#ffd9a8');
  ctx.save(); ctx.strokeStyle = 'rgba(160,90,60,0.18)'; ctx.lineWidth = 2;
  for (let y = fy - 330; y < fy - 130; y += 30) for (let x = 0; x < w; x += 30) ctx.strokeRect(x, y, 30, 30);
  ctx.restore();
  for (let x = 40; x < w; x += 520) {
    for (let k = 0; k < 3; k++) shape(ctx, rect(x + k * 120, 60, 112, 150, 4), { fill: '#c94f4f', shadow: '#a83a3a', highlight: true, depth: 5, width: 3 });
    shape(ctx, rect(x, fy - 130, 360, 130, 4), { fill: '#c94f4f', shadow: '#a83a3a', highlight: true, depth: 5, width: 3 });
    shape(ctx, rect(x - 10, fy - 140, 380, 18, 3), { fill: '#e9e2d0', shadow: '#c8bea8', depth: 3, width: 3 });
    for (let k = 0; k < 3; k++) shape(ctx, ellipse(x + 60 + k * 120, fy - 70, 8), { fill: C.gold, shadow: C.goldDeep, depth: 2, width: 2 });
    T.barrel(ctx, x + 440, fy, 60, 80);
  }
  I.windowView(ctx, 860, 120, 220, 200, { curtain: '#e8a040', seed: 'kitchen-w' });
  for (let k = 0; k < 4; k++) shape(ctx, ellipse(1500 + k * 50, fy - 210, 22, 10), { fill: '#b87333', shadow: '#6a3a1a', depth: 3, width: 2 });
  I.checkerFloor(ctx, w, fy, h, '#e9e2d0', '#c94f4f');
  I.warmth(ctx, w, h);
  return canvas;
}

export function living(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  I.wall(ctx, w, fy, '#2e5a4a', '#1d3d32');
  I.motif(ctx, w, 0, fy - 140, C.gold, { every: 70, size: 8, alpha: 0.14 });
  I.wainscot(ctx, w, fy - 140, fy, '#7d4b26', { panel: 170 });
  for (let x = 60; x < w; x += 640) {
    for (let k = 0; k < 4; k++) { I.shelf(ctx, x, 160 + k * 95, 300, C.woodDeep); I.books(ctx, x + 12, 158 + k * 95, 280, { seed: `living-${x}-${k}` }); }
    shape(ctx, rect(x + 360, fy - 250, 220, 250, 6), { fill: C.stone, shadow: C.stoneDeep, highlight: true, depth: 6, width: 3 });
    shape(ctx, rect(x + 400, fy - 150, 140, 150, 60), { fill: '#2a1a14', shadow: false, width: 3 });
    for (const dx of [-30, 0, 30]) kit.flame(ctx, x + 470 + dx, fy - 16, 50 - Math.abs(dx), { width: 2 });
    glow(ctx, x + 470, fy - 50, 160, '#ffb050', 0.5);
    shape(ctx, rect(x + 340, fy - 262, 260, 18, 4), { fill: C.woodLight, shadow: C.wood, depth: 3, width: 3 });
    smallMenorah(ctx, x + 470, fy - 262, 120);
  }
  I.rug(ctx, w * 0.5, fy + 10, 600, 80, '#8e3b3b');
  I.planks(ctx, w, fy, h, '#a0663a', { seed: 'living' });
  I.warmth(ctx, w, h, { alpha: 0.2 });
  return canvas;
}

export function cellar(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  I.wall(ctx, w, fy, '#3a3028', '#2a2018');
  ctx.save();
  const r = kit.seeded('cellar');
  for (let y = 0, row = 0; y < fy; y += 46, row++) {
    for (let x = (row % 2) * -50; x < w; x += 100) {
      const col = kit.mix('#6a5c4c', '#4a4034', r.next());
      shape(ctx, rect(x + 3, y + 3, 94, 40, 8), { fill: col, shadow: shade(col, 0.25), depth: 3, width: 2 });
    }
  }
  ctx.restore();
  for (let x = 100; x < w; x += 420) {
    inkLine(ctx, [[x, 0], [x, 140]], '#222', 2, C.ink, 0);
    glow(ctx, x, 150, 220, '#ffe9a0', 0.55);
    shape(ctx, ellipse(x, 150, 12, 15), { fill: '#fff4c0', shadow: '#f0c060', depth: 2, width: 2 });
    T.barrel(ctx, x + 120, fy, 110, 140);
    T.barrel(ctx, x + 240, fy, 100, 130);
    I.shelf(ctx, x - 80, fy - 300, 200, C.woodDeep);
    for (let k = 0; k < 5; k++) shape(ctx, rect(x - 66 + k * 36, fy - 336, 24, 34, 4), { fill: 'rgba(200,230,255,0.75)', shadow: false, width: 2 });
  }
  ctx.save(); ctx.strokeStyle = 'rgba(230,230,230,0.35)'; ctx.lineWidth = 1.5;
  for (const [cx, cy] of [[0, 0], [w, 0]]) for (let k = 1; k < 5; k++) { ctx.beginPath(); ctx.arc(cx, cy, k * 30, 0, Math.PI * 2); ctx.stroke(); }
  ctx.restore();
  I.checkerFloor(ctx, w, fy, h, '#54463a', '#4a3e32');
  I.warmth(ctx, w, h, { alpha: 0.12, vignette: 0.4 });
  return canvas;
}

export function roof(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  kit.fillVertical(ctx, w, h, [[0, '#0b1033'], [0.7, '#2b2f6b'], [1, '#4a3a7a']]);
  stars(ctx, w, h, 160, { seed: 'roof', maxY: 0.7 });
  shape(ctx, ellipse(w * 0.72, 110, 46), { fill: C.moon, shadow: '#e8d8a0', highlight: true, depth: 6, width: 3 });
  glow(ctx, w * 0.72, 110, 180, '#fff4c8', 0.35);
  for (let i = 0; i < 8; i++) house(ctx, i * 250 - 40, fy - 20, 220, 200 + (i % 3) * 40, { wall: '#2a2a4a', roof: 'gable', roofColour: '#3a2a3a', floors: 2, cols: 2, lit: 0.7, seed: `roof-h-${i}`, width: 3 });
  shape(ctx, rect(-10, fy - 30, w + 20, h - fy + 40), { fill: '#7a3b33', shadow: '#5e2a24', depth: 6, lightDir: [0, -1], width: 3 });
  for (let x = 0; x < w; x += 44) inkLine(ctx, [[x, fy - 28], [x + 10, h]], '#5e2a24', 3, C.ink, 0);
  I.warmth(ctx, w, h, { alpha: 0.05, vignette: 0.3 });
  return canvas;
}

export function toys(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  I.wall(ctx, w, fy, '#ffe6f2', '#d8ecff');
  I.motif(ctx, w, 0, fy, '#ffb0d0', { every: 80, size: 9, alpha: 0.3 });
  const r = kit.seeded('toys');
  for (let x = 60; x < w; x += 480) {
    I.shelf(ctx, x, fy - 300, 360, '#ffd34d');
    T.teddy(ctx, x + 60, fy - 302, 50, '#e8c090');
    T.dreidel(ctx, x + 150, fy - 302, 44, C.blue);
    T.ball(ctx, x + 230, fy - 302, 22, C.red);
    T.block(ctx, x + 300, fy - 302, 36, C.green);
    T.toyTrain(ctx, x + 20, fy - 2, 46);
    T.giftBox(ctx, x + 260, fy - 2, 60, 50, r.pick([C.pink, C.teal, C.orange]));
  }
  for (let x = 300; x < w; x += 480) I.windowView(ctx, x, 80, 150, 180, { curtain: '#7ec8e3', seed: `toys-${x}` });
  I.planks(ctx, w, fy, h, '#7ec8e3', { seed: 'toys' });
  I.warmth(ctx, w, h, { alpha: 0.08, vignette: 0.18 });
  return canvas;
}

export function clouds(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  kit.fillVertical(ctx, w, h, [[0, '#ffd76a'], [0.6, '#fff0c0'], [1, '#fff6d8']]);
  ctx.save(); ctx.globalCompositeOperation = 'lighter';
  for (let k = 0; k < 14; k++) {
    const a = Math.PI / 2 + (k - 6.5) * 0.18, ray = (d) => [w / 2 + Math.cos(a + d) * 2000, -40 + Math.sin(a + d) * 2000];
    ctx.fillStyle = 'rgba(255,250,220,0.12)';
    ctx.beginPath(); ctx.moveTo(w / 2, -40); ctx.lineTo(...ray(-0.04)); ctx.lineTo(...ray(0.04)); ctx.closePath(); ctx.fill();
  }
  ctx.restore();
  for (let i = 0; i < 9; i++) cloud(ctx, 120 + i * 230, 150 + (i % 3) * 110, 280, { seed: `heaven-${i}`, fill: '#ffffff', shadow: '#f0dca0', width: 3 });
  for (let i = 0; i < 30; i++) { const rr = kit.seeded(`coin-${i}`); T.coinPile(ctx, rr.range(0, w), rr.range(80, fy - 80), 26, { seed: `c-${i}` }); }
  for (let i = 0; i < 12; i++) cloud(ctx, i * 180, fy + 20, 320, { seed: `heaven-floor-${i}`, fill: '#ffffff', shadow: '#e6eef8', width: 3 });
  return canvas;
}

export function workshop(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  I.wall(ctx, w, fy, '#6a5238', '#4a3a26');
  for (let x = 0; x < w; x += 48) inkLine(ctx, [[x, 0], [x, fy]], '#4a3a26', 3, C.ink, 0);
  for (let x = 60; x < w; x += 560) {
    shape(ctx, rect(x, 90, 360, 230, 4), { fill: '#b8956a', shadow: '#8a6a44', depth: 4, width: 3 });
    ctx.fillStyle = 'rgba(60,40,20,0.45)';
    for (let yy = 110; yy < 310; yy += 24) for (let xx = x + 16; xx < x + 350; xx += 24) { ctx.beginPath(); ctx.arc(xx, yy, 3, 0, 7); ctx.fill(); }
    ['saw', 'hammer', 'screwdriver', 'saw', 'hammer'].forEach((k, i) => T.hangingTool(ctx, x + 40 + i * 70, 130, k, 120));
    shape(ctx, rect(x - 20, fy - 120, 420, 26, 4), { fill: '#b8956a', shadow: '#7a5e3c', highlight: true, depth: 4, width: 3 });
    for (const lx of [x, x + 360]) shape(ctx, rect(lx, fy - 96, 22, 96, 2), { fill: '#7a5e3c', shadow: false, width: 3 });
    T.crate(ctx, x + 460, fy, 90);
    I.hangingLamp(ctx, x + 200, 30, 50, '#5a6a5a');
  }
  I.planks(ctx, w, fy, h, '#9a7a52', { seed: 'workshop' });
  I.warmth(ctx, w, h, { alpha: 0.2 });
  return canvas;
}

export function backyard(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  kit.fillVertical(ctx, w, h, [[0, '#1a2350'], [0.75, '#45508f'], [1, '#8a90c0']]);
  stars(ctx, w, h, 110, { seed: 'backyard', maxY: 0.6 });
  hills(ctx, w, fy - 140, 26, '#dfe8f5', { seed: 'by-far', bottom: h, width: 3, bumps: 3 });
  for (let i = 0; i < 7; i++) pineTree(ctx, 120 + i * 290, fy - 40, 240, { snow: true, width: 3 });
  for (let x = -20; x < w; x += 46) shape(ctx, poly([[x, fy - 10], [x + 36, fy - 10], [x + 36, fy - 110], [x + 18, fy - 130], [x, fy - 110]]), { fill: '#8a6a4a', shadow: '#6b4a2a', depth: 3, width: 2.5 });
  inkLine(ctx, [[-10, fy - 80], [w + 10, fy - 80]], '#8a6a4a', 10, C.ink, 2);
  for (const x of [400, 1300]) {
    for (const [dy, r] of [[18, 40], [70, 30], [112, 22]]) shape(ctx, ellipse(x, fy - dy, r), { fill: C.snow, shadow: C.snowShade, highlight: true, depth: 5, width: 3 });
    shape(ctx, poly([[x, fy - 112], [x + 30, fy - 108], [x, fy - 104]]), { fill: C.orange, shadow: false, width: 1.5 });
  }
  shape(ctx, rect(-10, fy - 12, w + 20, h - fy + 20, 8), { fill: C.snow, shadow: C.snowShade, depth: 6, lightDir: [0, -1], width: 3 });
  const r = kit.seeded('backyard-snow');
  ctx.fillStyle = '#ffffff';
  for (let i = 0; i < 160; i++) { ctx.globalAlpha = r.range(0.4, 1); ctx.beginPath(); ctx.arc(r.range(0, w), r.range(0, fy), r.range(1.2, 3.2), 0, 7); ctx.fill(); }
  ctx.globalAlpha = 1;
  return canvas;
}

export function dollhouse(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  I.wall(ctx, w, fy, '#ffd1e8', '#ffb3d6');
  I.stripes(ctx, w, 0, fy, '#ffffff', { every: 40, width: 14, alpha: 0.25 });
  I.wainscot(ctx, w, fy - 110, fy, '#e8b88a', { panel: 140 });
  for (let x = 100; x < w; x += 460) {
    I.painting(ctx, x, 130, 140, 110, { seed: `doll-${x}`, frame: '#ffffff' });
    I.windowView(ctx, x + 220, 110, 150, 190, { curtain: '#ff9ec8', seed: `doll-w-${x}` });
    shape(ctx, rect(x - 20, fy - 90, 160, 60, 14), { fill: '#ff9ec8', shadow: '#d86a9a', highlight: true, depth: 5, width: 3 });
    shape(ctx, rect(x - 20, fy - 130, 160, 50, 14), { fill: '#ffb0d4', shadow: '#d86a9a', depth: 4, width: 3 });
  }
  I.planks(ctx, w, fy, h, '#d49a6a', { seed: 'dollhouse' });
  I.warmth(ctx, w, h, { alpha: 0.08, vignette: 0.2 });
  return canvas;
}

export function treasure(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  I.wall(ctx, w, fy, '#1a1206', '#3a2a0a');
  const r = kit.seeded('treasure');
  for (let y = 0, row = 0; y < fy; y += 56, row++) for (let x = (row % 2) * -60; x < w; x += 120) {
    const col = kit.mix('#4a3a1a', '#2a200c', r.next());
    shape(ctx, rect(x + 3, y + 3, 114, 50, 6), { fill: col, shadow: shade(col, 0.3), depth: 3, width: 2 });
  }
  for (let x = 80; x < w; x += 380) {
    T.coinPile(ctx, x + 60, fy - 6, 220, { seed: `pile-${x}` });
    T.chest(ctx, x + 260, fy - 4, 120);
    glow(ctx, x + 160, 120, 160, '#ffb040', 0.5);
    kit.flame(ctx, x + 160, 130, 40, { width: 2 });
    shape(ctx, rect(x + 146, 130, 28, 60, 4), { fill: '#5a4a3a', shadow: false, width: 2.5 });
  }
  I.checkerFloor(ctx, w, fy, h, '#6a5a3a', '#54462a');
  I.warmth(ctx, w, h, { alpha: 0.2, vignette: 0.45 });
  return canvas;
}

export function cookiejar(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  kit.fillVertical(ctx, w, h, [[0, '#e8f6ff'], [1, '#b4d8f0']]);
  for (let i = 0; i < 40; i++) { const r = kit.seeded(`jar-${i}`); T.cookie(ctx, r.range(0, w), r.range(fy - 260, fy + 40), r.range(40, 70), { seed: `ck-${i}` }); }
  ctx.save(); ctx.globalAlpha = 0.35;
  for (const x of [w * 0.12, w * 0.55, w * 0.86]) { ctx.fillStyle = '#ffffff'; ctx.beginPath(); ctx.ellipse(x, h * 0.4, 30, h * 0.42, 0.05, 0, 7); ctx.fill(); }
  ctx.restore();
  inkLine(ctx, [[-10, 30], [w + 10, 30]], '#9ac8e8', 24, '#6a98b8', 3);
  glow(ctx, w / 2, 0, 600, '#ffffff', 0.4);
  return canvas;
}
