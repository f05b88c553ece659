// The measured points of the street set pieces' pictures, read from the manifests the generator writes
// beside them: the drone's rotors and cord point, the airliner's door, the school façade's door, and the
// street strips' ground and roof lines. Each manifest is fetched once; until it has arrived (or when it
// cannot be had) `streetPoints(name)` gives null and the set pieces fall back as their pictures would.
const MANIFESTS = { street: 'assets/street/points.json?v=1', strips: 'assets/bg/points.json?v=1' };
const got = {};

export function streetPoints(name) {
  if (!(name in got)) {
    got[name] = null;
    if (typeof fetch === 'function') {
      fetch(MANIFESTS[name]).then((r) => (r.ok ? r.json() : null)).then((v) => { got[name] = v; })
        .catch((e) => console.error(`set pieces: ${MANIFESTS[name]} could not be read`, e));
    }
  }
  return got[name];
}

// Both are small: they are asked for as soon as the page runs, so a set piece never waits for them.
if (typeof document !== 'undefined') {
  streetPoints('street');
  streetPoints('strips');
}
