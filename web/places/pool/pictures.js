// The pool yard's pictures: the aerial view, the garden, the back yard, the drone, the player's and the
// swimming children's pictures, each loaded once per visit (a picture not yet loaded, or missing, reads as
// null), the manifest of measured points, and the generated travertine pattern of the deck.
import { SIDE_IDLE } from './layout.js';

// version: the place's cache key. Returns { get(key), player(kind), child(id), ready(key), manifest }.
export function makePictures(version, playerId, childIds) {
  const imgs = new Map();
  const load = (key, url) => {
    const img = new Image();
    const rec = { img, ok: false };
    img.onload = () => { rec.ok = img.naturalWidth > 0; };
    img.onerror = () => { rec.ok = false; };
    img.src = url;
    imgs.set(key, rec);
  };
  for (const name of ['aerial', 'garden', 'yardreal']) load(name, `assets/pool/${name}.webp?v=${version}`);
  load('drone', `assets/real/drone.webp?v=${version}`);
  const own = SIDE_IDLE.includes(playerId) ? 'idle_side' : 'idle';
  load('p:idle', `assets/chars/${playerId}/${own}.webp?v=1`);
  load('p:run', `assets/chars/${playerId}/run.webp?v=1`);
  load('p:jump', `assets/chars/${playerId}/jump.webp?v=1`);
  for (const id of childIds) load(`c:${id}`, `assets/chars/${id}/idle.webp?v=1`);

  const get = (key) => { const r = imgs.get(key); return r && r.ok ? r.img : null; };
  return {
    get,
    // The player's picture of a kind (idle, run, jump), falling back to the idle picture, else null.
    player: (kind) => get(`p:${kind}`) || get('p:idle'),
    child: (id) => get(`c:${id}`),
    release() { for (const r of imgs.values()) { r.img.onload = r.img.onerror = null; r.img.src = ''; } imgs.clear(); },
  };
}

// The manifest of the pictures' measured points, or null when it cannot be read.
export async function loadPoints(version) {
  try {
    const r = await fetch(`assets/pool/points.json?v=${version}`);
    if (!r.ok) throw new Error(`points.json: ${r.status}`);
    return await r.json();
  } catch (e) {
    console.warn('pool yard: the points manifest is missing; the built-in points hold', e);
    return null;
  }
}

// The deck's travertine: a 96 × 48 tile of staggered slabs with speckles, on '#e4d5c1'.
export function travertine() {
  const c = document.createElement('canvas');
  c.width = 96; c.height = 48;
  const g = c.getContext('2d');
  g.fillStyle = '#e4d5c1';
  g.fillRect(0, 0, 96, 48);
  let seed = 7;
  const rnd = () => { seed = (seed * 16807) % 2147483647; return seed / 2147483647; };
  const slab = (x, y, w, h) => {
    g.fillStyle = `hsl(34, ${22 + 8 * rnd()}%, ${82 + 6 * rnd()}%)`;
    g.fillRect(x + 1, y + 1, w - 2, h - 2);
    g.fillStyle = 'rgba(255,255,255,.35)';
    g.fillRect(x + 1, y + 1, w - 2, 1);
  };
  for (let row = 0; row < 2; row++) {
    const off = row ? 24 : 0;
    for (let x = -48; x < 96; x += 48) slab(x + off, row * 24, 48, 24);
  }
  g.fillStyle = 'rgba(150,120,90,.55)';
  for (let i = 0; i < 70; i++) g.fillRect(Math.floor(rnd() * 96), Math.floor(rnd() * 48), 1, 1);
  g.strokeStyle = 'rgba(140,112,84,.5)';
  g.lineWidth = 1;
  for (const y of [0.5, 24.5]) { g.beginPath(); g.moveTo(0, y); g.lineTo(96, y); g.stroke(); }
  for (const [x, y] of [[0.5, 0], [48.5, 0], [24.5, 24], [72.5, 24]]) { g.beginPath(); g.moveTo(x, y); g.lineTo(x, y + 24); g.stroke(); }
  return c;
}
