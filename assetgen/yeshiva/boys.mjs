// The 23 cut-outs of the boys of the class, drawn with the family's figure from person rows of their own
// (boys of the class, not family members): black coats, white shirts, hats or skullcaps, side curls. Seated
// boys are the upper body above the table line; standing boys the whole figure; one sleeps with his head
// on the table. Each picture's gaze (which way he looks in it), aspect and flags go to the manifest.
import { makeCanvas, cropTight } from '../kit/index.mjs';
import { drawPersonFront, drawPersonSide } from '../chars/render.mjs';

const SKIN = ['#f4d2b4', '#f1c9a5', '#e7b48c', '#f0c4a8'];
const HAIR = ['#2a2226', '#3b2a22', '#6b4428', '#8a4f2a', '#b88a52', '#c0682e'];

// One boy: a row the figure drawer reads. i varies his looks; age and cover come from the list below.
function boy(i, { age = 'teen', hat = false, glasses = null }) {
  return {
    id: `boy${i}`, role: 'pupil', sex: 'm', age, scale: 1,
    skin: SKIN[(i * 3) % SKIN.length],
    hair: { style: 'short', color: HAIR[(i * 5 + 1) % HAIR.length] },
    beard: age === 'youth' && i % 3 === 0 ? { style: 'young', color: HAIR[(i * 5 + 1) % HAIR.length] } : undefined,
    cover: hat ? { kind: 'hat', color: '#1f1d26', round: i % 2 === 0 } : { kind: 'kippah', color: '#1f1d26' },
    glasses, peyos: i % 4 === 1 ? 'tucked' : 'curl',
    top: { shirt: '#f7f4ee', coat: i % 3 === 2 ? '#2a2a33' : '#1f1d26', long: 0.9 },
    legs: '#1f1d26', shoes: '#141018', tzitzit: true,
  };
}

// [file, kind, row, gaze, height in metres (the figure's full standing height for seated boys), look, flags]
export const CLASS = [
  ['lk-sd1a', 'seat', 'side', 'R', 1.62, { age: 'teen' }, {}],
  ['lk-sd1b', 'seat', 'side', 'R', 1.66, { age: 'teen', glasses: 'round' }, { write: true }],
  ['lk-sd1c', 'seat', 'side', 'L', 1.7, { age: 'youth', hat: true }, {}],
  ['lk-sd2a', 'seat', 'side', 'L', 1.6, { age: 'teen' }, {}],
  ['lk-sd2b', 'seat', 'side', 'R', 1.72, { age: 'youth' }, {}],
  ['lk-sd2c', 'seat', 'side', 'R', 1.64, { age: 'teen', glasses: 'square' }, { write: true }],
  ['lk-sd3a', 'seat', 'side', 'L', 1.74, { age: 'youth', hat: true }, { sefer: true }],
  ['lk-sd3b', 'seat', 'side', 'R', 1.62, { age: 'teen' }, {}],
  ['lk-sd3c', 'seat', 'side', 'L', 1.68, { age: 'teen', glasses: 'round' }, {}],
  ['lk-sd4a', 'seat', 'side', 'R', 1.7, { age: 'youth' }, { write: true }],
  ['lk-sd4b', 'seat', 'side', 'L', 1.66, { age: 'teen' }, {}],
  ['lk-sd4c', 'seat', 'side', 'R', 1.78, { age: 'youth', hat: true }, {}],
  ['lk-bk1a', 'seat', 'back', 'F', 1.7, { age: 'youth', hat: true }, {}],
  ['lk-bk1b', 'seat', 'back', 'F', 1.64, { age: 'teen' }, {}],
  ['lk-bk1c', 'seat', 'back', 'R', 1.68, { age: 'teen', glasses: 'square' }, {}],
  ['lk-bk2a', 'seat', 'back', 'F', 1.72, { age: 'youth' }, { write: true }],
  ['lk-bk2b', 'seat', 'back', 'L', 1.62, { age: 'teen' }, {}],
  ['lk-bk2c', 'seat', 'back', 'F', 1.76, { age: 'youth', hat: true, glasses: 'round' }, {}],
  ['lk-st1a', 'stand', 'side', 'R', 1.74, { age: 'youth', hat: true }, {}],
  ['lk-st1b', 'stand', 'side', 'L', 1.72, { age: 'youth' }, {}],
  ['lk-st1c', 'stand', 'side', 'R', 1.8, { age: 'youth', hat: true, glasses: 'square' }, {}],
  ['lk-st1d', 'stand', 'side', 'R', 1.76, { age: 'youth' }, { sefer: true }],
  ['ch-c1', 'seat', 'back', 'F', 1.64, { age: 'teen' }, { sleep: true }],
];

const PX_PER_M = 420;
// A seated boy shows the top half of his figure (head and chest, the house style's large head included),
// standing over the table line as high as a real boy's upper body: 0.36 of his standing height.
const SEATED_SHARE = 0.5;
const SEATED_HEIGHT = 0.36;

// A closed book held in front of the chest (side view: at the near hand raised).
function book(ctx, x, y, w) {
  ctx.save();
  ctx.translate(x, y);
  ctx.rotate(-0.35);
  ctx.fillStyle = '#2b1d2e';
  ctx.fillRect(-w * 0.55 - 2, -w * 0.38 - 2, w * 1.1 + 4, w * 0.76 + 4);
  ctx.fillStyle = '#5a2a22';
  ctx.fillRect(-w * 0.55, -w * 0.38, w * 1.1, w * 0.76);
  ctx.fillStyle = '#e8d9b0';
  ctx.fillRect(-w * 0.5, -w * 0.34, w * 0.5, w * 0.68);
  ctx.fillStyle = '#c9a24a';
  ctx.fillRect(w * 0.1, -w * 0.05, w * 0.35, w * 0.1);
  ctx.restore();
}

// The whole figure, feet at the bottom; side views face right, mirrored for gaze L.
function figure(person, gaze, heightM, sefer) {
  const hpx = heightM * PX_PER_M;
  const { canvas, ctx } = makeCanvas(hpx * 0.9, hpx * 1.08);
  const x = canvas.width / 2, feetY = canvas.height - 4;
  if (gaze === 'F') {
    drawPersonFront(ctx, person, { x, feetY, height: hpx });
  } else {
    const flip = gaze === 'L';
    const at = drawPersonSide(ctx, person, 'stand', { x, feetY, height: hpx, flip });
    if (sefer) book(ctx, at.near[0] + (flip ? -1 : 1) * hpx * 0.03, at.near[1] - hpx * 0.03, hpx * 0.12);
  }
  return cropTight(canvas, 8).canvas;
}

// The top `share` of a picture.
function topPart(canvas, share) {
  const h = Math.round(canvas.height * share);
  const { canvas: out, ctx } = makeCanvas(canvas.width, h);
  ctx.drawImage(canvas, 0, 0);
  return cropTight(out, 8, { open: ['top', 'left', 'right', 'bottom'] }).canvas; // a cut of a whole cut-out
}

// The sleeper: the upper body bent forward onto the table, the head resting on his folded arm.
function sleeper(person, heightM) {
  const top = topPart(figure(person, 'R', heightM, false), 0.42);
  const { canvas, ctx } = makeCanvas(top.height * 1.4, top.height * 1.2);
  const armY = canvas.height * 0.76;
  // the folded arm under the head: a sleeve and a hand
  const x0 = canvas.width * 0.42, x1 = canvas.width * 0.96, r = canvas.height * 0.1;
  ctx.fillStyle = '#2b1d2e';
  ctx.beginPath();
  ctx.roundRect(x0 - 3, armY - r - 3, x1 - x0 + 6, 2 * r + 6, r + 3);
  ctx.fill();
  ctx.fillStyle = '#25232c';
  ctx.beginPath();
  ctx.roundRect(x0, armY - r, x1 - x0, 2 * r, r);
  ctx.fill();
  ctx.fillStyle = person.skin;
  ctx.beginPath();
  ctx.arc(x0 + r * 0.2, armY, r * 0.8, 0, 2 * Math.PI);
  ctx.fill();
  ctx.strokeStyle = '#2b1d2e';
  ctx.lineWidth = 3;
  ctx.stroke();
  ctx.save();
  ctx.translate(canvas.width * 0.12, canvas.height * 0.66);
  ctx.rotate(Math.PI * 0.46);
  ctx.drawImage(top, -top.width / 2, -top.height);
  ctx.restore();
  return cropTight(canvas, 8).canvas;
}

// [{ file, canvas, fig }], fig the manifest entry: img, kind, h (m), ar, base, gaze, row, and the flags.
export function classPictures() {
  return CLASS.map(([file, kind, row, gaze, heightM, look, flags], i) => {
    const person = boy(i, look);
    let canvas, h, base = 0;
    if (flags.sleep) {
      canvas = sleeper(person, heightM);
      h = 0.307;
      base = 0.03;
    } else if (kind === 'stand') {
      canvas = figure(person, gaze, heightM, flags.sefer);
      h = heightM;
    } else {
      canvas = topPart(figure(person, gaze, heightM, flags.sefer), SEATED_SHARE);
      h = heightM * SEATED_HEIGHT;
    }
    const fig = { img: file, kind, h: +h.toFixed(3), ar: +(canvas.width / canvas.height).toFixed(3), base, gaze, row, ...flags };
    return { file, canvas, fig };
  });
}
