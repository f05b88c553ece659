// The cabin's pictures: the two window views from assets/plane/tex/ (with the place's version query), the
// family's pictures (on one sheet), and small surfaces drawn on canvases here (woven seat fabric, leather, oak, carpet,
// bin doors, the bulkheads' panels and sign, the paper over a screen). Each is made once per visit and all
// are released at close.
import { AIRLINE } from './layout.js';

// software: a software renderer, where pictures are read from one mipmap level with no anisotropy (half the
// texel reads of the usual filtering).
export function makeTextures(THREE, version, software = false) {
  const cache = new Map();
  const loader = new THREE.TextureLoader();
  // pictures are used as they are stored (the cabin draws in display colours; see paint.js)
  const finish = (t, repeat) => {
    t.colorSpace = THREE.NoColorSpace;
    t.anisotropy = software ? 1 : 2;
    if (software) t.minFilter = THREE.LinearMipmapNearestFilter;
    if (repeat) t.wrapS = t.wrapT = THREE.RepeatWrapping;
    return t;
  };
  const keep = (key, make) => { if (!cache.has(key)) cache.set(key, make()); return cache.get(key); };
  const drawn = (key, w, h, draw, repeat = true) => keep(key, () => {
    const c = document.createElement('canvas');
    c.width = w; c.height = h;
    draw(c.getContext('2d'), w, h);
    return finish(new THREE.CanvasTexture(c), repeat);
  });
  return {
    // A window view (repeats sideways; the shader picks the place).
    view: (name) => keep(`view:${name}`, () => finish(loader.load(`assets/plane/tex/${name}?v=${version}`), true)),
    // A picture file itself, once loaded (the family's, put together on one sheet); not kept.
    picture: (url) => new THREE.ImageLoader().loadAsync(url),
    // A texture made elsewhere (the family's sheet), given the pictures' settings and released with the rest.
    adopt: (t) => keep(`adopted:${t.uuid}`, () => finish(t, false)),
    fabric: () => drawn('fabric', 64, 64, weave),
    leather: () => drawn('leather', 64, 64, leather),
    oak: () => drawn('oak', 128, 128, oak),
    carpet: () => drawn('carpet', 128, 128, carpet),
    bins: () => drawn('bins', 256, 128, binDoors),
    panel: () => drawn('panel', 128, 128, panel),
    sign: () => drawn('sign', 512, 128, sign, false),
    galley: () => drawn('galley', 256, 256, galley, false),
    paper: () => drawn('paper', 128, 80, paper, false),
    clouds: () => drawn('clouds', 128, 128, cloudNoise),
    clear() {
      for (const t of cache.values()) { try { t.dispose(); } catch (e) { console.error(e); } }
      cache.clear();
    },
  };
}

// A seeded scatter so every visit draws the same surfaces.
function scatter(seed) {
  let s = seed >>> 0;
  return () => { s = (s * 1664525 + 1013904223) >>> 0; return s / 4294967296; };
}

// Blue woven upholstery: a fine basket weave in two blues.
function weave(g, w, h) {
  g.fillStyle = '#2f4f8f'; g.fillRect(0, 0, w, h);
  for (let y = 0; y < h; y += 4) for (let x = 0; x < w; x += 4) {
    g.fillStyle = ((x + y) / 4) % 2 ? '#3a5ea3' : '#284580';
    g.fillRect(x, y, 4, 2);
    g.fillStyle = 'rgba(255,255,255,0.06)';
    g.fillRect(x, y, 2, 4);
  }
}

// Soft brown leather with a faint grain.
function leather(g, w, h) {
  g.fillStyle = '#6d4a36'; g.fillRect(0, 0, w, h);
  const r = scatter(7);
  for (let i = 0; i < 400; i++) {
    g.fillStyle = r() < 0.5 ? 'rgba(255,230,200,0.07)' : 'rgba(40,20,10,0.09)';
    g.fillRect(Math.floor(r() * w), Math.floor(r() * h), 2, 1);
  }
}

// Warm oak with long grain lines.
function oak(g, w, h) {
  g.fillStyle = '#b07a48'; g.fillRect(0, 0, w, h);
  const r = scatter(11);
  for (let i = 0; i < 36; i++) {
    const y = r() * h;
    g.strokeStyle = r() < 0.5 ? 'rgba(110,62,30,0.35)' : 'rgba(230,180,120,0.25)';
    g.lineWidth = 1 + r() * 2;
    g.beginPath(); g.moveTo(0, y);
    for (let x = 0; x <= w; x += 16) g.lineTo(x, y + Math.sin((x / w) * Math.PI * 2 + i) * 2);
    g.stroke();
  }
}

// Navy carpet with a small gold-and-blue dot pattern.
function carpet(g, w, h) {
  g.fillStyle = '#1c2748'; g.fillRect(0, 0, w, h);
  const r = scatter(3);
  for (let i = 0; i < 900; i++) {
    g.fillStyle = r() < 0.5 ? 'rgba(255,255,255,0.05)' : 'rgba(0,0,0,0.12)';
    g.fillRect(Math.floor(r() * w), Math.floor(r() * h), 1, 1);
  }
  for (let y = 16; y < h; y += 32) for (let x = 16; x < w; x += 32) {
    g.fillStyle = '#3b5aa0'; g.beginPath(); g.arc(x, y, 5, 0, Math.PI * 2); g.fill();
    g.fillStyle = '#c9a35a'; g.beginPath(); g.arc(x, y, 2, 0, Math.PI * 2); g.fill();
  }
}

// A row of overhead bin doors: a moulded face, the seam between doors and a latch.
function binDoors(g, w, h) {
  const grad = g.createLinearGradient(0, 0, 0, h);
  grad.addColorStop(0, '#f1efea'); grad.addColorStop(0.6, '#e4e1da'); grad.addColorStop(1, '#cfcbc2');
  g.fillStyle = grad; g.fillRect(0, 0, w, h);
  g.strokeStyle = 'rgba(255,255,255,0.8)'; g.lineWidth = 3;
  g.strokeRect(14, 14, w - 28, h - 28);
  g.strokeStyle = 'rgba(120,112,100,0.35)'; g.lineWidth = 2;
  g.strokeRect(17, 17, w - 34, h - 34);
  g.fillStyle = '#7d776c'; g.fillRect(0, 0, 3, h);
  g.fillStyle = '#a9a397'; g.fillRect(w / 2 - 22, h - 30, 44, 12);
  g.fillStyle = '#5e5a52'; g.fillRect(w / 2 - 16, h - 26, 32, 4);
}

// A bulkhead panel: pale cream with a soft vertical sheen and a thin seam.
function panel(g, w, h) {
  const grad = g.createLinearGradient(0, 0, w, 0);
  grad.addColorStop(0, '#e9e4da'); grad.addColorStop(0.5, '#f4f0e8'); grad.addColorStop(1, '#e4dfd4');
  g.fillStyle = grad; g.fillRect(0, 0, w, h);
  g.fillStyle = 'rgba(120,110,95,0.25)'; g.fillRect(0, 0, 2, h);
}

// The lit wooden sign on the front bulkhead, bearing the airline's name and its nine-dot mark.
function sign(g, w, h) {
  oak(g, w, h);
  const glow = g.createLinearGradient(0, 0, 0, h);
  glow.addColorStop(0, 'rgba(255,226,160,0.35)'); glow.addColorStop(1, 'rgba(90,50,20,0.25)');
  g.fillStyle = glow; g.fillRect(0, 0, w, h);
  g.strokeStyle = '#5a3a20'; g.lineWidth = 6; g.strokeRect(3, 3, w - 6, h - 6);
  logo(g, 40, h / 2 - 27, 54);
  g.fillStyle = '#fff3d6';
  g.font = '700 46px Rubik, Arial, sans-serif';
  g.textBaseline = 'middle';
  g.shadowColor = 'rgba(255,200,100,0.9)'; g.shadowBlur = 10;
  g.fillText(AIRLINE, 112, h / 2 + 2);
  g.shadowBlur = 0;
}

// The airline's mark: nine dots in a 3 × 3 grid, red with every fourth dot blue.
export function logo(g, x, y, size) {
  const step = size / 3;
  for (let i = 0; i < 9; i++) {
    g.fillStyle = i % 4 === 3 ? '#2f6fd0' : '#e0443a';
    g.beginPath();
    g.arc(x + step * (i % 3) + step / 2, y + step * Math.floor(i / 3) + step / 2, step * 0.36, 0, Math.PI * 2);
    g.fill();
  }
}

// The lit galley seen through the aft bulkhead: steel carts, lockers and warm light.
function galley(g, w, h) {
  const grad = g.createLinearGradient(0, 0, 0, h);
  grad.addColorStop(0, '#fff1d6'); grad.addColorStop(1, '#c9c0b0');
  g.fillStyle = grad; g.fillRect(0, 0, w, h);
  for (let x = 8; x < w; x += 60) {
    g.fillStyle = '#b9bcc2'; g.fillRect(x, h * 0.55, 52, h * 0.42);
    g.fillStyle = '#8e939b'; g.fillRect(x + 4, h * 0.6, 44, 3); g.fillRect(x + 20, h * 0.75, 12, 6);
    g.fillStyle = '#d7d9dd'; g.fillRect(x, h * 0.12, 52, h * 0.3);
    g.fillStyle = '#9aa0a8'; g.fillRect(x + 22, h * 0.25, 8, 8);
  }
  g.fillStyle = '#8a8f96'; g.fillRect(0, h * 0.5, w, 8);
}

// A sheet of paper taped over a screen.
function paper(g, w, h) {
  g.fillStyle = '#f7f3e6'; g.fillRect(0, 0, w, h);
  g.strokeStyle = 'rgba(90,90,110,0.35)'; g.lineWidth = 1;
  for (let y = 20; y < h - 8; y += 9) { g.beginPath(); g.moveTo(12, y); g.lineTo(w - 12, y); g.stroke(); }
  g.fillStyle = 'rgba(240,230,180,0.8)';
  g.fillRect(0, 0, 22, 10); g.fillRect(w - 22, 0, 22, 10); g.fillRect(0, h - 10, 22, 10); g.fillRect(w - 22, h - 10, 22, 10);
}

// Soft seamless cloud noise (five octaves of value noise) for the clouds streaming past the windows, drawn
// once here so the window shader only looks it up.
function cloudNoise(g, w, h) {
  const lattice = (n, seed) => { const r = scatter(seed); return Array.from({ length: n * n }, () => r()); };
  const octaves = [4, 8, 16, 32, 64].map((n, i) => ({ n, v: lattice(n, 31 + i), a: 0.5 ** (i + 1) }));
  const smooth = (t) => t * t * (3 - 2 * t);
  const img = g.createImageData(w, h);
  for (let y = 0; y < h; y++) for (let x = 0; x < w; x++) {
    let s = 0;
    for (const { n, v, a } of octaves) {
      const fx = (x / w) * n, fy = (y / h) * n, ix = Math.floor(fx), iy = Math.floor(fy);
      const tx = smooth(fx - ix), ty = smooth(fy - iy);
      const at = (i, j) => v[((j % n) * n) + (i % n)];
      const top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx, bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
      s += (top + (bottom - top) * ty) * a;
    }
    const i = (y * w + x) * 4;
    img.data[i] = img.data[i + 1] = img.data[i + 2] = Math.round(Math.min(1, s / 0.97) * 255);
    img.data[i + 3] = 255;
  }
  g.putImageData(img, 0, 0);
}
