// Pipes drawn whole over the tile grid: upright pipes with their lip, sideways pipes with their riser,
// shaded as green cylinders (one-wide pipes in teal); the faint glow and rising motes of a pipe that leads
// somewhere; and the bobbing arrow over a pipe the player can use.
import { canUsePipe } from '../world/pipes.js';

const STOPS = [0, 0.12, 0.27, 0.33, 0.4, 0.75, 1];
const GREEN = ['#0a2e0e', '#2a7a2c', '#6dbb56', '#eaffdc', '#4f9e3e', '#1d5a1f', '#071f09'];
const TEAL = ['#0c3a44', '#2a8796', '#7fd6e2', '#f2feff', '#3aa3b2', '#16606c', '#082a32'];

function cylinder(c, x, y, w, h, cols, across = true) {
  const g = across ? c.createLinearGradient(x, 0, x + w, 0) : c.createLinearGradient(0, y, 0, y + h);
  STOPS.forEach((s, i) => g.addColorStop(s, cols[i]));
  c.fillStyle = g; c.fillRect(x, y, w, h);
  c.strokeStyle = '#0c3a0c'; c.lineWidth = 1; c.strokeRect(x + 0.5, y + 0.5, w - 1, h - 1);
}

// An upright pipe of `cols` columns from world (x, y) down `h` units, with its lip on top.
function upright(c, x, y, cols, h) {
  const one = cols === 1, w = 16 * cols, inset = one ? 1.5 : 2, lip = one ? 6 : 9, colours = one ? TEAL : GREEN;
  cylinder(c, x + inset, y + lip, w - 2 * inset, h - lip, colours);
  if (!one) {
    for (let by = y + lip + 22; by < y + h - 4; by += 22) {
      c.fillStyle = 'rgba(0,0,0,.28)'; c.fillRect(x + inset, by, w - 2 * inset, 2);
      c.fillStyle = '#c8f0b0'; c.fillRect(x + 6, by - 2, 1.5, 1.5); c.fillRect(x + w - 7.5, by - 2, 1.5, 1.5);
    }
  }
  c.fillStyle = 'rgba(0,0,0,.35)'; c.fillRect(x + inset, y + lip, w - 2 * inset, 2.5);
  cylinder(c, x, y, w, lip, colours);
  c.fillStyle = '#061a08'; c.beginPath(); c.ellipse(x + w / 2, y + 1.6, w / 2 - 2.5, 1.6, 0, 0, Math.PI * 2); c.fill();
  c.strokeStyle = 'rgba(220,255,200,.7)'; c.lineWidth = 0.8; c.stroke();
}

// Draws every unbroken pipe within 40 units of the view, in world units.
export function drawPipes(c, L, cam, vw) {
  for (const p of L.pipes || []) {
    if (p.broken) continue;
    const x0 = 16 * Math.min(p.x, p.riser ? p.riser.x : p.x), x1 = 16 * ((p.riser ? p.riser.x + 2 : p.x + p.w));
    if (x1 < cam.x - 40 || x0 > cam.x + vw + 40) continue;
    if (p.dir === 'left') {
      upright(c, 16 * p.riser.x, 16 * p.riser.y, 2, 16 * p.riser.h);
      const y = 16 * p.y + 2, len = 16 * p.w;
      cylinder(c, 16 * p.x + 9, y, len - 9 + 2, 28, GREEN, false);
      cylinder(c, 16 * p.x, 16 * p.y, 9, 32, GREEN, false);
    } else upright(c, 16 * p.x, 16 * p.y, p.w, 16 * p.h);
  }
}

const MOTES = 3;        // motes rising out of a leading pipe at once
const MOTE_TIME = 1.7; // seconds a mote takes to rise and fade

// The cue of every unbroken pipe that leads somewhere (a room, or out of one): a warm glow breathing in its
// opening and golden motes twinkling up out of it (drifting out of the mouth of a sideways pipe). Scenery
// pipes have none, so a child can tell from a few tiles away which pipe to try.
export function drawPipeCues(c, L, cam, vw, t) {
  c.save();
  for (const p of L.pipes || []) {
    if (p.broken || !(p.to || p.exit)) continue;
    const side = p.dir === 'left';
    const ox = side ? 16 * p.x + 1 : 16 * p.x + 8 * p.w, oy = side ? 16 * p.y + 16 : 16 * p.y + 1.5;
    if (ox < cam.x - 40 || ox > cam.x + vw + 40) continue;
    const r = 6 + 2 * p.w, glow = c.createRadialGradient(ox, oy, 0, ox, oy, r);
    glow.addColorStop(0, `rgba(255,214,110,${0.4 + 0.15 * Math.sin(3 * t + p.x)})`);
    glow.addColorStop(1, 'rgba(255,214,110,0)');
    c.globalCompositeOperation = 'lighter';
    c.fillStyle = glow; c.fillRect(ox - r, oy - r, 2 * r, 2 * r);
    c.globalCompositeOperation = 'source-over';
    for (let i = 0; i < MOTES; i++) {
      const k = (t / MOTE_TIME + i / MOTES + 0.13 * p.x) % 1, a = Math.sin(Math.PI * k);
      const sway = 2.5 * Math.sin(5 * k + i * 2.1);
      const mx = side ? ox - 2 - 14 * k : ox + (i - 1) * 3 * p.w + sway, my = side ? oy + sway - 4 * k : oy - 2 - 16 * k;
      mote(c, mx, my, a);
    }
  }
  c.restore();
}

// A small golden twinkle, drawn solid so it shows on a light sky as on a dark wall: a gold dot with a white
// heart and a four-pointed glint, at opacity a.
function mote(c, x, y, a) {
  c.globalAlpha = a;
  c.fillStyle = 'rgba(110,60,0,.3)'; c.beginPath(); c.arc(x, y, 2, 0, Math.PI * 2); c.fill();
  c.fillStyle = '#ffc83a'; c.beginPath(); c.arc(x, y, 1.35, 0, Math.PI * 2); c.fill();
  c.fillStyle = '#fffbe8'; c.beginPath(); c.arc(x, y, 0.6, 0, Math.PI * 2); c.fill();
  c.strokeStyle = '#fff3c0'; c.lineWidth = 0.7;
  c.beginPath(); c.moveTo(x - 3.4, y); c.lineTo(x + 3.4, y); c.moveTo(x, y - 3.4); c.lineTo(x, y + 3.4); c.stroke();
  c.globalAlpha = 1;
}

// How far (world units) from an upright pipe's middle the arrow over it shows: a room's way out is shown
// from further off, so that a player who walks past it to the room's far wall still sees where it is.
const NEAR = { pipe: 34, exit: 96 };

// The arrow over a pipe the player stands by (or, in a room, is anywhere near the way out), while no pipe
// move runs.
export function drawPipeHints(c, L, P, t) {
  if (!P) return;
  const cx = P.x + P.w / 2, feet = P.y + P.h, bob = 2 * Math.sin(6 * t);
  c.fillStyle = '#fff'; c.strokeStyle = 'rgba(10,12,40,.9)'; c.lineWidth = 1;
  for (const p of L.pipes || []) {
    if (!canUsePipe(p, P)) continue;
    if (p.dir === 'left') {
      const mouth = 16 * p.x, bottom = 16 * (p.y + 2);
      if (Math.abs(cx - mouth) > 50 || Math.abs(feet - bottom) > 20) continue;
      arrow(c, mouth - 12 + bob, 16 * p.y + 16, 'right');
    } else {
      const mid = 16 * p.x + 8 * p.w, top = 16 * p.y, near = p.exit ? NEAR.exit : NEAR.pipe;
      if (Math.abs(cx - mid) > near || Math.abs(feet - top) > 50) continue;
      // over a player at the pipe, clear of the head; seen from further off, just over the pipe's mouth
      const over = Math.abs(cx - mid) <= NEAR.pipe ? (P.h > 20 ? 44 : 34) : 14;
      arrow(c, mid, top - over + bob, 'down');
    }
  }
}

function arrow(c, x, y, dir) {
  c.beginPath();
  if (dir === 'down') { c.moveTo(x - 5, y - 4); c.lineTo(x + 5, y - 4); c.lineTo(x, y + 4); }
  else { c.moveTo(x - 4, y - 5); c.lineTo(x - 4, y + 5); c.lineTo(x + 4, y); }
  c.closePath(); c.fill(); c.stroke();
}
