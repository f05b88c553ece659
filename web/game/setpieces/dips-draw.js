// Draws the dip factory, back to front: chutes and pipes, the lever, the vats with their dips and name
// plates, the pot on its stove, the roaster and its eggplants, the falling and flying pieces, the
// seasonings, splashes, the two machines, the belt, the truck with its lettering, the containers, mommy.
import { IMG } from '../core/pictures.js';
import { ready } from '../core/util.js';
import { sprite, txt } from '../render/drawers.js';
import { FLOOR, LAYOUT as L, DIPS, DIPS_DIR, dipColour, dipPic, lineGeometry, flyAt } from './dips-line.js';

const NAMES = ['lever', 'vat', 'roast', 'belt', 'filler', 'truck', 'tomato', 'jalapeno', 'mushroom', 'eggplant', 'pot', 'garlic', 'onion',
  'oil', 'salt', 'mayo', 'cup', 'cup_tomato', 'cup_jalapeno', 'cup_mushroom', 'cup_eggplant'];
export const DIPS_PICTURES = NAMES.map((n) => `${DIPS_DIR}${n}.webp`);
const PIECE_H = { tomato: 7, jalapeno: 5, mushroom: 7, eggplant: 6, onion: 6, garlic: 5 };
const STEEL = '#9aa2ac';

function chutes(c, g) {
  c.fillStyle = STEEL;
  for (const x of [L.vats[0], L.vats[1], g.potX, L.vats[3], L.roast]) {
    c.fillRect(x - 4, -40, 8, FLOOR - 132 + 40 - 6);
    c.beginPath(); c.moveTo(x - 4, FLOOR - 138); c.lineTo(x + 4, FLOOR - 138); c.lineTo(x + 8, FLOOR - 132); c.lineTo(x - 8, FLOOR - 132); c.fill();
  }
}

function pipes(c, s, g) {
  const head = FLOOR - L.machH - 14;
  c.strokeStyle = '#b8c0ca'; c.lineWidth = 3;
  c.beginPath();
  for (const x of L.vats) { c.moveTo(x + 10, g.vatRim); c.lineTo(x + 10, head); }
  c.moveTo(L.vats[0] + 10, head); c.lineTo(L.fill, head); c.lineTo(L.fill, FLOOR - L.machH);
  c.stroke();
  if (s.phase === 'belt' || s.phase === 'bonus') {
    for (let i = 0; i < 6; i++) {
      const k = (s.all * 0.8 + i / 6) % 1;
      c.fillStyle = dipColour(i % 4, 1);
      c.globalAlpha = s.flow;
      c.fillRect(L.vats[0] + 10 + k * (L.fill - L.vats[0] - 10) - 2, head - 1, 4, 2);
    }
    c.globalAlpha = 1;
  }
}

function lever(c, s) {
  const img = dipPic('lever');
  if (!ready(img)) return;
  const h = L.leverH, w = (h * img.width) / img.height, x0 = L.lever - w / 2, top = FLOOR - h, pivot = top + 0.58 * h;
  c.save(); c.beginPath(); c.rect(x0 - 2, pivot, w + 4, FLOOR - pivot); c.clip(); c.drawImage(img, x0, top, w, h); c.restore();
  c.save(); c.translate(L.lever, pivot); c.rotate(-0.7 * s.lever); c.translate(-L.lever, -pivot);
  c.beginPath(); c.rect(x0 - 2, top - 2, w + 4, pivot - top + 2); c.clip(); c.drawImage(img, x0, top, w, h); c.restore();
  if (s.lever >= 1) { c.fillStyle = 'rgba(90,255,120,0.8)'; c.beginPath(); c.arc(L.lever, FLOOR - 4, 2.5, 0, 7); c.fill(); }
}

function vats(c, s, g) {
  const wob = s.phase === 'mix' ? 0.9 * Math.sin(40 * s.all) : 0;
  DIPS.forEach((d, i) => {
    const x = L.vats[i] + wob + (s.shake > 0 ? Math.sin(60 * s.all) : 0);
    sprite(dipPic('vat'), x, FLOOR, L.vatH, 1, {}, c);
    const lv = s.lvl[i];
    if (lv > 0) {
      c.fillStyle = dipColour(i, s.cream[i]);
      c.beginPath(); c.ellipse(x, g.vatRim, g.vatRx * Math.min(1, 0.4 + lv), g.vatRy, 0, 0, 7); c.fill();
      if (lv > 0.4) {
        const mound = ((lv - 0.4) / 0.6) * 0.62 * g.vatRx;
        c.beginPath(); c.ellipse(x, g.vatRim, g.vatRx, mound, 0, Math.PI, 2 * Math.PI); c.fill();
        if (s.phase === 'mix' || s.phase === 'belt') {
          c.strokeStyle = 'rgba(255,255,255,0.35)'; c.lineWidth = 0.7;
          for (let k = 0; k < 3; k++) { c.beginPath(); c.arc(x + 4 * Math.sin(3 * s.all + k), g.vatRim - mound * 0.4, 3 + 3 * k, Math.PI * 1.1, Math.PI * 1.9); c.stroke(); }
        }
      }
    }
    // the name plate with a stripe of the finished colour
    const py = FLOOR - L.vatH * 0.45;
    c.fillStyle = '#d8dde4'; c.fillRect(x - 15, py, 30, 9);
    c.fillStyle = dipColour(i, 1); c.fillRect(x - 15, py, 30, 2);
    txt(d.name.replace('Roasted ', '').toUpperCase(), x, py + 5.5, 4, '#2a3040', 'center', { outline: false }, c);
  });
}

// A vegetable or clove turned by rot about its middle.
function piece(c, kind, x, y, rot) {
  const h = PIECE_H[kind] || 6;
  c.save(); c.translate(x, y); c.rotate(rot);
  sprite(dipPic(kind), 0, h / 2, h, 1, {}, c);
  c.restore();
}

function stoves(c, s, g) {
  sprite(dipPic('pot'), L.pot, FLOOR, L.potH, 1, {}, c);
  sprite(dipPic('roast'), L.roast, FLOOR, L.roastH, 1, {}, c);
  for (const e of s.egg) {
    piece(c, 'eggplant', e.x, g.grill + 3, 0);
    c.fillStyle = `rgba(30,20,10,${0.7 * s.char * 0.75})`;
    c.beginPath(); c.ellipse(e.x, g.grill, 5, 2.5, 0, 0, 7); c.fill();
  }
}

function seasonings(c, s, g) {
  if (s.phase !== 'season') return;
  const t = s.t;
  if (t >= 0.9 && t < 2.55) {
    const tilt = t < 1.05 ? 0 : t < 2.1 ? Math.min(1, (t - 1.05) / 0.25) : Math.max(0, 1 - (t - 2.1) / 0.3);
    DIPS.forEach((d, i) => {
      const x = L.vats[i] + 8, y = g.vatRim - 26;
      c.save(); c.translate(x, y); c.rotate(-2.2 * tilt);
      sprite(dipPic(i === 0 ? 'oil' : 'mayo'), 0, 0, i === 0 ? 14 : 9, 1, {}, c);
      c.restore();
      if (t >= 1.3 && t < 2.15) { c.fillStyle = i === 0 ? '#f5d35a' : '#ffffff'; c.fillRect(x - 6, y - 2, 2, g.vatRim - y + 2); }
    });
  }
  if (t >= 2.2 && t < 3.5) {
    const jig = t >= 2.45 && t < 3.3 ? 1.2 * Math.sin(50 * t) : 0;
    for (const x of L.vats) { c.save(); c.translate(x + jig, g.vatRim - 34); c.rotate(Math.PI); sprite(dipPic('salt'), 0, 0, 10, 1, {}, c); c.restore(); }
  }
  c.fillStyle = '#ffffff';
  for (const p of s.salt) c.fillRect(p.x, p.y, 0.8, 0.8);
}

function machines(c, s, g) {
  for (const x of [L.fill, L.cap]) {
    const img = dipPic('filler');
    if (ready(img)) c.drawImage(img, g.machLeft(x), FLOOR - L.machH, g.machW, L.machH);
  }
  const img = dipPic('belt');
  for (let k = 0; k < 2; k++) if (ready(img)) c.drawImage(img, L.belt0 + k * g.beltW, FLOOR - L.beltH, g.beltW, L.beltH);
  if (s.phase === 'belt') {
    c.fillStyle = 'rgba(255,255,255,0.25)';
    for (let x = L.belt0 + ((s.all * 38) % 12); x < g.beltEnd; x += 12) c.fillRect(x, g.beltTop + 1, 2, 2);
  }
}

function truck(c, s, g) {
  const img = dipPic('truck');
  if (ready(img)) c.drawImage(img, L.truckL, FLOOR - L.truckH, g.truckW, L.truckH);
  const mid = (g.door1 + g.side) / 2, top = g.roof;
  txt("MOMMY'S", mid, top + 10, 7, '#c4301c', 'center', {}, c);
  txt('SHABBOS DIPS', mid, top + 19, 6, '#2a3040', 'center', {}, c);
  txt('Tomato · Jalapeño · Mushroom · Eggplant', mid, top + 27, 2.6, '#2a3040', 'center', { outline: false }, c);
  for (const cup of s.stack) drawCup(c, cup, cup.jump.to.x, cup.jump.to.y, 8);
}

// A container: empty, its dip clipped from the bottom up to its fill, the lid, the label.
export function drawCup(c, cup, x, bottom, h) {
  const empty = dipPic('cup'), full = dipPic(`cup_${DIPS[cup.d].key}`);
  if (!ready(empty)) return;
  const w = (h * empty.width) / empty.height;
  c.drawImage(empty, x - w / 2, bottom - h, w, h);
  if (ready(full) && cup.fill > 0) {
    c.save(); c.beginPath(); c.rect(x - w / 2, bottom - h * cup.fill, w, h * cup.fill); c.clip(); c.drawImage(full, x - w / 2, bottom - h, w, h); c.restore();
  }
  if (cup.lid > 0) { c.fillStyle = `rgba(255,255,255,${cup.lid})`; c.fillRect(x - w / 2 - 0.5, bottom - h - 1.5 - 5 * (1 - cup.lid), w + 1, 1.5); }
  if (cup.label > 0) {
    c.save(); c.globalAlpha = cup.label;
    const lw = 0.62 * w, lh = 0.4 * h, ly = bottom - 0.62 * h;
    c.fillStyle = '#f6ecd2'; c.fillRect(x - lw / 2, ly - lh / 2, lw, lh);
    c.fillStyle = dipColour(cup.d, 1); c.fillRect(x - lw / 2, ly - lh / 2, lw, lh * 0.3);
    c.fillStyle = '#1f3f80'; c.fillRect(x - lw * 0.35, ly, lw * 0.7, 0.5); c.fillRect(x - lw * 0.25, ly + 1.2, lw * 0.5, 0.5);
    c.restore();
  }
}

function cups(c, s, g) {
  for (const cup of s.cups) {
    if (cup.loaded) continue;
    if (cup.jump) {
      const k = Math.min(1, cup.jump.t / 0.5), a = cup.jump.from, b = cup.jump.to;
      drawCup(c, cup, a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k - 18 * Math.sin(Math.PI * k), 8 + (1 - k));
    } else drawCup(c, cup, cup.x, g.beltTop, L.cupH);
    if (!cup.jump && Math.abs(cup.x - L.fill) <= 1.5 && cup.fill < 1) {
      c.fillStyle = dipColour(cup.d, 1); c.fillRect(L.fill - 1, g.nozzleY, 2, g.beltTop - g.nozzleY - L.cupH * cup.fill);
    }
  }
  // the capping press comes down over a container under it
  const under = s.cups.find((q) => !q.jump && Math.abs(q.x - g.capX) <= 1.5 && q.lid < 1);
  c.fillStyle = '#3a3f48';
  c.fillRect(g.capX - 7, g.pressY + (under ? under.lid * 4 : 0), 14, 2);
}

function mommy(c, s) {
  if (s.phase === 'wait') return;
  const run = s.walking && Math.floor(s.all * 8) % 2;
  const img = IMG[run ? 'mommy_run' : 'mommy_idle'];
  const bounce = s.phase === 'done' ? Math.abs(Math.sin(6 * s.t)) * 3 : 0;
  sprite(img, s.rx, FLOOR - bounce, 44, s.face, { rot: s.phase === 'pull' ? -0.1 * s.face : 0 }, c);
  for (let d = 0; d < s.held; d++) drawCup(c, { d, fill: 1, lid: 1, label: 1 }, s.rx + 1, FLOOR - 26 - 7.2 * d + 8 - bounce, 8);
  for (const f of s.fly) {
    if (f.arrived || f.t < 0) continue;
    const k = Math.min(1, f.t / 0.55), tx = s.rx + 1, ty = FLOOR - 26 - 7 * f.d;
    drawCup(c, { d: f.d, fill: 1, lid: 1, label: 1 }, f.from.x + (tx - f.from.x) * k, f.from.y + (ty - f.from.y) * k - 22 * Math.sin(Math.PI * k) + 8, 8);
  }
}

export function drawDips(c, s) {
  const g = lineGeometry();
  chutes(c, g);
  pipes(c, s, g);
  lever(c, s);
  vats(c, s, g);
  stoves(c, s, g);
  for (const v of s.veg) piece(c, v.kind, v.x, v.y, v.rot);
  for (const m of s.mush) { if (m.t < m.delay) continue; const p = flyAt(m); piece(c, m.kind, p.x, p.y, p.rot); }
  seasonings(c, s, g);
  c.fillStyle = 'rgba(235,235,240,0.35)';
  for (const p of [...s.smoke, ...s.steam]) { c.beginPath(); c.arc(p.x, p.y, 3 + 3 * p.t, 0, 7); c.fill(); }
  for (const p of s.splash) { c.fillStyle = p.colour; c.fillRect(p.x - 0.8, p.y - 0.8, 1.6, 1.6); }
  machines(c, s, g);
  truck(c, s, g);
  cups(c, s, g);
  mommy(c, s);
}
