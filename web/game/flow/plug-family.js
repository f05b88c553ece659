// Plugs Family Play into the game: its scenes, the hooks the menus, the level and the finale call, the
// heads-up display's own-gelt source, and the debug handle's `fam`, `famIntroAt` and `famIntro`.
import { SCENES, P } from '../state.js';
import { GH } from '../core/debug.js';
import { go } from '../core/scenes.js';
import { LINKS } from '../actors/links.js';
import { FAM_ORDER } from '../actors/chars.js';
import { die } from '../actors/player-damage.js';
import { FLOW_HOOKS } from './run.js';
import { hudSources } from './hud-feed.js';
import { famBegin, famLeave, famOut, famMine } from './family.js';
import { famChoiceScene } from './family-choice.js';
import { famNextScene } from './family-next.js';
import { famTotalsScene, finaleEnded } from './family-totals.js';
import { famIntroScene, famIntroAt, FILM, filmReady } from './family-intro.js';

export function plugFamily() {
  Object.assign(SCENES, { famchoice: famChoiceScene, famnext: famNextScene, famtotals: famTotalsScene, famintro: famIntroScene });
  FLOW_HOOKS.famBegin = (again) => famBegin(true, !again);
  FLOW_HOOKS.famLeave = famLeave;
  FLOW_HOOKS.famPass = () => famOut(true);
  FLOW_HOOKS.finaleEnd = finaleEnded;
  LINKS.famOut = famOut;
  hudSources.famMine = famMine;

  GH.fam = Object.assign(GH.fam || {}, {
    begin: (fresh = true, film = false) => famBegin(fresh, film),
    order: FAM_ORDER,
    die: () => { if (P) die(false); },
    totals: () => go('famtotals'),
  });
  GH.famIntroAt = (t, hold) => {
    if (SCENES.famintro && GH.scene === 'famintro') famIntroAt(t, hold);
    return GH.scene;
  };
  Object.defineProperty(GH, 'famIntro', {
    get: () => ({ ...(FILM.shown || {}), ready: filmReady() }), enumerable: true, configurable: true,
  });
}
