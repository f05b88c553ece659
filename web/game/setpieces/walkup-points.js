// The measured points of the rooms' cut-outs (the walk-up rooms' hands, seat line, glass line, start
// button, tray and microphone; the dip factory's rims, nozzle, press and cargo floor; the lakeside learner's chair leg and hand;
// the late riser's head in her photographs), each manifest read
// once from beside the pictures. Null until it has loaded or when it cannot be read; the rooms then use
// their own numbers.
import { versioned } from '../core/pictures.js';

// A manifest { pictures: { name: { w, h, ...points } } } at path: get(name) → the record or null;
// set(json) hands it over directly (tests, the node harness).
function manifest(path) {
  let pictures = null, asked = false;
  const load = () => {
    if (asked || typeof fetch !== 'function') return;
    asked = true;
    Promise.resolve()
      .then(() => fetch(versioned(path)))
      .then((r) => (r.ok ? r.json() : Promise.reject(new Error(`${path}: ${r.status}`))))
      .then((j) => { pictures = (j && j.pictures) || {}; })
      .catch((e) => { console.error(e); pictures = {}; });
  };
  return {
    get: (name) => { load(); return (pictures && pictures[name]) || null; },
    set: (j) => { pictures = (j && j.pictures) || {}; asked = true; },
  };
}

export const WALKUP = manifest('assets/real/rooms/walkup.json');
export const DIPS_POINTS = manifest('assets/real/rooms/dips.json');
export const SEDRA_POINTS = manifest('assets/real/rooms/sedra/points.json');
export const TIBLO_POINTS = manifest('assets/real/rooms/tiblo/points.json');
export const walkupPoints = WALKUP.get;
export const setWalkupPoints = WALKUP.set;
