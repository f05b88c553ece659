// What is drawn over a map tile's ground: rivers with their green banks, beaches and surf, the main roads,
// the family's own house with its red roof, and Jerusalem's landmarks (jerusalem.mjs). Lines are refined as the coasts are, and every width is the real one
// (a line thinner than a pixel is drawn one pixel wide and as faint as its share of it), so each zoom shows
// the same.
import { frame, visible } from './frame.mjs';
import { tilePath, latLonLines } from './shapes.mjs';
import { HOME } from './settings.mjs';
import { drawOldCity } from './jerusalem.mjs';

const DEG = Math.PI / 180;

// The main roads: [width m, colour, points].
const ROADS = [
  [26, '#6a6866', [[32.06, 34.8], [31.99, 34.9], [31.9, 34.96], [31.84, 35.0], [31.81, 35.1], [31.795, 35.17], [31.79, 35.2]]], // Tel Aviv to Jerusalem
  [22, '#6e6a66', [[31.792, 35.255], [31.795, 35.28], [31.8, 35.31], [31.82, 35.39], [31.79, 35.44], [31.76, 35.47], [31.75, 35.5]]], // down to the Dead Sea
  [16, '#76706a', [[31.76, 35.47], [31.7, 35.45], [31.6, 35.42], [31.46, 35.39], [31.33, 35.37], [31.2, 35.37], [31.05, 35.39]]], // along its shore
  [18, '#6e6a66', [[32.05, 35.26], [31.93, 35.22], [31.84, 35.22], [31.78, 35.21], [31.71, 35.2], [31.62, 35.15], [31.53, 35.1]]], // along the ridge
  [22, '#6a6866', [[31.8, 34.65], [31.85, 34.75], [31.93, 34.82], [32.07, 34.82], [32.33, 34.88], [32.8, 35.0]]], // the coast road
  [18, '#707070', [[31.79, 35.2], [31.77, 35.19], [31.75, 35.16], [31.75, 35.0], [31.78, 34.8]]],
  [30, '#66666a', [[40.608, -74.035], [40.598, -74.005], [40.586, -73.975], [40.582, -73.94], [40.59, -73.9], [40.64, -73.86], [40.66, -73.8]]], // the parkway along the shore
  [26, '#66666a', [[40.615, -74.03], [40.632, -74.022], [40.655, -74.008], [40.675, -74.0], [40.7, -73.99], [40.71, -73.99]]], // the expressway
  [40, '#77777a', [[40.607, -74.06], [40.6, -74.07], [40.595, -74.08], [40.61, -74.15], [40.62, -74.2]]], // the great bridge and on
];
const ROAD_LINES = ROADS.map((r) => ({ w: r[0], colour: r[1], lines: latLonLines([r[2]]) }));

// Strokes `path` with a real width of widthM metres (pReal: metres per pixel), faint where under a pixel.
function stroke(ctx, path, widthM, pReal, colour, alpha = 1) {
  const w = widthM / pReal;
  ctx.lineWidth = Math.max(1, w);
  ctx.globalAlpha = alpha * Math.min(1, w);
  ctx.strokeStyle = colour;
  ctx.stroke(path);
  ctx.globalAlpha = 1;
}

const tileLat = (z, y) => {
  const n = Math.PI - 2 * Math.PI * (y + 0.5) / 2 ** z;
  return Math.atan(Math.sinh(n)) / DEG;
};

export function drawOverlays(ctx, z, x, y, { shapes, landPath, p }) {
  const pReal = p * Math.cos(tileLat(z, y) * DEG);
  ctx.lineJoin = 'round';
  ctx.lineCap = 'round';
  if (z >= 5) {
    const rivers = tilePath(shapes.rivers, z, x, y, { closed: false, rough: 0.28 });
    if (rivers) {
      stroke(ctx, rivers, 900, pReal, '#5b7a48', 0.35);
      stroke(ctx, rivers, 60, pReal, '#35586a', 0.95);
    }
  }
  if (z >= 10 && landPath) {
    stroke(ctx, landPath, 40, pReal, '#cdbd95', 0.75);
    stroke(ctx, landPath, 10, pReal, '#e4eae6', 0.45);
  }
  if (z >= 8) {
    for (const r of ROAD_LINES) {
      const path = tilePath(r.lines, z, x, y, { closed: false, rough: 0.06 });
      if (!path) continue;
      if ((r.w + 8) / pReal >= 2) stroke(ctx, path, r.w + 8, pReal, '#a49c8e', 0.6); // its verges, once wide enough to see
      stroke(ctx, path, r.w, pReal, r.colour, 1);
    }
  }
  if (z >= 15) drawHome(ctx, z, x, y);
  if (z >= 12) drawOldCity(ctx, z, x, y);
}

// The family's house: a warm red roof with its chimney and a young tree in the garden, turned with its street.
function drawHome(ctx, z, x, y) {
  const f = frame(z, x, y, HOME);
  if (!visible(f, 40)) return;
  const [cx, cy] = f.at(0, 0), m = f.perM;
  ctx.save();
  ctx.translate(cx, cy);
  ctx.rotate(-0.52);
  ctx.fillStyle = 'rgba(20,16,12,.35)';
  ctx.fillRect(-3.2 * m, -6.2 * m, 8.4 * m, 13.2 * m); // its shadow to the east
  ctx.fillStyle = '#a8432f';
  ctx.fillRect(-4.2 * m, -6.5 * m, 8.4 * m, 13 * m);
  ctx.fillStyle = '#c9583c';
  ctx.fillRect(-4.2 * m, -6.5 * m, 4.2 * m, 13 * m); // the lit side of the ridge
  ctx.fillStyle = '#7a2e22';
  ctx.fillRect(-0.15 * m, -6.5 * m, 0.3 * m, 13 * m);
  ctx.fillStyle = '#6b5a50';
  ctx.fillRect(1.6 * m, -4.8 * m, 1.1 * m, 1.1 * m); // the chimney
  ctx.fillStyle = '#4d6a3a';
  ctx.beginPath();
  ctx.arc(1 * m, 11 * m, 2.6 * m, 0, Math.PI * 2);
  ctx.fill();
  ctx.restore();
}

