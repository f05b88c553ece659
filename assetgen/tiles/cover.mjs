// What covers the land on the map tiles, as smooth functions of the place: the winter colours of each
// region the flight crosses (bare woods and snow in North America, green fields in Ireland and France, snow
// on the Alps, the olive and brown of the Mediterranean, green Galilee and the coastal plain, the desert
// east of Jerusalem falling to the Dead Sea), how wooded, farmed, dry and built-up it is, and the patchwork
// of fields, drawn field by field where a pixel is small enough and as their mean colour where it is not.
import { hash2 } from './noise.mjs';

const clamp01 = (v) => (v < 0 ? 0 : v > 1 ? 1 : v);
export const smooth = (a, b, v) => { const t = clamp01((v - a) / (b - a)); return t * t * (3 - 2 * t); };
const blob = (lat, lon, la, lo, sLat, sLon) => Math.exp(-(((lat - la) / sLat) ** 2 + ((lon - lo) / sLon) ** 2));
export const mix = (a, b, t) => [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t];

// Deserts and dry lands: [lat, lon, spread lat, spread lon, how dry].
const DRY = [[29.3, 33.8, 2.2, 2.4, 0.95], [30.4, 34.9, 1.1, 0.8, 0.9],
  [31.45, 35.38, 0.32, 0.13, 0.85], [31.1, 35.35, 0.5, 0.25, 0.9], [31.7, 36.9, 1.2, 1.5, 0.9], [33.5, 38.5, 1.6, 2.5, 0.85],
  [38.8, 33.0, 1.6, 3.5, 0.45], [39.8, -3.8, 1.8, 3, 0.35], [37.8, -2.5, 1.0, 1.5, 0.45], [30.5, 31, 2.5, 4, 0.9]];
export function dryness(lat, lon) {
  // The great belt of deserts from the Sahara through Arabia; its northern edge lies on the coast in Libya
  // and Egypt, south of Beersheba in Israel, and far inland in Syria and Iraq.
  const north = 31.4 - 0.9 * smooth(33, 34.6, lon) + 3.8 * smooth(35.8, 38, lon) - 2 * smooth(47, 52, lon);
  let d = smooth(6, 17, lat) * (1 - smooth(north - 0.9, north + 0.4, lat)) * smooth(-18, -14, lon) * (1 - smooth(57, 61, lon));
  for (const [la, lo, sa, so, k] of DRY) d = Math.max(d, k * blob(lat, lon, la, lo, sa, so));
  // The rain shadow east of the hills of Judea and Samaria, down to the rift.
  const shadow = smooth(35.2, 35.32, lon) * (1 - smooth(35.5, 35.62, lon)) * smooth(30.9, 31.2, lat) * (1 - smooth(32.15, 32.45, lat));
  return Math.max(d, 0.85 * shadow);
}

// The Nile's green delta.
function watered(lat, lon) {
  return blob(lat, lon, 30.9, 31.1, 0.55, 0.9);
}

// Colours (sRGB 0…255).
const C = {
  bareWood: [88, 82, 66], conifer: [38, 56, 42], mixedWood: [50, 70, 44], maquis: [74, 86, 56], pine: [52, 72, 46],
  grass: [98, 124, 66], lushGrass: [84, 132, 64], winterField: [118, 122, 84], steppe: [156, 142, 102],
  desert: [214, 188, 144], rockDesert: [166, 136, 104], erg: [206, 160, 104], judea: [192, 164, 122], marl: [214, 204, 180],
  tundra: [124, 118, 100], snow: [236, 240, 246], snowWood: [150, 156, 162], rock: [132, 124, 116], terra: [140, 110, 82],
};

// The region's broad character at a place of smooth height h (n: the place's broad noise, −0.5…0.5, which
// frays the deserts' edges): { wood (share wooded), farm (share in fields
// where not wooded), woodColour, openColour, dry, snowline (m) }.
export function region(lat, lon, h, n = 0) {
  const d0 = dryness(lat, lon) * (1 - watered(lat, lon)), dry = clamp01(d0 + 0.9 * n * Math.min(d0, 1 - d0) * 2);
  const a = Math.abs(lat);
  const america = smooth(-35, -60, lon) * smooth(-170, -160, lon), europe = 1 - america;
  const mideast = smooth(27, 31, lon) * (1 - smooth(36.5, 38.5, lat));
  const israel = blob(lat, lon, 31.9, 35.1, 1.3, 0.9);
  // Woods: dense in North America's north-east, patchy in Europe, thin round the Mediterranean.
  let wood = america * (0.62 + 0.2 * smooth(44, 50, a)) + europe * (0.3 + 0.2 * smooth(45, 60, a) - 0.18 * blob(lat, lon, 53, -7, 3, 5));
  wood *= 1 - 0.7 * mideast;
  const ice = Math.max(blob(lat, lon, 74, -41, 11, 22), smooth(-58, -64, lat), smooth(78, 82, lat));
  wood *= 1 - ice;
  wood = Math.max(0, wood * (1 - dry) + 0.18 * blob(lat, lon, 31.75, 35.05, 0.12, 0.1)); // the pines west of Jerusalem
  let woodColour = mix(C.bareWood, C.conifer, smooth(44, 52, a) * america + 0.25 * america);
  woodColour = mix(woodColour, mix(C.mixedWood, C.conifer, smooth(52, 62, a)), europe);
  woodColour = mix(woodColour, C.pine, mideast + 0.5 * smooth(38, 34, a) * europe);
  let open = mix(C.winterField, C.grass, europe * smooth(55, 44, a));
  open = mix(open, C.lushGrass, europe * blob(lat, lon, 52.5, -6, 3.5, 6));
  open = mix(open, C.maquis, smooth(42, 37, a) * europe * (1 - israel));
  open = mix(open, C.grass, 0.8 * israel * (1 - dry));
  open = mix(open, C.terra, 0.35 * blob(lat, lon, 31.75, 35.15, 0.25, 0.12));
  open = mix(open, C.steppe, smooth(0.15, 0.5, dry));
  // Sand seas, stony plains and pale flats by turns.
  const sand = mix(mix(C.desert, C.erg, clamp01(n * 1.2)), C.rockDesert, clamp01(-n * 1.2));
  open = mix(open, lat > 31.2 && lon > 35.25 && lon < 35.6 ? C.judea : sand, smooth(0.45, 0.85, dry));
  open = mix(open, C.tundra, america * smooth(52, 58, a));
  const farm = (1 - smooth(0.35, 0.7, dry)) * (0.35 + 0.45 * europe * (1 - smooth(55, 60, a)) + 0.4 * israel);
  // Ice: the caps of Greenland and Antarctica lie under snow at any height.
  const snowline = america * (300 + (46 - a) * 260) + europe * (1500 + (40 - a) * 110) - 6000 * ice;
  return { wood, farm, woodColour, openColour: open, dry, snowline, rock: C.rock };
}

// Snow cover at height h (m) round a snowline: none 700 m under it, full 700 m over it.
export const snowCover = (h, line) => smooth(line - 700, line + 700, h);
export const SNOW = C.snow, SNOW_WOOD = C.snowWood, MARL = C.marl;

// ---- fields -------------------------------------------------------------------------------------------

// Crops in winter: young wheat, dark greens, ploughed soil, stubble, an orchard's rows, plastic houses.
const CROPS = [[96, 128, 62], [80, 110, 56], [118, 100, 74], [154, 140, 100], [86, 104, 62], [108, 122, 74], [176, 180, 182]];
const CROP_SHARE = [0.26, 0.18, 0.18, 0.12, 0.12, 0.11, 0.03];
const CROP_CUT = CROP_SHARE.map((_, i) => CROP_SHARE.slice(0, i + 1).reduce((a, b) => a + b, 0));
const CROP_MEAN = [0, 1, 2].map((c) => CROPS.reduce((s, col, i) => s + col[c] * CROP_SHARE[i], 0));
const TRACK = [150, 132, 100], TRACK_W = 5;

// The share of a band of width w repeating every `period` that a pixel of width p centred at u covers
// (the band sits at [k period, k period + w]): exact box filtering, so any zoom gets the right mean.
export function bandCover(u, p, period, w) {
  const F = (t) => { const k = Math.floor(t / period), r = t - k * period; return k * w + (r < w ? r : w); };
  return (F(u + p / 2) - F(u - p / 2)) / p;
}

// One field's colour at Mercator metres (e, n), into out: fields of 120 to 480 m in rows that turn from
// district to district. Returns the field's smaller side.
function field(e, n, out) {
  const ci = Math.floor(e / 4000), cj = Math.floor(n / 4000); // each 4 km district its own layout
  const ang = hash2(ci, cj, 3) * Math.PI, ca = Math.cos(ang), sa = Math.sin(ang);
  const lu = 160 + 320 * hash2(ci, cj, 4), lv = 120 + 200 * hash2(ci, cj, 5);
  const u = e * ca + n * sa, v = -e * sa + n * ca;
  const row = Math.floor(v / lv), uu = u + hash2(row, ci, 6) * lu, col = Math.floor(uu / lu);
  const h = hash2(col, row, 7 + ci * 13 + cj * 7), tone = 0.92 + 0.16 * hash2(col, row, 9);
  let k = 0;
  while (k < CROPS.length - 1 && h > CROP_CUT[k]) k++;
  out[0] = CROPS[k][0] * tone; out[1] = CROPS[k][1] * tone; out[2] = CROPS[k][2] * tone;
  FRAME[0] = uu; FRAME[1] = v; FRAME[2] = lu; FRAME[3] = lv;
  return Math.min(lu, lv);
}
const FRAME = [0, 0, 0, 0], SUB = [0, 0, 0];

// The colour of farmland at Mercator metres (e, n) for a pixel of p metres, into out, parted by tracks
// (box-filtered). A pixel near a field's size averages four samples of its area; once fields are under
// half a pixel the colours are their mean, so a coarser zoom shows what its finer children average to.
export function fields(e, n, p, out) {
  const side = field(e, n, out), [uu, v, lu, lv] = FRAME;
  const ratio = side / p;
  if (ratio < 3) {
    const k = clamp01((ratio - 0.5) / 1.5);
    let r = 0, g = 0, b = 0;
    if (k > 0) {
      for (let s = 0; s < 4; s++) {
        field(e + ((s & 1) - 0.5) * p / 2, n + ((s >> 1) - 0.5) * p / 2, SUB);
        r += SUB[0] / 4; g += SUB[1] / 4; b += SUB[2] / 4;
      }
    }
    out[0] = CROP_MEAN[0] + (r - CROP_MEAN[0]) * k; out[1] = CROP_MEAN[1] + (g - CROP_MEAN[1]) * k; out[2] = CROP_MEAN[2] + (b - CROP_MEAN[2]) * k;
  }
  const tu = bandCover(uu, p, lu, TRACK_W), tv = bandCover(v, p, lv, TRACK_W), track = tu + tv - tu * tv;
  for (let c = 0; c < 3; c++) out[c] += (TRACK[c] - out[c]) * track;
  return out;
}
