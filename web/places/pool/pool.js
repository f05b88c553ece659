// The pool yard behind the family's house in Florida, on its own full-window 2D canvas: the drone flight
// over the house (mode 'drone') or the garden path round it (mode 'gate'), then the yard with its deck,
// glass-walled pool, the small children in swim rings and the big gold coin. Icons only, no words.
// Entries: openPool(opts) with the host's options record plus mode, close(), isOpen(), and poolState()
// (the open visit's live state, for tests).
import { FLIGHT, GARDEN, YARD, H, applyPoints, SWIMMERS } from './layout.js';
import { makePoolInput } from './input.js';
import { makePoolSound } from './sound.js';
import { makePictures, loadPoints, travertine } from './pictures.js';
import { makeFx } from './fx.js';
import { flightStep, drawFlight } from './flight.js';
import { startGarden, gardenStep, drawGarden } from './garden.js';
import { startYard, yardStep } from './yard.js';
import { drawYard } from './yard-draw.js';
import { makeOverlay, overlayButton, releaseAll } from '../room3d.js';

export { FLIGHT, GARDEN, YARD };

const DT_MAX = 0.05, FADE_IN = 0.6, PAD_LEVEL = '60';
const WAY_IN = { drone: '214,236,251', gate: '16,30,14' };

let inst = null;

export const isOpen = () => !!inst;
export const poolState = () => inst;

// Opens the place. opts: audioCtx, out, muted, char, version, onExit, mode ('drone' or 'gate').
export function openPool(opts = {}) {
  if (inst) return;
  const mode = opts.mode === 'gate' ? 'gate' : 'drone';
  const version = opts.version ?? 1;
  const s = {
    opts: { ...opts, char: opts.char || 'ruver' }, mode, dead: false, t: 0, phaseT: 0, camX: 0, W: 640,
    fx: makeFx(), player: { x: 0, y: 0, vx: 0, vy: 0, face: 1, onGround: true, dist: 0 }, fade: null, gelt: 0,
  };
  inst = s;
  try {
    const { overlay, canvas } = makeOverlay('poolyard');
    Object.assign(s, { overlay, canvas, g: canvas.getContext('2d') });
    s.travertine = travertine();
    s.pics = makePictures(version, s.opts.char, SWIMMERS.filter((id) => id !== s.opts.char));
    s.sound = makePoolSound(opts);
    s.input = makePoolInput({ target: window, surface: canvas, onLeave: () => close() });
    overlayButton(overlay, '←', 'left:12px;top:12px;font-size:22px;padding:6px 14px', () => close());
    liftPad(s);
    setPhase(s, mode === 'drone' ? 'flight' : 'garden');
    if (mode === 'drone') s.sound.hum(); else startGarden(s);
  } catch (e) {
    teardown(s);
    throw e;
  }
  loadPoints(version).then((points) => { if (!s.dead) applyPoints(points); });
  s.last = performance.now();
  s.raf = requestAnimationFrame((now) => frame(s, now));
}

// Closes at once and hands back to the host (once).
export function close() {
  const s = inst;
  if (!s) return;
  teardown(s);
  try { if (s.opts.onExit) s.opts.onExit({ gelt: s.gelt }); } catch (e) { console.error(e); }
}

// The game's on-screen pad above the place while it is open, without its menu look.
function liftPad(s) {
  const pad = document.getElementById('pad');
  if (!pad) return;
  s.pad = { el: pad, z: pad.style.zIndex, menu: pad.classList.contains('menu') };
  pad.style.zIndex = PAD_LEVEL;
  pad.classList.remove('menu');
}

function setPhase(s, phase) {
  s.phase = phase;
  s.phaseT = 0;
}

// A transition: the colour covers the screen up to its middle, `action` runs there, then it clears.
function transition(s, seconds, colour, action) {
  if (s.fade) return;
  s.fade = { t: 0, seconds, colour, action, done: false };
}

function frame(s, now) {
  if (s.dead || inst !== s) return;
  s.raf = requestAnimationFrame((n) => frame(s, n));
  const dt = Math.min(DT_MAX, Math.max(0, (now - s.last) / 1000));
  s.last = now;
  let inp = null;
  try {
    fitCanvas(s);
    inp = s.input.read();
    update(s, inp, dt);
  } catch (e) {
    console.error(e);
  }
  if (s.dead) return;
  try {
    draw(s);
  } catch (e) {
    console.error(e);
  }
}

function fitCanvas(s) {
  const ratio = Math.min(2, window.devicePixelRatio || 1);
  const w = Math.max(1, Math.round(window.innerWidth * ratio)), h = Math.max(1, Math.round(window.innerHeight * ratio));
  if (s.canvas.width !== w || s.canvas.height !== h) { s.canvas.width = w; s.canvas.height = h; s.stone = null; }
  s.unit = h / H;
  s.W = w / s.unit;
}

function update(s, inp, dt) {
  s.t += dt;
  s.phaseT += dt;
  if (inp.select && !s.fade) { close(); return; }
  if (s.fade) {
    const f = s.fade;
    f.t += dt;
    if (!f.done && f.t >= f.seconds / 2) { f.done = true; f.action(); if (s.dead) return; }
    if (f.t >= f.seconds) s.fade = null;
  }
  const busy = !!s.fade;
  if (s.phase !== 'flight') s.sound.birds(dt);
  if (s.phase === 'flight') {
    if (flightStep(s, busy ? {} : inp) && !busy) {
      transition(s, 1.0, '255,255,255', () => { s.sound.humStop(); setPhase(s, 'yard'); startYard(s, 'drone'); s.sound.hum(); });
    }
  } else if (s.phase === 'garden') {
    const r = gardenStep(s, busy ? {} : inp, dt, s.W);
    if (r === 'out') transition(s, 0.8, '0,0,0', () => close());
    if (r === 'yard') transition(s, 1.0, '11,26,16', () => { setPhase(s, 'yard'); startYard(s, 'gate'); });
  } else if (s.phase === 'yard') {
    if (yardStep(s, busy ? {} : inp, dt, s.W) === 'out') transition(s, 0.8, '0,0,0', () => close());
  }
}

function draw(s) {
  const g = s.g, W = s.W;
  g.setTransform(s.unit, 0, 0, s.unit, 0, 0);
  g.clearRect(0, 0, W, H);
  if (s.phase === 'flight') drawFlight(g, s, W);
  else if (s.phase === 'garden') drawGarden(g, s, W);
  else drawYard(g, s, W);
  if (s.t < FADE_IN) cover(g, W, WAY_IN[s.mode], 1 - s.t / FADE_IN);
  if (s.fade) {
    const f = s.fade, half = f.seconds / 2;
    cover(g, W, f.colour, f.t < half ? f.t / half : 1 - (f.t - half) / half);
  }
}

function cover(g, W, rgb, alpha) {
  g.fillStyle = `rgba(${rgb},${Math.max(0, Math.min(1, alpha))})`;
  g.fillRect(0, 0, W, H);
}

function teardown(s) {
  s.dead = true;
  if (inst === s) inst = null;
  cancelAnimationFrame(s.raf);
  releaseAll([
    () => s.input && s.input.dispose(),
    () => s.sound && s.sound.dispose(),
    () => s.pics && s.pics.release(),
    () => s.overlay && s.overlay.remove(),
    () => { if (s.pad) { s.pad.el.style.zIndex = s.pad.z; if (s.pad.menu) s.pad.el.classList.add('menu'); } },
  ]);
}
