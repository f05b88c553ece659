// The boot sequence: size the canvas and wire the overlay, read the level names, start the frame loop in
// `loading`, load every boot picture, make the recoloured copies, then go to the title or to a page-address
// switch. Also the page-wide listeners: canvas taps, audio wake-up on gestures, pause when hidden.
import { cv, ctx, SC, resize, toVirtual } from './canvas.js';
import { buildOverlay } from './overlay.js';
import { go, tapAt } from './scenes.js';
import { frameIO, startLoop } from './loop.js';
import { fillLevelInfo } from './level-info.js';
import { bootPictureList, loadAll, makeBootSprites } from './pictures.js';
import { startSwitch } from './switches.js';
import { hooks } from './hooks.js';
import { scene, P, game, newGame, setGame } from '../state.js';

// Lets the browser start sound: called on every user gesture.
function wakeAudio() {
  const audio = globalThis.GHAudio;
  try {
    if (audio && audio.ensure) audio.ensure();
  } catch (e) {
    console.error(e);
  }
}

function input() {
  return globalThis.GHInput || {};
}

// The first scene after loading, from the page address.
function startFromAddress(search) {
  const sw = startSwitch(search);
  if (sw.boss) {
    const last = Math.max(0, (globalThis.GH_LEVELS || []).length - 1);
    setGame(newGame());
    game.level = last;
    go('intro', { slot: last, fromCheck: false });
  } else if (sw.finale && hooks.startFinale) {
    hooks.startFinale(sw.finale);
  } else {
    if (sw.finale) console.warn('boot: the finale is not available; showing the title');
    go('title');
  }
}

// Switching away from the page mid-level opens the pause menu (not while dying or on the flag pole).
function pauseWhenHidden() {
  if (document.visibilityState !== 'hidden' || scene !== 'level') return;
  if (P && (P.dead || P.flag)) return;
  go('pause');
}

// memberPictures: one key → path record of pictures per family member, loaded with the boot list.
export function boot({ memberPictures = [] } = {}) {
  resize();
  addEventListener('resize', () => resize());
  buildOverlay();
  fillLevelInfo();

  Object.assign(frameIO, {
    poll: () => { const i = input(); if (i.poll) i.poll(); },
    clear: () => { const i = input(); if (i.clear) i.clear(); },
    beginDraw: () => ctx.setTransform(SC, 0, 0, SC, 0, 0),
  });
  go('loading');
  startLoop();

  // (The page-wide listeners below also wake the audio for canvas presses.)
  cv.addEventListener('pointerdown', (e) => {
    const p = toVirtual(e.clientX, e.clientY);
    try {
      tapAt(p.x, p.y);
    } catch (err) {
      console.error(err);
    }
  });
  for (const type of ['pointerdown', 'keydown', 'touchstart', 'touchend', 'click']) {
    addEventListener(type, wakeAudio, { capture: true, passive: true });
  }
  document.addEventListener('visibilitychange', pauseWhenHidden);

  loadAll(bootPictureList(memberPictures), () => {
    try {
      makeBootSprites();
    } catch (e) {
      console.error(e);
    }
    startFromAddress(location.search);
  });
}
