// The opening of a level on the map in Family Play (3.9 s): a dreidel drops onto the previous dot, runs
// along the road to the new one and spins down, the dot lights up with rays, and a plaque forms under it
// while gelt coins rain onto its edge. A number in the page global GH_UNLK_FREEZE holds the clock there.
import { ctx, VW, VH } from '../../core/canvas.js';
import { IMG, realLayer } from '../../core/pictures.js';
import { ready, rndLook } from '../../core/util.js';
import { LEVEL_INFO } from '../../core/level-info.js';
import { txt, sprite, drawable } from '../../render/drawers.js';
import { sfx } from '../../actors/sound.js';
import { NODES, roadAt } from './road.js';

export const UNLOCK_TIME = 3.9;
const DREIDEL = 'assets/real/dreidel-g.webp?v=1';
const LIGHT_AT = 1.75;

const at = (i) => ({ x: NODES[i].x * VW, y: NODES[i].y * VH });

// The 24 coin places around the plaque's edge, ordered by their angle around its centre.
export function coinPlaces(cx, cy) {
  const x0 = cx - 25, y0 = cy + 8, w = 50, h = 27;
  const pts = [];
  for (let i = 0; i <= 8; i++) pts.push({ x: x0 + (w * i) / 8, y: y0 }, { x: x0 + (w * i) / 8, y: y0 + h });
  for (let j = 1; j <= 3; j++) pts.push({ x: x0, y: y0 + (h * j) / 4 }, { x: x0 + w, y: y0 + (h * j) / 4 });
  const mx = x0 + w / 2, my = y0 + h / 2;
  return pts.sort((a, b) => Math.atan2(a.y - my, a.x - mx) - Math.atan2(b.y - my, b.x - mx));
}

// The animation record of slot `slot` opening.
export function startUnlock(slot) {
  const d = at(slot);
  const coins = coinPlaces(d.x, d.y).map((p, k) => ({
    tx: p.x, ty: p.y, sx: p.x + rndLook(-14, 14), start: 1.85 + 0.04 * k, speed: rndLook(10, 18), phase: rndLook(0, 6),
    clink: k % 4 === 0, landed: false,
  }));
  return { slot, from: Math.max(0, slot - 1), T: 0, coins, parts: [], fired: {}, hidesLabels: false };
}

// Whether the opening level's dot has lit yet (until then it is drawn shut, so the reveal is not given away).
export const unlockLit = (u) => u.T >= LIGHT_AT;

const once = (u, key) => (u.fired[key] ? false : (u.fired[key] = true));
const ease = (k) => (k < 0.5 ? 2 * k * k : 1 - (2 - 2 * k) ** 2 / 2);
export const unlockFade = (T) => (T < 3.5 ? 1 : Math.max(0, 1 - (T - 3.5) / 0.4));

function dust(u, x, y, n, size = 1) {
  for (let i = 0; i < n; i++) {
    u.parts.push({ dust: true, x: x + rndLook(-4, 4), y, vx: rndLook(-18, 18), vy: rndLook(-14, -4), t: 0, life: rndLook(0.4, 0.7), r: size * rndLook(1.5, 2.5) });
  }
}

const LOW = 1.5; // a hopping dreidel this near the road kicks up dust

// Where the dreidel stands at time T: {x, y (its bottom), ground (the road under it, where its shadow lies),
// tilt, hop}.
export function dreidelAt(u, T) {
  const a = at(u.from), b = at(u.slot);
  if (T < 0.3) return { x: a.x, y: a.y - 60 * (1 - (T / 0.3) ** 2), ground: a.y, tilt: 0 };
  if (T < 1.5) {
    const k = (T - 0.3) / 1.2, f = u.from + (u.slot - u.from) * ease(k), p = roadAt(f);
    const ground = p.y * VH;
    return { x: p.x * VW, y: ground - 7 * Math.abs(Math.sin(3 * Math.PI * k)), ground, tilt: 0.18 * Math.sin(11 * T), hop: true };
  }
  const grow = Math.min(1, (T - 1.5) / 0.7), die = T < 2.2 ? 1 : Math.max(0, 1 - (T - 2.2) / 0.3);
  return { x: b.x - 1, y: b.y, ground: b.y, tilt: 0.22 * Math.sin(7 * T) * grow * die };
}

export function spinAngle(T) {
  if (T < 1.5) return 30 * T;
  const a = 45 + 30 * (T - 1.5) * (1 - 0.8 * Math.min(1, (T - 1.5) / 0.7));
  return T >= 2.5 ? Math.round(a / Math.PI) * Math.PI : a;
}

// Advances the animation by dt; returns true when it has ended.
export function stepUnlock(u, dt) {
  const freeze = globalThis.GH_UNLK_FREEZE;
  if (typeof freeze === 'number') { u.T = freeze; u.parts.length = 0; }
  else u.T += dt;
  const T = u.T, a = at(u.from), b = at(u.slot);
  if (T >= 0.285 && once(u, 'drop')) { dust(u, a.x, a.y, 6); sfx('bump'); }
  if (T >= 0.3 && T < 1.5) {
    const d = dreidelAt(u, T);
    if (d.hop && d.ground - d.y < LOW && Math.random() < 14 * dt) dust(u, d.x, d.ground, 1, 0.7);
  }
  if (T >= 1.5 && once(u, 'arrive')) { dust(u, b.x, b.y, 8); sfx('bump'); }
  if (T >= LIGHT_AT && once(u, 'light')) {
    sfx('appear');
    for (let i = 0; i < 18; i++) {
      const ang = rndLook(0, Math.PI * 2), sp = rndLook(30, 60);
      u.parts.push({ x: b.x, y: b.y, vx: Math.cos(ang) * sp, vy: Math.sin(ang) * sp, t: 0, life: rndLook(0.4, 0.7) });
    }
  }
  for (const c of u.coins) {
    if (!c.landed && T >= c.start + 0.45) { c.landed = true; if (c.clink) sfx('coin'); }
  }
  if (typeof freeze !== 'number') {
    for (const p of u.parts) { p.t += dt; p.vy += (p.dust ? 30 : 20) * dt; p.x += p.vx * dt; p.y += p.vy * dt; }
    u.parts = u.parts.filter((p) => p.t < p.life);
  }
  u.hidesLabels = T > 2.75 && T < 3.5;
  return T >= UNLOCK_TIME;
}

function glow(b, T, fade) {
  const s = Math.max(0.35, 1 - 0.6 * (T - LIGHT_AT)) * fade;
  ctx.save();
  ctx.globalCompositeOperation = 'lighter';
  const g = ctx.createRadialGradient(b.x, b.y, 0, b.x, b.y, 26);
  g.addColorStop(0, `rgba(255,220,120,${0.8 * s})`);
  g.addColorStop(1, 'rgba(255,220,120,0)');
  ctx.fillStyle = g;
  ctx.beginPath(); ctx.arc(b.x, b.y, 26, 0, Math.PI * 2); ctx.fill();
  ctx.strokeStyle = `rgba(255,230,150,${0.6 * s})`;
  ctx.lineWidth = 1.5;
  for (let i = 0; i < 10; i++) {
    const ang = 0.6 * T + (i * Math.PI) / 5;
    ctx.beginPath();
    ctx.moveTo(b.x + Math.cos(ang) * 8, b.y + Math.sin(ang) * 8);
    ctx.lineTo(b.x + Math.cos(ang) * 30, b.y + Math.sin(ang) * 30);
    ctx.stroke();
  }
  ctx.restore();
  const d = ctx.createRadialGradient(b.x - 2, b.y - 2, 0, b.x, b.y, 7.5);
  d.addColorStop(0, '#fff6c8'); d.addColorStop(0.5, '#ffc83a'); d.addColorStop(1, '#b7791a');
  ctx.fillStyle = d;
  ctx.beginPath(); ctx.arc(b.x, b.y, 7.5, 0, Math.PI * 2); ctx.fill();
  ctx.lineWidth = 1.5; ctx.strokeStyle = '#fff'; ctx.stroke();
}

function plaque(u, b, T) {
  const x = b.x - 25, y = b.y + 8;
  ctx.save();
  ctx.globalAlpha *= Math.min(1, (T - 2.6) / 0.35);
  ctx.shadowColor = 'rgba(0,0,0,.4)'; ctx.shadowBlur = 3;
  const g = ctx.createLinearGradient(0, y, 0, y + 27);
  g.addColorStop(0, '#5a3a0c'); g.addColorStop(1, '#2e1c05');
  ctx.fillStyle = g;
  ctx.beginPath(); ctx.roundRect(x, y, 50, 27, 4); ctx.fill();
  ctx.shadowBlur = 0;
  const n = LEVEL_INFO[u.slot] || {};
  txt(n.name || `1-${u.slot + 1}`, b.x, b.y + 14.5, 7.5, '#ffe27a', 'center');
  txt(n.yi || '', b.x, b.y + 21.5, 5.5, '#fff', 'center');
  txt(n.en || '', b.x, b.y + 28.5, 4.6, '#ffe9b0', 'center');
  if (T > 2.9 && T < 3.5) {
    const sx = x + ((T - 2.9) / 0.6) * 70 - 10;
    ctx.beginPath(); ctx.roundRect(x, y, 50, 27, 4); ctx.clip();
    const band = ctx.createLinearGradient(sx - 8, 0, sx + 8, 0);
    band.addColorStop(0, 'rgba(255,255,255,0)'); band.addColorStop(0.5, 'rgba(255,255,255,.45)'); band.addColorStop(1, 'rgba(255,255,255,0)');
    ctx.fillStyle = band;
    ctx.fillRect(sx - 8, y, 16, 27);
  }
  ctx.restore();
  txt('אפן! · Open!', b.x, b.y - 44, 9, '#ffe27a', 'center', { ow: 3 });
}

function coin(c, k, T) {
  if (T < c.start) return;
  const p = Math.min(1, (T - c.start) / 0.45);
  let x = c.sx + (c.tx - c.sx) * Math.min(1, p / 0.77), y = c.ty - 80 * (1 - p * p);
  const since = T - c.start - 0.45;
  if (since > 0 && since < 0.25) y -= 2.5 * Math.abs(Math.sin(12 * since)) * (1 - since / 0.25);
  const sq = 0.25 + 0.75 * Math.abs(Math.cos(c.phase + T * c.speed));
  ctx.save();
  ctx.translate(x, y);
  ctx.scale(sq, 1);
  if (drawable(IMG.gelt)) ctx.drawImage(IMG.gelt, -3.2, -3.2, 6.4, 6.4);
  else { ctx.fillStyle = '#f2c230'; ctx.beginPath(); ctx.arc(0, 0, 3.2, 0, Math.PI * 2); ctx.fill(); }
  ctx.restore();
}

function dreidel(u, T, fade) {
  const img = realLayer(DREIDEL);
  const d = dreidelAt(u, T), ang = spinAngle(T);
  ctx.save();
  ctx.globalAlpha = T >= 1.5 ? fade : 1;
  ctx.fillStyle = 'rgba(0,0,0,.25)';
  ctx.beginPath(); ctx.ellipse(d.x, d.ground + 1, 7, 2, 0, 0, Math.PI * 2); ctx.fill();
  if (ready(img)) {
    sprite(img, d.x, d.y, 26, 1, { rot: d.tilt, sx: 0.35 + 0.65 * Math.abs(Math.cos(ang)) });
    if (T < 2.6) {
      ctx.globalCompositeOperation = 'lighter';
      sprite(img, d.x, d.y, 26, 1, { rot: d.tilt, sx: 0.35 + 0.65 * Math.abs(Math.cos(ang)), alpha: 0.35 * Math.abs(Math.sin(ang)) });
    }
  }
  ctx.restore();
}

export function drawUnlock(u) {
  const T = u.T, fade = unlockFade(T), b = at(u.slot);
  ctx.save();
  if (T >= LIGHT_AT) glow(b, T, fade);
  ctx.globalAlpha = fade;
  if (T >= 2.6) plaque(u, b, T);
  u.coins.forEach((c, k) => coin(c, k, T));
  ctx.restore();
  dreidel(u, T, fade);
  for (const p of u.parts) {
    const life = 1 - p.t / p.life;
    // Dust lies over the map; the sparks of the lighting dot are added light.
    ctx.globalCompositeOperation = p.dust ? 'source-over' : 'lighter';
    ctx.fillStyle = p.dust ? `rgba(230,215,190,${0.7 * life})` : `rgba(255,215,110,${life})`;
    ctx.beginPath(); ctx.arc(p.x, p.y, p.dust ? p.r * (1 + p.t / p.life) : 1, 0, Math.PI * 2); ctx.fill();
  }
  ctx.globalCompositeOperation = 'source-over';
}
