// A drawing frame for a place on a map tile: metres east and north of an origin (or a latitude and longitude)
// to the tile's pixels, and whether a shape round the origin can reach the tile.
import { project } from '../../web/places/finale/flypath.js';

const DEG = Math.PI / 180;

export function frame(z, x, y, origin) {
  const o = project(origin.lat, origin.lon), scale = 2 ** z;
  const perM = 256 * scale / (40075016.686 * Math.cos(origin.lat * DEG));
  const ox = o.x * scale - 256 * x, oy = o.y * scale - 256 * y;
  const at = (e, n) => [ox + e * perM, oy - n * perM];
  const ll = (lat, lon) => { const q = project(lat, lon); return [q.x * scale - 256 * x, q.y * scale - 256 * y]; };
  return { perM, at, ll, ox, oy };
}
export const visible = (f, halfM) => f.ox + halfM * f.perM > -8 && f.ox - halfM * f.perM < 264 &&
  f.oy + halfM * f.perM > -8 && f.oy - halfM * f.perM < 264;

