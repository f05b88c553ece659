// The finale's clouds: the white cloud platform the family stands on (its upper puffs between 0.3 and 0.5 of
// its height), a soft wisp, and the earth's cloud cover as an RGBA map in latitude rows (alpha = density).
import * as kit from '../kit/index.mjs';

const { PALETTE: C, shape, seeded } = kit;

// Drawn at twice its design size: the film composes the whole family onto it, at its pixels.
export function platform(seed) {
  const W = 1400, H = 440, K = 2, { canvas, ctx } = kit.makeCanvas(W * K, H * K);
  ctx.scale(K, K);
  const r = seeded(seed);
  const puffs = [];
  for (let i = 0; i < 26; i++) {
    const x = 130 + (W - 260) * (i / 25) + r.range(-20, 20), edge = Math.sin(Math.PI * i / 25);
    puffs.push([x, H * (0.5 - 0.12 * edge) + r.range(-10, 10), 60 + 70 * edge + r.range(0, 30)]);
  }
  for (let i = 0; i < 18; i++) puffs.push([r.range(160, W - 160), r.range(H * 0.55, H * 0.72), r.range(70, 120)]);
  puffs.sort((a, b) => a[1] - b[1]);
  for (const [x, y, rad] of puffs) {
    const ry = Math.min(rad * 0.72, H - 4 - y);
    shape(ctx, kit.ellipse(x, y, rad, ry), { fill: C.cloud, shadow: '#cfd6e6', highlight: '#ffffff', depth: rad * 0.22, lightDir: [-0.3, -1], width: 3 });
  }
  ctx.globalCompositeOperation = 'source-atop';
  const g = ctx.createLinearGradient(0, 0, 0, H);
  g.addColorStop(0, 'rgba(255,230,200,.25)'); g.addColorStop(1, 'rgba(140,150,200,.25)');
  ctx.fillStyle = g;
  ctx.fillRect(0, 0, W, H);
  return kit.cropTight(canvas).canvas;
}

export function wisp() {
  const W = 900, H = 320, { canvas, ctx } = kit.makeCanvas(W, H), r = seeded('wisp');
  for (let i = 0; i < 40; i++) {
    const x = r.range(120, W - 120), y = H / 2 + r.range(-50, 50) * Math.sin(Math.PI * (x / W)), rad = r.range(40, 110) * Math.sin(Math.PI * x / W);
    kit.glow(ctx, x, y, rad, 'rgba(255,255,255,1)', 0.25);
  }
  return canvas;
}

// The earth's cloud cover, 1024 × 512 in plain latitude rows: bands at the equator and over the stormy
// middle latitudes, alpha the density, the colour white.
export function earthClouds() {
  const W = 1024, H = 512, { canvas, ctx } = kit.makeCanvas(W, H);
  const n = kit.tilingNoise('earth clouds', W, 8, 5);
  const band = (lat, at, spread) => Math.exp(-(((lat - at) / spread) ** 2));
  const img = ctx.createImageData(W, H), d = img.data;
  for (let y = 0; y < H; y++) {
    const lat = 90 - (y + 0.5) / H * 180;
    const bias = 0.35 * band(lat, 5, 8) + 0.4 * band(Math.abs(lat), 52, 12) + 0.25 * band(Math.abs(lat), 68, 8) - 0.15 * band(Math.abs(lat), 25, 8);
    for (let x = 0; x < W; x++) {
      const v = n(x, y * 2) + bias - 0.55;
      const a = Math.max(0, Math.min(1, v * 2.4));
      const i = (y * W + x) * 4;
      d[i] = d[i + 1] = d[i + 2] = 255;
      d[i + 3] = Math.round(a * 255);
    }
  }
  ctx.putImageData(img, 0, 0);
  return canvas;
}
