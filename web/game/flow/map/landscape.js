// The world map's scenery: the painted hills, the road with its shut stretches greyed and its dashed
// centre line, and the glowing fog bank at the right edge behind which the finale lies.
import { ctx, VW, VH, SC } from '../../core/canvas.js';
import { mk, ready } from '../../core/util.js';
import { realLayer } from '../../core/pictures.js';
import { SEGMENTS, segment } from './road.js';

const HILLS = 'assets/real/map-hills.jpg?v=1';

export function drawHills() {
  const img = realLayer(HILLS);
  if (ready(img)) {
    const k = Math.max(VW / img.naturalWidth, VH / img.naturalHeight);
    const w = img.naturalWidth * k, h = img.naturalHeight * k;
    ctx.drawImage(img, (VW - w) / 2, (VH - h) / 2, w, h);
  } else {
    const g = ctx.createLinearGradient(0, 0, 0, VH);
    g.addColorStop(0, '#f2c9a0');
    g.addColorStop(1, '#7c8a52');
    ctx.fillStyle = g;
    ctx.fillRect(0, 0, VW, VH);
  }
  ctx.fillStyle = 'rgba(255,170,80,.12)';
  ctx.fillRect(0, 0, VW, VH);
}

function curve(i) {
  const { a, c, b } = segment(i);
  ctx.beginPath();
  ctx.moveTo(a.x * VW, a.y * VH);
  ctx.quadraticCurveTo(c.x * VW, c.y * VH, b.x * VW, b.y * VH);
}

// The road; `open` levels are open, so the segments from max(1, open) on are greyed over.
export function drawRoad(open) {
  ctx.save();
  ctx.lineCap = 'round';
  ctx.lineJoin = 'round';
  for (const [w, col] of [[13, 'rgba(120,80,40,.9)'], [9, '#e2c08a']]) {
    ctx.lineWidth = w;
    ctx.strokeStyle = col;
    for (let i = 0; i < SEGMENTS; i++) { curve(i); ctx.stroke(); }
  }
  ctx.lineWidth = 9;
  ctx.strokeStyle = 'rgba(70,70,70,.35)';
  for (let i = Math.max(1, open); i <= 4; i++) { curve(i); ctx.stroke(); }
  ctx.lineWidth = 1;
  ctx.setLineDash([5, 5]);
  for (let i = 0; i < SEGMENTS; i++) {
    ctx.strokeStyle = i < open ? 'rgba(255,255,255,.75)' : 'rgba(255,255,255,.25)';
    curve(i);
    ctx.stroke();
  }
  ctx.restore();
}

// Fog puffs in their 244 × 390 design frame: x, y, radius.
const PUFFS = [[700, 90, 90], [790, 140, 110], [720, 210, 90], [800, 250, 90], [680, 150, 70], [770, 60, 80],
  [760, 310, 70], [640, 130, 60], [650, 200, 55]];
const fx = (x) => VW * (0.80 + ((x - 600) / 244) * 0.20);
const fy = (y) => (VH * y) / 390;
const fr = (r) => ((VH * r) / 390) * 1.1;

function disc(g, x, y, r, col, a) {
  const grad = g.createRadialGradient(x, y, 0, x, y, r);
  grad.addColorStop(0, `rgba(${col},${a})`);
  grad.addColorStop(1, `rgba(${col},0)`);
  g.fillStyle = grad;
  g.beginPath(); g.arc(x, y, r, 0, Math.PI * 2); g.fill();
}

function paintFog(g) {
  const x0 = 0.8 * VW;
  const grad = g.createLinearGradient(x0, 0, VW, 0);
  grad.addColorStop(0, 'rgba(255,250,240,0)');
  grad.addColorStop(0.3, 'rgba(255,250,240,.9)');
  grad.addColorStop(1, 'rgba(255,250,240,1)');
  g.fillStyle = grad;
  g.fillRect(x0, 0, VW - x0, VH);
  for (const [px, py, pr] of PUFFS) {
    const x = fx(px), y = fy(py), r = fr(pr);
    for (let k = 0; k < 9; k++) {
      const half = k % 3 === 0 ? 0.5 : 1;
      disc(g, x + Math.cos(0.7 * k) * 0.8 * r * half, y + Math.sin(0.7 * k) * 0.35 * r, 0.75 * r, '255,248,235', 1);
    }
  }
  g.globalAlpha = 0.8;
  disc(g, fx(760), fy(140), fr(90), '255,215,110', 0.9);
  g.globalAlpha = 1;
}

// The fog does not move: it is painted once per screen size and kept.
let fog = null;
export function drawFog() {
  const key = `${VW}x${VH}@${SC}`;
  if (!fog || fog.key !== key) {
    const c = mk(VW * SC, VH * SC), g = c.getContext('2d');
    g.scale(SC, SC);
    paintFog(g);
    fog = { key, c };
  }
  ctx.drawImage(fog.c, 0, 0, VW, VH);
}
