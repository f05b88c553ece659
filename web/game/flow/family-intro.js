// The flashback film `famintro` that opens Family Play: painted pictures with slow zooms and pans cut to
// its score, the menorah's light dying, captions in both languages, the family walking in at the end, a
// skip button; then the world map.
import { ctx, VW, VH } from '../core/canvas.js';
import { go, hit } from '../core/scenes.js';
import { IMG, realLayer } from '../core/pictures.js';
import { ready } from '../core/util.js';
import { sceneT, tNow } from '../state.js';
import { txt, sprite, drawable, fontFor } from '../render/drawers.js';
import { CHARS, FAM_ORDER, charPlace } from '../actors/chars.js';
import { stopMusic, stopTrack } from '../actors/sound.js';
import { pressed, box } from './menus/menu-kit.js';
import {
  FILM_END, LIGHT_DIES, WALK_IN, CAPTIONS_UP, PICTURES, picturePath, SCORE_PATH,
  shotAlpha, captionAlpha, shotsAt, captionsAt,
} from './family-intro-data.js';

const WAIT_MAX = 6;
const SCORE_GAIN = 0.9;
const SKIP_AFTER = 0.6;
const RUN_WHILE_WALKING = new Set(['teppor', 'anwe', 'pelnobaby']);

// The film's state: clock, time waited for the pictures and score, held, ended, and the playing score.
export const FILM = { clock: 0, wait: 0, held: false, done: false, src: null, gain: null, started: false, shown: null };

let score = null; // { buffer } once decoded, { failed } when it cannot be; shared by every showing

const audio = () => globalThis.GHAudio || null;

function loadScore() {
  if (score) return;
  score = {};
  const a = audio(), ac = a && a.ensure ? a.ensure() : null;
  if (!ac) { score.failed = true; return; }
  fetch(SCORE_PATH)
    .then((r) => { if (!r.ok) throw new Error(`score: ${r.status}`); return r.arrayBuffer(); })
    .then((bytes) => ac.decodeAudioData(bytes))
    .then((buffer) => { score.buffer = buffer; })
    .catch((e) => { console.warn('famintro: the score could not be loaded', e); score.failed = true; });
}

function startScore() {
  const a = audio(), ac = a && a.ctx, out = a && a.master;
  FILM.started = true;
  if (!ac || !out) return;
  try {
    const src = ac.createBufferSource(), gain = ac.createGain();
    src.buffer = score.buffer;
    gain.gain.value = SCORE_GAIN;
    src.connect(gain).connect(out);
    src.start(0, FILM.clock);
    FILM.src = src;
    FILM.gain = gain;
  } catch (e) {
    console.warn('famintro: the score could not start', e);
  }
}

// Stops the score, fading it with time constant `fade` (0: at once).
function stopScore(fade = 0) {
  const ac = audio() && audio().ctx, src = FILM.src;
  FILM.src = null;
  if (!src || !ac) return;
  try {
    if (fade > 0) {
      FILM.gain.gain.setTargetAtTime(0, ac.currentTime, fade);
      src.stop(ac.currentTime + 0.6);
    } else src.stop();
  } catch { /* already stopped */ }
}

const picture = (name) => realLayer(picturePath(name));
const firstFourReady = () => PICTURES.slice(0, 4).every((n) => ready(picture(n)));

function end() {
  if (FILM.done) return;
  FILM.done = true;
  stopScore(0.15);
  go('map');
}

function drawShot(s, c) {
  const img = picture(s.pic);
  if (!ready(img)) return;
  const u = (c - s.start) / (s.end - s.start), e = u * u * (3 - 2 * u);
  const z = s.z0 + (s.z1 - s.z0) * e;
  const k = Math.max(VW / img.naturalWidth, VH / img.naturalHeight) * z;
  const w = img.naturalWidth * k, h = img.naturalHeight * k;
  const px = s.px0 + (s.px1 - s.px0) * e, py = s.py0 + (s.py1 - s.py0) * e;
  ctx.save();
  ctx.globalAlpha = Math.max(0, shotAlpha(s, c));
  ctx.drawImage(img, (VW - w) * px, (VH - h) * py, w, h);
  ctx.restore();
}

// The menorah's light dying: a flickering black veil.
function veil(c) {
  const [a, b] = LIGHT_DIES;
  if (c < a || c >= b) return;
  const o = Math.min(0.55, ((c - a) * 0.35) / 1.7 + Math.random() * 0.06) * Math.min(1, (b - c) / 0.4);
  ctx.fillStyle = `rgba(0,0,0,${o})`;
  ctx.fillRect(0, 0, VW, VH);
}

// The family walking in over the last picture: the first half from the left, the rest from the right.
function walkIn(c) {
  if (c < WALK_IN) return;
  const n = FAM_ORDER.length, half = n / 2;
  FAM_ORDER.forEach((id, k) => {
    const first = k < half, x1 = 15 + (k * (VW - 30)) / (n - 1), x0 = first ? -40 : VW + 40;
    const since = c - (WALK_IN + 0.12 * (first ? k : n - 1 - k));
    if (since < 0) return;
    const u = Math.min(1, since / 1.3), walking = u < 1;
    const x = x0 + (x1 - x0) * (1 - (1 - u) ** 3);
    const bob = walking ? 3 * Math.abs(Math.sin(11 * since)) : 0.8 * Math.abs(Math.sin(3 * tNow + k));
    const ch = CHARS[charPlace(id)], h = 0.3 * VH * ch.scale, feet = 0.93 * VH;
    ctx.save();
    ctx.globalAlpha = Math.min(1, 3 * u);
    ctx.fillStyle = 'rgba(0,0,0,.35)';
    ctx.beginPath();
    ctx.ellipse(x, feet, 0.22 * h, 0.035 * h, 0, 0, Math.PI * 2);
    ctx.fill();
    const img = IMG[`${id}_${walking && RUN_WHILE_WALKING.has(id) ? 'run' : 'idle'}`];
    sprite(img, x, feet - bob, h, first ? 1 : -1);
    ctx.restore();
  });
}

function filmLook() {
  ctx.save();
  const g = ctx.createRadialGradient(VW / 2, VH / 2, 0.35 * VH, VW / 2, VH / 2, 0.65 * VW);
  g.addColorStop(0, 'rgba(0,0,0,0)');
  g.addColorStop(1, 'rgba(0,0,0,.55)');
  ctx.fillStyle = g;
  ctx.fillRect(0, 0, VW, VH);
  ctx.fillStyle = '#000';
  ctx.fillRect(0, 0, VW, 0.07 * VH);
  ctx.fillRect(0, VH - 0.0385 * VH, VW, 0.0385 * VH);
  ctx.restore();
}

// A caption line's font and size, and the lines it is set in so it fits `room` units across: as it is, else
// broken at the space nearest its middle, else (still too wide) made smaller; with each line's width.
const YI_SIZE = 13, EN_SIZE = 8.5, YI_GAP = 14, EN_GAP = 10;
const enFont = (size) => `500 ${size}px Georgia, serif`;
function fitLine(s, size, fontOf, room) {
  const width = (t, k) => { ctx.font = fontOf(t, k); return ctx.measureText(t).width; };
  const whole = width(s, size);
  if (whole <= room) return { lines: [s], size, widths: [whole] };
  const spaces = [...s.matchAll(/ /g)].map((m) => m.index);
  let lines = [s];
  if (spaces.length) {
    const cut = spaces.reduce((a, b) => (Math.abs(b - s.length / 2) < Math.abs(a - s.length / 2) ? b : a));
    lines = [s.slice(0, cut), s.slice(cut + 1)];
  }
  const widths = lines.map((l) => width(l, size)), widest = Math.max(...widths);
  if (widest <= room) return { lines, size, widths };
  const small = (size * room) / widest;
  return { lines, size: small, widths: lines.map((l) => width(l, small)) };
}

// The caption's block: its Yiddish and English lines fitted to the window, each with its y, centred on y,
// and the widest line's width.
function captionBlock(cap, y, room = 0.92 * VW) {
  const yi = fitLine(cap.yi, YI_SIZE, (t, k) => fontFor(t, k), room);
  const en = fitLine(cap.en, EN_SIZE, (t, k) => enFont(k), room);
  const rows = [...yi.lines.map((t) => ({ t, yi: true, size: yi.size, gap: YI_GAP * yi.size / YI_SIZE })),
    ...en.lines.map((t) => ({ t, yi: false, size: en.size, gap: EN_GAP * en.size / EN_SIZE }))];
  const height = rows.reduce((h, r) => h + r.gap, 0);
  let at = y + 7 - height / 2;
  for (const r of rows) { r.y = at + r.gap / 2; at += r.gap; }
  return { rows, height, wide: Math.max(...yi.widths, ...en.widths) };
}

// Draws the captions shown at c; returns the widest line's width (for tests: it must fit the window).
function captions(c, list) {
  let widest = 0;
  for (const cap of list) {
    const y = c >= CAPTIONS_UP ? 0.12 * VH : 0.8 * VH;
    const { rows, height, wide } = captionBlock(cap, y);
    ctx.save();
    ctx.globalAlpha = Math.max(0, captionAlpha(cap, c));
    // A soft dark pad under the lines, so they read over any part of a painting.
    widest = Math.max(widest, wide);
    ctx.fillStyle = 'rgba(8,6,14,.42)';
    ctx.beginPath();
    ctx.roundRect(VW / 2 - wide / 2 - 8, y + 7 - height / 2 - 3, wide + 16, height + 6, 7);
    ctx.fill();
    for (const r of rows) {
      if (r.yi) { txt(r.t, VW / 2, r.y, r.size, '#ffe9a8', 'center', { ow: 3, oc: 'rgba(0,0,0,.85)' }); continue; }
      ctx.font = enFont(r.size);
      ctx.textAlign = 'center';
      ctx.textBaseline = 'middle';
      ctx.lineWidth = 2.5;
      ctx.lineJoin = 'round';
      ctx.strokeStyle = 'rgba(0,0,0,.85)';
      ctx.strokeText(r.t, VW / 2, r.y);
      ctx.fillStyle = '#fff';
      ctx.fillText(r.t, VW / 2, r.y);
    }
    ctx.restore();
  }
  return widest;
}

function skipButton() {
  box(6, 6, 62, 14, 7, 'rgba(0,0,0,.6)', 'rgba(255,226,122,.8)', 1);
  txt('Skip ⏭ · ווייטער', 37, 13, 7, '#fff', 'center', { outline: false });
  hit(2, 2, 70, 22, end);
  if (sceneT >= SKIP_AFTER && (pressed('A') || pressed('start') || pressed('mB'))) end();
}

// For tests: jumps the clock to t, holds it still when hold is set, and stops the score.
export function famIntroAt(t, hold) {
  FILM.clock = Number(t) || 0;
  FILM.held = !!hold;
  FILM.started = true;
  stopScore();
}

export const famIntroScene = {
  enter() {
    stopMusic();
    stopTrack(0.3);
    Object.assign(FILM, { clock: 0, wait: 0, held: false, done: false, src: null, gain: null, started: false, shown: null });
    for (const name of PICTURES) picture(name);
    loadScore();
  },
  draw(dt) {
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, VW, VH);
    FILM.wait += dt;
    if (!firstFourReady() && FILM.wait < WAIT_MAX) {
      txt('...', VW / 2, VH / 2, 12, '#ffe27a', 'center');
      return;
    }
    if (score.buffer && FILM.clock < 1 && !FILM.started) startScore();
    const mayRun = FILM.clock > 0.4 || score.failed || FILM.wait > WAIT_MAX || !!score.buffer;
    if (!FILM.held && mayRun) FILM.clock += dt;
    const c = FILM.clock;
    const shots = shotsAt(c), caps = captionsAt(c);
    shots.forEach((s) => drawShot(s, c));
    veil(c);
    walkIn(c);
    filmLook();
    const captionWidth = captions(c, caps);
    FILM.shown = { clock: c, pictures: shots.map((s) => s.pic), captions: caps.map((k) => k.en), captionWidth, width: VW };
    skipButton();
    if (c >= FILM_END) end();
  },
};

// Whether every picture of the film has loaded.
export const filmReady = () => PICTURES.every((n) => drawable(picture(n)));
