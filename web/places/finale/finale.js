// The closing film after the castle: one full-window 2D canvas drawn as a pure function of the film clock
// (the map flight or the hills, Jerusalem and the storm, the House coming down, the gate, the night with the
// great Menorah), its sound cues, the music rules, the skip button and the end card. Entry openFinale(o);
// also closeFinale() and isOpen(). The host passes the options record (audio, the family, callbacks).
import { T, FLIGHT_OFFSET, G, filmOf, realOf } from './clock.js';
import { createFilmSound } from './sound.js';
import { loadPictures, lightSprites, flagPicture } from './pictures.js';
import { composeCloud } from './family.js';
import { drawHills, drawFlight } from './opening.js';
import { drawCity } from './city.js';
import { drawCloseUp, drawGate } from './house.js';
import { drawNight, nightCovers } from './night.js';
import { ui } from './card.js';
import { filmOverlay } from './view.js';
import * as fly from './fly.js';

export { prefetch } from './fly.js';
import * as heaven from './heaven.js';

const FLY_WAIT_MS = 9000, AUTO_END = 2.5, CARD_FADE = 1.95, MUSIC_GRACE = 2;
// Where WebGL runs on the processor the 2D canvas has no graphics card either: the film's canvas then has
// this share of the window's pixels each way, and the page scales it up.
const SOFT_FILM_SCALE = 0.75;
const SHOFAR = [{ from: 22.2, to: 24.2, dur: 3.2, great: false }, { from: 26.0, to: 28.0, dur: 5.6, great: true }];

// Sound cues on film time (after time 0 shifted by the flight offset); `music` ones are the film's own
// music, which goes through the music gain: silent while a recorded song carries the music (see followMusic).
const chord = (notes, beats, level, bright) => ({ name: 'chord', music: true, opts: { notes, dur: beats * G, level, bright } });
const CUES = [
  { t: 0, fixed: true, sounds: (off) => [{ name: 'wind', music: true, opts: { dur: (22 + off) * 1.6 * G } }, chord([50, 57, 62, 66], 12 * 1.6, 0.22, false)] },
  { t: 11.5, sounds: () => [chord([47, 54, 59, 62, 66], 11 * 1.6, 0.22, false)] },
  { t: T.storm0, stop: true, sounds: () => [{ name: 'rumble', opts: { dur: 7 * 1.6 * 1.6 } }] },
  { t: T.storm0 + 0.4 / (2.56 * G), sounds: () => [{ name: 'thunder', opts: { near: 0.1, pan: -0.5 } }] },
  ...[[18.9, 0.2, 0.6], [20.05, 0.55, -0.3], [21.6, 0.65, 0.4], [23.13, 0.9, -0.1]]
    .map(([t, near, pan]) => ({ t, sounds: () => [{ name: 'thunder', opts: { near, pan } }] })),
  { t: T.crack0, sounds: () => [{ name: 'crackle' }] },
  { t: T.pillar0, sounds: () => [{ name: 'roar', opts: { dur: 4.2 * 1.6 * 1.6 } }] },
  { t: T.impact, sounds: () => [{ name: 'boom' }, { name: 'thunder', opts: { near: 1, pan: 0 } }] },
  { t: 26.0, sounds: () => [{ name: 'thunder', opts: { near: 0.15, pan: 0.7 } }] },
  // The calm: the film's own music comes back under the storm's last thunder, so no moment is silent.
  { t: T.calm0, sounds: () => [chord([45, 52, 57, 61, 64], 12 * 1.6, 0.2, false)] },
  { t: T.desc0, sounds: () => [chord([50, 57, 62, 66, 69, 74], 9 * 1.6, 0.24, true)] },
  { t: T.calm1, back: true, sounds: () => [] },
  { t: T.land, sounds: () => [{ name: 'chime' }] },
  { t: T.glide0, sounds: () => [chord([55, 62, 67, 71, 74, 79], 14 + 3.6 * 0.6, 0.24, true)] },
  { t: T.END_T, sounds: () => [chord([50, 57, 62, 66, 69], 16, 0.2, true)] },
  { t: T.arch0 + 1.5, sounds: () => [chord([55, 62, 67, 71, 74], 14, 0.18, true)] },
];
// While the end card shows, a soft chord every CARD_CHORD real seconds keeps it from falling silent.
const CARD_CHORD = 11;
const cardChord = () => chord([50, 57, 62, 66, 69], 14 / G, 0.15, false);
// The film's own music stops at the storm and fades back in over MUSIC_BACK real seconds from the calm.
const MUSIC_BACK = 3;

let film = null; // the open film

export const isOpen = () => !!film;

// What a test may read: the clocks, the phase of the film, its sounds.
export function status() {
  if (!film) return { open: false, flightReady: fly.isReady() };
  const { F, offset, phase, flight, sound, cardShown, music, layers, pillar } = film;
  return { open: true, flightReady: fly.isReady(), view: fly.viewProgress(), F, t: F - offset, offset, phase, flight, cardShown, layers, pillar, deferring: music.carried, musicGain: music.gain,
    ringing: music.rings.filter(([a, b]) => a <= film.real && film.real < b).length, sounds: sound.log.map((s) => s.name) };
}

function isMobile() {
  return /Mobi|Android|iPhone|iPad/i.test(navigator.userAgent) || (navigator.maxTouchPoints > 0 && innerWidth < 1100);
}

function loadFont() {
  try {
    const face = new FontFace('Frank Ruhl Libre', 'url(fonts/frankruhl-hebrew-700.woff2)', { weight: '700', unicodeRange: 'U+0590-05FF' });
    document.fonts.add(face);
    return Promise.all([face.load(), document.fonts.load('40px "Suez One"', 'א')]).catch(() => {});
  } catch (e) { return Promise.resolve(); }
}

// Holds the picture at film clock F (for looking at one moment: no clock, no cues); null lets it run on.
export function hold(F) {
  if (!film) return;
  film.held = F == null ? null : +F;
  if (film.held != null) { film.F = film.held; film.real = realOf(film.F, film.offset); }
}

// The cost of n frames from film clock F on (each drawn and flushed), in milliseconds: the benchmark's measure.
export function timeFrames(F, n) {
  if (!film || !film.pics) return [];
  const costs = [];
  for (let i = 0; i < n; i++) {
    film.held = film.F = F + i / 60;
    const t0 = performance.now();
    draw(film);
    film.ctx.getImageData(0, 0, 1, 1);
    costs.push(performance.now() - t0);
  }
  return costs;
}

export function closeFinale() {
  if (!film) return;
  const f = film;
  film = null;
  cancelAnimationFrame(f.raf);
  f.sound.close();
  removeEventListener('keydown', f.onKey, true);
  removeEventListener('resize', f.onResize);
  f.ui.remove();
}

// Opens the film (closing an open one first); loads everything, then plays. See the host for o's fields.
export async function openFinale(o = {}) {
  closeFinale();
  const mobile = isMobile();
  const f = film = {
    o, mobile, F: 0, real: 0, offset: 0, flight: false, phase: 'loading', raf: 0, last: 0, fired: new Set(),
    shofar: 0, cardShown: false, cardAt: 0, endAt: null,
    music: freshMusic(o),
    sound: createFilmSound(o.audioCtx, o.out, o.muted),
  };
  f.ui = ui({
    onSkip: () => skip(f), onReplay: () => replay(f), onContinue: () => finish(f, 'continue'),
    onTotals: () => finish(f, 'totals'), onStartTap: () => startTap(f), totals: !!o.famTotals,
  });
  f.cv = f.ui.canvas;
  f.ctx = f.cv.getContext('2d', { alpha: false });
  f.onResize = () => size(f);
  addEventListener('resize', f.onResize);
  f.onKey = (e) => onKey(f, e);
  addEventListener('keydown', f.onKey, true);
  f.soft = !!heaven.init('assets/real/').soft;
  size(f);

  const [pics, , flight] = await Promise.all([loadPictures(o.chars, o.facesVersion || 1), loadFont(), fly.waitReady(FLY_WAIT_MS)]);
  if (film !== f) return; // closed while loading
  f.pics = pics;
  f.sprites = lightSprites();
  f.flagPic = flagPicture();
  f.groups = { front: composeCloud(pics.cloud, pics.members, 'front'), back: composeCloud(pics.cloud, pics.members, 'back') };
  f.flight = !!flight;
  f.offset = f.flight ? FLIGHT_OFFSET : 0;
  startAt(f, Math.max(0, +o.t || 0));
  f.ui.loaded();
  if (o.tapToStart) { f.phase = 'tap'; f.ui.showStartTap(true); draw(f); } else f.phase = 'playing';
  f.last = performance.now();
  f.raf = requestAnimationFrame((now) => frame(f, now));
}

function size(f) {
  const dpr = Math.min(devicePixelRatio || 1, f.mobile ? 1.5 : 2) * (f.soft ? SOFT_FILM_SCALE : 1);
  f.dpr = dpr;
  f.cv.width = Math.round(innerWidth * dpr);
  f.cv.height = Math.round(innerHeight * dpr);
}

// Puts the film at film clock F: the real clock follows, and every cue before it counts as passed.
function startAt(f, F) {
  f.held = null;
  f.real = realOf(F, f.offset);
  f.F = filmOf(f.real, f.offset);
  f.fired = new Set();
  CUES.forEach((c, i) => { if (cueTime(f, c) < F) f.fired.add(i); });
  f.music.gain = null;
  followMusic(f, 0, 0.01);
  if (F >= T.calm1 + f.offset && f.music.defer && f.o.onMusicRestart) call(f.o.onMusicRestart);
}

// The music record: whether recorded songs may carry the music (defer), whether one does now (carried:
// one has played within the last MUSIC_GRACE seconds), and the music gain's target.
function freshMusic(o) {
  return { defer: !!o.ownerMusic, silent: 0, carried: !!o.ownerMusic, gain: null, cardChordAt: -Infinity, rings: [] };
}

const cueTime = (f, c) => (c.fixed ? c.t : c.t + f.offset);

function call(fn, ...args) {
  try { return fn && fn(...args); } catch (e) { console.error('finale: host callback', e); return undefined; }
}

// The film's own music (chords, wind) is heard exactly when no recorded song is: it is muted from the
// storm to the calm, and while a song plays (or played within MUSIC_GRACE s, so a song's short gap or a
// slow start does not let it through); it fades back when the song has stopped, so the film is never silent.
function followMusic(f, dt, fade) {
  const m = f.music;
  if (m.defer) {
    const pos = call(f.o.musicPos);
    m.silent = pos != null ? 0 : m.silent + dt;
    m.carried = m.silent < MUSIC_GRACE;
  }
  const storm = f.F >= T.storm0 + f.offset && f.F < T.calm0 + f.offset;
  const gain = storm || m.carried ? 0 : 1;
  if (gain === m.gain) return;
  m.gain = gain;
  const back = f.F < T.calm1 + f.offset; // coming back after the storm
  f.sound.setMusic(gain, fade != null ? fade : gain ? (back ? MUSIC_BACK : 1) : 1.6);
}

// Starts one sound of a cue; the film's own music is also kept in `rings` (real clock spans), so a test can
// tell whether some of it is ringing at a moment.
function playSound(f, s) {
  const opts = s.opts || {};
  if (s.music) f.music.rings.push([f.real, f.real + (opts.dur || 0)]);
  f.sound.play(s.name, opts, f.F);
}

function fireCues(f) {
  CUES.forEach((c, i) => {
    if (f.fired.has(i) || f.F < cueTime(f, c)) return;
    f.fired.add(i);
    try {
      if (c.stop) call(f.o.onMusicStop);
      if (c.back && f.music.defer) call(f.o.onMusicRestart);
      for (const s of c.sounds(f.offset)) playSound(f, s);
    } catch (e) { console.error('finale: cue', e); }
  });
}

// The two shofar blasts follow the outro song's play position, or the real clock / G + 4 without it.
function shofar(f) {
  if (f.shofar >= SHOFAR.length) return;
  const song = f.music.defer ? call(f.o.songPos) : null;
  const p = song != null ? song : f.real / G + 4;
  const b = SHOFAR[f.shofar];
  if (p >= b.from && p < b.to) { f.shofar++; f.sound.play('shofar', { dur: b.dur, great: b.great }, f.F); } else if (p >= b.to) f.shofar++;
}

function frame(f, now) {
  if (film !== f) return;
  f.raf = requestAnimationFrame((n) => frame(f, n));
  const dt = Math.min(0.05, Math.max(0, (now - f.last) / 1000));
  f.last = now;
  try {
    if (f.held != null) f.F = f.held; else advance(f, dt);
    if (film === f) draw(f);
  } catch (e) { console.error('finale: frame', e); }
}

// One step of dt real seconds: the clocks, the music rules, the cues, the shofar and the end.
function advance(f, dt) {
  if (f.phase !== 'playing' && f.phase !== 'card') return;
  f.real += dt;
  f.F = filmOf(f.real, f.offset);
  followMusic(f, dt);
  fireCues(f);
  shofar(f);
  if (f.cardShown && f.real - f.music.cardChordAt >= CARD_CHORD) {
    f.music.cardChordAt = f.real;
    playSound(f, cardChord());
  }
  if (f.F < T.end + f.offset) return;
  f.ui.showSkip(false);
  if (f.o.autoEnd) {
    if (f.endAt == null) f.endAt = f.F;
    if (f.F - f.endAt >= AUTO_END) finish(f, f.o.famTotals ? 'totals' : 'continue');
  } else if (!f.cardShown) { f.cardShown = true; f.phase = 'card'; f.ui.showCard(CARD_FADE); }
}

// Runs the held film on to film clock F, in frame-sized steps, and holds it there.
export function stepTo(F) {
  const f = film;
  if (!f) return;
  f.held = null;
  while (film === f && f.F < F) advance(f, 0.05);
  if (film === f) f.held = f.F;
}

// Runs the held film on by `seconds` of real clock at once, in frame-sized steps, and holds it there (tests
// step the clock rather than wait for the page's frames).
export function step(seconds) {
  const f = film;
  if (!f) return;
  f.held = null;
  for (let left = seconds; left > 1e-9 && film === f; left -= 0.05) advance(f, Math.min(0.05, left));
  if (film === f) f.held = f.F;
}

// The picture at film clock F (held 8 s past the end).
function draw(f) {
  const { ctx, cv } = f;
  const W = cv.width, H = cv.height;
  const F = Math.min(f.F, T.end + f.offset + 8), t = F - f.offset;
  const S = { ctx, W, H, dpr: f.dpr, mobile: f.mobile, pics: f.pics, groups: f.groups, sprites: f.sprites,
    flagPic: f.flagPic, flight: f.flight, fly, layers: [] };
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalAlpha = 1;
  ctx.globalCompositeOperation = 'source-over';
  ctx.fillStyle = '#000';
  ctx.fillRect(0, 0, W, H);
  if (f.flight && F < 45) drawFlight(S, F); else if (!f.flight && t < 17) drawHills(S, t);
  if (f.cardShown) S.layers.push('card');
  // Once the night's picture covers the screen, the scenes under it are not drawn.
  if (!nightCovers(S, t)) {
    drawCloseUp(S, t);
    drawCity(S, t);
    drawGate(S, t);
  }
  drawNight(S, t);
  overlays(f, S, F);
  f.layers = S.layers;
  f.pillar = S.pillar || null;
}

// The rim and grain over everything, and the fade in from black.
function overlays(f, S, F) {
  const { ctx, W, H } = S;
  if (!f.overlay || f.overlay.W !== W || f.overlay.H !== H) f.overlay = filmOverlay(W, H, !f.mobile);
  f.overlay.draw(ctx);
  const black = 1 - F / 1.2;
  if (black > 0) { ctx.globalAlpha = black; ctx.fillStyle = '#000'; ctx.fillRect(0, 0, W, H); ctx.globalAlpha = 1; }
}

function startTap(f) {
  if (f.phase !== 'tap') return;
  f.ui.showStartTap(false);
  try { if (f.o.audioCtx && f.o.audioCtx.state === 'suspended') f.o.audioCtx.resume(); } catch { /* stays silent */ }
  f.phase = 'playing';
  f.last = performance.now();
}

// Jumps to just before the golden flash into the night (only from before it).
function skip(f) {
  if (f.phase !== 'playing' || f.cardShown) return;
  const to = T.SKIP_T + f.offset;
  if (f.F >= to) return;
  f.sound.stopAll();
  startAt(f, to);
  f.sound.play('chord', { notes: [55, 62, 67, 71, 74], dur: 8, level: 0.2, bright: true }, f.F);
}

function replay(f) {
  f.sound.stopAll();
  call(f.o.onReplay);
  f.music = freshMusic(f.o);
  f.shofar = 0;
  f.cardShown = false;
  f.endAt = null;
  f.ui.hideCard();
  f.ui.showSkip(true);
  startAt(f, 0);
  f.phase = 'playing';
}

function finish(f, why) {
  if (film !== f) return;
  closeFinale();
  call(f.o.onEnd, why);
}

function onKey(f, e) {
  const k = e.key;
  // Before the start any key starts the film (modifier keys alone do not).
  if (f.phase === 'tap') {
    if (['Shift', 'Control', 'Alt', 'Meta'].includes(k)) return;
    e.preventDefault();
    e.stopPropagation();
    startTap(f);
    return;
  }
  const moves = { ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1 };
  if (f.cardShown && k in moves) {
    e.preventDefault();
    e.stopPropagation();
    f.ui.moveChoice(moves[k]);
    return;
  }
  if (!['Enter', ' ', 'Escape', 'Spacebar', 'Esc'].includes(k)) return;
  e.preventDefault();
  e.stopPropagation();
  if (f.cardShown) {
    if (k === 'Enter') choose(f, f.ui.chosenId());
    else if (k === ' ' || k === 'Spacebar') replay(f);
    else finish(f, 'continue');
    return;
  }
  skip(f);
}

// Enter on the end card takes the highlighted button.
function choose(f, id) {
  if (id === 'finale-replay') replay(f);
  else if (id === 'finale-totals') finish(f, 'totals');
  else finish(f, 'continue');
}
