// The roof ladder on the family's street ("L"): bumped from below, an aluminium ladder pops out beside the
// box and telescopes up the house front to the roof line of the street picture; climbing it hands over to
// the rooftop sukkah, and coming back the player climbs down again. The ladder stays, usable again.
import { LV, P, BUMPS, game, cam } from '../state.js';
import { VW, VH } from '../core/canvas.js';
import { realLayer } from '../core/pictures.js';
import { GH } from '../core/debug.js';
import { tile, setTile, TILE } from '../world/tiles.js';
import { PLUGS } from '../world/plugs.js';
import { sfx } from '../actors/sound.js';
import { drawable } from '../render/drawers.js';
import { REAL_BG, stripPlace } from '../render/backdrops.js';
import { enterRoof, PLACE_HOOKS } from '../places/host.js';
import { streetPiece } from './registry.js';
import { walkUp, hidePrompts } from './prompts.js';
import { streetPoints } from './street-points.js';
import { FLOOR, smooth, easeInOut, camLowest, centreX, easeCamera, standAt, climbAt } from './street-moves.js';

const POP = 0.35, POP_END = 0.45, GROW = 2.4, KICK_EVERY = 12;
const CLIMB_UP = 46, CLIMB_DOWN = 60, NEAR = 12;
const DARK_IN = 0.6, ROOF_AT = 0.7, CLEAR = 0.5, DOWN_AFTER = 0.4;
const NO_PICTURE_ROW = 3;

// The world y of the house's roof line: where the street picture shows it, else row 3.
export function roofLine(L = LV) {
  const e = REAL_BG['1-1'], img = realLayer(e.street), pts = streetPoints('strips');
  const lark = pts && pts['1-1'];
  if (L.key !== '1-1' || !drawable(img) || !lark) return NO_PICTURE_ROW * TILE;
  const H = stripPlace(img, e, L, cam, VW, VH).h;
  return FLOOR + 1 - H * ((lark.ground - lark.roofY) / lark.height);
}

const refused = () => game.ladder || game.flip || game.door || game.pipe || !P || P.dead || P.flag;

// The head-bump handler of the "L" box at column x, row y.
export function ladderBox(x, y) {
  if (refused()) { sfx('bump'); return; }
  setTile(x, y, 'U');
  BUMPS.push({ x, y, t: 0 });
  sfx('appear');
  const col = tile(x + 1, y) === '.' ? x + 1 : x - 1;
  P.vx = 0;
  game.ladder = { phase: 'pop', t: 0, bx: x, by: y, lx: TILE * col + 8, top: roofLine(), len: 0, rung: 0, went: false };
}

const boxHeight = (g) => FLOOR - TILE * g.by;

// Runs alone while the ladder is not ready.
export function ladderStep(dt) {
  const g = game.ladder;
  if (!g || g.phase === 'ready') return false;
  g.t += dt;
  const full = FLOOR - g.top;
  if (g.phase === 'pop') {
    g.len = boxHeight(g) * smooth(g.t / POP);
    if (g.t >= POP_END) { Object.assign(g, { phase: 'grow', t: 0 }); sfx('vine'); }
  } else if (g.phase === 'grow') {
    const k = Math.min(1, g.t / GROW);
    g.len = boxHeight(g) + (full - boxHeight(g)) * easeInOut(k);
    const rung = Math.floor(g.len / KICK_EVERY);
    if (rung !== g.rung) { g.rung = rung; sfx('kick'); }
    if (k >= 1) {
      Object.assign(g, { phase: 'ready', t: 0, len: full });
      cam.shake = 0.15;
      sfx('oneup');
      game.banner = { yi: 'קלעטער ארויף אויפן דאך!', en: 'Climb up to the roof!', t: 0 };
    }
  } else if (g.phase === 'climb') {
    const feet = Math.max(g.top, P.y + P.h - CLIMB_UP * dt);
    climbAt(g.lx, feet, g.t);
    if (feet <= g.top) { Object.assign(g, { phase: 'top', t: 0 }); sfx('door'); }
  } else if (g.phase === 'top') {
    if (g.t >= ROOF_AT && !g.went) { g.went = true; enterRoof(); }
  } else if (g.phase === 'down') {
    if (g.t >= DOWN_AFTER) {
      const feet = Math.min(FLOOR, P.y + P.h + CLIMB_DOWN * dt);
      climbAt(g.lx, feet, g.t);
      if (feet >= FLOOR) { standAt(g.lx, FLOOR, 1); Object.assign(g, { phase: 'ready', t: 0 }); }
    }
  }
  if (g.phase !== 'ready') easeCamera(g.lx - VW / 2, camLowest(), 4, dt);
  return true;
}

// The walk-up prompt at the ready ladder.
export function ladderCheck() {
  const g = game.ladder;
  if (!g || g.phase !== 'ready' || LV.room) return;
  if (walkUp('climb', g.lx, FLOOR - P.h - 12, Math.abs(centreX() - g.lx) <= NEAR)) climbLadder();
}

// Starts climbing the ready ladder from the floor.
export function climbLadder() {
  const g = game.ladder;
  if (!g || g.phase !== 'ready') return;
  sfx('jump');
  hidePrompts();
  Object.assign(g, { phase: 'climb', t: 0, went: false });
  climbAt(g.lx, P.y + P.h, 0);
}

// Back from the roof: the player at the top of the ladder, about to climb down.
function backFromRoof() {
  const g = game.ladder;
  if (!g) return;
  Object.assign(g, { phase: 'down', t: 0 });
  P.hidden = false;
  climbAt(g.lx, g.top, 0);
}

// The aluminium ladder in world space.
export function drawLadder338(c) {
  const g = game.ladder;
  if (!g || LV.room || g.len <= 0) return;
  const x = g.lx, tip = FLOOR - g.len, half = 4.5;
  c.fillStyle = 'rgba(0,0,0,.18)';
  c.fillRect(x - half + 1.6, tip, 2 * half + 1.8, g.len);
  for (let y = FLOOR - 5; y > tip + 1; y -= 5.5) {
    c.fillStyle = '#9aa3ab'; c.fillRect(x - half, y - 0.8, 2 * half, 1.6);
    c.fillStyle = '#e6eaee'; c.fillRect(x - half, y - 0.8, 2 * half, 0.5);
  }
  for (const rx of [x - half, x + half]) {
    const m = c.createLinearGradient(rx - 0.9, 0, rx + 0.9, 0);
    m.addColorStop(0, '#6f7880'); m.addColorStop(0.5, '#f2f5f8'); m.addColorStop(1, '#8a939b');
    c.fillStyle = m; c.fillRect(rx - 0.9, tip, 1.8, g.len);
    c.fillStyle = '#2a2a2e'; c.fillRect(rx - 1.3, FLOOR - 1.5, 2.6, 1.5);
  }
  if (g.phase === 'pop' || g.phase === 'grow') {
    c.fillStyle = Math.floor(LV.t * 10) % 2 ? '#fff6c0' : '#ffb030';
    c.beginPath(); c.roundRect(x - half - 1, tip - 2, 2 * half + 2, 3, 1.5); c.fill();
  }
}

// The screen darkening on the way up and clearing on the way back.
export function ladderFade(c) {
  const g = game.ladder;
  if (!g) return;
  let a = 0;
  if (g.phase === 'top') a = Math.min(1, g.t / DARK_IN);
  else if (g.phase === 'down') a = Math.max(0, 1 - g.t / CLEAR);
  if (a <= 0) return;
  c.fillStyle = `rgba(8,10,20,${a})`;
  c.fillRect(0, 0, VW, VH);
}

streetPiece({
  name: 'ladder',
  takeover: ladderStep,
  check: ladderCheck,
  draw: drawLadder338,
  fade: ladderFade,
  busy: () => !!game.ladder && game.ladder.phase !== 'ready',
});
PLUGS.boxes.L = ladderBox;
PLACE_HOOKS.roof.back = backFromRoof;
PLACE_HOOKS.roof.enter = hidePrompts;
Object.assign(GH, { ladderBox, climbLadder, roofLine: () => roofLine() });
