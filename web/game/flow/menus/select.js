// The pick screen: the whole family on cards in the two rows of the roster's layout, with shared frames
// for the groups that stand together, keyboard, controller and tap navigation, and the GO button.
import { ctx, VW, VH } from '../../core/canvas.js';
import { go, hit } from '../../core/scenes.js';
import { starSky, paintBG } from '../../core/backdrop.js';
import { IMG } from '../../core/pictures.js';
import { tNow } from '../../state.js';
import { save, writeSave } from '../save.js';
import { txt, panel, sprite, fontFor, drawable } from '../../render/drawers.js';
import { CHARS, SELECT_ROWS, SELECT_GROUPS } from '../../actors/chars.js';
import { startMusic, sfx } from '../../actors/sound.js';
import { famOn } from '../../actors/vocab.js';
import { hook } from '../run.js';
import { pressed, confirmPressed, backPressed, box } from './menu-kit.js';

// The highlighted card as a row and a column of SELECT_ROWS.
export const pick = { r: 0, c: 0 };

// Row and column of roster place p (the first card when p is not on the screen).
export function cardOf(p) {
  for (let r = 0; r < SELECT_ROWS.length; r++) {
    const c = SELECT_ROWS[r].indexOf(p);
    if (c >= 0) return { r, c };
  }
  return { r: 0, c: 0 };
}

export const pickedPlace = () => SELECT_ROWS[pick.r][pick.c];

// The member picked before: the Single Player's pick, which Family Play keeps aside while its members take
// their turns (0 when there is none).
export function previousPick() {
  const p = famOn() && Number.isInteger(save.single) ? save.single : save.char;
  return Number.isInteger(p) && CHARS[p] ? p : 0;
}

// Moves the highlight by a direction: left/right wrap within the row, up/down go to the other row at the
// same column, clamped to its last card.
export function movePick(dir) {
  const row = SELECT_ROWS[pick.r];
  if (dir === 'left') pick.c = (pick.c - 1 + row.length) % row.length;
  else if (dir === 'right') pick.c = (pick.c + 1) % row.length;
  else {
    const rows = SELECT_ROWS.length;
    pick.r = (pick.r + (dir === 'down' ? 1 : rows - 1)) % rows;
    pick.c = Math.min(pick.c, SELECT_ROWS[pick.r].length - 1);
  }
}

// Card geometry for the current screen.
export function cardLayout() {
  const sp = Math.min(58, (VW - 64) / 13), w = sp - 3, h = Math.min(52, (VH - 92) / 2);
  const top = [29, 29 + h + 4];
  const at = (r, c) => ({ x: VW / 2 + (c - (SELECT_ROWS[r].length - 1) / 2) * sp - w / 2, y: top[r], w, h });
  return { sp, w, h, top, at };
}

function confirm() {
  if (famOn()) hook('famLeave');
  save.char = pickedPlace();
  save.charChosen = true;
  writeSave();
  sfx('select');
  go('map');
}

function groupFrames(L) {
  for (const g of SELECT_GROUPS) {
    const cards = g.map(cardOf);
    const r = cards[0].r;
    if (!cards.every((k) => k.r === r)) continue;
    const cs = cards.map((k) => k.c);
    const a = L.at(r, Math.min(...cs)), b = L.at(r, Math.max(...cs));
    box(a.x - 1.5, a.y - 1.5, b.x + b.w - a.x + 3, a.h + 3, 7, 'rgba(255,215,106,.10)', 'rgba(255,215,106,.45)');
  }
}

// How the names under a card are set: the largest size, the size below which a name of more than one word
// goes onto two lines (first word, then the rest), the size range of two lines, and the weight.
const NAME_STYLE = {
  yi: { max: 6, two: 5, lo: 4, hi: 5.4, weight: 700 },
  en: { max: 4.6, two: 4, lo: 3.2, hi: 4.2, weight: 500 },
};

// The lines of name s under a card w wide and their size.
function nameLines(s, w, { max, two, lo, hi, weight }) {
  const width = (t, size) => { ctx.font = fontFor(t, size, weight); return ctx.measureText(t).width || 1; };
  const one = Math.min(max, (max * (w - 2)) / width(s, max));
  const words = s.split(' ');
  if (one >= two || words.length < 2) return { lines: [s], size: Math.max(lo, one) };
  const lines = [words[0], words.slice(1).join(' ')];
  const wide = Math.max(...lines.map((t) => width(t, max)));
  return { lines, size: Math.min(hi, Math.max(lo, (max * (w - 2)) / wide)) };
}

// The member's names under a card, the English at the bottom and the Yiddish above it. Returns the top
// of the names, where the picture stands.
function cardNames(ch, x, y, w, h, on) {
  let bottom = y + h - 1.5;
  for (const [s, style, col] of [[ch.en, NAME_STYLE.en, on ? '#ffe27a' : '#bfe3ff'], [ch.yi, NAME_STYLE.yi, on ? '#ffe27a' : '#fff']]) {
    const { lines, size } = nameLines(s, w, style);
    lines.slice().reverse().forEach((line) => {
      txt(line, x + w / 2, bottom - size / 2, size, col, 'center', { ow: 1.6, weight: style.weight });
      bottom -= 1.05 * size;
    });
    bottom -= 0.4;
  }
  return bottom;
}

// The height of a member's picture on a card: the same for the running picture of the highlighted card as
// for the standing one, so the chosen member is never drawn smaller than the rest.
export function pictureHeight(ch, w, h, idle) {
  const ph = (h - 22) * (0.88 + 0.12 * ch.scale) * (ch.ds ? 0.5 + 0.5 * ch.ds : 1);
  return drawable(idle) ? Math.min(ph, ((w - 4) * idle.height) / idle.width) : ph;
}

// Draws a card with its names; returns its picture to draw once every card is down.
function card(L, r, c) {
  const place = SELECT_ROWS[r][c], ch = CHARS[place], on = pick.r === r && pick.c === c;
  const { x, y, w, h } = L.at(r, c);
  if (on) box(x, y, w, h, 5, 'rgba(255,215,106,.28)', '#ffd76a', 2);
  else box(x, y, w, h, 5, 'rgba(16,22,70,.72)', 'rgba(255,255,255,.18)', 1);
  const top = cardNames(ch, x, y, w, h, on);
  const ph = pictureHeight(ch, w, h, IMG[`${ch.id}_idle`]);
  const bob = on ? 2 * Math.abs(Math.sin(8 * tNow)) : 0;
  hit(x, y, w, h, () => {
    if (on) { confirm(); return; }
    pick.r = r; pick.c = c;
    sfx('click');
  });
  return { on, img: IMG[`${ch.id}_${on ? 'run' : 'idle'}`], x: x + w / 2, feet: top - 0.5 - bob, h: ph };
}

// The highlighted member's names and the GO button, between the grid and the screen's bottom.
function footer(L) {
  const top = L.top[1] + L.h + 5, h = Math.max(14, VH - 5 - top);
  const pw = Math.min(250, VW - 100), bw = 74, x = VW / 2 - (pw + 6 + bw) / 2;
  const ch = CHARS[pickedPlace()];
  panel(x, top, pw, h);
  txt(ch.yi, x + pw - 8, top + h / 2, 11, '#ffe27a', 'right');
  txt(ch.en, x + 8, top + h / 2, 9, '#fff', 'left');
  const bx = x + pw + 6;
  box(bx, top, bw, h, 8, '#ffd76a');
  txt('✓ גיי · GO', bx + bw / 2, top + h / 2, 9, '#1a1f4d', 'center', { outline: false });
  hit(bx, top, bw, h, confirm);
}

export const selectScene = {
  enter() {
    Object.assign(pick, cardOf(previousPick()));
    startMusic('title');
  },
  draw() {
    for (const dir of ['left', 'right', 'up', 'down']) {
      if (pressed(dir)) { movePick(dir); sfx('click'); }
    }
    starSky();
    paintBG(0.6);
    txt('קלייבט אויס א שפילער', VW / 2, 11, 11, '#ffe27a', 'center');
    txt('Choose your player', VW / 2, 23, 7, '#fff', 'center', { weight: 500 });
    const L = cardLayout();
    groupFrames(L);
    const pictures = SELECT_ROWS.flatMap((row, r) => row.map((_, c) => card(L, r, c)));
    // The highlighted member runs on top, since a running picture is wider than the card.
    for (const p of [...pictures.filter((q) => !q.on), ...pictures.filter((q) => q.on)]) sprite(p.img, p.x, p.feet, p.h);
    footer(L);
    if (confirmPressed()) confirm();
    else if (backPressed()) go('title');
  },
};
