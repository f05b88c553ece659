// The swings (room key `swings`): an evening playground where three small children of the family swing
// side by side, seen in perspective, while Gudri stands behind them and pushes all three at once with three
// arms. Everything is built from the people's ordinary standing pictures: the children are cut into slices
// and sat down, the pusher's arms are lifted off his picture and drawn jointed, and a third arm is added.
import { cam } from '../state.js';
import { SC, VW, VH } from '../core/canvas.js';
import { mk, ready, clamp } from '../core/util.js';
import { realLayer } from '../core/pictures.js';
import { realHeight } from '../actors/chars.js';
import { sfx, playingTrack, playTrack } from '../actors/sound.js';
import { bigShow } from '../pickups/big.js';
import { roomPiece } from './registry.js';
import { wallPoints } from './walls.js';

export const SWING = {
  top: 36, D: 3.2, unit: 0.255, camH: 1.0, beam: 1.75, Lc: 1.36, gap: 0.72, A: 0.8, per: 2.9,
  yz: -1.2, yh: 1.8, yx: 0.36, xs: [-0.5, 0.02, 0.72],
};
// Seat layout per child, as fractions of the child's standing picture.
const SEATS = [
  { id: 'anwe', hip: 0.55, knee: 0.77, legs: [0.16, 0.79], shoulder: 0.3, hands: 0.63, spread: 0.37, seat: 'sling' },
  { id: 'teppor', hip: 0.55, knee: 0.77, legs: [0.17, 0.82], shoulder: 0.3, hands: 0.63, spread: 0.37, seat: 'sling' },
  { id: 'pelnobaby', hip: 0.6, knee: 0.74, legs: [0.15, 0.86], shoulder: 0.36, hands: 0.63, spread: 0.41, seat: 'bucket' },
];
const PUSHER = 'gudri';
const BG = 'assets/real/rooms/swings-bg.jpg';
const FRAME_W = 73; // the pusher's picture is measured in a frame this wide
const ARM_A = { poly: [[2, 57], [16, 53], [25, 61], [27, 100], [29, 137], [35, 140], [35, 173], [13, 173], [9, 146], [4, 128], [0, 100], [0, 68]],
  shoulder: [13, 64], hand: [24, 157], handFrom: 137, box: [13, 139, 33, 163], wrist: [22, 141] };
const ARM_B = { poly: [[43, 58], [52, 59], [59, 80], [63, 108], [67, 134], [68, 169], [55, 169], [54, 140], [50, 110], [47, 82], [43, 66]],
  shoulder: [50, 66], hand: [61, 152], handFrom: 134, box: [53, 134, 68, 159], wrist: [60, 137] };
const COAT = [[16, 56], [18, 62], [20, 80], [19, 100], [18, 120], [15, 140], [10, 158], [5, 175], [5, 180], [57, 180], [58, 170], [56, 150],
  [54, 120], [53, 95], [52, 75], [50, 60]];
// His three arms: which picture arm each copies, and where it turns.
const ARMS = [{ arm: ARM_A, pivot: [21, 70] }, { arm: ARM_A, pivot: [13, 64] }, { arm: ARM_B, pivot: [50, 66] }];

const idle = (id) => realLayer(`assets/chars/${id}/idle.webp`);
const smooth = (a, b, x) => { const k = clamp((x - a) / (b - a), 0, 1); return k * k * (3 - 2 * k); };

// The scene's layout on screen (virtual units): the picture placed like the stage's, the ground line, the
// scale in pixels a metre (so the bar never rises above `top`), the horizon, and a projection.
export function swingLayout(vw = VW, vh = VH, camY = cam.y) {
  const pts = wallPoints('swings') || { floor: 0.86, ground: 0.81 };
  const h = Math.max(vh, vw / 1.5), w = 1.5 * h;
  const floorY = 16 * 12 - camY;
  const y = clamp(floorY - pts.floor * h, vh - h, 0);
  const GY = y + pts.ground * h;
  const u = Math.min(SWING.unit * h, (GY - SWING.top) / (SWING.beam + 0.03));
  const hz = GY - SWING.camH * u, cx = vw / 2;
  const at = (x, yy, z) => { const s = SWING.D / (SWING.D - z); return { x: cx + x * u * s, y: hz + (GY - hz) * s - yy * u * s, s }; };
  return { pic: { x: (vw - w) / 2, y, w, h }, GY, u, hz, at };
}

// The swing's angle and the pusher's contact and reach at time t.
export function swingPhase(t) {
  const a = -SWING.A * Math.cos((2 * Math.PI * t) / SWING.per);
  let f = (t / SWING.per) % 1;
  if (f > 0.5) f -= 1;
  const contact = smooth(-0.13, -0.04, f) * (1 - smooth(0.12, 0.2, f));
  const reach = smooth(-0.32, -0.15, f) * (1 - smooth(0.18, 0.3, f));
  return { a, contact, reach };
}

function polyPath(c, pts, k = 1) {
  c.beginPath();
  pts.forEach(([x, y], i) => (i ? c.lineTo(x * k, y * k) : c.moveTo(x * k, y * k)));
  c.closePath();
}

// The pusher's parts, made once from his picture: his body without arms over his coat, and per arm the
// arm itself and its hand alone (skin pixels only), in picture pixels.
function preparePusher(img) {
  const W = img.width, H = img.height, k = W / FRAME_W;
  const coat = coatColour(img, k);
  const body = mk(W, H), b = body.getContext('2d');
  b.fillStyle = coat;
  b.filter = `blur(${0.6 * k}px)`;
  polyPath(b, COAT, k); b.fill();
  b.filter = 'none';
  const g = b.createLinearGradient(5 * k, 0, 58 * k, 0);
  g.addColorStop(0, 'rgba(0,0,0,0.35)'); g.addColorStop(0.5, 'rgba(0,0,0,0)'); g.addColorStop(1, 'rgba(0,0,0,0.35)');
  b.fillStyle = g; polyPath(b, COAT, k); b.fill();
  const cut = mk(W, H), cc = cut.getContext('2d');
  cc.drawImage(img, 0, 0);
  cc.globalCompositeOperation = 'destination-out';
  cc.filter = `blur(${0.4 * k}px)`;
  for (const arm of [ARM_A, ARM_B]) { polyPath(cc, arm.poly, k); cc.fill(); }
  b.drawImage(cut, 0, 0);
  const arms = new Map([ARM_A, ARM_B].map((arm) => [arm, cutArm(img, arm, k)]));
  return { body, coat, k, arms };
}

function coatColour(img, k) {
  try {
    const c = mk(img.width, img.height).getContext('2d', { willReadFrequently: true });
    c.drawImage(img, 0, 0);
    const d = c.getImageData(30 * k, 150 * k, 8 * k, 20 * k).data;
    let r = 0, g = 0, bl = 0, n = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i + 3] > 200) { r += d[i]; g += d[i + 1]; bl += d[i + 2]; n++; }
    return n ? `rgb(${Math.round(r / n)},${Math.round(g / n)},${Math.round(bl / n)})` : '#252429';
  } catch { return '#252429'; }
}

// The hand of an arm: skin-coloured pixels of the arm below its hand's start, cropped to the hand box.
function cutArm(img, arm, k) {
  const [x0, y0, x1, y1] = arm.box.map((v) => v * k);
  const hand = mk(x1 - x0, y1 - y0), h = hand.getContext('2d', { willReadFrequently: true });
  h.save(); h.translate(-x0, -y0); polyPath(h, arm.poly, k); h.clip();
  h.drawImage(img, 0, 0); h.restore();
  try {
    const d = h.getImageData(0, 0, hand.width, hand.height);
    const fromY = arm.handFrom * k - y0;
    for (let i = 0; i < d.data.length; i += 4) {
      const y = Math.floor(i / 4 / hand.width);
      const [r, g, b] = [d.data[i], d.data[i + 1], d.data[i + 2]];
      if (y < fromY || !(r > 80 && r - g > 8 && r - b > 18)) d.data[i + 3] = 0;
    }
    h.putImageData(d, 0, 0);
  } catch { /* pixels unreadable: the hand stays as cut */ }
  return { hand, wrist: [arm.wrist[0] * k - x0, arm.wrist[1] * k - y0] };
}

// Two equal segments from the shoulder s to the hand target, the elbow bent outward (side) and down.
function solveArm(s, target, len, side) {
  const dx = target.x - s.x, dy = target.y - s.y, d = Math.hypot(dx, dy) || 1e-6;
  // each segment half the arm, stretched by up to 1.3 when the hand is far
  const seg = (len / 2) * clamp(d / len, 1, 1.3);
  const reachD = Math.min(d, 2 * seg);
  const bend = Math.acos(clamp(reachD / (2 * seg), -1, 1));
  const dir = Math.atan2(dy, dx) + side * bend;
  const elbow = { x: s.x + Math.cos(dir) * seg, y: s.y + Math.sin(dir) * seg };
  const hand = { x: s.x + (dx / d) * reachD, y: s.y + (dy / d) * reachD };
  return { elbow, hand };
}

function sleeve(c, a, b, w0, w1, coat) {
  const ang = Math.atan2(b.y - a.y, b.x - a.x), nx = -Math.sin(ang), ny = Math.cos(ang);
  c.fillStyle = coat;
  c.beginPath();
  c.moveTo(a.x + nx * w0 / 2, a.y + ny * w0 / 2); c.lineTo(b.x + nx * w1 / 2, b.y + ny * w1 / 2);
  c.lineTo(b.x - nx * w1 / 2, b.y - ny * w1 / 2); c.lineTo(a.x - nx * w0 / 2, a.y - ny * w0 / 2);
  c.closePath(); c.fill();
  c.strokeStyle = 'rgba(255,255,255,0.12)'; c.lineWidth = Math.max(0.5, w1 * 0.12);
  c.beginPath(); c.moveTo(a.x + nx * w0 * 0.3, a.y + ny * w0 * 0.3); c.lineTo(b.x + nx * w1 * 0.3, b.y + ny * w1 * 0.3); c.stroke();
}

// One of his arms from its pivot to the hand target; returns the hand's place and angle.
function drawArm(c, P, arm, pivot, target, scale, alpha = 1) {
  const len = (Math.hypot(arm.hand[0] - arm.shoulder[0], arm.hand[1] - arm.shoulder[1]) - 14) * scale;
  const side = pivot.x < P.centre ? -1 : 1;
  const { elbow, hand } = solveArm(pivot, target, len, side);
  c.save();
  c.globalAlpha *= alpha;
  sleeve(c, pivot, elbow, 16 * scale, 13.5 * scale, P.parts.coat);
  sleeve(c, elbow, hand, 13.5 * scale, 11 * scale, P.parts.coat);
  c.fillStyle = 'rgba(0,0,0,0.25)';
  c.beginPath(); c.arc(elbow.x, elbow.y, 3 * scale, 0, Math.PI * 2); c.fill();
  const ang = Math.atan2(hand.y - elbow.y, hand.x - elbow.x);
  c.fillStyle = '#e9e6df';
  c.beginPath(); c.arc(hand.x, hand.y, 5.5 * scale, 0, Math.PI * 2); c.fill();
  const h = P.parts.arms.get(arm);
  const k = scale / P.parts.k;
  c.translate(hand.x, hand.y);
  c.rotate(ang - Math.PI / 2);
  c.drawImage(h.hand, -h.wrist[0] * k, -h.wrist[1] * k, h.hand.width * k, h.hand.height * k);
  c.restore();
  c.fillStyle = P.parts.coat;
  c.beginPath(); c.arc(pivot.x, pivot.y, 7 * scale, 0, Math.PI * 2); c.fill();
  return hand;
}

// A picture slightly darkened, made once (a canvas filter on every frame costs too much).
const DARK = new WeakMap();
function darkened(img) {
  let d = DARK.get(img);
  if (!d) {
    d = mk(img.width, img.height);
    const c = d.getContext('2d');
    c.filter = 'brightness(0.9)';
    c.drawImage(img, 0, 0);
    DARK.set(img, d);
  }
  return d;
}

// A child sat on its seat, from its standing picture: seat, thighs end-on, kicking lower legs, body and head,
// arms up to the chains (the baby whole to its hands, in its red bucket).
function drawChild(c, seat, picture, p, H, t, i) {
  const img = darkened(picture);
  const W = (H * img.width) / img.height, sw = img.width, sh = img.height;
  const L = seat.legs[0], R = seat.legs[1];
  const kick = 0.86 + 0.14 * Math.cos((2 * Math.PI * t) / SWING.per + 0.6);
  c.save();
  c.translate(p.x, p.y);
  c.rotate(0.02 * Math.sin(2.3 * t + i));
  const left = -W / 2;
  if (seat.seat === 'bucket') {
    c.fillStyle = '#b02a20';
    c.fillRect(-W * 0.42, -seat.hip * H * 0.6, W * 0.84, seat.hip * H * 0.6);
  } else {
    c.strokeStyle = '#1e1a22'; c.lineWidth = Math.max(1, H * 0.04);
    c.beginPath(); c.moveTo(-W * 0.45, -H * 0.04); c.quadraticCurveTo(0, H * 0.06, W * 0.45, -H * 0.04); c.stroke();
  }
  const thighH = (seat.knee - seat.hip) * H * 0.42;
  // lower legs hanging in front, then the thighs seen end-on
  c.drawImage(img, L * sw, seat.knee * sh, (R - L) * sw, (1 - seat.knee) * sh, left + L * W, thighH, (R - L) * W, (1 - seat.knee) * H * kick);
  c.drawImage(img, L * sw, seat.hip * sh, (R - L) * sw, (seat.knee - seat.hip) * sh, left + L * W, 0, (R - L) * W, thighH);
  c.fillStyle = 'rgba(0,0,0,0.18)'; c.fillRect(left + L * W, 0, (R - L) * W, thighH);
  if (seat.seat === 'sling') {
    c.strokeStyle = '#2a2430'; c.lineWidth = Math.max(1, H * 0.03);
    c.beginPath(); c.moveTo(left + L * W, thighH); c.lineTo(left + R * W, thighH); c.stroke();
  }
  // torso between the legs' span down to the hips, head and shoulders on top
  c.drawImage(img, L * sw, 0.28 * sh, (R - L) * sw, (seat.hip - 0.28) * sh, left + L * W, -(seat.hip - 0.28) * H, (R - L) * W, (seat.hip - 0.28) * H);
  c.drawImage(img, 0, 0, sw, 0.28 * sh, left, -seat.hip * H, W, 0.28 * H);
  if (seat.seat === 'bucket') {
    c.drawImage(img, 0, 0.28 * sh, sw, (seat.hands - 0.28) * sh, left, -(seat.hip - 0.28) * H, W, (seat.hands - 0.28) * H);
    c.fillStyle = '#e0392b';
    c.fillRect(-W * 0.45, -seat.hip * H * 0.35, W * 0.9, seat.hip * H * 0.35 + thighH);
    c.fillStyle = '#7a1a12';
    for (const x of [-0.22, 0.22]) { c.beginPath(); c.ellipse(x * W, thighH * 0.6, W * 0.1, thighH * 0.5 + 1, 0, 0, Math.PI * 2); c.fill(); }
  } else {
    // the arms bent up to the chains: the outer slices beside the legs' span, at half their height
    const armH = (seat.hands - 0.28) * H / 2;
    c.drawImage(img, 0, 0.28 * sh, L * sw, (seat.hands - 0.28) * sh, left, -(seat.hip - 0.28) * H, L * W, armH);
    c.drawImage(img, R * sw, 0.28 * sh, (1 - R) * sw, (seat.hands - 0.28) * sh, left + R * W, -(seat.hip - 0.28) * H, (1 - R) * W, armH);
  }
  c.restore();
}

function leg(c, a, b, w) {
  c.strokeStyle = '#2f6fd0'; c.lineWidth = w;
  c.beginPath(); c.moveTo(a.x, a.y); c.lineTo(b.x, b.y); c.stroke();
  c.strokeStyle = 'rgba(255,255,255,0.45)'; c.lineWidth = w * 0.25;
  c.beginPath(); c.moveTo(a.x - w * 0.2, a.y); c.lineTo(b.x - w * 0.2, b.y); c.stroke();
}

export function swingsState() {
  return { t: 0, lastSide: 0, parts: null };
}

export function swingsStep(dt, s) {
  s.t += dt;
  if (playingTrack() !== 'playground') playTrack('playground');
  bigShow();
  const side = Math.sign(Math.sin((2 * Math.PI * s.t) / SWING.per));
  if (side && s.lastSide && side !== s.lastSide) sfx('creak');
  if (side) s.lastSide = side;
}

export function drawSwings(c, s) {
  const t = s.t, { a, contact, reach } = swingPhase(t);
  const Lo = swingLayout();
  const { at, u } = Lo;
  c.save();
  c.setTransform(SC, 0, 0, SC, 0, 0);
  c.fillStyle = '#1b1530';
  c.fillRect(0, 0, VW, VH);
  const bg = realLayer(BG);
  if (ready(bg)) c.drawImage(bg, Lo.pic.x, Lo.pic.y, Lo.pic.w, Lo.pic.h);
  const half = 1.5 * SWING.gap + 0.25;
  const seats = SWING.xs.map((x) => ({ x, y: SWING.beam - SWING.Lc * Math.cos(a), z: SWING.Lc * Math.sin(a) }));
  // shadows on the ground
  c.fillStyle = 'rgba(10,5,25,0.35)';
  for (const st of [...seats, { x: SWING.yx, z: SWING.yz }]) {
    const g = at(st.x, 0, st.z);
    c.beginPath(); c.ellipse(g.x, g.y, 0.28 * u * g.s, 0.06 * u * g.s, 0, 0, Math.PI * 2); c.fill();
  }
  // the frame's back legs
  for (const sx of [-1, 1]) leg(c, at(sx * half, SWING.beam, 0), at(sx * (half + 0.25), 0, -0.6), Math.max(2, 0.06 * u));
  // the pusher: his body, then his three arms
  const pic = idle(PUSHER);
  if (ready(pic) && !s.parts) s.parts = preparePusher(pic);
  const heights = SEATS.map((st) => realHeight(st.id) || 0.9);
  const shoulders = seats.map((st, i) => {
    const p = at(st.x, st.y, st.z), H = heights[i] * u * p.s;
    return { x: p.x, y: p.y - (SEATS[i].hip - SEATS[i].shoulder) * H };
  });
  const P = s.parts && { parts: s.parts };
  if (P) {
    const feet = at(SWING.yx, 0, SWING.yz), Hh = SWING.yh * u * feet.s;
    const Wd = (Hh * pic.width) / pic.height, k = Wd / FRAME_W, left = feet.x - Wd / 2, top = feet.y - Hh;
    P.centre = feet.x;
    c.drawImage(s.parts.body, left, top, Wd, Hh);
    const scale = k;
    const hands = ARMS.map(({ arm, pivot }, i) => {
      const pv = { x: left + pivot[0] * k, y: top + pivot[1] * k };
      const ang = Math.atan2(arm.hand[1] - arm.shoulder[1], arm.hand[0] - arm.shoulder[0]);
      const len = Math.hypot(arm.hand[0] - arm.shoulder[0], arm.hand[1] - arm.shoulder[1]) * k;
      const rest = { x: pv.x + Math.cos(ang) * len, y: pv.y + Math.sin(ang) * len };
      const sh = shoulders[i];
      const press0 = { x: rest.x + (sh.x - rest.x) * 0.45, y: rest.y + (sh.y - rest.y) * 0.45 };
      const press = { x: press0.x + (sh.x - press0.x) * contact, y: press0.y + (sh.y - press0.y) * contact };
      const bob = reach > 0.01 ? 0 : 0.02 * u * Math.sin((2 * Math.PI * t) / SWING.per);
      const target = { x: rest.x + (press.x - rest.x) * reach, y: rest.y + (press.y - rest.y) * reach + bob };
      return { arm, pv, target, scale };
    });
    for (const h of hands) drawArm(c, P, h.arm, h.pv, h.target, h.scale);
    P.hands = hands;
  }
  // the children back to front, each with its chains
  const order = seats.map((st, i) => i).sort((i, j) => seats[i].z - seats[j].z);
  for (const i of order) {
    const st = seats[i], p = at(st.x, st.y, st.z);
    const img = idle(SEATS[i].id);
    const H = heights[i] * u * p.s;
    c.strokeStyle = '#8a8a94'; c.lineWidth = Math.max(0.8, 0.012 * u);
    for (const dx of [-0.17, 0.17]) {
      const top = at(st.x + dx, SWING.beam, 0), bottom = at(st.x + dx, st.y, st.z);
      c.beginPath(); c.moveTo(top.x, top.y); c.lineTo(bottom.x, bottom.y); c.stroke();
    }
    if (ready(img)) drawChild(c, SEATS[i], img, p, H, t, i);
  }
  // his hands again over the children's shoulders while they touch
  if (P && contact > 0.02) for (const h of P.hands) drawArm(c, P, h.arm, h.pv, h.target, h.scale, Math.min(1, 1.6 * contact));
  for (const sx of [-1, 1]) leg(c, at(sx * half, SWING.beam, 0), at(sx * (half + 0.25), 0, 0.6), Math.max(2, 0.06 * u));
  // the red top bar
  const b0 = at(-(half + 0.1), SWING.beam + 0.03, 0), b1 = at(half + 0.1, SWING.beam + 0.03, 0);
  c.strokeStyle = '#d8332a'; c.lineWidth = Math.max(3, 0.09 * u);
  c.beginPath(); c.moveTo(b0.x, b0.y); c.lineTo(b1.x, b1.y); c.stroke();
  c.strokeStyle = 'rgba(255,220,210,0.6)'; c.lineWidth = Math.max(1, 0.02 * u);
  c.beginPath(); c.moveTo(b0.x, b0.y - 0.03 * u); c.lineTo(b1.x, b1.y - 0.03 * u); c.stroke();
  c.fillStyle = 'rgba(30,20,70,0.12)';
  c.fillRect(0, 0, VW, VH);
  c.restore();
}

roomPiece('swings', {
  state: () => swingsState(),
  pictures: () => [BG, ...[PUSHER, ...SEATS.map((st) => st.id)].map((id) => `assets/chars/${id}/idle.webp`)],
  step: swingsStep,
  draw: drawSwings,
});

