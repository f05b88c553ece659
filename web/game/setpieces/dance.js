// The dance show (room key `stage`): two women of the family dance a 26-second routine on the arena stage
// under moving beams, follow spots and haze, ending in pyro fountains and confetti, then loop it from the
// step-touch while the player walks on the front of the stage. A 3D dance layer may draw the dancers
// (STAGE_LAYER, filled by the places' code); without one, or once it fails, the 2D dancers dance.
import { LV, P, cam, scene } from '../state.js';
import { SC, VW, VH } from '../core/canvas.js';
import { ready, clamp, random } from '../core/util.js';
import { IMG, realLayer } from '../core/pictures.js';
import { loadingStart, loadingStep, loadingEnd } from '../core/loading-line.js';
import { settled, PICTURE_CAP } from './picture-wait.js';
import { sprite } from '../render/drawers.js';
import { sfx } from '../actors/sound.js';
import { bigShow } from '../pickups/big.js';
import { roomPiece } from './registry.js';
import { oneUp } from './rewards.js';
import { wallPoints } from './walls.js';
import { B, LOOP_AT, DANCERS, dancerAt, loopT } from './dance-routine.js';
import { placeOverlay, placeFront } from './dance-overlay.js';
import { playerLook } from '../actors/look.js';
import { drawPlayer } from '../render/player.js';

export const STAGE_T = { open: 1.4 };
const BG = 'assets/real/rooms/dancestage2.jpg';
const COLOURS = [[120, 140, 255], [255, 190, 90], [200, 110, 255], [90, 220, 255], [255, 120, 190], [255, 240, 200]];
const CONFETTI = ['#ffd76a', '#4fc3ff', '#ffffff', '#ff7ab6', '#c48cff', '#ffe9a0'];
const FLASHES = [6.6, 8.2, 13.8, 18.6, 21.0];
// Where the 3D layer's soft leaps land: the first dancer's, the second's, then both together.
const LAYER_LANDINGS = [[13.0, [0]], [13.8, [1]], [14.6, [0, 1]]];
// The 3D dance layer: `make()` → a layer { ready, failed, dead, canvas, render(options) }, or null while
// the game has none. Anything it throws marks it dead and the 2D dancers take over.
export const STAGE_LAYER = { make: null };

const rgb = (c, a) => `rgba(${c[0]},${c[1]},${c[2]},${a})`;
const col = (n) => COLOURS[((n % 6) + 6) % 6];
const dancerPic = (id, pose) => realLayer(`assets/chars/${id}/${pose}.webp?v=${globalThis.GH_FACES_VERSION || 1}`);
const stagePic = (id, pose) => {
  const img = dancerPic(id, pose);
  return ready(img) ? img : IMG[`${id}_${pose === 'back' ? 'idle' : pose}`];
};

// The stage's layout on screen: the picture (1.5 : 1, room floor at 85 %), the dancers' floor line, the
// stage's front edge, the centre and the dancers' half-spacing. The picture covers the screen up to a
// height of 1.5 screens; in a wider window (32:9) it stays that tall, centred, and its curtains are carried
// on to the sides, so the dancers and the LED wall keep their size on the screen instead of filling it.
export const MAX_PIC_H = 1.5;
export function stageLayout(vw = VW, vh = VH, camY = 0) {
  const pts = wallPoints('dancestage') || { floor: 0.85, dancers: 0.8, front: 0.875 };
  const h = Math.max(vh, Math.min(vw / 1.5, MAX_PIC_H * vh)), w = 1.5 * h;
  const y = clamp(16 * 12 - camY - pts.floor * h, vh - h, 0);
  return {
    pic: { x: (vw - w) / 2, y, w, h }, h,
    floor: y + (pts.dancers ?? 0.8) * h, front: y + (pts.front ?? 0.875) * h,
    cx: vw / 2, d: Math.min(0.17 * vw, 0.3 * h),
  };
}

export function stageState() {
  const s = { phase: 'wait', t: 0, all: 0, T: 0, prevT: 0, oneup: false, loops: 0, parts: [], confetti: [], flash: 0, scr: null, layer: null, overlaid: false };
  if (STAGE_LAYER.make) {
    try { s.layer = STAGE_LAYER.make(); } catch (e) { console.error(e); s.layer = null; }
  }
  return s;
}

const layerLive = (s) => s.layer && s.layer.ready && !s.layer.failed && !s.layer.dead;

function confettiBurst(s, L) {
  for (let k = 0; k < 120; k++) {
    const side = k % 2 ? 1 : -1;
    s.confetti.push({ x: L.cx + side * 0.42 * VW, y: L.front, vx: -side * (40 + random() * 110), vy: -(140 + random() * 120),
      rot: random() * 6, t: 0, life: 3 + random() * 1.5, c: CONFETTI[k % 6], fl: random() * 6 });
  }
}

function sparkles(s, x, y, n = 14) {
  for (let k = 0; k < n; k++) s.parts.push({ x, y, vx: (random() - 0.5) * 160, vy: -random() * 160, t: 0, life: 0.6, g: 300, c: '#fff4c0' });
}

// The show's events when its clock passes their times (again on every loop; the life only once a visit).
function events(s, L, from, to) {
  const passed = (at) => from < at && to >= at;
  for (const at of FLASHES) if (passed(at)) s.flash = Math.max(s.flash, 0.5);
  if (!layerLive(s)) {
    for (let beat = 1; beat <= 4; beat++) {
      const at = 12.2 + beat * B;
      if (passed(at)) {
        const f = dancerAt((beat - 1) % 2, at, L.d, VW / 2);
        sparkles(s, L.cx + f.x, L.floor, 10);
      }
    }
  } else if (s.scr) {
    for (const [at, who] of LAYER_LANDINGS) if (passed(at)) for (const i of who) sparkles(s, s.scr[i].x, s.scr[i].foot, 8);
  }
  if (passed(23.0)) {
    s.flash = 1;
    s.fountains = 1.6;
    confettiBurst(s, L);
    for (let i = 0; i < 2; i++) sparkles(s, L.cx + dancerAt(i, 23.0, L.d, VW / 2).x, L.floor - 30, 16);
    sfx('appear');
  }
  if (passed(23.8)) {
    if (!oneUp(cam.x + L.cx, 16 * 8, 'stageOneUp')) sfx('coin');
  }
  if (passed(24.4)) { confettiBurst(s, L); s.flash = Math.max(s.flash, 0.4); }
}

function particles(s, L, dt) {
  if (s.fountains > 0) {
    s.fountains -= dt;
    for (const fx of (wallPoints('dancestage') || {}).pyro || [0.17, 0.33, 0.67, 0.83]) {
      for (let k = 0; k < 3; k++) {
        s.parts.push({ x: L.pic.x + fx * L.pic.w, y: L.front, vx: (random() - 0.5) * 40, vy: -(150 + random() * 80),
          t: 0, life: 0.9, g: 260, c: random() < 0.5 ? '#ffd76a' : '#fff6d8' });
      }
    }
  }
  for (const p of s.parts) { p.t += dt; p.vy += p.g * dt; p.x += p.vx * dt; p.y += p.vy * dt; }
  s.parts = s.parts.filter((p) => p.t < p.life);
  for (const c of s.confetti) {
    c.t += dt;
    c.vy = Math.min(34, c.vy + 200 * dt);
    c.vx *= 0.35 ** dt;
    c.x += (c.vx + 12 * Math.sin(c.fl + 4 * c.t)) * dt;
    c.y += c.vy * dt;
    c.rot += 5 * dt;
  }
  s.confetti = s.confetti.filter((c) => c.t < c.life);
}

export function stageStep(dt, s) {
  s.t += dt; s.all += dt;
  bigShow();
  const L = stageLayout(VW, VH, 0);
  if (s.phase === 'wait') {
    const pics = [realLayer(BG), ...DANCERS.flatMap((id) => ['idle', 'run', 'jump', 'back'].map((p) => dancerPic(id, p)))];
    const got = pics.filter(settled).length;
    const layerOk = !s.layer || s.layer.ready || s.layer.failed || s.layer.dead || s.t >= 3;
    if ((s.t >= 0.8 && got === pics.length && layerOk) || s.t >= PICTURE_CAP) {
      s.phase = 'show'; s.T = 0; s.prevT = 0; sfx('appear');
      loadingEnd();
      s.wait = null;
    } else {
      s.wait = s.wait || loadingStart();
      loadingStep(s.wait, { done: got + (layerOk ? 1 : 0), total: pics.length + 1 });
    }
  } else {
    const from = s.T;
    s.T += dt;
    events(s, L, from, s.T);
    if (s.T >= LOOP_AT) { s.T = loopT(s.T); s.loops++; }
  }
  particles(s, L, dt);
  s.flash = Math.max(0, s.flash - 2.5 * dt);
}

// The picture's sides carried outward to the window's edges: above the stage its curtain strips (the
// outer seventh on each side) repeated, below them the stage and the floor stretched from a column inside
// the stage's end, from the window's edge to that column (over the picture's own curtain foot beside the
// stage).
const CURTAIN = 0.145, STAGE_TOP = 0.74, STAGE_COL = 0.07;
function curtains(c, bg, pic) {
  const iw = bg.width, ih = bg.height, sw = CURTAIN * iw, w = CURTAIN * pic.w;
  const top = STAGE_TOP * ih, y = pic.y, h = STAGE_TOP * pic.h, rest = pic.h - h, inner = STAGE_COL * pic.w;
  for (let x = pic.x - w; x > -w; x -= w) c.drawImage(bg, 0, 0, sw, top, x, y, w + 0.5, h);
  for (let x = pic.x + pic.w; x < VW; x += w) c.drawImage(bg, iw - sw, 0, sw, top, x - 0.5, y, w + 0.5, h);
  c.drawImage(bg, STAGE_COL * iw, top, 1, ih - top, 0, y + h, pic.x + inner, rest);
  c.drawImage(bg, (1 - STAGE_COL) * iw, top, 1, ih - top, pic.x + pic.w - inner, y + h, VW - pic.x - pic.w + inner, rest);
}

// The light of the rig: LED wall wash and names, the moving-head beams, the haze.
function drawRig(c, s, L, on, n, p, fin) {
  const { pic } = L;
  const pts = wallPoints('dancestage') || {};
  const led = pts.led || { x0: 0.228, x1: 0.778, y0: 0.392, y1: 0.665 };
  const lx = pic.x + led.x0 * pic.w, ly = pic.y + led.y0 * pic.h, lw = (led.x1 - led.x0) * pic.w, lh = (led.y1 - led.y0) * pic.h;
  c.save();
  c.globalCompositeOperation = 'lighter';
  const sweep = (s.T * 0.25) % 1;
  const g = c.createLinearGradient(lx, 0, lx + lw, 0);
  g.addColorStop(0, rgb(col(n), 0.22 * on * (0.6 + 0.4 * p)));
  g.addColorStop(sweep, rgb(col(n + 2), 0.22 * on * (0.6 + 0.4 * p)));
  g.addColorStop(1, rgb(col(n), 0.22 * on * (0.6 + 0.4 * p)));
  c.fillStyle = g;
  c.fillRect(lx, ly, lw, lh);
  if (fin > 0) { c.fillStyle = `rgba(255,255,255,${0.35 * fin})`; c.fillRect(lx, ly, lw, lh); }
  c.textAlign = 'center'; c.textBaseline = 'middle';
  c.fillStyle = `rgba(255,217,138,${0.9 * on})`;
  c.font = `700 ${0.17 * lh}px Georgia, "Frank Ruhl Libre", serif`;
  c.fillText('LUZZI DRENNIC  &  WENLA', lx + lw / 2, ly + lh * 0.42);
  c.font = `700 ${0.08 * lh}px Georgia, serif`;
  c.fillText('★  THE DANCE SHOW  ★', lx + lw / 2, ly + lh * 0.68);
  const lamps = (pts.lamps && pts.lamps.x) || [0.265, 0.345, 0.425, 0.5, 0.575, 0.655, 0.735];
  const lampY = pic.y + ((pts.lamps && pts.lamps.y) ?? 0.345) * pic.h;
  lamps.forEach((fx, k) => {
    const hx = pic.x + fx * pic.w;
    const aim = k < 3 ? L.cx - 0.12 * pic.w : k > 3 ? L.cx + 0.12 * pic.w : L.cx;
    const dir = Math.floor(s.T / 3.2) % 2 ? -1 : 1;
    const tx = aim + dir * 0.18 * pic.w * Math.sin(1.3 * s.T + 0.9 * k);
    const a = on * (0.07 + 0.08 * p) * (fin > 0 ? 1.6 : 1);
    const bg = c.createLinearGradient(hx, lampY, tx, L.floor);
    bg.addColorStop(0, rgb(col(n + k), a * 2)); bg.addColorStop(1, rgb(col(n + k), 0));
    c.fillStyle = bg;
    c.beginPath(); c.moveTo(hx - 2, lampY); c.lineTo(hx + 2, lampY); c.lineTo(tx + 26, L.floor); c.lineTo(tx - 26, L.floor); c.fill();
    c.fillStyle = rgb(col(n + k), Math.min(1, 0.5 + a * 4));
    c.beginPath(); c.arc(hx, lampY, 3, 0, Math.PI * 2); c.fill();
  });
  for (let k = 0; k < 4; k++) {
    const hx = L.cx + (k - 1.5) * 0.3 * VW + 30 * Math.sin(0.2 * s.all + k), hy = L.floor - 40 - 20 * k;
    const hz = c.createRadialGradient(hx, hy, 0, hx, hy, 90);
    hz.addColorStop(0, `rgba(200,190,255,${0.05 * on})`); hz.addColorStop(1, 'rgba(200,190,255,0)');
    c.fillStyle = hz; c.fillRect(hx - 90, hy - 90, 180, 180);
  }
  c.restore();
}

// A follow spot on a dancer of height H at x whose feet stand on floor line y: a soft cone from the top of
// the picture (pulled a quarter of the way to the centre) to her feet, and a pool of light on the floor.
function followSpot(c, L, x, y, H) {
  c.save();
  c.globalCompositeOperation = 'lighter';
  const topX = x + (L.cx - x) * 0.25;
  const cone = c.createLinearGradient(topX, 0, x, y);
  cone.addColorStop(0, 'rgba(255,250,235,0.0)'); cone.addColorStop(1, 'rgba(255,250,235,0.10)');
  c.fillStyle = cone;
  c.beginPath(); c.moveTo(topX - 6, 0); c.lineTo(topX + 6, 0); c.lineTo(x + 0.3 * H, y); c.lineTo(x - 0.3 * H, y); c.fill();
  c.fillStyle = 'rgba(255,250,235,0.14)';
  c.beginPath(); c.ellipse(x, y, 0.275 * H, 0.06 * H, 0, 0, Math.PI * 2); c.fill();
  c.restore();
}

// The rim glow on the beat round a dancer of height H whose middle is at (x, y).
function rimGlow(c, x, y, H, colour, p) {
  c.save();
  c.globalCompositeOperation = 'lighter';
  const rim = c.createRadialGradient(x, y, 0, x, y, 0.6 * H);
  rim.addColorStop(0, rgb(colour, 0.18 * p)); rim.addColorStop(1, rgb(colour, 0));
  c.fillStyle = rim; c.fillRect(x - 0.6 * H, y - 0.6 * H, 1.2 * H, 1.2 * H);
  c.restore();
}

function drawDancer2D(c, s, L, i, n, p) {
  const id = DANCERS[i], f = dancerAt(i, s.T, L.d, VW / 2);
  const conf = (LV.def && LV.def.stage) || { fh: 0.34, sh: 0.28 };
  const H = (i === 0 ? conf.fh : conf.sh) * L.h * f.sc;
  const img = stagePic(id, f.pic);
  const x = L.cx + f.x, feet = L.floor - f.y;
  followSpot(c, L, x, L.floor, H);
  if (!img || !(img.width || img.naturalWidth)) return;
  const opt = { sx: f.sx, sy: f.sy, rot: f.rot };
  // mirror image in the glossy floor, contact shadow, then herself with a rim glow on the beat
  c.save(); c.globalAlpha = 0.22; c.translate(x, L.floor); c.scale(1, -1);
  sprite(img, 0, -f.y, H, f.face, opt, c); c.restore();
  c.fillStyle = `rgba(0,0,0,${0.35 * Math.max(0.2, 1 - f.y / 40)})`;
  c.beginPath(); c.ellipse(x, L.floor, 0.22 * H * Math.max(0.4, 1 - f.y / 60), 0.04 * H, 0, 0, Math.PI * 2); c.fill();
  rimGlow(c, x, feet - H / 2, H, col(n + 3 * i), p);
  sprite(img, x, feet, H, f.face, opt, c);
}

export function drawStage(c, s) {
  const L = stageLayout(VW, VH, 0);
  c.save();
  c.setTransform(SC, 0, 0, SC, 0, 0);
  c.fillStyle = '#000'; c.fillRect(0, 0, VW, VH);
  const bg = realLayer(BG);
  if (ready(bg)) {
    c.drawImage(bg, L.pic.x, L.pic.y, L.pic.w, L.pic.h);
    if (L.pic.x > 0) curtains(c, bg, L.pic);
  }
  const T = s.phase === 'show' ? s.T : 0;
  const on = clamp(T / 1.2, 0, 1);
  c.fillStyle = `rgba(4,3,14,${0.38 - 0.1 * on})`; c.fillRect(0, 0, VW, VH);
  const n = Math.floor(T / 3.2), p = (1 - ((T / 0.4) % 1)) ** 3, fin = T > 23 ? Math.max(0, 1 - (T - 23) / 2.5) : 0;
  if (s.phase === 'show') {
    drawRig(c, s, L, on, n, p, fin);
    if (layerLive(s)) drawLayer(c, s, L, on, n, p);
    else [0, 1].sort((a, b) => dancerAt(a, T, L.d, VW / 2).z - dancerAt(b, T, L.d, VW / 2).z).forEach((i) => drawDancer2D(c, s, L, i, n, p));
  }
  for (const q of s.parts) { c.fillStyle = q.c; c.globalAlpha = 1 - q.t / q.life; c.fillRect(q.x - 1, q.y - 1, 2, 2); }
  c.globalAlpha = 1;
  if (s.flash > 0) { c.fillStyle = `rgba(255,245,230,${0.28 * s.flash})`; c.fillRect(0, 0, VW, VH); }
  for (const q of s.confetti) {
    c.save(); c.globalAlpha = Math.min(1, (q.life - q.t) / 0.67); c.translate(q.x, q.y); c.rotate(q.rot);
    c.fillStyle = q.c; c.fillRect(-2, -1, 4, 2); c.restore();
  }
  c.restore();
}

// The box round the player's picture on screen, with room for its glow; null while hidden.
function playerBox() {
  if (!P || P.hidden) return null;
  const look = playerLook(P), m = 0.8 * look.h;
  return { x: P.x + P.w / 2 - cam.x - m, y: P.y + P.h - cam.y - look.h - m, w: 2 * m, h: look.h + 2 * m };
}

// Where the layer shows as an element over the game canvas, the player walks in front of it: drawn again,
// with the room's front shade, on a small element of its own over the layer's.
function playerOverLayer(s) {
  const box = playerBox();
  if (!box) return;
  const cx = Math.round(cam.x * SC), cy = Math.round(cam.y * SC);
  placeFront(box, (g, x0, y0) => {
    g.setTransform(SC, 0, 0, SC, -cx - x0, -cy - y0);
    drawPlayer(g, LV, P, playerLook(P), LV.t);
    g.setTransform(SC, 0, 0, SC, -x0, -y0);
    g.globalCompositeOperation = 'source-atop';
    frontShade(g, s);
    g.globalCompositeOperation = 'source-over';
  });
}

// The 3D layer's canvas, clipped at the stage's front edge, over the follow spots and rim glows of where it
// says its dancers are; anything it throws ends it for good. Where WebGL draws in software the canvas
// stays an element over the game canvas while the level is playing (copying it would stall the frame).
function drawLayer(c, s, L, on, n, p) {
  try {
    const colour = (cc) => cc.map((v) => (v / 255) * (0.4 + 0.6 * on * (0.5 + 0.5 * p)));
    const conf = (LV.def && LV.def.stage) || { fh: 0.34, sh: 0.28 };
    const r = s.layer.render({ T: s.T, VW, VH, W: VW * SC, H: VH * SC, cx: L.cx, floor: L.floor, front: L.front, h: L.h, d: L.d, fh: conf.fh, sh: conf.sh,
      col: [colour(col(n)), colour(col(n + 3))], on });
    s.scr = r.scr;
    r.scr.forEach((d, i) => {
      const H = d.low - d.top;
      followSpot(c, L, d.x, d.foot, H);
      rimGlow(c, d.x, (d.low + d.top) / 2, H, col(n + 3 * i), p);
    });
    if (s.layer.software && scene === 'level') {
      const k = clamp(s.T / STAGE_T.open, 0, 1);
      placeOverlay(s.layer.canvas, r, L.front, s.loops ? 1 : k * k * (3 - 2 * k));
      s.overlaid = true;
      return;
    }
    c.save();
    c.beginPath(); c.rect(0, 0, VW, L.front); c.clip();
    c.drawImage(s.layer.canvas, r.ox, r.oy, r.w, r.h);
    c.restore();
  } catch (e) {
    console.error(e);
    s.layer.dead = true;
  }
}

// The vignette and, while the show opens, the dark, in screen units.
function frontShade(c, s) {
  const small = Math.min(VW, VH), large = Math.max(VW, VH);
  const v = c.createRadialGradient(VW / 2, VH / 2, 0.35 * small, VW / 2, VH / 2, 0.75 * large);
  v.addColorStop(0, 'rgba(0,0,0,0)'); v.addColorStop(1, 'rgba(0,0,0,0.45)');
  c.fillStyle = v; c.fillRect(0, 0, VW, VH);
  const T = s.phase === 'show' ? s.T : 0;
  const k = clamp(T / STAGE_T.open, 0, 1);
  if (k < 1 && s.loops === 0) { c.fillStyle = `rgba(0,0,0,${1 - k * k * (3 - 2 * k)})`; c.fillRect(0, 0, VW, VH); }
}

// After the player: the front shade, and the player over the layer's element where it is one.
export function drawStageFront(c, s) {
  c.save();
  c.setTransform(SC, 0, 0, SC, 0, 0);
  frontShade(c, s);
  c.restore();
  if (s.overlaid) { s.overlaid = false; playerOverLayer(s); }
}

roomPiece('stage', {
  state: () => stageState(),
  step: stageStep,
  draw: drawStage,
  front: drawStageFront,
});

