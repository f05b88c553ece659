// What lies behind the tiles: the backdrop table by level key and theme, and `drawBG`, which picks the
// room's back wall, the castle's own backdrop, a street photo strip scrolling past once over the level,
// the painted snowy street, the day and night sky, far and middle photos, the temple's night pictures, or
// the theme's painted parallax layers.
import { clamp, mk } from '../core/util.js';
import { onDrop } from './caches.js';
import { IMG, realLayer } from '../core/pictures.js';
import { drawable } from './drawers.js';
import { bgLayer, tileAcross, LAYER_W, PARALLAX } from './painted-layers.js';
import { drawSnowyStreet } from './snowy-street.js';
import { drawDayNightSky } from './day-night-sky.js';
import { drawRoomBG } from './room-wall.js';

export const REAL_BG = {
  '1-1': {
    street: 'assets/bg/1-1/street-tall.webp', groundAt: 1219 / 1280, sky: ['#5f8fcb', '#c9dcef', '#f4dcb8'],
    tint: 'rgba(255,196,130,.05)', motes: null,
    pins: [{ text: '338', fx: 4350 / 7124, fy: 1064 / 1280 }], pullAt: 4236 / 7124,
  },
  '1-2': {
    street: 'assets/bg/1-2/street.webp', groundAt: 0.9, sky: ['#4a90e2', '#9cc8f2', '#d6ecfb'],
    tint: 'rgba(255,230,170,.04)', motes: null,
    signs: [{ img: 'assets/bg/1-2/banner.webp', fx: 0.49814, fy: 0.37, fw: 0.06108 }], pullAt: 0.49814,
  },
  '1-3': { street: 'assets/bg/1-3/street.webp', groundAt: 0.9, sky: ['#e8794a', '#ffb36a', '#ffe2b0'], tint: null, motes: 'snow' },
  '1-4': { dayNight: true, tint: null, motes: null },
  cave: { far: 'assets/real/lv/cave-far.jpg', tint: 'rgba(40,60,110,.10)', motes: 'dust' },
  sky: { far: 'assets/real/lv/sky-far.jpg', mid: 'assets/real/lv/sky-mid.webp', midH: 0.42, midAt: 1.0, tint: 'rgba(255,190,100,.06)', motes: 'gold' },
  fort: { far: 'assets/real/lv/fort-far.jpg', mid: 'assets/real/lv/fort-mid.webp', midH: 0.47, midAt: 0.875, tint: 'rgba(120,70,140,.07)', motes: 'dust' },
  temple: { tint: null, motes: 'snow' },
};

// The backdrop entry of a level record (rooms have none).
export const bgEntry = (L) => (L.room ? null : REAL_BG[L.key] || REAL_BG[L.theme] || null);

// The pictures a level's backdrop needs, to start loading when the level loads.
export function backdropPaths(L) {
  const e = bgEntry(L);
  if (!e) return L.def && L.def.bgImage ? [L.def.bgImage] : [];
  const fsky = ['night.jpg', 'cumulus.webp', 'cirrus.webp', 'saturn.webp', 'jupiter.webp', 'mars.webp'].map((f) => `assets/real/lv/fsky/${f}`);
  return [e.street, e.far, e.mid, ...(e.signs || []).map((s) => s.img), ...(e.dayNight ? fsky : [])].filter(Boolean);
}

// Plug-in for the castle's own backdrop (the boss stage draws it); painted layers stand in until it is set.
export const castle = { drawBG: null };

const strip = { lv: null, pull: 0 };

// A street photo is far larger than the view; it is scaled once per view into slices of device pixels,
// so a frame only copies the slices it shows.
const SLICE = 1024;
let slices = null; // {img, w, h, list}
onDrop(() => { slices = null; });

function stripSlices(img, w, h, sc) {
  if (slices && slices.img === img && slices.w === w && slices.h === h) return slices.list;
  const dw = Math.ceil(w * sc), dh = Math.ceil(h * sc), list = [];
  for (let x = 0; x < dw; x += SLICE) {
    const sw = Math.min(SLICE, dw - x), piece = mk(sw, dh);
    piece.getContext('2d').drawImage(img, (x / dw) * img.width, 0, (sw / dw) * img.width, img.height, 0, 0, sw, dh);
    list.push(piece);
  }
  slices = { img, w, h, list };
  return list;
}

// The strip's place (x, y, w, h) for the camera, before any set-piece pull.
export function stripPlace(img, e, L, cam, vw, vh) {
  const restG = 192 - Math.max(0, 16 * L.h - vh);
  const h = (restG + 1) / e.groundAt, w = (h * img.width) / img.height;
  const x = -(w - vw) * clamp(cam.x / Math.max(1, 16 * L.w - vw), 0, 1);
  return { x, y: 192 - cam.y + 1 - h * e.groundAt, w, h };
}

// The world x the strip's pull point lines up with: the family's house on "1-2", the ladder box on "1-1"
// (found once per level record, so the house stays put when the bumped box turns into a used one).
function pullTarget(L) {
  if (L.def && L.def.ostrel && L.key === '1-2') return L.def.ostrel.x;
  if (L.key !== '1-1') return null;
  if (L.ladderPull === undefined) {
    L.ladderPull = null;
    for (let x = 0; x < L.w && L.ladderPull == null; x++) for (let y = 0; y < L.h; y++) if (L.g[y][x] === 'L') L.ladderPull = 16 * x + 8;
  }
  return L.ladderPull;
}

function drawStrip(c, img, e, L, cam, t, vw, vh, sc) {
  const gTop = 192 - cam.y;
  const g = c.createLinearGradient(0, 0, 0, gTop);
  g.addColorStop(0, e.sky[0]); g.addColorStop(0.7, e.sky[1]); g.addColorStop(1, e.sky[2]);
  c.fillStyle = g; c.fillRect(0, 0, vw, vh);
  const s = stripPlace(img, e, L, cam, vw, vh);
  if (strip.lv !== L) { strip.lv = L; strip.pull = 0; }
  const wx = e.pullAt != null ? pullTarget(L) : null;
  let want = 0;
  if (wx != null) {
    const onScreen = wx - cam.x;
    if (Math.abs(onScreen - vw / 2) < vw / 2) want = onScreen - (s.x + e.pullAt * s.w);
  }
  strip.pull += (want - strip.pull) * 0.12;
  const x = s.x + strip.pull;
  let px = x;
  for (const piece of stripSlices(img, s.w, s.h, sc)) {
    const pw = piece.width / sc;
    if (px + pw > 0 && px < vw) c.drawImage(piece, px, s.y, pw, piece.height / sc);
    px += pw;
  }
  for (const sg of e.signs || []) {
    const si = realLayer(sg.img);
    if (!drawable(si)) continue;
    const w = sg.fw * s.w, h = (w * si.height) / si.width;
    c.drawImage(si, x + sg.fx * s.w - w / 2, s.y + sg.fy * s.h - h / 2, w, h);
  }
  for (const pin of e.pins || []) drawPin(c, pin.text, x + pin.fx * s.w, s.y + pin.fy * s.h + 1.2 * Math.sin(3 * t));
  c.fillStyle = '#3a3a3c'; c.fillRect(0, s.y + s.h, vw, vh);
}

// A small gold label 22 × 10 with a pointer down to (x, y).
function drawPin(c, text, x, y) {
  c.fillStyle = '#ffd76a'; c.strokeStyle = '#7a4a00'; c.lineWidth = 0.8;
  c.beginPath(); c.roundRect(x - 11, y - 16, 22, 10, 3); c.fill(); c.stroke();
  c.beginPath(); c.moveTo(x - 3, y - 6); c.lineTo(x + 3, y - 6); c.lineTo(x, y); c.fill();
  c.fillStyle = '#5a3000'; c.font = '700 7px Rubik, sans-serif'; c.textAlign = 'center'; c.textBaseline = 'middle';
  c.fillText(text, x, y - 10.5);
}

function drawFarMid(c, far, e, cam, vw, vh) {
  const gTop = 192 - cam.y, at = e.groundAt || 1;
  const h = Math.max(1.08 * vh, (gTop + 12) / at), w = (h * far.width) / far.height;
  const top = Math.min(0, gTop + 12 - h * at);
  c.fillStyle = '#0d0a08'; c.fillRect(0, top + h - 1, vw, vh);
  tileAcross(c, far, 0.12 * cam.x, top, w, h, vw, true);
  const mid = e.mid && realLayer(e.mid);
  if (drawable(mid)) {
    const mh = vh * e.midH, mw = (mh * mid.width) / mid.height;
    tileAcross(c, mid, 0.33 * cam.x, gTop + (vh * e.midAt - 160) - mh, mw, mh, vw, true);
  }
}

function drawPainted(c, theme, cam, vw, vh, sc) {
  for (let n = 0; n < 3; n++) tileAcross(c, bgLayer(theme, n, vh, sc), PARALLAX[n] * cam.x, 0, LAYER_W, Math.ceil(vh), vw);
}

// Draws the backdrop of level or room L in screen space (virtual units).
export function drawBG(c, L, cam, t, vw, vh, sc) {
  if (L.room) return drawRoomBG(c, L, cam, vw, vh, sc);
  if (L.key === '1-5' && castle.drawBG) return castle.drawBG(c, L, cam, t, vw, vh);
  const e = bgEntry(L);
  if (e && e.street) {
    const img = realLayer(e.street);
    if (drawable(img)) return drawStrip(c, img, e, L, cam, t, vw, vh, sc);
  }
  if (L.key === '1-3') return drawSnowyStreet(c, cam.x, 192 - cam.y, t, vw, vh, sc);
  if (e && e.dayNight) return drawDayNightSky(c, L, cam, t, vw, vh);
  if (e && e.far) {
    const far = realLayer(e.far);
    if (drawable(far)) return drawFarMid(c, far, e, cam, vw, vh);
  }
  if (L.theme === 'temple') {
    const night = IMG.bgNight;
    if (drawable(night)) {
      tileAcross(c, night, 0.15 * cam.x, 0, (vh * night.width) / night.height, vh, vw);
      const city = IMG.bgCity;
      if (drawable(city)) {
        const ch = 0.55 * vh;
        tileAcross(c, city, 0.4 * cam.x, vh - ch, (ch * city.width) / city.height, ch, vw);
      }
      return undefined;
    }
  }
  return drawPainted(c, L.theme, cam, vw, vh, sc);
}
