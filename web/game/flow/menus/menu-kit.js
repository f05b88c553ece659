// What every menu scene shares: the vertical menu with keys, controllers and taps, the "tap again to be
// sure" arming of destructive rows, the controls hint line, gold buttons, the menorah with its lights and
// the confetti of the end screen.
import { ctx, VW } from '../../core/canvas.js';
import { hit, beforeSwitch } from '../../core/scenes.js';
import { IMG } from '../../core/pictures.js';
import { ready, rndLook } from '../../core/util.js';
import { menuSel, setMenuSel, tNow } from '../../state.js';
import { txt, fontFor } from '../../render/drawers.js';
import { sfx } from '../../actors/sound.js';
import { confetti as confettiPiece } from '../../actors/fx.js';

// Whether button b went down since the last poll.
export const pressed = (b) => {
  const input = globalThis.GHInput;
  return !!(input && input.pressed && input.pressed[b]);
};

// Whether Escape went down since the last poll: the keyboard's Start key, which in menus means back.
const escaped = () => !!(globalThis.GHInput && globalThis.GHInput.escape);

// A menu's confirm: A, or Start (a controller's Start, Enter or P; not Escape).
export const confirmPressed = () => pressed('A') || (pressed('start') && !escaped());

// A menu's back: the menu-back button (B) or Escape.
export const backPressed = () => pressed('mB') || escaped();

// A rounded box filled and edged.
export function box(x, y, w, h, r, fill, stroke, lw = 1) {
  ctx.beginPath();
  ctx.roundRect(x, y, w, h, r);
  ctx.fillStyle = fill;
  ctx.fill();
  if (stroke) {
    ctx.lineWidth = lw;
    ctx.strokeStyle = stroke;
    ctx.stroke();
  }
}

// Draws and runs a vertical menu of items {yi?, en, fn, dim?} with its top-left at (x, y), rows rowH
// apart. opts.back: the action of the menu-back button and of Escape (without it Escape does nothing). The
// highlighted row is the shared menuSel.
export function menuList(items, x, y, w, rowH, opts = {}) {
  const n = items.length;
  if (!n) return;
  if (pressed('down')) { setMenuSel(menuSel >= n - 1 || menuSel < 0 ? 0 : menuSel + 1); sfx('click'); }
  if (pressed('up')) { setMenuSel(menuSel <= 0 || menuSel >= n ? n - 1 : menuSel - 1); sfx('click'); }
  items.forEach((it, i) => {
    const by = y + i * rowH, bh = rowH - 4, on = i === menuSel, cy = by + bh / 2;
    ctx.save();
    if (it.dim) ctx.globalAlpha = 0.45;
    box(x, by, w, bh, 7, on ? 'rgba(255,215,106,.95)' : 'rgba(16,22,70,.85)', on ? '#fff' : 'rgba(255,215,106,.6)');
    const col = on ? '#1a1f4d' : '#fff';
    if (it.yi) {
      txt(it.yi, x + w - 10, cy, Math.min(11, 0.42 * rowH), col, 'right', { outline: false });
      txt(it.en, x + 10, cy, Math.min(9, 0.36 * rowH), col, 'left', { outline: false, weight: 500 });
    } else {
      txt(it.en, x + w / 2, cy, Math.min(10, 0.4 * rowH), col, 'center', { outline: false });
    }
    ctx.restore();
    hit(x, by, w, bh, () => { setMenuSel(i); sfx('select'); it.fn(); });
  });
  if (confirmPressed()) {
    const it = items[menuSel];
    if (it) { sfx('select'); it.fn(); }
  } else if (backPressed() && opts.back) {
    sfx('click');
    opts.back();
  }
}

// The size at which text s (drawn at `size`) fits in maxW units.
export function fitSize(s, size, maxW, weight = 700) {
  ctx.font = fontFor(s, size, weight);
  const w = ctx.measureText(s).width;
  return w > maxW ? (size * maxW) / w : size;
}

// Draws s as txt does, at `size` or smaller so that it fits in `room` units (measured at the weight it is
// drawn at).
export function fitTxt(s, x, y, size, room, colour, align, opt = {}) {
  txt(s, x, y, fitSize(s, size, room, opt.weight || 700), colour, align, opt);
}

// The width of a menu: its own, or the screen less a small margin when the screen is narrower.
export const menuWidth = (w) => Math.min(w, VW - 8);

// ---- tap again to be sure ----
let armed = null; // id of the armed row, or null

export const disarm = () => { armed = null; };
export const isArmed = (id) => armed === id;
beforeSwitch.push(disarm); // leaving a scene disarms its rows

// A row that destroys progress: the first activation only arms it (its labels turn into the warning
// `warn` {yi, en} and, unless quiet, the sound "bump" plays); the next activation while armed runs it.
export function sure(id, item, warn, quiet = false) {
  const on = armed === id;
  return {
    ...item,
    yi: on ? warn.yi : item.yi,
    en: on ? warn.en : item.en,
    fn() {
      if (armed === id) { armed = null; item.fn(); return; }
      armed = id;
      if (!quiet) sfx('bump');
    },
  };
}

// ---- the controls hint ----
// [Yiddish, English] for each last source of input.
const HINTS = {
  pad: ['🎮 A/B = שפרינגען · X/Y = לויפן און פייער · ↓ אין דער לופטן = א קלאפ',
    '🎮 A/B = jump · X/Y = run & fire · ↓ in air = pound'],
  touch: ['A/X = שפרינגען · B/Y = לויפן און פייער · ↓ אין דער לופטן = א קלאפ',
    'A/X = jump · B/Y = run & fire · ↓ in air = pound'],
  keys: ['פיילן/WASD = גיין · Z/Space/X = שפרינגען · Shift אדער C = לויפן און פייער · Enter = פויזע',
    'Arrows/WASD = walk · Z/Space/X = jump · Shift or C = run & fire · Enter = pause'],
};

// The controls in two lines, Yiddish above English, the English one centred on y.
export function controlsHint(y) {
  const input = globalThis.GHInput;
  const [yi, en] = HINTS[(input && input.lastSource) || 'keys'] || HINTS.keys;
  ctx.save();
  ctx.globalAlpha = 0.8;
  fitTxt(yi, VW / 2, y - 9, 7, VW - 8, '#fff', 'center', { ow: 2 });
  fitTxt(en, VW / 2, y, 7, VW - 8, '#fff', 'center', { weight: 500, ow: 2 });
  ctx.restore();
}

// A button box with a centred label that runs fn when tapped. style: fill, stroke, colour, size, r.
export function button(x, y, w, h, label, fn, style = {}) {
  box(x, y, w, h, style.r ?? 7, style.fill || 'rgba(16,22,70,.85)', style.stroke || '#ffd76a', 1);
  txt(label, x + w / 2, y + h / 2, style.size || 8, style.colour || '#fff', 'center', { outline: false });
  hit(x, y, w, h, fn);
}

// ---- the menorah ----
// Wick points as fractions of the picture, in lighting order: the shamash first.
export const WICKS = [[0.493, 0.008], [0.062, 0.125], [0.167, 0.125], [0.274, 0.125], [0.381, 0.125],
  [0.611, 0.125], [0.729, 0.125], [0.833, 0.125], [0.943, 0.125]];

function flame(x, y, s) {
  const g = ctx.createRadialGradient(x, y, 0, x, y, 2.2 * s);
  g.addColorStop(0, 'rgba(255,220,110,.55)');
  g.addColorStop(1, 'rgba(255,220,110,0)');
  ctx.fillStyle = g;
  ctx.beginPath(); ctx.arc(x, y, 2.2 * s, 0, Math.PI * 2); ctx.fill();
  const tip = 0.15 * s * Math.sin(13 * tNow + x), h = 1.6 * s;
  const drop = (col, k) => {
    ctx.fillStyle = col;
    ctx.beginPath();
    ctx.moveTo(x + tip * k, y - h * k * 0.75);
    ctx.quadraticCurveTo(x + 0.5 * s * k, y, x, y + 0.25 * h * k);
    ctx.quadraticCurveTo(x - 0.5 * s * k, y, x + tip * k, y - h * k * 0.75);
    ctx.fill();
  };
  drop('#ff9a1e', 1);
  drop('#fff3a0', 0.5);
}

// The width w, narrowed so the menorah picture is no taller than maxH.
export const menorahWidth = (w, maxH) => (ready(IMG.menorah) ? Math.min(w, (maxH * IMG.menorah.naturalWidth) / IMG.menorah.naturalHeight) : w);

// The menorah picture w wide with its top-left at (x, y) and the first `lit` wicks burning.
export function drawMenorahAt(x, y, w, lit) {
  const img = IMG.menorah;
  if (!ready(img)) return;
  const h = (w * img.naturalHeight) / img.naturalWidth;
  ctx.drawImage(img, x, y, w, h);
  const s = 0.028 * w;
  WICKS.slice(0, Math.max(0, Math.min(9, lit))).forEach(([fx, fy]) => flame(x + fx * w, y + fy * h, s));
}

// ---- confetti ----
const CONFETTI = ['#ffd76a', '#4fc3ff', '#ffffff', '#ff7ab6', '#7dff9a'];
// Throws 90 pieces over the whole screen into the effect list.
export function throwConfetti() {
  for (let i = 0; i < 90; i++) {
    confettiPiece(rndLook(0, VW), rndLook(-60, 0), rndLook(-20, 20), rndLook(10, 60), CONFETTI[i % CONFETTI.length], 6);
  }
}
