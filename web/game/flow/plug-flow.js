// Plugs a whole game's flow into the skeleton: the menu scenes and the world map into SCENES, the flag
// pole and castle into the entity tables (making, stepping and drawing them), the pole and the tally into the
// level step, and the debug handle's members for the map and finishing a level.
import * as S from '../state.js';
import { SCENES, LV } from '../state.js';
import { VW, VH, SC, DPR } from '../core/canvas.js';
import { GH } from '../core/debug.js';
import { ENT_KINDS } from '../actors/entities.js';
import { LINKS } from '../actors/links.js';
import { PLUGS } from '../world/plugs.js';
import { levelStep } from '../world/step.js';
import { renderLevel } from '../render/frame.js';
import { ENT_DRAW } from '../render/entities.js';
import { titleScene } from './menus/title.js';
import { modeScene } from './menus/mode.js';
import { selectScene } from './menus/select.js';
import { introScene } from './menus/intro.js';
import { pauseScene } from './menus/pause.js';
import { settingsScene } from './menus/settings.js';
import { remapScene } from './menus/remap.js';
import { keysScene } from './menus/keys.js';
import { gameoverScene } from './menus/gameover.js';
import { endingScene } from './menus/ending.js';
import { mapScene, M } from './map/scene.js';
import { remap } from './menus/remap.js';
import { NODES } from './map/road.js';
import { makeFlag, makeGate, poleUpdate, flagStep, levelTally, finishLevel, finishCount } from './level-end.js';
import { drawPole, drawGate, loadCastle } from './level-end-draw.js';

// Runs `after` once whatever was plugged at `table[name]` has run.
function chain(table, name, after) {
  const before = table[name];
  table[name] = (...args) => {
    if (typeof before === 'function') before(...args);
    after(...args);
  };
}

export function plugFlow() {
  Object.assign(SCENES, {
    title: titleScene, mode: modeScene, select: selectScene, intro: introScene, pause: pauseScene,
    settings: settingsScene, remap: remapScene, keys: keysScene, gameover: gameoverScene, ending: endingScene,
    map: mapScene,
  });
  // Playing a level: fixed steps of the level runtime, one drawn frame per display frame.
  if (!SCENES.level) SCENES.level = { update: levelStep, draw: () => renderLevel() };

  ENT_KINDS.flag = { make: makeFlag, update: poleUpdate };
  ENT_KINDS.gate = { make: makeGate };
  LINKS.flagUpdate = flagStep;
  PLUGS.tally = levelTally;
  chain(PLUGS, 'loadPictures', () => loadCastle(LV));
  Object.assign(ENT_DRAW, { flag: (c, e, t) => drawPole(c, e, t), gate: (c, e) => drawGate(c, e) });

  GH.mapTest = {
    m: M,
    get v() { return [VW, VH, SC, DPR]; },
    node: (i) => ({ x: (NODES[i].x * VW * SC) / DPR, y: (NODES[i].y * VH * SC) / DPR }),
  };
  GH.fam = Object.assign(GH.fam || {}, { finish: () => finishLevel() });
  GH.finishes = finishCount;
  // For tests: the highlighted menu row and the controller action being awaited.
  Object.defineProperty(GH, 'menuSel', { get: () => S.menuSel, enumerable: true });
  Object.defineProperty(GH, 'remapWaiting', { get: () => remap.waiting, enumerable: true });
}
