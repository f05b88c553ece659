// The finale's pictures: loads the city, House, gate, night, Menorah, wisp and cloud pictures and every
// member's front and back picture in parallel (a failed one, or one still not in after PICTURE_WAIT_MS, is
// left out), warms the members' pictures once, and makes the light sprites, the ray star and the flag of Israel.

const REAL = 'assets/real/';
export const PICTURE_WAIT_MS = 8000; // as long as the game's rooms wait for theirs
const NAMES = ['hills.jpg', 'jlm.jpg', 'jlm_b.jpg', 'jlm_c.jpg', 'house.webp', 'temple2.jpg', 'gate.jpg', 'menbg2.jpg',
  'menorah7.webp', 'wisp.webp', 'cloud.webp', 'cloud2.webp'];

function loadImage(url) {
  return new Promise((resolve) => {
    const img = new Image();
    const late = setTimeout(() => { console.warn('finale: picture too slow, left out', url); resolve(null); }, PICTURE_WAIT_MS);
    img.onload = () => { clearTimeout(late); resolve(img.width ? img : null); };
    img.onerror = () => { clearTimeout(late); console.warn('finale: picture missing', url); resolve(null); };
    img.src = url;
  });
}

export const canvas = (w, h) => { const c = document.createElement('canvas'); c.width = Math.max(1, w); c.height = Math.max(1, h); return c; };

// A member's picture with the evening's warmth, only over the picture's own pixels.
function warmed(img) {
  if (!img) return null;
  const c = canvas(img.width, img.height), x = c.getContext('2d');
  x.drawImage(img, 0, 0);
  x.globalCompositeOperation = 'source-atop';
  x.fillStyle = 'rgba(255,170,90,.10)';
  x.fillRect(0, 0, c.width, c.height);
  const g = x.createLinearGradient(0, 0, c.width, 0);
  g.addColorStop(0, 'rgba(255,160,80,0)');
  g.addColorStop(1, 'rgba(255,160,80,.22)');
  x.fillStyle = g;
  x.fillRect(0, 0, c.width, c.height);
  return c;
}

// Every picture of the film; members: [{ id, h, front, back }] (back falls back to front).
export async function loadPictures(chars, facesVersion) {
  const real = await Promise.all(NAMES.map((n) => loadImage(`${REAL}${n}?v=7`)));
  const pics = {};
  NAMES.forEach((n, i) => { pics[n.replace(/\.\w+$/, '')] = real[i]; });
  pics.cloud = pics.cloud2 || pics.cloud;
  const members = await Promise.all((chars || []).map(async (c) => {
    const [front, back] = await Promise.all(['idle', 'back'].map((p) => loadImage(`assets/chars/${c.id}/${p}.webp?v=${facesVersion}`)));
    const f = warmed(front), b = warmed(back) || f;
    return f ? { id: c.id, h: c.h3 || 1.62, front: f, back: b } : null;
  }));
  pics.members = members.filter(Boolean);
  return pics;
}

// Round glows (opaque centre, 0.55 at a quarter, clear rim) and the ray star, made once.
export function lightSprites() {
  const glow = (r, g, b) => {
    const c = canvas(128, 128), x = c.getContext('2d'), gr = x.createRadialGradient(64, 64, 0, 64, 64, 64);
    gr.addColorStop(0, `rgba(${r},${g},${b},1)`);
    gr.addColorStop(0.25, `rgba(${r},${g},${b},.55)`);
    gr.addColorStop(1, `rgba(${r},${g},${b},0)`);
    x.fillStyle = gr;
    x.fillRect(0, 0, 128, 128);
    return c;
  };
  const star = canvas(512, 512), sx = star.getContext('2d');
  let s = 3;
  const rnd = () => (s = (s * 16807) % 2147483647) / 2147483647;
  sx.translate(256, 256);
  sx.globalCompositeOperation = 'lighter';
  for (let i = 0; i < 46; i++) {
    const a = rnd() * Math.PI * 2, len = 120 + rnd() * 136, w = 0.01 + rnd() * 0.03;
    const g = sx.createLinearGradient(0, 0, Math.cos(a) * len, Math.sin(a) * len);
    g.addColorStop(0, `rgba(255,240,200,${0.25 + rnd() * 0.3})`);
    g.addColorStop(1, 'rgba(255,200,120,0)');
    sx.fillStyle = g;
    sx.beginPath();
    sx.moveTo(0, 0);
    sx.arc(0, 0, len, a - w, a + w);
    sx.closePath();
    sx.fill();
  }
  return { white: glow(255, 252, 240), warm: glow(255, 196, 110), fire: glow(255, 120, 30), gold: glow(255, 214, 140), star };
}

// The flag of Israel to its official design, 1100 × 800: white field, two blue stripes, the Star of David of
// two interlaced triangle bands.
export function flagPicture() {
  const W = 1100, H = 800, c = canvas(W, H), x = c.getContext('2d');
  const blue = '#0038b8';
  x.fillStyle = '#fff';
  x.fillRect(0, 0, W, H);
  x.fillStyle = blue;
  x.fillRect(0, 60, W, 125);
  x.fillRect(0, H - 185, W, 125);
  const cx = W / 2, cy = H / 2;
  const tri = (r, up) => {
    x.beginPath();
    for (let i = 0; i < 3; i++) {
      const a = (up ? -Math.PI / 2 : Math.PI / 2) + i * 2 * Math.PI / 3;
      x.lineTo(cx + r * Math.cos(a), cy + r * Math.sin(a));
    }
    x.closePath();
  };
  x.strokeStyle = blue;
  x.lineWidth = 26;
  x.lineJoin = 'miter';
  for (const up of [true, false]) { tri(170, up); x.stroke(); }
  return c;
}
