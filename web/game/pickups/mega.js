// The MEGA form: growing into it and out of it, its timer and heavy steps, smashing tiles ahead of the
// body and under a hard landing, whole scenery pipes, and the stamp of a hard landing.
import { P, LV, ENTS, game } from '../state.js';
import { now, clamp, random } from '../core/util.js';
import { MEGA_BREAK } from '../../levels/tiles.js';
import { tile, setTile } from '../world/tiles.js';
import { shake } from '../world/camera.js';
import { MEGA_BODY, MEGA_TIME, FREEZE } from '../actors/player-consts.js';
import { fitBody } from '../actors/player-forms.js';
import { sfx, startMusic } from '../actors/sound.js';
import { debris, coinPop, puff } from '../actors/fx.js';
import { FOES } from '../actors/vocab.js';
import { plug } from '../world/plugs.js';
import { getCoin } from './coins.js';

let lastBrick = -Infinity;

function brickSound() {
  const t = now();
  if (t - lastBrick < 60) return;
  lastBrick = t;
  sfx('brick');
}

// The pipe record whose body or riser holds cell (x, y).
const inBox = (x, y, bx, by, w, h) => x >= bx && x < bx + w && y >= by && y < by + h;
export function pipeAt(x, y) {
  return (LV.pipes || []).find((p) => inBox(x, y, p.x, p.y, p.w, p.h)
    || (p.riser && inBox(x, y, p.riser.x, p.riser.y, 2, p.riser.h))) || null;
}

function smashPipe(p) {
  p.broken = true;
  brickSound();
  shake(0.25);
  const parts = [[p.x, p.y, p.w, p.h]];
  if (p.riser) parts.push([p.riser.x, p.riser.y, 2, p.riser.h]);
  for (const [bx, by, w, h] of parts) {
    for (let y = by; y < by + h; y++) {
      for (let x = bx; x < bx + w; x++) {
        if (tile(x, y) !== 'P') continue;
        setTile(x, y, '.');
        if (random() < 0.6) debris(x, y, true);
      }
    }
  }
}

// Smashes cell (x, y) when the MEGA form may: false for cells outside the grid, codes it cannot smash,
// protected cells and a pipe that leads somewhere (a room's exit, or the way into a secret room, whose big
// coin would be out of reach until the level is played again). A coin box pays its coin; any other item is
// lost.
export function megaSmash(x, y, quiet = false) {
  if (x < 0 || y < 0 || x >= LV.w || y >= LV.h) return false;
  const c = tile(x, y), key = `${x},${y}`;
  if (!MEGA_BREAK.has(c) || (LV.protect && LV.protect.has(key))) return false;
  if (c === 'P') {
    const pipe = pipeAt(x, y);
    if (pipe && (pipe.exit || pipe.to)) return false;
    if (pipe) { smashPipe(pipe); return true; }
  }
  const item = LV.items && LV.items[key];
  if (c === 'M' || ((c === '?' || c === 'H') && (!item || item === 'coin'))) {
    getCoin(x * 16 + 8, y * 16 + 8, false, x, y);
    coinPop(x, y);
  }
  setTile(x, y, '.');
  if (!quiet || random() < 0.5) debris(x, y);
  brickSound();
  shake(0.12);
  return true;
}

const colsOf = (p) => [Math.floor(p.x / 16), Math.floor((p.x + p.w - 0.01) / 16)];
const rowsOf = (p) => [Math.floor(p.y / 16), Math.floor((p.y + p.h - 0.01) / 16)];

// Smashes the cells the body is about to move into this step.
export function megaAhead(dt) {
  const p = P, dx = p.vx * dt, dy = p.vy * dt;
  const [r0, r1] = rowsOf(p), [c0, c1] = colsOf(p);
  if (dx) {
    const cx = Math.floor(dx > 0 ? (p.x + p.w + dx) / 16 : (p.x + dx) / 16);
    for (let y = r0; y <= r1; y++) megaSmash(cx, y);
  }
  if (dy < 0) {
    const cy = Math.floor((p.y + dy) / 16);
    for (let x = c0; x <= c1; x++) megaSmash(x, cy);
  }
}

// Falling hard onto cells [{x, y}]: each is smashed; true (the fall goes on) when all of them went.
export function megaLand(cells) {
  let all = true;
  for (const { x, y } of cells) if (!megaSmash(x, y)) all = false;
  return all;
}

// A hard landing: the ground shakes and the foes standing near are defeated.
export function megaStamp() {
  const p = P;
  shake(0.4);
  sfx('megastomp');
  puff(p.x, p.y + p.h - 2, 2, '#e8dcc8');
  puff(p.x + p.w, p.y + p.h - 2, 2, '#e8dcc8');
  const cx = p.x + p.w / 2, bottom = p.y + p.h;
  for (const e of ENTS.slice()) {
    if (e.active && FOES.has(e.kind) && Math.abs(e.x + e.w / 2 - cx) <= 150 && Math.abs(e.y + e.h - bottom) <= 40) {
      plug('defeat', e, 'star');
    }
  }
}

// Grows into MEGA (or restarts its time when already MEGA).
export function megaStart() {
  const p = P;
  if (p.mega > 0) { p.mega = MEGA_TIME; sfx('megagrow'); return; }
  p.crouch = false; p.pound = 0; p.poundHop = false;
  const cx = p.x + p.w / 2, bottom = p.y + p.h;
  p.mega = MEGA_TIME;
  p.w = MEGA_BODY.w; p.h = MEGA_BODY.h;
  p.x = clamp(cx - p.w / 2, 0, Math.max(0, 16 * LV.w - p.w));
  p.y = bottom - p.h;
  const [r0, r1] = rowsOf(p), [c0, c1] = colsOf(p);
  for (let y = r0; y <= r1; y++) for (let x = c0; x <= c1; x++) megaSmash(x, y, true);
  game.frozen = Math.max(game.frozen, FREEZE.megaStart);
  p.megaGrow = FREEZE.megaStart;
  p.inv = 0;
  sfx('megagrow');
  startMusic('mega');
  shake(0.3);
}

// Back to the form's size at once, centred with the bottom kept (death, the flag pole).
export function megaOff() {
  const p = P, cx = p.x + p.w / 2;
  p.mega = 0; p.megaGrow = 0;
  fitBody(p);
  p.x = cx - p.w / 2;
}

// The MEGA time running out: the body shrinks back with a short freeze and some invulnerability.
function megaEnd() {
  const p = P;
  megaOff();
  p.megaGrow = -FREEZE.megaEnd;
  game.frozen = Math.max(game.frozen, FREEZE.megaEnd);
  p.inv = 1.5;
  sfx('shrink');
  if (LV.music) startMusic(LV.music);
}

// The MEGA timer and the heavy steps of walking (one every 34 pixels).
export function megaTick(dt) {
  const p = P;
  if (!(p.mega > 0)) return;
  p.mega -= dt;
  if (p.mega <= 0) { megaEnd(); return; }
  if (p.onGround && Math.abs(p.vx) > 20) {
    p.megaWalk += Math.abs(p.vx) * dt;
    if (p.megaWalk >= 34) {
      p.megaWalk -= 34;
      sfx('megastep');
      shake(0.07);
    }
  }
}
