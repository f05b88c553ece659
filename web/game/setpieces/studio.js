// The dance studio (room key `dance`): Dorvy teaches five little girls under the studio's glowing sign until
// a letter walks in on arms and legs; it is shown up close so it can be read, sends the girls home and
// leaves; the teacher stays behind, sad, and switches the sign off letter by letter. A quiet 1-up drops and
// the room's coin shows.
import { LV, P, cam } from '../state.js';
import { SC, VW, VH } from '../core/canvas.js';
import { ready, clamp, random } from '../core/util.js';
import { realLayer } from '../core/pictures.js';
import { sprite } from '../render/drawers.js';
import { sfx, note } from '../actors/sound.js';
import { sparkle } from '../actors/fx.js';
import { bigShow } from '../pickups/big.js';
import { roomPiece } from './registry.js';
import { push1up } from './rewards.js';
import { wallPoints } from './walls.js';

const DIR = 'assets/real/rooms/twirlan/';
const PIC = {
  on: `${DIR}sign_on.webp?v=3`, off: `${DIR}sign_off.webp?v=3`, letter: `${DIR}letter.webp?v=2`, hd: `${DIR}letter_hd.webp?v=2`,
  hand: `${DIR}hand.webp`, shoe: `${DIR}shoe.webp`, teach: `${DIR}dorvy_teach.webp`, sad: `${DIR}dorvy_sad.webp`, reach: `${DIR}dorvy_reach.webp`,
};
const girlPic = (i) => `${DIR}girl${i}.webp`;
const TUNE = [67, 71, 74, 71, 72, 76, 74, 72, 71, 74, 79, 74, 72, 71, 69, 67];
const FLOOR = 16 * 12, LETTERS = 7, READ_T = 11.2, LETTER_H = 62;
const smooth = (k) => { const u = clamp(k, 0, 1); return u * u * (3 - 2 * u); };

export function studioState(conf) {
  return {
    phase: 'dance', t: 0, all: 0,
    girls: conf.girls.map((col, i) => ({ x: col * 16 + 8, home: col, i, a: i * 0.7, out: false, gone: false, face: 1 })),
    letter: { x: (conf.door + 4) * 16, walk: 0, wave: 0 },
    px: conf.dorvy * 16 + 8, face: -1, note: 0, nt: 0, dark: 0, off: 0, oneup: false, tears: [], letRect: null, offT: 0,
  };
}

const to = (s, phase) => { s.phase = phase; s.t = 0; };

// The sign's place in world pixels: on the back picture's blank panel (the picture scrolls with the camera),
// or at its own column when the room has no picture.
export function signBox(conf, view = { cam, vw: VW, vh: VH }) {
  const bg = LV.def.bgImage ? realLayer(LV.def.bgImage) : null;
  const pts = wallPoints('twirlan');
  if (!ready(bg)) return { x: conf.signX * 16, y: 14, w: 120 };
  const aspect = (pts && pts.aspect) || bg.width / bg.height;
  const w = Math.max(view.vw, aspect * view.vh), over = w - view.vw;
  const span = Math.max(1, 16 * LV.w - view.vw), progress = clamp(view.cam.x / span, 0, 1);
  return { x: view.cam.x - over * progress + conf.signFx * w, y: view.cam.y + conf.signFy * view.vh, w: conf.signFw * w };
}

export function studioStep(dt, s) {
  const conf = LV.def.dance;
  s.t += dt; s.all += dt;
  const door = conf.door * 16;
  for (const g of s.girls) g.a += dt;
  switch (s.phase) {
    case 'dance': {
      if ((s.nt -= dt) <= 0) { note(TUNE[s.note % TUNE.length]); s.note++; s.nt = 0.28; }
      const near = P && Math.abs(P.x + P.w / 2 - s.px) <= conf.trigger * 16;
      if ((near && s.t >= 2.5) || s.t >= conf.maxDance) { to(s, 'letterIn'); sfx('door'); }
      break;
    }
    case 'letterIn':
      s.letter.x -= 34 * dt; s.letter.walk += dt;
      if (s.letter.x <= door - 2.5 * 16) to(s, 'read');
      break;
    case 'read':
      if (s.t >= READ_T) { to(s, 'shoo'); sfx('whoosh'); }
      break;
    case 'shoo':
      s.letter.wave += dt;
      for (const g of s.girls) {
        if (g.gone || s.t < 0.6 + 0.35 * g.i) continue;
        g.out = true; g.face = 1;
        g.x += 46 * dt;
        if (g.x > door + 16) g.gone = true;
      }
      if (s.girls.every((g) => g.gone)) { to(s, 'letterOut'); }
      break;
    case 'letterOut':
      s.letter.x += 40 * dt; s.letter.walk += dt;
      if (s.letter.x > door + 16) { to(s, 'sad'); sfx('door'); }
      break;
    case 'sad':
      if (random() < 1.2 * dt) s.tears.push({ t: 0 });
      if (s.t >= 3) to(s, 'walk');
      break;
    case 'walk': {
      const sb = signBox(conf), target = sb.x + sb.w / 2 - 26;
      s.face = Math.sign(target - s.px) || s.face;
      s.px += Math.sign(target - s.px) * Math.min(Math.abs(target - s.px), 24 * dt);
      if (Math.abs(target - s.px) < 0.5) { to(s, 'off'); s.face = 1; }
      break;
    }
    case 'off':
      if (s.off < LETTERS && s.t >= 0.55 * (s.off + 1)) { s.off++; s.dark = Math.min(0.49, 0.07 * s.off); sfx('click'); }
      if (s.off >= LETTERS && s.t > 4.4) { to(s, 'end'); s.face = -1; }
      break;
    case 'end':
      if (!s.oneup && s.t >= 0.8) {
        s.oneup = true;
        sfx('appear');
        sparkle(s.px, FLOOR - 90, 10);
        bigShow();
        const e = push1up(s.px - 20, FLOOR - 120);
        if (e) { e.vx = -40; e.vy = -80; }
      }
      break;
  }
  for (const tr of s.tears) tr.t += dt;
  s.tears = s.tears.filter((tr) => tr.t < 1.2);
}

function drawSign(c, s, conf) {
  const on = realLayer(PIC.on), off = realLayer(PIC.off);
  if (!ready(on)) return;
  const b = signBox(conf), h = (b.w * on.height) / on.width;
  if (s.off < LETTERS) {
    c.save();
    c.globalCompositeOperation = 'lighter';
    const g = c.createLinearGradient(b.x, 0, b.x + b.w, 0);
    g.addColorStop(0, 'rgba(255,90,200,0.12)'); g.addColorStop(1, 'rgba(90,140,255,0.12)');
    c.fillStyle = g; c.fillRect(b.x - 10, b.y - 10, b.w + 20, h + 20);
    c.restore();
  }
  c.drawImage(on, b.x, b.y, b.w, h);
  if (s.off > 0 && ready(off)) {
    const k = s.off / LETTERS;
    c.drawImage(off, 0, 0, off.width * k, off.height, b.x, b.y, b.w * k, h);
  }
}

function drawGirl(c, s, g, conf) {
  if (g.gone) return;
  const img = realLayer(girlPic(g.i));
  let sx = 1, rot = 0, bob;
  if (g.out) bob = 2 * Math.abs(Math.sin(8 * g.a));
  else {
    bob = 6 * Math.abs(Math.sin(5.5 * g.a));
    rot = 0.12 * Math.sin(2.75 * g.a);
    if (Math.sin(1.4 * g.a + g.home) > 0.85) sx = Math.cos(12 * g.a);
  }
  sprite(img, g.x, FLOOR - bob, conf.girlH, g.face, { sx, rot }, c);
}

function drawLetter(c, s) {
  const L = s.letter;
  const img = realLayer(PIC.letter);
  if (!ready(img)) return;
  const h = LETTER_H, w = (h * img.width) / img.height, legTop = FLOOR - 22, bottom = legTop;
  const swing = 6 * Math.sin(8 * L.walk);
  // trousered legs with shoes, the paper, then the arms with their hands
  const shoe = realLayer(PIC.shoe);
  for (const [dx, sw] of [[-5, swing], [5, -swing]]) {
    c.fillStyle = '#2a2438';
    c.beginPath(); c.moveTo(L.x + dx - 3, legTop); c.lineTo(L.x + dx + 3, legTop); c.lineTo(L.x + dx + sw + 2.2, FLOOR - 4); c.lineTo(L.x + dx + sw - 2.2, FLOOR - 4); c.fill();
    if (ready(shoe)) c.drawImage(shoe, L.x + dx + sw - 6, FLOOR - 6, 15, (15 * shoe.height) / shoe.width);
  }
  c.drawImage(img, L.x - w / 2, bottom - h, w, h);
  const hand = realLayer(PIC.hand);
  const arm = (x0, y0, x1, y1) => {
    c.strokeStyle = '#f1c9a5'; c.lineWidth = 3; c.lineCap = 'round';
    c.beginPath(); c.moveTo(x0, y0); c.lineTo(x1, y1); c.stroke();
    if (ready(hand)) c.drawImage(hand, x1 - 5, y1 - 5, 10, 10);
  };
  const out = s.phase === 'letterOut' ? 1 : -1;
  const wave = (s.phase === 'shoo' ? 1.6 : 0.6) * Math.sin(9 * (L.wave + L.walk));
  arm(L.x - w / 2, bottom - h * 0.45, L.x - w / 2 - 12 * (out < 0 ? 1 : 0.4), bottom - h * 0.4 + (out < 0 ? -2 : 6));
  arm(L.x + w / 2, bottom - h * 0.45, L.x + w / 2 + 10, bottom - h * 0.75 + 6 * wave);
  s.letRect = { x: L.x - w / 2, y: bottom - h, w, h };
}

function drawTeacher(c, s, conf) {
  const pose = s.phase === 'dance' ? PIC.teach : s.phase === 'off' ? PIC.reach : PIC.sad;
  const img = realLayer(pose);
  const bob = s.phase === 'dance' ? 3 * Math.abs(Math.sin(4 * s.all)) : 0;
  const face = s.phase === 'dance' ? (Math.sin(1.1 * s.all) > 0 ? 1 : -1) : s.face;
  sprite(img, s.px, FLOOR - bob, conf.dorvyH, face, {}, c);
  if (pose === PIC.sad) {
    c.fillStyle = '#6ab4ff';
    for (const tr of s.tears) {
      c.beginPath(); c.arc(s.px + 4 * face, FLOOR - conf.dorvyH * 0.86 + 30 * tr.t * tr.t, 1.2, 0, Math.PI * 2); c.fill();
    }
  }
}

export function drawStudio(c, s) {
  const conf = LV.def.dance;
  if (s.dark > 0) { c.fillStyle = `rgba(5,5,15,${s.dark})`; c.fillRect(cam.x - 20, cam.y - 20, VW + 40, VH + 40); }
  drawSign(c, s, conf);
  for (const g of s.girls) drawGirl(c, s, g, conf);
  drawTeacher(c, s, conf);
  if (['letterIn', 'read', 'shoo', 'letterOut'].includes(s.phase)) drawLetter(c, s);
}

// The close-up in screen space over everything: the large letter grows from its place to 94 % of the
// screen height, stays, and shrinks back.
export function drawStudioRead(c, s) {
  if (s.phase !== 'read' || !s.letRect) return;
  const img = realLayer(PIC.hd), small = realLayer(PIC.letter);
  const pic = ready(img) ? img : small;
  if (!ready(pic)) return;
  const e = Math.min(smooth(s.t / 0.7), smooth((READ_T - s.t) / 0.7));
  const r0 = { x: s.letRect.x - cam.x, y: s.letRect.y - cam.y, w: s.letRect.w, h: s.letRect.h };
  const H = 0.94 * VH, W = (H * pic.width) / pic.height;
  const r = { x: r0.x + ((VW - W) / 2 - r0.x) * e, y: r0.y + ((VH - H) / 2 - r0.y) * e, w: r0.w + (W - r0.w) * e, h: r0.h + (H - r0.h) * e };
  c.save();
  c.setTransform(SC, 0, 0, SC, 0, 0);
  c.fillStyle = `rgba(10,8,20,${0.62 * e})`; c.fillRect(0, 0, VW, VH);
  c.fillStyle = `rgba(0,0,0,${0.35 * e})`; c.fillRect(r.x + 4, r.y + 5, r.w, r.h);
  c.drawImage(pic, r.x, r.y, r.w, r.h);
  c.restore();
}

roomPiece('dance', {
  state: (conf) => studioState(conf),
  pictures: () => Object.values(PIC).concat([0, 1, 2, 3, 4].map(girlPic)),
  step: studioStep,
  draw: drawStudio,
  letter: drawStudioRead,
});
