// Pictures of the main script: the boot list and its loading into IMG, the recoloured copies made at boot
// in SPR, and the on-demand picture cache realLayer(path) for backdrops and set pieces.
import { ready } from './util.js';
import { tinted, blueSoldier, goldJug, blueJug } from './tint.js';

export const REAL_V = 21; // raised whenever the pictures change
export const IMG = {};    // key → picture element of the boot list
export const SPR = {};    // pictures made from others at boot

// A path with the picture version added when it has no query of its own.
export const versioned = (path) => (path.includes('?') ? path : `${path}?v=r${REAL_V}`);

const PLAIN = ['gelt', 'dreidel', 'jug', 'menorah', 'amphora', 'crate', 'thorns'];
const SPRITES = ['megajar', 'minijar', 'donut', 'latke', 'cookie', 'lamp'];
const TOILET = { toilet1: 'toilet1', toilet2: 'toilet2', toiletFlat: 'toilet-flat', toiletLid: 'toilet-lid',
  toiletFly1: 'toilet-fly1', toiletFly2: 'toilet-fly2' };

// The boot list as [key, path] pairs; memberPictures(key → path) records are added at the end (one per
// family member).
export function bootPictureList(memberPictures = []) {
  const list = [
    ['soldier1', 'assets/soldier1.webp'], ['soldier2', 'assets/soldier2.webp'], ['soldierFlat', 'assets/soldier-flat.webp'],
    ...PLAIN.map((k) => [k, `assets/${k}.webp`]),
    ['bgNight', 'assets/bg-night.jpg'], ['bgCity', 'assets/bg-city.webp'],
    ['texAtlas', 'assets/real/tex/atlas.jpg?v=2'],
    ...SPRITES.map((k) => [k, `assets/real/spr/${k}.webp`]),
    ['shieldImg', 'assets/real/spr/shield.webp'],
    ['eleph1', 'assets/real/spr/elephant1.webp'], ['eleph2', 'assets/real/spr/elephant2.webp'],
    ...Object.entries(TOILET).map(([k, f]) => [k, `assets/real/spr/${f}.webp?v=t1`]),
    ...memberPictures.flatMap((rec) => Object.entries(rec)),
  ];
  return list.map(([k, p]) => [k, versioned(p)]);
}

// Checks that a loaded picture decodes, then calls done(). One that loaded but cannot be decoded (a body cut
// short draws as nothing) is made missing: it loses its source, so its width reads 0 and every drawer
// falls back as for a picture that failed to load. `checking` is set until the check is over, and a
// picture made missing is marked `failed` (for the set pieces' wait).
export function checkDecodes(img, done = () => {}) {
  if (typeof createImageBitmap !== 'function') { done(); return; }
  img.checking = true;
  createImageBitmap(img).then((b) => { if (b.close) b.close(); }, () => {
    console.warn(`pictures: ${img.src} could not be decoded; drawn as missing`);
    img.failed = true;
    img.removeAttribute('src');
  }).then(() => {
    img.checking = false;
    done();
  });
}

// Loads every picture of list into IMG; done() runs once, when each has loaded (and decodes) or failed.
export function loadAll(list, done) {
  let left = list.length;
  const settle = () => { if (--left === 0) done(); };
  if (!left) { done(); return; }
  for (const [key, path] of list) {
    const img = new Image();
    img.onload = () => checkDecodes(img, settle);
    img.onerror = settle;
    img.src = path;
    IMG[key] = img;
  }
}

// The recoloured pictures made once the boot list has settled: blue soldiers, and the gold and blue jars
// (the drawn jars when they loaded, else the plain jug recoloured).
export function makeBootSprites() {
  SPR.blue1 = tinted(IMG.soldier1, blueSoldier);
  SPR.blue2 = tinted(IMG.soldier2, blueSoldier);
  SPR.goldJug = ready(IMG.megajar) ? IMG.megajar : tinted(IMG.jug, goldJug);
  SPR.blueJug = ready(IMG.minijar) ? IMG.minijar : tinted(IMG.jug, blueJug);
}

const LAYERS = new Map();
// One picture per path, loaded on first request (with the picture version); test it with ready().
export function realLayer(path) {
  let img = LAYERS.get(path);
  if (!img) {
    img = new Image();
    img.onload = () => checkDecodes(img);
    img.src = versioned(path);
    LAYERS.set(path, img);
  }
  return img;
}
