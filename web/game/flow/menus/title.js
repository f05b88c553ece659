// The title screen: the menorah lighting up, the game's name, the family parading along the bottom and
// the three-row menu. (There is no link to an older version: the served tree has none.)
import { VW, VH } from '../../core/canvas.js';
import { go } from '../../core/scenes.js';
import { starSky, paintBG } from '../../core/backdrop.js';
import { IMG } from '../../core/pictures.js';
import { tNow } from '../../state.js';
import { txt, sprite } from '../../render/drawers.js';
import { CHARS } from '../../actors/chars.js';
import { startMusic, stopTrack } from '../../actors/sound.js';
import { menuList, drawMenorahAt } from './menu-kit.js';

// The family along the bottom: the first half from the left edge facing right, the rest from the right
// edge facing left, each hopping.
export function parade() {
  const n = CHARS.length, half = Math.ceil(n / 2);
  const side = Math.max(20, (VW - 170) / 2 - 10);
  const sp = Math.min(28, side / half);
  CHARS.forEach((c, i) => {
    const left = i < half;
    const x = left ? 12 + i * sp : VW - 12 - (n - 1 - i) * sp;
    const hop = 3 * Math.abs(Math.sin(4 * tNow + i));
    sprite(IMG[`${c.id}_idle`], x, VH - 8 - hop, 30 * c.scale + 4, left ? 1 : -1);
  });
}

export const titleScene = {
  enter() {
    stopTrack(1);
    startMusic('title');
  },
  draw() {
    starSky();
    paintBG(0.55);
    const mw = Math.min(0.42 * VW, 190);
    drawMenorahAt(VW / 2 - mw / 2, 0.07 * VH, mw, 1 + Math.floor(1.2 * (tNow % 8)));
    txt('געלטהייוון', VW / 2, 0.47 * VH - 2, 17, '#ffe27a', 'center', { ow: 4 });
    txt('Gelthaven', VW / 2, 0.47 * VH + 17, 11, '#fff', 'center', { ow: 3 });
    parade();
    menuList([
      { yi: 'שפילן', en: 'Play', fn: () => go('mode') },
      { yi: 'משפחה', en: 'Pick player', fn: () => go('select') },
      { yi: 'סעטינגס', en: 'Settings', fn: () => go('settings', { back: 'title' }) },
    ], VW / 2 - 75, 0.47 * VH + 30, 150, 17);
  },
};
