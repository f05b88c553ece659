// The pause menu over the frozen level: resume, restart the level or the game, the world map (or the
// menu in Family Play) and the settings. Its highlighted row is kept across a visit to the settings.
import { VW, VH } from '../../core/canvas.js';
import { go } from '../../core/scenes.js';
import { dimBG } from '../../core/backdrop.js';
import { LV, P, game, menuSel, setMenuSel, setScene } from '../../state.js';
import { save, writeSave } from '../save.js';
import { txt, panel } from '../../render/drawers.js';
import { renderLevel } from '../../render/frame.js';
import { sfx, stopMusic, startMusic, stopTrack, playingTrack } from '../../actors/sound.js';
import { famOn } from '../../actors/player-damage.js';
import { gentleOn } from '../../actors/gentle.js';
import { plug } from '../../world/plugs.js';
import { newRun, hook } from '../run.js';
import { menuList, sure, disarm, controlsHint } from './menu-kit.js';

const BOSS_TRACK = 'yhfight';
let keptSel = 0; // the pause menu's row while the settings are open

function clearEdges() {
  const input = globalThis.GHInput;
  if (input && input.clear) input.clear();
}

// Back into the level without switching scenes through go, so nothing is entered anew.
export function resume() {
  setScene('level');
  const pad = document.getElementById('pad');
  if (pad) pad.classList.remove('menu');
  clearEdges();
  plug('hush', false);
  if (!hook('bossMusic') && LV && LV.music) startMusic(LV.music);
}

// Back from the settings: the pause menu as it was left, without entering it again.
export function backToPause() {
  setScene('pause');
  setMenuSel(keptSel);
  clearEdges();
}

export function pauseItems() {
  const fam = famOn();
  // In gentle play nobody is ever out, so in Family Play the family passes the turn on from here.
  const pass = fam && gentleOn() ? [{ yi: 'דער נעקסטער', en: 'Next player', fn: () => hook('famPass') }] : [];
  return [
    { yi: 'ווייטער', en: 'Resume', fn: resume },
    ...pass,
    {
      yi: 'נאכאמאל', en: 'Restart level',
      fn() {
        game.check = null;
        game.carryForm = P ? P.form : 0;
        go('intro', { slot: game.level, fromCheck: false });
      },
    },
    sure('restartGame', {
      yi: 'פון אנפאנג', en: fam ? 'Restart Family Play' : 'Restart game',
      fn() {
        if (fam) { hook('famBegin', true); return; }
        Object.assign(save, { lives: 5, score: 0, form: 0 });
        writeSave();
        newRun();
        game.check = null;
        go('intro', { slot: 0, fromCheck: false });
      },
    }, { yi: 'נאכאמאל דריקן', en: 'Sure? Tap again' }),
    fam
      ? { yi: 'מעניו (אפגעהיט)', en: 'Menu (Family Play is saved)', fn() { save.fam.score = game.score; writeSave(); go('title'); } }
      : { yi: 'מאפע', en: 'World map', fn() { game.carryForm = P ? P.form : 0; save.lives = game.lives; writeSave(); go('map'); } },
    { yi: 'סעטינגס', en: 'Settings & controller', fn() { keptSel = menuSel; go('settings', { back: 'pause' }); } },
  ];
}

export const pauseScene = {
  enter() {
    sfx('pause');
    stopMusic();
    if (playingTrack() === BOSS_TRACK) stopTrack(0.2);
    plug('hush', true);
    disarm();
  },
  draw() {
    renderLevel({ sign: false });
    dimBG(0.55);
    panel(VW / 2 - 100, 14, 200, 22);
    txt('פויזע · Paused', VW / 2, 25, 11, '#ffe27a', 'center');
    menuList(pauseItems(), VW / 2 - 90, 42, 180, 19, { back: resume });
    controlsHint(VH - 10);
  },
};
