// The castle fight's effects: the lightning drawer, the fight's world layer (smoke, rock chips, marks, bolts
// on the bridge, fire, sparks, the shock ring), the screen overlays (red edge, flash) and the outro (light
// shafts, the cloud, its words and the fade to white).
import { mk, clamp } from '../core/util.js';
import { W, H } from '../core/canvas.js';
import { boltBrightness } from '../actors/boss-lightning.js';
import { BRIDGE_TOP } from '../actors/boss-fight.js';
import { txt } from './drawers.js';
import { strip, SMOKE, FIRE, GLOW } from './castle-stage-kit.js';

const PASSES = [[16, 'rgba(110,120,255,', 0.07], [7, 'rgba(150,170,255,', 0.22], [3, 'rgba(205,215,255,', 0.6], [1.2, 'rgba(255,255,255,', 1]];

// A strike [{pts, w}] at brightness b, additive, scaled by `scale` in the context's units.
export function drawStrike(c, strike, b, scale = 1) {
  if (!strike || b < 0.01) return;
  c.save();
  c.globalCompositeOperation = 'lighter';
  c.lineCap = 'round'; c.lineJoin = 'round';
  for (const [w, col, a] of PASSES) {
    for (const { pts, w: weight } of strike) {
      c.lineWidth = Math.max(0.5, w * scale * (0.35 + 0.65 * weight));
      c.strokeStyle = `${col}${b * a * (0.45 + 0.55 * weight)})`;
      c.beginPath();
      c.moveTo(pts[0], pts[1]);
      for (let i = 2; i < pts.length; i += 2) c.lineTo(pts[i], pts[i + 1]);
      c.stroke();
    }
  }
  c.restore();
}
export const brightness = boltBrightness;

// ---- The fight's world layer ----

function drawSmoke(c, parts) {
  const s = SMOKE();
  for (const p of parts) {
    if (p.k !== 'smoke') continue;
    const k = p.age / p.life, r = p.r * (1 + 1.3 * k);
    c.globalAlpha = 0.55 * (1 - k) * Math.min(1, 6 * p.age);
    c.drawImage(s, p.x - r, p.y - r, 2 * r, 2 * r);
  }
}

function drawRocks(c, parts, t) {
  for (const p of parts) {
    if (p.k !== 'rock') continue;
    const k = p.age / p.life;
    c.globalAlpha = 1 - k * k;
    c.save();
    c.translate(p.x, p.y); c.rotate(p.a + 8 * t);
    c.fillStyle = '#241a1a';
    c.beginPath();
    for (let i = 0; i < 5; i++) { const a = (i / 5) * 6.283; c.lineTo(Math.cos(a) * p.r, Math.sin(a) * p.r * 0.8); }
    c.fill();
    c.fillStyle = '#ff8a30';
    c.fillRect(-p.r * 0.4, -p.r * 0.6, p.r * 0.6, p.r * 0.3);
    c.restore();
  }
}

function drawMarks(c, marks, camY) {
  const g = GLOW();
  for (const m of marks) {
    const k = Math.min(1, m.age / 1.2), blink = 0.5 + 0.5 * Math.sin(m.age * (10 + 20 * k));
    const hw = 14 + 6 * k, hh = 0.35 * hw;
    c.globalAlpha = (0.5 + 0.5 * blink) * (0.5 + 0.5 * k);
    c.drawImage(g, m.x - hw, BRIDGE_TOP - hh, 2 * hw, 2 * hh);
    const bw = 5 + 5 * k;
    c.globalAlpha = (0.06 + 0.16 * k) * (0.7 + 0.3 * blink);
    c.drawImage(strip('beam', [[0, 'rgba(255,255,255,0)'], [0.5, 'rgba(200,215,255,1)'], [1, 'rgba(255,255,255,0)']], false),
      m.x - bw, camY, 2 * bw, BRIDGE_TOP - camY);
  }
}

function drawBridgeBolts(c, bolts) {
  const g = GLOW();
  for (const b of bolts) {
    const br = brightness(b.age);
    drawStrike(c, b.ch, br, 1);
    c.globalAlpha = br;
    c.drawImage(g, b.x - 26, BRIDGE_TOP - 8, 52, 16);
  }
}

function drawFire(c, parts) {
  const f = FIRE();
  for (const p of parts) {
    const k = p.age / p.life;
    if (p.k === 'fire') {
      const r = 3.6 * p.r * (1 - 0.5 * k);
      c.globalAlpha = 1 - k;
      c.drawImage(f, p.x - r, p.y - r, 2 * r, 2 * r);
    } else if (p.k === 'spark') {
      c.globalAlpha = 1 - k;
      c.fillStyle = `rgb(255,${Math.round(200 + 55 * (1 - k))},120)`;
      c.fillRect(p.x - p.r, p.y - p.r, 2 * p.r, 2 * p.r);
    }
  }
}

// The fight's particles, marks, bolts and ring in world space, after the entities.
export function drawFightWorld(c, d, cam, t) {
  c.save();
  drawSmoke(c, d.parts);
  drawRocks(c, d.parts, t);
  c.globalCompositeOperation = 'lighter';
  drawMarks(c, d.marks, cam.y);
  c.globalAlpha = 1;
  c.restore();
  drawBridgeBolts(c, d.bolts);
  c.save();
  c.globalCompositeOperation = 'lighter';
  drawFire(c, d.parts);
  c.restore();
  if (d.ring && d.ring.age < 0.7) {
    const k = d.ring.age / 0.7;
    c.save();
    c.globalAlpha = 1 - k;
    c.strokeStyle = 'rgb(255,220,140)';
    c.lineWidth = 6 * (1 - k) + 1;
    c.beginPath(); c.arc(d.ring.x, d.ring.y, 10 + 170 * k, 0, 6.283); c.stroke();
    c.restore();
  }
}

// ---- Screen overlays ----

// The red edge is a smooth fade, so it is made once per screen size at a quarter of the device resolution
// and stretched.
const EDGE_RES = 0.25;
let edge = null; // {w, h, canvas}
function redEdge() {
  if (edge && edge.w === W && edge.h === H) return edge.canvas;
  const w = Math.ceil(W * EDGE_RES), h = Math.ceil(H * EDGE_RES), canvas = mk(w, h), g = canvas.getContext('2d');
  const grad = g.createRadialGradient(w / 2, h / 2, 0.3 * Math.min(w, h), w / 2, h / 2, 0.75 * Math.max(w, h));
  grad.addColorStop(0, 'rgba(90,0,0,0)');
  grad.addColorStop(1, 'rgba(90,0,0,0.55)');
  g.fillStyle = grad;
  g.fillRect(0, 0, w, h);
  edge = { w: W, h: H, canvas };
  return canvas;
}

// The red edge while the stage burns, then the flash.
export function drawFightOverlay(c, d, vw, vh) {
  if (d.red > 0) {
    c.save();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = Math.min(1, d.red);
    c.drawImage(redEdge(), 0, 0, W, H);
    c.restore();
  }
  if (d.flash > 0) {
    c.fillStyle = `rgba(${d.flashCol},${Math.min(0.85, 0.8 * d.flash)})`;
    c.fillRect(0, 0, vw, vh);
  }
}

// ---- The outro ----

const CLOUD = [[-34, 2, 13], [-18, -4, 17], [0, -8, 20], [20, -4, 17], [36, 2, 13], [-24, 6, 12], [24, 6, 12], [0, 6, 15]];

// Light shafts around his last place and, after 1.5 s, the cloud (world space).
export function drawOutroWorld(c, o, cam) {
  const t = o.t, top = cam.y, shaft = strip('shaft', [[0, 'rgba(255,245,200,1)'], [1, 'rgba(255,245,200,0)']]);
  c.save();
  c.globalCompositeOperation = 'lighter';
  for (let i = 0; i < 7; i++) {
    const x = o.bx + (i - 3) * 34 + 6 * Math.sin(0.7 * t + i), w = 14 + 8 * (i % 3);
    c.globalAlpha = Math.min(1, t / 2.5) * (0.18 + 0.08 * Math.sin(2 * t + i));
    c.save();
    c.beginPath();
    c.moveTo(x - 0.2 * w, top); c.lineTo(x + 0.2 * w, top);
    c.lineTo(x + 0.8 * w, BRIDGE_TOP); c.lineTo(x - 0.8 * w, BRIDGE_TOP);
    c.clip();
    c.drawImage(shaft, x - 0.8 * w, top, 1.6 * w, BRIDGE_TOP - top);
    c.restore();
  }
  c.restore();
  if (t <= 1.5 || o.cx == null) return;
  c.save();
  c.globalAlpha = 0.55;
  c.drawImage(GLOW(), o.cx - 90, o.cy - 90, 180, 180);
  c.globalAlpha = 1;
  CLOUD.forEach(([dx, dy, r], i) => {
    c.fillStyle = i < 5 ? '#ffffff' : '#e9eef8';
    c.beginPath(); c.arc(o.cx + dx, o.cy + dy, r + 1.2 * Math.sin(2 * t + i), 0, 6.283); c.fill();
  });
  c.restore();
}

// The words and the fade to white (screen space, after the heads-up display).
export function drawOutroOverlay(c, o, vw, vh) {
  const a = clamp((o.t - 0.6) / 0.8, 0, 1) * clamp((6.6 - o.t) / 0.8, 0, 1);
  if (a > 0) {
    c.save();
    c.globalAlpha = a;
    txt('דער יצר הרע איז אוועק!', vw / 2, 0.22 * vh, 16, '#ffe27a', 'center');
    txt('The evil inclination is gone!', vw / 2, 0.22 * vh + 15, 9, '#fff3c8', 'center');
    c.restore();
  }
  const white = clamp((o.t - 7.6) / 1.6, 0, 1);
  if (white > 0) {
    c.fillStyle = `rgba(255,255,255,${white})`;
    c.fillRect(0, 0, vw, vh);
  }
}
