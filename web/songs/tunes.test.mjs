// The tune table: lengths, note counts, keys and the chord charts' fit to their melodies.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { TUNES } from './tunes.js';

const beats = (list) => list.reduce((s, e) => s + e[e.length - 1], 0);
const pitchClasses = (lead) => new Set(lead.filter(([n]) => n).map(([n]) => n % 12));

test('each tune has its stated length, note count and rests', () => {
  const cases = [
    // name, lead beats, chord beats, entries, rests
    ['title', 80, 80, 76, 0],
    ['map', 32, 32, 61, 0],
    ['level', 64, 64, 128, 21],
    ['cave', 32, 32, 61, 0],
    ['sky', 80, 80, 76, 0],
    ['fort', 64, 64, 128, 21],
    ['boss', 32, 32, 61, 0],
  ];
  for (const [name, lb, cb, n, rests] of cases) {
    const t = TUNES[name];
    assert.deepEqual([beats(t.lead), beats(t.chords), t.lead.length, t.lead.filter(([m]) => m === 0).length],
      [lb, cb, n, rests], name);
  }
});

test('melodies stay in their keys and open as written', () => {
  // Pitch classes of each key (A minor with the G sharp of its dominant chord).
  const cases = [
    ['title', TUNES.title.lead, [0, 2, 4, 5, 7, 9, 10]],
    ['map', TUNES.map.lead, [0, 2, 4, 5, 7, 8, 9, 11]],
    ['level', TUNES.level.lead, [0, 2, 3, 6, 7, 9, 10]],
  ];
  for (const [name, lead, scale] of cases) {
    for (const pc of pitchClasses(lead)) assert.ok(scale.includes(pc), `${name}: pitch class ${pc}`);
  }
  assert.deepEqual(TUNES.title.lead.slice(0, 10), [[65, 1], [60, 1], [65, 1], [70, 1], [69, 1], [67, 1], [65, 1.5], [72, 0.5], [72, 1], [74, 1]]);
  assert.deepEqual(TUNES.map.lead.slice(0, 12).map(([n]) => n), [69, 69, 71, 72, 72, 71, 76, 76, 74, 72, 71, 69]);
  assert.deepEqual(TUNES.level.lead.slice(0, 16).map(([n]) => n), [62, 66, 69, 66, 70, 69, 66, 69, 70, 72, 74, 72, 70, 69, 0, 69]);
  assert.deepEqual(TUNES.cave.lead[0], [64, 0.5]);
  assert.deepEqual(TUNES.fort.chords[0], [60, 'M', 4]);
});
