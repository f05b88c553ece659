// The dance studio's pictures: the studio's sign "TWIRLAN" lit and dark in one framing of seven equal letter
// cells, the letter that walks in (small, and a large one whose text reads at full screen height), its hand
// and shoe, the teacher Dorvy teaching, sad and reaching, and five little dancers of the family.
import * as kit from '../kit/index.mjs';
import { PEOPLE } from '../chars/people.mjs';
import { drawPersonSide, drawPersonFront } from '../chars/render.mjs';

const { PALETTE: C, rect, poly, shape, ellipse, shade, glow } = kit;

export const SIGN = { w: 840, h: 180, letters: 'TWIRLAN' };
export const GIRLS = ['luzzidrennic', 'luzzio', 'anwe', 'yarnio', 'wenla'];
const person = (id) => PEOPLE.find((p) => p.id === id);

// The sign in seven equal cells; lit letters glow pink, dark ones are grey tubes.
export function sign(lit) {
  const { w, h, letters } = SIGN;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  shape(ctx, rect(4, 4, w - 8, h - 8, 18), { fill: '#241a30', shadow: '#16101e', depth: 6, width: 5 });
  const cell = w / letters.length;
  ctx.textAlign = 'center'; ctx.textBaseline = 'middle';
  [...letters].forEach((ch, i) => {
    const x = cell * (i + 0.5), y = h / 2 + 6;
    if (lit) {
      // the tubes' glow stays on the sign's own dark panel, inside its frame
      ctx.save();
      ctx.clip(rect(10, 10, w - 20, h - 20, 14));
      glow(ctx, x, y, cell * 0.6, '#ff6ad5', 0.45);
      ctx.restore();
      ctx.font = `800 ${h * 0.62}px Rubik, sans-serif`;
      ctx.lineWidth = 12; ctx.strokeStyle = 'rgba(255,90,210,0.55)'; ctx.strokeText(ch, x, y);
      ctx.fillStyle = '#ffe4f6'; ctx.fillText(ch, x, y);
    } else {
      ctx.font = `800 ${h * 0.62}px Rubik, sans-serif`;
      ctx.lineWidth = 6; ctx.strokeStyle = '#4a4256'; ctx.strokeText(ch, x, y);
      ctx.fillStyle = '#6a6276'; ctx.fillText(ch, x, y);
    }
  });
  return canvas;
}

const LETTER_LINES = [
  ['ליבע טענצערינס!', 'yi', 0.07], ['Dear dancers!', 'en', 0.06],
  ['די שטודיע מאכט היינט צו פאר די ווינטער.', 'yi', 0.045], ['The studio closes today for the winter.', 'en', 0.04],
  ['גייט אהיים, טאנצט ווייטער אין שטוב,', 'yi', 0.045], ['Go home and keep dancing at home,', 'en', 0.04],
  ['און מיר זעען זיך ווידער אין פרילינג!', 'yi', 0.045], ['and we will see you again in spring!', 'en', 0.04],
  ['— די פירערשאפט', 'yi', 0.042], ['— The Management', 'en', 0.036],
];

// The letter: a sheet of paper with a folded corner and its message in both languages; `height` in pixels.
export function letter(height) {
  const w = Math.round(height * 0.72), h = height;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  const k = h / 1000;
  shape(ctx, poly([[8 * k, 8 * k], [w - 90 * k, 8 * k], [w - 8 * k, 90 * k], [w - 8 * k, h - 8 * k], [8 * k, h - 8 * k]]),
    { fill: '#fbf6ea', shadow: '#e6dcc6', depth: 10 * k, width: Math.max(2, 6 * k) });
  shape(ctx, poly([[w - 90 * k, 8 * k], [w - 90 * k, 90 * k], [w - 8 * k, 90 * k]]), { fill: '#e9dfc8', shadow: false, width: Math.max(1.5, 4 * k) });
  kit.registerFonts();
  ctx.textAlign = 'center'; ctx.textBaseline = 'middle';
  let y = 150 * k;
  for (const [text, lang, size] of LETTER_LINES) {
    // each line at its size, or smaller where it would not fit the paper's width
    let px = size * h;
    const font = (v) => (lang === 'yi' ? `400 ${v}px "${kit.FONT.display}"` : `600 ${v}px "${kit.FONT.body}"`);
    ctx.font = font(px);
    px = Math.min(px, (px * 0.84 * w) / ctx.measureText(text).width);
    ctx.font = font(px);
    ctx.direction = lang === 'yi' ? 'rtl' : 'ltr';
    ctx.fillStyle = lang === 'yi' ? '#2a1e3a' : '#5a4a6a';
    ctx.fillText(text, w / 2, y);
    y += size * h * (lang === 'yi' ? 1.35 : 2.1);
  }
  ctx.direction = 'ltr';
  shape(ctx, ellipse(w * 0.8, h - 80 * k, 48 * k, 48 * k), { fill: '#c8283c', shadow: '#9c1c2c', depth: 6 * k, width: Math.max(2, 5 * k) });
  return canvas;
}

export function hand() {
  return kit.cutout(30, 30, 4, (ctx) => {
    shape(ctx, ellipse(15, 16, 9, 10), { fill: C.skin, shadow: C.skinDeep, depth: 2, width: 1.5 });
    for (const [x, y, a] of [[8, 6, -0.4], [13, 4, -0.1], [18, 4, 0.1], [23, 7, 0.4]]) shape(ctx, ellipse(x, y, 2.2, 5, a), { fill: C.skin, shadow: C.skinDeep, width: 1.2 });
  });
}

export function shoe() {
  return kit.cutout(40, 20, 4, (ctx) => {
    shape(ctx, poly([[2, 16], [4, 6], [18, 4], [30, 8], [38, 12], [38, 17], [2, 17]], 0.6), { fill: '#2a1e18', shadow: '#160e0a', highlight: true, depth: 2, width: 1.5 });
    ctx.fillStyle = '#8a6a50'; ctx.fillRect(2, 16, 36, 2);
  });
}

const REACH = { lean: 4, head: -10, near: { thigh: 4, knee: 2, arm: 160, elbow: 10 }, far: { thigh: -4, knee: 1, arm: 20, elbow: 12 } };
// A dancer's pose: the far arm raised high behind the head, the near one held out in front at shoulder
// height, so neither crosses the face.
const DANCE = { lean: 0, head: -6, near: { thigh: 30, knee: 60, arm: 86, elbow: 24 }, far: { thigh: -4, knee: 2, arm: 164, elbow: 14 } };

export function teacher(mood) {
  const dorvy = person('dorvy');
  return kit.cutout(240, 330, 2, (ctx) => {
    if (mood === 'reach') drawPersonSide(ctx, dorvy, REACH, { x: 110, feetY: 320, height: 310 });
    else if (mood === 'teach') drawPersonSide(ctx, dorvy, DANCE, { x: 110, feetY: 320, height: 310 });
    else drawPersonFront(ctx, dorvy, { x: 120, feetY: 320, height: 310 });
  });
}

export function girl(i) {
  const p = person(GIRLS[i]);
  return kit.cutout(200, 260, 2, (ctx) => drawPersonSide(ctx, p, DANCE, { x: 100, feetY: 250, height: 240 / p.scale }));
}

export default {
  name: 'studio',
  needs: { packages: ['@napi-rs/canvas'] },
  async make(out) {
    const dir = 'assets/real/rooms/twirlan/';
    out.picture(`${dir}sign_on.webp`, sign(true), { format: 'webp', quality: 92 });
    out.picture(`${dir}sign_off.webp`, sign(false), { format: 'webp', quality: 92 });
    out.picture(`${dir}letter.webp`, letter(240), { format: 'webp', quality: 90 });
    out.picture(`${dir}letter_hd.webp`, letter(1280), { format: 'webp', quality: 90 });
    out.picture(`${dir}hand.webp`, hand(), { format: 'webp', quality: 92 });
    out.picture(`${dir}shoe.webp`, shoe(), { format: 'webp', quality: 92 });
    for (const mood of ['teach', 'sad', 'reach']) out.picture(`${dir}dorvy_${mood}.webp`, teacher(mood), { format: 'webp', quality: 92 });
    GIRLS.forEach((id, i) => out.picture(`${dir}girl${i}.webp`, girl(i), { format: 'webp', quality: 92 }));
  },
};
