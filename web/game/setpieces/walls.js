// The measured points of the rooms' back-wall pictures (sign panel, floor and ground lines, LED wall, truss
// lamps), read once from the manifest the generator writes beside the pictures. Null until it has loaded,
// or when it cannot be read (the set piece then uses its room record's own numbers).
import { versioned } from '../core/pictures.js';

export const WALLS_PATH = 'assets/real/rooms/walls.json';
let walls = null;
let asked = false;

export function loadWallPoints() {
  if (asked || typeof fetch !== 'function') return;
  asked = true;
  fetch(versioned(WALLS_PATH))
    .then((r) => (r.ok ? r.json() : Promise.reject(new Error(`${WALLS_PATH}: ${r.status}`))))
    .then((j) => { walls = (j && j.rooms) || {}; })
    .catch((e) => { console.error(e); walls = {}; });
}

// The record of room id's back wall: { width, height, aspect, ...points }, or null.
export function wallPoints(id) {
  loadWallPoints();
  return (walls && walls[id]) || null;
}
