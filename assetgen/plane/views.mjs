// The two views out of the airliner's windows, both horizontally seamless so the cabin can scroll them
// round and round: the airport seen from the gate (terminal, tower, hangars, parked airliners, the apron
// and the taxiway), and the sky above a sea of clouds (taller than a window shows, so the cabin can slide
// it up and down with the altitude). Every shape is drawn at x and x ± width, so what crosses one edge comes
// back in at the other.
import { makeCanvas, fillVertical, seeded, shape, rect, poly, ellipse, tilingNoise, PALETTE } from '../kit/index.mjs';

export const GROUND = { w: 2048, h: 512, horizon: 0.5 };
export const SKY = { w: 2048, h: 1024, horizon: 0.5 };

// A soft round glow fading to the same colour, clear (no grey rim).
function softGlow(ctx, x, y, rx, ry, colour, alpha) {
  const g = ctx.createRadialGradient(0, 0, 0, 0, 0, 1);
  g.addColorStop(0, colour);
  g.addColorStop(1, `${colour}00`);
  ctx.save();
  ctx.globalAlpha = alpha;
  ctx.translate(x, y);
  ctx.scale(rx, ry);
  ctx.fillStyle = g;
  ctx.fillRect(-1, -1, 2, 2);
  ctx.restore();
}

// Runs draw(dx) for the three copies of a seamless strip of width w.
const around = (w, draw) => { for (const dx of [-w, 0, w]) draw(dx); };

// Soft noise shading over the whole strip, seamless across the left and right edges.
function mottle(ctx, w, h, seed, y0, y1, colour, strength) {
  const n = tilingNoise(seed, w, 8, 4);
  const img = ctx.getImageData(0, y0, w, y1 - y0);
  const [r, g, b] = [parseInt(colour.slice(1, 3), 16), parseInt(colour.slice(3, 5), 16), parseInt(colour.slice(5, 7), 16)];
  for (let y = 0; y < y1 - y0; y++) {
    for (let x = 0; x < w; x++) {
      const k = Math.max(0, n(x, (y + y0) * 2) - 0.45) * strength;
      const i = (y * w + x) * 4;
      img.data[i] += (r - img.data[i]) * k;
      img.data[i + 1] += (g - img.data[i + 1]) * k;
      img.data[i + 2] += (b - img.data[i + 2]) * k;
    }
  }
  ctx.putImageData(img, 0, y0);
}

// A parked airliner seen side-on, nose to the left, in the game's own colours (a gold ring on the fin).
function parkedPlane(ctx, x, base, s) {
  const body = poly([[x, base - 22 * s], [x + 14 * s, base - 34 * s], [x + 200 * s, base - 36 * s], [x + 236 * s, base - 48 * s],
    [x + 244 * s, base - 46 * s], [x + 230 * s, base - 26 * s], [x + 20 * s, base - 14 * s]], 3);
  shape(ctx, poly([[x + 196 * s, base - 36 * s], [x + 226 * s, base - 96 * s], [x + 246 * s, base - 96 * s], [x + 236 * s, base - 40 * s]], 2),
    { fill: PALETTE.blueDeep, depth: 2, width: 1.4 });
  ctx.strokeStyle = PALETTE.gold;
  ctx.lineWidth = 2.2 * s;
  ctx.beginPath(); ctx.arc(x + 232 * s, base - 72 * s, 7 * s, 0, Math.PI * 2); ctx.stroke();
  shape(ctx, body, { fill: '#f4f6fa', shadow: '#c3ccd8', highlight: '#ffffff', depth: 4 * s, lightDir: [0, -1], width: 1.6 });
  ctx.fillStyle = '#35446a';
  for (let wx = x + 30 * s; wx < x + 190 * s; wx += 9 * s) ctx.fillRect(wx, base - 31 * s, 4 * s, 4 * s);
  shape(ctx, rect(x + 22 * s, base - 31 * s, 8 * s, 14 * s, 2), { fill: '#dfe5ee', depth: 1, width: 1 });
  shape(ctx, poly([[x + 80 * s, base - 20 * s], [x + 150 * s, base - 20 * s], [x + 130 * s, base - 8 * s], [x + 70 * s, base - 8 * s]], 2),
    { fill: '#dfe5ee', depth: 2, width: 1.2 });
  shape(ctx, ellipse(x + 96 * s, base - 10 * s, 18 * s, 7 * s), { fill: '#c8d0dc', depth: 2, width: 1.2 });
  for (const gx of [x + 40 * s, x + 110 * s, x + 126 * s]) shape(ctx, ellipse(gx, base - 3 * s, 4 * s, 4 * s), { fill: '#2b3040', depth: 1, width: 1 });
}

// The airport from a window at the gate: sky, the far city, the terminal with its glass front, the tower,
// hangars, parked airliners, the apron with painted lines and the taxiway's edge lights, grass between.
export function airportView() {
  const { w, h } = GROUND;
  const { canvas, ctx } = makeCanvas(w, h);
  const r = seeded('plane-airport');
  const hz = Math.round(h * GROUND.horizon);
  fillVertical(ctx, w, hz + 4, [[0, '#7fb2e0'], [0.7, '#cfe3f2'], [1, '#f3e7cf']]);
  // soft clouds in the sky
  for (let i = 0; i < 18; i++) {
    const cx = r.range(0, w), cy = r.range(30, hz * 0.55), cw = r.range(60, 160);
    const puffs = Array.from({ length: 6 }, (_, k) => [(k - 2.5) * cw * 0.28, r.range(-8, 4), cw * r.range(0.22, 0.36)]);
    around(w, (dx) => { for (const [px, py, pr] of puffs) softGlow(ctx, cx + dx + px, cy + py, pr, pr * 0.55, '#ffffff', 0.75); });
  }
  // the far city, hazy
  let x = 0;
  const far = [];
  while (x < w) { const bw = r.range(18, 46); far.push([x, bw, r.range(12, 70)]); x += bw + r.range(0, 6); }
  around(w, (dx) => { ctx.fillStyle = '#a9b4c8'; for (const [fx, bw, bh] of far) ctx.fillRect(fx + dx, hz - bh, bw, bh + 2); });
  // grass far away, then the buildings on it
  fillVertical(ctx, w, h, [[0, 'rgba(0,0,0,0)'], [0.499, 'rgba(0,0,0,0)'], [0.5, '#86a866'], [0.56, '#6f9a55'], [1, '#6f9a55']]);
  const hangars = Array.from({ length: 3 }, (_, i) => [i * w / 3 + r.range(0, 200), r.range(150, 230)]);
  around(w, (dx) => {
    for (const [hx, hw] of hangars) {
      shape(ctx, poly([[hx + dx, hz + 4], [hx + dx, hz - 40], [hx + dx + hw / 2, hz - 62], [hx + dx + hw, hz - 40], [hx + dx + hw, hz + 4]], 4),
        { fill: '#c9ccd2', shadow: '#9aa0ab', depth: 4, width: 2 });
      shape(ctx, rect(hx + dx + hw * 0.15, hz - 34, hw * 0.7, 38), { fill: '#8c93a0', shadow: '#6c7280', depth: 3, width: 1.6 });
      ctx.fillStyle = 'rgba(60,66,80,0.35)';
      for (let sx = hx + dx + hw * 0.15 + 10; sx < hx + dx + hw * 0.85; sx += 14) ctx.fillRect(sx, hz - 34, 2, 38);
    }
  });
  // the terminal, a long glass front under a wavy roof, and the control tower
  const term = [w * 0.12, w * 0.46];
  around(w, (dx) => {
    const [a, b] = [term[0] + dx, term[1] + dx];
    shape(ctx, rect(a, hz - 70, b - a, 76), { fill: '#e8e2d6', shadow: '#bdb5a6', depth: 4, width: 2.2 });
    const g = ctx.createLinearGradient(0, hz - 58, 0, hz);
    g.addColorStop(0, '#7fa3c8'); g.addColorStop(1, '#3f5f86');
    ctx.fillStyle = g;
    ctx.fillRect(a + 8, hz - 58, b - a - 16, 52);
    ctx.fillStyle = 'rgba(255,255,255,0.5)';
    for (let sx = a + 8; sx < b - 8; sx += 22) ctx.fillRect(sx, hz - 58, 2, 52);
    ctx.fillStyle = 'rgba(255,244,210,0.35)';
    ctx.fillRect(a + 8, hz - 40, b - a - 16, 3);
    shape(ctx, poly([[a - 14, hz - 68], [a + (b - a) * 0.25, hz - 86], [a + (b - a) * 0.5, hz - 72], [a + (b - a) * 0.75, hz - 88], [b + 14, hz - 68], [b + 14, hz - 62], [a - 14, hz - 62]], 6),
      { fill: PALETTE.silver, shadow: PALETTE.silverDeep, highlight: '#ffffff', depth: 3, lightDir: [0, -1], width: 2 });
    const tx = b + 70;
    shape(ctx, rect(tx, hz - 170, 22, 176), { fill: '#e4dfd4', shadow: '#b5ad9e', depth: 4, width: 2 });
    shape(ctx, poly([[tx - 20, hz - 176], [tx + 42, hz - 176], [tx + 34, hz - 150], [tx - 12, hz - 150]], 2), { fill: '#4d6f96', shadow: '#324f72', depth: 3, width: 2 });
    shape(ctx, rect(tx - 24, hz - 186, 70, 10, 3), { fill: '#f0ece4', depth: 2, width: 1.8 });
    ctx.strokeStyle = PALETTE.ink; ctx.lineWidth = 1.6;
    ctx.beginPath(); ctx.moveTo(tx + 11, hz - 186); ctx.lineTo(tx + 11, hz - 210); ctx.stroke();
    softGlow(ctx, tx + 11, hz - 210, 8, 8, '#ff5a3a', 0.9);
  });
  // parked airliners at the terminal's gates
  const planes = [[w * 0.16, 0.78], [w * 0.31, 0.82], [w * 0.6, 0.74], [w * 0.83, 0.8]];
  around(w, (dx) => { for (const [px, s] of planes) parkedPlane(ctx, px + dx, hz + 26, s); });
  // the apron: grey concrete with slabs, the painted lines and the taxiway lights
  const ap = hz + 40;
  fillVertical(ctx, w, h, [[0, 'rgba(0,0,0,0)'], [ap / h - 0.001, 'rgba(0,0,0,0)'], [ap / h, '#a9a9a6'], [1, '#8e8f8c']]);
  mottle(ctx, w, h, 'plane-apron', ap, h, '#6f706c', 0.9);
  ctx.fillStyle = 'rgba(70,70,66,0.45)';
  for (let y = ap + 14, k = 1; y < h; y += 14 * k, k *= 1.35) ctx.fillRect(0, Math.round(y), w, 1.5);
  around(w, (dx) => {
    for (let sx = 0; sx < w; sx += 128) {
      ctx.beginPath();
      ctx.moveTo(sx + dx, ap); ctx.lineTo(sx + dx + (sx - w / 2) * 0.6, h);
      ctx.strokeStyle = 'rgba(70,70,66,0.35)'; ctx.lineWidth = 1.5; ctx.stroke();
    }
  });
  ctx.fillStyle = PALETTE.goldLight;
  ctx.fillRect(0, ap + 60, w, 4);
  ctx.fillRect(0, ap + 150, w, 6);
  ctx.fillStyle = '#e8e4da';
  for (let sx = 0; sx < w; sx += 96) ctx.fillRect(sx, ap + 112, 56, 5);
  for (let sx = 24; sx < w; sx += 64) {
    softGlow(ctx, sx, ap + 26, 8, 5, '#4f8fff', 0.9);
    ctx.fillStyle = '#d8e6ff'; ctx.fillRect(sx - 1.5, ap + 24.5, 3, 3);
  }
  // a baggage cart and a fuel truck
  around(w, (dx) => {
    shape(ctx, rect(w * 0.52 + dx, ap + 70, 90, 30, 5), { fill: PALETTE.goldLight, shadow: PALETTE.gold, depth: 3, width: 2 });
    shape(ctx, rect(w * 0.52 + dx + 60, ap + 52, 30, 22, 3), { fill: '#8fc3ea', shadow: '#5f8fb8', depth: 2, width: 1.8 });
    for (const k of [12, 74]) shape(ctx, ellipse(w * 0.52 + dx + k, ap + 102, 9, 9), { fill: '#2b3040', depth: 1, width: 1.4 });
    shape(ctx, rect(w * 0.9 + dx, ap + 80, 150, 44, 10), { fill: '#f4f6fa', shadow: '#c3ccd8', depth: 4, width: 2 });
    shape(ctx, rect(w * 0.9 + dx + 150, ap + 70, 44, 54, 6), { fill: PALETTE.red, shadow: PALETTE.redDeep, depth: 3, width: 2 });
    for (const k of [30, 110, 172]) shape(ctx, ellipse(w * 0.9 + dx + k, ap + 128, 12, 12), { fill: '#2b3040', depth: 1, width: 1.6 });
  });
  return canvas;
}

// A puffy heap of cloud: overlapping round lumps, sunlit on top and blue-grey underneath, each in a soft haze.
function cloudLump(ctx, x, y, s, r) {
  const lumps = Array.from({ length: 11 }, () => [r.range(-1, 1) * 100 * s, r.range(-0.5, 0.4) * 36 * s, r.range(28, 58) * s]);
  lumps.sort((a, b) => a[1] - b[1]);
  for (const [lx, ly, lr] of lumps) {
    softGlow(ctx, x + lx, y + ly, lr * 1.12, lr * 0.72, '#f4f7fc', 0.7);
    const g = ctx.createLinearGradient(0, y + ly - lr * 0.8, 0, y + ly + lr * 0.8);
    g.addColorStop(0, '#ffffff'); g.addColorStop(0.55, '#f2f5fb'); g.addColorStop(1, '#b9c6de');
    ctx.fillStyle = g;
    ctx.beginPath(); ctx.ellipse(x + lx, y + ly, lr, lr * 0.62, 0, 0, Math.PI * 2); ctx.fill();
  }
}

// The sky above the clouds: deep blue above, pale at the horizon, the sun's glow, and the sea of clouds
// below the middle with lumps and far bands.
export function skyView() {
  const { w, h } = SKY;
  const { canvas, ctx } = makeCanvas(w, h);
  const r = seeded('plane-sky');
  const hz = Math.round(h * SKY.horizon);
  fillVertical(ctx, w, h, [[0, '#2f63b4'], [0.3, '#5f95d6'], [0.47, '#b9d6ef'], [0.5, '#eef3f7'], [0.55, '#e3e9f2'], [1, '#c9d3e4']]);
  around(w, (dx) => softGlow(ctx, w * 0.3 + dx, hz - 90, 320, 220, '#fff4d0', 0.6));
  // thin high streaks
  for (let i = 0; i < 10; i++) {
    const sx = r.range(0, w), sy = r.range(60, hz - 160), sw = r.range(160, 380);
    around(w, (dx) => { ctx.fillStyle = 'rgba(255,255,255,0.25)'; ctx.beginPath(); ctx.ellipse(sx + dx, sy, sw, 5, 0, 0, Math.PI * 2); ctx.fill(); });
  }
  // the cloud sea: far bands near the horizon growing into lumps toward the bottom
  const sea = tilingNoise('plane-cloud-sea', w, 8, 5);
  const img = ctx.getImageData(0, hz, w, h - hz);
  for (let y = 0; y < h - hz; y++) {
    const depth = y / (h - hz);
    for (let x = 0; x < w; x++) {
      const n = sea(x, y * (5 - 3 * depth) + 400);
      const lit = Math.max(0, Math.min(1, (n - 0.4) * 3));
      const i = (y * w + x) * 4;
      const base = [228 - 30 * depth, 234 - 24 * depth, 244 - 12 * depth];
      img.data[i] = base[0] + (255 - base[0]) * lit;
      img.data[i + 1] = base[1] + (255 - base[1]) * lit;
      img.data[i + 2] = base[2] + (255 - base[2]) * lit;
    }
  }
  ctx.putImageData(img, 0, hz);
  const lumps = Array.from({ length: 26 }, (_, i) => [r.range(0, w), hz + 40 + (i / 26) * (h - hz - 80), 0.5 + (i / 26) * 1.6]);
  around(w, (dx) => { for (const [lx, ly, s] of lumps) cloudLump(ctx, lx + dx, ly, s, seeded(`plane-lump-${lx}`)); });
  // a little haze over the far band
  const g = ctx.createLinearGradient(0, hz - 20, 0, hz + 90);
  g.addColorStop(0, 'rgba(238,243,247,0)'); g.addColorStop(0.3, 'rgba(238,243,247,0.85)'); g.addColorStop(1, 'rgba(238,243,247,0)');
  ctx.fillStyle = g;
  ctx.fillRect(0, hz - 20, w, 110);
  return canvas;
}


