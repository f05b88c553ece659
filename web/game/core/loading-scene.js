// The `loading` scene: the star sky and the loading words, shown until every boot picture has settled.
import { VW, VH } from './canvas.js';
import { starSky } from './backdrop.js';
import { txt } from '../render/drawers.js';

export const loadingScene = {
  draw() {
    starSky();
    txt('לאדנט... · Loading...', VW / 2, VH / 2, 12, '#ffe27a', 'center', { outline: false, weight: 400 });
  },
};
