// The airliner cabin's pictures into assets/plane/tex/: the two views out of the windows (the airport at the
// gate and the sky above the clouds), both seamless from the right edge to the left.
import { airportView, skyView } from './views.mjs';

export const DIR = 'assets/plane/tex';

export default {
  name: 'plane',
  needs: { packages: ['@napi-rs/canvas'] },
  async make(out) {
    out.picture(`${DIR}/win-ground.webp`, airportView(), { format: 'webp', quality: 86 });
    out.picture(`${DIR}/win-sky.webp`, skyView(), { format: 'webp', quality: 86 });
  },
};
