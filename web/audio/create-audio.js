// The audio engine behind GHAudio: the audio graph (master, music bus, effects bus, noise buffer), the
// mute and music settings in storage, named effects and the recorded clip, the organ note, the tune
// sequencer and the recorded music tracks.
import { createSynth, makeNoiseBuffer } from './synth.js';
import { EFFECTS, organNote, kitFor } from './effects.js';
import { createRecording } from './recording.js';
import { createSequencer, tunePlayer, drumsPlayer } from './sequencer.js';
import { createTracks } from './tracks.js';

const MUTED_KEY = 'gh2_muted';
const MUSIC_KEY = 'gh2_music';
const MASTER_VOL = 0.9, MUSIC_VOL = 0.3, FX_VOL = 0.5;

// Recorded effects: played instead of a recipe once decoded, the fallback recipe until then.
const CLIPS = {
  cheep: { url: 'assets/sfx/cheep-hungry.mp3?v=1', gain: 1.6, fallback: 'chuu' },
};

function readSetting(storage, key) {
  try { return storage ? storage.getItem(key) : null; } catch (e) { return null; }
}

function writeSetting(storage, key, on) {
  try { storage.setItem(key, on ? '1' : '0'); } catch (e) { /* storage refused: keep going */ }
}

// env: { win (AudioContext constructors), storage, fetchFn, timers ({setInterval, clearInterval}), songs() }.
export function createAudio({ win, storage, fetchFn, timers, songs }) {
  let ctx = null, master = null, musicBus = null, fxBus = null;
  let fx = null, music = null, seq = null;
  let muted = readSetting(storage, MUTED_KEY) === '1';
  let musicOn = readSetting(storage, MUSIC_KEY) !== '0';
  let speed = 1, current;
  let failed = false; // the audio graph could not be built: the page stays silent rather than retry

  const clips = {};
  for (const name in CLIPS) {
    clips[name] = createRecording(CLIPS[name].url, fetchFn);
    clips[name].load();
  }

  function build(c) {
    master = c.createGain();
    master.gain.value = muted ? 0 : MASTER_VOL;
    master.connect(c.destination);
    musicBus = c.createGain();
    musicBus.gain.value = musicOn ? MUSIC_VOL : 0;
    musicBus.connect(master);
    fxBus = c.createGain();
    fxBus.gain.value = FX_VOL;
    fxBus.connect(master);
    const synth = createSynth(c, makeNoiseBuffer(c));
    fx = kitFor(synth, fxBus);
    music = kitFor(synth, musicBus);
    seq = createSequencer(c, timers, () => { current = undefined; });
  }

  // The audio context, created with its graph on first call and resumed when suspended; nothing without audio.
  function ensure() {
    if (ctx) {
      if (ctx.state === 'suspended') {
        try { Promise.resolve(ctx.resume()).catch(() => {}); } catch (e) { /* stays suspended */ }
      }
      return ctx;
    }
    const AC = win && (win.AudioContext || win.webkitAudioContext);
    if (!AC || failed) return undefined;
    let c = null;
    try {
      c = new AC();
      build(c);
      ctx = c;
    } catch (e) {
      console.warn('audio: no audio context; the game stays silent', e);
      failed = true;
      if (c) {
        try { Promise.resolve(c.close()).catch(() => {}); } catch (err) { /* already gone */ }
      }
      return undefined;
    }
    return ctx;
  }

  function playClip(name, t) {
    const src = ctx.createBufferSource(), g = ctx.createGain();
    src.buffer = clips[name].buffer;
    g.gain.value = CLIPS[name].gain;
    src.connect(g).connect(fxBus);
    src.start(t);
  }

  function runRecipe(name, t) {
    const recipe = EFFECTS[name];
    if (!recipe) return;
    try { recipe(fx, t); } catch (e) { console.error(e); }
  }

  const tracks = createTracks({ ensure, ctx: () => ctx, master: () => master, musicOn: () => musicOn }, fetchFn);

  const audio = {
    ensure,
    get ctx() { return ctx || undefined; },
    get master() { return master || undefined; },
    get muted() { return muted; },
    get musicOn() { return musicOn; },
    get current() { return current; },
    get track() { return tracks.track; },

    // Plays the named effect now; nothing at all while muted or without audio.
    sfx(name) {
      if (muted || !ensure()) return;
      for (const n in clips) clips[n].decode(ctx);
      const t = ctx.currentTime + 0.01;
      if (clips[name]) {
        if (clips[name].buffer) playClip(name, t);
        else runRecipe(CLIPS[name].fallback, t);
        return;
      }
      runRecipe(name, t);
    },

    // One note of the rooms' organ (a wrong note sounds short and falling).
    note(m, wrong) {
      if (muted || !ensure()) return;
      organNote(fx, ctx.currentTime + 0.01, m, wrong);
    },

    setMuted(on) {
      muted = !!on;
      writeSetting(storage, MUTED_KEY, muted);
      if (master) master.gain.setTargetAtTime(muted ? 0 : MASTER_VOL, ctx.currentTime, 0.05);
    },

    setMusicOn(on) {
      musicOn = !!on;
      writeSetting(storage, MUSIC_KEY, musicOn);
      if (musicBus) musicBus.gain.setTargetAtTime(musicOn ? MUSIC_VOL : 0, ctx.currentTime, 0.05);
      if (ctx) tracks.musicChanged();
    },

    // Plays a tune (or the war drums for "yhdrums") from its start, looping; the same tune does not restart.
    startMusic(name) {
      if (!ensure() || name === current) return;
      audio.stopMusic();
      let player;
      if (name === 'yhdrums') player = drumsPlayer(music, () => speed);
      else {
        const tune = (songs() || {})[name];
        if (!tune) return;
        player = tunePlayer(tune, music, () => speed);
      }
      current = name;
      seq.start(player);
    },

    stopMusic() {
      current = undefined;
      if (seq) seq.stop();
    },

    setSpeed(v) { speed = v > 0 ? v : 1; },

    loadTrack: (key) => tracks.loadTrack(key),
    playTrack: (key) => tracks.playTrack(key),
    stopTrack: (fade) => tracks.stopTrack(fade),
    trackReady: (key) => tracks.trackReady(key),
    trackPos: (key) => tracks.trackPos(key),
  };
  return audio;
}
