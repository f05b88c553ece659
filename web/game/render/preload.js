// Starts loading the pictures a level's backdrop and the rooms behind its pipes need when the level
// loads, and the next level's 2.5 s later, so they are usually there before they are seen.
import { realLayer } from '../core/pictures.js';
import { PLUGS } from '../world/plugs.js';
import { backdropPaths } from './backdrops.js';

const NEXT_AFTER_MS = 2500;
let nextTimer = null;

// The pictures of level record L (its backdrop) and of the rooms its pipes lead to.
export function levelPictures(L) {
  const rooms = globalThis.GH_ROOMS || {};
  const behind = (L.pipes || []).map((p) => rooms[p.to]).filter(Boolean).map((r) => r.bgImage || (r.street && r.street.img));
  return [...backdropPaths(L), ...behind].filter(Boolean);
}

function levelRecord(idx) {
  const make = (globalThis.GH_LEVELS || [])[idx];
  if (!make) return null;
  const L = make();
  return { ...L, key: L.key || L.name };
}

export function preloadLevel(idx) {
  const L = levelRecord(idx);
  if (L) levelPictures(L).forEach(realLayer);
  clearTimeout(nextTimer);
  nextTimer = setTimeout(() => {
    const next = levelRecord(idx + 1);
    if (next) levelPictures(next).forEach(realLayer);
  }, NEXT_AFTER_MS);
}

const before = PLUGS.loadPictures;
PLUGS.loadPictures = (idx) => {
  if (typeof before === 'function') before(idx);
  preloadLevel(idx);
};
