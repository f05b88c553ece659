// The drone flight over the aerial picture: the camera and drone follow the keyframes, mixed with a
// smoothstep inside each segment; the player hangs under the drone by two straps; after the first
// moments a tap or a jump skips to the white fade.
import { FLIGHT, H } from './layout.js';
import { smoothstep, lerp, sprite } from './fx.js';

const FIELDS = ['cx', 'cy', 'vh', 'dx', 'dy', 'ds'];

// The keyframe values at k (share of the flight, 0…1).
export function flightAt(k) {
  const keys = FLIGHT.keys;
  const kk = Math.max(0, Math.min(1, k));
  let i = 0;
  while (i < keys.length - 2 && kk > keys[i + 1].t) i++;
  const a = keys[i], b = keys[i + 1], m = smoothstep((kk - a.t) / (b.t - a.t));
  const r = {};
  for (const f of FIELDS) r[f] = lerp(a[f], b[f], m);
  return r;
}

// The view over a pw × ph picture on a W × H screen: source rectangle and scale (units per picture pixel).
export function flightView(v, pw, ph, W) {
  const visH = Math.min(v.vh * ph, ph, (pw * H) / W);
  const scale = H / visH, visW = W / scale;
  const x0 = Math.max(0, Math.min(pw - visW, v.cx * pw - visW / 2));
  const y0 = Math.max(0, Math.min(ph - visH, v.cy * ph - visH / 2));
  return { x0, y0, visW, visH, scale };
}

// One step of the flight. s: the place's state; inp: this frame's input. Returns true when it is over.
export function flightStep(s, inp) {
  const k = s.phaseT / FLIGHT.seconds;
  s.sound.humPitch(s.phaseT, k);
  const skip = s.phaseT >= FLIGHT.skipAfter && (inp.tap || inp.jump);
  return k >= 1 || skip;
}

// Draws the flight: the aerial picture (or plain sky), the haze, the drone's shadow, the hanging player
// and the drone.
export function drawFlight(g, s, W) {
  const k = Math.min(1, s.phaseT / FLIGHT.seconds), v = flightAt(k), t = s.t;
  const img = s.pics.get('aerial');
  let px, py;
  if (img) {
    const view = flightView(v, img.naturalWidth, img.naturalHeight, W);
    g.drawImage(img, view.x0, view.y0, view.visW, view.visH, 0, 0, W, H);
    px = (v.dx * img.naturalWidth - view.x0) * view.scale;
    py = (v.dy * img.naturalHeight - view.y0) * view.scale;
    g.fillStyle = `rgba(255,255,255,${0.06 + 0.05 * Math.sin(0.7 * t)})`;
    g.fillRect(0, 0, W, H);
  } else {
    g.fillStyle = '#9cc8f2';
    g.fillRect(0, 0, W, H);
    px = W / 2; py = H / 2;
  }
  py += 3 * Math.sin(2.4 * t);
  const size = v.ds; // ds × H / 360 with H = 360 units
  const sh = 34 + 70 * (1 - k);
  g.fillStyle = `rgba(20,30,40,${0.16 + 0.12 * k})`;
  g.beginPath(); g.ellipse(px + 0.5 * sh, py + sh, 26 * size, 7 * size, 0, 0, 6.283); g.fill();
  drawCarried(g, s, px, py, size, Math.sin(2 * t) * 0.06);
}

// The drone at (x, y) with the player hanging below by two grey straps from orange handles.
export function drawCarried(g, s, x, y, size, rock) {
  const hang = 62 * size, top = y + 10 * size;
  g.save();
  g.translate(x, top);
  g.rotate(rock);
  g.strokeStyle = '#8a8f98'; g.lineWidth = 1.4 * size;
  for (const side of [-1, 1]) {
    g.beginPath(); g.moveTo(side * 6 * size, 0); g.lineTo(side * 9 * size, 22 * size); g.stroke();
    g.fillStyle = '#ff8a1e';
    g.fillRect(side * 9 * size - 2.5 * size, 20 * size, 5 * size, 4 * size);
  }
  sprite(g, s.pics.player('jump'), 0, 22 * size + hang, hang, 1);
  g.restore();
  drawDrone(g, s, x, y, size);
}

// The drone picture centred at (x, y), 64 × size units wide, with blurred rotors.
export function drawDrone(g, s, x, y, size) {
  const img = s.pics.get('drone'), w = 64 * size;
  if (img) {
    const h = (w * img.naturalHeight) / img.naturalWidth;
    g.drawImage(img, x - w / 2, y - h * 0.6, w, h);
  } else {
    g.fillStyle = '#f4f6f8'; g.strokeStyle = '#3a3f48'; g.lineWidth = 1.2;
    g.beginPath(); g.roundRect(x - w * 0.25, y - w * 0.09, w * 0.5, w * 0.18, 4); g.fill(); g.stroke();
  }
  g.fillStyle = `rgba(255,255,255,${0.25 + 0.15 * Math.sin(40 * s.t)})`;
  for (const side of [-1, 1]) { g.beginPath(); g.ellipse(x + side * w * 0.36, y - w * 0.14, w * 0.17, w * 0.035, 0, 0, 6.283); g.fill(); }
}
