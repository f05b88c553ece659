// The back walls of the three rooms whose shows draw the wall themselves, each framed to its points: the
// dance studio (a blank wall panel where the studio's sign is drawn), the evening playground (ground line
// and room floor) and the arena stage (LED wall, truss lamp heads, dancers' floor line and front edge).
import * as kit from '../kit/index.mjs';
import { stars, hills, house, pineTree, streetLamp } from '../backdrops/scenery.mjs';
import * as I from './interior.mjs';
import { start } from './level-walls.mjs';

const { PALETTE: C, rect, poly, ellipse, shape, inkLine, glow } = kit;

// The studio's blank panel colour: plain plaster, nothing drawn on it.
export const PANEL_FILL = '#efe2cc';
// The LED wall's glow colours (the test finds the wall by them).
export const LED = ['#3a6cff', '#b44cff'];

export function twirlan(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  I.wall(ctx, w, fy, '#3a2a40', '#241a2a');
  I.stripes(ctx, w, 0, fy, '#d8b0e0', { every: 70, width: 10, alpha: 0.1 });
  // mirrors with the barre along the lower wall, windows at the sides
  for (let x = 40; x < w; x += 330) {
    if (x + 330 > w * 0.22 && x < w * 0.74) continue;
    I.windowView(ctx, x + 70, 120, 160, 200, { night: true, curtain: '#7a3a8a', seed: `twirlan-${x}`, menorah: x < w / 2 });
  }
  for (let x = 20; x < w; x += 250) {
    const g = ctx.createLinearGradient(x, fy - 330, x + 230, fy - 20);
    g.addColorStop(0, '#cfd8ea'); g.addColorStop(0.5, '#8a98b8'); g.addColorStop(1, '#d8e0f0');
    shape(ctx, rect(x, fy - 330, 230, 310, 4), { fill: '#9aa6c4', shadow: false, width: 3 });
    ctx.fillStyle = g; ctx.fillRect(x + 6, fy - 324, 218, 298);
    inkLine(ctx, [[x + 40, fy - 300], [x + 120, fy - 220]], 'rgba(255,255,255,0.6)', 6, C.ink, 0);
  }
  inkLine(ctx, [[-10, fy - 150], [w + 10, fy - 150]], C.woodLight, 10, C.ink, 2.5);
  for (let x = 100; x < w; x += 400) inkLine(ctx, [[x, fy - 150], [x, fy - 110]], C.silverDeep, 6, C.ink, 2);
  // the blank panel: plaster framed in gold, left plain for the sign, with room round it for the sign's glow
  const p = f.panel, m = p.room, px0 = p.x0 * w - m, px1 = p.x1 * w + m, py0 = p.y0 * h - 10, py1 = p.y1 * h + m * 0.6;
  shape(ctx, rect(px0 - 14, py0 - 14, px1 - px0 + 28, py1 - py0 + 28, 8), { fill: C.gold, shadow: C.goldDeep, highlight: true, depth: 4, width: 3 });
  ctx.fillStyle = PANEL_FILL; ctx.fillRect(px0, py0, px1 - px0, py1 - py0);
  kit.strokePath(ctx, rect(px0, py0, px1 - px0, py1 - py0), C.ink, 3);
  for (const x of [px0 - 70, px1 + 70]) { glow(ctx, x, py0 + 40, 90, '#ffe0a0', 0.5); shape(ctx, ellipse(x, py0 + 30, 16, 22), { fill: '#fff0c0', shadow: '#f0c070', depth: 2, width: 2 }); }
  I.planks(ctx, w, fy, h, '#c99a62', { seed: 'twirlan' });
  I.warmth(ctx, w, h, { alpha: 0.12, vignette: 0.22 });
  // the warm wash leaves the panel plain
  ctx.fillStyle = PANEL_FILL; ctx.fillRect(px0, py0, px1 - px0, py1 - py0);
  return canvas;
}

export function swings(f) {
  const { canvas, ctx, w, h } = start(f);
  const ground = Math.round(h * f.ground), floor = Math.round(h * f.floor);
  kit.fillVertical(ctx, w, ground, [[0, '#1b1540'], [0.55, '#5a3a7a'], [0.85, '#e0806a'], [1, '#ffc080']]);
  stars(ctx, w, ground, 70, { seed: 'swings', maxY: 0.45 });
  shape(ctx, ellipse(w * 0.8, h * 0.14, 34), { fill: C.moon, shadow: '#e8d8a0', highlight: true, depth: 5, width: 3 });
  glow(ctx, w * 0.8, h * 0.14, 120, '#fff4c8', 0.4);
  hills(ctx, w, ground - 150, 30, '#3a2a5a', { seed: 'swings-far', bottom: ground, width: 3, bumps: 3 });
  for (let i = 0; i < 5; i++) house(ctx, 40 + i * 330, ground - 60, 220, 170, { wall: ['#6a4a5a', '#5a5a7a', '#7a5a4a'][i % 3], roof: 'gable', roofColour: '#3a2a3a', floors: 2, cols: 2, lit: 0.9, seed: `swings-h-${i}`, width: 3 });
  for (let x = 0; x < w; x += 210) pineTree(ctx, x + 90, ground - 30, 190, { width: 3 });
  // the lawn up to the ground line, then the playground's soft floor down to the room floor
  shape(ctx, rect(-10, ground - 70, w + 20, 72), { fill: '#3f6a44', shadow: '#2f5234', depth: 6, lightDir: [0, -1], width: 3 });
  for (const x of [w * 0.08, w * 0.92]) streetLamp(ctx, x, ground, 300, { width: 3 });
  // a slide at the left and a climbing frame at the right; the middle stays free for the swings
  const sx = w * 0.16;
  inkLine(ctx, [[sx, ground], [sx, ground - 190]], '#c84a3a', 10, C.ink, 3);
  inkLine(ctx, [[sx + 60, ground], [sx + 60, ground - 190]], '#c84a3a', 10, C.ink, 3);
  shape(ctx, rect(sx - 10, ground - 200, 80, 16, 4), { fill: '#e8c040', shadow: '#b08a20', depth: 3, width: 3 });
  shape(ctx, poly([[sx + 70, ground - 196], [sx + 90, ground - 196], [sx + 230, ground - 10], [sx + 200, ground - 10]]), { fill: '#3a8ad8', shadow: '#2a6aa8', highlight: true, depth: 4, width: 3 });
  const cx = w * 0.8;
  for (let k = 0; k < 4; k++) inkLine(ctx, [[cx - 90 + k * 60, ground], [cx - 90 + k * 60, ground - 180]], '#4a9a5a', 8, C.ink, 2.5);
  for (let k = 1; k < 4; k++) inkLine(ctx, [[cx - 96, ground - k * 55], [cx + 96, ground - k * 55]], '#e8c040', 7, C.ink, 2.5);
  ctx.fillStyle = '#7a5a4a'; ctx.fillRect(0, ground, w, floor - ground);
  kit.strokePath(ctx, rect(-4, ground, w + 8, 1), C.ink, 3);
  ctx.fillStyle = '#5a4038'; ctx.fillRect(0, floor, w, h - floor);
  kit.strokePath(ctx, rect(-4, floor, w + 8, 1), C.ink, 4);
  const r = kit.seeded('swings-bark');
  ctx.fillStyle = '#9a7a5a';
  for (let i = 0; i < 400; i++) ctx.fillRect(r.range(0, w), r.range(ground + 4, floor - 4), r.range(3, 8), 2);
  return canvas;
}

export function dancestage(f) {
  const { canvas, ctx, w, h } = start(f);
  const px = (k) => k * w, py = (k) => k * h;
  kit.fillVertical(ctx, w, h, [[0, '#140c30'], [0.6, '#1a1240'], [1, '#0a0820']]);
  // the stage's back wall and the glowing LED wall on it
  shape(ctx, rect(px(0.12), py(0.3), px(0.76), py(0.45)), { fill: '#221a3a', shadow: '#160f28', depth: 6, width: 3 });
  const led = f.led, lx0 = px(led.x0), lx1 = px(led.x1), ly0 = py(led.y0), ly1 = py(led.y1);
  const g = ctx.createLinearGradient(lx0, ly0, lx1, ly1);
  g.addColorStop(0, LED[0]); g.addColorStop(1, LED[1]);
  ctx.fillStyle = g; ctx.fillRect(lx0, ly0, lx1 - lx0, ly1 - ly0);
  ctx.save(); ctx.beginPath(); ctx.rect(lx0, ly0, lx1 - lx0, ly1 - ly0); ctx.clip();
  for (let k = 0; k < 6; k++) { ctx.strokeStyle = 'rgba(255,255,255,0.28)'; ctx.lineWidth = 10; ctx.beginPath(); ctx.arc((lx0 + lx1) / 2, ly1 + 40, 60 + k * 70, Math.PI, 0); ctx.stroke(); }
  ctx.strokeStyle = 'rgba(0,0,30,0.25)'; ctx.lineWidth = 1;
  for (let x = lx0; x < lx1; x += 8) { ctx.beginPath(); ctx.moveTo(x, ly0); ctx.lineTo(x, ly1); ctx.stroke(); }
  ctx.restore();
  kit.strokePath(ctx, rect(lx0, ly0, lx1 - lx0, ly1 - ly0), '#0a0818', 6);
  // velvet curtains at the sides
  I.drape(ctx, -20, 0, px(0.17), py(0.86), '#8a1428', { folds: 6 });
  I.drape(ctx, px(0.85), 0, px(0.17), py(0.86), '#8a1428', { folds: 6 });
  // the truss with its lamp heads pointing down at the stage
  const ly = py(f.lamps.y);
  inkLine(ctx, [[px(0.2), ly - 46], [px(0.8), ly - 46]], '#8c96a6', 10, C.ink, 2);
  inkLine(ctx, [[px(0.2), ly - 26], [px(0.8), ly - 26]], '#8c96a6', 10, C.ink, 2);
  for (let x = px(0.2); x < px(0.8); x += 26) inkLine(ctx, [[x, ly - 46], [x + 13, ly - 26]], '#6c7686', 3, C.ink, 0);
  for (const k of f.lamps.x) {
    const x = px(k);
    ctx.save(); ctx.globalAlpha = 0.12; ctx.fillStyle = '#fff0d0';
    ctx.beginPath(); ctx.moveTo(x - 12, ly); ctx.lineTo(x + 12, ly); ctx.lineTo(x + 120, py(f.dancers)); ctx.lineTo(x - 120, py(f.dancers)); ctx.closePath(); ctx.fill();
    ctx.restore();
    shape(ctx, rect(x - 16, ly - 22, 32, 26, 6), { fill: '#2a2a34', shadow: false, width: 2.5 });
    glow(ctx, x, ly, 46, '#fff4d8', 0.9);
    shape(ctx, ellipse(x, ly, 13), { fill: '#fffbe8', shadow: false, width: 2.5 });
  }
  // the glossy stage floor from the back wall to its front edge, the dancers' line on it
  const back = py(0.74), front = py(f.front);
  const fl = ctx.createLinearGradient(0, back, 0, front);
  fl.addColorStop(0, '#3a2440'); fl.addColorStop(1, '#6a4058');
  ctx.fillStyle = fl; ctx.fillRect(px(0.05), back, px(0.9), front - back);
  ctx.save(); ctx.globalAlpha = 0.25; ctx.fillStyle = g; ctx.fillRect(lx0, back, lx1 - lx0, (front - back) * 0.6); ctx.restore();
  inkLine(ctx, [[px(0.05), py(f.dancers)], [px(0.95), py(f.dancers)]], '#e8b0d0', 2, C.ink, 0);
  shape(ctx, rect(px(0.03), front - 6, px(0.94), 12, 3), { fill: C.gold, shadow: C.goldDeep, depth: 3, width: 2.5 });
  for (const k of f.pyro) shape(ctx, rect(px(k) - 14, front - 22, 28, 16, 3), { fill: '#2a2a34', shadow: false, width: 2 });
  // the dark stage front below the edge
  ctx.fillStyle = '#0c0818'; ctx.fillRect(0, front + 6, w, h - front - 6);
  return canvas;
}
