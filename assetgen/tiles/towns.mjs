// Towns on the map tiles: where the cities and villages lie, and what a built-up place looks like at any
// zoom (streets and blocks, each block's houses with their roofs, yards, trees, shadows and the cars along
// the kerbs). One function of the place draws it all; what a pixel is too coarse to show blends to its mean,
// measured once from the fine pattern itself, so every zoom shows the same town.
import { hash2, smoothNoise } from './noise.mjs';
import { bandCover } from './cover.mjs';

const DEG = Math.PI / 180;
const clamp01 = (v) => (v < 0 ? 0 : v > 1 ? 1 : v);

// [lat, lon, radius km, style]: the cities near the flight's path.
const CITIES = [
  [40.69, -73.95, 17, 'ny'], [40.78, -73.93, 9, 'ny'], [40.75, -74.12, 14, 'ny'], [40.72, -73.62, 16, 'ny'], [40.58, -74.15, 8, 'ny'],
  [40.93, -73.86, 9, 'ny'], [40.6, -74.35, 9, 'ny'], [42.36, -71.06, 13, 'ny'], [41.82, -71.41, 7, 'ny'], [41.3, -72.92, 6, 'ny'],
  [44.65, -63.6, 5, 'ny'], [47.56, -52.71, 4, 'ny'], [45.5, -73.57, 14, 'ny'],
  [53.35, -6.26, 9, 'eu'], [51.5, -0.12, 24, 'eu'], [48.86, 2.35, 19, 'eu'], [50.85, 4.35, 9, 'eu'], [45.76, 4.84, 9, 'eu'],
  [46.2, 6.14, 6, 'eu'], [45.46, 9.19, 14, 'eu'], [48.14, 11.58, 11, 'eu'], [48.21, 16.37, 12, 'eu'], [45.81, 15.98, 7, 'eu'],
  [41.9, 12.5, 12, 'eu'], [44.8, 20.46, 9, 'eu'], [43.86, 18.41, 5, 'eu'], [42.7, 23.32, 8, 'eu'], [45.07, 7.69, 8, 'eu'],
  [37.98, 23.73, 14, 'med'], [41.01, 28.98, 22, 'med'], [38.42, 27.14, 10, 'med'], [40.64, 22.94, 7, 'med'], [35.17, 33.36, 5, 'med'],
  [33.89, 35.5, 7, 'med'], [32.8, 35.0, 6, 'med'], [32.07, 34.79, 11, 'med'], [31.96, 34.8, 5, 'med'], [32.17, 34.87, 5, 'med'],
  [32.33, 34.86, 4, 'med'], [31.8, 34.65, 4, 'med'], [31.67, 34.57, 3, 'med'], [31.5, 34.46, 5, 'med'], [32.1, 34.95, 4, 'med'],
  [31.95, 35.93, 11, 'med'], [30.04, 31.24, 19, 'med'], [31.2, 29.92, 9, 'med'], [33.51, 36.29, 9, 'med'], [31.9, 35.01, 3, 'med'],
  [31.75, 34.99, 2.6, 'stone'], [31.79, 35.2, 6.5, 'stone'], [31.9, 35.2, 3, 'stone'], [31.71, 35.2, 2.4, 'stone'],
  [31.78, 35.3, 1.8, 'stone'], [31.53, 35.1, 3.5, 'stone'], [31.86, 35.45, 1.8, 'med'], [31.82, 35.24, 2, 'stone'],
  [31.775, 35.175, 3.2, 'stone'], [31.835, 35.215, 2.6, 'stone'], [31.745, 35.21, 2.4, 'stone'], [31.8, 35.13, 1.6, 'stone'],
];
const KM_LAT = 110.57, KM_LON = 111.32;
// Parks and cemeteries inside the cities: [lat, lon, half length km, half width km, turn (rad)].
// The last field says a cemetery.
const PARKS = [[40.652, -73.99, 0.75, 0.45, 0.5, 1], [40.662, -73.969, 0.8, 0.6, 0.2], [40.782, -73.966, 2.0, 0.4, 0.51],
  [40.7, -73.855, 1.2, 0.6, 0.3], [40.6, -73.995, 0.25, 0.2, 0], [40.72, -73.93, 0.9, 0.5, 1.1, 1],
  [31.775, 35.205, 0.5, 0.25, 0.4], [31.787, 35.175, 0.9, 0.5, 1.0], [31.768, 35.227, 0.35, 0.12, 1.2], [31.8, 35.24, 0.45, 0.2, 0.3]];

// The parks that can reach a box of [lat0, lat1, lon0, lon1].
export const parksNear = ([a0, a1, o0, o1]) => PARKS.filter(([la, lo, a]) => Math.abs(la - (a0 + a1) / 2) < (a1 - a0) / 2 + a / 80 &&
  Math.abs(lo - (o0 + o1) / 2) < (o1 - o0) / 2 + a / 60);

// How much of a park (of the list) lies at a place (0…1, soft over 60 m); PARK_KIND[0] is then 1 for a
// cemetery.
export const PARK_KIND = [0];
export function parkAt(lat, lon, parks) {
  let best = 0;
  PARK_KIND[0] = 0;
  for (let i = 0; i < parks.length; i++) {
    const [la, lo, a, b, t] = parks[i];
    const dy = (lat - la) * KM_LAT, dx = (lon - lo) * KM_LON * Math.cos(la * DEG);
    if (Math.abs(dy) > a + 0.5 && Math.abs(dx) > a + 0.5) continue;
    const u = (dx * Math.cos(t) + dy * Math.sin(t)) / a, v = (-dx * Math.sin(t) + dy * Math.cos(t)) / b;
    const k = clamp01((1 - Math.hypot(u, v)) * Math.min(a, b) / 0.06);
    if (k > best) { best = k; PARK_KIND[0] = parks[i][5] || 0; }
  }
  return best;
}

const LAWN = [112, 122, 78], PARK_PATH = [172, 166, 150], GRAVE = [214, 212, 204];
const PARK_STYLE = { trees: 0.32, tree: [104, 98, 84] }, EVERGREEN = { tree: [58, 78, 54] };
// A park's or a cemetery's ground at Mercator metres (e, n) for a pixel of p metres (about New York's
// latitude), into out: winter lawn, trees bare or evergreen, winding paths, and for a cemetery its rows of
// white stones; finer than the pixel shows as its mean.
export function parkGround(e, n, p, cemetery, out) {
  const x = e * 0.759, y = n * 0.759, pm = p * 0.759;
  const kd = clamp01((6 / pm - 0.5) / 1.5);
  const path = Math.max(bandCover(x + 30 * bendAt(x, y, 260, 5), pm, 140, 4), bandCover(y + 30 * bendAt(x, y, 240, 6), pm, 170, 4));
  let r = LAWN[0], g = LAWN[1], b = LAWN[2];
  if (cemetery) { // rows of stones: a fifth of the lawn, paler
    const st = bandCover(y, pm, 3.2, 0.6) * bandCover(x, pm, 1.6, 0.9) * 1.0;
    const mean = 0.6 / 3.2 * 0.9 / 1.6;
    const k = mean + (st - mean) * kd;
    r += (GRAVE[0] - r) * k; g += (GRAVE[1] - g) * k; b += (GRAVE[2] - b) * k;
  }
  const treeMean = 0.3, tree = kd > 0 ? treeAt(PARK_STYLE, x, y, PARK_STYLE.trees) : null;
  let tr = 0, tg = 0, tb = 0, tk = treeMean * (1 - kd);
  const tc = hash2(Math.floor(x / 60), Math.floor(y / 60), 62) < 0.3 ? EVERGREEN.tree : PARK_STYLE.tree;
  if (tree) { tr = tc[0] * (0.8 + 0.3 * tree[0]); tg = tc[1] * (0.8 + 0.3 * tree[0]); tb = tc[2] * (0.8 + 0.3 * tree[0]); tk += kd; }
  else { tr = tc[0]; tg = tc[1]; tb = tc[2]; }
  r += (tr - r) * tk; g += (tg - g) * tk; b += (tb - b) * tk;
  out[0] = r + (PARK_PATH[0] - r) * path; out[1] = g + (PARK_PATH[1] - g) * path; out[2] = b + (PARK_PATH[2] - b) * path;
  return out;
}

// How built-up a place is (0…1, before the edge's roughness) and its style weights [ny, eu, med, stone].
export function townAt(lat, lon) {
  let best = 0;
  const w = [0, 0, 0, 0];
  for (const [la, lo, r, style] of CITIES) {
    const dy = (lat - la) * KM_LAT;
    if (Math.abs(dy) > 2 * r) continue;
    const d = Math.hypot(dy, (lon - lo) * KM_LON * Math.cos(la * DEG)) / r;
    if (d > 2) continue;
    const v = 1.15 - d * 0.75;
    const k = STYLE_INDEX[style];
    w[k] = Math.max(w[k], clamp01(v));
    best = Math.max(best, v);
  }
  const sum = w[0] + w[1] + w[2] + w[3];
  return { town: clamp01(best), w: sum ? w.map((v) => v / sum) : w };
}
const STYLE_INDEX = { ny: 0, eu: 1, med: 2, stone: 3 };
export const OLD_STYLE = 4;

// ---- the look of a built-up place -----------------------------------------------------------------------

// Each style: block size and street widths (m), lot width, house depth and setback, roof colours, yard
// colours, how many trees; `scale` turns the style's real metres into the map's Mercator metres there.
const STYLES = [
  { name: 'ny', lat: 40.6, bu: 240, bv: 64, wu: 18, wv: 20, lot: 6.5, lotVar: 4, depth: [12, 17], set: [1.5, 5], gap: 0.25,
    roofs: [[104, 100, 96], [126, 118, 110], [80, 80, 84], [156, 146, 134], [118, 90, 74], [186, 184, 180], [96, 104, 112], [140, 116, 96], [204, 202, 198]],
    pitched: 0.35, yard: [[96, 112, 70], [120, 118, 100], [88, 104, 64]], trees: 0.34, tree: [106, 98, 86], angle: 0.52, bare: true,
    street: [84, 86, 90], walk: [164, 162, 156] },
  { name: 'eu', lat: 48, bu: 130, bv: 90, wu: 12, wv: 12, lot: 11, lotVar: 6, depth: [10, 16], set: [0, 3], gap: 0.1,
    roofs: [[156, 88, 66], [138, 76, 60], [170, 104, 80], [112, 100, 96], [128, 122, 118], [150, 120, 100]],
    pitched: 0.8, yard: [[88, 116, 66], [110, 118, 90]], trees: 0.3, tree: [56, 80, 48],
    street: [96, 96, 98], walk: [158, 154, 148] },
  { name: 'med', lat: 34, bu: 110, bv: 80, wu: 14, wv: 12, lot: 16, lotVar: 10, depth: [12, 22], set: [3, 6], gap: 0.3,
    roofs: [[214, 210, 202], [196, 192, 184], [228, 224, 216], [182, 176, 166], [200, 180, 154], [170, 172, 174]],
    pitched: 0.1, yard: [[122, 128, 86], [176, 164, 134]], trees: 0.18, tree: [70, 90, 54],
    street: [118, 116, 112], walk: [186, 180, 170], warp: 20, big: [200, 198, 192] },
  { name: 'stone', lat: 31.8, bu: 120, bv: 70, wu: 11, wv: 9, lot: 22, lotVar: 12, depth: [14, 24], set: [4, 7], gap: 0.35,
    roofs: [[226, 216, 194], [214, 202, 176], [236, 228, 210], [204, 192, 166], [220, 210, 190], [194, 188, 178]],
    pitched: 0.04, yard: [[124, 128, 84], [190, 176, 146], [156, 144, 112]], trees: 0.2, tree: [70, 90, 56],
    street: [126, 122, 116], walk: [200, 192, 176], heaters: true, warp: 70, big: [212, 204, 186] },
  // Inside the old walls: close-packed stone houses round small courtyards, small domes, narrow lanes.
  { name: 'old', lat: 31.8, bu: 46, bv: 38, wu: 3.5, wv: 3, lot: 7.5, lotVar: 3, depth: [14.5, 18], set: [0, 0.4], gap: 0.04,
    roofs: [[218, 204, 176], [204, 188, 160], [228, 218, 196], [192, 176, 148], [212, 198, 172], [200, 194, 182]],
    pitched: 0, yard: [[200, 188, 160], [170, 160, 130]], trees: 0.04, tree: [76, 94, 58],
    street: [184, 170, 140], walk: [184, 170, 140], domes: 0.22, angle: 0.06, cars: false, warp: 14 },
].map((s) => ({ ...s, scale: 1 / Math.cos(s.lat * DEG) }));
const SAMPLE = [0, 0, 0];
const CARS = [[200, 200, 204], [40, 42, 46], [150, 30, 34], [70, 90, 130], [170, 172, 176], [120, 120, 124], [230, 230, 226]];

const BIG_ROOF = [168, 170, 172], BIG = 0.1, CHIMNEY = [96, 70, 60];
const HEATER = [70, 86, 112], TANK = [228, 230, 232], ROOF_UNIT = [180, 182, 184];
const SUN = [-0.9, 0.25]; // shadows fall to the east: the evening sun in the west (per metre of height)

// The house (if any) at block point (a, b) of a style: the lot's hash and where in the roof (one record,
// filled anew by each call), or null.
const HOUSE = { lh: 0, across: 0, along: 0 };
function houseAt(s, a, b, Bu, Bv, bi, bj) {
  const rowB = b > Bv / 2, front = rowB ? Bv - b : b; // distance from the street the house faces
  const li = Math.floor((a + hash2(bi, bj, 21) * s.lot) / s.lot);
  const lh = hash2(li, bj * 2 + rowB, 22 + bi);
  const setback = s.set[0] + (s.set[1] - s.set[0]) * lh, depth = s.depth[0] + (s.depth[1] - s.depth[0]) * hash2(li, bj, 23 + bi);
  if (front < setback || front > setback + depth || front > Bv / 2 - 0.5) return null;
  const la = (a + hash2(bi, bj, 21) * s.lot) - li * s.lot; // along the lot, 0…lot
  const gap = s.gap * s.lot * hash2(li, bj, 24 + bi) + 0.15;
  if (la < gap / 2 || la > s.lot - gap / 2) return null;
  HOUSE.lh = lh; HOUSE.across = (front - setback) / depth; HOUSE.along = (la - gap / 2) / (s.lot - gap);
  return HOUSE;
}

// A tree crown near point (x, y) (style metres) on a 9 m grid: [depth into the crown 0…1, lit side, its
// tone] (one array, filled anew by each call) or null.
const TREE = [0, 0, 0];
function treeAt(s, x, y, chance) {
  const ci = Math.floor(x / 9), cj = Math.floor(y / 9);
  for (let dj = -1; dj <= 1; dj++) {
    for (let di = -1; di <= 1; di++) {
      const i = ci + di, j = cj + dj;
      if (hash2(i, j, 31) > chance) continue;
      const cx = (i + 0.15 + 0.7 * hash2(i, j, 32)) * 9, cy = (j + 0.15 + 0.7 * hash2(i, j, 33)) * 9, r = 2.2 + 2.6 * hash2(i, j, 34);
      const dx = x - cx, dy = y - cy, d2 = dx * dx + dy * dy;
      if (d2 < r * r) { TREE[0] = 1 - Math.sqrt(d2) / r; TREE[1] = (dy - dx) / r; TREE[2] = hash2(i, j, 35); return TREE; }
    }
  }
  return null;
}

// The fine colour at a point of style s (metres east u, north v in the style's frame), into out.
function detail(s, u, v, x, y, out) {
  const iu = Math.floor(u / s.bu), iv = Math.floor(v / s.bv), a0 = u - iu * s.bu, b0 = v - iv * s.bv;
  const Bu = s.bu - s.wu, Bv = s.bv - s.wv;
  const kind = hash2(iu, iv, 40);
  if (a0 >= Bu || b0 >= Bv) { // the street
    const across = a0 >= Bu ? a0 - Bu : b0 - Bv, width = a0 >= Bu ? s.wu : s.wv, along = a0 >= Bu ? b0 : a0;
    const kerb = Math.min(across, width - across);
    const tree = kerb < 2.6 ? treeAt(s, x, y, s.trees * 0.7) : null;
    if (tree) return crown(s, tree, out, x, y);
    if (kerb < 2.6) return set(out, s.walk, 0.96 + 0.08 * hash2(Math.floor(along / 1.5), iv, 41));
    if (kerb < 4.6 && s.cars !== false) { // parked cars
      const slot = Math.floor((along + 3 * hash2(iu, iv, 42)) / 6.2), at = along - slot * 6.2;
      if (hash2(slot, iu * 7 + iv, 43) < 0.62 && at > 0.8 && at < 5.2 && kerb > 2.8 && kerb < 4.5) {
        const car = CARS[Math.floor(hash2(slot, iv, 44) * CARS.length)];
        return set(out, car, at < 1.6 || at > 4.4 ? 0.8 : 1.05);
      }
    }
    return set(out, s.street, 1);
  }
  if (kind < PARK) { // a park or a school yard
    const tree = treeAt(s, x, y, 0.55);
    return tree ? crown(s, tree, out, x, y) : set(out, s.yard[0], 1.08);
  }
  return toned(blockDetail(s, a0, b0, Bu, Bv, iu, iv, kind, x, y, out), blockTone(iu, iv));
}

// Blocks differ in age and upkeep: a tone for each (0.86…1.14).
const blockTone = (iu, iv) => 0.86 + 0.28 * hash2(iu, iv, 49);
function toned(out, t) { out[0] *= t; out[1] *= t; out[2] *= t; return out; }

// Inside a block of houses (or, for some, one big flat-roofed building with its yard).
function blockDetail(s, a0, b0, Bu, Bv, iu, iv, kind, x, y, out) {
  if (kind < PARK + BIG) {
    const m = Math.min(a0, Bu - a0, b0, Bv - b0);
    if (m < 2.5) return set(out, s.street, 1.1); // its yard and parking
    const roof = s.big || BIG_ROOF;
    if (m < 3.2) return set(out, roof, 1.18); // the parapet
    const unit = bandCover(a0, 0.01, 9, 2.2) * bandCover(b0, 0.01, 7, 1.6);
    return set(out, unit > 0.5 ? ROOF_UNIT : roof, unit > 0.5 ? 0.85 : 1);
  }
  const house = houseAt(s, a0, b0, Bu, Bv, iu, iv);
  if (house) {
    const roof = s.roofs[Math.floor(house.lh * s.roofs.length)];
    if (hash2(Math.floor(house.lh * 1e4), 1, 45) < s.pitched) {
      const eave = Math.min(house.along, 1 - house.along, house.across, 1 - house.across) < 0.03;
      const chimney = Math.abs(house.across - 0.2) < 0.04 && Math.abs(house.along - 0.7) < 0.08;
      return set(out, chimney ? CHIMNEY : roof, eave ? 0.7 : house.along < 0.5 ? 1.02 + 0.2 * house.along : 0.9 - 0.16 * (house.along - 0.5));
    }
    const edge = Math.min(house.along, 1 - house.along, house.across, 1 - house.across), id = Math.floor(house.lh * 1e4);
    if (s.domes && hash2(id, 2, 48) < s.domes) { // a small dome in the roof's middle, lit from the west
      const dx = (house.along - 0.5) * s.lot, dy = (house.across - 0.5) * 8, r2 = dx * dx + dy * dy;
      if (r2 < 6.5) return set(out, roof, 1.22 - 0.16 * (dx + dy) / 2.5);
    }
    // On the flat roof: water heaters (in the south), an air unit, a hatch, each in its own place.
    if (s.heaters && hash2(id, 3, 65) < 0.75 && near(house, 0.2 + 0.5 * hash2(id, 4, 65), 0.7, 0.14, 0.07)) {
      return set(out, Math.floor(house.along * 14) % 2 ? HEATER : TANK, 1);
    }
    if (hash2(id, 5, 65) < 0.5 && near(house, 0.25 + 0.5 * hash2(id, 6, 65), 0.2 + 0.5 * hash2(id, 7, 65), 0.08, 0.045)) return set(out, ROOF_UNIT, 0.9);
    if (near(house, 0.3 + 0.4 * hash2(id, 8, 65), 0.3 + 0.3 * hash2(id, 9, 65), 0.05, 0.025)) return set(out, roof, 0.55);
    const grain = 0.93 + 0.14 * hash2(Math.floor(a0 / 0.45), Math.floor(b0 / 0.45), 64);
    return set(out, roof, grain * (edge < 0.03 ? 0.72 : edge < 0.07 ? 1.15 : 1));
  }
  const tree = treeAt(s, x, y, s.trees);
  if (tree) return crown(s, tree, out, x, y);
  const sx = a0 - SUN[0] * 7, sy = b0 - SUN[1] * 7; // a house 7 m tall between here and the sun
  const yard = s.yard[Math.floor(hash2(Math.floor(a0 / s.lot), iv * 3 + iu, 47) * s.yard.length)];
  const patch = 0.88 + 0.24 * hash2(Math.floor(a0 / 0.9), Math.floor(b0 / 0.9), 66);
  if (sx >= 0 && sx < Bu && sy >= 0 && sy < Bv && houseAt(s, sx, sy, Bu, Bv, iu, iv)) return set(out, yard, 0.62 * patch);
  return set(out, yard, patch);
}

// Whether a point of a roof lies in the box of half sizes (wa, wb) round (a, b) (shares of the roof).
const near = (h, a, b, wa, wb) => Math.abs(h.along - a) < wa && Math.abs(h.across - b) < wb;

function set(out, c, k) { out[0] = c[0] * k; out[1] = c[1] * k; out[2] = c[2] * k; return out; }
// A crown's colour, lit from the west, with the fine grain of its twigs (bare ones let the ground through).
function crown(s, [depth, lit, h], out, x, y) {
  const twig = hash2(Math.floor(x / 0.6), Math.floor(y / 0.6), 63);
  const k = (0.78 + 0.3 * depth + 0.18 * lit) * (0.9 + 0.2 * h) * (0.82 + 0.36 * twig);
  set(out, s.tree, k);
  if (s.bare) { const g = s.yard[0], a = 0.3 * (1 - depth); for (let c = 0; c < 3; c++) out[c] += (g[c] - out[c]) * a; }
  return out;
}

// The mean colours of each style, measured from its fine pattern: its streets, its blocks of houses, its
// parks.
const PARK = 0.06;
const MEANS = STYLES.map((s) => {
  const sums = { street: [0, 0, 0, 0], house: [0, 0, 0, 0], park: [0, 0, 0, 0], big: [0, 0, 0, 0] }, c = [0, 0, 0];
  for (let i = 0; i < 60000; i++) {
    const u = hash2(i, 1, 90) * s.bu * 24, v = hash2(i, 2, 90) * s.bv * 24;
    const iu = Math.floor(u / s.bu), iv = Math.floor(v / s.bv);
    const street = u - iu * s.bu >= s.bu - s.wu || v - iv * s.bv >= s.bv - s.wv;
    const kind = hash2(iu, iv, 40), sum = sums[street ? 'street' : kind < PARK ? 'park' : kind < PARK + BIG ? 'big' : 'house'];
    detail(s, u, v, u, v, c);
    if (!street && kind >= PARK) toned(c, 1 / blockTone(iu, iv)); // the kind's mean before its block's tone
    sum[0] += c[0]; sum[1] += c[1]; sum[2] += c[2]; sum[3]++;
  }
  const mean = (t) => [0, 1, 2].map((i) => t[i] / Math.max(1, t[3]));
  const house = mean(sums.house), park = mean(sums.park), big = mean(sums.big);
  return { street: mean(sums.street), house, park, big, block: house.map((v, i) => v * (1 - PARK - BIG) + park[i] * PARK + big[i] * BIG) };
});

// Smooth noise on a grid of `cell` metres (−0.5…0.5), for streets that bend with the ground.
const bendAt = (x, y, cell, salt) => smoothNoise(x, y, cell, 30, salt);

// The colour of a built-up place of style index k at Mercator metres (e, n) for a pixel of p metres, into
// out. Streets are box-filtered at every zoom; a block shows its own kind once it is a few pixels wide, and
// its houses, yards and trees from when a lot is half a pixel (a pixel near a lot's size averages samples).
export function town(k, e, n, p, out) {
  const s = STYLES[k], x = e / s.scale, y = n / s.scale, pm = p / s.scale, m = MEANS[k];
  const ci = Math.floor(x / 2500), cj = Math.floor(y / 2500); // districts of 2.5 km, each its own grid
  const ang = s.angle ?? hash2(ci, cj, 50) * Math.PI, ca = Math.cos(ang), sa = Math.sin(ang);
  let u = x * ca + y * sa, v = -x * sa + y * ca;
  if (s.warp) { u += s.warp * bendAt(x, y, 420, 1); v += s.warp * bendAt(x, y, 380, 2); }
  const Bu = s.bu - s.wu, Bv = s.bv - s.wv;
  const su = bandCover(u - Bu, pm, s.bu, s.wu), sv = bandCover(v - Bv, pm, s.bv, s.wv), cov = su + sv - su * sv;
  const iu = Math.floor(u / s.bu), iv = Math.floor(v / s.bv), kind = hash2(iu, iv, 40);
  const kb = clamp01((Math.min(Bu, Bv) / pm - 1) / 2), own = kind < PARK ? m.park : kind < PARK + BIG ? m.big : m.house;
  const t = kind < PARK ? 1 : blockTone(iu, iv);
  const kd = clamp01((s.lot / pm - 0.5) / 1.5);
  for (let c = 0; c < 3; c++) {
    const block = m.block[c] + (own[c] * t - m.block[c]) * kb;
    out[c] = block + (m.street[c] - block) * cov;
  }
  if (kd <= 0) return neighbourhood(x, y, out);
  const r = out[0], g = out[1], b = out[2];
  if (kd >= 1 && pm < s.lot / 3) detail(s, u, v, x, y, out);
  else { // a pixel near a lot's size: the mean of four samples of its area
    let sr = 0, sg = 0, sb = 0;
    for (let q = 0; q < 4; q++) {
      const du = ((q & 1) - 0.5) * pm / 2, dv = ((q >> 1) - 0.5) * pm / 2;
      detail(s, u + du, v + dv, x + du * ca - dv * sa, y + du * sa + dv * ca, SAMPLE);
      sr += SAMPLE[0] / 4; sg += SAMPLE[1] / 4; sb += SAMPLE[2] / 4;
    }
    out[0] = sr; out[1] = sg; out[2] = sb;
  }
  out[0] = r + (out[0] - r) * kd; out[1] = g + (out[1] - g) * kd; out[2] = b + (out[2] - b) * kd;
  return neighbourhood(x, y, out);
}

// Each neighbourhood of about 700 m its own shade: older and newer, denser and leafier.
function neighbourhood(x, y, out) {
  const t = 0.9 + 0.2 * (bendAt(x, y, 700, 3) + 0.5), warm = 6 * bendAt(x, y, 900, 4);
  out[0] = out[0] * t + warm; out[1] *= t; out[2] = out[2] * t - warm;
  return out;
}
