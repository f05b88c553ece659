// The family's totals `famtotals`: every member's gelt in turn order, the four households' sums and the
// family's total; and where the finale's end leads (the totals when the family's game is done).
import { ctx, VW, VH } from '../core/canvas.js';
import { go } from '../core/scenes.js';
import { starSky, paintBG } from '../core/backdrop.js';
import { IMG } from '../core/pictures.js';
import { sceneData, sceneT } from '../state.js';
import { save } from './save.js';
import { txt, drawable } from '../render/drawers.js';
import { CHARS, FAM_ORDER, charPlace } from '../actors/chars.js';
import { startMusic } from '../actors/sound.js';
import { pressed, box, fitSize, fitTxt } from './menus/menu-kit.js';
import { famOn, famLeave, famGelt, famTotal } from './family.js';
import { portrait } from './family-next.js';
import { withKeys } from './key-hints.js';

export const LEAVE_AFTER = 1.5;
const ROWS = 8, COLS = 3;

export const HOUSEHOLDS = [
  { yi: 'טארווא קעלש׳ס משפחה', en: "Tarvo Kelsh's family", ids: ['dorvy', 'tarvo', 'luzzidrennic', 'wenla'] },
  { yi: 'האווערל׳ס משפחה', en: "Havrel's family", ids: ['havrel', 'luzzio', 'yarnio'] },
  { yi: 'גודרי׳ס משפחה', en: "Gudri's family", ids: ['nuvela', 'gudri', 'teppor', 'anwe', 'pelnobaby'] },
  { yi: 'פעלנא ארדאש', en: 'Pelno Ardash', ids: ['kesli', 'pelno'] },
];

// Where the finale's end leads: the family totals when it ends with "totals" in a finished family game
// (or when the page address asked for them), else the end screen. Returns the scene it went to.
export function finaleEnded(why, opts = {}) {
  const familyDone = famOn() && !!save.fam.done;
  const to = why === 'totals' && (familyDone || opts.famTotals) ? 'famtotals' : 'ending';
  go(to);
  return to;
}

function member(id, k, x, y, w, h) {
  box(x + 1, y + 1, w - 2, h - 2, 6, 'rgba(16,22,70,.8)');
  const r = (h - 4) / 2;
  portrait(id, x + 3 + r, y + h / 2, r);
  const gelt = `$${famGelt(id)}`, coinW = 8;
  ctx.font = '700 7px Rubik, sans-serif';
  const right = x + w - 5, geltW = ctx.measureText(gelt).width;
  txt(gelt, right, y + h / 2, 7, '#ffe27a', 'right', { outline: false });
  const coinX = right - geltW - coinW - 2;
  if (drawable(IMG.gelt)) ctx.drawImage(IMG.gelt, coinX, y + h / 2 - coinW / 2, coinW, coinW);
  const ch = CHARS[charPlace(id)], left = x + 6 + 2 * r, room = coinX - left - 3;
  const [en, enSize] = fitName(`${k + 1}. `, ch.en, '.', Math.min(7, 0.42 * h), room, 600);
  const [yi, yiSize] = fitName('', ch.yi, '׳', Math.min(6, 0.34 * h), room, 700);
  txt(en, left, y + 0.36 * h, enSize, '#fff', 'left', { outline: false, weight: 600 });
  txt(yi, left, y + 0.74 * h, yiSize, '#ffe27a', 'left', { outline: false });
}

// A name and its size on a member's card: whole where it fits at four fifths of the card's size or more;
// otherwise a family name is cut to its first letter and mark ("Luzzi O.", "לוזי א׳"), so a long name
// stays as large as the rest.
function fitName(lead, name, mark, size, room, weight) {
  const whole = lead + name, at = fitSize(whole, size, room, weight);
  if (at >= 0.8 * size || !name.includes(' ')) return [whole, at];
  const short = lead + name.replace(/ (\S)\S*$/u, ` $1${mark}`);
  return [short, fitSize(short, size, room, weight)];
}

function households(top) {
  const total = Math.min(420, VW - 64), w = total / HOUSEHOLDS.length, x0 = (VW - total) / 2;
  HOUSEHOLDS.forEach((hh, i) => {
    const x = x0 + i * w, sum = hh.ids.reduce((s, id) => s + famGelt(id), 0);
    box(x + 1, top, w - 2, 15, 5, 'rgba(90,60,10,.85)', '#ffe27a', 0.6);
    const en = `${hh.en}: $${sum}`, yi = `${hh.yi}: $${sum}`;
    fitTxt(yi, x + w / 2, top + 4.8, 5, w - 8, '#ffe27a', 'center', { outline: false });
    fitTxt(en, x + w / 2, top + 10.8, 5, w - 8, '#fff', 'center', { outline: false, weight: 600 });
  });
}

// Back to the title: Family Play off, the Single Player's pick back, the run not started.
function leave() {
  if (sceneData.stay || sceneT < LEAVE_AFTER) return;
  famLeave();
  go('title');
}

export const famTotalsScene = {
  enter() {
    startMusic('title');
  },
  draw() {
    starSky();
    paintBG(0.7);
    txt('געלט פון יעדן · Coins for every player', VW / 2, 10, 10, '#ffe27a', 'center', { ow: 3 });
    txt(`די גאנצע משפחה: $${famTotal()} · Family total: $${famTotal()}`, VW / 2, 22, 9, '#fff', 'center', { ow: 2 });
    const top = 31, rowH = Math.min(17, (VH - 65) / ROWS), colW = Math.min(140, (VW - 24) / COLS);
    const x0 = (VW - COLS * colW) / 2;
    FAM_ORDER.forEach((id, k) => member(id, k, x0 + Math.floor(k / ROWS) * colW, top + (k % ROWS) * rowH, colW, rowH));
    households(top + ROWS * rowH + 3);
    if (sceneData.stay) return;
    ctx.save();
    ctx.globalAlpha = 0.8;
    txt(withKeys('טאפט אדער דריקט A פארן מעניו · Tap or press A for the menu'), VW / 2, VH - 6, 6.5, '#fff', 'center', { weight: 500 });
    ctx.restore();
    if (pressed('A') || pressed('start')) leave();
  },
  tap: leave,
};
