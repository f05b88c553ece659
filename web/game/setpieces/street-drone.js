// The drone box of the family's house in Florida ("D"): a white camera drone flies in, the player grabs its
// grips and is carried up over the house roof, and the screen fills with sky as it hands over to the pool
// yard. Above a box not yet bumped a small drone hovers as its sign.
import { LV, P, BUMPS, game, cam } from '../state.js';
import { VW, VH } from '../core/canvas.js';
import { realLayer } from '../core/pictures.js';
import { setTile, TILE } from '../world/tiles.js';
import { PLUGS } from '../world/plugs.js';
import { sfx } from '../actors/sound.js';
import { drawable } from '../render/drawers.js';
import { enterPool } from '../places/host.js';
import { streetPiece } from './registry.js';
import { streetPoints } from './street-points.js';
import { humOn, humOff, humHush } from './drone-hum.js';
import { house, ostrelRefused } from './street-ostrel.js';
import { FLOOR, smooth, smoother, easeCamera } from './street-moves.js';

export const DRONE_PIC = 'assets/real/drone.webp';
const DRONE_W = 44;            // drawn width at scale 1
const FLY_SCALE = 1.25, SIGN_SCALE = 0.34;
const COME = 1.4, GRAB = 0.5, LIFT = 2.6, LIFT_X = 2.2, FADE = 0.45;
const HANG = 14;               // between the drone and the player's top
const OFF_SCREEN = 30, ABOVE_VIEW = 70, FADE_RISE = 40;

// The head-bump handler of the "D" box.
export function droneBox(x, y) {
  if (ostrelRefused()) { sfx('bump'); return; }
  setTile(x, y, 'U');
  BUMPS.push({ x, y, t: 0 });
  sfx('appear');
  Object.assign(P, { vx: 0, vy: 0 });
  humOn();
  realLayer(DRONE_PIC);
  game.banner = { yi: 'א דראן! האלט זיך פעסט', en: 'A drone! Hold on tight', t: 0 };
  const x0 = Math.min(cam.x + VW + OFF_SCREEN, TILE * LV.w), y0 = cam.y - OFF_SCREEN;
  game.drone = { phase: 'come', t: 0, x0, y0, x: x0, y: y0, gy: 0, lx: 0, ly: 0, spin: 0, went: false };
}

// The player hanging under the drone by its grips.
function hang(d) {
  Object.assign(P, { x: d.x - P.w / 2, y: d.y + HANG, vx: 0, vy: 0, face: 1, onGround: false });
}

const next = (d, phase, sound) => { Object.assign(d, { phase, t: 0 }); if (sound) sfx(sound); };

// Runs alone while the drone flies.
export function droneStep(dt) {
  const d = game.drone;
  if (!d) return false;
  d.t += dt;
  d.spin += 40 * dt;
  if (d.phase === 'come') {
    const k = smooth(d.t / COME), tx = P.x + P.w / 2, ty = P.y - HANG;
    d.x = d.x0 + (tx - d.x0) * k;
    d.y = d.y0 + (ty - d.y0) * k + 1.5 * Math.sin(5 * d.t) * (1 - k);
    if (d.t >= COME) { d.gy = ty; next(d, 'grab', 'kick'); }
  } else if (d.phase === 'grab') {
    d.y = d.gy + 0.6 * Math.sin(12 * d.t);
    if (d.t >= GRAB) { d.lx = d.x; d.ly = d.y; next(d, 'lift', 'jump'); }
  } else if (d.phase === 'lift') {
    const h = house();
    d.x = d.lx + ((h ? h.x : d.lx) - d.lx) * smooth(d.t / LIFT_X) + 2 * Math.sin(2.1 * d.t);
    d.y = d.ly + (cam.y - ABOVE_VIEW - d.ly) * smoother(d.t / LIFT);
    if (d.t >= LIFT) next(d, 'fade');
  } else {
    d.y -= FADE_RISE * dt;
    if (d.t >= FADE && !d.went) { d.went = true; enterPool('drone'); }
  }
  if (d.phase !== 'come') hang(d);
  const up = d.phase === 'lift' || d.phase === 'fade';
  easeCamera(d.x - VW / 2, up ? 0 : null, 3, dt, 2.5);
  return true;
}

// The drone picture centred on x with its cord point at y, `scale` times its 44-px width.
function drawDrone(c, x, y, scale, t, rotors) {
  const img = realLayer(DRONE_PIC);
  if (!drawable(img)) return;
  const pts = streetPoints('street'), m = pts && pts.drone;
  const w = DRONE_W * scale, h = (w * img.height) / img.width;
  const hx = m ? m.hang[0] : 0.5, hy = m ? m.hang[1] : 1;
  c.save();
  c.translate(x, y);
  c.rotate(0.03 * Math.sin(2.3 * t));
  c.drawImage(img, -hx * w, -hy * h, w, h);
  if (m && rotors) {
    c.fillStyle = `rgba(255,255,255,${0.25 + 0.2 * Math.sin(rotors)})`;
    for (const [fx, fy, fw, fh] of m.rotors) {
      c.beginPath(); c.ellipse((fx - hx) * w, (fy - hy) * h, fw * w, Math.max(0.6, fh * h), 0, 0, Math.PI * 2); c.fill();
    }
  }
  c.restore();
}

// The cords from the drone down to the player's hands, with the grips.
function drawCords(c, d) {
  const top = P.y + 4, cx = P.x + P.w / 2;
  c.strokeStyle = '#2a2a30'; c.lineWidth = 0.6;
  for (const s of [-1, 1]) {
    c.beginPath(); c.moveTo(d.x + 2 * s, d.y); c.lineTo(cx + 5 * s, top); c.stroke();
    c.fillStyle = '#ff8a1e'; c.fillRect(cx + 5 * s - 1.2, top - 1, 2.4, 2.4);
  }
}

// The flying drone (with its shadow on the floor) and the small drones over the boxes not yet bumped.
export function drawDroneLayer(c) {
  const h = house();
  if (!h) return;
  const t = LV.t;
  for (const b of h.boxes) {
    if (b.c === 'D' && LV.g[b.y][b.x] === 'D') drawDrone(c, TILE * b.x + 8, TILE * b.y - 5 + 1.5 * Math.sin(3 * t), SIGN_SCALE, t, 0);
  }
  const d = game.drone;
  if (!d) return;
  const lift = Math.max(0, FLOOR - d.y);
  c.fillStyle = `rgba(0,0,0,${Math.max(0, 0.25 - lift / 800)})`;
  c.beginPath(); c.ellipse(d.x, FLOOR, 16, 3, 0, 0, Math.PI * 2); c.fill();
  if (d.phase !== 'come') drawCords(c, d);
  drawDrone(c, d.x, d.y, FLY_SCALE, t, d.spin);
}

// The pale sky filling the screen as the drone carries the player away.
export function droneFade(c) {
  const d = game.drone;
  if (!d || d.phase !== 'fade') return;
  c.fillStyle = `rgba(214,236,251,${Math.min(1, d.t / FADE)})`;
  c.fillRect(0, 0, VW, VH);
}

streetPiece({
  name: 'drone',
  takeover: droneStep,
  draw: drawDroneLayer,
  fade: droneFade,
  busy: () => !!game.drone,
  hush: humHush,
  reset: humOff,
});
PLUGS.boxes.D = droneBox;
