// The dip factory's pictures under assets/real/rooms/dips/ (machines, ingredients, seasonings, containers)
// and the manifest of their measured points, assets/real/rooms/dips.json, that the room reads.
import * as M from './machines.mjs';
import { INGREDIENTS, DIPS, cup } from './food.mjs';

export const MANIFEST_PATH = 'assets/real/rooms/dips.json';
const dir = 'assets/real/rooms/dips';

// Name → { canvas, points }.
export function pictures() {
  const all = { lever: M.lever(), vat: M.vat(), roast: M.roast(), belt: M.belt(), filler: M.filler(), truck: M.truck(), pot: M.pot() };
  for (const [k, make] of Object.entries(INGREDIENTS)) all[k] = { canvas: make(), points: {} };
  all.cup = { canvas: cup(), points: {} };
  DIPS.forEach((d, i) => { all[`cup_${d.key}`] = { canvas: cup(i), points: {} }; });
  return all;
}

export default {
  name: 'dips',
  async make(out) {
    const points = {};
    for (const [name, { canvas, points: p }] of Object.entries(pictures())) {
      out.picture(`${dir}/${name}.webp`, canvas, { format: 'webp', quality: 100 });
      points[name] = { w: canvas.width, h: canvas.height, ...p };
    }
    out.file(MANIFEST_PATH, Buffer.from(`${JSON.stringify({ pictures: points }, null, 1)}\n`));
  },
};
