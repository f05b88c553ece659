// The map flight's geometry: the camera's path from the family's house to the Temple Mount, the ground's
// perspective, the quadtree choice of map tiles for one view, and the planning of every tile a whole flight
// needs. Shared by the page's flight (fly.js) and the generator that makes the offline tile set, so both
// pick exactly the same tiles.

export const END = { lat: 31.7780, lon: 35.2354 }; // the Temple Mount
export const FLY_END = 45;
export const SLOW = 28.5 / 45; // the path is laid out on a 28.5 s clock
export const MAX_Z = 19;
export const EARLY_S = 4; // tiles first met before this flight time are the early list
const DEG = Math.PI / 180;
const PITCH = 30 * DEG, HALF_FOV = 25 * DEG, LOOK_Y = 0.4;
export const AHEAD = 14; // camera heights of ground drawn ahead
const MAX_TILES = 900, SPLIT_PX = 1.35 * 256, EDGE = 0.05;
const MAX_LAT = 85;

export const clamp = (v, a, b) => Math.max(a, Math.min(b, v));
export const smooth = (x) => { x = clamp(x, 0, 1); return x * x * (3 - 2 * x); };
export const ease = (t, a, b) => smooth((t - a) / (b - a));

// Web Mercator position of (lat, lon) in pixels of the zoom-0 world (0…256 both ways).
export function project(lat, lon) {
  const phi = clamp(lat, -MAX_LAT, MAX_LAT) * DEG;
  return { x: (lon + 180) / 360 * 256, y: (1 - Math.log(Math.tan(Math.PI / 4 + phi / 2)) / Math.PI) / 2 * 256 };
}

// Latitude and longitude of a zoom-0 world pixel (the inverse of project).
export function unproject(x, y) {
  const n = Math.PI - 2 * Math.PI * y / 256;
  return { lat: Math.atan(Math.sinh(n)) / DEG, lon: x / 256 * 360 - 180 };
}

function unit(p) {
  const la = p.lat * DEG, lo = p.lon * DEG;
  return [Math.cos(la) * Math.cos(lo), Math.cos(la) * Math.sin(lo), Math.sin(la)];
}

// The point at fraction s of the great-circle arc from a to b.
export function greatCircle(a, b, s) {
  const u = unit(a), v = unit(b);
  const om = Math.acos(clamp(u[0] * v[0] + u[1] * v[1] + u[2] * v[2], -1, 1));
  if (om < 1e-9) return { ...a };
  const ka = Math.sin((1 - s) * om) / Math.sin(om), kb = Math.sin(s * om) / Math.sin(om);
  const p = [0, 1, 2].map((i) => ka * u[i] + kb * v[i]);
  return { lat: Math.asin(clamp(p[2], -1, 1)) / DEG, lon: Math.atan2(p[1], p[0]) / DEG };
}

// About 80° of longitude across the screen: a wide window cruises at 4.6, a narrow one at 2.4.
export const cruiseZoom = (cssW) => clamp(Math.log2(cssW / 256 * 360 / 80), 2.4, 4.6);

const pathS = (tp) => smooth((tp - 8.5) / 11);

function zoomAt(tp, zc) {
  if (tp < 3) return 19.2 - 0.2 * clamp(tp, 0, 3) / 3;
  if (tp < 11) return 19 + (zc - 19) * smooth((tp - 3) / 8);
  if (tp < 16.5) return zc - 0.25 * Math.sin(Math.PI * (tp - 11) / 5.5);
  if (tp < 25.5) return zc + (16.6 - zc) * smooth((tp - 16.5) / 9);
  return 16.6 + 0.6 * smooth((tp - 25.5) / 3);
}

// The camera at flight time tau: { lat, lon, Z (fractional zoom), s (progress along the path) }.
export function camAt(tau, cssW, home) {
  const tp = tau * SLOW, s = pathS(tp);
  const p = s <= 0 ? home : s >= 1 ? END : greatCircle(home, END, s);
  return { lat: p.lat, lon: p.lon, Z: zoomAt(tp, cruiseZoom(cssW)), s };
}

// The heading at flight time tau in radians (0 = north ahead): north at first, then turning to face the way.
export function headAt(tau, home) {
  const tp = tau * SLOW;
  const s = clamp(pathS(tp), 0.002, 0.985);
  const a = project(...latLon(greatCircle(home, END, s))), b = project(...latLon(greatCircle(home, END, s + 0.01)));
  let dx = b.x - a.x;
  if (dx > 128) dx -= 256; else if (dx < -128) dx += 256;
  return Math.atan2(dx, -(b.y - a.y)) * smooth((tp - 4.5) / 5.5);
}
const latLon = (p) => [p.lat, p.lon];

// The ground's perspective for a window of cssW × cssH: one ground unit is one CSS pixel at the point looked
// at, which sits at 40 % of the screen height from the top; the camera looks 30° down with a 50° field.
export function viewOf(cssW, cssH) {
  const f = (cssH / 2) / Math.tan(HALF_FOV);
  const delta = Math.atan((0.5 - LOOK_Y) * cssH / f);
  const h = f * Math.sin(PITCH - delta) / Math.cos(delta);
  return { f, h, Lb: h / Math.tan(PITCH - delta), kx: (cssW / 2) / f, ky: (cssH / 2) / f, cssW, cssH };
}

// A ground point at map offset (gx, gy) from the point looked at, turned by heading psi, in camera terms:
// X across, Y ahead, cz depth, cy height; sx, sy its place on screen in half-screens (sy up).
export function toCamera(v, psi, gx, gy) {
  const c = Math.cos(psi), s = Math.sin(psi);
  const X = gx * c + gy * s, Y = gx * s - gy * c;
  const cz = (Y + v.Lb) * Math.cos(PITCH) + v.h * Math.sin(PITCH);
  const cy = (Y + v.Lb) * Math.sin(PITCH) - v.h * Math.cos(PITCH);
  return { X, Y, cz, cy, sx: X / (cz * v.kx), sy: cy / (cz * v.ky) };
}

// The tiles one view draws, coarse far off and fine near the camera. Each: { z, x (wrapped column), y, key,
// ox, oy (ground offset of its top-left corner from the point looked at), u (its ground size) }.
export function chooseTiles(cam, psi, cssW, cssH, dpr = 1) {
  const v = viewOf(cssW, cssH);
  const zi = clamp(Math.round(cam.Z), 0, MAX_Z), z0 = Math.max(0, zi - 9);
  const c = project(cam.lat, cam.lon), world = Math.pow(2, cam.Z);
  const out = [];
  const visit = (z, i, j) => {
    const n = 1 << z, span = 256 / n;
    const ox = (i * span - c.x) * world, oy = (j * span - c.y) * world, u = span * world;
    const corners = [[ox, oy], [ox + u, oy], [ox, oy + u], [ox + u, oy + u]].map(([gx, gy]) => toCamera(v, psi, gx, gy));
    if (corners.every((k) => k.Y > AHEAD * v.h)) return;
    if (corners.every((k) => k.cz < 1)) return;
    // Beyond one side plane of the view (tested in camera space, so corners behind the camera count too).
    const m = 1 + EDGE;
    if (corners.every((k) => k.X > k.cz * v.kx * m) || corners.every((k) => k.X < -k.cz * v.kx * m)) return;
    if (corners.every((k) => k.cy > k.cz * v.ky * m) || corners.every((k) => k.cy < -k.cz * v.ky * m)) return;
    const px = u * v.f / Math.max(1, Math.min(...corners.map((k) => k.cz))) * dpr;
    if (z < zi && px > SPLIT_PX && out.length < MAX_TILES) {
      for (let b = 0; b < 2; b++) for (let a = 0; a < 2; a++) visit(z + 1, 2 * i + a, 2 * j + b);
      return;
    }
    if (out.length >= MAX_TILES) return;
    const x = ((i % n) + n) % n;
    out.push({ z, x, y: j, key: `${z}/${x}/${j}`, ox, oy, u });
  };
  const n0 = 1 << z0, u0 = 256 * Math.pow(2, cam.Z - z0);
  const tx = Math.floor(c.x / 256 * n0), ty = Math.floor(c.y / 256 * n0);
  const R = Math.ceil((AHEAD * v.h + v.Lb + cssW) / u0) + 1;
  for (let j = ty - R; j <= ty + R; j++) {
    if (j < 0 || j >= n0) continue;
    for (let i = tx - R; i <= tx + R; i++) visit(z0, i, j);
  }
  return out;
}

const parentKey = (t) => `${t.z - 1}/${t.x >> 1}/${t.y >> 1}`;

// Plans a whole flight on one window: yields once per sampled moment so a caller can slice the work.
// At the end `plan` holds { all, early (tiles first met before 4 s), low (zoom 6 and below, and all of
// zooms 0 to 3) } as sets of keys. has(key) filters out tiles that are not in the offline set.
export function* planFlight({ home, cssW, cssH, has = () => true, plan = newPlan() }) {
  cssW = Math.max(320, cssW); cssH = Math.max(320, cssH);
  for (let i = 0; i * 0.15 <= FLY_END + 1e-9; i++) {
    const tau = i * 0.15;
    const cam = camAt(tau, cssW, home), psi = headAt(tau, home);
    const zi = clamp(Math.round(cam.Z), 0, MAX_Z);
    const fast = Math.abs(camAt(tau + 0.1, cssW, home).Z - cam.Z) > 0.12 && zi % 2 === 1 && zi > 6;
    for (const t of chooseTiles(cam, psi, cssW, cssH, 1)) {
      const key = fast && t.z === zi ? parentKey(t) : t.key;
      if (!has(key)) continue;
      plan.all.add(key);
      if (tau < EARLY_S) plan.early.add(key);
      if (+key.split('/')[0] <= 6) plan.low.add(key);
    }
    yield tau;
  }
  return plan;
}

export function newPlan() {
  const plan = { all: new Set(), early: new Set(), low: new Set() };
  for (let z = 0; z <= 3; z++) {
    for (let x = 0; x < 1 << z; x++) for (let y = 0; y < 1 << z; y++) { plan.all.add(`${z}/${x}/${y}`); plan.low.add(`${z}/${x}/${y}`); }
  }
  return plan;
}

// How much the flight's shader brightens deep open sea by a tile's zoom (green, blue), so deeper zooms,
// painted darker, match the sea of zoom 6.
export function seaLift(z) {
  if (z < 7) return [1, 1];
  return [[1.23, 1.17], [1.45, 1.36], [1.65, 1.55], [1.92, 1.74]][z - 7] || [2.09, 1.84];
}
