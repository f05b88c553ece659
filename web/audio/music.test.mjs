// The tune sequencer, the war drums and the recorded tracks on a fake audio clock and timer.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createAudio } from './create-audio.js';
import { MEGA } from '../rooms/songs.js';
import { FakeAudioContext, noteOf, startFreq, feederOf } from './fake-audio-context.mjs';

const flush = () => new Promise((r) => setTimeout(r, 0));

// 120 beats a minute: a beat is 0.5 s and a slot 0.25 s. Two beats of lead over one major chord on C.
const FIXTURE = {
  bpm: 120, wave: 'sawtooth', vol: 0.2,
  lead: [[60, 1], [0, 0.5], [64, 0.25], [65, 0.25]],
  chords: [[48, 'M', 2]],
};

function setup({ songs = { fixture: FIXTURE, mega: MEGA }, stored = {}, answer } = {}) {
  const timer = { fn: null, set: 0, cleared: 0 };
  const timers = {
    setInterval(fn, ms) { assert.equal(ms, 40); timer.fn = fn; timer.set++; return timer.set; },
    clearInterval() { timer.fn = null; timer.cleared++; },
  };
  const storage = { getItem: (k) => stored[k] ?? null, setItem: (k, v) => { stored[k] = v; } };
  const fetchFn = async (url) => (answer ? answer(url) : { ok: true, arrayBuffer: async () => new ArrayBuffer(8) });
  const audio = createAudio({ win: { AudioContext: FakeAudioContext }, storage, fetchFn, timers, songs: () => songs });
  const ctx = audio.ensure();
  // Moves the clock to t and runs the timer's pass, as the 40 ms timer would.
  const at = (t) => { ctx.currentTime = t; if (timer.fn) timer.fn(); };
  return { audio, ctx, timer, at };
}

const r3 = (x) => Math.round(x * 1000) / 1000;
const oscs = (ctx, type) => ctx.sources.filter((s) => s.kind === 'osc' && s.type === type && startFreq(s) > 20);
const starts = (list) => list.map((o) => [noteOf(startFreq(o)), r3(o.startAt)]);

test('the schedule of a tune: lead, bass on the beat, stabs and hi-hat off the beat, kick on even beats', () => {
  const { audio, ctx, at } = setup();
  audio.startMusic('fixture');
  assert.equal(audio.current, 'fixture');
  // The first pass runs at once and fills the slot at 0.1 s.
  assert.deepEqual(starts(oscs(ctx, 'sawtooth')), [[60, 0.1]]);
  at(0.5);
  at(1.0);
  assert.deepEqual(starts(oscs(ctx, 'sawtooth')), [[60, 0.1], [64, 0.85], [65, 0.975], [60, 1.1]],
    'the rest is silent, quarter beats land inside their slot, the loop starts over after two beats');
  assert.deepEqual(starts(oscs(ctx, 'triangle')), [[36, 0.1], [43, 0.6], [36, 1.1]], 'root an octave down, fifth on odd beats');
  assert.deepEqual(starts(oscs(ctx, 'square')), [[52, 0.35], [55, 0.35], [52, 0.85], [55, 0.85]], 'third and fifth off the beat');
  const kicks = ctx.sources.filter((s) => s.type === 'sine' && startFreq(s) === 120);
  assert.deepEqual(kicks.map((k) => r3(k.startAt)), [0.1, 1.1]);
  const hats = ctx.sources.filter((s) => s.kind === 'buffer');
  assert.deepEqual(hats.map((h) => r3(h.startAt)), [0.35, 0.85]);
  const lead = oscs(ctx, 'sawtooth')[0];
  assert.equal(r3(lead.stopAt - lead.startAt), r3(0.92 * 0.5 + 0.02), 'a one-beat note lasts 0.92 beat');
  assert.ok(ctx.sources.some((s) => s.type === 'sine' && startFreq(s) === 5 && s.startAt === 0.1), 'long notes get vibrato');
});

test('a soft tune has no kick and no hi-hat; a stored music switch of "0" mutes the music bus', () => {
  const { audio, ctx, at } = setup({ songs: { soft: { ...FIXTURE, soft: true } }, stored: { gh2_music: '0' } });
  audio.startMusic('soft');
  at(1.0);
  assert.equal(ctx.sources.filter((s) => s.kind === 'buffer' || startFreq(s) === 120).length, 0);
  assert.equal(feederOf(oscs(ctx, 'sawtooth')[0], audio.master).gain.value, 0);
});

test('mega loops after 30 beats and its chords are silent for the last two', () => {
  const { audio, ctx, at } = setup();
  audio.startMusic('mega');
  const spb = 60 / 172;
  for (let t = 0; t < 12; t += 0.04) at(t);
  const lead = starts(oscs(ctx, 'sawtooth'));
  const notes = MEGA.lead.filter(([n]) => n).length;
  assert.deepEqual(lead[0], [62, 0.1]);
  assert.deepEqual(lead[notes - 1], [62, r3(0.1 + 27 * spb)], 'the closing D, two beats and a rest before the end');
  assert.deepEqual(lead[notes], [62, r3(0.1 + 30 * spb)], 'then the loop starts again');
  const chordParts = ctx.sources.filter((s) => ['triangle', 'square'].includes(s.type) || startFreq(s) === 120 || s.kind === 'buffer');
  const inGap = chordParts.filter((s) => s.startAt > 0.1 + 27.9 * spb && s.startAt < 0.1 + 29.9 * spb);
  assert.deepEqual(inGap, []);
  assert.ok(chordParts.some((s) => r3(s.startAt) === r3(0.1 + 30 * spb)), 'the chords come back with the loop');
});

test('speed 1.3 takes effect from the next pass', () => {
  const { audio, ctx, at } = setup();
  audio.startMusic('fixture');
  audio.setSpeed(1.3);
  at(0.5);
  const slotTimes = [...new Set(oscs(ctx, 'triangle').concat(oscs(ctx, 'square')).map((s) => r3(s.startAt)))].sort((a, b) => a - b);
  assert.deepEqual(slotTimes, [0.1, 0.35, r3(0.35 + 0.25 / 1.3), r3(0.35 + 0.5 / 1.3)]);
});

test('a stall schedules the missed slots in one burst on the planned grid', () => {
  const { audio, ctx, at } = setup();
  audio.startMusic('fixture');
  at(2.0);
  const slots = [...new Set(oscs(ctx, 'triangle').concat(oscs(ctx, 'square')).map((s) => r3(s.startAt)))].sort((a, b) => a - b);
  assert.deepEqual(slots, [0.1, 0.35, 0.6, 0.85, 1.1, 1.35, 1.6, 1.85, 2.1]);
});

test('starting tunes: the same tune does not restart, an unknown one silences, the drums play their pattern', () => {
  const { audio, ctx, timer, at } = setup();
  audio.startMusic('fixture');
  at(0.5);
  audio.startMusic('fixture');
  assert.equal(timer.set, 1, 'not restarted');
  audio.startMusic('none');
  assert.equal(audio.current, undefined);
  assert.equal(timer.fn, null, 'the timer is cancelled');
  audio.startMusic('yhdrums');
  assert.equal(audio.current, 'yhdrums');
  for (let t = 0.5; t < 6.5; t += 0.04) at(t);
  const step = 0.5 * 60 / 84;
  const hits = ctx.sources.filter((s) => s.type === 'sine' && s.startAt >= 0.6 && [110, 82, 65].includes(startFreq(s)));
  const pattern = hits.map((s) => [Math.round((s.startAt - 0.6) / step), startFreq(s)]);
  assert.deepEqual(pattern.slice(0, 11), [[0, 110], [3, 82], [4, 110], [6, 65], [8, 110], [11, 82], [12, 110], [13, 65],
    [14, 82], [15, 65], [16, 110]]);
  const kickPeak = (s) => s.outputs[0].gain.events[1][1];
  assert.deepEqual(hits.filter((s) => startFreq(s) === 110).slice(0, 3).map(kickPeak), [1.125, 0.9, 1.125]);
  const drones = ctx.sources.filter((s) => s.type === 'sawtooth' && startFreq(s) === 36.7);
  assert.deepEqual(drones.map((d) => r3(d.startAt)), [0.6, r3(0.6 + 16 * step)]);
  audio.stopMusic();
  assert.equal(audio.current, undefined);
});

test('a tune that throws stops and can be started again; a graph that cannot be built is closed, not retried', (t) => {
  t.mock.method(console, 'error', () => {});
  t.mock.method(console, 'warn', () => {});
  let fail = true;
  const flaky = { ...FIXTURE, get bpm() { if (fail) throw new Error('bad tune'); return 120; } };
  const { audio, timer, at } = setup({ songs: { flaky } });
  audio.startMusic('flaky');
  at(0.5);
  assert.deepEqual([audio.current, timer.fn], [undefined, null], 'stopped and no longer current');
  fail = false;
  audio.startMusic('flaky');
  assert.equal(audio.current, 'flaky');
  assert.ok(timer.fn, 'playing again');

  const made = [];
  class BrokenContext extends FakeAudioContext {
    constructor() { super(); made.push(this); }
    createGain() { throw new Error('no gain'); }
    close() { this.closed = true; return Promise.resolve(); }
  }
  const silent = createAudio({ win: { AudioContext: BrokenContext }, storage: null, fetchFn: async () => ({ ok: false }),
    timers: { setInterval() {}, clearInterval() {} }, songs: () => ({}) });
  for (let i = 0; i < 3; i++) { assert.equal(silent.ensure(), undefined); silent.sfx('coin'); }
  assert.deepEqual(made.map((c) => c.closed), [true]);
});

test('a track asked for before it loads starts once decoded; stopTrack in between cancels it', async () => {
  const { audio, ctx } = setup();
  audio.playTrack('yhfight');
  assert.equal(audio.track, 'yhfight', 'wanted counts as the track');
  assert.equal(audio.trackReady('yhfight'), false);
  await flush();
  await flush();
  const [src] = ctx.sources;
  assert.deepEqual([src.loop, src.outputs[0].gain.value, src.outputs[0].outputs[0]], [true, 0.62, audio.master]);
  ctx.currentTime = 3;
  assert.equal(r3(audio.trackPos('yhfight')), 2.98);
  assert.equal(audio.trackPos('cloud'), undefined);

  audio.playTrack('cloud');
  audio.stopTrack();
  await flush();
  await flush();
  assert.equal(ctx.sources.length, 1, 'cloud never started');
  assert.equal(audio.track, undefined);
  assert.deepEqual(src.outputs[0].gain.events.slice(-1), [['lin', 0, 3.3]], 'yhfight faded over 0.3 s by the second play');
  assert.equal(audio.trackReady('cloud'), true, 'loaded all the same, for later');
});

test('with music off the ambient track still sounds and the others are silent; the switch moves them', async () => {
  const { audio, ctx } = setup({ stored: { gh2_music: '0' } });
  for (const k of ['playground', 'yhfight']) audio.loadTrack(k);
  await flush();
  await flush();
  audio.playTrack('playground');
  audio.playTrack('yhfight');
  const [playground, fight] = ctx.sources.map((s) => s.outputs[0].gain);
  assert.equal(playground.value, 0.9);
  assert.equal(fight.value, 0);
  audio.setMusicOn(true);
  assert.deepEqual(fight.events.at(-1), ['target', 0.62, 0, 0.05]);
});

test('a track that cannot be fetched stays wanted until stopTrack; a later load retries', async () => {
  let ok = false;
  const { audio, ctx } = setup({ answer: () => (ok ? { ok: true, arrayBuffer: async () => new ArrayBuffer(8) } : { ok: false, status: 404 }) });
  audio.playTrack('bergele');
  await flush();
  await flush();
  assert.equal(audio.track, 'bergele');
  assert.equal(ctx.sources.length, 0);
  ok = true;
  audio.loadTrack('bergele');
  await flush();
  await flush();
  assert.equal(ctx.sources.length, 1, 'the retry decodes it and the wanted track starts');
});
