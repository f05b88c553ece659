// The sky of the sky level: a 45-second day and night whose sun height colours the gradient, brings out
// the Milky Way and planets at night, moves the sun and recolours three layers of clouds. `skyLight`
// gives the night and warm weights that the level's tiles take.
import { mk, clamp } from '../core/util.js';
import { realLayer } from '../core/pictures.js';
import { drawable } from './drawers.js';
import { rgbOf } from './themes.js';
import { tileAcross } from './painted-layers.js';

export const CYCLE = 45;
const DIR = 'assets/real/lv/fsky/';
const ROWS = [
  [-1.0, '#01020a', '#04081a', '#081028'],
  [-0.22, '#03061a', '#0a1236', '#1a2148'],
  [-0.09, '#0e1a40', '#3a3870', '#b4606a'],
  [0.0, '#24447e', '#b87a74', '#ff9a52'],
  [0.12, '#3468b4', '#c49a8a', '#ffc07a'],
  [0.3, '#2f6cc8', '#78aee6', '#e4ecf2'],
  [1.0, '#2a62c4', '#64a2ea', '#cfe4f8'],
].map(([e, ...cols]) => [e, cols.map(rgbOf)]);

export const smoothstep = (k) => { k = clamp(k, 0, 1); return k * k * (3 - 2 * k); };

// Phase p of the cycle and the sun height e (-1 .. 1) at `sec` seconds after the sky first drew.
export function sunAt(sec) {
  const p = (((sec / CYCLE + 0.06) % 1) + 1) % 1;
  const e0 = p < 0.58 ? Math.sin((Math.PI * p) / 0.58) : -Math.sin((Math.PI * (p - 0.58)) / 0.42);
  return { p, e: Math.sign(e0) * Math.abs(e0) ** 1.7 };
}

// Night and warm weights for sun height e.
export function skyLight(e) {
  return {
    night: smoothstep((0.02 - e) / 0.24),
    warm: e > -0.06 ? clamp(1 - Math.abs(e - 0.05) / 0.17, 0, 1) * 0.9 : 0,
  };
}

// The three gradient stops (top, middle, horizon) for sun height e, as css colours.
export function skyStops(e) {
  let i = 0;
  while (i < ROWS.length - 2 && e > ROWS[i + 1][0]) i++;
  const [e0, a] = ROWS[i], [e1, b] = ROWS[i + 1];
  const k = clamp((e - e0) / (e1 - e0), 0, 1);
  return [0, 1, 2].map((s) => `rgb(${a[s].map((v, j) => Math.round(v + (b[s][j] - v) * k)).join(',')})`);
}

// State of one visit: when the sky first drew, and the recoloured cloud copies.
const sky = { t0: null, lv: null, clouds: new Map() };

// The weights for the tiles at level clock t (day before the sky first drew).
export function currentLight(L, t) {
  if (sky.lv !== L || sky.t0 == null) return skyLight(sunAt(0).e);
  return skyLight(sunAt(t - sky.t0).e);
}

function cloudCopies(path) {
  const img = realLayer(DIR + path);
  if (!drawable(img)) return null;
  let rec = sky.clouds.get(path);
  if (!rec) {
    rec = { day: img, warm: wash(img, 'rgba(255,128,70,.55)', true), night: wash(img, 'rgba(20,28,52,.86)') };
    sky.clouds.set(path, rec);
  }
  return rec;
}

function wash(img, colour, purple) {
  const out = mk(img.width, img.height), c = out.getContext('2d');
  c.drawImage(img, 0, 0);
  c.globalCompositeOperation = 'source-atop';
  c.fillStyle = colour; c.fillRect(0, 0, out.width, out.height);
  if (purple) {
    const g = c.createLinearGradient(0, 0, 0, out.height);
    g.addColorStop(0.4, 'rgba(120,60,140,0)'); g.addColorStop(1, 'rgba(120,60,140,.45)');
    c.fillStyle = g; c.fillRect(0, 0, out.width, out.height);
  }
  return out;
}

// Draws the whole sky in screen space (virtual units) for level L at level clock t.
export function drawDayNightSky(c, L, cam, t, vw, vh) {
  if (sky.lv !== L) { sky.lv = L; sky.t0 = t; }
  const { p, e } = sunAt(t - sky.t0);
  const { night: na } = skyLight(e);
  const horizon = 0.86 * vh;
  const [s0, s1, s2] = skyStops(e);
  const g = c.createLinearGradient(0, 0, 0, horizon);
  g.addColorStop(0, s0); g.addColorStop(0.62, s1); g.addColorStop(1, s2);
  c.fillStyle = g; c.fillRect(0, 0, vw, vh);
  if (na > 0.01) {
    const mw = realLayer(DIR + 'night.jpg');
    if (drawable(mw)) {
      const h = 1.25 * vh, w = (h * mw.width) / mw.height;
      c.globalCompositeOperation = 'lighter'; c.globalAlpha = na;
      tileAcross(c, mw, 1.2 * t + 0.03 * cam.x, 0, w, h, vw, true);
      c.globalCompositeOperation = 'source-over'; c.globalAlpha = 1;
    }
    const planets = [['saturn.webp', 26, 0.2, 0.15], ['jupiter.webp', 15, 0.14, 0.7], ['mars.webp', 7, 0.38, 1.25]];
    for (const [file, w, fy, fx] of planets) {
      const img = realLayer(DIR + file);
      const span = 1.6 * vw, x = ((((fx * vw - 0.04 * cam.x) % span) + span) % span) - 0.3 * vw, y = fy * vh;
      c.globalAlpha = na;
      glow(c, x, y, w * 0.9, 'rgba(255,240,210,.25)');
      if (drawable(img)) c.drawImage(img, x - w / 2, y - (w * img.height) / img.width / 2, w, (w * img.height) / img.width);
      c.globalAlpha = 1;
    }
  }
  const sunUp = e > -0.12 && p < 0.64;
  let sun = null;
  if (sunUp) {
    const q = clamp(p / 0.58, -0.05, 1.05), low = 1 - clamp(e / 0.35, 0, 1);
    sun = { x: vw * (0.06 + 0.88 * q), y: horizon - Math.max(-0.12, e) * (horizon - 22), r: 7 + 2.5 * low, low };
    glow(c, sun.x, sun.y, 70 + 50 * low, `rgba(255,${Math.round(220 - 60 * low)},${Math.round(150 - 90 * low)},.5)`, 'lighter');
    c.fillStyle = `rgb(255,${Math.round(252 - 70 * low)},${Math.round(235 - 140 * low)})`;
    c.beginPath(); c.arc(sun.x, sun.y, sun.r, 0, 7); c.fill();
  }
  const day = smoothstep((e - 0.04) / 0.2), nightW = smoothstep(-e / 0.12), warm = Math.max(0, 1 - day - nightW);
  const layers = [
    ['cirrus.webp', 0.02, 1.5, 0.55, -(0.05 * cam.x) - 1.5 * t],
    ['cumulus.webp', 0.5, 0.75, 0.7, -(0.12 * cam.x) - 2.5 * t],
    ['cumulus.webp', 0.56, 1.15, 0.95, -(0.24 * cam.x) + 140 - 5 * t],
  ];
  for (const [file, fy, fw, op, x] of layers) {
    const rec = cloudCopies(file);
    if (!rec) continue;
    const w = fw * vw, h = (w * rec.day.height) / rec.day.width;
    for (const [img, wt] of [[rec.day, day], [rec.warm, warm], [rec.night, 0.45 * nightW]]) {
      if (wt < 0.01) continue;
      c.globalAlpha = op * wt;
      tileAcross(c, img, -x, fy * vh, w, h, vw);
    }
    c.globalAlpha = 1;
  }
  if (sun) glow(c, sun.x, sun.y, (70 + 50 * sun.low), 'rgba(255,200,140,.25)', 'lighter');
}

function glow(c, x, y, r, colour, mode) {
  const g = c.createRadialGradient(x, y, 0, x, y, r);
  g.addColorStop(0, colour); g.addColorStop(1, 'rgba(0,0,0,0)');
  if (mode) c.globalCompositeOperation = mode;
  c.fillStyle = g; c.fillRect(x - r, y - r, 2 * r, 2 * r);
  c.globalCompositeOperation = 'source-over';
}
