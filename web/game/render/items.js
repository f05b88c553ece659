// Drawing the items that rise out of boxes (oil jug, golden jar, tiny blue jar, dreidel, doughnut, oil
// lamp), shown only above their box while they rise, and the player's fireballs.
import { sprite, txt } from './drawers.js';
import { pic } from './sprite-pictures.js';

const TAU = Math.PI * 2;

function glow(c, x, y, r, inner, outer = 'rgba(255,200,80,0)') {
  const g = c.createRadialGradient(x, y, 0, x, y, r);
  g.addColorStop(0, inner); g.addColorStop(1, outer);
  c.fillStyle = g;
  c.fillRect(x - r, y - r, 2 * r, 2 * r);
}

// A four-pointed glint of size s.
function glint(c, x, y, s, colour = '#fffbe0') {
  c.fillStyle = colour;
  c.beginPath();
  c.moveTo(x, y - s); c.lineTo(x + 0.25 * s, y); c.lineTo(x, y + s); c.lineTo(x - 0.25 * s, y); c.closePath();
  c.moveTo(x - s, y); c.lineTo(x, y - 0.25 * s); c.lineTo(x + s, y); c.lineTo(x, y + 0.25 * s); c.closePath();
  c.fill();
}

// Item type → {key (picture), h (drawn height), lift (raised off the box's bottom), behind and front: extras
// drawn around it (c, cx, bottom, h, t)}.
const ITEM_LOOKS = {
  grow: { key: 'jug', h: 17 },
  mega: { key: 'goldJug', h: 23, behind: (c, cx, bottom, h, t) => {
    glow(c, cx, bottom - h / 2, h * 0.85, `rgba(255,214,90,${0.4 + 0.15 * Math.sin(5 * t)})`);
    for (let i = 0; i < 3; i++) {
      const a = 1.7 * t + (i * TAU) / 3, tw = 0.5 + 0.5 * Math.sin(7 * t + 2 * i);
      glint(c, cx + 0.55 * h * Math.cos(a), bottom - h / 2 + 0.5 * h * Math.sin(a), 2.2 * tw);
    }
  } },
  mini: { key: 'blueJug', h: 9, front: (c, cx, bottom, h, t) => {
    if ((1.5 * t) % 1 < 0.18) glint(c, cx - 2, bottom - h + 2, 2.2, '#ffffff');
  } },
  star: { key: 'dreidel', h: 17 },
  '1up': { key: 'donut', h: 13, lift: 3.5, front: (c, cx, bottom) => {
    txt('1UP', cx, bottom + 1.8, 4.5, '#5dff6a', 'center', { ow: 1.2 }, c);
  } },
  fire: { key: 'lamp', h: 17, behind: (c, cx, bottom, h, t) => {
    const flicker = 1 + 0.12 * Math.sin(23 * t) + 0.08 * Math.sin(37 * t + 1);
    glow(c, cx, bottom - 0.6 * h, 12 * flicker, 'rgba(255,170,60,.5)', 'rgba(255,120,30,0)');
  } },
};

// Pulse of the golden jar, rocking of the dreidel.
function pose(type, t) {
  if (type === 'mega') { const s = 1 + 0.06 * Math.sin(6 * t); return { sx: s, sy: s }; }
  if (type === 'star') return { rot: 0.28 * Math.sin(7 * t) };
  return {};
}

// Draws item entity e at level clock t; while it rises it shows only above its box.
export function drawItem(c, e, t) {
  const look = ITEM_LOOKS[e.item];
  if (!look) return;
  const { key, h, behind, front, lift = 0 } = look;
  const cx = e.x + e.w / 2, bottom = e.y + e.h + 0.5 - lift;
  const rising = e.emerge > 0;
  if (rising) {
    c.save();
    c.beginPath(); c.rect(cx - 40, e.ey - 60, 80, 74); c.clip(); // down to the box's top (ey + 14)
  }
  if (behind) behind(c, cx, bottom, h, t);
  sprite(pic(key), cx, bottom, h, 1, pose(e.item, t), c);
  if (front) front(c, cx, bottom, h, t);
  if (rising) c.restore();
}

// A glowing ball: white core, orange, fading red.
export function drawFireball(c, e) {
  const x = e.x + e.w / 2, y = e.y + e.h / 2;
  const g = c.createRadialGradient(x, y, 0, x, y, 6);
  g.addColorStop(0, '#ffffff'); g.addColorStop(0.3, '#ffe08a'); g.addColorStop(0.55, '#ff9a2a');
  g.addColorStop(1, 'rgba(220,40,20,0)');
  c.fillStyle = g;
  c.beginPath(); c.arc(x, y, 6, 0, TAU); c.fill();
}
