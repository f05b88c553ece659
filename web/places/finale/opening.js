// The finale's opening: the map flight with the family's cloud over it, the pin on the family's house and the
// imagery line; or, without the flight, the hills at sunset with the cloud rising and sailing ahead.
import { ease, lerp } from './clock.js';
import { coverView, glow, dust, passingWisps } from './view.js';
import { drawGroup } from './family.js';

// The cloud over the hills at film time t: [x, y, width] as shares of the screen; from 14.8 to 16.8 it moves
// to where the Jerusalem scene has it.
export function hillsCloud(t) {
  const y = lerp(1.3, 0.7, ease(t, 0.3, 6.2)), w = lerp(0.9, 0.82, ease(t, 6.5, 9.5));
  const k = ease(t, 14.8, 16.8);
  return [lerp(0.5, 0.3, k), lerp(y, 0.86, k), lerp(w, 0.6, k)];
}

// The cloud over the flight on its own slower clock Tf: rising, sailing, settling where Jerusalem has it.
function flightCloud(tf) {
  const y = lerp(1.3, 0.7, ease(tf, 0.3, 5.5)), w = lerp(0.9, 0.82, ease(tf, 6, 9));
  const k = ease(tf, 24, 27.5);
  return [lerp(0.5, 0.3, k), lerp(y, 0.86, k), lerp(w, 0.6, k)];
}

function cloudPair(S, place, back) {
  const { ctx, W, H, groups } = S;
  const [x, y, w] = place;
  if (back < 1) drawGroup(ctx, groups.front, x * W, y * H, w * W, 1 - back);
  if (back > 0) drawGroup(ctx, groups.back, x * W, y * H, w * W, back);
}

// Wisps passing close to the camera.
function wisps(S, t, alpha) {
  const { ctx, W, H, pics } = S;
  if (!pics.wisp || alpha <= 0) return;
  for (let i = 0; i < 4; i++) {
    const p = ((t * 0.09 + i * 0.27) % 1);
    const w = W * (0.8 + 0.4 * (i % 2)), h = w * pics.wisp.height / pics.wisp.width;
    ctx.globalAlpha = alpha * Math.sin(Math.PI * p) * 0.55;
    ctx.drawImage(pics.wisp, lerp(1.1 * W, -w - 0.1 * W, p), H * (0.1 + 0.22 * i), w, h);
  }
  ctx.globalAlpha = 1;
}

// The hills at sunset (film time t < 17), fading out from 15 to 16.8.
export function drawHills(S, t) {
  const { ctx, W, H, pics } = S;
  const alpha = 1 - ease(t, 15, 16.8);
  if (alpha <= 0) return;
  S.layers.push('hills');
  ctx.save();
  if (pics.hills) coverView(pics.hills, W, H, 1.04 + 0.012 * t, 0.5 + 0.03 * Math.sin(t / 7), 0.5).draw(ctx, pics.hills, alpha);
  ctx.globalAlpha = alpha * 0.08;
  ctx.fillStyle = 'rgb(255,190,120)';
  ctx.fillRect(0, 0, W, H);
  ctx.restore();
  dust(ctx, S.sprites.gold, t, 30, 0, 0.2 * H, W, 0.7 * H, alpha * 0.7);
  if (t < 14.8) cloudPair(S, hillsCloud(t), ease(t, 6.7, 7.4));
  wisps(S, t, alpha);
}

// The pin on the family's house with its label, fading between Tf 4.5 and 6.5.
function drawPin(S, tf, label) {
  const a = 1 - ease(tf, 4.5, 6.5);
  if (a <= 0) return;
  const { ctx, W, H, dpr } = S;
  const x = 0.5 * W, y = 0.4 * H, r = 11 * dpr;
  ctx.save();
  ctx.globalAlpha = a;
  ctx.fillStyle = 'rgba(0,0,0,.3)';
  ctx.beginPath(); ctx.ellipse(x, y, r * 0.7, r * 0.25, 0, 0, Math.PI * 2); ctx.fill();
  ctx.fillStyle = '#e0342c';
  ctx.strokeStyle = '#5a0d0a';
  ctx.lineWidth = 1.5 * dpr;
  ctx.beginPath();
  ctx.moveTo(x, y);
  ctx.bezierCurveTo(x - r * 1.3, y - r * 1.6, x - r, y - r * 3.2, x, y - r * 3.2);
  ctx.bezierCurveTo(x + r, y - r * 3.2, x + r * 1.3, y - r * 1.6, x, y);
  ctx.fill(); ctx.stroke();
  ctx.fillStyle = '#fff';
  ctx.beginPath(); ctx.arc(x, y - r * 2.2, r * 0.4, 0, Math.PI * 2); ctx.fill();
  ctx.font = `700 ${15 * dpr}px Rubik, sans-serif`;
  ctx.textBaseline = 'middle';
  const text = `${label.yi} · ${label.en}`, tw = ctx.measureText(text).width;
  ctx.fillStyle = 'rgba(20,14,8,.72)';
  ctx.fillRect(x + r * 1.6, y - r * 2.9, tw + 16 * dpr, 24 * dpr);
  ctx.fillStyle = '#fff5e0';
  ctx.fillText(text, x + r * 1.6 + 8 * dpr, y - r * 2.9 + 12 * dpr);
  ctx.restore();
}

// The map flight at film clock F (< 45) with the cloud, the pin and the imagery line over it.
export function drawFlight(S, F) {
  const { ctx, W, H, dpr, fly } = S;
  S.layers.push('flight');
  try {
    fly.draw(ctx, W, H, dpr, F);
  } catch (e) { console.error('finale: flight', e); }
  const tf = F * 28.5 / 45;
  // Through the clouds on the way up, among them while cruising, through them again coming down to the sea.
  const through = Math.max(ease(F, 10, 12) * (1 - ease(F, 13.5, 15.5)), 0.45 * ease(F, 14, 16) * (1 - ease(F, 25, 27)),
    ease(F, 26, 28) * (1 - ease(F, 30.5, 32)));
  passingWisps(ctx, S.pics.wisp, W, H, F, through);
  drawPin(S, tf, fly.HOME);
  if (F < 42.5) cloudPair(S, flightCloud(tf), ease(tf, 6.2, 6.9));
  glow(ctx, S.sprites.warm, 0.5 * W, 0.1 * H, 0.4 * W, 0.15 * ease(tf, 18, 27));
  const credit = 1 - ease(tf, 26, 28);
  if (credit > 0) {
    ctx.save();
    ctx.globalAlpha = credit * 0.85;
    ctx.font = `${11 * dpr}px Rubik, sans-serif`;
    ctx.fillStyle = '#fff';
    ctx.shadowColor = 'rgba(0,0,0,.8)';
    ctx.shadowBlur = 3 * dpr;
    ctx.fillText(fly.CREDIT, 10 * dpr, H - 10 * dpr);
    ctx.restore();
  }
}
