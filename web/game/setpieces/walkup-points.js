// The measured points of the walk-up rooms' cut-outs (hands, seat line, glass line, start button, tray,
// microphone), read once from the manifest the generator writes beside the pictures. Null until it has
// loaded or when it cannot be read; the rooms then use their room records' own numbers.
import { versioned } from '../core/pictures.js';

export const WALKUP_PATH = 'assets/real/rooms/walkup.json';
let pictures = null;
let asked = false;

function load() {
  if (asked || typeof fetch !== 'function') return;
  asked = true;
  fetch(versioned(WALKUP_PATH))
    .then((r) => (r.ok ? r.json() : Promise.reject(new Error(`${WALKUP_PATH}: ${r.status}`))))
    .then((j) => { pictures = (j && j.pictures) || {}; })
    .catch((e) => { console.error(e); pictures = {}; });
}

// The points of the picture `name` (e.g. 'copyroom/copier'): { w, h, ...points }, or null.
export function walkupPoints(name) {
  load();
  return (pictures && pictures[name]) || null;
}

// Tests and the node harness hand the manifest over directly.
export function setWalkupPoints(j) { pictures = (j && j.pictures) || {}; asked = true; }
