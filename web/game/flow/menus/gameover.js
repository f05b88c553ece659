// Game over: the run ends and the stored score and form are cleared; a tap at once, or A or Start after
// 0.8 s, goes to the map, which starts a new run with the stored lives.
import { VW, VH } from '../../core/canvas.js';
import { go } from '../../core/scenes.js';
import { starSky } from '../../core/backdrop.js';
import { game, sceneT } from '../../state.js';
import { save, writeSave } from '../save.js';
import { txt } from '../../render/drawers.js';
import { stopMusic } from '../../actors/sound.js';
import { confirmPressed } from './menu-kit.js';
import { withKeys } from '../key-hints.js';

const TRY_AGAIN = 'נאכאמאל פרובירן? · Try again? (A)';

export const KEY_DELAY = 0.8;

export const gameoverScene = {
  enter() {
    stopMusic();
    game.started = false;
    save.score = 0;
    save.form = 0;
    writeSave();
  },
  draw() {
    starSky();
    txt('שפיל איבער', VW / 2, 0.38 * VH, 20, '#ff8a8a', 'center');
    txt('Game Over', VW / 2, 0.38 * VH + 22, 11, '#fff', 'center');
    txt(withKeys(TRY_AGAIN), VW / 2, 0.7 * VH, 9, '#ffe27a', 'center');
    if (sceneT >= KEY_DELAY && confirmPressed()) go('map');
  },
  tap() {
    go('map');
  },
};
