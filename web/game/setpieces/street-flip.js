// The turn-around box ("F"): bumped from below, the whole picture turns like a card and the player stands
// across the family's street in front of the school (room `yeshiva415`); the box there turns back. The box
// stays a turn-around box and can be used again.
import { LV, P, ENTS, BUMPS, game, cam, setLV, setENTS, setFX, setPOPS, setBUMPS } from '../state.js';
import { ctx, VW, VH, W, H } from '../core/canvas.js';
import { mk, clamp } from '../core/util.js';
import { realLayer } from '../core/pictures.js';
import { buildRoom } from '../world/build.js';
import { PLUGS, plug } from '../world/plugs.js';
import { sfx } from '../actors/sound.js';
import { GH } from '../core/debug.js';
import { bumpLift } from '../render/tiles.js';
import { streetPiece } from './registry.js';
import { hidePrompts } from './prompts.js';
import { FLOOR, camLowest, camMaxX, standAt } from './street-moves.js';

export const SCHOOL = 'yeshiva415';
const TURN = 1.25;      // seconds of the whole turn
const SWITCH = 0.6;     // the moment the sides switch
const SIDE_OFF = 22;    // the player stands this far left of the school door

const refused = () => game.flip || game.pipe || game.door || !P || P.dead || P.flag;

// The head-bump handler of an "F" box at column x, row y: refused without a sound while anything is under way.
export function flipBox(x, y) {
  if (refused()) return;
  BUMPS.push({ x, y, t: 0 });
  sfx('whoosh');
  P.vx = 0;
  game.flip = { t: 0, fromX: x, switched: false, snapA: null, snapB: null };
}

// Into the school's street: the level stashed with the box's column, the street from the room cache (as it
// was left) or built fresh, the player just left of the school door.
function toSchool(col) {
  game.stash = { LV, ENTS, flipX: col };
  const cached = game.roomCache[SCHOOL];
  if (cached) {
    setLV(cached.LV);
    setENTS(cached.ENTS);
  } else {
    setLV(buildRoom(SCHOOL));
    setENTS([]);
    for (const d of LV.defs) plug('spawnEnt', d);
    for (const s of LV.signs) plug('spawnEnt', { type: 'sign', ...s });
    plug('hangCoins');
  }
  standAt(LV.def.door.x0 - SIDE_OFF, FLOOR, 1);
  cam.x = clamp(P.x + P.w / 2 - 0.42 * VW + 30, 0, camMaxX());
  cam.y = camLowest();
  game.banner = { yi: LV.def.yi, en: LV.def.en, t: 0 };
}

// Back to the family's street: the school's street cached, the stashed level back, the player under its box.
function toStreet() {
  game.roomCache[SCHOOL] = { LV, ENTS };
  const { LV: outer, ENTS: ents, flipX } = game.stash;
  game.stash = null;
  setLV(outer);
  setENTS(ents);
  standAt(16 * flipX + 8, FLOOR, 1);
  cam.x = clamp(P.x + P.w / 2 - 0.42 * VW, 0, camMaxX());
  cam.y = camLowest();
  hidePrompts();
}

function switchSides() {
  setFX([]); setPOPS([]); setBUMPS([]);
  if (!LV.room) toSchool(game.flip.fromX);
  else if (LV.room === SCHOOL && game.stash && game.stash.flipX != null) toStreet();
}

// Runs alone while the street turns.
export function flipStep(dt) {
  const f = game.flip;
  if (!f) return false;
  f.t += dt;
  if (f.t >= SWITCH && !f.switched) {
    f.switched = true;
    switchSides();
  }
  if (f.t >= TURN) game.flip = null;
  return true;
}

function snapshot() {
  const s = mk(W, H);
  s.getContext('2d').drawImage(ctx.canvas, 0, 0);
  return s;
}

// The turn, in screen space: the latest snapshot squeezed like a card turning over a dark-blue ground.
export function flipFX(c) {
  const f = game.flip;
  if (!f) return;
  if (!f.switched && !f.snapA) f.snapA = snapshot();
  if (f.switched && !f.snapB) f.snapB = snapshot();
  const snap = f.snapB || f.snapA, k = Math.min(1, f.t / TURN), a = Math.PI * k;
  const g = c.createLinearGradient(0, 0, 0, VH);
  g.addColorStop(0, '#1b2a4a'); g.addColorStop(1, '#0a0f1e');
  c.fillStyle = g; c.fillRect(0, 0, VW, VH);
  const w = VW * Math.max(0.02, Math.abs(Math.cos(a))), h = VH * (1 - 0.1 * Math.sin(a));
  const shift = (k < 0.5 ? 1 : -1) * 0.18 * (VW - w);
  const x = (VW - w) / 2 + shift, y = (VH - h) / 2;
  c.drawImage(snap, x, y, w, h);
  c.fillStyle = `rgba(0,0,0,${0.55 * (1 - Math.abs(Math.cos(a)))})`;
  c.fillRect(x, y, w, h);
}

// Two white curved arrows turning on a dark-blue panel over every "F" box in view; a box in view on the
// family's street starts the school's façade loading, so the turn finds it there.
export function drawFlipBoxes(c) {
  const x0 = Math.max(0, Math.floor(cam.x / 16)), x1 = Math.min(LV.w - 1, Math.ceil((cam.x + VW) / 16));
  let seen = false;
  for (let y = 0; y < LV.h; y++) {
    for (let x = x0; x <= x1; x++) if (LV.g[y][x] === 'F') { drawFlipBox(c, x, y); seen = true; }
  }
  const school = globalThis.GH_ROOMS && globalThis.GH_ROOMS[SCHOOL];
  if (seen && !LV.room && school && school.street) realLayer(school.street.img);
}

function drawFlipBox(c, x, y) {
  const b = BUMPS.find((q) => q.x === x && q.y === y);
  const left = 16 * x, top = 16 * y - (b ? bumpLift(b) : 0), t = LV.t;
  const pulse = 0.5 + 0.5 * Math.sin(3 * t + x);
  c.fillStyle = `rgba(20,50,110,${0.78 + 0.15 * pulse})`;
  c.strokeStyle = '#9cd0ff'; c.lineWidth = 1;
  c.beginPath(); c.roundRect(left + 1, top + 1, 14, 14, 3); c.fill(); c.stroke();
  const cx = left + 8, cy = top + 8, r = 0.24 * 16, turn = 2.2 * t;
  c.strokeStyle = '#fff'; c.fillStyle = '#fff'; c.lineWidth = 1.3; c.lineCap = 'round';
  for (const start of [turn, turn + Math.PI]) {
    const end = start + 0.72 * Math.PI;
    c.beginPath(); c.arc(cx, cy, r, start, end); c.stroke();
    const hx = cx + r * Math.cos(end), hy = cy + r * Math.sin(end), tx = -Math.sin(end), ty = Math.cos(end);
    c.beginPath();
    c.moveTo(hx + 2 * tx, hy + 2 * ty);
    c.lineTo(hx - 1.6 * Math.cos(end) - 0.6 * tx, hy - 1.6 * Math.sin(end) - 0.6 * ty);
    c.lineTo(hx + 1.6 * Math.cos(end) - 0.6 * tx, hy + 1.6 * Math.sin(end) - 0.6 * ty);
    c.closePath(); c.fill();
  }
}

streetPiece({
  name: 'flip',
  takeover: flipStep,
  draw: drawFlipBoxes,
  fade: flipFX,
  busy: () => !!game.flip,
});
PLUGS.boxes.F = flipBox;
GH.flipBox = flipBox;
