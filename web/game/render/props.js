// Drawing the level's furniture: lifts (a cloud-white or wooden plank), checkpoints (a pole with a grey
// pennant, then a burgundy banner with a lit menorah once taken) and hint signs (a small board with "!").
import { NIGHT_TINT, WARM_TINT } from './cloud-tiles.js';

const TAU = Math.PI * 2;

// A lift: in cloud themes a white plank with a blue-grey underside, otherwise brown with gold studs. On the
// sky level `light` ({night, warm}) tints it as it tints the tiles.
export function drawLift(c, e, cloudy, light = null) {
  if (cloudy) cloudPlank(c, e);
  else woodPlank(c, e);
  if (light) tintPlank(c, e, cloudy, light);
}

function cloudPlank(c, { x, y, w, h }) {
  c.fillStyle = '#b4c3d8';
  c.beginPath(); c.roundRect(x, y + 2, w, h - 2, 4); c.fill();
  c.fillStyle = '#ffffff';
  c.beginPath(); c.roundRect(x, y, w, h - 3, 4); c.fill();
  c.fillStyle = 'rgba(255,255,255,.9)';
  for (let px = x + 6; px < x + w - 4; px += 10) { c.beginPath(); c.arc(px, y + 1, 3, Math.PI, 0); c.fill(); }
}

// The night colour multiplied and the warm wash laid over the plank's own outline, each by its weight.
function tintPlank(c, { x, y, w, h }, cloudy, light) {
  c.save();
  c.beginPath();
  c.roundRect(x, y, w, h, cloudy ? 4 : 3);
  if (cloudy) for (let px = x + 6; px < x + w - 4; px += 10) { c.moveTo(px + 3, y + 1); c.arc(px, y + 1, 3, 0, TAU); }
  c.clip();
  for (const [weight, mode, colour] of [[light.night, 'multiply', NIGHT_TINT], [light.warm, 'source-over', WARM_TINT]]) {
    if (!(weight > 0.004)) continue;
    c.globalAlpha = weight; c.globalCompositeOperation = mode; c.fillStyle = colour;
    c.fillRect(x, y - 2, w, h + 2);
  }
  c.restore();
}

function woodPlank(c, { x, y, w, h }) {
  c.fillStyle = '#5e3a1c';
  c.beginPath(); c.roundRect(x, y, w, h, 3); c.fill();
  c.fillStyle = '#9a6434';
  c.beginPath(); c.roundRect(x + 0.5, y + 0.5, w - 1, h - 3, 2.5); c.fill();
  c.fillStyle = 'rgba(255,230,180,.35)'; c.fillRect(x + 2, y + 1, w - 4, 1);
  c.fillStyle = '#f2c94a';
  const n = Math.max(2, Math.round(w / 12));
  for (let i = 0; i < n; i++) {
    c.beginPath(); c.arc(x + 4 + (i * (w - 8)) / (n - 1), y + h / 2 - 0.5, 1.1, 0, TAU); c.fill();
  }
}

// A small golden menorah of eight lights and the raised middle one, lit, centred on (cx, base).
function menorah(c, cx, base) {
  c.strokeStyle = '#f2c94a'; c.fillStyle = '#f2c94a'; c.lineWidth = 0.7;
  c.fillRect(cx - 2, base - 1, 4, 1);
  c.beginPath(); c.moveTo(cx, base - 1); c.lineTo(cx, base - 7); c.stroke();
  for (let k = 1; k <= 4; k++) {
    c.beginPath(); c.arc(cx, base - 7, k * 1.15, 0, Math.PI); c.stroke();
  }
  for (let i = -4; i <= 4; i++) {
    const lx = cx + i * 1.15, top = base - (i === 0 ? 9 : 7.5);
    c.fillStyle = '#f2c94a'; c.fillRect(lx - 0.3, top, 0.6, 0.9);
    c.fillStyle = '#ffd86a';
    c.beginPath(); c.ellipse(lx, top - 0.9, 0.35, 0.8, 0, 0, TAU); c.fill();
  }
}

// A checkpoint: thin pole, gold knob, and its pennant or, once taken, its banner waving at clock t.
export function drawCheck(c, e, t) {
  const px = e.x + e.w / 2 - 0.75, top = e.y;
  c.fillStyle = '#d8d8e2'; c.fillRect(px, top + 2, 1.5, e.h - 2);
  c.fillStyle = 'rgba(40,40,70,.35)'; c.fillRect(px + 1, top + 2, 0.5, e.h - 2);
  c.fillStyle = '#f2c230'; c.beginPath(); c.arc(px + 0.75, top + 2, 1.8, 0, TAU); c.fill();
  c.fillStyle = '#fff6c0'; c.beginPath(); c.arc(px + 0.3, top + 1.5, 0.6, 0, TAU); c.fill();
  const wave = Math.sin(5 * t);
  if (!e.taken) {
    c.fillStyle = '#9aa0aa';
    c.beginPath(); c.moveTo(px + 1.5, top + 4); c.lineTo(px + 11, top + 7 + wave); c.lineTo(px + 1.5, top + 10); c.closePath(); c.fill();
    return;
  }
  const bx = px + 1.5, bw = 13, bh = 13;
  c.fillStyle = '#7a1a2c';
  c.beginPath();
  c.moveTo(bx, top + 4);
  c.lineTo(bx + bw, top + 4 + 0.6 * wave);
  c.lineTo(bx + bw, top + 4 + bh + wave);
  c.lineTo(bx + bw / 2, top + 4 + bh - 2.5 + 0.5 * wave);
  c.lineTo(bx, top + 4 + bh);
  c.closePath(); c.fill();
  c.strokeStyle = '#d9a441'; c.lineWidth = 0.5; c.stroke();
  menorah(c, bx + bw / 2, top + 4 + bh - 3.5);
}

// A hint sign: a wooden board on a post with a red-brown "!".
export function drawSign(c, e) {
  const cx = e.x + e.w / 2, bottom = e.y + e.h;
  c.fillStyle = '#6b4524'; c.fillRect(cx - 1, bottom - 8, 2, 8);
  c.fillStyle = '#5a3a1c';
  c.beginPath(); c.roundRect(cx - 7, bottom - 16, 14, 10, 1.5); c.fill();
  c.fillStyle = '#c08a4e';
  c.beginPath(); c.roundRect(cx - 6.3, bottom - 15.3, 12.6, 8.6, 1); c.fill();
  c.fillStyle = 'rgba(90,55,25,.35)'; c.fillRect(cx - 6.3, bottom - 11.2, 12.6, 0.5);
  c.fillStyle = '#8e2a1a';
  c.beginPath(); c.roundRect(cx - 0.9, bottom - 14.4, 1.8, 4.6, 0.8); c.fill();
  c.beginPath(); c.arc(cx, bottom - 8.3, 0.95, 0, TAU); c.fill();
}
