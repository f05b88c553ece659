// The Family Play entry screen `famchoice`: continue the saved family game or start a new one (two taps
// when a game is saved), with a line saying what is saved.
import { VW, VH } from '../core/canvas.js';
import { go } from '../core/scenes.js';
import { starSky, paintBG } from '../core/backdrop.js';
import { LEVEL_INFO } from '../core/level-info.js';
import { setMenuSel } from '../state.js';
import { save } from './save.js';
import { txt } from '../render/drawers.js';
import { CHARS } from '../actors/chars.js';
import { sfx } from '../actors/sound.js';
import { menuList, menuWidth, sure, disarm, isArmed, fitTxt } from './menus/menu-kit.js';
import { famBegin, famReset, famHasSaved, famIdx, famTotal } from './family.js';

const NEW_GAME = 'famnew';
const ROW_H = 20;

function rows(saved) {
  const newGame = { yi: '2. א נייע שפיל', en: '2. New game', fn() { famReset(); famBegin(true, true); } };
  return [
    {
      yi: '1. ווייטער פונעם לעצטן שפיל', en: '1. Continue last game', dim: !saved,
      fn() {
        if (!saved) { sfx('bump'); return; }
        famBegin(!!save.fam.done, false);
      },
    },
    saved ? sure(NEW_GAME, newGame, { yi: 'נאכאמאל דריקן', en: 'Sure? Tap again' }) : newGame,
    { yi: 'צוריק', en: 'Back', fn: () => go('mode') },
  ];
}

// The lines under the menu, Yiddish and English, and their colour: the warning while armed, else what is
// saved.
function savedLines(saved) {
  if (isArmed(NEW_GAME)) return [['א נייע שפיל הייבט אן אלע משפחה־מטבעות פון נייעם', 'A new game starts all family coins over'], '#ffd2a0'];
  if (!saved) return [['נאך קיין געהאלטענע משפחה־שפיל', 'No saved family game yet'], '#bfe3ff'];
  const fam = save.fam, level = LEVEL_INFO[fam.level] || {}, now = CHARS[famIdx(fam.turn)];
  const yi = fam.done ? ' · די שפיל איז פארטיק' : ` · ${level.yi || ''} · יעצט ${now.yi}`;
  const en = fam.done ? ' · game finished' : ` · ${level.en || ''} · now ${now.en}`;
  return [[`געהאלטן: די גאנצע משפחה $${famTotal()}${yi}`, `Saved: family total $${famTotal()}${en}`], '#bfe3ff'];
}

export const famChoiceScene = {
  enter() {
    setMenuSel(famHasSaved() ? 0 : 1);
    disarm();
  },
  draw() {
    starSky();
    paintBG(0.6);
    txt('משפחה־שפיל', VW / 2, 0.12 * VH, 15, '#ffe27a', 'center', { ow: 3 });
    txt('Family Play', VW / 2, 0.12 * VH + 15, 8, '#fff', 'center', { weight: 500 });
    const saved = famHasSaved(), items = rows(saved), w = menuWidth(200), top = 0.32 * VH;
    menuList(items, VW / 2 - w / 2, top, w, ROW_H, { back: () => go('mode') });
    const [lines, colour] = savedLines(saved);
    lines.forEach((s, i) => fitTxt(s, VW / 2, top + items.length * ROW_H + 8 + 9 * i, 6.5, VW - 8, colour, 'center', { weight: 500 }));
  },
};
