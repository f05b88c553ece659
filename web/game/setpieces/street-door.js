// The school door in the street across from the family's house (room `yeshiva415`): the prompt at the door,
// the double door opening on a warm lit hall, the player walking in and the hand-over to the classroom; on
// the way back the door opens again, the player steps out and it closes.
import { LV, P, game } from '../state.js';
import { GH } from '../core/debug.js';
import { clamp } from '../core/util.js';
import { sfx } from '../actors/sound.js';
import { enterClassroom, PLACE_HOOKS } from '../places/host.js';
import { streetPiece } from './registry.js';
import { walkUp, hidePrompts } from './prompts.js';
import { SCHOOL } from './street-flip.js';
import { FLOOR, centreX, walkTo } from './street-moves.js';

const NEAR = 8;          // the prompt shows this far outside the door's span
const WALK_FROM = 0.25, WALK_TO = 0.85, HIDE_AT = 1.0, IN_AT = 1.25;
const SHOW_AT = 0.15, CLOSED_AT = 0.9;

const doorOf = () => (LV && LV.room === SCHOOL ? LV.def.door : null);

// The walk-up prompt at the closed door, after the player's update.
export function doorCheck() {
  const d = doorOf();
  if (!d || game.door || game.flip) return;
  const cx = centreX(), near = cx >= d.x0 - NEAR && cx <= d.x1 + NEAR;
  if (walkUp('door', (d.x0 + d.x1) / 2, d.y0 - 10, near)) openDoor415();
}

// Opens the school door and starts the walk in.
export function openDoor415() {
  if (!doorOf() || game.door) return;
  game.door = { phase: 'open', t: 0, px: centreX() };
  sfx('door');
  hidePrompts();
}

// Runs alone while the door is opening, open or closing.
export function doorStep(dt) {
  const g = game.door;
  if (!g) return false;
  g.t += dt;
  const d = doorOf();
  if (g.phase === 'open') {
    const mid = (d.x0 + d.x1) / 2;
    if (g.t >= WALK_FROM && g.t <= WALK_TO + dt) walkTo(g.px + (mid - g.px) * clamp((g.t - WALK_FROM) / (WALK_TO - WALK_FROM), 0, 1), dt);
    else P.vx = 0;
    if (g.t >= HIDE_AT) P.hidden = true;
    if (g.t >= IN_AT) {
      g.phase = 'wait';
      g.t = 0;
      enterClassroom();
    }
  } else if (g.phase === 'close') {
    if (g.t >= SHOW_AT) P.hidden = false;
    if (g.t >= CLOSED_AT) game.door = null;
  }
  return true;
}

// Back from the classroom: the door opens again and the player steps out, facing the street.
function backFromClassroom() {
  const g = game.door;
  if (!g) return;
  Object.assign(g, { phase: 'close', t: 0 });
  Object.assign(P, { hidden: true, face: -1, vx: 0, vy: 0, y: FLOOR - P.h });
}

// How far the door stands open, 0..1.
function openness(g) {
  if (!g) return 0;
  if (g.phase === 'open') return Math.min(1, g.t / 0.7);
  if (g.phase === 'wait') return 1;
  return clamp(1 - (g.t - 0.2) / 0.6, 0, 1);
}

// The open door in world space: the lit doorway, the two grey leaves folding back, light on the pavement.
export function drawDoor415(c) {
  const d = doorOf(), k = openness(game.door);
  if (!d || k <= 0) return;
  const w = d.x1 - d.x0, h = d.y1 - d.y0;
  c.fillStyle = `rgba(255,214,140,${0.25 * k})`;
  c.beginPath(); c.moveTo(d.x0, d.y1); c.lineTo(d.x1, d.y1); c.lineTo(d.x1 + 14, d.y1 + 10); c.lineTo(d.x0 - 14, d.y1 + 10); c.closePath(); c.fill();
  const g = c.createLinearGradient(0, d.y0, 0, d.y1);
  g.addColorStop(0, '#ffe7a8'); g.addColorStop(1, '#c98a3a');
  c.fillStyle = g; c.fillRect(d.x0, d.y0, w, h);
  c.fillStyle = 'rgba(90,50,20,.45)'; c.fillRect(d.x0, d.y1 - 0.38 * h, w, 0.38 * h);
  const leaf = (w / 2) * (1 - 0.86 * k);
  c.fillStyle = '#6d7277';
  c.fillRect(d.x0, d.y0, leaf, h); c.fillRect(d.x1 - leaf, d.y0, leaf, h);
  c.fillStyle = 'rgba(255,255,255,.35)';
  c.fillRect(d.x0 + leaf - 0.6, d.y0, 0.6, h); c.fillRect(d.x1 - leaf, d.y0, 0.6, h);
}

streetPiece({
  name: 'door',
  takeover: doorStep,
  check: doorCheck,
  draw: drawDoor415,
  busy: () => !!game.door,
});
PLACE_HOOKS.classroom.back = backFromClassroom;
PLACE_HOOKS.classroom.enter = hidePrompts;
GH.openDoor415 = openDoor415;
