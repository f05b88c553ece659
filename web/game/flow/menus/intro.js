// The card before a level: the world and level names, the player with the lives left; after 1.6 s (or
// 0.4 s once A or Start is pressed) the level loads and play begins.
import { ctx, VW, VH } from '../../core/canvas.js';
import { go } from '../../core/scenes.js';
import { IMG } from '../../core/pictures.js';
import { LEVEL_INFO } from '../../core/level-info.js';
import { game, sceneData, sceneT } from '../../state.js';
import { save } from '../save.js';
import { txt, sprite } from '../../render/drawers.js';
import { charAt } from '../../actors/chars.js';
import { stopMusic } from '../../actors/sound.js';
import { loadLevel } from '../../world/load.js';
import { confirmPressed } from './menu-kit.js';

export const INTRO_TIME = 1.6;
export const INTRO_SKIP = 0.4;

let skip = false;

export const introScene = {
  enter(d) {
    stopMusic();
    skip = false;
    if (!d.fromCheck) game.check = null;
  },
  draw() {
    const slot = sceneData.slot || 0, info = LEVEL_INFO[slot] || {};
    ctx.fillStyle = '#05081e';
    ctx.fillRect(0, 0, VW, VH);
    txt(`וועלט ${info.name || ''} · World ${info.name || ''}`, VW / 2, 0.3 * VH, 12, '#ffe27a', 'center');
    txt(info.yi || '', VW / 2, 0.3 * VH + 20, 15, '#fff', 'center');
    txt(info.en || '', VW / 2, 0.3 * VH + 38, 9, '#bfe3ff', 'center', { weight: 500 });
    const feet = 0.78 * VH;
    sprite(IMG[`${charAt(save.char).id}_idle`], VW / 2 - 14, feet, 30);
    txt(`× ${game.lives}`, VW / 2 + 4, feet - 13, 12, '#fff', 'left');
    if (confirmPressed()) skip = true;
    if (sceneT >= (skip ? INTRO_SKIP : INTRO_TIME)) {
      loadLevel(slot, !!sceneData.fromCheck);
      go('level');
    }
  },
};
