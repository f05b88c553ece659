// The drawing helpers shared by the level, the menus and the heads-up display: bilingual text with its
// outline (`txt`), the rounded gold-edged box (`panel`) and pictures standing on a point (`sprite`).
// They draw on the game screen's context in virtual units.
import { ctx } from '../core/canvas.js';

const HEBREW = /[\u0590-\u05FF]/;
const SEP = ' · '; // between the Yiddish and the English of one line
const LRM = '\u200E', RLM = '\u200F';
const SIGNED = /(^|[^\d\u200E])([+\-\u2212])(?=\d)/g; // a sign before a number, not a dash between two

export const hasHebrew = (s) => HEBREW.test(s);

// The canvas font of a text: Suez One for any text with a Hebrew letter, Rubik otherwise.
export function fontFor(s, size, weight = 700) {
  return hasHebrew(s) ? `${weight} ${size}px "Suez One", Rubik, sans-serif` : `${weight} ${size}px Rubik, sans-serif`;
}

// A text as it is laid out: {text, rtl}. A line whose first part (up to the first " · ") holds a Hebrew
// letter is Yiddish and runs right to left, even when it opens with a button's name ("A אדער X = שפרינג");
// its punctuation and numbers then fall where a Yiddish reader expects them. Each further part of the
// other language is fenced by marks of its own direction, so an English "Try again? (A)" keeps its "?" and
// brackets in a Yiddish line, and a Yiddish part keeps its "!" in an English one. In a Yiddish part a
// number's sign stays before it ("+5", not "5+").
export function bidiLine(s) {
  const parts = String(s).split(SEP).map((p) => (hasHebrew(p) ? p.replace(SIGNED, `$1${LRM}$2`) : p));
  const rtl = hasHebrew(parts[0]);
  const mark = rtl ? LRM : RLM;
  // consecutive parts of one language are fenced together, so they keep their own order
  const runs = [];
  for (const p of parts) {
    const last = runs[runs.length - 1];
    if (last && last.yi === hasHebrew(p)) last.parts.push(p);
    else runs.push({ yi: hasHebrew(p), parts: [p] });
  }
  const text = runs.map((r, i) => {
    const t = r.parts.join(SEP);
    return i === 0 || r.yi === rtl ? t : mark + t + mark;
  }).join(SEP);
  return { text, rtl };
}

// A picture ready to draw: a loaded image with a width whose decoding is not still being checked, or a canvas.
export const drawable = (img) => !!img && !img.checking
  && (img.naturalWidth > 0 || (img.naturalWidth === undefined && img.width > 0));

// Text centred vertically on y (unless opt.base sets another baseline), outlined unless opt.outline is false.
// opt: weight (700), outline, ow (outline width), oc (outline colour), base.
export function txt(s, x, y, size, colour = '#fff', align = 'left', opt = {}, c = ctx) {
  const { text, rtl } = bidiLine(s);
  c.font = fontFor(text, size, opt.weight || 700);
  c.textAlign = align;
  c.textBaseline = opt.base || 'middle';
  c.direction = rtl ? 'rtl' : 'ltr';
  if (opt.outline !== false) {
    c.lineWidth = opt.ow || Math.max(1.5, 0.18 * size);
    c.strokeStyle = opt.oc || 'rgba(10,12,40,.9)';
    c.lineJoin = 'round';
    c.strokeText(text, x, y);
  }
  c.fillStyle = colour;
  c.fillText(text, x, y);
  c.direction = 'ltr';
}

// A rounded box (radius r) filled dark blue and edged 1.5 units wide in gold.
export function panel(x, y, w, h, r = 8, c = ctx) {
  c.beginPath();
  c.roundRect(x, y, w, h, r);
  c.fillStyle = 'rgba(16,22,70,.88)';
  c.fill();
  c.lineWidth = 1.5;
  c.strokeStyle = '#ffd76a';
  c.stroke();
}

// A picture h tall with its bottom centre at (cx, bottom), mirrored when face < 0.
// opt: rot (radians about that point), sx, sy (scales), alpha. A picture not loaded draws nothing.
export function sprite(img, cx, bottom, h, face = 1, opt = {}, c = ctx) {
  if (!drawable(img)) return;
  const w = (h * img.width) / img.height;
  c.save();
  c.translate(cx, bottom);
  if (opt.rot) c.rotate(opt.rot);
  c.scale((face < 0 ? -1 : 1) * (opt.sx ?? 1), opt.sy ?? 1);
  if (opt.alpha != null) c.globalAlpha *= opt.alpha;
  c.drawImage(img, -w / 2, -h, w, h);
  c.restore();
}
