// The family in the finale: standing together on the white cloud (composed once per view, front or back)
// and walking up the steps to the House's gate, where a golden light rises from them toward the Menorah.
import { canvas } from './pictures.js';
import { ease, lerp, smooth } from './clock.js';
import { POINTS } from './points.js';

// The whole group on the cloud as one picture: the cloud with half its height of free space above it, the
// members in rows (tallest at the back), the cloud's upper puffs over the front row's feet, warm light over all.
export function composeCloud(cloud, members, view) {
  if (!cloud) return null;
  const cw = cloud.width, ch = cloud.height, free = ch / 2;
  const c = canvas(cw, ch + free), x = c.getContext('2d');
  x.drawImage(cloud, 0, free);
  const sorted = [...members].sort((a, b) => b.h - a.h);
  const rows = sorted.length > 16 ? 3 : sorted.length > 6 ? 2 : 1;
  let seed = 11;
  const rnd = () => (seed = (seed * 16807) % 2147483647) / 2147483647;
  const per = Math.ceil(sorted.length / rows);
  for (let row = 0; row < rows; row++) {
    const group = sorted.slice(row * per, (row + 1) * per), n = group.length;
    const rr = rows > 1 ? row / (rows - 1) : 1;
    const span = (0.6 + 0.12 * rr) * cw, feet = free + (0.13 + 0.2 * rr) * ch;
    const order = group.map((m, i) => ({ m, k: (5 * i) % n })).sort((a, b) => a.k - b.k).map((e) => e.m);
    order.forEach((m, i) => {
      const pic = view === 'back' ? m.back : m.front;
      const h = 0.42 * ch * (m.h / 1.62) * (0.86 + 0.14 * rr), w = h * pic.width / pic.height;
      const px = cw / 2 - span / 2 + span * (n > 1 ? i / (n - 1) : 0.5) + (rnd() - 0.5) * 0.02 * cw + (row % 2 ? 0.03 * cw : 0);
      x.fillStyle = 'rgba(60,70,110,.22)';
      x.beginPath();
      x.ellipse(px, feet, w * 0.45, h * 0.04, 0, 0, Math.PI * 2);
      x.fill();
      x.drawImage(pic, px - w / 2, feet - h, w, h);
    });
  }
  const [p0, p1] = POINTS.cloudPuffs;
  x.globalAlpha = 0.9;
  x.drawImage(cloud, 0, p0 * ch, cw, (p1 - p0) * ch, 0, free + p0 * ch, cw, (p1 - p0) * ch);
  x.globalAlpha = 1;
  x.globalCompositeOperation = 'source-atop';
  const g = x.createLinearGradient(0, 0, cw, 0);
  g.addColorStop(0, 'rgba(255,180,100,.16)');
  g.addColorStop(1, 'rgba(120,150,255,.10)');
  x.fillStyle = g;
  x.fillRect(0, 0, c.width, c.height);
  return c;
}

// Draws a composed group with its centre at (cx, cy) and width w; the centre is 0.62 of its height down.
export function drawGroup(ctx, pic, cx, cy, w, alpha = 1) {
  if (!pic || alpha <= 0 || w <= 0) return;
  const h = w * pic.height / pic.width;
  ctx.save();
  ctx.globalAlpha = alpha;
  ctx.drawImage(pic, cx - w / 2, cy - 0.62 * h, w, h);
  ctx.restore();
}

// A member's soft golden copy, blurred, made once per picture.
const golden = new WeakMap();
function goldenCopy(pic) {
  let c = golden.get(pic);
  if (c) return c;
  const pad = 24;
  c = canvas(pic.width + 2 * pad, pic.height + 2 * pad);
  const x = c.getContext('2d');
  x.filter = 'blur(10px)';
  x.drawImage(pic, pad, pad);
  x.filter = 'none';
  x.globalCompositeOperation = 'source-in';
  x.fillStyle = 'rgb(255,200,90)';
  x.fillRect(0, 0, c.width, c.height);
  golden.set(pic, c);
  return c;
}

// The family walking up the steps to the gate at film time t; (gx, gy) is the gate's foot on screen.
export function drawWalk(ctx, W, H, t, members, gx, gy, T, sprites, mobile) {
  const n = members.length;
  if (!n) return;
  const fade = 1 - ease(t, T.push0, T.push0 + 0.9);
  if (fade <= 0) return;
  const order = members.map((m, i) => i).sort((a, b) => (a % 5) - (b % 5) || a - b);
  const heads = [];
  ctx.save();
  ctx.globalAlpha = fade;
  for (let q = order.length - 1; q >= 0; q--) {
    const i = order[q], m = members[i];
    const delay = 0.15 * (q % 6) + 0.25 * Math.floor(q / 6);
    const u = smooth((t - T.walk0 - delay) / 1.8), d = 0.1 * u;
    const lane = n > 1 ? ((7 * i) % n) / (n - 1) - 0.5 : 0;
    const h = H * lerp(0.36, 0.06, Math.pow(d, 0.8)) * (m.h / 1.62);
    const x = lerp(0.5 * W + 0.62 * W * lane, gx + 0.05 * W * lane, d);
    let feet = lerp(1.15 * H, gy + 0.1 * H, Math.pow(d, 0.7));
    if (u < 1) feet -= Math.abs(Math.sin((t - T.walk0) * 9 + i)) * 0.006 * H;
    const stand = ease(t, T.walk0 + delay + 1.7, T.walk0 + delay + 2.9);
    feet -= stand * 0.025 * h * (0.6 + 0.4 * Math.sin(t * 1.3 + i));
    const pic = m.back || m.front, w = h * pic.width / pic.height;
    if (stand > 0) {
      const gc = goldenCopy(pic), k = w / pic.width;
      ctx.globalAlpha = fade * stand * 0.8;
      ctx.drawImage(gc, x - gc.width * k / 2, feet - h - 24 * k, gc.width * k, gc.height * k);
      ctx.globalCompositeOperation = 'lighter';
      ctx.drawImage(sprites.warm, x - w, feet - h * 1.25, 2 * w, 2 * w);
      ctx.globalCompositeOperation = 'source-over';
      ctx.globalAlpha = fade;
    }
    ctx.drawImage(pic, x - w / 2, feet - h, w, h);
    heads.push([x, feet - h]);
  }
  drawRisingLight(ctx, W, H, t, heads, gx, gy, T, sprites, mobile, fade);
  ctx.restore();
}

// From walk0 + 1.9 to walk0 + 4.2: slim beams from above the heads leaning to the Menorah, and sparks that
// rise with a sway and draw in toward the light.
function drawRisingLight(ctx, W, H, t, heads, gx, gy, T, sprites, mobile, fade) {
  const p = (t - T.walk0 - 1.9) / 2.3;
  if (p <= 0 || p >= 1 || !heads.length) return;
  const tx = gx, ty = gy - 0.17 * H, bright = Math.sin(Math.PI * p);
  ctx.globalCompositeOperation = 'lighter';
  for (let b = 0; b < 9; b++) {
    const [hx, hy] = heads[Math.floor(b * heads.length / 9)];
    const g = ctx.createLinearGradient(hx, hy, tx, ty);
    g.addColorStop(0, 'rgba(255,220,140,0)');
    g.addColorStop(0.5, `rgba(255,220,140,${0.22 * bright * (0.7 + 0.3 * Math.sin(t * 7 + b))})`);
    g.addColorStop(1, 'rgba(255,240,200,0)');
    ctx.strokeStyle = g;
    ctx.lineWidth = 0.006 * W;
    ctx.beginPath();
    ctx.moveTo(hx, hy - 0.02 * H);
    ctx.quadraticCurveTo((hx + tx) / 2, hy - 0.2 * H, tx, ty);
    ctx.stroke();
  }
  const count = mobile ? 110 : 170;
  for (let i = 0; i < count; i++) {
    const [hx, hy] = heads[i % heads.length];
    const start = (i * 0.618) % 1 * 0.5, q = Math.max(0, Math.min(1, (p - start) / 0.5));
    if (q <= 0 || q >= 1) continue;
    const pull = q * q;
    const sx = lerp(hx, tx, pull) + Math.sin(t * 3 + i) * 0.01 * W * (1 - pull);
    const sy = lerp(hy, ty, pull) - Math.sin(Math.PI * q) * 0.08 * H;
    const r = 0.006 * H * (0.5 + Math.sin(Math.PI * q));
    ctx.globalAlpha = fade * Math.sin(Math.PI * q);
    ctx.drawImage(sprites.gold, sx - 2 * r, sy - 2 * r, 4 * r, 4 * r);
    ctx.drawImage(sprites.gold, sx - r, sy + r, 2 * r, 4 * r); // its short trail
  }
  ctx.globalAlpha = fade;
  ctx.globalCompositeOperation = 'source-over';
}
