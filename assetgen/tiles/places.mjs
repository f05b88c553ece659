// The drawn places on the map tiles: the family's street of row houses round the house the flight starts
// from, and Jerusalem's old city with its walls, the Temple Mount and the golden dome. Shapes are laid out
// in metres round a point and drawn into a tile by their Web Mercator place, so every zoom shows the same.
import { project } from '../../web/places/finale/flypath.js';
import { seeded, hashString } from '../kit/random.mjs';
import { HOME, OLD_CITY, MOUNT, DOME } from './settings.mjs';

const EARTH = 40075016.686; // metres round the equator

const km = (lat, lon, p) => Math.hypot((lat - p.lat) * 111.32, (lon - p.lon) * 111.32 * Math.cos(p.lat * Math.PI / 180));
const fade = (d, a, b) => Math.max(0, Math.min(1, (b - d) / (b - a)));
const JERUSALEM = { lat: 31.779, lon: 35.222 };

// How much of a town lies at a place: the family's city and Jerusalem.
export const nearHome = (lat, lon) => fade(km(lat, lon, HOME), 7, 16);
export const nearJerusalem = (lat, lon) => fade(km(lat, lon, JERUSALEM), 3.5, 8);

// A drawing frame for one tile round an origin: metres east/north → tile pixels.
function frame(z, x, y, origin) {
  const o = project(origin.lat, origin.lon), scale = 2 ** z;
  const perM = 256 * scale / (EARTH * Math.cos(origin.lat * Math.PI / 180));
  const ox = o.x * scale - 256 * x, oy = o.y * scale - 256 * y;
  const at = (e, n) => [ox + e * perM, oy - n * perM];
  const ll = (lat, lon) => { const p = project(lat, lon); return [p.x * scale - 256 * x, p.y * scale - 256 * y]; };
  return { perM, at, ll, ox, oy };
}

// The metres east and north a tile's frame shows (with a margin).
const span = (f, m = 20) => ({ e0: -f.ox / f.perM - m, e1: (256 - f.ox) / f.perM + m, n0: (f.oy - 256) / f.perM - m, n1: f.oy / f.perM + m });

// A repeatable random number in [0, 1) for a place and a purpose, so a shape looks the same in every tile.
function chance(a, b, salt) {
  let h = Math.imul(Math.round(a * 8), 374761393) ^ Math.imul(Math.round(b * 8), 668265263) ^ hashString(salt);
  h = Math.imul(h ^ (h >>> 13), 1274126177);
  return ((h ^ (h >>> 16)) >>> 0) / 4294967296;
}

const visible = (f, halfM) => f.ox + halfM * f.perM > -8 && f.ox - halfM * f.perM < 264 &&
  f.oy + halfM * f.perM > -8 && f.oy - halfM * f.perM < 264;

function rectM(ctx, f, e, n, w, h, colour) {
  const [x0, y0] = f.at(e, n + h);
  ctx.fillStyle = colour;
  ctx.fillRect(x0, y0, w * f.perM, h * f.perM);
}

function discM(ctx, f, e, n, r, colour) {
  const [cx, cy] = f.at(e, n);
  ctx.fillStyle = colour;
  ctx.beginPath();
  ctx.arc(cx, cy, Math.max(0.3, r * f.perM), 0, Math.PI * 2);
  ctx.fill();
}

const ROOFS = ['#6d6a66', '#7d776f', '#5d5a58', '#8a8178', '#6e625a', '#9a8f84', '#595e63'];
const PATCH = 800, BLOCK = 80, AVENUE = 260, HOUSE_W = 6;

// The family's street: east-west streets every 80 m with row houses on both sides, avenues every 260 m,
// yards and trees; the family's own house has the warm red roof on the street's north side.
export function drawStreet(ctx, z, x, y) {
  if (z < 14) return;
  const f = frame(z, x, y, HOME);
  if (!visible(f, PATCH + 40)) return;
  ctx.save();
  ctx.beginPath();
  const [px0, py0] = f.at(-PATCH, PATCH);
  ctx.rect(px0, py0, 2 * PATCH * f.perM, 2 * PATCH * f.perM);
  ctx.clip();
  const v = span(f), rows = Math.ceil(PATCH / BLOCK) + 1;
  const e0 = Math.max(-PATCH, Math.floor(v.e0 / HOUSE_W) * HOUSE_W), e1 = Math.min(PATCH, v.e1);
  for (let k = -rows; k <= rows; k++) {
    const sn = k * BLOCK - 9; // the street's middle, 9 m south of the house fronts' row at k = 0
    if (sn + 50 < v.n0 || sn - 50 > v.n1) continue;
    rectM(ctx, f, -PATCH, sn - 8, 2 * PATCH, 16, '#a7a49b'); // pavements
    rectM(ctx, f, -PATCH, sn - 5, 2 * PATCH, 10, '#55585d'); // road
    for (const side of [-1, 1]) {
      const front = sn + side * 11, salt = `row ${k} ${side}`;
      for (let e = e0; e < e1; e += HOUSE_W) {
        const isHome = k === 0 && side === 1 && e === 0;
        const colour = isHome ? '#b4503a' : ROOFS[Math.floor(chance(e, 0, salt) * ROOFS.length)];
        const deep = isHome ? 15 : 12 + Math.floor(chance(e, 1, salt) * 3);
        rectM(ctx, f, e, side > 0 ? front + deep : front - 30, HOUSE_W, 30 - deep, '#5e7447'); // the yard behind
        rectM(ctx, f, e + 0.2, side > 0 ? front : front - deep, HOUSE_W - 0.4, deep, colour);
        if (chance(e, 2, salt) < 0.18) discM(ctx, f, e + 3, front + side * (deep + 8 + 10 * chance(e, 3, salt)), 2.5 + 2.5 * chance(e, 4, salt), '#3d5a30');
        if (chance(e, 5, salt) < 0.12) discM(ctx, f, e + 3, sn + side * 6.5, 2.5 + chance(e, 6, salt), '#456636');
      }
    }
  }
  for (let a = -Math.ceil(PATCH / AVENUE); a <= Math.ceil(PATCH / AVENUE); a++) {
    const e = a * AVENUE + AVENUE / 2;
    rectM(ctx, f, e - 9, -PATCH, 18, 2 * PATCH, '#a7a49b');
    rectM(ctx, f, e - 6, -PATCH, 12, 2 * PATCH, '#505357');
  }
  ctx.restore();
}

function polygon(ctx, f, points) {
  ctx.beginPath();
  points.forEach(([lat, lon], i) => { const [px, py] = f.ll(lat, lon); if (i) ctx.lineTo(px, py); else ctx.moveTo(px, py); });
  ctx.closePath();
}

// Jerusalem's old city: stone roofs inside the walls, the Temple Mount's paved platform with its trees,
// the golden dome on its blue octagon, and the grey roof at the platform's south end.
export function drawOldCity(ctx, z, x, y) {
  if (z < 13) return;
  const f = frame(z, x, y, DOME);
  if (!visible(f, 1100)) return;
  ctx.save();
  polygon(ctx, f, OLD_CITY);
  ctx.fillStyle = '#c6b18e';
  ctx.fill();
  ctx.clip();
  const STONE = ['#d8c8a5', '#c2aa83', '#e0d3b6', '#b89f78', '#cfbd98'];
  const v = span(f);
  for (let n = Math.max(-700, Math.floor(v.n0 / 13) * 13); n < Math.min(700, v.n1); n += 13) {
    for (let e = Math.max(-1000, Math.floor(v.e0 / 13) * 13); e < Math.min(500, v.e1); e += 13) {
      const c = STONE[Math.floor(chance(e, n, 'roof') * STONE.length)];
      const w = 8 + 4 * chance(e, n, 'w'), h = 8 + 4 * chance(e, n, 'h');
      rectM(ctx, f, e, n, w, h, c);
      if (chance(e, n, 'dome') < 0.07) discM(ctx, f, e + w / 2, n + h / 2, 2.6, '#ece3cf');
    }
  }
  ctx.restore();
  polygon(ctx, f, OLD_CITY);
  ctx.strokeStyle = '#9a8058';
  ctx.lineWidth = Math.max(0.5, 6 * f.perM);
  ctx.stroke();
  polygon(ctx, f, MOUNT);
  ctx.fillStyle = '#d7cbb0';
  ctx.fill();
  ctx.strokeStyle = '#a48c63';
  ctx.lineWidth = Math.max(0.5, 5 * f.perM);
  ctx.stroke();
  const t = seeded('mount trees');
  for (let i = 0; i < 90; i++) {
    const u = t.next(), v = t.next() < 0.5 ? t.range(0, 0.12) : t.range(0.88, 1);
    const [[a0, b0], [a1, b1], [a2, b2], [a3, b3]] = MOUNT;
    const side = i % 2 ? [u, v] : [v, u];
    const lat = (a0 * (1 - side[0]) + a1 * side[0]) * (1 - side[1]) + (a3 * (1 - side[0]) + a2 * side[0]) * side[1];
    const lon = (b0 * (1 - side[0]) + b1 * side[0]) * (1 - side[1]) + (b3 * (1 - side[0]) + b2 * side[0]) * side[1];
    const [px, py] = f.ll(lat, lon);
    ctx.fillStyle = '#6b7848';
    ctx.beginPath();
    ctx.arc(px, py, Math.max(0.3, t.range(3, 5) * f.perM), 0, Math.PI * 2);
    ctx.fill();
  }
  rectM(ctx, f, -25, -175, 50, 80, '#8e8f92');
  discM(ctx, f, 0, -105, 9, '#a9abae');
  discM(ctx, f, 0, 0, DOME.r + 8, '#cfc4a8'); // the raised platform round the dome
  const [cx, cy] = f.at(0, 0);
  ctx.beginPath();
  for (let i = 0; i < 8; i++) {
    const a = Math.PI / 8 + i * Math.PI / 4, rr = DOME.r * f.perM;
    ctx.lineTo(cx + Math.cos(a) * rr, cy + Math.sin(a) * rr);
  }
  ctx.closePath();
  ctx.fillStyle = '#3c6d8c';
  ctx.fill();
  discM(ctx, f, 0, 0, 12, '#d9a531');
  discM(ctx, f, -3, 3, 6, '#f6d873');
}
