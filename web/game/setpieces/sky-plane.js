// Drawing the airliner that comes to the cloud: a glint far away, then the plane growing along a perspective
// law with its trail, beacons, haze and the mist streaming past, docked with its front left door at the
// cloud and the door opening. The pictures (shut and open, framed alike) are re-lit once for this sky; until
// they are there a drawn airliner of the same size and door stands in.
import { mk } from '../core/util.js';
import { realLayer } from '../core/pictures.js';
import { drawable } from '../render/drawers.js';
import { currentLight } from '../render/day-night-sky.js';
import { streetPoints } from './street-points.js';
import { planeScale } from './jet-sound.js';
import { drawnAirliner } from './sky-airliner.js';
import { SKY_TOP } from './sky-consts.js';

const PICS = ['assets/plane/plane-closed.webp?v=2', 'assets/plane/plane-open.webp?v=2'];
const RES = 2;              // canvas pixels per art pixel of the prepared copies
const DOOR_RIGHT = 14;      // the door's centre stands this far right of the ladder
const DOOR_SLIDE = 21;      // the drawn door panel slides this far out to the left
const WISPS = 9;
// The drawn airliner's own layout in its art box (the pictures bring theirs in the manifest).
export const DRAWN = { box: [560, 176], door: { x0: 84, x1: 104, top: 93, sill: 128 }, centre: [280, 110] };

let prepared = null;        // { kind: 'photo' | 'drawn', lay, closed, open, nightClosed, nightOpen, haze }
let puff = null;

export function loadPlanePictures() {
  for (const p of PICS) realLayer(p);
}

// The layout in use: the pictures' measured one once they and their manifest are there, else the drawn one.
function current() {
  const pts = streetPoints('street'), [closed, open] = PICS.map(realLayer);
  if (pts && drawable(closed) && drawable(open)) {
    if (!prepared || prepared.kind !== 'photo') prepared = preparePhotos(closed, open, pts.plane);
  } else if (!prepared) prepared = { kind: 'drawn', lay: DRAWN, ...drawnAirliner(DRAWN, RES) };
  return prepared;
}

const doorMid = (lay) => (lay.door.x0 + lay.door.x1) / 2;

// The docked plane's art box in the world and its door's centre on the cloud.
export function planeDoor(s) {
  const lay = current().lay;
  const left = s.lx + DOOR_RIGHT - doorMid(lay), top = SKY_TOP - lay.door.sill;
  return { x: s.lx + DOOR_RIGHT, y: SKY_TOP, left, top, lay };
}

const artCanvas = (lay) => mk(lay.box[0] * RES, lay.box[1] * RES);

// A copy of src (an art-box canvas) washed over its own shape with `fill`.
function washed(src, fill) {
  const out = mk(src.width, src.height), c = out.getContext('2d');
  c.drawImage(src, 0, 0);
  c.globalCompositeOperation = 'source-atop';
  c.fillStyle = fill; c.fillRect(0, 0, out.width, out.height);
  return out;
}

// One picture placed in the art box and re-lit for this sky: a touch more contrast and colour, a warm top
// and a blue-shaded belly, light falling off from nose to tail, a sheen along the crown, a sun glint, sky
// light bounced onto the bottom edge and a faint veil of air.
function relit(img, lay) {
  const out = artCanvas(lay), c = out.getContext('2d'), { x, y, w, h } = lay.photo;
  c.scale(RES, RES);
  c.filter = 'contrast(1.07) saturate(1.06)';
  c.drawImage(img, x, y, w, h);
  c.filter = 'none';
  c.globalCompositeOperation = 'source-atop';
  const [bw, bh] = lay.box;
  const v = c.createLinearGradient(0, y, 0, y + h);
  v.addColorStop(0, 'rgba(255,196,130,.14)'); v.addColorStop(0.55, 'rgba(255,255,255,0)'); v.addColorStop(0.8, 'rgba(60,90,150,.16)');
  v.addColorStop(1, 'rgba(150,190,240,.22)');
  c.fillStyle = v; c.fillRect(0, 0, bw, bh);
  const n = c.createLinearGradient(x, 0, x + w, 0);
  n.addColorStop(0, 'rgba(255,240,215,.10)'); n.addColorStop(1, 'rgba(10,20,50,.12)');
  c.fillStyle = n; c.fillRect(0, 0, bw, bh);
  const crown = lay.door.top - 12;
  const sh = c.createLinearGradient(0, crown - 4, 0, crown + 8);
  sh.addColorStop(0, 'rgba(255,255,255,0)'); sh.addColorStop(0.5, 'rgba(255,255,255,.28)'); sh.addColorStop(1, 'rgba(255,255,255,0)');
  c.fillStyle = sh; c.fillRect(0, crown - 4, bw, 12);
  const glint = c.createRadialGradient(bw * 0.3, crown + 2, 0, bw * 0.3, crown + 2, 26);
  glint.addColorStop(0, 'rgba(255,250,230,.5)'); glint.addColorStop(1, 'rgba(255,250,230,0)');
  c.fillStyle = glint; c.fillRect(0, 0, bw, bh);
  c.fillStyle = 'rgba(205,222,240,.06)'; c.fillRect(0, 0, bw, bh);
  return out;
}

function preparePhotos(closedImg, openImg, lay) {
  const closed = relit(closedImg, lay), open = relit(openImg, lay);
  return {
    kind: 'photo', lay, closed, open,
    nightClosed: washed(closed, 'rgba(22,32,72,0.7)'), nightOpen: washed(open, 'rgba(22,32,72,0.6)'),
    haze: washed(closed, '#c4d8f2'),
  };
}

// The soft white puff the mist wisps are drawn with.
function mistPuff() {
  if (puff) return puff;
  puff = mk(128, 64);
  const c = puff.getContext('2d'), g = c.createRadialGradient(64, 32, 0, 64, 32, 32);
  g.addColorStop(0, 'rgba(255,255,255,1)'); g.addColorStop(1, 'rgba(255,255,255,0)');
  c.setTransform(2, 0, 0, 1, 0, 0);
  c.fillStyle = g; c.fillRect(0, 0, 64, 64);
  return puff;
}

// Nine wisps of mist streaming past in front of the plane, in art pixels.
function drawMist(c, t, s) {
  const k = Math.min(1, Math.max(0, (s - 0.3) / 0.5));
  if (k <= 0) return;
  const img = mistPuff();
  for (let i = 0; i < WISPS; i++) {
    const speed = 40 + ((17 * i) % 34), u = ((t * speed + 157 * i) % 820) / 820;
    const w = 140 + ((41 * i) % 130), h = 20 + ((13 * i) % 18);
    c.globalAlpha = (0.16 + 0.05 * ((7 * i) % 3)) * Math.sin(Math.PI * u) * k;
    c.drawImage(img, 660 - 820 * u - w / 2, 118 + ((53 * i) % 64) - h / 2, w, h);
  }
  c.globalAlpha = 1;
}

// Far away: a pale glint with a dark fin, a blinking red light and a white strobe.
function drawGlint(c, x, y, s, t) {
  const r = 0.8 + 18 * s;
  c.fillStyle = 'rgba(240,244,250,.9)';
  c.beginPath(); c.ellipse(x, y, r, r * 0.35, 0, 0, Math.PI * 2); c.fill();
  c.fillStyle = '#2a3350';
  c.beginPath(); c.moveTo(x + r * 0.5, y); c.lineTo(x + r * 0.9, y - r * 0.7); c.lineTo(x + r, y); c.closePath(); c.fill();
  if ((t * 1.1) % 1 < 0.5) { c.fillStyle = '#ff3030'; c.fillRect(x - 0.5, y - 0.5, 1, 1); }
  if ((t * 1.3) % 1 < 0.08) { c.fillStyle = '#fff'; c.fillRect(x + r * 0.3 - 0.6, y - 0.6, 1.2, 1.2); }
}

// The beacon on the crown, the strobe on the wing and the cabin light on the cloud, in art pixels.
function drawLights(c, lay, door, t) {
  if ((t * 0.85) % 1 < 0.35) {
    const g = c.createRadialGradient(300, lay.door.top - 15, 0, 300, lay.door.top - 15, 10);
    g.addColorStop(0, 'rgba(255,60,50,.95)'); g.addColorStop(1, 'rgba(255,60,50,0)');
    c.fillStyle = g; c.fillRect(290, lay.door.top - 25, 20, 20);
  }
  if ((t * 1.2) % 1 < 0.07) {
    c.fillStyle = 'rgba(255,255,255,.95)';
    c.beginPath(); c.arc(416, 160, 4, 0, Math.PI * 2); c.fill();
  }
  if (door > 0) {
    const mid = doorMid(lay);
    c.fillStyle = `rgba(255,210,130,${0.35 * door})`;
    c.beginPath(); c.ellipse(mid, lay.door.sill + 4, 22, 5, 0, 0, Math.PI * 2); c.fill();
  }
}

// The plane of sky record s in world space, with the level's night amount.
export function drawPlane(c, s, L) {
  const p = current(), lay = p.lay, t = L.t, k = s.plane, sc = planeScale(k), d = planeDoor(s);
  const vx = s.lx + 150, vy = SKY_TOP - 88;
  const cx0 = d.left + lay.centre[0], cy0 = d.top + lay.centre[1];
  const docked = k >= 1;
  const cx = vx + (cx0 - vx) * sc, cy = vy + (cy0 - vy) * sc + 1.2 * Math.sin(1.6 * t) * (docked ? 0.5 : 1);
  const tilt = -0.07 * (1 - k) ** 2 + (docked ? 0.004 * Math.sin(0.9 * t) : 0);
  if (k < 1) {
    c.strokeStyle = `rgba(255,255,255,${0.3 * (1 - k)})`; c.lineWidth = 0.6 + 2.2 * sc;
    c.beginPath(); c.moveTo(cx, cy); c.lineTo(vx + (cx - vx) * 0.2, vy + (cy - vy) * 0.2); c.stroke();
  }
  if (sc < 0.05) { drawGlint(c, cx, cy, sc, t); return; }
  const night = currentLight(L, t).night || 0, [bw, bh] = lay.box;
  c.save();
  c.translate(cx, cy); c.rotate(tilt); c.scale(sc, sc); c.translate(-lay.centre[0], -lay.centre[1]);
  c.globalAlpha = Math.min(1, 0.35 + 1.6 * sc);
  const base = c.globalAlpha;
  c.drawImage(p.closed, 0, 0, bw, bh);
  if (p.kind === 'photo' && s.door > 0) { c.globalAlpha = base * s.door; c.drawImage(p.open, 0, 0, bw, bh); }
  if (night > 0) {
    c.globalAlpha = base * night; c.drawImage(p.nightClosed, 0, 0, bw, bh);
    if (p.kind === 'photo' && s.door > 0) { c.globalAlpha = base * night * s.door; c.drawImage(p.nightOpen, 0, 0, bw, bh); }
  }
  if (p.kind === 'drawn') { c.globalAlpha = base; p.drawDoor(c, -DOOR_SLIDE * s.door, night); }
  if (sc < 0.7) { c.globalAlpha = base * 0.85 * (1 - sc / 0.7); c.drawImage(p.haze, 0, 0, bw, bh); }
  c.globalAlpha = base;
  drawLights(c, lay, s.door, t);
  drawMist(c, t, sc);
  c.restore();
}
