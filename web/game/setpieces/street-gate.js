// The side gate of the family's house in Florida (box "W"): the wrought-iron gate between two stucco pillars
// swings open on a lit garden; the player walks in with the prompt, the screen turns garden-green and hands
// over to the pool yard. Above a "W" box not yet bumped stands a small green sign.
import { LV, P, BUMPS, game } from '../state.js';
import { VW, VH } from '../core/canvas.js';
import { GH } from '../core/debug.js';
import { setTile, TILE } from '../world/tiles.js';
import { PLUGS } from '../world/plugs.js';
import { sfx } from '../actors/sound.js';
import { enterPool } from '../places/host.js';
import { streetPiece } from './registry.js';
import { walkUp, hidePrompts } from './prompts.js';
import { house, ostrelRefused } from './street-ostrel.js';
import { FLOOR, centreX, walkTo } from './street-moves.js';

const GATE_W = 26, GATE_H = 36, PILLAR_W = 8, SWING = 1.25;
const OPEN_STEP = 1.1 / 60, NEAR = 15, EASE = 6, DARK_IN = 0.55, IN_AT = 0.6;
const FLOWERS = ['#ff6f91', '#ffd23f', '#b983ff', '#ff9f43', '#f4f4f4'];

// The head-bump handler of the "W" box.
export function gateBox(x, y) {
  if (ostrelRefused()) { sfx('bump'); return; }
  setTile(x, y, 'U');
  BUMPS.push({ x, y, t: 0 });
  sfx('appear');
  sfx('door');
  game.fgate = { open: 0, opening: true, enter: null, went: false };
  game.banner = { yi: 'דער זייט־טויער האט זיך געעפנט! גיי צו אים', en: 'The side gate is open! Walk over to it', t: 0 };
}

// After the player's update: the gate swings open, and the prompt shows while the player stands at it.
export function gateCheck() {
  const g = game.fgate, h = house();
  if (!g || !h) return;
  if (g.opening) {
    g.open = Math.min(1, g.open + OPEN_STEP);
    if (g.open >= 1) g.opening = false;
  }
  if (g.open < 1 || g.enter != null) return;
  if (walkUp('gate', h.gate, FLOOR - GATE_H - 10, Math.abs(centreX() - h.gate) <= NEAR)) enterGate();
}

// Walks the player into the open side gate.
export function enterGate() {
  const g = game.fgate;
  if (!g || g.open < 1 || g.enter != null || !house()) return;
  sfx('door');
  hidePrompts();
  Object.assign(g, { enter: 0, went: false });
}

// Runs alone while the player walks in.
export function gateEnterStep(dt) {
  const g = game.fgate, h = house();
  if (!g || g.enter == null || !h) return false;
  g.enter += dt;
  walkTo(centreX() + (h.gate - centreX()) * Math.min(1, EASE * dt), dt, 1);
  if (g.enter >= IN_AT && !g.went) { g.went = true; enterPool('gate'); }
  return true;
}

function pillar(c, x) {
  c.fillStyle = '#efe2c6'; c.strokeStyle = '#6b5a44'; c.lineWidth = 0.6;
  c.fillRect(x - PILLAR_W / 2, FLOOR - GATE_H - 4, PILLAR_W, GATE_H + 4);
  c.strokeRect(x - PILLAR_W / 2, FLOOR - GATE_H - 4, PILLAR_W, GATE_H + 4);
  c.fillStyle = '#e3d3b0'; c.fillRect(x - PILLAR_W / 2 - 1, FLOOR - GATE_H - 6, PILLAR_W + 2, 2.5);
  c.beginPath(); c.arc(x, FLOOR - GATE_H - 8, 2.6, 0, Math.PI * 2); c.fill(); c.stroke();
  c.fillStyle = 'rgba(255,214,120,.35)'; c.beginPath(); c.arc(x, FLOOR - GATE_H + 8, 4.5, 0, Math.PI * 2); c.fill();
  c.fillStyle = '#ffd66e'; c.fillRect(x - 1.2, FLOOR - GATE_H + 6, 2.4, 3.5);
}

// The garden seen through the open gate: path, flowers, shrubs and two small lights under an arched top.
function garden(c, x0, x1, t) {
  const top = FLOOR - GATE_H;
  c.save();
  c.beginPath(); c.moveTo(x0, FLOOR); c.lineTo(x0, top + 6); c.quadraticCurveTo((x0 + x1) / 2, top - 6, x1, top + 6); c.lineTo(x1, FLOOR); c.closePath();
  c.clip();
  const g = c.createLinearGradient(0, top - 6, 0, FLOOR);
  g.addColorStop(0, '#9fd48a'); g.addColorStop(1, '#3f7a38');
  c.fillStyle = g; c.fillRect(x0, top - 6, x1 - x0, GATE_H + 6);
  const mid = (x0 + x1) / 2;
  c.fillStyle = '#d8c8a8';
  c.beginPath(); c.moveTo(mid - 2, FLOOR - 14); c.lineTo(mid + 2, FLOOR - 14); c.lineTo(mid + 7, FLOOR); c.lineTo(mid - 7, FLOOR); c.closePath(); c.fill();
  c.fillStyle = '#2f6a3a';
  for (const sx of [x0 + 4, x1 - 4]) { c.beginPath(); c.arc(sx, FLOOR - 6, 6, 0, Math.PI * 2); c.fill(); }
  FLOWERS.forEach((col, i) => { c.fillStyle = col; c.beginPath(); c.arc(x0 + 4 + i * 4.4, FLOOR - 2 - (i % 2) * 2, 1.1, 0, Math.PI * 2); c.fill(); });
  for (const lx of [mid - 6, mid + 6]) {
    c.fillStyle = `rgba(255,230,150,${0.5 + 0.2 * Math.sin(3 * t + lx)})`;
    c.beginPath(); c.arc(lx, FLOOR - 16, 1.4, 0, Math.PI * 2); c.fill();
  }
  c.restore();
}

// One wrought-iron leaf hinged at hx, opening toward dir, turned by `angle`.
function leaf(c, hx, dir, angle) {
  const w = (GATE_W / 2) * Math.cos(angle), top = FLOOR - GATE_H + 4;
  if (w < 0.4) return;
  c.strokeStyle = '#141414'; c.lineWidth = 1;
  c.strokeRect(hx + (dir > 0 ? 0 : -w), top, w, GATE_H - 5);
  const bars = 4;
  for (let i = 1; i < bars; i++) {
    const bx = hx + dir * (w * i) / bars;
    c.beginPath(); c.moveTo(bx, top); c.lineTo(bx, FLOOR - 1); c.stroke();
    c.fillStyle = '#d4a017'; c.beginPath(); c.moveTo(bx - 0.9, top); c.lineTo(bx, top - 2.6); c.lineTo(bx + 0.9, top); c.fill();
  }
  c.strokeStyle = '#d4a017'; c.lineWidth = 0.6;
  c.beginPath(); c.arc(hx + dir * w / 2, top + 8, Math.max(0.5, w / 5), 0, Math.PI * 2); c.stroke();
}

// The gate with its pillars, and the sign over a "W" box not yet bumped.
export function drawGate(c) {
  const h = house();
  if (!h) return;
  const g = game.fgate, open = g ? g.open : 0, x0 = h.gate - GATE_W / 2, x1 = h.gate + GATE_W / 2;
  if (open > 0) garden(c, x0, x1, LV.t);
  else { c.fillStyle = 'rgba(30,40,30,.55)'; c.fillRect(x0, FLOOR - GATE_H + 4, GATE_W, GATE_H - 4); }
  leaf(c, x0, 1, open * SWING);
  leaf(c, x1, -1, open * SWING);
  pillar(c, x0 - PILLAR_W / 2);
  pillar(c, x1 + PILLAR_W / 2);
  for (const b of h.boxes) if (b.c === 'W' && LV.g[b.y][b.x] === 'W') drawSign(c, TILE * b.x + 8, TILE * b.y - 4);
}

function drawSign(c, x, bottom) {
  c.fillStyle = '#2f8f3e'; c.strokeStyle = '#fff'; c.lineWidth = 0.8;
  c.beginPath(); c.roundRect(x - 17, bottom - 12, 34, 10, 2.5); c.fill(); c.stroke();
  c.strokeStyle = '#fff'; c.lineWidth = 0.6;
  c.strokeRect(x - 15, bottom - 10.5, 5, 7);
  c.beginPath(); c.moveTo(x - 12.5, bottom - 10.5); c.lineTo(x - 12.5, bottom - 3.5); c.stroke();
  c.fillStyle = '#fff'; c.font = '700 4.5px Rubik, sans-serif'; c.textAlign = 'left'; c.textBaseline = 'middle';
  c.fillText('טויער · Gate', x - 8.5, bottom - 6.8);
}

// The garden-green fade as the player walks in.
export function gateFade(c) {
  const g = game.fgate;
  if (!g || g.enter == null) return;
  c.fillStyle = `rgba(16,30,14,${Math.min(1, g.enter / DARK_IN)})`;
  c.fillRect(0, 0, VW, VH);
}

streetPiece({
  name: 'gate',
  takeover: gateEnterStep,
  check: gateCheck,
  draw: drawGate,
  fade: gateFade,
  busy: () => !!(game.fgate && game.fgate.enter != null),
});
PLUGS.boxes.W = gateBox;
GH.enterGate = enterGate;
