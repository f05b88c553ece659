// The heads-up display over a level or room: lives with the player's portrait, the gelt counter, the
// place's name, a nearby sign's text, event banners, the MEGA bar, the tally message and the greeting
// after the castle's boss. It keeps no state; `drawHUD` reads one record of what it shows.
import { txt, panel, fontFor, drawable } from '../render/drawers.js';

const TITLE_X0 = 140;
const BANNER_LOW_ROOMS = new Set(['swings', 'tiblo']);

// A translucent box with no border.
function counterBox(c, x, y, w, h, r = 10) {
  c.beginPath(); c.roundRect(x, y, w, h, r);
  c.fillStyle = 'rgba(10,14,50,.55)'; c.fill();
}

// "× " and the count with at least two digits.
export const geltText = (n) => `× ${String(Math.max(0, Math.floor(n || 0))).padStart(2, '0')}`;

// The size a name is drawn at in a gap `gap` wide, at most `max` units and at least 4.5, or 0 when it does
// not fit. width(size) measures it.
export function titleSize(width, gap, max = 8) {
  if (gap <= 12) return 0;
  const wide = width(max) + 3;
  const size = wide <= gap ? max : Math.max(4.5, (max * gap) / wide);
  return width(size) <= gap ? size : 0;
}

// Opacity of a banner aged t seconds: in over 0.3 s, out over its last 0.5 s of three.
export const bannerAlpha = (t) => Math.max(0, t < 0.3 ? t / 0.3 : t < 2.5 ? 1 : (3 - t) / 0.5);

// The MEGA bar's colour: gold, blinking white eight times a second in the last 2.5 s.
export const megaColour = (left) => (left < 2.5 && Math.floor(8 * left) % 2 === 1 ? '#ffffff' : '#ffc83a');

// The box of a nearby sign's text: one compact panel under the counters (and under a banner showing at the
// top, `below` being the banner's bottom), at most a sixth of the screen tall.
export function signBox(vw, vh, below = 0) {
  const w = Math.min(vw - 8, 230), h = Math.min(28, vh / 6);
  return { x: (vw - w) / 2, y: Math.max(27, below + 3), w, h };
}

// Where the banner shows: its top and height, taller with both texts; one with both texts sits low (at the
// bottom of the screen) in the rooms whose top is busy.
function bannerBand(s) {
  const both = !!s.banner.yi, low = both && BANNER_LOW_ROOMS.has(s.room);
  return { low, top: low ? s.vh - 44 : 28, h: both ? 36 : 24 };
}

// The place's name beside the counters: in both languages on one line where that fits, else the Yiddish
// over the English, else in English alone.
function placeName(c, s) {
  if (!s.name) return;
  const gap = s.vw - 14 - TITLE_X0, x = TITLE_X0 + gap / 2, colour = 'rgba(255,255,255,.75)';
  const width = (name) => (z) => { c.font = fontFor(name, z, 700); return c.measureText(name).width; };
  const fit = (name, max) => titleSize(width(name), gap, max);
  const both = s.yiName && `${s.yiName} · ${s.name}`;
  const one = both && fit(both, 8);
  if (one) { txt(both, x, 14.5, one, colour, 'center', {}, c); return; }
  const yi = s.yiName && fit(s.yiName, 6.5), en = yi && fit(s.name, 5.5);
  if (en) {
    txt(s.yiName, x, 10, yi, colour, 'center', {}, c);
    txt(s.name, x, 19.5, en, colour, 'center', {}, c);
    return;
  }
  const size = fit(s.name, 8);
  if (size) txt(s.name, x, 14.5, size, colour, 'center', {}, c);
}

// s: {vw, vh, portrait, gelt (picture), lives, coins, name, yiName (a room's Yiddish name), room, sign ({yi, en}
//     as shown), state, banner, pipe, mega, megaFull, bossDoneT, now}
export function drawHUD(c, s) {
  counterBox(c, 8, 4, 66, 20);
  if (drawable(s.portrait)) {
    c.save(); c.beginPath(); c.arc(18, 14, 9, 0, Math.PI * 2); c.clip();
    c.drawImage(s.portrait, 9, 5, 18, 18); c.restore();
  }
  txt(`× ${s.lives}`, 32, 14.5, 9, '#fff', 'left', {}, c);
  counterBox(c, 80, 4, 54, 20);
  if (drawable(s.gelt)) c.drawImage(s.gelt, 84, 7, 14, 14);
  txt(geltText(s.coins), 102, 14.5, 9, '#ffe27a', 'left', {}, c);

  placeName(c, s);
  const band = s.banner && !s.pipe ? bannerBand(s) : null;

  if (s.sign && s.state === 'play') {
    const b = signBox(s.vw, s.vh, band && !band.low ? band.top + band.h : 0), inner = b.w - 10;
    const fit = (t, size, weight) => { c.font = fontFor(t, size, weight); return Math.min(size, (size * inner) / (c.measureText(t).width || 1)); };
    const yi = s.sign.yi || '', en = s.sign.en || '';
    panel(b.x, b.y, b.w, b.h, 7, c);
    txt(yi, s.vw / 2, b.y + 0.34 * b.h, fit(yi, 0.33 * b.h, 700), '#ffe27a', 'center', {}, c);
    txt(en, s.vw / 2, b.y + 0.73 * b.h, fit(en, 0.26 * b.h, 500), '#fff', 'center', { weight: 500 }, c);
  }

  if (band) {
    const b = s.banner, { top, h } = band, w = Math.min(s.vw - 40, 220);
    c.save(); c.globalAlpha = bannerAlpha(b.t);
    panel((s.vw - w) / 2, top, w, h, 8, c);
    if (b.yi) {
      txt(b.yi, s.vw / 2, top + 12, 11, '#ffe27a', 'center', {}, c);
      txt(b.en || '', s.vw / 2, top + 27, 8, '#fff', 'center', { weight: 500 }, c);
    } else {
      txt(b.en || '', s.vw / 2, top + 15, 10, '#ffe27a', 'center', { weight: 600 }, c);
    }
    c.restore();
  }

  if (s.mega > 0) {
    counterBox(c, 8, 28, 126, 11, 5.5);
    c.beginPath(); c.roundRect(10, 30, 122 * Math.min(1, s.mega / (s.megaFull || 1)), 7, 3.5);
    c.fillStyle = megaColour(s.mega); c.fill();
    txt('MEGA', 71, 34, 6.5, '#7a3a00', 'center', { outline: false }, c);
  }

  if (s.state === 'tally') {
    const top = 0.28 * s.vh - 25;
    panel(s.vw / 2 - 90, top, 180, 50, 10, c);
    txt('געוואונען!', s.vw / 2, top + 17, 14, '#ffe27a', 'center', {}, c);
    txt('Level clear!', s.vw / 2, top + 36, 9, '#fff', 'center', {}, c);
  }

  if (s.bossDoneT) {
    c.save(); c.globalAlpha = Math.max(0, Math.min(1, (s.now - s.bossDoneT) / 800));
    txt('א פריילעכן חנוכה!', s.vw / 2, 0.3 * s.vh, 20, '#ffe27a', 'center', {}, c);
    txt('Happy Chanukah!', s.vw / 2, 0.3 * s.vh + 22, 11, '#fff', 'center', {}, c);
    c.restore();
  }
}
