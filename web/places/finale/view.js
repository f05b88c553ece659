// Small drawing helpers of the finale's scenes: a picture laid to cover the screen, zoomed about a point of
// it (with the mapping from picture fractions to the screen), and glows from the light sprites.

const clamp = (v, a, b) => Math.max(a, Math.min(b, v));

const newCanvas = (w, h) => { const c = document.createElement('canvas'); c.width = w; c.height = h; return c; };
const GRAIN_PAD = 128;

// The film's last touch over every frame: the darkened rim and (not on phones) a fine moving grain. Both are
// made once per screen size, so a frame lays them with two plain copies: the rim, then the grain from a
// random whole-pixel offset of a picture a little larger than the screen. The grain is white and black specks
// of up to 4 % cover, which lighten dark and darken light parts much as an overlay of grey noise would.
export function filmOverlay(W, H, grain) {
  const rim = newCanvas(W, H), r = rim.getContext('2d');
  const v = r.createRadialGradient(W / 2, H / 2, Math.min(W, H) * 0.35, W / 2, H / 2, Math.hypot(W, H) / 2);
  v.addColorStop(0, 'rgba(10,4,0,0)');
  v.addColorStop(1, 'rgba(10,4,0,.55)');
  r.fillStyle = v;
  r.fillRect(0, 0, W, H);
  let specks = null;
  if (grain) {
    specks = newCanvas(W + GRAIN_PAD, H + GRAIN_PAD);
    const g = specks.getContext('2d'), img = g.createImageData(specks.width, specks.height), d = img.data;
    for (let i = 0; i < d.length; i += 4) {
      const n = Math.random() - 0.5, c = n > 0 ? 255 : 0;
      d[i] = d[i + 1] = d[i + 2] = c;
      d[i + 3] = Math.round(Math.abs(n) * 0.08 * 255);
    }
    g.putImageData(img, 0, 0);
  }
  return {
    W, H, grain,
    draw(ctx) {
      ctx.drawImage(rim, 0, 0);
      if (!specks) return;
      const x = Math.floor(Math.random() * GRAIN_PAD), y = Math.floor(Math.random() * GRAIN_PAD);
      ctx.drawImage(specks, x, y, W, H, 0, 0, W, H);
    },
  };
}

// A picture covering W × H, zoomed by zoom with picture point (fx, fy) brought as near the middle as the
// covering allows. at(u, v) gives the screen point of picture fractions (u, v); len(f) a length of f widths.
export function coverView(img, W, H, zoom, fx = 0.5, fy = 0.5) {
  const iw = img ? img.width : 16, ih = img ? img.height : 9;
  const s = Math.max(W / iw, H / ih) * zoom;
  const hw = W / (2 * iw * s), hh = H / (2 * ih * s);
  const cx = clamp(fx, hw, 1 - hw), cy = clamp(fy, hh, 1 - hh);
  const x0 = W / 2 - cx * iw * s, y0 = H / 2 - cy * ih * s;
  return {
    s, x0, y0, w: iw * s, h: ih * s,
    at: (u, v) => [x0 + u * iw * s, y0 + v * ih * s],
    draw(ctx, pic = img, alpha = 1) {
      if (!pic || alpha <= 0) return;
      ctx.globalAlpha = alpha;
      ctx.drawImage(pic, x0, y0, iw * s, ih * s);
      ctx.globalAlpha = 1;
    },
  };
}

// A round glow sprite centred at (x, y) with radius r, added to the picture.
export function glow(ctx, sprite, x, y, r, alpha = 1) {
  if (alpha <= 0 || r <= 0) return;
  ctx.save();
  ctx.globalCompositeOperation = 'lighter';
  ctx.globalAlpha = Math.min(1, alpha);
  ctx.drawImage(sprite, x - r, y - r, 2 * r, 2 * r);
  ctx.restore();
}

// The ray star turning by angle a round (x, y), radius r, added.
export function rays(ctx, star, x, y, r, a, alpha) {
  if (alpha <= 0) return;
  ctx.save();
  ctx.globalCompositeOperation = 'lighter';
  ctx.globalAlpha = Math.min(1, alpha);
  ctx.translate(x, y);
  ctx.rotate(a);
  ctx.drawImage(star, -r, -r, 2 * r, 2 * r);
  ctx.restore();
}

// Golden dust: n repeatable glittering motes drifting up over the box (x, y, w, h).
export function dust(ctx, sprite, t, n, x, y, w, h, alpha) {
  if (alpha <= 0) return;
  for (let i = 0; i < n; i++) {
    const px = x + w * ((i * 0.6180339 + 0.05 * Math.sin(t * 0.7 + i)) % 1);
    const py = y + h * (1 - ((i * 0.3819 + t * 0.05 * (0.5 + (i % 3) * 0.3)) % 1));
    const tw = 0.5 + 0.5 * Math.sin(t * (2 + (i % 5)) + i);
    glow(ctx, sprite, px, py, 2 + 4 * tw, alpha * tw);
  }
}

// Cloud wisps the camera flies through: each comes out of the haze ahead (n of them, one every `every`
// seconds), grows and slides out past the screen's edge as it nears, brightest half-way; strength 0…1.
export function passingWisps(ctx, wisp, W, H, t, strength, n = 5, every = 1.6) {
  if (!wisp || strength <= 0) return;
  const life = n * every;
  for (let i = 0; i < n; i++) {
    const age = ((t + i * every) % life) / life, lap = Math.floor((t + i * every) / life);
    const side = (((lap * 7 + i * 3) % 5) / 4 - 0.5) * 2; // −1 … 1: where it passes
    const grow = age * age;
    const w = W * (0.25 + 1.1 * grow), h = w * wisp.height / wisp.width;
    const x = W * (0.5 + side * (0.08 + 0.75 * grow)) - w / 2, y = H * (0.12 + 0.3 * grow) - h / 2;
    const a = Math.min(1, strength * Math.sin(Math.PI * age) * 0.7);
    if (a < 0.02) continue; // each copy has its price on a processor-drawn canvas
    ctx.globalAlpha = a;
    ctx.drawImage(wisp, x, y, w, h);
  }
  ctx.globalAlpha = 1;
}
