// The player with its surroundings: the invulnerable blink, squash and stretch, the pound's turn and the
// skid's lean, the ground shadow, the glows of MEGA, star power and the flame form, and the pound's speed
// lines. The picture and its height come from the roster's look (`look`: {img, h}).
import { isSurface } from '../../levels/tiles.js';
import { drawable } from './drawers.js';

const POUND_HANG = 0.17;
const local = { wasGround: true, stretch: 0 };

// The top (world units) of the first standing surface within five rows under the feet, or null.
export function groundBelow(L, x, feet) {
  const col = Math.floor(x / 16);
  const row0 = Math.floor(feet / 16);
  for (let r = row0; r < row0 + 5; r++) {
    if (r < 0 || r >= L.h || col < 0 || col >= L.w) continue;
    if (isSurface(L.g[r][col]) && 16 * r >= feet - 0.5) return 16 * r;
  }
  return null;
}

// Width and height factors of the drawn picture, and its rotation, for this frame.
export function bodyShape(P) {
  if (!P.onGround && local.wasGround && P.vy < 0) local.stretch = 1;
  local.wasGround = !!P.onGround;
  let sx = 1, sy = 1;
  if (P.crouch) { sx = 1.12; sy = 0.66; }
  if (P.squash > 0) { sy *= 1 - 0.18 * P.squash; sx *= 1 + 0.15 * P.squash; }
  if (local.stretch > 0) {
    sy *= 1 + 0.12 * local.stretch; sx *= 1 - 0.1 * local.stretch;
    local.stretch = Math.max(0, local.stretch - 0.15);
  } else if (P.vy < -100) { sy *= 1.05; sx *= 0.96; }
  let rot = 0;
  if (!P.dead) {
    if (P.pound === 1) rot = P.face * 2 * Math.PI * (1 - Math.max(0, P.poundT) / POUND_HANG);
    else if (P.skid) rot = -0.15 * P.face;
  }
  return { sx, sy, rot };
}

// A soft halo fading to its own colour at zero opacity (never through grey); colour is 'rgba(…)' or 'hsla(…)'.
function glow(c, x, y, r, colour) {
  const g = c.createRadialGradient(x, y, 0, x, y, r);
  g.addColorStop(0, colour); g.addColorStop(1, colour.replace(/,[^,]*\)$/, ',0)'));
  c.fillStyle = g; c.fillRect(x - r, y - r, 2 * r, 2 * r);
}

// Draws the player in world units at level clock t. look: {img, h} (the picture and its drawn height).
export function drawPlayer(c, L, P, look, t) {
  if (P.hidden) return;
  if (P.inv > 0 && Math.floor(P.inv * 15) % 2 === 1) return;
  const { sx, sy, rot } = bodyShape(P);
  const cx = P.x + P.w / 2, feet = P.y + P.h, h = look.h;
  const gy = groundBelow(L, cx, feet);
  if (gy != null && gy - feet < 60 && !P.dead) {
    const k = 1 - (gy - feet) / 60, w = Math.min(h / 2, 40) * (0.5 + 0.5 * k);
    c.fillStyle = `rgba(0,0,0,${0.32 * k})`;
    c.beginPath(); c.ellipse(cx, gy, w / 2, Math.max(1.2, w * 0.16), 0, 0, Math.PI * 2); c.fill();
  }
  const mid = feet + 1 - h / 2;
  if (P.mega > 0) glow(c, cx, mid, h * 0.7, 'rgba(255,210,80,.45)');
  else if (P.star > 0) glow(c, cx, mid, h * 0.75, `hsla(${(600 * t) % 360},100%,60%,.5)`);
  else if (P.form === 2) glow(c, cx, mid, h * 0.7, 'rgba(255,140,40,.35)');
  else glow(c, cx, mid, h * 0.6, 'rgba(255,255,255,.1)');
  let alpha = 1;
  if (P.mega > 0 && P.mega < 2.5 && Math.floor(10 * t) % 2 === 1) alpha = 0.5;
  c.save();
  c.translate(cx, feet + 1);
  c.rotate(rot);
  c.globalAlpha = alpha;
  if (drawable(look.img)) {
    const w = (h * look.img.width) / look.img.height;
    c.scale((P.face < 0 ? -1 : 1) * sx, sy);
    c.drawImage(look.img, -w / 2, -h, w, h);
  } else {
    c.scale(sx, sy);
    c.fillStyle = '#3a6ab8'; c.fillRect(-P.w / 2, -h, P.w, h);
    c.fillStyle = '#f2c9a0'; c.fillRect(-P.w / 2 + 2, -h + 1, P.w - 4, Math.min(10, h / 3));
  }
  c.restore();
  if (P.star > 0) {
    c.fillStyle = '#fff';
    for (let i = 0; i < 4; i++) {
      const a = 7 * t + i * 1.57, r = h * 0.45;
      c.fillRect(cx + Math.cos(a) * r - 0.75, mid + Math.sin(a) * r - 0.75, 1.5, 1.5);
    }
  }
  if (P.form === 2 && !P.mega) {
    const fy = feet + 1 - h - 4 + Math.sin(8 * t) * 1.2;
    c.fillStyle = '#ff8a20'; c.beginPath(); c.ellipse(cx, fy, 2.2, 3.4, 0, 0, Math.PI * 2); c.fill();
    c.fillStyle = '#ffe27a'; c.beginPath(); c.ellipse(cx, fy + 0.8, 1.1, 1.8, 0, 0, Math.PI * 2); c.fill();
  }
  if (P.pound === 2) {
    c.strokeStyle = 'rgba(255,255,255,.8)'; c.lineWidth = 1;
    for (const dx of [-4, 0, 4]) { c.beginPath(); c.moveTo(cx + dx, feet - h - 4); c.lineTo(cx + dx, feet - h - 14); c.stroke(); }
  }
}
