// A plain `title` scene: the menu backgrounds and the game's name, so boot has somewhere to land until the
// menus with the full title screen are in.
import { ctx, VW, VH } from './canvas.js';
import { starSky, paintBG } from './backdrop.js';

export const titleScene = {
  draw() {
    starSky();
    paintBG(0.55);
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.fillStyle = '#ffe27a';
    ctx.font = '17px "Suez One", Rubik, sans-serif';
    ctx.fillText('Gelthaven', VW / 2, 0.47 * VH - 2);
    ctx.fillStyle = '#fff';
    ctx.font = '11px "Suez One", Rubik, sans-serif';
    ctx.fillText('חנוכה · Chanukah', VW / 2, 0.47 * VH + 17);
  },
};
