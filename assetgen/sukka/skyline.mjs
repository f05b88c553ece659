// The city round the roof at golden hour, as one 360° strip cut into two half-panoramas (west and east),
// so that the west half's right edge continues into the east half's left edge and the east half's right
// edge back into the west half's left edge. The horizon lies 0.69 of the way down; the sky's top meets the
// plain sky dome's colour and the picture's foot the dark ground disc's, so the cylinder has no hard rims.
import { makeCanvas, seeded } from '../kit/index.mjs';

export const HALF_W = 2048;
export const HEIGHT = 768;
export const HORIZON = 0.69;
const FULL_W = HALF_W * 2;
const SUN_X = HALF_W * 0.5; // the sun low in the middle of the west half

// The sky: deep blue overhead (the dome's '#6494c6'), through peach to a gold band at the horizon, with a
// soft sun halo over the west.
function sky(ctx) {
  const hz = HEIGHT * HORIZON;
  const g = ctx.createLinearGradient(0, 0, 0, hz);
  g.addColorStop(0, '#6494c6');
  g.addColorStop(0.45, '#9db6d4');
  g.addColorStop(0.75, '#f1c7a0');
  g.addColorStop(1, '#ffd98c');
  ctx.fillStyle = g;
  ctx.fillRect(0, 0, FULL_W, hz);
  for (const dx of [-FULL_W, 0, FULL_W]) {
    const r = ctx.createRadialGradient(SUN_X + dx, hz - 40, 6, SUN_X + dx, hz - 40, 700);
    r.addColorStop(0, 'rgba(255,246,210,1)');
    r.addColorStop(0.06, 'rgba(255,226,150,0.9)');
    r.addColorStop(0.4, 'rgba(255,190,120,0.35)');
    r.addColorStop(1, 'rgba(255,170,110,0)');
    ctx.fillStyle = r;
    ctx.fillRect(0, 0, FULL_W, hz);
  }
  // thin warm clouds, drawn wrapped
  const rnd = seeded('sukka/clouds');
  for (let i = 0; i < 26; i++) {
    const x = rnd.range(0, FULL_W), y = rnd.range(hz * 0.25, hz * 0.8), w = rnd.range(120, 420), h = rnd.range(6, 16);
    const tint = `rgba(255,${Math.round(rnd.range(200, 230))},190,0.35)`;
    for (const dx of [-FULL_W, 0, FULL_W]) {
      ctx.fillStyle = tint;
      ctx.beginPath();
      ctx.ellipse(x + dx, y, w / 2, h / 2, 0, 0, Math.PI * 2);
      ctx.fill();
    }
  }
}

// One building: a face lit by the low sun (brighter toward the west), rows of windows, some glowing, a
// roof line with a water tank or a cornice.
function building(ctx, seed, x, w, top, hz, tone) {
  const rnd = seeded(seed); // each copy of a wrapped building draws the same windows
  const lit = 0.5 + 0.5 * Math.cos(((x + w / 2 - SUN_X) / FULL_W) * 2 * Math.PI); // 1 facing the sun
  const base = [[92, 84, 92], [118, 96, 84], [84, 92, 108], [132, 110, 96], [70, 74, 86]][tone];
  const k = 0.55 + 0.55 * lit;
  const warm = (c, add) => `rgb(${Math.min(255, c[0] * k + add * 1.4)},${Math.min(255, c[1] * k + add * 0.9)},${Math.min(255, c[2] * k + add * 0.4)})`;
  ctx.fillStyle = warm(base, 30 * lit);
  ctx.fillRect(x, top, w, hz - top + 2);
  ctx.fillStyle = 'rgba(20,16,24,0.35)';
  ctx.fillRect(x + w * 0.82, top, w * 0.18, hz - top + 2); // the shaded side
  ctx.fillStyle = warm(base, 10);
  ctx.fillRect(x - 2, top - 3, w + 4, 4); // cornice
  const cols = Math.max(2, Math.floor(w / 9)), rows = Math.floor((hz - top - 6) / 11);
  for (let r = 0; r < rows; r++) {
    for (let c = 0; c < cols; c++) {
      const on = rnd.chance(0.16);
      ctx.fillStyle = on ? 'rgba(255,214,140,0.95)' : lit > 0.6 && rnd.chance(0.3) ? 'rgba(255,236,200,0.75)' : 'rgba(30,34,48,0.55)';
      ctx.fillRect(x + 3 + c * (w - 6) / cols, top + 6 + r * 11, Math.max(2, (w - 6) / cols - 3), 6);
    }
  }
  if (rnd.chance(0.35)) { // a water tank on legs
    const tx = x + rnd.range(0.2, 0.7) * w, tw = 16, th = 18;
    ctx.fillStyle = '#3a2e2a';
    ctx.fillRect(tx, top - 10, 2, 10); ctx.fillRect(tx + tw - 2, top - 10, 2, 10);
    ctx.fillStyle = warm([110, 80, 62], 20 * lit);
    ctx.fillRect(tx - 1, top - 10 - th, tw + 2, th);
    ctx.beginPath(); ctx.moveTo(tx - 2, top - 10 - th); ctx.lineTo(tx + tw / 2, top - 18 - th); ctx.lineTo(tx + tw + 2, top - 10 - th); ctx.fill();
  }
}

// Rows of buildings, far (low, hazy) to near (taller); each placed so it wraps round the 360° strip.
function city(ctx) {
  const hz = HEIGHT * HORIZON;
  const rnd = seeded('sukka/city');
  const rows = [
    { h: [20, 70], w: [30, 90], tone: 4, haze: 0.45 },
    { h: [40, 150], w: [40, 120], tone: 2, haze: 0.25 },
    { h: [30, 110], w: [50, 140], tone: 1, haze: 0 },
  ];
  for (const row of rows) {
    const layer = makeCanvas(FULL_W, HEIGHT);
    let x = rnd.range(0, 40);
    while (x < FULL_W) {
      const w = rnd.range(...row.w), top = hz - rnd.range(...row.h);
      const tone = (row.tone + rnd.int(0, 2)) % 5;
      const seed = `sukka/building/${rnd.next()}`;
      for (const dx of [0, -FULL_W]) building(layer.ctx, seed, x + dx, w, top, hz, tone);
      x += w + rnd.range(-6, 10);
    }
    if (row.haze) { // evening haze over the far rows
      layer.ctx.globalCompositeOperation = 'source-atop';
      layer.ctx.fillStyle = `rgba(240,196,160,${row.haze})`;
      layer.ctx.fillRect(0, 0, FULL_W, HEIGHT);
    }
    ctx.drawImage(layer.canvas, 0, 0);
  }
  // below the horizon: the streets and nearer roofs fading into the ground disc's dark '#4a4640'
  const g = ctx.createLinearGradient(0, hz, 0, HEIGHT);
  g.addColorStop(0, '#6a5c56');
  g.addColorStop(0.3, '#57504a');
  g.addColorStop(1, '#4a4640');
  ctx.fillStyle = g;
  ctx.fillRect(0, hz, FULL_W, HEIGHT - hz);
  for (let i = 0; i < 260; i++) { // street lights and lit windows far below (kept off the strip's ends)
    const x = rnd.range(2, FULL_W - 4), y = rnd.range(hz + 6, hz + 90);
    ctx.fillStyle = `rgba(255,${Math.round(rnd.range(190, 230))},140,${rnd.range(0.35, 0.8).toFixed(2)})`;
    ctx.fillRect(x, y, 2, 2);
  }
}

// The two halves: { west, east }, canvases HALF_W × HEIGHT. West is the strip's first half.
export function skylineHalves() {
  const { canvas, ctx } = makeCanvas(FULL_W, HEIGHT);
  sky(ctx);
  city(ctx);
  const half = (x0) => {
    const h = makeCanvas(HALF_W, HEIGHT);
    h.ctx.drawImage(canvas, x0, 0, HALF_W, HEIGHT, 0, 0, HALF_W, HEIGHT);
    return h.canvas;
  };
  return { west: half(0), east: half(HALF_W) };
}
