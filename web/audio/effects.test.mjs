// The audio engine's effects and settings on a fake audio context.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createAudio } from './create-audio.js';
import { EFFECTS, kitFor } from './effects.js';
import { createSynth, makeNoiseBuffer } from './synth.js';
import { FakeAudioContext, startFreq, feederOf } from './fake-audio-context.mjs';

const flush = () => new Promise((r) => setTimeout(r, 0));

function fakeStorage(init = {}) {
  const m = new Map(Object.entries(init));
  return { getItem: (k) => (m.has(k) ? m.get(k) : null), setItem: (k, v) => m.set(k, String(v)), map: m };
}

// An engine on the fake context; fetchFn answers every file with `answer` (a function of the url).
function engine({ storage = fakeStorage(), answer = () => ({ ok: false, status: 404 }), win } = {}) {
  const timers = { setInterval: () => 1, clearInterval() {} };
  const audio = createAudio({
    win: win === undefined ? { AudioContext: FakeAudioContext } : win,
    storage,
    fetchFn: async (url) => answer(url),
    timers,
    songs: () => ({}),
  });
  return { audio, storage };
}

test('stored settings: muted only for "1", music on unless "0"', () => {
  const cases = [
    [{}, false, true],
    [{ gh2_muted: '1', gh2_music: '0' }, true, false],
    [{ gh2_muted: 'true', gh2_music: 'off' }, false, true],
    [{ gh2_muted: '0', gh2_music: '1' }, false, true],
  ];
  for (const [stored, muted, musicOn] of cases) {
    const { audio } = engine({ storage: fakeStorage(stored) });
    assert.deepEqual([audio.muted, audio.musicOn], [muted, musicOn], JSON.stringify(stored));
    audio.ensure();
    assert.equal(audio.master.gain.value, muted ? 0 : 0.9);
  }
});

test('effects go through the 0.5 effects bus; noise parts play the one-second buffer once', () => {
  const { audio } = engine({ storage: fakeStorage({ gh2_music: '0' }) });
  const ctx = audio.ensure();
  assert.equal(audio.ensure(), ctx, 'created once');
  audio.sfx('boom');
  const noises = ctx.sources.filter((s) => s.kind === 'buffer');
  assert.ok(noises.length >= 2);
  for (const n of noises) {
    assert.equal(n.loop, false, 'a noise part plays its buffer once');
    assert.equal(n.buffer.duration, 1);
  }
  assert.equal(feederOf(noises[0], audio.master).gain.value, 0.5, 'effects go through the effects bus');
});

test('settings are stored and applied with a short time constant', () => {
  const { audio, storage } = engine();
  audio.setMuted(true);
  assert.equal(storage.map.get('gh2_muted'), '1');
  audio.ensure();
  assert.equal(audio.master.gain.value, 0, 'built muted');
  audio.setMuted(false);
  assert.deepEqual(audio.master.gain.events.at(-1), ['target', 0.9, 0, 0.05]);
  audio.setMusicOn(false);
  assert.equal(storage.map.get('gh2_music'), '0');
});

test('muted effects schedule nothing; unknown names are silent; no audio means no context', () => {
  const { audio } = engine({ storage: fakeStorage({ gh2_muted: '1' }) });
  const ctx = audio.ensure();
  audio.sfx('coin');
  audio.note(60);
  assert.equal(ctx.sources.length, 0);
  audio.setMuted(false);
  assert.equal(ctx.sources.length, 0, 'unmuting does not play what was asked while muted');
  audio.sfx('no-such-effect');
  assert.equal(ctx.sources.length, 0);
  const silent = engine({ win: {} }).audio;
  assert.equal(silent.ensure(), undefined);
  silent.sfx('coin');
  silent.startMusic('title');
  silent.playTrack('cloud');
  const refused = engine({ win: { AudioContext: function () { throw new Error('refused'); } } }).audio;
  assert.equal(refused.ensure(), undefined);
});

test('every recipe schedules valid parts: started at or after t, stopped after they start', () => {
  for (const name of Object.keys(EFFECTS)) {
    const ctx = new FakeAudioContext();
    const kit = kitFor(createSynth(ctx, makeNoiseBuffer(ctx)), ctx.destination);
    const t = 5;
    EFFECTS[name](kit, t);
    assert.ok(ctx.sources.length > 0, name);
    for (const s of ctx.sources) {
      assert.ok(s.startAt >= t && s.stopAt > s.startAt, `${name}: ${s.startAt} → ${s.stopAt}`);
    }
  }
});

test('a few recipes as written: coin, pipe and the organ note', () => {
  const { audio } = engine();
  const ctx = audio.ensure();
  ctx.currentTime = 2;
  audio.sfx('coin');
  assert.deepEqual(ctx.sources.map((o) => [o.type, startFreq(o), +(o.startAt - 2).toFixed(3)]),
    [['square', 988, 0.01], ['square', 1319, 0.07]]);
  ctx.sources.length = 0;
  audio.note(69, true);
  const [wrong] = ctx.sources;
  assert.deepEqual([wrong.type, startFreq(wrong), wrong.frequency.events[1]], ['sine', 440, ['exp', 0.92 * 440, 2.01 + 0.32]]);
  ctx.sources.length = 0;
  audio.note(69);
  assert.deepEqual(ctx.sources.filter((o) => o.type !== 'sine' || startFreq(o) !== 5).map((o) => [o.type, startFreq(o)]),
    [['sine', 440], ['sine', 220], ['triangle', 880]]);
});

test('cheep plays the gulp until its clip is decoded, then the clip', async () => {
  const { audio } = engine({ answer: () => ({ ok: true, arrayBuffer: async () => new ArrayBuffer(16) }) });
  const ctx = audio.ensure();
  await flush(); // the clip's bytes arrive
  audio.sfx('cheep'); // starts decoding, plays the fallback now
  const fallback = ctx.sources.filter((s) => s.kind === 'buffer' && s.loop);
  assert.equal(fallback.length, 1, 'the gulp runs its looping noise');
  await flush();
  ctx.sources.length = 0;
  audio.sfx('cheep');
  assert.equal(ctx.sources.length, 1);
  assert.equal(ctx.sources[0].buffer.length, 800, 'the decoded clip');
  assert.equal(ctx.sources[0].outputs[0].gain.value, 1.6);
});
