// The copy room (room key `copier`): Yarni presses the copier's green start button when the player walks up
// to her, the baby sitting on the glass is fed in, and ten baby copies slide out of the tray and crawl about
// the room. The player touches each one (it sits down and waves); when all are found everyone waves, the
// room's big coin appears and a 1-up leaves the tray.
import { P, LV } from '../state.js';
import { realLayer } from '../core/pictures.js';
import { ready, rnd, random } from '../core/util.js';
import { sprite } from '../render/drawers.js';
import { sfx } from '../actors/sound.js';
import { sparkle } from '../actors/fx.js';
import { bigShow } from '../pickups/big.js';
import { roomPiece } from './registry.js';
import { push1up } from './rewards.js';
import { walkupPoints } from './walkup-points.js';
import { rise, stepRise, drawRise } from './walkup-fx.js';

const FLOOR = 192;
const DIR = 'assets/real/rooms/copyroom/';
const NAMES = ['copier', 'copier_closed', 'baby_sit', 'baby_crawl1', 'baby_crawl2', 'baby_wave', 'yarni_stand', 'yarni_press', 'yarni_clap'];
const pic = (n) => realLayer(`${DIR}${n}.webp`);
export const SIZES = { crawl: 30, sit: 44, sitFloor: 37, yarni: 130 };
const GAP = 0.65;

// The copier's measured points: the manifest's when loaded, else the room record's.
export function copierGeometry(conf) {
  const m = walkupPoints('copyroom/copier');
  const f = m || conf;
  const h = conf.h, x = conf.x * 16;
  const w = m ? h * m.aspect : ready(pic('copier')) ? (h * pic('copier').width) / pic('copier').height : 0.82 * h;
  return {
    x, h, w, glassY: FLOOR - f.top * h, glassX: x + f.babyDx * w, glassW: f.glassW * w,
    btn: { x: x - f.btnX * w, y: FLOOR - f.btnY * h },
    tray: { x0: x + f.trayX * w, x1: x + f.trayEnd * w, y: FLOOR - f.trayY * h },
  };
}

function to(s, phase, t = 0) { s.phase = phase; s.t = t; }

function newBaby(g) {
  return { x: g.tray.x0, y: g.tray.y, vx: 0, vy: 0, mode: 'tray', dir: 1, turn: rnd(1, 3), t: 0, sp: rnd(18, 28), got: false };
}

function stepBaby(b, dt, g, conf) {
  b.t += dt;
  if (b.mode === 'tray') {
    b.x += 55 * dt;
    if (b.x >= g.tray.x1) { b.mode = 'out'; b.vx = rnd(30, 44); b.vy = -30; }
  } else if (b.mode === 'out') {
    b.vy += 420 * dt;
    b.x += b.vx * dt; b.y += b.vy * dt;
    if (b.y >= FLOOR) { b.y = FLOOR; b.mode = 'crawl'; b.dir = random() < 0.7 ? 1 : -1; sparkle(b.x, b.y - 8, 4); }
  } else if (b.mode === 'crawl') {
    if ((b.turn -= dt) <= 0) { b.turn = rnd(1.5, 4); if (random() < 0.45) b.dir *= -1; }
    b.x += b.dir * b.sp * dt;
    if (b.x < conf.minX * 16) { b.x = conf.minX * 16; b.dir = 1; }
    if (b.x > conf.maxX * 16) { b.x = conf.maxX * 16; b.dir = -1; }
  }
}

// The player's touch: centre within half the player's width + 12 px, body over the 30 px above its base.
const touches = (b) => Math.abs(P.x + P.w / 2 - b.x) < P.w / 2 + 12 && P.y < b.y && P.y + P.h > b.y - 30;

export function copyStep(dt, s, conf) {
  s.t += dt; s.all += dt;
  s.flash = Math.max(0, s.flash - 3 * dt);
  s.shake = Math.max(0, s.shake - 2 * dt);
  const g = copierGeometry(conf);
  if (s.scan >= 0) { s.scan += 2.4 * dt; if (s.scan > 1) s.scan = -1; }
  switch (s.phase) {
    case 'wait': {
      const yx = conf.yarni * 16;
      const near = !P.dead && Math.abs(P.x + P.w / 2 - yx) < 3.2 * 16 && P.y + P.h > FLOOR - 70;
      if (near) { to(s, 'press'); sfx('appear'); }
      break;
    }
    case 'press':
      if (s.t >= 0.5) { to(s, 'feed'); sfx('whoosh'); }
      break;
    case 'feed':
      s.sink = Math.min(1, s.t / 0.9);
      s.lid = Math.max(0, Math.min(1, (s.t - 0.9) / 0.15));
      if (s.t >= 1.15) to(s, 'copy', 0.3);
      break;
    case 'copy':
      s.shake = Math.max(s.shake, 0.5);
      if (s.made < conf.babies && s.t >= GAP) {
        s.t -= GAP;
        s.made++;
        s.flash = 1; s.scan = 0;
        sfx('whoosh');
        s.babies.push(newBaby(g));
      }
      if (s.made >= conf.babies && s.t > 0.9) to(s, 'pop');
      break;
    case 'pop':
      s.lid = Math.max(0, 1 - s.t / 0.15);
      s.sink = s.t < 0.15 ? 1 : Math.max(0, 1 - (s.t - 0.15) / 0.35);
      if (s.t >= 0.5) { to(s, 'play'); sparkle(g.glassX, g.glassY - 20, 14); sfx('appear'); }
      break;
    case 'play':
      if (s.got >= conf.babies) to(s, 'wave');
      break;
    case 'wave':
      if (!s.oneup && s.t >= 0.7) {
        s.oneup = true;
        s.flash = 1;
        sparkle(g.tray.x1, g.tray.y, 24);
        bigShow();
        sfx('appear');
        const e = push1up(g.tray.x1 - 7, g.tray.y - 16);
        if (e) { e.vx = 60; e.vy = -150; }
        rise(s.hearts, 'heart', g.glassX, g.glassY - 40, 8, { lo: 20, hi: 36, life: 1.6, gap: 0.06, dx: 20 });
      }
      break;
  }
  for (const b of s.babies) {
    stepBaby(b, dt, g, conf);
    if (!b.got && b.mode === 'crawl' && !P.dead && touches(b)) {
      b.got = true; b.mode = 'sit';
      s.got++;
      rise(s.hearts, 'heart', b.x, b.y - 30, 3, { lo: 18, hi: 30, life: 1.2, gap: 0.1 });
    }
  }
  stepRise(s.hearts, dt);
}

function drawCopier(c, s, g) {
  const sx = 0.7 * s.shake * Math.sin(70 * s.all), sy = 0.4 * s.shake * Math.abs(Math.sin(53 * s.all));
  c.save();
  c.translate(sx, -sy);
  sprite(s.lid > 0.5 ? pic('copier_closed') : pic('copier'), g.x, FLOOR, g.h, 1, {}, c);
  // the baby on the glass, sinking in below the glass line
  if (s.sink < 1 && s.lid <= 0.5) {
    c.save();
    c.beginPath(); c.rect(g.glassX - 40, g.glassY - 80, 80, 80); c.clip();
    sprite(pic(s.phase === 'wave' ? 'baby_wave' : 'baby_sit'), g.glassX, g.glassY + s.sink * 1.05 * SIZES.sit, SIZES.sit, 1, {}, c);
    c.restore();
  }
  if (s.scan >= 0) {
    c.save();
    c.globalCompositeOperation = 'lighter';
    c.fillStyle = 'rgba(190,255,210,0.6)';
    c.fillRect(g.glassX - g.glassW / 2 + s.scan * g.glassW - 8, g.glassY - 4, 16, 5);
    c.restore();
  }
  c.restore();
  const glow = s.phase === 'wait' ? 0.35 + 0.35 * Math.sin(5 * s.all) : s.phase === 'play' || s.phase === 'wave' ? 0.15 : 0.85;
  c.fillStyle = `rgba(90,255,120,${glow * 0.6})`;
  c.beginPath(); c.arc(g.btn.x + sx, g.btn.y - sy, 5, 0, 2 * Math.PI); c.fill();
  if (s.flash > 0) {
    c.save();
    c.globalCompositeOperation = 'lighter';
    c.fillStyle = `rgba(220,255,230,${0.5 * s.flash})`;
    c.fillRect(g.glassX - g.glassW / 2, g.glassY - 6, g.glassW, 8);
    c.restore();
  }
}

function drawBabies(c, s, g) {
  for (const b of s.babies) {
    if (b.mode === 'tray') {
      // only the part out of the machine's side shows
      c.save();
      c.beginPath(); c.rect(g.tray.x0 + 4, b.y - 40, 200, 40); c.clip();
      sprite(pic('baby_crawl1'), b.x, b.y, SIZES.crawl, 1, {}, c);
      c.restore();
    } else if (b.got) {
      const waving = s.phase === 'wave' || Math.sin(4 * s.all + b.sp) > 0;
      sprite(pic(waving ? 'baby_wave' : 'baby_sit'), b.x, b.y, SIZES.sitFloor, -1, {}, c);
    } else {
      const frame = Math.floor(b.t * 5) % 2 ? 'baby_crawl2' : 'baby_crawl1';
      sprite(pic(frame), b.x, b.y, SIZES.crawl, b.mode === 'crawl' ? b.dir : 1, {}, c);
    }
  }
}

export function drawCopy(c, s, conf) {
  const g = copierGeometry(conf);
  drawCopier(c, s, g);
  const yarni = s.phase === 'wait' ? 'yarni_stand' : s.phase === 'press' || s.phase === 'feed' || s.phase === 'copy' ? 'yarni_press' : 'yarni_clap';
  const hop = s.phase === 'wave' ? Math.abs(Math.sin(7 * s.t)) * 5 : 0;
  sprite(pic(yarni), conf.yarni * 16, FLOOR - hop, SIZES.yarni, 1, {}, c);
  drawBabies(c, s, g);
  drawRise(c, s.hearts);
}

roomPiece('copier', {
  field: 'copy',
  state: () => ({ phase: 'wait', t: 0, all: 0, made: 0, got: 0, flash: 0, scan: -1, sink: 0, lid: 0, shake: 0, babies: [], hearts: [], oneup: false }),
  pictures: () => NAMES.map((n) => `${DIR}${n}.webp`),
  step: (dt, s) => copyStep(dt, s, LV.def.copier),
  draw: (c, s) => drawCopy(c, s, LV.def.copier),
});
