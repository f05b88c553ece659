// The teacher at his lectern: the father of the family (the one people table's "ruver") from the waist up,
// in a 2:3 frame, as a still with its own alpha and as a short looping film on pure key green (H.264 Main
// level 3.0 MP4 and VP9 WebM, no sound: his voice is the lesson's recording). In the film he sways, nods
// and talks; one cycle is the whole film, so it loops without a jump.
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

// Draws him into ctx, swayed by `roll` (radians about his hips), nodding by `nod`, mouth open by `open`.
function drawTeacher(ctx, { roll = 0, nod = 0, open = 0 } = {}) {
  const k = (FIG_H * ruver.scale) / L.footY;
  const feetY = TOP + L.footY * k;
  const hipY = TOP + L.hipY * k;
  ctx.save();
  ctx.translate(W / 2, hipY);
  ctx.rotate(roll);
  ctx.translate(-W / 2, -hipY);
  ctx.save();
  // the nod tips the head and shoulders forward a little, drawn as a tiny vertical squash from the hips
  ctx.translate(0, hipY);
  ctx.scale(1, 1 - nod * 0.02);
  ctx.translate(0, -hipY);
  drawPersonFront(ctx, ruver, { x: W / 2, feetY, height: FIG_H });
  ctx.restore();
  if (open > 0.05) {
    // the mouth, under the moustache, opens with his words
    const p = proportions(ruver);
    const my = TOP + (L.headCY + (p.headH / 2) * 0.45 + 2.9) * k + nod * 2;
    ctx.fillStyle = '#4a1e1e';
    ctx.beginPath();
    ctx.ellipse(W / 2, my, p.headW * 0.1 * k, Math.max(1, open * 2.2 * k), 0, 0, 2 * Math.PI);
    ctx.fill();
  }
  ctx.restore();
}

// The still: the same framing, on a clear background.
export function teacherStill() {
  const { canvas, ctx } = makeCanvas(W, H);
  drawTeacher(ctx);
  return canvas;
}

// Frame f of the film: the swaying, nodding, talking cycle on key green.
function filmFrame(ctx, f) {
  const a = (2 * Math.PI * f) / (FPS * SECONDS);
  ctx.fillStyle = KEY;
  ctx.fillRect(0, 0, W, H);
  const talk = Math.max(0, Math.sin(a * 11) * 0.6 + Math.sin(a * 17) * 0.4);
  drawTeacher(ctx, { roll: Math.sin(a) * 0.035 + Math.sin(2 * a) * 0.01, nod: Math.max(0, Math.sin(a * 2)), open: talk });
}

// → { mp4, webm }: H.264 Main level 3.0 and VP9, no sound.
export function teacherFilm() {
  const film = { width: W, height: H, fps: FPS, frames: FPS * SECONDS, draw: filmFrame };
  return {
    mp4: encodeVideo({ ...film, codec: 'h264', profile: 'main', level: '3.0', crf: 22 }),
    webm: encodeVideo({ ...film, codec: 'vp9', crf: 34 }),
  };
}
