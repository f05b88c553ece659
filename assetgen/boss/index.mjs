// The castle fight's pictures: the sea of fire with its island, the fortress of fire, a column of flame,
// and the tempter reaching (a) and with raised arms (b). The points the game reads from them live in
// web/game/render/castle-stage-points.js; the pictures are drawn to those numbers.
import { fireIsland, fireFortress, fireColumn } from './fire.mjs';
import { tempter } from './tempter.mjs';

export default {
  name: 'boss',
  async make(out) {
    out.picture('assets/real/fire-island.webp', fireIsland(), { format: 'webp', quality: 86 });
    out.picture('assets/real/fire-castle.webp', fireFortress(), { format: 'webp', quality: 90 });
    out.picture('assets/real/fire-col.webp', fireColumn(), { format: 'webp', quality: 92 });
    out.picture('assets/real/tempter-a.webp', tempter('a'), { format: 'webp', quality: 100 });
    out.picture('assets/real/tempter-b.webp', tempter('b'), { format: 'webp', quality: 100 });
  },
};
