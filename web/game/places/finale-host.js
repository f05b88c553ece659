// The finale's host: startFinale(opts) stops the level music, shows the black `finale` scene, loads the
// film's module once through the places' loader and opens it with the options record (audio, the whole
// family with their heights, the music callbacks and the end callback). A load failure or an exception goes
// straight to where the end would lead. Until the film plays (its module and its pictures can take long on
// a slow disk) the loading line says so.
import { SCENES, scene } from '../state.js';
import { VW, VH, ctx } from '../core/canvas.js';
import { go } from '../core/scenes.js';
import { hooks } from '../core/hooks.js';
import { GH } from '../core/debug.js';
import { save } from '../flow/save.js';
import { hook } from '../flow/run.js';
import { famOn } from '../actors/vocab.js';
import { rosterHeights } from '../actors/chars.js';
import { stopMusic, stopTrack, playTrack, playingTrack } from '../actors/sound.js';
import { loadingStart, loadingStep, loadingEnd } from '../core/loading-line.js';
import { withModule } from './load.js';
import { MODS, FINALE_V } from './table.js';

export const FINALE_PATH = 'js/finale/finale.js';
const OUTRO_SONGS = ['cloud', 'bergele'];

const audio = () => globalThis.GHAudio;
const trackPos = (key) => { try { return audio() && audio().trackPos ? audio().trackPos(key) : undefined; } catch { return undefined; } };
const familyDone = () => famOn() && !!(save.fam && save.fam.done);

// Where the film's end leads: the family totals on "totals" (when the family's game is done or the address
// asked for them), else the end screen; go('ending') when Family Play's receiver is not plugged.
function ended(why, opts) {
  stopTrack(1.5);
  if (!hook('finaleEnd', why, opts)) go('ending');
}

// The options record of openFinale.
export function finaleOptions(opts = {}) {
  const a = audio();
  let audioCtx;
  try { audioCtx = a && a.ensure ? a.ensure() || undefined : undefined; } catch { audioCtx = undefined; }
  const ownerMusic = OUTRO_SONGS.includes(playingTrack()) || !!opts.ownerMusic;
  return {
    audioCtx,
    out: (a && a.master) || undefined,
    muted: !!(a && a.muted),
    facesVersion: globalThis.GH_FACES_VERSION || 1,
    t: +opts.t || 0,
    tapToStart: !!opts.tapToStart,
    ownerMusic,
    songPos: () => trackPos('bergele'),
    // The play position of whichever outro song is actually playing (none while one is only wanted).
    musicPos: () => { const p = trackPos('bergele'); return p != null ? p : trackPos('cloud'); },
    onReplay: () => { if (playingTrack() === 'cloud' || ownerMusic) playTrack('bergele'); },
    onMusicStop: () => stopTrack(1.6),
    onMusicRestart: () => { if (ownerMusic) playTrack('cloud'); },
    chars: rosterHeights(),
    famTotals: familyDone() || !!opts.famTotals,
    autoEnd: famOn() || !!opts.autoEnd,
    onEnd: (why) => ended(why, opts),
  };
}

let waiting = null; // from the start until the film plays (or fails)

// The film is still loading: its module is not in, or it has not left its loading phase.
function filmLoading() {
  const mod = MODS.finaleMod;
  if (!mod) return true;
  try { return !!(mod.status && mod.status().phase === 'loading'); } catch { return false; }
}

export function startFinale(opts = {}) {
  stopMusic();
  go('finale');
  waiting = loadingStart();
  const failed = (e) => {
    console.error('finale: could not open; going on without it', e);
    ended(familyDone() || opts.famTotals ? 'totals' : 'fail', opts);
  };
  withModule('finaleMod', FINALE_PATH, FINALE_V, (mod) => {
    try {
      Promise.resolve(mod.openFinale(finaleOptions(opts))).catch(failed);
    } catch (e) { failed(e); }
  }, failed);
}

// The host scene under the film: black, and the loading line while the film is on its way.
const finaleScene = {
  draw() {
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, VW, VH);
    if (!waiting) return;
    if (filmLoading()) loadingStep(waiting);
    else { waiting = null; loadingEnd(); }
  },
};

// Loads the film's module early and starts planning and loading the flight's map tiles (the castle calls it
// when the last boss fight starts), so the pictures are in by the time the film opens.
export function prefetchFinale() {
  withModule('finaleMod', FINALE_PATH, FINALE_V, (mod) => {
    try { if (mod.prefetch) mod.prefetch(); } catch (e) { console.warn('finale: prefetch', e); }
  }, (e) => console.warn('finale: prefetch', e));
}

export function plugFinale() {
  SCENES.finale = finaleScene;
  hooks.startFinale = startFinale;
  hooks.prefetchFinale = prefetchFinale;
  GH.startFinale = (o) => startFinale(o);
  GH.prefetchFinale = prefetchFinale;
  // What the film reports about itself (its clocks, phase and the sounds it started), once loaded.
  GH.finale = () => (MODS.finaleMod && MODS.finaleMod.status ? MODS.finaleMod.status() : { open: false, scene });
  GH.finaleModule = () => MODS.finaleMod; // hold(F), timeFrames(F, n) for tests and the benchmark
}
