// The look-ahead music sequencer: a timer pass every 40 ms fills every slot that starts less than 0.3 s
// ahead on the audio clock. A player fills one slot at a time and says how long it lasts: the tune
// player (lead, bass, chord stabs, kick and hi-hat, one half beat per slot) and the war drums.
import { midiHz as hz } from './synth.js';

export const LOOKAHEAD = 0.3;
export const PASS_MS = 40;
export const START_DELAY = 0.1;

// Start beats of entries whose last field is their length; returns [{entry, start, end}] and the total.
function timeline(list) {
  let at = 0;
  const out = list.map((entry) => {
    const start = at;
    at += entry[entry.length - 1];
    return { entry, start, end: at };
  });
  return { items: out, length: at };
}

// A tune player. k is a kit on the music bus; speed() the tempo factor of the moment.
export function tunePlayer(tune, k, speed) {
  const lead = timeline(tune.lead), chords = timeline(tune.chords);
  const loop = Math.max(lead.length, chords.length);
  const wave = tune.wave || 'square', vol = tune.vol ?? 0.1, oct = tune.oct || 0;
  let beat = 0, next = 0;
  return function slot(t) {
    const spb = 60 / (tune.bpm * speed());
    while (next < lead.items.length && lead.items[next].start < beat + 0.5) {
      const { entry: [note, beats], start } = lead.items[next++];
      if (!note) continue;
      const len = Math.max(0.08, 0.92 * beats * spb);
      k.tone(wave, hz(note + oct), t + (start - beat) * spb, len, vol, beats >= 1 ? { vib: 5 } : undefined);
    }
    const chord = chords.items.find((c) => c.start <= beat && beat < c.end);
    if (chord) {
      const [root, quality] = chord.entry, w = beat - chord.start;
      if (Number.isInteger(w)) {
        k.tone('triangle', hz(root - 12 + (w % 2 ? 7 : 0)), t, 0.45 * spb, 0.32);
        if (!tune.soft && w % 2 === 0) k.tone('sine', 120, t, 0.1, 0.4, { slideTo: 45, slideTime: 0.09 });
      } else {
        k.tone('square', hz(root + (quality === 'm' ? 3 : 4)), t, 0.25 * spb, 0.03);
        k.tone('square', hz(root + 7), t, 0.25 * spb, 0.03);
        if (!tune.soft) k.noise(t, 0.03, 0.08, 7000);
      }
    }
    beat += 0.5;
    if (beat >= loop) { beat = 0; next = 0; }
    return 0.5 * spb;
  };
}

// The war drums: 84 beats a minute in half-beat steps over a 16-step pattern, with a drone every 16 steps.
const DRUM_BPM = 84;
const PATTERN = ['kick', '', '', 'low', 'kick', '', 'lower', '', 'kick', '', '', 'low', 'kick', 'lower', 'low', 'lower'];

export function drumsPlayer(k, speed) {
  let step = 0;
  return function slot(t) {
    const len = (0.5 * 60) / DRUM_BPM / speed();
    const hit = PATTERN[step % 16];
    if (step % 16 === 0) {
      k.tone('sawtooth', 36.7, t, 16 * len, 0.07, { attack: 0.6 });
      k.tone('sawtooth', 55, t, 16 * len, 0.035, { attack: 0.8 });
    }
    if (hit === 'kick') {
      k.tone('sine', 110, t, 0.55, step % 8 === 0 ? 1.125 : 0.9, { slideTo: 38, slideTime: 0.35 });
      k.noise(t, 0.06, 0.25, 60, 900);
    } else if (hit === 'low') {
      k.tone('sine', 82, t, 0.4, 0.55, { slideTo: 55, slideTime: 0.3 });
    } else if (hit === 'lower') {
      k.tone('sine', 65, t, 0.4, 0.5, { slideTo: 44, slideTime: 0.3 });
    }
    step++;
    return len;
  };
}

// Runs one player at a time on ctx's clock with a repeating timer (timers: {setInterval, clearInterval}).
// A player that throws is stopped and onFail() is told.
export function createSequencer(ctx, timers, onFail = () => {}) {
  let slot = null, next = 0, timer = null;
  const seq = {
    pass() {
      const horizon = ctx.currentTime + LOOKAHEAD;
      try {
        while (slot && next < horizon) next += slot(next);
      } catch (e) {
        console.error(e);
        seq.stop();
        onFail();
      }
    },
    start(player) {
      seq.stop();
      slot = player;
      next = ctx.currentTime + START_DELAY;
      timer = timers.setInterval(seq.pass, PASS_MS);
      seq.pass();
    },
    stop() {
      if (timer !== null) timers.clearInterval(timer);
      timer = null;
      slot = null;
    },
  };
  return seq;
}
