// The night over Jerusalem at the finale's end (t > in0): the great golden Menorah rises over the House and
// is kindled lamp by lamp, the verse is written in hammered gold into an arch over it and the greeting shows
// beneath. The layout, the verse and the greeting are prepared once per screen size.
import { ease, lerp, T } from './clock.js';
import { canvas } from './pictures.js';
import { glow, rays } from './view.js';
import { flame } from './house.js';
import { POINTS } from './points.js';

export const VERSE = 'אור חדש על ציון תאיר ונזכה כלנו יחד במהרה לאורו';
// The verse in English, over the arch once it is written.
export const VERSE_EN = 'Shine a new light upon Zion, and may we all soon merit its light';
const VERSE_OUT = 'אור חדש על ציון תאיר', VERSE_IN = 'ונזכה כלנו יחד במהרה לאורו';
export const GREETING = { yi: 'א פריילעכן חנוכה!', en: 'A happy Chanukah!' };
const ARC = 2.62, VERSE_FONT = '"Frank Ruhl Libre", serif';

let cached = null;

// Letters of one line along an arc of radius r round (cx, cy), first letter at the right end; returns the
// angle span it covers.
function arcText(x, text, cx, cy, r, size) {
  x.font = `700 ${size}px ${VERSE_FONT}`;
  const chars = [...text], adv = chars.map((c) => x.measureText(c).width), total = adv.reduce((a, b) => a + b, 0);
  let along = 0;
  const right = -Math.PI / 2 + total / r / 2;
  chars.forEach((c, i) => {
    const a = right - (along + adv[i] / 2) / r;
    along += adv[i];
    x.save();
    x.translate(cx + r * Math.cos(a), cy + r * Math.sin(a));
    x.rotate(a + Math.PI / 2);
    x.fillText(c, 0, 0);
    x.strokeText(c, 0, 0);
    x.restore();
  });
  return [right - total / r, right];
}

// The verse in hammered gold: gradient letters with a dark edge, dents, a lit and a shaded bevel and a glow.
function verseLayer(W, H, L) {
  const c = canvas(W, H), x = c.getContext('2d');
  x.textAlign = 'center';
  x.textBaseline = 'middle';
  const g = x.createLinearGradient(0, L.cy - L.R - L.size, 0, L.cy - L.R + L.size);
  g.addColorStop(0, '#fffbe0'); g.addColorStop(0.5, '#ffd968'); g.addColorStop(1, '#d7951f');
  x.fillStyle = g;
  x.strokeStyle = 'rgba(70,35,0,.8)';
  x.lineWidth = Math.max(1, L.size / 28);
  L.spans = L.lines.map(([text, r]) => arcText(x, text, L.cx, L.cy, r, L.size));
  x.globalCompositeOperation = 'source-atop';
  const sweep = x.createRadialGradient(L.cx, L.cy - L.R, 0, L.cx, L.cy - L.R, L.R);
  sweep.addColorStop(0, 'rgba(255,255,230,.35)'); sweep.addColorStop(1, 'rgba(160,90,10,.25)');
  x.fillStyle = sweep;
  x.fillRect(0, 0, W, H);
  let s = 20;
  const rnd = () => (s = (s * 16807) % 2147483647) / 2147483647;
  for (let i = 0; i < 900; i++) {
    const a = -Math.PI / 2 + (rnd() - 0.5) * ARC, r = L.R + (rnd() - 0.5) * (L.lines.length > 1 ? 2.6 : 1.2) * L.size;
    const px = L.cx + r * Math.cos(a), py = L.cy + r * Math.sin(a), d = L.size * (0.04 + 0.05 * rnd());
    x.fillStyle = 'rgba(255,255,230,.35)';
    x.beginPath(); x.arc(px - d * 0.3, py - d * 0.3, d, 0, Math.PI * 2); x.fill();
    x.fillStyle = 'rgba(110,60,0,.3)';
    x.beginPath(); x.arc(px + d * 0.3, py + d * 0.3, d * 0.8, 0, Math.PI * 2); x.fill();
  }
  const out = canvas(W, H), o = out.getContext('2d');
  o.filter = `blur(${Math.max(2, L.size / 6)}px)`;
  o.drawImage(c, 0, 0);
  o.filter = 'none';
  o.globalCompositeOperation = 'source-in';
  o.fillStyle = 'rgba(255,175,60,1)';
  o.fillRect(0, 0, W, H);
  o.globalCompositeOperation = 'source-over';
  o.globalAlpha = 0.5;
  o.drawImage(c, -1, -1);
  o.globalAlpha = 1;
  o.filter = 'brightness(0.55)';
  o.drawImage(c, 1, 1);
  o.filter = 'none';
  o.drawImage(c, 0, 0);
  return out;
}

// The layout for a screen: the arch, its letter size (two arcs on a narrow screen), the greeting, the
// Menorah's height and foot, the House's top; the verse and the warm glow over the House as screen-sized
// layers (a screen-sized glow is copied far more cheaply than a small one stretched over the screen).
function layout(W, H, dpr, sprites) {
  if (cached && cached.W === W && cached.H === H) return cached;
  const R = Math.min(0.47 * W, 0.58 * H);
  const m = canvas(8, 8).getContext('2d');
  m.font = `700 100px ${VERSE_FONT}`;
  let size = Math.min(0.075 * H, 100 * R * ARC / m.measureText(VERSE).width);
  let lines = [[VERSE, R]];
  if (size < 26 * dpr) {
    const wide = Math.max(m.measureText(VERSE_OUT).width, m.measureText(VERSE_IN).width);
    size = Math.min(0.075 * H, 100 * (R - 1.3 * 26 * dpr) * ARC / wide);
    lines = [[VERSE_OUT, R], [VERSE_IN, R - 1.3 * size]];
  }
  const cx = W / 2, cy = 0.05 * H + R + 0.85 * size;
  const L = { W, H, R, size, lines, cx, cy };
  m.font = `${100}px "Suez One", serif`;
  L.greetSize = Math.min(0.06 * H, 100 * 0.86 * W / m.measureText(GREETING.yi).width);
  const houseTop = 0.74 * H;
  L.greetY = houseTop - 0.35 * L.greetSize - 0.55 * L.greetSize;
  L.footY = L.greetY - 0.75 * L.greetSize;
  const asp = POINTS.menorah.aspect, inner = lines[lines.length - 1][1] - 0.7 * size;
  L.mh = 0.12 * H;
  for (let h = 0.6 * H; h >= 0.12 * H; h -= 0.02 * H) {
    const top = L.footY - h, half = (0.5 - POINTS.menorah.lamps[0]) * h * asp;
    const flameTop = top + POINTS.menorah.lampY * h - 0.12 * h;
    if (Math.hypot(half, flameTop - cy) <= inner && Math.hypot(0, top - cy) <= inner) { L.mh = h; break; }
  }
  L.houseTop = houseTop;
  L.greetBack = greetBacking(L);
  L.verse = verseLayer(W, H, L);
  L.warm = canvas(W, H);
  glow(L.warm.getContext('2d'), sprites.warm, W / 2, houseTop, 0.7 * W);
  cached = L;
  return L;
}

// A soft dark pad behind the greeting's two lines, made once per layout: the English line sits over the top
// of the white House and would not read without it.
function greetBacking(L) {
  const m = canvas(1, 1).getContext('2d');
  m.font = `${L.greetSize}px "Suez One", serif`;
  const w = m.measureText(GREETING.yi).width + 1.6 * L.greetSize, h = 2.1 * L.greetSize, pad = 0.5 * L.greetSize;
  const c = canvas(Math.ceil(w + 2 * pad), Math.ceil(h + 2 * pad)), x = c.getContext('2d');
  x.shadowColor = 'rgba(4,4,22,1)';
  x.shadowBlur = pad;
  x.fillStyle = 'rgba(4,4,22,.62)';
  x.beginPath();
  x.roundRect(pad, pad, w, h, 0.5 * L.greetSize);
  x.fill();
  return { c, x: L.W / 2 - c.width / 2, y: L.greetY - 0.75 * L.greetSize - pad };
}

// Copies of the Menorah made once: lit (for its gleams) and its black shape (laid over it to dim it, far
// cheaper each frame than a brightness filter).
const copies = new Map();
function copyOf(pic, kind) {
  const had = copies.get(kind);
  if (had && had.src === pic) return had.c;
  const c = canvas(pic.width, pic.height), x = c.getContext('2d');
  if (kind === 'lit') x.filter = 'brightness(1.9) saturate(0.7)';
  x.drawImage(pic, 0, 0);
  if (kind === 'shape') { x.globalCompositeOperation = 'source-in'; x.fillStyle = '#000'; x.fillRect(0, 0, c.width, c.height); }
  copies.set(kind, { src: pic, c });
  return c;
}

// Whether the night's picture covers the whole screen at film time t.
export const nightCovers = (S, t) => t > T.in0 && !!S.pics.menbg2 && !!S.pics.menorah7;

// When lamp j (0 = left) is lit: the middle first, then the others left to right.
export function lampTime(j) {
  if (j === 3) return T.sham;
  const order = [0, 1, 2, 4, 5, 6].indexOf(j);
  return T.l0 + T.step * order;
}

export function drawNight(S, t) {
  const { ctx, W, H, pics, dpr } = S;
  if (!nightCovers(S, t)) return;
  const L = layout(W, H, dpr, S.sprites), N = POINTS.night, M = POINTS.menorah;
  const litShare = [0, 1, 2, 3, 4, 5, 6].filter((j) => t >= lampTime(j)).length / 7;
  S.layers.push(`night:${Math.round(litShare * 7)}`);
  const zoom = 1 + 0.05 * ease(t, T.in0, T.end + 8);
  const s = Math.max(W / N.w, H / N.h) * zoom, bw = N.w * s, bh = N.h * s;
  const x0 = Math.min(0, Math.max(W - bw, W / 2 - N.top[0] * s)), y0 = Math.min(0, Math.max(H - bh, L.houseTop - N.top[1] * s));
  ctx.drawImage(pics.menbg2, x0, y0, bw, bh);
  ctx.save();
  ctx.globalAlpha = 0.6 - 0.45 * litShare;
  ctx.fillStyle = '#02031a';
  ctx.fillRect(0, 0, W, H);
  ctx.restore();
  const rise = ease(t, T.in0, T.in1 + 1.2), h = L.mh * lerp(0.92, 1, rise), w = h * M.aspect;
  const foot = L.footY + 0.06 * H * (1 - rise), left = W / 2 - w / 2, top = foot - h;
  glow(ctx, S.sprites.warm, W / 2, foot - h / 2, 0.9 * h, 0.25 + 0.6 * litShare);
  rays(ctx, S.sprites.star, W / 2, foot - h * 0.6, 0.75 * h, t * 0.04, 0.2 + 0.5 * litShare);
  rays(ctx, S.sprites.star, W / 2, foot - h * 0.6, 0.6 * h, -t * 0.03, 0.15 + 0.4 * litShare);
  ctx.drawImage(pics.menorah7, left, top, w, h);
  const dim = 1 - (0.35 + 0.65 * Math.max(rise * 0.4, litShare));
  if (dim > 0) {
    ctx.save();
    ctx.globalAlpha = dim;
    ctx.drawImage(copyOf(pics.menorah7, 'shape'), left, top, w, h);
    ctx.restore();
  }
  const allLit = lampTime(6) + 0.45;
  for (const [g0, g1] of [[T.in1 - 0.6, T.in1 + 0.9], [allLit, allLit + 1.5]]) {
    const p = (t - g0) / (g1 - g0);
    if (p > 0 && p < 1) {
      const src = copyOf(pics.menorah7, 'lit'), band = 0.18;
      const u0 = Math.max(0, p * (1 + band) - band), u1 = Math.min(1, p * (1 + band));
      ctx.save();
      ctx.globalCompositeOperation = 'lighter';
      ctx.globalAlpha = 0.5 * Math.sin(Math.PI * p);
      ctx.drawImage(src, u0 * src.width, 0, (u1 - u0) * src.width, src.height, left + u0 * w, top, (u1 - u0) * w, h);
      ctx.restore();
    }
  }
  M.lamps.forEach((lx, j) => {
    const at = lampTime(j), k = ease(t, at, at + 0.45), flash = t > at ? Math.max(0, 1 - (t - at) / 0.7) : 0;
    const fx = left + lx * w, fy = top + M.lampY * h;
    flame(ctx, S.sprites, fx, fy, 0.1 * h, t, k, flash, j * 1.7);
    if (k > 0) for (let i = 0; i < 3; i++) {
      const q = ((t * 0.4 + i / 3 + j * 0.13) % 1);
      glow(ctx, S.sprites.gold, fx + Math.sin(t * 2 + i + j) * 0.02 * h, fy - 0.1 * h - q * 0.35 * h, 0.008 * h + 2, k * (1 - q));
    }
  });
  const burst = t - T.sham;
  if (burst > 0 && burst < 2.2) {
    rays(ctx, S.sprites.star, W / 2, top + M.lampY * h, 0.9 * h, t * 0.2, 1 - burst / 2.2);
    glow(ctx, S.sprites.white, W / 2, top + M.lampY * h, 0.4 * h, 1 - burst / 2.2);
  }
  const last = t - allLit;
  if (last > 0 && last < 2) glow(ctx, S.sprites.white, W / 2, foot - h / 2, 1.2 * h, 0.6 * (1 - last / 2));
  if (litShare > 0) {
    ctx.save();
    ctx.globalCompositeOperation = 'lighter';
    ctx.globalAlpha = 0.35 * litShare;
    ctx.drawImage(L.warm, 0, 0);
    ctx.restore();
  }
  drawVerse(S, L, t);
  const greet = ease(t, T.greet, T.greet + 1);
  if (greet > 0) {
    ctx.save();
    ctx.globalAlpha = greet;
    ctx.drawImage(L.greetBack.c, L.greetBack.x, L.greetBack.y);
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.font = `${L.greetSize}px "Suez One", serif`;
    ctx.shadowColor = 'rgba(255,170,60,.9)';
    ctx.shadowBlur = L.greetSize * 0.4;
    ctx.fillStyle = '#ffe7a0';
    ctx.direction = 'rtl'; // the "!" after the last word, at the left
    ctx.fillText(GREETING.yi, W / 2, L.greetY);
    ctx.direction = 'ltr';
    ctx.font = `700 ${L.greetSize * 0.42}px Rubik, sans-serif`;
    ctx.shadowColor = 'rgba(0,0,0,.8)';
    ctx.shadowBlur = L.greetSize * 0.12;
    ctx.fillStyle = '#ffeec4';
    ctx.fillText(GREETING.en, W / 2, L.greetY + 0.75 * L.greetSize);
    ctx.restore();
  }
  const white = 1 - (t - T.in0) / 1.7;
  if (white > 0) {
    ctx.save();
    ctx.globalAlpha = white;
    ctx.fillStyle = '#fff3d0';
    ctx.fillRect(0, 0, W, H);
    ctx.restore();
  }
}

// The verse written in from right to left between arch0 and arch1, a spark at the writing point, then a glow.
function drawVerse(S, L, t) {
  const p = ease(t, T.arch0, T.arch1);
  if (p <= 0) return;
  const { ctx, W, H } = S;
  const [lo, hi] = L.spans.reduce((a, s) => [Math.min(a[0], s[0]), Math.max(a[1], s[1])], [Infinity, -Infinity]);
  const a = hi - (hi - lo) * p;
  ctx.save();
  ctx.beginPath();
  ctx.moveTo(L.cx, L.cy);
  ctx.arc(L.cx, L.cy, L.R + 2 * L.size, a, hi + 0.05);
  ctx.closePath();
  ctx.clip();
  ctx.drawImage(L.verse, 0, 0, W, H);
  ctx.restore();
  if (p < 1) {
    for (const [, r] of L.lines) glow(ctx, S.sprites.white, L.cx + r * Math.cos(a), L.cy + r * Math.sin(a), L.size * 0.9, 0.9);
  }
  const pulse = ease(t, T.arch1 - 0.4, T.arch1 + 0.6);
  if (pulse > 0) {
    ctx.save();
    ctx.globalAlpha = pulse;
    ctx.font = `600 ${Math.max(10, 0.36 * L.size)}px Rubik, sans-serif`;
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.fillStyle = '#ffe9b0';
    ctx.fillText(VERSE_EN, L.cx, Math.max(0.6 * L.size, L.cy - L.R - 1.1 * L.size), 1.6 * L.R);
    ctx.restore();
  }
  if (pulse > 0) {
    ctx.save();
    ctx.globalCompositeOperation = 'lighter';
    ctx.globalAlpha = pulse * (0.15 + 0.1 * Math.sin(t * 2.2));
    ctx.drawImage(L.verse, 0, 0, W, H);
    ctx.restore();
  }
}
