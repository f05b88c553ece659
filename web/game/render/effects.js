// Drawing the effect particles (FX) and the floating texts (POPS): brick debris, puffs, sparkles, coins
// popping out of boxes, defeated foes falling away, embers and confetti; texts such as "1UP" and "+5".
import { sprite, txt } from './drawers.js';
import { pic } from './sprite-pictures.js';
import { foePicture } from './foes.js';

const TAU = Math.PI * 2;
const PIPE_GREEN = ['#3fae4a', '#1f6a2a'];

// Particle type → draw(c, f, k, look), k = share of its life gone; look: {brick (colours), toilet}.
const FX_DRAW = {
  debris(c, f, k, look) {
    const [main, dark] = f.pipe ? PIPE_GREEN : look.brick;
    c.save();
    c.translate(f.x, f.y); c.rotate(f.rot || 0);
    c.fillStyle = dark; c.fillRect(-3, -3, 6, 6);
    c.fillStyle = main; c.fillRect(-2.4, -2.4, 4.8, 4.2);
    c.restore();
  },
  puff(c, f, k) {
    c.globalAlpha = 0.85 * (1 - k);
    c.fillStyle = f.col || '#fff';
    c.beginPath(); c.arc(f.x, f.y, (f.r || 3) * (1 + 0.6 * k), 0, TAU); c.fill();
    c.globalAlpha = 1;
  },
  spark(c, f, k) {
    c.globalAlpha = 1 - k;
    c.fillStyle = '#fff6b0'; c.fillRect(f.x - 1, f.y - 1, 2, 2);
    c.globalAlpha = 1;
  },
  coinpop(c, f) {
    sprite(pic('gelt'), f.x, f.y + 6, 12, 1, { sx: Math.max(0.08, Math.abs(Math.sin(20 * f.t))) }, c);
  },
  flip(c, f, k, look) {
    const { img, h } = foePicture(f.img, f.h, look.toilet);
    // upside down about the box's centre: the picture's bottom (now its top) at the centre less half its height
    sprite(img, f.x + f.w / 2, f.y + f.h / 2 - h / 2, h, 1, { sy: -1, alpha: Math.max(0, 1 - f.t / 2) }, c);
  },
  ember(c, f, k) {
    c.globalAlpha = 1 - k;
    c.fillStyle = '#ff9a3a'; c.fillRect(f.x - 1, f.y - 1, 2, 2);
    c.globalAlpha = 1;
  },
  confetti(c, f) {
    c.save();
    c.translate(f.x, f.y); c.rotate(f.rot || 0);
    c.fillStyle = f.col || '#ffd24a'; c.fillRect(-2, -1, 4, 2);
    c.restore();
  },
};

const POP_LIFE = 0.9, POP_SIZE = 7;

// Draws every live particle and floating text inside the box view {x0, x1, y0, y1} (world units).
export function drawEffects(c, fx, pops, view, look) {
  for (const f of fx) {
    if (f.t >= f.life || f.x < view.x0 || f.x > view.x1 || f.y < view.y0 || f.y > view.y1) continue;
    const draw = FX_DRAW[f.type];
    if (draw) draw(c, f, f.t / f.life, look);
  }
  for (const p of pops) {
    if (p.t >= POP_LIFE) continue;
    txt(p.text, p.x, p.y, POP_SIZE, p.text === '1UP' ? '#5dff6a' : '#fff', 'center', {}, c);
  }
}
