// The tile layer of a level: tile variants, tile pictures (real materials first, the procedural painter as
// fall-back, cloud tiles on the sky level), static tiles cached in column chunks at device resolution,
// and the moving tiles (boxes' shine, coins, snacks, bumped cells, storm flashes) drawn every frame.
import { mk } from '../core/util.js';
import { onDrop } from './caches.js';
import { matFor } from './materials.js';
import { spanOf } from './textures.js';
import { realTile } from './real-tiles.js';
import { paintTile } from './tile-painter.js';
import { paintCloudTile, nightCopy, warmCopy } from './cloud-tiles.js';
import { themeOf } from './themes.js';

export const CHUNK = 2;                       // columns per cached static chunk (small, so making one never stalls a frame)
const DYNAMIC = new Set(['?', 'o', 'l']);     // drawn every frame
const BLANK = new Set(['.', 'H', 'P']);       // nothing drawn
const SHADED = new Set(['#', 'B', 'S', '=', 'M']); // take the sky level's night and warm copies
const CLOUDED = new Set(['#', 'S', 'B', 'M', '=', '^']);
const SHINE = [0, 0.5, 1, 0.5];

const pics = new Map();   // tile picture key → {img, night?, warm?}
const chunks = new Map(); // chunk index → {cells, real, base, night, warm}
let prepared; // the atlas (or null) the tile pictures were last prepared with
export const stats = { tilesMade: 0, chunksMade: 0 };
onDrop(() => { pics.clear(); chunks.clear(); prepared = undefined; });

const cellOf = (L, x, y) => (y < 0 || y >= L.h || x < 0 || x >= L.w ? '.' : L.g[y][x]);

// The place the tiles of a level record are drawn for: its theme, material and special looks.
export function placeOf(L) {
  const th = themeOf(L.theme);
  return {
    th, themeName: L.theme, mat: matFor(L), sky: L.theme === 'fort' && !L.room, boss: !L.room && L.key === '1-5',
    crate: !!th.crate, cloudTheme: !!th.cloud,
  };
}

// The variant of the tile at (x, y): open sides of ground, columns and cloud banks, or a box's shine frame.
export function tileVariant(L, x, y, code, t, sky) {
  const c = (dx, dy) => cellOf(L, x + dx, y + dy);
  if (code === '?') return Math.floor(6 * t) % 4;
  if (code === '#') {
    return (c(0, -1) !== '#' ? 1 : 0) | (x > 0 && c(-1, 0) !== '#' ? 2 : 0) | (x < L.w - 1 && c(1, 0) !== '#' ? 4 : 0);
  }
  if (code === 'C') return (c(0, -1) !== 'C' ? 1 : 0) | (c(-1, 0) !== 'C' ? 2 : 0) | (c(1, 0) !== 'C' ? 4 : 0);
  if (code === 'S' && sky) {
    const s = (dx, dy) => c(dx, dy) === 'S';
    const below = c(0, 1);
    return (s(0, -1) ? 0 : 1) | (s(-1, 0) ? 0 : 2) | (s(1, 0) ? 0 : 4) | (below === 'S' || below === '#' ? 0 : 8);
  }
  return 0;
}

// Ground cells directly above (x, y), counted up to 4.
function depthOf(L, x, y) {
  let d = 0;
  while (d < 4 && cellOf(L, x, y - d - 1) === '#') d++;
  return d;
}

// The number of tiles after which a tile's picture repeats: the longest span of the textures it is cut from
// (8 for the mirrored blocks such as limestone columns and cloud banks, 4 for the rest).
function repeatSpan(place, code, cloud) {
  if (cloud) return spanOf('cloud');
  if (code === 'C') return spanOf('limestone');
  if (code === '#') return Math.max(...[place.mat.body, place.mat.capTex, place.mat.cap].map(spanOf));
  return 4;
}

// The picture record {img, night, warm} of one tile, made once per level and view.
export function tileImg(L, place, code, x, y, v, p, atlas) {
  const real = !!atlas;
  const cloud = place.sky && CLOUDED.has(code);
  const textured = real && (cloud || code !== '^');
  const span = repeatSpan(place, code, cloud);
  const mx = textured ? ((x % span) + span) % span : 0, my = textured ? ((y % span) + span) % span : 0;
  const depth = code === '#' || (cloud && code === 'S') ? depthOf(L, x, y) : 0;
  const key = `${code}${v}|${depth}|${mx}|${my}|${real ? 1 : 0}`;
  let rec = pics.get(key);
  if (rec) return rec;
  const img = mk(p, p), c = img.getContext('2d'), u = p / 16;
  const info = { atlas, mat: place.mat, tx: x, ty: y, depth, boss: place.boss, crate: place.crate, cloudTheme: place.cloudTheme };
  const shine = code === '?' ? SHINE[v] : null;
  if (cloud) paintCloudTile(c, code, v, info, u);
  else if (!(real && realTile(c, code, v, info, u, shine))) paintTile(c, code, v, place.th, place.themeName, u, shine);
  rec = { img };
  pics.set(key, rec);
  stats.tilesMade++;
  return rec;
}

// Day-and-night copies of a tile picture record, made on first use.
function shadedOf(rec) {
  if (!rec.night) { rec.night = nightCopy(rec.img); rec.warm = warmCopy(rec.img); }
  return rec;
}

const staticCode = (ch, bumped) => (BLANK.has(ch) || DYNAMIC.has(ch) || bumped ? '.' : ch);

// Codes whose neighbours change their variant.
const JOINED = new Set(['#', 'C', 'S']);

// The snapshot of a chunk's cells, with the joined codes of one column more on each side.
function snapshot(L, cx, bumped) {
  let s = '';
  const x0 = cx * CHUNK, x1 = x0 + CHUNK - 1;
  for (let x = x0 - 1; x <= x1 + 1; x++) {
    for (let y = 0; y < L.h; y++) {
      const ch = staticCode(cellOf(L, x, y), bumped.has(x + ',' + y));
      s += x < x0 || x > x1 ? (JOINED.has(ch) ? ch : '.') : ch;
    }
  }
  return s;
}

// A new, empty chunk: canvases for the rows from the level's first row that holds anything; on the sky
// level also its night and warm copies. `units` counts what is left to draw: one per column and layer.
function newChunk(L, place, p, atlas, cells) {
  const top = topRow(L), h = Math.max(1, L.h - top) * p;
  const layers = [mk(CHUNK * p, h)];
  if (place.sky) layers.push(mk(CHUNK * p, h), mk(CHUNK * p, h));
  stats.chunksMade++;
  return { cells, real: !!atlas, top, base: layers[0], night: layers[1] || null, warm: layers[2] || null, layers, done: 0, units: CHUNK * layers.length };
}

// Draws up to `n` more units (a column of one layer) of chunk cx.
function fillChunk(L, place, cx, p, atlas, bumped, ch, n) {
  const end = Math.min(ch.units, ch.done + n);
  for (let u = ch.done; u < end; u++) {
    const i = u % CHUNK, layer = Math.floor(u / CHUNK), x = cx * CHUNK + i;
    if (x >= L.w) continue;
    const c = ch.layers[layer].getContext('2d');
    for (let y = ch.top; y < L.h; y++) {
      const code = staticCode(cellOf(L, x, y), bumped.has(x + ',' + y));
      if (code === '.' || (layer > 0 && !SHADED.has(code))) continue;
      const rec = tileImg(L, place, code, x, y, tileVariant(L, x, y, code, 0, place.sky), p, atlas);
      const img = layer === 0 ? rec.img : layer === 1 ? shadedOf(rec).night : shadedOf(rec).warm;
      c.drawImage(img, i * p, (y - ch.top) * p);
    }
  }
  ch.done = end;
}

// The first row of level L holding anything but air, coins and pipe cells (boxes and hidden boxes count:
// they turn into spent boxes in place).
const tops = new WeakMap();
function topRow(L) {
  if (!tops.has(L)) {
    let top = L.h;
    for (let y = 0; y < L.h && top === L.h; y++) if (L.g[y].some((ch) => !'.olP'.includes(ch))) top = y;
    tops.set(L, top);
  }
  return tops.get(L);
}

// Makes every tile picture the level's static layer and boxes need, so that play never waits for one.
function prepareTiles(L, place, p, atlas) {
  for (let y = 0; y < L.h; y++) {
    for (let x = 0; x < L.w; x++) {
      const code = L.g[y][x];
      if (BLANK.has(code) || code === 'o' || code === 'l') continue;
      const frames = code === '?' ? SHINE.length : 1;
      for (let f = 0; f < frames; f++) {
        const rec = tileImg(L, place, code, x, y, code === '?' ? f : tileVariant(L, x, y, code, 0, place.sky), p, atlas);
        if (place.sky && SHADED.has(code)) shadedOf(rec);
      }
    }
  }
}

// The chunk cx with `n` more of its units drawn (all by default), started afresh when its cells, bumps or
// the atlas changed since it was started.
function chunkAt(L, place, cx, p, atlas, bumped, n = Infinity) {
  const cells = snapshot(L, cx, bumped);
  let ch = chunks.get(cx);
  if (!ch || ch.cells !== cells || ch.real !== !!atlas) {
    ch = newChunk(L, place, p, atlas, cells);
    chunks.set(cx, ch);
  }
  if (ch.done < ch.units) fillChunk(L, place, cx, p, atlas, bumped, ch, n);
  return ch;
}

// Draws the visible tiles in device pixels. view: {c, p, camX, camY, vw, vh} with the camera and the view
// size in device pixels; t the level clock; pics {atlas, gelt, snack}; light {night, warm} on the sky level.
export function drawTiles(L, view, t, pics, light, bumps) {
  const { c, p, camX, camY } = view;
  const place = placeOf(L);
  const atlas = pics.atlas || null;
  if (pics.atlas !== prepared) { prepareTiles(L, place, p, atlas); prepared = pics.atlas; }
  const bumped = new Map(bumps.map((b) => [b.x + ',' + b.y, b]));
  const x0 = Math.max(0, Math.floor(camX / p)), x1 = Math.min(L.w - 1, Math.floor((camX + view.vw) / p));
  const c0 = Math.floor(x0 / CHUNK), c1 = Math.floor(x1 / CHUNK);
  for (let cx = c0; cx <= c1; cx++) {
    const ch = chunkAt(L, place, cx, p, atlas, bumped);
    const dx = cx * CHUNK * p - camX, dy = ch.top * p - camY;
    c.drawImage(ch.base, dx, dy);
    if (place.sky && light) {
      if (light.night > 0.004) { c.globalAlpha = light.night; c.drawImage(ch.night, dx, dy); }
      if (light.warm > 0.004) { c.globalAlpha = light.warm; c.drawImage(ch.warm, dx, dy); }
      c.globalAlpha = 1;
    }
  }
  // The chunks beyond each side are made ahead, one column of one layer a frame, so scrolling finds them ready.
  const ahead = [c1 + 1, c0 - 1].find((k) => k >= 0 && k * CHUNK < L.w && !(chunks.has(k) && chunks.get(k).done === chunks.get(k).units));
  if (ahead !== undefined) chunkAt(L, place, ahead, p, atlas, bumped, 1);
  // Chunks far from the view are let go, so a long level never holds all of them.
  for (const k of chunks.keys()) if (k < c0 - 2 || k > c1 + 2) chunks.delete(k);

  const y0 = Math.max(0, Math.floor(camY / p)), y1 = Math.min(L.h - 1, Math.floor((camY + view.vh) / p));
  for (let x = x0; x <= x1; x++) {
    for (let y = y0; y <= y1; y++) {
      const code = L.g[y][x];
      const b = bumped.get(x + ',' + y);
      const sx = x * p - camX, sy = y * p - camY;
      if (code === 'o') drawCoin(c, pics.gelt, sx, sy, p, t, x);
      else if (code === 'l') drawSnack(c, pics.snack, sx, sy, p, t, x);
      else if (code === '?' || b) {
        if (BLANK.has(code)) continue;
        const lift = b ? Math.round(bumpLift(b) * (p / 16)) : 0;
        const rec = tileImg(L, place, code, x, y, tileVariant(L, x, y, code, t, place.sky), p, atlas);
        c.drawImage(rec.img, sx, sy - lift);
        if (place.sky && light && SHADED.has(code)) {
          shadedOf(rec);
          c.globalAlpha = light.night; c.drawImage(rec.night, sx, sy - lift);
          c.globalAlpha = light.warm; c.drawImage(rec.warm, sx, sy - lift);
          c.globalAlpha = 1;
        }
      } else if (code === '^' && place.sky && (0.9 * t + 0.618 * x) % 1 < 0.07) stormFlash(c, sx, sy, p);
    }
  }
}

// How high a bumped tile stands above its cell (world units) at its bump's age.
export const bumpLift = (b) => 5 * Math.sin((Math.PI * b.t) / 0.18);

// A gelt coin turning on its axis, out of step with its neighbours; a gold disc while the picture is missing.
export function drawCoin(c, img, sx, sy, p, t, col) {
  const h = 0.75 * p, w = 0.75 * p * Math.max(0.15, Math.abs(Math.sin(4 * t + 0.7 * col)));
  const x = sx + p / 2 - w / 2, y = sy + 0.12 * p;
  if (img) { c.drawImage(img, x, y, w, h); return; }
  c.fillStyle = '#f0b020'; c.beginPath(); c.ellipse(sx + p / 2, y + h / 2, w / 2, h / 2, 0, 0, 7); c.fill();
  c.fillStyle = '#ffe27a'; c.beginPath(); c.ellipse(sx + p / 2, y + h / 2, w / 2.8, h / 2.8, 0, 0, 7); c.fill();
}

// A snack coin (latke or cookie) 0.8 tile tall, bobbing; a painted round while the picture is missing.
export function drawSnack(c, img, sx, sy, p, t, col) {
  const h = 0.8 * p, bob = Math.sin(3 * t + col) * 0.06 * p;
  const y = sy + (p - h) / 2 + bob;
  if (img) { const w = (h * img.width) / img.height; c.drawImage(img, sx + (p - w) / 2, y, w, h); return; }
  c.fillStyle = '#c8862e'; c.beginPath(); c.ellipse(sx + p / 2, y + h / 2, h / 2, h / 2.3, 0, 0, 7); c.fill();
  c.fillStyle = '#8a5418';
  for (const [dx, dy] of [[-0.15, -0.1], [0.12, 0.05], [-0.02, 0.18]]) c.fillRect(sx + p / 2 + dx * p, y + h / 2 + dy * p, 0.08 * p, 0.08 * p);
}

function stormFlash(c, sx, sy, p) {
  const g = c.createRadialGradient(sx + p / 2, sy + p / 2, 0, sx + p / 2, sy + p / 2, p);
  g.addColorStop(0, 'rgba(255,240,160,.55)'); g.addColorStop(1, 'rgba(255,240,160,0)');
  c.globalCompositeOperation = 'lighter'; c.fillStyle = g; c.fillRect(sx - p / 2, sy - p / 2, 2 * p, 2 * p);
  c.globalCompositeOperation = 'source-over';
}
