// The height of the land for the map tiles, in metres: the earth's great ranges and basins along the flight
// (the Appalachians, the Alps, the hills of Judea, the Jordan rift and the Dead Sea's hollow, ...) as smooth
// ridges along their lines, roughened by world-anchored noise that is steep in the mountains and gentle on
// the plains. Shaded per pixel with light from the north-west.
import { addOctaves, SIZE } from './noise.mjs';

// [height m, half width km, sharpness (2 round, 4 a flat top), [lat, lon] points along the range, how
// rough its ground is (1 unless given)].
const RANGES = [
  [850, 15, 2, [[31.2, 35.05], [31.55, 35.1], [31.78, 35.19], [32.1, 35.24], [32.45, 35.2]]], // Judea, Samaria
  [650, 14, 2, [[32.85, 35.25], [33.05, 35.42]]], // Galilee
  [420, 5, 2, [[32.55, 34.98], [32.78, 35.05]]], // Carmel
  [950, 22, 4, [[29.9, 35.55], [30.6, 35.65], [31.3, 35.78], [31.85, 35.82], [32.5, 35.9]]], // Moab, Gilead
  [650, 35, 2, [[30.3, 34.75], [30.9, 34.95]]], // the Negev's highlands
  [1900, 55, 2, [[28.2, 33.7], [28.8, 34.1]]], // Sinai
  [1900, 16, 2, [[33.3, 35.45], [34.3, 36.1]]], // Lebanon
  [1800, 14, 2, [[33.35, 35.8], [34.0, 36.45]]], // Hermon
  [1400, 18, 2, [[34.93, 32.87]]], // Troodos
  [2300, 45, 2, [[36.5, 29.8], [36.9, 32.5], [37.2, 34.5], [38.0, 36.5], [38.8, 39.5]]], // Taurus
  [950, 260, 4, [[39.0, 31.0], [39.0, 36.0]], 0.4], // Anatolia
  [1700, 11, 2, [[35.25, 23.7], [35.2, 25.5], [35.1, 26.1]]], // Crete
  [1900, 35, 2, [[40.6, 20.6], [39.4, 21.3], [38.6, 22.0], [37.6, 22.3], [37.0, 22.4]]], // Pindus
  [1700, 50, 2, [[46.0, 14.5], [44.5, 16.0], [43.5, 17.8], [42.5, 19.5], [41.5, 20.5]]], // Dinarides
  [1500, 25, 2, [[42.75, 22.8], [42.7, 26.0]]], // Balkan range
  [1700, 40, 2, [[41.6, 24.3]]], // Rhodopes
  [1700, 40, 2, [[48.5, 19.0], [49.3, 21.5], [48.0, 24.5], [46.0, 25.5], [45.4, 24.0], [45.0, 22.5]]], // Carpathians
  [2900, 45, 2, [[43.9, 7.2], [45.0, 6.8], [45.9, 7.4], [46.4, 8.5], [46.6, 10.5], [47.0, 12.0], [47.2, 13.5], [47.6, 15.5]]], // Alps
  [1600, 30, 2, [[44.3, 9.0], [44.0, 11.5], [43.0, 12.8], [42.2, 13.6], [41.0, 15.2], [40.0, 16.0], [38.9, 16.3]]], // Apennines
  [2400, 25, 2, [[42.9, -1.7], [42.6, 1.0], [42.5, 2.5]]], // Pyrenees
  [1100, 70, 2, [[45.2, 2.9]]], // Massif Central
  [950, 22, 2, [[48.0, 7.0], [48.0, 8.2], [46.6, 6.3]]], // Vosges, Black Forest, Jura
  [1900, 25, 2, [[43.0, -6.0], [43.1, -4.0]]], // Cantabria
  [700, 240, 4, [[40.0, -4.0]], 0.4], // the Meseta
  [900, 55, 2, [[57.0, -5.0], [57.2, -3.5]]], // the Highlands
  [650, 40, 2, [[52.6, -3.8]]], // Wales
  [600, 22, 2, [[54.5, -3.1], [54.3, -2.2], [53.3, -1.9]]], // the Lakes, the Pennines
  [600, 30, 2, [[52.0, -9.8], [54.8, -8.0]]], // the west of Ireland
  [1500, 120, 2, [[61.0, 8.0], [64.0, 13.0], [68.0, 17.0]]], // Scandinavia
  [850, 65, 2, [[34.5, -84.5], [36.3, -81.6], [38.2, -79.7], [39.7, -78.0], [40.9, -75.8], [41.6, -74.6]]], // Appalachians
  [950, 28, 2, [[42.1, -74.3]]], // Catskills
  [1200, 50, 2, [[44.1, -74.0]]], // Adirondacks
  [1000, 25, 2, [[43.8, -72.9], [44.8, -72.6]]], // Green Mountains
  [1400, 30, 2, [[44.2, -71.3]]], // White Mountains
  [650, 70, 2, [[45.5, -69.5]]], // Maine
  [650, 28, 2, [[49.0, -57.9], [50.3, -57.2]]], // Long Range
  [650, 160, 2, [[53.5, -62.0]]], // Labrador
  [650, 110, 2, [[47.5, -72.0]]], // Laurentians
  [2700, 45, 2, [[30.8, -9.0], [31.5, -6.5], [33.0, -4.5], [35.0, -1.0], [36.2, 4.5]]], // Atlas
  [3400, 50, 2, [[43.2, 40.5], [42.8, 45.0]]], // Caucasus
  [2400, 80, 2, [[36.0, 45.5], [30.0, 52.0]]], // Zagros
  [950, 80, 2, [[64.9, -18.5]]], // Iceland
  [2400, 550, 4, [[72.0, -40.0]], 0.05], // Greenland's ice
];
// The Jordan rift, the Arava and the Dead Sea's hollow: a trough below the sea.
const RIFT = [-700, 7, 2, [[29.6, 35.0], [30.5, 35.2], [31.0, 35.4], [31.5, 35.47], [31.8, 35.52], [32.3, 35.55], [32.7, 35.58], [33.1, 35.62]]];

const KM_LAT = 110.57, KM_LON = 111.32, DEG = Math.PI / 180;

function prepare([h, w, sharp, points, rough = 1]) {
  const lat0 = Math.min(...points.map((p) => p[0])), lat1 = Math.max(...points.map((p) => p[0]));
  const lon0 = Math.min(...points.map((p) => p[1])), lon1 = Math.max(...points.map((p) => p[1]));
  const dLat = 3 * w / KM_LAT, dLon = 3 * w / (KM_LON * Math.cos(Math.max(Math.abs(lat0), Math.abs(lat1)) * DEG) + 1e-6);
  return { h, w, sharp, points, rough, box: [lat0 - dLat, lat1 + dLat, lon0 - dLon, lon1 + dLon] };
}
const RANGE_LIST = RANGES.map(prepare), RIFT_LINE = prepare(RIFT);

// Distance in km from (lat, lon) to a range's line.
function distance(r, lat, lon) {
  const c = Math.cos(lat * DEG) * KM_LON, p = r.points;
  if (p.length === 1) return Math.hypot((lat - p[0][0]) * KM_LAT, (lon - p[0][1]) * c);
  let best = Infinity;
  for (let i = 0; i + 1 < p.length; i++) {
    const ax = p[i][1] * c, ay = p[i][0] * KM_LAT, bx = p[i + 1][1] * c, by = p[i + 1][0] * KM_LAT;
    const qx = lon * c, qy = lat * KM_LAT, dx = bx - ax, dy = by - ay;
    const t = Math.max(0, Math.min(1, ((qx - ax) * dx + (qy - ay) * dy) / (dx * dx + dy * dy)));
    best = Math.min(best, Math.hypot(qx - ax - t * dx, qy - ay - t * dy));
  }
  return best;
}
const profile = (r, d) => r.h * Math.exp(-((d / r.w) ** r.sharp));

// The ranges that can reach a box of [lat0, lat1, lon0, lon1].
export const rangesNear = ([a0, a1, o0, o1]) => RANGE_LIST.filter((r) => !(r.box[1] < a0 || r.box[0] > a1 || r.box[3] < o0 || r.box[2] > o1));

// The smooth height at a place (the ranges and the rift) and how rugged the ground is there (0.08 on the
// plains, more the higher the range).
export function baseHeight(lat, lon, near = RANGE_LIST) {
  let h = 0, rough = 0;
  for (const r of near) {
    const v = profile(r, distance(r, lat, lon));
    h = Math.max(h, v); rough = Math.max(rough, v * r.rough);
  }
  const rift = profile(RIFT_LINE, distance(RIFT_LINE, lat, lon));
  return { h: h + rift, rugged: 0.08 + rough / 1100 };
}

// Relief detail: octave k's height in metres (peak to peak). Slopes stay about even from 50 km down to 2 km
// and ease below, so hills look alike from every height and the finest zooms are not grainy; the ranges
// themselves give the shapes above 50 km.
const WAVE_M = (k) => 40075016 / 2 ** k;
export const reliefAmp = (k) => {
  const lam = WAVE_M(k);
  if (lam <= 2000) return 0.1 * lam;
  if (lam <= 50000) return 200 * (lam / 2000) ** 0.7;
  return 1900 * 50000 / lam;
};

// Heights over grid g (a tile plus a margin) into out: base (metres, per grid point) + rugged × detail.
export function heights(g, base, rugged, out) {
  const n = g.n;
  out.fill(0);
  addOctaves(out, g, 3, 40, reliefAmp, 11);
  for (let i = 0; i < n * n; i++) out[i] = base[i] + rugged[i] * out[i];
  return out;
}

// Shade factor per tile pixel from heights over a grid with one pixel of margin: about 1 on the flat,
// lighter on slopes facing the north-west, darker away from it; metresPerPx is the ground size of a pixel.
export function hillshade(hgt, n, metresPerPx, strength, out) {
  const lx = -0.55, ly = 0.55, lz = 0.63; // towards the north-west, 39° up
  const k = strength / (2 * metresPerPx);
  for (let y = 0; y < SIZE; y++) {
    const r = (y + 1) * n + 1;
    for (let x = 0; x < SIZE; x++) {
      const i = r + x;
      const dx = (hgt[i + 1] - hgt[i - 1]) * k, dy = (hgt[i - n] - hgt[i + n]) * k; // dy: up the map
      const s = (-dx * lx - dy * ly + lz) / Math.sqrt(dx * dx + dy * dy + 1);
      out[y * SIZE + x] = Math.max(0.35, Math.min(1.55, s / lz));
    }
  }
  return out;
}
