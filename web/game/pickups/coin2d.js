// Drawing of the big gold coin on any 2D context (GH_COIN2D): a thick coin turning about its vertical
// axis, with its reeded edge, a pulsing glow, a sweeping shine and twinkling glints.
import { mk } from '../core/util.js';

const FACE = 256;
const HALF_TURN = 1.3;   // seconds per half turn
const REST = 0.35;       // share of each half turn spent face-on
const FLASH = 0.14;      // share of a half turn the face-on glint lasts
const GLINTS = 7;
let face = null;

// The coin's face, drawn once.
function coinFace() {
  if (face) return face;
  face = mk(FACE, FACE);
  const c = face.getContext('2d'), r = FACE / 2;
  const g = c.createRadialGradient(r * 0.7, r * 0.6, r * 0.1, r, r, r);
  g.addColorStop(0, '#fff3b0'); g.addColorStop(0.45, '#ffd24a'); g.addColorStop(1, '#b87a10');
  c.fillStyle = g;
  c.beginPath(); c.arc(r, r, r - 1, 0, Math.PI * 2); c.fill();
  c.lineWidth = r * 0.1; c.strokeStyle = '#e0a21e';
  c.beginPath(); c.arc(r, r, r * 0.88, 0, Math.PI * 2); c.stroke();
  c.lineWidth = r * 0.03; c.strokeStyle = '#fff0a8';
  c.beginPath(); c.arc(r, r, r * 0.83, 0, Math.PI * 2); c.stroke();
  for (let i = 0; i < 28; i++) {
    const a = (i / 28) * Math.PI * 2;
    c.fillStyle = i % 2 ? '#a86a08' : '#fff6c8';
    c.beginPath(); c.arc(r + Math.cos(a) * r * 0.76, r + Math.sin(a) * r * 0.76, r * 0.035, 0, Math.PI * 2); c.fill();
  }
  c.textAlign = 'center'; c.textBaseline = 'middle';
  for (const [word, y, size] of [['CHANUKAH', 0.82, 0.22], ['GELT', 1.2, 0.36]]) {
    c.font = `900 ${Math.round(r * size)}px sans-serif`;
    c.fillStyle = 'rgba(90,50,0,.75)';
    c.fillText(word, r + r * 0.03, r * y + r * 0.03, r * 1.3);
    c.fillStyle = '#fff1a0';
    c.fillText(word, r, r * y, r * 1.3);
  }
  return face;
}

const smooth = (u) => u * u * (3 - 2 * u);

// The coin's angle about its vertical axis at time t, and how far (0..1) into the current half turn.
export function coinAngle(t) {
  const n = Math.floor(t / HALF_TURN), u = t / HALF_TURN - n;
  return { a: Math.PI * (n + (u < REST ? 0 : smooth((u - REST) / (1 - REST)))), u };
}

function glint(c, x, y, s, alpha) {
  c.globalAlpha = alpha;
  c.fillStyle = '#fffbe0';
  c.beginPath();
  c.moveTo(x, y - s); c.lineTo(x + s * 0.22, y); c.lineTo(x, y + s); c.lineTo(x - s * 0.22, y); c.closePath();
  c.moveTo(x - s, y); c.lineTo(x, y - s * 0.22); c.lineTo(x + s, y); c.lineTo(x, y + s * 0.22); c.closePath();
  c.fill();
}

// Draws the coin centred on (cx, cy) with radius at time t; k (0..1) spins it fast and shrinks it by 1 − k².
export function GH_COIN2D(c, cx, cy, radius, t, k) {
  const kk = Math.max(0, Math.min(1, k || 0));
  const r = radius * (1 - kk * kk);
  if (r <= 0.2) return;
  const { a, u } = coinAngle(t * (1 + 8 * kk));
  const sq = Math.abs(Math.cos(a)), side = Math.abs(Math.sin(a));
  c.save();
  const pulse = 0.35 + 0.15 * Math.sin(t * 3);
  const glow = c.createRadialGradient(cx, cy, r * 0.5, cx, cy, r * 1.6);
  glow.addColorStop(0, `rgba(255,220,90,${pulse})`); glow.addColorStop(1, 'rgba(255,220,90,0)');
  c.fillStyle = glow;
  c.fillRect(cx - r * 1.6, cy - r * 1.6, r * 3.2, r * 3.2);
  const band = 0.34 * r * side + 0.06 * r;
  const ex = cx + (Math.sin(a) >= 0 ? 1 : -1) * band / 2;
  c.fillStyle = '#c98a14';
  c.beginPath(); c.ellipse(ex, cy, Math.max(0.5, r * sq) + band / 2, r, 0, 0, Math.PI * 2); c.fill();
  c.strokeStyle = 'rgba(120,70,0,.55)'; c.lineWidth = Math.max(0.5, r * 0.02);
  for (let i = -6; i <= 6; i++) {
    const y = cy + (i / 7) * r;
    c.beginPath(); c.moveTo(ex - band / 2, y); c.lineTo(ex + band / 2, y); c.stroke();
  }
  c.drawImage(coinFace(), cx - r * sq, cy - r, 2 * r * sq, 2 * r);
  c.beginPath(); c.ellipse(cx, cy, Math.max(0.5, r * sq), r, 0, 0, Math.PI * 2); c.clip();
  const sweep = cx - r + ((t * 0.7) % 1.6) * 2 * r;
  const shine = c.createLinearGradient(sweep - r * 0.3, cy - r, sweep + r * 0.3, cy + r);
  shine.addColorStop(0, 'rgba(255,255,255,0)'); shine.addColorStop(0.5, 'rgba(255,255,255,.45)');
  shine.addColorStop(1, 'rgba(255,255,255,0)');
  c.fillStyle = shine;
  c.fillRect(cx - r, cy - r, 2 * r, 2 * r);
  c.restore();
  c.save();
  for (let i = 0; i < GLINTS; i++) {
    const ang = t * 0.8 + (i / GLINTS) * Math.PI * 2;
    const tw = 0.5 + 0.5 * Math.sin(t * 5 + i * 1.7);
    glint(c, cx + Math.cos(ang) * r * 1.25, cy + Math.sin(ang) * r * 1.25, r * 0.16 * tw, 0.8 * tw);
  }
  if (u < FLASH) glint(c, cx - r * 0.35 * sq, cy - r * 0.4, r * 0.6, 1 - u / FLASH);
  c.restore();
}
