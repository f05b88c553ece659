// The back walls of the secret rooms: a street façade moving with the world, a photo panning across the
// room, or a painted wall (gradient, pattern, decorations) made once per room and scrolled at 0.3.
import { mk, seeded, clamp } from '../core/util.js';
import { realLayer } from '../core/pictures.js';
import { onDrop } from './caches.js';
import { drawable } from './drawers.js';

const WALL_W = 512;
const walls = new Map();
onDrop(() => walls.clear());

// Painted decorations, each drawn at its fixed place along the 512-unit wall; f is the floor line.
const DECOR = {
  window: (c, f) => { box(c, 60, f - 120, 70, 60, '#bfe3ff', '#6a4a2a'); c.fillRect(94, f - 120, 3, 60); c.fillRect(60, f - 92, 70, 3); },
  stove: (c, f) => { box(c, 170, f - 56, 56, 56, '#d8d8dc', '#6a6a70'); for (const x of [182, 212]) ring(c, x, f - 46, 6, '#333'); },
  pots: (c, f) => { for (const [x, w] of [[250, 22], [280, 16], [304, 26]]) box(c, x, f - 100, w, 16, '#b87333', '#6a3a1a'); c.fillStyle = '#6a3a1a'; c.fillRect(244, f - 104, 92, 3); },
  table: (c, f) => { c.fillStyle = '#8a5a30'; c.fillRect(370, f - 34, 90, 6); c.fillRect(376, f - 28, 5, 28); c.fillRect(449, f - 28, 5, 28); },
  frames: (c, f, r) => { for (const x of [40, 170, 300, 430]) box(c, x, f - 130 + r() * 20, 44, 34, `hsl(${Math.floor(r() * 360)},35%,60%)`, '#c9a040'); },
  lamp: (c, f) => { c.fillStyle = '#3a2a1a'; c.fillRect(248, f - 80, 3, 80); c.fillStyle = '#ffe2a0'; tri(c, 236, f - 80, 262, f - 80, 249, f - 100); },
  couch: (c, f) => { box(c, 290, f - 40, 110, 40, '#a04848', '#5e2222'); box(c, 290, f - 58, 110, 20, '#b85a5a', '#5e2222'); },
  barrels: (c, f) => { for (const x of [80, 120, 400]) box(c, x, f - 44, 36, 44, '#7a5028', '#3a2410'); },
  jars: (c, f) => { for (let i = 0; i < 6; i++) box(c, 190 + i * 20, f - 96, 14, 18, 'rgba(200,230,255,.7)', '#6a7a8a'); c.fillStyle = '#6a4a2a'; c.fillRect(184, f - 78, 130, 3); },
  bulb: (c, f) => { c.fillStyle = '#333'; c.fillRect(255, 0, 1, f - 150); ring(c, 255, f - 146, 5, '#ffe9a0', true); },
  moon: (c, f) => { ring(c, 420, f - 150, 14, '#fff6d0', true); },
  stars: (c, f, r) => { c.fillStyle = '#fff'; for (let i = 0; i < 40; i++) c.fillRect(r() * WALL_W, r() * (f - 60), 1, 1); },
  skyline: (c, f, r) => { c.fillStyle = 'rgba(20,20,50,.6)'; for (let x = 0; x < WALL_W; x += 28) c.fillRect(x, f - 40 - r() * 50, 24, 90); },
  shelf: (c, f) => { c.fillStyle = '#6a4a2a'; c.fillRect(140, f - 90, 120, 4); for (let i = 0; i < 8; i++) box(c, 144 + i * 14, f - 104, 10, 14, `hsl(${i * 45},50%,55%)`, '#333'); },
  train: (c, f) => { c.fillStyle = '#555'; c.fillRect(20, f - 6, 470, 2); for (let i = 0; i < 4; i++) box(c, 40 + i * 46, f - 26, 40, 20, ['#d84a4a', '#4a7ad8', '#4ab86a', '#e8b040'][i], '#222'); },
  blocks: (c, f) => {
    ['א', 'ב', 'ג', 'ד', 'ה'].forEach((l, i) => {
      box(c, 330 + i * 26, f - 24, 22, 22, ['#ff7a7a', '#7ab8ff', '#ffd34d', '#9be37a', '#c9a0ff'][i], '#333');
      c.fillStyle = '#fff'; c.font = '700 14px "Suez One", Rubik, sans-serif'; c.textAlign = 'center'; c.textBaseline = 'middle';
      c.fillText(l, 341 + i * 26, f - 12);
    });
  },
  clouds: (c, f) => { c.fillStyle = 'rgba(255,255,255,.8)'; for (const [x, y] of [[80, 40], [260, 70], [420, 30]]) for (const d of [0, 14, 28]) ring(c, x + d, y + (d === 14 ? -6 : 0), 12, null, true); },
  sun: (c) => { ring(c, 80, 50, 20, '#ffe066', true); },
  tools: (c, f) => { c.fillStyle = '#5a4428'; c.fillRect(60, f - 120, 120, 70); c.fillStyle = '#aaa'; for (let i = 0; i < 6; i++) c.fillRect(70 + i * 18, f - 112, 4, 40); },
  bench: (c, f) => { c.fillStyle = '#7a5e3c'; c.fillRect(220, f - 36, 140, 8); c.fillRect(226, f - 28, 6, 28); c.fillRect(348, f - 28, 6, 28); },
  house: (c, f) => { box(c, 350, f - 70, 80, 70, '#c98a6a', '#5a3a2a'); c.fillStyle = '#7a3b33'; tri(c, 344, f - 70, 436, f - 70, 390, f - 104); },
  snowman: (c, f) => { ring(c, 120, f - 14, 14, '#fff', true); ring(c, 120, f - 38, 10, '#fff', true); ring(c, 120, f - 56, 7, '#fff', true); },
  spools: (c, f) => { for (let i = 0; i < 5; i++) ring(c, 200 + i * 22, f - 110, 8, `hsl(${i * 70},60%,55%)`, true); },
  gold: (c, f) => { c.fillStyle = '#e0b030'; for (let i = 0; i < 12; i++) ring(c, 60 + i * 10, f - 4 - (i % 3) * 6, 6, null, true); },
  crumbs: (c, f, r) => { c.fillStyle = '#c88a4a'; for (let i = 0; i < 30; i++) c.fillRect(r() * WALL_W, f - 2 + r() * 20, 2, 2); },
};

const PATTERNS = {
  tiles: (c, f) => { c.strokeStyle = 'rgba(0,0,0,.08)'; c.lineWidth = 1; for (let x = 0; x <= WALL_W; x += 16) line(c, x, 0, x, f); for (let y = 0; y < f; y += 16) line(c, 0, y, WALL_W, y); },
  stripes: (c, f) => { c.fillStyle = 'rgba(255,255,255,.07)'; for (let x = 0; x < WALL_W; x += 32) c.fillRect(x, 0, 14, f); },
  dots: (c, f) => { c.fillStyle = 'rgba(255,255,255,.12)'; for (let y = 8; y < f; y += 20) for (let x = (y % 40) / 2; x < WALL_W; x += 20) ring(c, x, y, 2, null, true); },
  flowers: (c, f, r) => { for (let i = 0; i < 30; i++) ring(c, r() * WALL_W, r() * f, 3, 'rgba(255,150,190,.3)', true); },
  stone: (c, f) => { c.strokeStyle = 'rgba(0,0,0,.15)'; for (let y = 0; y < f; y += 14) for (let x = (y / 14) % 2 ? 0 : 14; x < WALL_W; x += 28) c.strokeRect(x, y, 28, 14); },
  planks: (c, f) => { c.fillStyle = 'rgba(0,0,0,.1)'; for (let x = 0; x < WALL_W; x += 24) c.fillRect(x, 0, 2, f); },
  night: (c, f, r) => { c.fillStyle = 'rgba(255,255,255,.7)'; for (let i = 0; i < 50; i++) c.fillRect(r() * WALL_W, r() * f * 0.7, 1, 1); },
  snow: (c, f, r) => { c.fillStyle = 'rgba(255,255,255,.5)'; for (let i = 0; i < 60; i++) ring(c, r() * WALL_W, r() * f, 1.2, null, true); },
  sky: (c, f) => { c.fillStyle = 'rgba(255,255,255,.25)'; for (const [x, y] of [[40, 30], [200, 60], [380, 20]]) ring(c, x, y, 18, null, true); },
  glass: (c, f) => { c.strokeStyle = 'rgba(255,255,255,.25)'; for (let x = 0; x < WALL_W; x += 64) c.strokeRect(x + 4, 10, 56, f - 40); },
};

function box(c, x, y, w, h, fill, edge) { c.fillStyle = fill; c.fillRect(x, y, w, h); c.strokeStyle = edge; c.lineWidth = 2; c.strokeRect(x, y, w, h); }
function ring(c, x, y, r, colour, fill) { c.beginPath(); c.arc(x, y, r, 0, 7); if (fill) { if (colour) c.fillStyle = colour; c.fill(); } else { c.strokeStyle = colour; c.lineWidth = 2; c.stroke(); } }
function tri(c, x0, y0, x1, y1, x2, y2) { c.beginPath(); c.moveTo(x0, y0); c.lineTo(x1, y1); c.lineTo(x2, y2); c.fill(); }
function line(c, x0, y0, x1, y1) { c.beginPath(); c.moveTo(x0, y0); c.lineTo(x1, y1); c.stroke(); }

// The painted wall of room `id` with its `bg` record, vh units tall.
export function paintedWall(id, bg = {}, vh, sc) {
  if (walls.has(id)) return walls.get(id);
  const k = Math.min(2, sc), h = Math.ceil(vh), cv = mk(WALL_W * k, h * k), c = cv.getContext('2d');
  c.scale(k, k);
  const [top, bottom] = bg.wall || ['#eee', '#ccc'];
  const g = c.createLinearGradient(0, 0, 0, h);
  g.addColorStop(0, top); g.addColorStop(1, bottom);
  c.fillStyle = g; c.fillRect(0, 0, WALL_W, h);
  const f = h - 30, r = seeded(31 + 7 * id.length);
  if (PATTERNS[bg.pattern]) PATTERNS[bg.pattern](c, f, r);
  c.fillStyle = 'rgba(0,0,0,.18)'; c.fillRect(0, f, WALL_W, 2);
  for (const d of bg.decor || []) if (DECOR[d]) DECOR[d](c, f, r);
  walls.set(id, cv);
  return cv;
}

// The back wall of room L in screen space (virtual units).
export function drawRoomBG(c, L, cam, vw, vh, sc) {
  const def = L.def || {};
  if (def.street) {
    const s = def.street, img = realLayer(s.img), gTop = 192 - cam.y;
    const g = c.createLinearGradient(0, 0, 0, gTop);
    g.addColorStop(0, s.sky[0]); g.addColorStop(0.7, s.sky[1]); g.addColorStop(1, s.sky[2]);
    c.fillStyle = g; c.fillRect(0, 0, vw, vh);
    if (drawable(img)) {
      const w = (s.h * img.width) / img.height;
      c.drawImage(img, -cam.x, gTop + 1 - s.h * s.ground, w, s.h);
    }
    c.fillStyle = '#3a3a3c'; c.fillRect(0, gTop + 1, vw, vh);
    return;
  }
  const photo = def.bgImage && realLayer(def.bgImage);
  if (drawable(photo)) {
    const h = Math.max(vh, (vw * photo.height) / photo.width), w = (h * photo.width) / photo.height;
    const k = clamp(cam.x / Math.max(1, 16 * L.w - vw), 0, 1);
    c.drawImage(photo, -(w - vw) * k, vh - h, w, h);
    c.fillStyle = 'rgba(0,0,0,.05)'; c.fillRect(0, 0, vw, vh);
    return;
  }
  const wall = paintedWall(L.room || 'room', def.bg, vh, sc);
  const shift = 0.3 * cam.x;
  for (let x = -((shift % WALL_W) + WALL_W) % WALL_W; x < vw; x += WALL_W) c.drawImage(wall, x, 0, WALL_W, Math.ceil(vh));
}
