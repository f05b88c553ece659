// Jerusalem at sunset in the finale (film time 14.8 to 41.2): the city with the waving flag, the storm and
// the pillar of fire, the impact with its flash, shake and ring of light, the dome gone, the gold light
// streaming down, the House coming down on its cloud and settling, and the family's cloud gliding to it.
import { ease, lerp, T } from './clock.js';
import { coverView, glow, dust } from './view.js';
import { drawGroup } from './family.js';
import { hillsCloud } from './opening.js';
import { phase, draw as drawHeaven } from './heaven.js';
import { POINTS } from './points.js';

const J = POINTS.jlm;
const frac = (p) => [p[0] / J.w, p[1] / J.h];

// How far the camera looks up into the storm (a share of the screen height the city moves down): it rises
// as the storm gathers and comes back down in the calm, before the House comes down. The sky above the
// picture's top, then in view, is painted on (skyAbove).
const LOOK_UP = 0.3;
const lookUp = (t) => LOOK_UP * ease(t, T.storm0, T.storm1) * (1 - ease(t, T.calm0, T.desc0));
// The whirlpool's eye stands this share of the screen height above the dome, so the pillar of fire is tall.
const PILLAR_SPAN = 0.4;

// The city's view at film time t (zoom, focus, the look up into the storm and the ground's shake).
export function cityView(S, t) {
  const { W, H } = S;
  const zoom = 1.05 + 0.10 * ease(t, 15, 28.4) + 0.05 * ease(t, 29.4, 41.2);
  const k = ease(t, 15, 28.4);
  const v = coverView(S.pics.jlm, W, H, zoom * (shakeAmp(t, H) > 0 ? 1.03 : 1), lerp(0.5, J.focus[0], k), lerp(0.5, J.focus[1], k));
  const a = shakeAmp(t, H);
  const dx = a * (Math.sin(53 * t) + 0.5 * Math.sin(97 * t + 2)), dy = a * (Math.sin(61 * t + 1) + 0.5 * Math.sin(89 * t)) + lookUp(t) * H;
  return { ...v, x0: v.x0 + dx, y0: v.y0 + dy, at: (u, q) => { const [x, y] = v.at(u, q); return [x + dx, y + dy]; } };
}

// The evening sky above the picture's top edge, darkening upward from the picture's own top colour.
function skyAbove(ctx, W, y0) {
  if (y0 <= 0) return;
  const g = ctx.createLinearGradient(0, 0, 0, y0 + 1);
  g.addColorStop(0, '#1c1b46');
  g.addColorStop(1, '#3b3a78');
  ctx.fillStyle = g;
  ctx.fillRect(0, 0, W, y0 + 1);
}

// The ground's shake: 2.5 s after the impact, and a tremble while the storm is full before it.
function shakeAmp(t, H) {
  if (t >= T.impact && t < T.impact + 2.5) return H * 0.014 * Math.exp(-2.2 * (t - T.impact));
  if (t >= T.storm0 && t < T.impact) return H * 0.0025 * phase(t).k;
  return 0;
}

// The flag of Israel on its mast, the cloth waving in thin strips.
function drawFlag(S, v, t, alpha) {
  if (alpha <= 0 || !S.flagPic) return;
  const { ctx } = S;
  const [fx, fy] = v.at(...J.flag.foot);
  const pole = J.flag.pole * v.h, fw = J.flag.width * v.w, fh = fw * 800 / 1100;
  ctx.save();
  ctx.globalAlpha = alpha;
  const pw = Math.max(1.5, 0.0035 * v.w);
  const g = ctx.createLinearGradient(fx - pw, 0, fx + pw, 0);
  g.addColorStop(0, '#6d6a66'); g.addColorStop(0.4, '#e8e6e0'); g.addColorStop(1, '#57534e');
  ctx.fillStyle = g;
  ctx.fillRect(fx - pw / 2, fy - pole, pw, pole);
  glow(ctx, S.sprites.gold, fx, fy - pole - pw, pw * 3, alpha * 0.8);
  ctx.fillStyle = '#e6b640';
  ctx.beginPath(); ctx.arc(fx, fy - pole - pw, pw * 1.2, 0, Math.PI * 2); ctx.fill();
  const strips = Math.max(48, Math.min(180, Math.round(fw / 1.5)));
  const top = fy - pole + pw * 2, sw = S.flagPic.width / strips;
  const wave = (q) => (Math.sin(2.1 * t - 6.3 * q) + 0.32 * Math.sin(1.37 * t - 10.5 * q + 1.3)) * 0.07 * fh * (0.12 + 0.88 * Math.pow(q, 0.85));
  ctx.globalAlpha = alpha * 0.25;
  ctx.fillStyle = '#000';
  for (let i = 0; i < strips; i += 4) { const q = i / strips; ctx.fillRect(fx + q * fw + 3, top + wave(q) + 4, fw / strips * 4, fh * 0.97); }
  for (let i = 0; i < strips; i++) {
    const q = i / strips, y = wave(q), slope = (wave(q + 1 / strips) - y) * strips / fh;
    const squash = 1 - 0.03 * Math.abs(Math.sin(2.1 * t - 6.3 * q));
    const x = fx + pw / 2 + q * fw * (1 - 0.05 * Math.abs(slope));
    ctx.globalAlpha = alpha;
    ctx.drawImage(S.flagPic, i * sw, 0, sw + 0.5, S.flagPic.height, x, top + y + fh * (1 - squash) / 2, fw / strips + 0.6, fh * squash);
    const shade = Math.max(-0.35, Math.min(0.35, slope * 2));
    ctx.globalAlpha = alpha * Math.abs(shade);
    ctx.fillStyle = shade > 0 ? '#000' : '#fff';
    ctx.fillRect(x, top + y + fh * (1 - squash) / 2, fw / strips + 0.6, fh * squash);
  }
  ctx.restore();
}

// A ring of hot light and dust racing out over the city from the strike.
function drawRing(S, x, y, t) {
  const p = (t - T.impact) / 1.4;
  if (p <= 0 || p >= 1) return;
  const { ctx, W } = S, r = 1.1 * W * Math.pow(p, 0.6);
  ctx.save();
  ctx.globalCompositeOperation = 'lighter';
  ctx.translate(x, y);
  ctx.scale(1, 0.3);
  const g = ctx.createRadialGradient(0, 0, r * 0.8, 0, 0, r);
  g.addColorStop(0, 'rgba(255,200,120,0)');
  g.addColorStop(0.7, `rgba(255,220,160,${0.55 * (1 - p)})`);
  g.addColorStop(1, 'rgba(255,160,80,0)');
  ctx.fillStyle = g;
  ctx.beginPath(); ctx.arc(0, 0, r, 0, Math.PI * 2); ctx.fill();
  ctx.restore();
}

// The House coming down on its small cloud to its foot, glowing and swaying a little.
function drawDescent(S, v, t) {
  const { ctx, pics, H, W } = S;
  const e = ease(t, T.desc0, T.land);
  if (t < T.desc0 || !pics.house) return;
  S.layers.push(e < 1 ? 'house-descending' : 'house-landed');
  const [fx, fy] = v.at(...frac(J.foot));
  const w = J.houseW * v.w, h = w * pics.house.height / pics.house.width;
  const y = lerp(-0.05 * H, fy, e), x = fx + Math.sin(t * 1.3) * 0.004 * W * (1 - e);
  const fadeToPhoto = ease(t, T.land + 0.2, T.land + 2.2);
  glow(ctx, S.sprites.warm, x, y - 0.5 * h, 0.9 * w, 0.6 * (1 - 0.5 * fadeToPhoto));
  ctx.save();
  ctx.globalAlpha = 1 - fadeToPhoto;
  ctx.drawImage(pics.house, x - w / 2, y - h, w, h);
  ctx.restore();
  const melt = 1 - ease(t, T.land - 1.6, T.land + 0.8);
  if (melt > 0 && pics.wisp) {
    ctx.save();
    ctx.globalAlpha = melt;
    const cw = 1.25 * w, chh = cw * pics.wisp.height / pics.wisp.width;
    ctx.drawImage(pics.wisp, x - cw / 2, y - chh * 0.45, cw, chh);
    ctx.restore();
  }
}

// The whole Jerusalem scene at film time t with the scene's own fade alpha. Returns the House's foot on
// screen (for the family's cloud).
export function drawCity(S, t) {
  const alpha = ease(t, 14.8, 16.8) * (1 - ease(t, T.glide0, 41.2));
  if (alpha <= 0 || !S.pics.jlm) return;
  const { ctx, W, H, pics } = S;
  const v = cityView(S, t), ph = phase(t);
  S.layers.push('city');
  if (ph.k > 0.001 || ph.open > 0.001 || ph.pillar > 0.001) S.layers.push('storm');
  ctx.save();
  ctx.globalAlpha = alpha;
  const layer = (pic, a) => { if (pic && a > 0) { ctx.globalAlpha = alpha * a; ctx.drawImage(pic, v.x0, v.y0, v.w, v.h); } };
  skyAbove(ctx, W, v.y0);
  layer(pics.jlm, 1);
  const gone = ease(t, T.impact + 0.05, T.impact + 0.4);
  layer(pics.jlm_b, gone);
  ctx.restore();
  drawFlag(S, v, t, alpha * (1 - gone));
  if (ph.k > 0) {
    ctx.save();
    ctx.globalAlpha = alpha * 0.55 * ph.k;
    ctx.fillStyle = '#0d0a14';
    ctx.fillRect(0, 0, W, H);
    ctx.restore();
  }
  const [dx, dy] = v.at(...frac(J.dome)), [lx, ly] = v.at(...J.light);
  try {
    const ey = Math.max(0.06 * H, Math.min(ly, dy - PILLAR_SPAN * H));
    if (ph.pillar > 0.001) S.pillar = { top: [lx / W, ey / H], strike: [dx / W, dy / H] };
    drawHeaven(ctx, W, H, t, lx, ey, dx, dy, S.mobile, alpha);
  } catch (e) { console.error('finale: storm', e); }
  drawRing(S, dx, dy, t);
  const column = ease(t, T.impact + 0.6, T.calm1) * (1 - 0.6 * ease(t, T.land - 1, T.land) + 0.3 * ease(t, T.land, T.land + 3));
  const [mx, my] = v.at(...J.mount);
  if (column > 0) {
    ctx.save();
    ctx.globalCompositeOperation = 'lighter';
    const cwid = 0.07 * W, g = ctx.createLinearGradient(mx - cwid, 0, mx + cwid, 0);
    g.addColorStop(0, 'rgba(255,200,110,0)');
    g.addColorStop(0.5, `rgba(255,220,150,${0.35 * column * alpha})`);
    g.addColorStop(1, 'rgba(255,200,110,0)');
    ctx.fillStyle = g;
    ctx.fillRect(mx - cwid, 0, 2 * cwid, my);
    ctx.restore();
  }
  if (t > T.light0) dust(ctx, S.sprites.gold, t, 40, mx - 0.15 * W, my - 0.35 * H, 0.3 * W, 0.35 * H, alpha * ease(t, T.light0, T.light0 + 2) * 0.8);
  drawDescent(S, v, t);
  layer(pics.jlm_c, ease(t, T.land + 0.2, T.land + 2.2));
  const rest = ease(t, T.land, T.land + 3);
  const [hx, hy] = v.at(...frac(J.foot));
  if (rest > 0) glow(ctx, S.sprites.warm, hx, hy - 0.12 * v.h, 0.25 * v.w, 0.35 * rest * alpha);
  // The family's cloud watches from the left, then glides to the House's foot, shrinking, and fades.
  const g = ease(t, T.land + 1, T.glide0 + 1.4);
  const [bx, by, bw] = S.flight ? [0.3, 0.86, 0.6] : hillsCloud(t);
  drawGroup(ctx, S.groups.back, lerp(bx * W, hx, g), lerp(by * H, hy, g), lerp(bw, 0.34, g) * W,
    1 - ease(t, T.glide0 + 0.6, T.glide0 + 1.5));
  const bright = (t - T.impact - 0.6) / (T.desc0 + 1 - T.impact - 0.6);
  if (bright > 0 && bright < 1) {
    ctx.save();
    ctx.globalAlpha = 0.1 * Math.sin(Math.PI * bright) * alpha;
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, W, H);
    ctx.restore();
  }
  if (ph.flash > 0) {
    ctx.save();
    ctx.globalAlpha = ph.flash;
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, W, H);
    ctx.restore();
  }
}
