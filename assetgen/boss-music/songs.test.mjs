// The castle's music as data: the fight repeats itself exactly (so the folded tail closes the loop), the
// outro song lasts over 100 s and leaves its quiet window to the shofar calls (22.2-24.2 s, 26.0-28.0 s),
// the cloud music lasts over a minute, and the death sound fits the 2.7 s before the jingle.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fightSong, bergeleSong, cloudSong, deathSound, BERGELE_QUIET, note } from './songs.mjs';

const seconds = (beats, bpm) => (beats * 60) / bpm;
const end = (song) => Math.max(...song.tracks.flatMap((tr) => tr.notes.map((n) => seconds(n.t + n.d, song.bpm))));

test('note names', () => {
  assert.deepEqual(['C4', 'A4', 'F#5', 'Bb3', 'A1'].map(note), [60, 69, 78, 58, 33]);
});

test('the fight score is one pass played twice, so its loop closes on itself', () => {
  const song = fightSong(), L = song.loopBeats;
  for (const tr of song.tracks) {
    const first = tr.notes.filter((n) => n.t < L).map((n) => [n.t, n.d, n.n, n.v]);
    const second = tr.notes.filter((n) => n.t >= L).map((n) => [n.t - L, n.d, n.n, n.v]);
    assert.deepEqual(second, first);
  }
  assert.ok(song.tracks.some((tr) => tr.channel === 9 && tr.notes.filter((n) => n.t < 4).length >= 4), 'drums in every bar');
});

test('"bergele" runs past 100 s and only a soft pad and harp sound where the shofar calls', () => {
  const song = bergeleSong();
  assert.ok(end(song) >= 100, `ends at ${end(song)}`);
  assert.ok(BERGELE_QUIET.from <= 22.2 && BERGELE_QUIET.to >= 28.0);
  const loudIn = song.tracks.filter((tr) => ![4, 5].includes(tr.channel)).flatMap((tr) => tr.notes)
    .filter((n) => seconds(n.t + n.d, song.bpm) > 22.2 && seconds(n.t, song.bpm) < 28.0);
  assert.deepEqual(loudIn, []);
  const soft = song.tracks.filter((tr) => [4, 5].includes(tr.channel)).flatMap((tr) => tr.notes)
    .filter((n) => seconds(n.t, song.bpm) >= 22.2 && seconds(n.t, song.bpm) < 28.0);
  assert.ok(soft.length > 0 && soft.every((n) => n.v <= 45));
});

test('the cloud music lasts over a minute; the death sound ends by 2.7 s', () => {
  assert.ok(end(cloudSong()) >= 60);
  assert.ok(end(deathSound()) <= 2.75);
});
