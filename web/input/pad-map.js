// Controller button maps: the two presets, deep copies, and loading a stored map of any earlier version.

export const PAD_ACTIONS = ['A', 'B', 'X', 'Y', 'mB', 'mY', 'start', 'select', 'run'];

export const DEFAULT_PAD = {
  A: [1], X: [0], B: [2], Y: [3], mB: [0], mY: [2], start: [9], select: [8], run: [4, 5, 6, 7],
};
export const BOTTOM_OK_PAD = {
  A: [0], X: [1], B: [2], Y: [3], mB: [1], mY: [2], start: [9], select: [8], run: [4, 5, 6, 7],
};

// Older versions stored single indices for A, B, X, Y and had no menu entries.
const OLD_LAYOUTS = [
  [{ A: 1, B: 0, X: 3, Y: 2 }, DEFAULT_PAD],
  [{ A: 0, B: 2, X: 3, Y: 1 }, BOTTOM_OK_PAD],
];

export function copyMap(map) {
  const out = {};
  for (const k of PAD_ACTIONS) out[k] = [...map[k]];
  return out;
}

// An entry as a list of button indices; a bare index (older versions) becomes a one-entry list.
function indices(v) {
  const list = Array.isArray(v) ? v : [v];
  return list.filter((i) => Number.isInteger(i) && i >= 0);
}

function sameButtons(list, index) {
  return list.length === 1 && list[0] === index;
}

// The map to use for a parsed stored value: a map with an `A` entry is used (entries it lacks come from
// the default preset); one without menu entries is converted; anything else gives the default preset.
export function loadPadMap(stored) {
  if (!stored || typeof stored !== 'object' || stored.A === undefined) return copyMap(DEFAULT_PAD);
  const map = copyMap(DEFAULT_PAD);
  for (const k of PAD_ACTIONS) if (stored[k] !== undefined) map[k] = indices(stored[k]);
  if (stored.mB === undefined) {
    for (const [old, preset] of OLD_LAYOUTS) {
      if (['A', 'B', 'X', 'Y'].every((k) => sameButtons(map[k], old[k]))) return copyMap(preset);
    }
    map.mB = [...map.B];
    map.mY = [...map.Y];
  }
  return map;
}
