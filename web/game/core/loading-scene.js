// The `loading` scene: the star sky and the loading word, shown until every boot picture has settled.
import { ctx, VW, VH } from './canvas.js';
import { starSky } from './backdrop.js';

export const loadingScene = {
  draw() {
    starSky();
    ctx.fillStyle = '#ffe27a';
    ctx.font = '12px "Suez One", Rubik, sans-serif';
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.fillText('...לאדנט', VW / 2, VH / 2);
  },
};
