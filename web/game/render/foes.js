// Drawing the soldiers: plain soldiers, blue-plumed hoplites with their shields, winged flyers, the flat
// soldier and the lying or sliding shield; in the father's joke the same foes as labelled toilets.
import { IMG } from '../core/pictures.js';
import { drawable, sprite, txt } from './drawers.js';
import { pic } from './sprite-pictures.js';

const TAU = Math.PI * 2;
const STEP_RATE = 6;          // walking pictures per second
const CARRIED_R = 6.5, LYING_R = 7.5, TREMBLE = 1.5;

// The walking picture of frame f (0 or 1): red plumes for soldiers, blue for the others.
const walkKey = (kind, f) => (kind === 'soldier' ? `soldier${f + 1}` : `blue${f + 1}`);
const frameOf = (e) => Math.floor(STEP_RATE * (e.anim || 0)) % 2;
// The pictures face left: mirrored when walking right.
const faceOf = (e) => (e.vx > 0 ? -1 : 1);

// The toilets of the father's joke by kind: the two pictures (walking or flying frames) and the drawn
// height for a box h tall.
const TOILETS = {
  walk: [['toilet1', 'toilet2'], (h) => h + 11],
  flyer: [['toiletFly1', 'toiletFly2'], (h) => h + 10],
  flat: [['toiletFlat', 'toiletFlat'], () => 11],
  shield: [['toiletLid', 'toiletLid'], () => 6.5],
};

// The picture a foe of kind is drawn with and its height for a box h tall ({img, h, toilet}); also used by
// the falling picture of a defeated foe. A toilet picture that is missing leaves the soldier's.
export function foePicture(kind, h, toilet, f = 0) {
  if (toilet) {
    const [keys, height] = TOILETS[kind] || TOILETS.walk;
    const img = IMG[keys[f]];
    if (drawable(img)) return { img, h: height(h), toilet: true };
  }
  if (kind === 'flat') return { img: pic('soldierFlat'), h: 12 };
  if (kind === 'shield') return { img: pic('shieldImg'), h: 2 * LYING_R };
  return { img: pic(walkKey(kind, f)), h: h + 6 };
}

// The red "NON SENSE" label with a white outline, upright at (x, y).
function label(c, x, y, oneLine) {
  const o = { oc: '#fff', ow: 0.9, weight: 900 };
  if (oneLine) { txt('NON SENSE', x, y, 2.6, '#e0201c', 'center', o, c); return; }
  txt('NON', x, y - 1.7, 3, '#e0201c', 'center', o, c);
  txt('SENSE', x, y + 1.7, 3, '#e0201c', 'center', o, c);
}

function shadow(c, cx, bottom, w) {
  c.fillStyle = 'rgba(0,0,0,.22)';
  c.beginPath(); c.ellipse(cx, bottom, w / 2, 1.6, 0, 0, TAU); c.fill();
}

function disc(c, x, y, r, rot = 0) {
  sprite(pic('shieldImg'), x, y + r, 2 * r, 1, { rot }, c);
}

// One of two white feathered wings at the shoulder (x, y), reaching back (dir: the side behind the body)
// and beating; far = the wing behind the body, raised a little higher and shaded.
function wing(c, x, y, dir, beat, far) {
  c.save();
  c.translate(x, y);
  c.scale(dir, 1);
  c.rotate(-(0.35 + 0.45 * beat + (far ? 0.35 : 0)));
  c.beginPath();
  c.moveTo(0, 0.5);
  c.bezierCurveTo(2, -3, 7, -4, 10.5, -2.2);
  c.quadraticCurveTo(9.5, 0.8, 7.5, 0.6);
  c.quadraticCurveTo(6.5, 2.6, 4.5, 2);
  c.quadraticCurveTo(3, 3.6, 1, 2.2);
  c.closePath();
  c.fillStyle = far ? '#d8dfeb' : '#ffffff'; c.fill();
  c.strokeStyle = '#3a3550'; c.lineWidth = 0.55; c.lineJoin = 'round'; c.stroke();
  c.restore();
}

function drawToilet(c, e, t, look) {
  const face = faceOf(e), cx = e.x + e.w / 2, bottom = e.y + e.h + 1;
  if (e.kind === 'shield') {
    const rot = e.vx ? e.x / LYING_R : 0;
    const dx = e.vx === 0 && e.t < TREMBLE ? (Math.floor(t * 30) % 2 ? 1 : -1) * 0.5 : 0;
    sprite(look.img, cx + dx, bottom, look.h, 1, { rot }, c);
    label(c, cx + dx, bottom - look.h / 2, true);
    return;
  }
  if (e.kind === 'flat') {
    sprite(look.img, cx, bottom, look.h, 1, {}, c);
    label(c, cx, bottom - look.h * 0.45, true);
    return;
  }
  let lift = 0, rot = 0;
  if (e.kind !== 'flyer') {
    const ph = STEP_RATE * Math.PI * (e.anim || 0);
    lift = 2.2 * Math.abs(Math.sin(ph)); rot = 0.09 * Math.sin(ph);
    if (e.onGround) shadow(c, cx, bottom - 1, e.w);
  }
  sprite(look.img, cx, bottom - lift, look.h, face, { rot }, c);
  c.save();
  c.translate(cx, bottom - lift); c.rotate(rot);
  label(c, 0, -look.h * 0.42, false);
  c.restore();
}

// Draws foe e (soldier, hoplite, flyer, flat or shield) at level clock t.
export function drawFoe(c, e, t, toilet) {
  if (toilet) {
    const look = foePicture(e.kind, e.h, true, frameOf(e));
    if (look.toilet) { drawToilet(c, e, t, look); return; }
  }
  const cx = e.x + e.w / 2, bottom = e.y + e.h + 1;
  if (e.kind === 'flat') { sprite(pic('soldierFlat'), cx, bottom, 12, 1, {}, c); return; }
  if (e.kind === 'shield') {
    const rot = e.vx ? e.x / LYING_R : 0;
    const dx = e.vx === 0 && e.t < TREMBLE ? (Math.floor(t * 30) % 2 ? 1 : -1) : 0;
    disc(c, cx + dx, bottom - LYING_R, LYING_R, rot);
    return;
  }
  const face = faceOf(e), look = foePicture(e.kind, e.h, false, frameOf(e));
  const bob = 1 + 0.03 * Math.sin(STEP_RATE * Math.PI * (e.anim || 0));
  const flyer = e.kind === 'flyer';
  const beat = flyer ? Math.sin(14 * (e.anim || 0)) : 0, shoulder = e.y + 0.36 * e.h;
  if (flyer) wing(c, cx + 1.5 * face, shoulder, face, beat, true);
  else if (e.onGround) shadow(c, cx, bottom - 1, e.w);
  sprite(look.img, cx, bottom, look.h, face, { sy: bob }, c);
  if (e.kind !== 'soldier') disc(c, cx + 6 * face, e.y + 0.62 * e.h, CARRIED_R);
  if (flyer) wing(c, cx + 1.5 * face, shoulder, face, beat, false);
}
