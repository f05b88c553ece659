// The piano-key floor of the simcha stage (room key `band`): Pelno sings at his keyboard on a riser and
// seven glowing keys lie on the floor; the player lands on them to play a twelve-note tune with him. A
// wrong key sounds low and flashes grey and the tune waits; the last note brings cheering, coloured stage
// lights, the room's big coin and a falling 1-up. After the song every key plays its own note.
import { P, LV, game, cam } from '../state.js';
import { realLayer } from '../core/pictures.js';
import { ready, rnd, random } from '../core/util.js';
import { sprite, txt } from '../render/drawers.js';
import { sfx } from '../actors/sound.js';
import { sparkle } from '../actors/fx.js';
import { bigShow } from '../pickups/big.js';
import { roomPiece } from './registry.js';
import { push1up } from './rewards.js';
import { walkupPoints } from './walkup-points.js';

const FLOOR = 192;
const DIR = 'assets/real/rooms/simcha/';
const NAMES = ['pelno_play1', 'pelno_play2', 'pelno_cheer', 'clarinet', 'guitar'];
const pic = (n) => realLayer(`${DIR}${n}.webp`);
export const NOTES = [62, 63, 66, 67, 69, 70, 72];
export const TUNE = [4, 4, 5, 6, 5, 4, 3, 2, 3, 1, 2, 0];
export const COLOURS = ['#ff4f6a', '#ff9a3c', '#ffd84a', '#5be37a', '#4ac8ff', '#7a86ff', '#d07aff'];
export const WRONG = 43;
export const SINGER_H = 116;

export const keySpan = (conf, k) => { const x0 = (conf.key0 + k * conf.keyGap) * 16; return { x0, x1: x0 + conf.keyW * 16 }; };

// The key (0-6) whose span, widened by 2 px each side, holds world x; -1 when none.
export function keyAt(conf, x) {
  for (let k = 0; k < NOTES.length; k++) {
    const { x0, x1 } = keySpan(conf, k);
    if (x >= x0 - 2 && x <= x1 + 2) return k;
  }
  return -1;
}

// The riser's top and the microphone (manifest point, else the room record's).
export function bandGeometry(conf) {
  const x = conf.x * 16, top = FLOOR - conf.stageH;
  const m = walkupPoints('simcha/pelno_play1');
  const f = m || conf;
  const w = m ? SINGER_H * (m.w / m.h) : ready(pic('pelno_play1')) ? (SINGER_H * pic('pelno_play1').width) / pic('pelno_play1').height : 0.8 * SINGER_H;
  return { x, top, mic: { x: x + f.micX * w, y: top - f.micY * SINGER_H } };
}

const play = (m, wrong) => { const a = globalThis.GHAudio; if (a && a.note) a.note(m, wrong); };

// The player lands on key k.
export function bandHit(s, conf, k) {
  if (s.i >= TUNE.length) { play(NOTES[k]); s.lit[k] = 1; return; }
  if (k !== TUNE[s.i]) { play(WRONG, true); s.bad[k] = 1; return; }
  play(NOTES[k]);
  s.lit[k] = 1;
  s.i++;
  s.sing = 0.6;
  const { x0, x1 } = keySpan(conf, k);
  s.notes.push({ x: (x0 + x1) / 2, y: FLOOR - 8, t: 0, col: COLOURS[k], sign: random() < 0.5 ? '♪' : '♫', burst: false });
  if (s.i === TUNE.length) {
    sfx('cheer');
    s.lights = 4;
    cam.shake = Math.max(cam.shake, 0.15);
    s.phase = 'cheer'; s.t = 0;
  }
}

export function bandStep(dt, s, conf) {
  s.t += dt; s.all += dt;
  const g = bandGeometry(conf);
  const feet = P.y + P.h;
  if (!P.dead && !game.pipe && P.onGround && s.air && Math.abs(feet - FLOOR) <= 2) {
    const k = keyAt(conf, P.x + P.w / 2);
    if (k >= 0) bandHit(s, conf, k);
  }
  s.air = !P.onGround;
  for (let k = 0; k < 7; k++) { s.lit[k] = Math.max(0, s.lit[k] - 1.6 * dt); s.bad[k] = Math.max(0, s.bad[k] - 2.5 * dt); }
  s.sing = Math.max(0, s.sing - dt);
  s.lights = Math.max(0, s.lights - dt);
  if (s.phase === 'cheer') {
    if ((s.spark -= dt) <= 0) { s.spark = 0.125; for (let i = 0; i < 3; i++) sparkle(g.x + rnd(-90, 90), rnd(40, 110), 3); }
    if (!s.oneup && s.t >= 0.9) {
      s.oneup = true;
      sparkle(g.x, g.top - 60, 20);
      sfx('appear');
      bigShow();
      const e = push1up(g.x + 40, 20);
      if (e) e.vx = 40;
    }
    if (s.t >= 3.2) { s.phase = 'free'; s.t = 0; }
  }
  // little notes out of the microphone
  if ((s.micT -= dt) <= 0) {
    s.micT = s.sing > 0 || s.phase === 'cheer' ? 0.22 : 0.55;
    s.mic.push({ x: g.mic.x, y: g.mic.y, vx: (random() < 0.35 ? -1 : 1) * rnd(8, 26), vy: -rnd(18, 30), t: 0, life: rnd(1.4, 2),
      col: COLOURS[Math.floor(random() * 7)], sign: random() < 0.5 ? '♪' : '♫' });
  }
  let n = 0;
  for (const m of s.mic) { m.t += dt; m.x += m.vx * dt; m.y += m.vy * dt; if (m.t < m.life) s.mic[n++] = m; }
  s.mic.length = n;
  n = 0;
  for (const m of s.notes) {
    m.t += dt;
    m.y -= (95 - 40 * m.t) * dt;
    m.x += 12 * Math.cos(9 * m.t) * dt;
    if (m.t >= 0.75) sparkle(m.x, m.y, 6); else s.notes[n++] = m;
  }
  s.notes.length = n;
}

function drawBeams(c, s, g) {
  c.save();
  c.globalCompositeOperation = 'lighter';
  for (let i = 0; i < 5; i++) {
    const x = g.x + (i - 2) * 70;
    const col = s.lights > 0 ? COLOURS[(i + Math.floor(6 * s.all)) % 7] : '#ffd9a0';
    const a = s.lights > 0 ? 0.18 + 0.1 * Math.abs(Math.sin(9 * s.all + i)) : 0.07;
    const grd = c.createLinearGradient(0, 0, 0, FLOOR);
    grd.addColorStop(0, col); grd.addColorStop(1, 'rgba(0,0,0,0)');
    c.globalAlpha = a;
    c.fillStyle = grd;
    c.beginPath(); c.moveTo(x - 6, 0); c.lineTo(x + 6, 0); c.lineTo(x + 30 + 10 * Math.sin(s.all + i), FLOOR); c.lineTo(x - 30 + 10 * Math.sin(s.all + i), FLOOR); c.fill();
  }
  c.restore();
}

function drawRiser(c, conf, g) {
  const w = conf.stageW * 16, x0 = g.x - w / 2;
  c.fillStyle = '#4a2a16';
  c.fillRect(x0, g.top, w, conf.stageH);
  c.fillStyle = '#ffcf7a';
  c.fillRect(x0, g.top, w, 2);
  c.fillStyle = 'rgba(0,0,0,0.35)';
  for (let x = x0 + 24; x < x0 + w; x += 24) c.fillRect(x, g.top + 2, 1, conf.stageH - 2);
  for (let x = x0 + 6; x < x0 + w; x += 12) {
    c.fillStyle = '#fff0b0';
    c.fillRect(x, g.top + conf.stageH - 4, 2, 2);
  }
}

function drawKeys(c, s, conf) {
  const next = s.i < TUNE.length ? TUNE[s.i] : -1;
  for (let k = 0; k < 7; k++) {
    const { x0, x1 } = keySpan(conf, k), w = x1 - x0;
    c.fillStyle = '#141018';
    c.fillRect(x0 - 2, FLOOR - 9, w + 4, 9);
    c.fillStyle = '#fbf8f2';
    c.beginPath(); c.roundRect(x0, FLOOR - 8, w, 7, 2); c.fill();
    const glow = Math.max(s.lit[k], k === next ? 0.5 + 0.5 * Math.sin(7 * s.all) : 0);
    if (glow > 0) {
      c.save(); c.globalAlpha = glow; c.fillStyle = COLOURS[k];
      c.beginPath(); c.roundRect(x0, FLOOR - 8, w, 7, 2); c.fill(); c.restore();
    }
    if (s.bad[k] > 0) { c.fillStyle = `rgba(120,120,130,${0.8 * s.bad[k]})`; c.fillRect(x0, FLOOR - 8, w, 7); }
    if (k < 6) { const nx = keySpan(conf, k + 1).x0; c.fillStyle = '#141018'; c.fillRect((x1 + nx) / 2 - 3, FLOOR - 7, 6, 4); }
    if (k === next) {
      const y = FLOOR - 22 - 3 * Math.abs(Math.sin(5 * s.all));
      c.fillStyle = COLOURS[k];
      c.beginPath(); c.moveTo(x0 + w / 2 - 5, y); c.lineTo(x0 + w / 2 + 5, y); c.lineTo(x0 + w / 2, y + 7); c.fill();
    }
  }
}

export function drawBand(c, s, conf) {
  const g = bandGeometry(conf);
  drawBeams(c, s, g);
  drawRiser(c, conf, g);
  const rate = s.sing > 0 || s.phase === 'cheer' ? 6 : 3.2;
  const frame = s.phase === 'cheer' ? 'pelno_cheer' : Math.floor(s.all * rate) % 2 ? 'pelno_play2' : 'pelno_play1';
  sprite(pic('clarinet'), g.x - 64, g.top, 58, 1, { alpha: 0.9 + 0.1 * Math.sin(1.3 * s.all) }, c);
  sprite(pic('guitar'), g.x + 74, g.top, 66, 1, { alpha: 0.9 + 0.1 * Math.sin(1.1 * s.all + 1) }, c);
  sprite(pic(frame), g.x, g.top, SINGER_H, 1, {}, c);
  drawKeys(c, s, conf);
  for (const m of [...s.mic, ...s.notes]) {
    c.save();
    c.globalAlpha = m.life ? Math.min(1, (m.life - m.t) / 0.4) : 1;
    txt(m.sign, m.x, m.y, m.life ? 7 : 11, m.col, 'center', {}, c);
    c.restore();
  }
}

roomPiece('band', {
  state: () => ({ i: 0, phase: 'song', t: 0, all: 0, lit: Array(7).fill(0), bad: Array(7).fill(0), notes: [], mic: [], micT: 0,
    sing: 0, lights: 0, air: false, oneup: false, spark: 0 }),
  pictures: () => NAMES.map((n) => `${DIR}${n}.webp`),
  step: (dt, s) => bandStep(dt, s, LV.def.band),
  draw: (c, s) => drawBand(c, s, LV.def.band),
});
