// The clip's choreography: little Teppo (red corner, left, on his box) and his uncle Tarvo Kelsh (blue
// corner, right) bounce on their toes and trade three punches that land where the film room draws its
// bursts. Every pose is a function of the clip's time, and all motion repeats every SECONDS, so the clip
// loops cleanly.
import { makeCanvas } from '../kit/index.mjs';
import { PEOPLE } from '../chars/people.mjs';
import { drawPersonSide, drawPersonFront } from '../chars/render.mjs';
import { W, H, MAT_Y, BOX } from './ring.mjs';

export const SECONDS = 6, FPS = 24;

// The three punches: video time and where the glove lands, as fractions of the picture (the film room
// draws "POW!", "BAM!" and "BOOM!" there).
export const PUNCHES = [
  { t: 1.3, at: [0.55, 0.3] },
  { t: 3.0, at: [0.31, 0.4] },
  { t: 4.6, at: [0.48, 0.42] },
];

const person = (id) => PEOPLE.find((p) => p.id === id);
const RED = { color: '#d4453a', size: 2.1 }, BLUE = { color: '#2f5fb3', size: 2.1 };
// Drawn heights at scale 1, each at his own size (0.95 m beside 1.80 m); floor is where each one's soles
// stand: the little one on his box, so the two can reach each other.
const TARVO_H = 300, teppor = person('teppor');
const FIGHTERS = {
  teppo: { person: teppor, height: (TARVO_H * 0.95) / 1.8 / teppor.scale, flip: false, gloves: RED, home: 250, floor: BOX.top },
  tarvo: { person: person('tarvo'), height: TARVO_H, flip: true, gloves: BLUE, home: 500, floor: MAT_Y },
};

const GUARD = { lean: 6, head: 2, near: { thigh: 16, knee: 12, arm: 42, elbow: 108 }, far: { thigh: -14, knee: 8, arm: 28, elbow: 118 } };
const RECOIL = { lean: -16, head: -12, near: { thigh: 4, knee: 6, arm: 12, elbow: 90 }, far: { thigh: -24, knee: 10, arm: -10, elbow: 100 } };
const jab = (arm, legs = GUARD) => ({ lean: 12, head: 4, near: { ...legs.near, arm, elbow: 6 }, far: { ...legs.far, arm: 30, elbow: 120 } });
const LEAP_LEGS = { near: { thigh: 58, knee: 84 }, far: { thigh: -6, knee: 46 } };

const scratch = makeCanvas(8, 8).ctx;
// Where the near glove lands relative to the feet, for a pose.
function reach(f, pose) {
  return drawPersonSide(scratch, f.person, pose, { x: 0, feetY: 0, height: f.height, flip: f.flip }).near;
}

// A punch standing on the mat: the arm angle whose glove comes nearest the target height, and the feet's x.
function aimGrounded(f, [tx, ty]) {
  let best = null;
  for (let arm = 40; arm <= 160; arm += 1) {
    const [dx, dy] = reach(f, jab(arm));
    const miss = Math.abs(f.floor + dy - ty);
    if (!best || miss < best.miss) best = { miss, pose: jab(arm), x: tx - dx, feetY: f.floor };
  }
  return best;
}

// A leaping punch: the arm goes up and the feet leave the mat so the glove meets the target exactly.
function aimLeap(f, [tx, ty]) {
  const pose = jab(132, LEAP_LEGS);
  const [dx, dy] = reach(f, pose);
  return { pose, x: tx - dx, feetY: ty - dy };
}

const px = ([fx, fy]) => [fx * W, fy * H];
const [P1, P2, P3] = PUNCHES.map((p) => px(p.at));
// At the third punch both gloves meet: Teppo's a little left of the point, Tarvo's a little right.
const MOVES = {
  teppo: [
    { from: 0.95, peak: 1.3, to: 1.8, key: aimLeap(FIGHTERS.teppo, P1) },
    { from: 2.98, peak: 3.14, to: 3.7, key: { pose: RECOIL, dx: -26 } },
    { from: 4.25, peak: 4.6, to: 5.2, key: aimGrounded(FIGHTERS.teppo, [P3[0] - 10, P3[1]]) },
  ],
  tarvo: [
    { from: 1.28, peak: 1.44, to: 2.0, key: { pose: RECOIL, dx: 22 } },
    { from: 2.62, peak: 3.0, to: 3.55, key: aimGrounded(FIGHTERS.tarvo, P2) },
    { from: 4.25, peak: 4.6, to: 5.2, key: aimGrounded(FIGHTERS.tarvo, [P3[0] + 10, P3[1]]) },
  ],
};

const ease = (u) => u * u * (3 - 2 * u);
const mixNum = (a, b, u) => a + (b - a) * u;
function mixPose(a, b, u) {
  const side = (s) => Object.fromEntries(Object.keys(a[s]).map((k) => [k, mixNum(a[s][k], b[s][k] ?? a[s][k], u)]));
  return { lean: mixNum(a.lean, b.lean, u), head: mixNum(a.head, b.head, u), near: side('near'), far: side('far') };
}

// How far into its key a move is at time t: eases in up to the peak, holds a moment, eases out.
function weight(m, t) {
  const hold = 0.08;
  if (t <= m.from || t >= m.to) return 0;
  if (t < m.peak) return ease((t - m.from) / (m.peak - m.from));
  if (t < m.peak + hold) return 1;
  return 1 - ease((t - m.peak - hold) / (m.to - m.peak - hold));
}

// One fighter at clip time t: pose, feet and whether they are throwing a punch (drawn in front).
export function fighterAt(name, t) {
  const f = FIGHTERS[name];
  const bounce = Math.abs(Math.sin((Math.PI * (t + (name === 'tarvo' ? 0.15 : 0))) / 0.375)) * 5;
  let pose = GUARD, x = f.home, feetY = f.floor - bounce, attacking = false;
  for (const m of MOVES[name]) {
    const u = weight(m, t);
    if (!u) continue;
    const k = m.key;
    pose = mixPose(GUARD, k.pose, u);
    x = mixNum(f.home, k.x ?? f.home + k.dx, u);
    feetY = mixNum(f.floor - bounce, k.feetY ?? f.floor - bounce, u);
    attacking = k.x !== undefined;
  }
  return { f, pose, x, feetY, attacking };
}

function drawFighter(ctx, { f, pose, x, feetY }) {
  // a soft shadow on what he stands on, smaller while the feet are off it
  const lift = Math.max(0, f.floor - feetY), r = 46 * f.height * f.person.scale / TARVO_H;
  ctx.fillStyle = `rgba(20,16,40,${0.35 - Math.min(0.2, lift / 400)})`;
  ctx.beginPath();
  ctx.ellipse(x, f.floor + 2, r - Math.min(r * 0.4, lift / 4), 9, 0, 0, Math.PI * 2);
  ctx.fill();
  return drawPersonSide(ctx, f.person, pose, { x, feetY, height: f.height, flip: f.flip, hands: f.gloves });
}

// The frame at clip time t over the ring; the one who punches is drawn in front. A quick white star marks
// the glove's landing in the first frames after each punch.
export function drawBout(ctx, t) {
  const a = fighterAt('teppo', t), b = fighterAt('tarvo', t);
  for (const s of b.attacking ? [a, b] : [b, a]) drawFighter(ctx, s);
  for (const p of PUNCHES) {
    const age = t - p.t;
    if (age < 0 || age > 0.12) continue;
    const [x, y] = px(p.at);
    ctx.save();
    ctx.globalAlpha = 1 - age / 0.12;
    ctx.fillStyle = '#fffbe8';
    ctx.beginPath();
    for (let i = 0; i < 16; i++) {
      const r = i % 2 ? 9 : 26, ang = (i / 16) * Math.PI * 2;
      ctx.lineTo(x + Math.cos(ang) * r, y + Math.sin(ang) * r);
    }
    ctx.fill();
    ctx.restore();
  }
}

// The still where both face the camera, gloves at their sides, in the clip's framing.
export function drawFacingCamera(ctx) {
  for (const [name, x] of [['teppo', 290], ['tarvo', 480]]) {
    const f = FIGHTERS[name];
    const hands = drawPersonFront(ctx, f.person, { x, feetY: f.floor, height: f.height });
    for (const [hx, hy] of hands) {
      ctx.fillStyle = f.gloves.color;
      ctx.strokeStyle = '#2b1d2e';
      ctx.lineWidth = 2.2;
      ctx.beginPath();
      const k = Math.sqrt((f.height * f.person.scale) / TARVO_H);
      ctx.ellipse(hx, hy, 12 * k, 11 * k, 0, 0, Math.PI * 2);
      ctx.fill();
      ctx.stroke();
    }
  }
}
