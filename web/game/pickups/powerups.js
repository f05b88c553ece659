// What each item does when the player picks it up.
import { P, LV, game } from '../state.js';
import { MINI, MOVE } from '../actors/player-consts.js';
import { changeForm, setCrouch } from '../actors/player-forms.js';
import { famOn } from '../actors/vocab.js';
import { sfx, setSpeed } from '../actors/sound.js';
import { pop } from '../actors/fx.js';
import { megaStart } from './mega.js';

export function powerUp(item) {
  const p = P;
  switch (item) {
    case 'grow':
      if (p.form === 0 || p.form === MINI) changeForm(1);
      sfx('grow');
      break;
    case 'fire':
      if (p.form !== 2) changeForm(2);
      sfx('grow');
      break;
    case 'star':
      p.star = MOVE.star;
      sfx('grow');
      setSpeed(1.3);
      break;
    case '1up':
      if (LV.replay || famOn()) break;
      game.lives = Math.min(99, game.lives + 1);
      sfx('oneup');
      pop('1UP', p.x + p.w / 2, p.y - 4);
      break;
    case 'mini':
      if (p.mega > 0) break;
      setCrouch(false);
      if (p.form !== MINI) changeForm(MINI);
      sfx('mini');
      break;
    case 'mega':
      megaStart();
      break;
  }
}
