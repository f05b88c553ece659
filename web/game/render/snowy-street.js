// The painted snowy street shown on "1-3" while its photo loads: a golden late-afternoon sky, a low sun,
// pink cloud streaks, and two rows of snowy houses with little lit menorahs, flickering window glows and
// twinkling snow.
import { mk, seeded } from '../core/util.js';
import { onDrop } from './caches.js';

const ROW_W = 512;
const rows = new Map(); // 'far' | 'near' → {img, windows: [[x, y]], sparkles: [[x, y, phase]]}
onDrop(() => rows.clear());

function houseRow(kind, sc) {
  if (rows.has(kind)) return rows.get(kind);
  const near = kind === 'near', k = Math.min(2, sc), h = near ? 120 : 90;
  const img = mk(ROW_W * k, h * k), c = img.getContext('2d');
  c.scale(k, k);
  const r = seeded(near ? 41 : 23), windows = [], sparkles = [];
  let x = 0;
  while (x < ROW_W - 20) {
    const w = Math.min(ROW_W - x, 50 + Math.floor(r() * 40)), hh = (near ? 55 : 40) + r() * 30, top = h - hh;
    c.fillStyle = near ? ['#7a4a3a', '#5a4a6a', '#8a5a3a', '#4a5a7a'][Math.floor(r() * 4)] : '#6a5a7a';
    c.fillRect(x, top, w, hh);
    c.fillStyle = near ? '#3a2a2a' : '#4a3a5a';
    c.beginPath(); c.moveTo(x - 4, top); c.lineTo(x + w / 2, top - 18); c.lineTo(x + w + 4, top); c.fill();
    c.fillStyle = '#fbfdff';
    c.beginPath(); c.moveTo(x - 4, top); c.lineTo(x + w / 2, top - 18); c.lineTo(x + w + 4, top); c.lineTo(x + w + 4, top + 3);
    c.lineTo(x + w / 2, top - 14); c.lineTo(x - 4, top + 3); c.fill();
    for (let wy = top + 10; wy < h - 16; wy += 22) {
      for (let wx = x + 8; wx < x + w - 12; wx += 18) {
        c.fillStyle = '#ffcf70'; c.fillRect(wx, wy, 10, 12);
        menorah(c, wx + 5, wy + 11);
        windows.push([wx, wy]);
      }
    }
    for (let i = 0; i < 4; i++) sparkles.push([x + r() * w, top - 2 + r() * 4, r() * 6.28]);
    x += w + 6 + Math.floor(r() * 10);
  }
  const rec = { img, h, windows, sparkles };
  rows.set(kind, rec);
  return rec;
}

// A nine-branched menorah 8 units wide standing at (cx, base), every flame lit.
function menorah(c, cx, base) {
  c.fillStyle = '#8a5a10'; c.fillRect(cx - 4, base - 3, 8, 0.8); c.fillRect(cx - 0.4, base - 3, 0.8, 3);
  for (let i = 0; i < 9; i++) {
    const fx = cx - 4 + i, top = i === 4 ? base - 5.5 : base - 4.5;
    c.fillStyle = '#8a5a10'; c.fillRect(fx - 0.2, top + 1, 0.4, base - 3 - top - 1);
    c.fillStyle = '#fff2a0'; c.fillRect(fx - 0.3, top, 0.6, 0.9);
  }
}

// Draws the street down to the ground line gTop (screen units) for camera x camX at clock t.
export function drawSnowyStreet(c, camX, gTop, t, vw, vh, sc) {
  const g = c.createLinearGradient(0, 0, 0, gTop);
  g.addColorStop(0, '#ffb547'); g.addColorStop(1, '#fff1c8');
  c.fillStyle = g; c.fillRect(0, 0, vw, vh);
  const sx = ((vw * 0.7 - 0.03 * camX) % (vw * 1.4) + vw * 1.4) % (vw * 1.4) - 0.2 * vw, sy = gTop - 62;
  const sg = c.createRadialGradient(sx, sy, 0, sx, sy, 60);
  sg.addColorStop(0, 'rgba(255,240,200,.9)'); sg.addColorStop(0.2, 'rgba(255,200,120,.5)'); sg.addColorStop(1, 'rgba(255,180,90,0)');
  c.fillStyle = sg; c.fillRect(sx - 60, sy - 60, 120, 120);
  c.fillStyle = '#fff4dc'; c.beginPath(); c.arc(sx, sy, 12, 0, 7); c.fill();
  c.fillStyle = 'rgba(255,150,170,.45)';
  for (let i = 0; i < 5; i++) {
    const x = ((i * 173 - 0.02 * camX) % (vw + 200) + vw + 200) % (vw + 200) - 100;
    c.beginPath(); c.ellipse(x, 18 + i * 11, 50 + i * 6, 3 + (i % 2), 0, 0, 7); c.fill();
  }
  for (const [kind, par] of [['far', 0.15], ['near', 0.35]]) {
    const row = houseRow(kind, sc);
    const y = gTop - row.h + (kind === 'far' ? -18 : 0);
    const shift = par * camX;
    for (let x = -((shift % ROW_W) + ROW_W) % ROW_W; x < vw; x += ROW_W) {
      c.drawImage(row.img, x, y, ROW_W, row.h);
      c.globalCompositeOperation = 'lighter';
      for (const [wx, wy] of row.windows) {
        const sxw = x + wx;
        if (sxw < -12 || sxw > vw) continue;
        c.globalAlpha = Math.max(0, 0.28 + 0.22 * Math.sin(7 * t + wx * 0.37 + wy));
        c.fillStyle = '#ffb347'; c.fillRect(sxw - 2, y + wy - 2, 14, 16);
      }
      c.globalAlpha = 1; c.globalCompositeOperation = 'source-over';
      c.fillStyle = '#ffffff';
      for (const [px, py, ph] of row.sparkles) {
        const a = 0.5 + 0.5 * Math.sin(3 * t + ph);
        if (a > 0.6) { c.globalAlpha = a; c.fillRect(x + px, y + py, 1, 1); }
      }
      c.globalAlpha = 1;
    }
    if (kind === 'near') { c.fillStyle = '#2a2024'; c.fillRect(0, gTop, vw, vh - gTop); }
  }
}
