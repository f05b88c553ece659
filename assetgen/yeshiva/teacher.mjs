// The teacher at his lectern: the father of the family (the one people table's "ruver") from the waist up,
// in a 2:3 frame, as a still with its own alpha and as a short looping film on pure key green (H.264 Main
// level 3.0 MP4 and VP9 WebM, no sound: his voice is the lesson's recording). In the film he sways and
// nods; one cycle is the whole film, so it loops without a jump. His mouth is closed in both: the place
// opens it with the lesson's own loudness, at the mouth point measured here for the still and for every
// frame of the film (`mouthPoints`).
import { makeCanvas } from '../kit/index.mjs';
import { encodeVideo } from '../kit/video.mjs';
import { PEOPLE } from '../chars/people.mjs';
import { drawPersonFront } from '../chars/render.mjs';
import { standingLayout, proportions } from '../chars/body.mjs';

export const W = 480, H = 720;
export const FPS = 12, SECONDS = 4;
const KEY = '#00ff00';
const ruver = PEOPLE.find((p) => p.id === 'ruver');

// The figure's scale so that his hat's top lies TOP px below the frame's top and his hips at 0.9 of its
// height, just below the lectern's top: the frame shows him from the waist up, arms and all.
const L = standingLayout(ruver);
const TOP = 70;
const FIG_H = ((0.9 * H - TOP) * L.footY) / (L.hipY * ruver.scale);

const K = (FIG_H * ruver.scale) / L.footY;
const HIP_Y = TOP + L.hipY * K;
// Where his mouth is in the frame at rest (under the moustache), and its size when wide open.
const P = proportions(ruver);
const MOUTH_Y = TOP + (L.headCY + (P.headH / 2) * 0.45 + 2.9) * K;
const MOUTH_R = [P.headW * 0.1 * K, 2.2 * K];

// The mouth's centre in the frame when he is swayed by `roll` and nodding by `nod`.
function mouthAt(roll, nod) {
  const dy = MOUTH_Y + nod * 2 - HIP_Y;
  return [W / 2 - Math.sin(roll) * dy, HIP_Y + Math.cos(roll) * dy];
}

// Draws him into ctx, swayed by `roll` (radians about his hips) and nodding by `nod`, his mouth closed.
function drawTeacher(ctx, { roll = 0, nod = 0 } = {}) {
  ctx.save();
  ctx.translate(W / 2, HIP_Y);
  ctx.rotate(roll);
  ctx.translate(-W / 2, -HIP_Y);
  // the nod tips the head and shoulders forward a little, drawn as a tiny vertical squash from the hips
  ctx.translate(0, HIP_Y);
  ctx.scale(1, 1 - nod * 0.02);
  ctx.translate(0, -HIP_Y);
  drawPersonFront(ctx, ruver, { x: W / 2, feetY: TOP + L.footY * K, height: FIG_H });
  ctx.restore();
}

// The still: the same framing, on a clear background.
export function teacherStill() {
  const { canvas, ctx } = makeCanvas(W, H);
  drawTeacher(ctx);
  return canvas;
}

// His sway and nod at frame f of the film's cycle.
function poseAt(f) {
  const a = (2 * Math.PI * f) / (FPS * SECONDS);
  return { roll: Math.sin(a) * 0.035 + Math.sin(2 * a) * 0.01, nod: Math.max(0, Math.sin(a * 2)) };
}

// Frame f of the film: the swaying, nodding cycle on key green.
function filmFrame(ctx, f) {
  ctx.fillStyle = KEY;
  ctx.fillRect(0, 0, W, H);
  drawTeacher(ctx, poseAt(f));
}

// The mouth points as fractions of the frame (x from the left, y from the top), for the still and for each
// film frame, and the open mouth's half-width and half-height as fractions of the frame.
export function mouthPoints() {
  const frac = ([x, y]) => [+(x / W).toFixed(4), +(y / H).toFixed(4)];
  return {
    still: frac(mouthAt(0, 0)),
    fps: FPS,
    film: Array.from({ length: FPS * SECONDS }, (_, f) => { const p = poseAt(f); return frac(mouthAt(p.roll, p.nod)); }),
    r: [+(MOUTH_R[0] / W).toFixed(4), +(MOUTH_R[1] / H).toFixed(4)],
  };
}

// → { mp4, webm }: H.264 Main level 3.0 and VP9, no sound.
export function teacherFilm() {
  const film = { width: W, height: H, fps: FPS, frames: FPS * SECONDS, draw: filmFrame };
  return {
    mp4: encodeVideo({ ...film, codec: 'h264', profile: 'main', level: '3.0', crf: 22 }),
    webm: encodeVideo({ ...film, codec: 'vp9', crf: 34 }),
  };
}
