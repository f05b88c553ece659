// The pool yard's pictures into assets/pool/: the house from above for the drone flight, the garden path
// round the house, the back yard behind the pool, and points.json, the manifest of their measured points
// that the place and the tests read.
import { aerial } from './aerial.mjs';
import { garden } from './garden.mjs';
import { yard } from './yard.mjs';
import { AERIAL, GARDEN, YARD } from './points.mjs';

export const DIR = 'assets/pool';
export const MANIFEST = `${DIR}/points.json`;

export default {
  name: 'pool',
  needs: { packages: ['@napi-rs/canvas'] },
  async make(out) {
    out.picture(`${DIR}/aerial.webp`, aerial(), { format: 'webp', quality: 84 });
    out.picture(`${DIR}/garden.webp`, garden(), { format: 'webp', quality: 86 });
    out.picture(`${DIR}/yardreal.webp`, yard(), { format: 'webp', quality: 86 });
    const points = { aerial: AERIAL, garden: { ...GARDEN, aspect: +(GARDEN.width / GARDEN.height).toFixed(4) }, yard: { ...YARD, aspect: +(YARD.width / YARD.height).toFixed(4) } };
    out.file(MANIFEST, Buffer.from(`${JSON.stringify(points, null, 1)}\n`));
  },
};
