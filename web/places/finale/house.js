// The House in the finale: up close in the evening light with the great light above it and the family's
// cloud arriving at the gate; then through the gate, where the hall's Menorah is lit lamp by lamp while the
// family walks up the steps, the pale veil rises and the golden flash carries the picture into the night.
import { ease, lerp, T } from './clock.js';
import { coverView, glow, rays, dust } from './view.js';
import { drawGroup, drawWalk } from './family.js';
import { POINTS } from './points.js';

// A flame at (x, y) of height h, flickering by three sines, with a white flash as it catches (k: 0…1 grown).
export function flame(ctx, sprites, x, y, h, t, k, flash, seed) {
  if (k <= 0) return;
  const fl = 1 + 0.08 * Math.sin(13 * t + seed) + 0.05 * Math.sin(7.3 * t + 2 * seed) + 0.04 * Math.sin(23 * t + seed);
  const fh = h * k * fl, sway = Math.sin(2.3 * t + seed) * 0.08 * fh;
  glow(ctx, sprites.warm, x, y - fh * 0.4, fh * 1.6, 0.7 * k);
  ctx.save();
  ctx.globalCompositeOperation = 'lighter';
  const g = ctx.createRadialGradient(x, y - fh * 0.3, 0, x, y - fh * 0.3, fh * 0.6);
  g.addColorStop(0, 'rgba(255,255,235,1)');
  g.addColorStop(0.45, 'rgba(255,200,90,.9)');
  g.addColorStop(1, 'rgba(255,120,30,0)');
  ctx.fillStyle = g;
  ctx.beginPath();
  ctx.moveTo(x, y);
  ctx.quadraticCurveTo(x - fh * 0.28, y - fh * 0.35, x + sway, y - fh);
  ctx.quadraticCurveTo(x + fh * 0.28, y - fh * 0.35, x, y);
  ctx.fill();
  ctx.restore();
  if (flash > 0) glow(ctx, sprites.white, x, y - fh * 0.3, h * 2.2, flash);
}

// The close-up of the House (glide0 − 0.2 < t < walk0 + 1.5).
export function drawCloseUp(S, t) {
  const { ctx, W, H, pics } = S;
  if (t <= T.glide0 - 0.2 || t >= T.walk0 + 1.5) return;
  S.layers.push('closeup');
  const v = coverView(pics.temple2, W, H, 1.04 + 0.12 * ease(t, T.glide0 - 0.2, T.walk0 + 1.5), 0.5, 0.45);
  v.draw(ctx, pics.temple2, 1);
  const [lx, ly] = v.at(0.5, 0.12);
  glow(ctx, S.sprites.white, lx, ly, 0.22 * W, 0.8);
  glow(ctx, S.sprites.warm, lx, ly, 0.45 * W, 0.6);
  rays(ctx, S.sprites.star, lx, ly, 0.5 * W, t * 0.05, 0.5);
  rays(ctx, S.sprites.star, lx, ly, 0.42 * W, -t * 0.07, 0.35);
  dust(ctx, S.sprites.gold, t, 50, 0, 0, W, H, 0.8);
  const k = ease(t, T.glide0, T.walk0);
  drawGroup(ctx, S.groups.back, lerp(0.44, 0.5, k) * W, lerp(0.9, 0.76, k) * H, lerp(0.8, 0.5, k) * W, 1);
}

// The hall's Menorah in the gate's opening, its lamps lit right to left.
function hallMenorah(S, v, t) {
  const { ctx, pics } = S, G = POINTS.gate, M = POINTS.menorah;
  if (!pics.menorah7) return;
  const [c0x, c0y] = v.at(G.clip[0], G.clip[1]), [c1x, c1y] = v.at(G.clip[2], G.clip[3]);
  const [fx, fy] = v.at(...G.foot);
  const h = G.h * v.h, w = h * M.aspect;
  ctx.save();
  ctx.beginPath();
  ctx.rect(c0x, c0y, c1x - c0x, c1y - c0y);
  ctx.clip();
  const shade = ctx.createRadialGradient(fx, fy - h / 2, 0, fx, fy - h / 2, h);
  shade.addColorStop(0, 'rgba(120,60,10,.55)');
  shade.addColorStop(1, 'rgba(40,20,5,0)');
  ctx.fillStyle = shade;
  ctx.fillRect(c0x, c0y, c1x - c0x, c1y - c0y);
  ctx.drawImage(pics.menorah7, fx - w / 2, fy - h, w, h);
  M.lamps.forEach((lx, j) => {
    const at = T.hallL0 + T.hallStep * (M.lamps.length - 1 - j);
    const k = ease(t, at, at + 0.4), flash = t > at ? Math.max(0, 1 - (t - at) / 0.4) * 0.8 : 0;
    flame(ctx, S.sprites, fx - w / 2 + lx * w, fy - h + M.lampY * h, 0.09 * h, t, k, flash, j);
  });
  ctx.restore();
}

// Through the gate (t > walk0), with the family walking up and the light rising from them.
export function drawGate(S, t) {
  const { ctx, W, H, pics } = S;
  if (t <= T.walk0 || !pics.gate) return;
  S.layers.push('gate');
  const G = POINTS.gate, a = ease(t, T.walk0, T.walk0 + 1.4);
  const zoom = (1.02 + 0.16 * ease(t, T.walk0, T.END_T + 6)) * (1 + 2 * ease(t, T.push0, T.push1));
  const focusY = G.foot[1] - G.h / 2;
  const v = coverView(pics.gate, W, H, zoom, G.foot[0], lerp(0.55, focusY, ease(t, T.walk0, T.push1)));
  ctx.save();
  ctx.globalAlpha = a;
  v.draw(ctx, pics.gate, a);
  ctx.globalAlpha = a;
  hallMenorah(S, v, t);
  const [gx, gy] = v.at(G.foot[0], G.clip[3]);
  drawWalk(ctx, W, H, t, S.pics.members, gx, gy, T, S.sprites, S.mobile);
  const veil = 0.35 * ease(t, T.END_T - 0.8, T.END_T + 1.2);
  if (veil > 0) { ctx.globalAlpha = veil * a; ctx.fillStyle = '#fffaf0'; ctx.fillRect(0, 0, W, H); }
  const flash = ease(t, T.in0 - 0.7, T.in0);
  if (flash > 0) { ctx.globalAlpha = flash; ctx.fillStyle = '#fff3d0'; ctx.fillRect(0, 0, W, H); }
  ctx.restore();
}
