// The menus' backgrounds: the star sky, the scrolling night picture under a veil, and a plain veil.
import { ctx, VW, VH } from './canvas.js';
import { seeded, ready } from './util.js';
import { tNow } from '../state.js';
import { IMG } from './pictures.js';

const STARS = 80;

// The fixed star field for a vw × vh screen: per star its brightness factor a, then x in [0, vw) and y in
// [0, 0.8 vh), from the Park–Miller sequence seeded with 3, so the stars never move.
export function starField(vw, vh) {
  const r = seeded(3);
  const out = [];
  for (let i = 0; i < STARS; i++) {
    const a = r();
    const x = r() * vw;
    const y = r() * 0.8 * vh;
    out.push({ a, x, y });
  }
  return out;
}

// Gradient sky with 80 twinkling stars over the whole virtual screen.
export function starSky() {
  const g = ctx.createLinearGradient(0, 0, 0, VH);
  g.addColorStop(0, '#0b0f2a');
  g.addColorStop(1, '#2a2a6b');
  ctx.fillStyle = g;
  ctx.fillRect(0, 0, VW, VH);
  twinklingStars();
}

// The 80 fixed stars over the whole virtual screen, each twinkling on its own beat.
export function twinklingStars() {
  ctx.fillStyle = '#fff';
  starField(VW, VH).forEach((s, i) => {
    ctx.globalAlpha = s.a * (0.4 + 0.6 * Math.abs(Math.sin(1.5 * tNow + i)));
    ctx.fillRect(s.x, s.y, 1.2, 1.2);
  });
  ctx.globalAlpha = 1;
}

// The night picture at screen height, tiled across and scrolling left at 6 units a second, under a veil of
// opacity dim; nothing while the picture has not loaded.
export function paintBG(dim) {
  const img = IMG.bgNight;
  if (!ready(img)) return;
  const w = (img.naturalWidth * VH) / img.naturalHeight;
  for (let x = -((tNow * 6) % w); x < VW; x += w) ctx.drawImage(img, x, 0, w, VH);
  dimBG(dim);
}

// A veil over the whole screen.
export function dimBG(a) {
  ctx.fillStyle = `rgba(5,8,30,${a})`;
  ctx.fillRect(0, 0, VW, VH);
}
