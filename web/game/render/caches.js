// The level caches of the drawing code (tile pictures, static tile layers, painted backdrops, the
// vignette). Each cache registers how it empties; `dropCaches` empties them all, on every level load and
// every resize. `watchView` does the same by itself when the level record or the screen's scale changes.
import { onResize } from '../core/canvas.js';

const droppers = [];
let seen = { lv: undefined, sc: 0, vw: 0, vh: 0 };

export function onDrop(fn) { droppers.push(fn); }

export function dropCaches() { for (const fn of droppers) fn(); }
onResize(dropCaches);

// Empties the caches when the level record or the view (scale, width, height) differs from the last call.
export function watchView(lv, sc, vw, vh) {
  if (lv === seen.lv && sc === seen.sc && vw === seen.vw && vh === seen.vh) return false;
  seen = { lv, sc, vw, vh };
  dropCaches();
  return true;
}
