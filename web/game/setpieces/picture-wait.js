// The shared wait for a set piece's pictures: it ends when every picture has settled (loaded, or failed to
// load: a missing picture is skipped, never waited for) or after PICTURE_CAP seconds of play, whichever
// comes first. The clock is the level step's, so a paused game does not run the cap down.
import { realLayer } from '../core/pictures.js';

export const PICTURE_CAP = 8;

// A picture element has settled once it loaded (and its decoding was checked) or failed (a broken picture
// counts as complete).
export const settled = (img) => !img || !!img.failed || (!!img.complete && !img.checking);

// Starts loading `paths` and returns the wait: step(dt) → true once it is over; done() tells without
// counting time; progress() → {done, total} pictures settled; pictures holds the elements in the order of
// paths.
export function pictureWait(paths, load = realLayer) {
  const pictures = paths.map((p) => load(p));
  for (const img of pictures) {
    if (img && img.addEventListener && !settled(img)) img.addEventListener('error', () => { img.failed = true; }, { once: true });
  }
  let t = 0;
  const wait = {
    pictures,
    done: () => t >= PICTURE_CAP || pictures.every(settled),
    progress: () => ({ done: pictures.filter(settled).length, total: pictures.length }),
    step(dt) { t += dt; return wait.done(); },
  };
  return wait;
}
