// Choosing how to play: Single Player, Family Play, the family's totals when anyone has gelt, or back.
import { ctx, VW, VH } from '../../core/canvas.js';
import { go } from '../../core/scenes.js';
import { starSky, paintBG } from '../../core/backdrop.js';
import { save } from '../save.js';
import { txt } from '../../render/drawers.js';
import { startMusic } from '../../actors/sound.js';
import { hook } from '../run.js';
import { famOn } from '../../actors/player-damage.js';
import { gentleOn } from '../../actors/gentle.js';
import { menuList, fitTxt } from './menu-kit.js';

// The lines under the menu, in Yiddish and in English.
const EXPLAIN = [
  'איין שפילער: קלייבט אויס א שפילער, 5 לעבנס · משפחה־שפיל: יעדער אין דער ריי, 1 לעבן יעדער, מען פארשפילט נישט',
  'Single: pick a player, 5 lives · Family: everyone in turn, 1 life each, no game over',
];

// Said under them while gentle play is on.
const GENTLE = [
  'זאנפטע שפיל איז אן: מען פארלירט נישט קיין לעבן',
  'Gentle play is on: no life is lost to a fall or a foe',
];

// The lines under the menu.
const modeLines = () => (gentleOn() ? [...EXPLAIN, ...GENTLE] : EXPLAIN);

const someFamilyGelt = () => !!(save.fam && save.fam.coins && Object.values(save.fam.coins).some((n) => n > 0));

export function modeItems() {
  const items = [
    {
      yi: 'איין שפילער', en: 'Single Player',
      fn() {
        if (famOn()) hook('famLeave');
        go(save.charChosen ? 'map' : 'select');
      },
    },
    { yi: 'משפחה־שפיל', en: 'Family Play', fn: () => go('famchoice') },
  ];
  if (someFamilyGelt()) items.push({ yi: 'אלעמענס סך הכל', en: 'Family totals', fn: () => go('famtotals') });
  items.push({ yi: 'צוריק', en: 'Back', fn: () => go('title') });
  return items;
}

export const modeScene = {
  enter() {
    startMusic('title');
  },
  draw() {
    starSky();
    paintBG(0.6);
    txt('ווי צו שפילן?', VW / 2, 0.12 * VH, 15, '#ffe27a', 'center', { ow: 3 });
    txt('Choose how to play', VW / 2, 0.12 * VH + 15, 8, '#fff', 'center', { weight: 500 });
    const items = modeItems(), top = 0.3 * VH;
    menuList(items, VW / 2 - 100, top, 200, 20, { back: () => go('title') });
    ctx.save();
    ctx.globalAlpha = 0.8;
    const y = top + items.length * 20 + 6;
    modeLines().forEach((s, i) => fitTxt(s, VW / 2, y + 9 * i, 6.5, VW - 8, '#fff', 'center', { weight: 500 }));
    ctx.restore();
  },
};
