import { test } from 'node:test';
import assert from 'node:assert/strict';
import { PIPE_ROOMS } from './pipe-rooms.js';
import { STREET_ROOMS } from './street.js';
import { HOME_ROOMS } from './home-rooms.js';
import { ROOM_THEMES } from './themes.js';
import { addRoomSongs, MEGA } from './songs.js';
import { LEVELS } from '../levels/world1.js';

const ROOMS = { ...PIPE_ROOMS, ...STREET_ROOMS, ...HOME_ROOMS };

test('every room a level pipe leads to exists, with one entry pipe at column 2 and one exit at w − 5', () => {
  const reached = LEVELS.flatMap((f) => f().pipes.filter((p) => p.to).map((p) => p.to));
  assert.equal(reached.length, 14);
  assert.deepEqual([...reached].sort(), Object.keys(PIPE_ROOMS).sort());
  for (const id of [...reached, ...Object.keys(HOME_ROOMS)]) {
    const b = ROOMS[id].build();
    const ins = b.pipes.filter((p) => p.id === 'in');
    const exits = b.pipes.filter((p) => p.exit);
    assert.deepEqual(ins.map((p) => [p.x, p.y, p.h]), [[2, 10, 2]], id);
    assert.deepEqual(exits.map((p) => [p.x, p.y, p.h]), [[b.w - 5, 10, 2]], id);
    for (const p of [...ins, ...exits]) assert.equal(b.rows[12][p.x] + b.rows[12][p.x + 1], '##', id);
  }
});

test('every room builds at its table width with a theme the theme table holds, named in both languages', () => {
  const widths = {
    toystore: 44, throne: 44, copyroom: 44, tiblo: 40, simcha: 44, twirlan: 42, chomp: 120, sedra: 40, paint: 40,
    swings: 40, dancestage: 40, dips: 52, hgallery: 40, teppofilm: 40, yeshiva415: 55, kitchen: 40, living: 42,
    cellar: 44, roof: 44, toys: 42, clouds: 48, workshop: 42, backyard: 40, dollhouse: 40, treasure: 40, cookiejar: 38,
  };
  assert.deepEqual(Object.keys(ROOMS).sort(), Object.keys(widths).sort());
  for (const [id, r] of Object.entries(ROOMS)) {
    const b = r.build();
    assert.equal(b.w, widths[id], id);
    assert.equal(b.theme, r.theme, id);
    assert.ok(ROOM_THEMES[r.theme], `${id}: theme ${r.theme}`);
    assert.ok(r.en && /[\u05d0-\u05ea]/.test(r.yi) && r.music, id);
  }
  assert.deepEqual(STREET_ROOMS.yeshiva415.build().pipes, []);
});

test('every room theme has each colour group at its size', () => {
  const sizes = { sky: 2, ground: 3, brick: 3, stone: 3, plat: 2, col: 2 };
  for (const [name, t] of Object.entries(ROOM_THEMES)) {
    for (const [k, n] of Object.entries(sizes)) assert.equal(t[k].length, n, `${name}.${k}`);
    assert.match(t.top, /^#/, name);
    assert.match(t.top2, /^#/, name);
  }
});

test('room tunes copy their base tune with fields replaced, and none is made without a base', () => {
  const lead = [[60, 1]];
  const songs = addRoomSongs({ map: { bpm: 118, wave: 'square', vol: 0.09, lead, chords: [] } });
  assert.deepEqual(Object.keys(songs).sort(), ['map', 'mega', 'room_cozy', 'room_mini']);
  assert.deepEqual({ ...songs.room_cozy, lead: null, chords: null },
    { bpm: 104, wave: 'triangle', vol: 0.14, soft: true, lead: null, chords: null });
  assert.equal(songs.room_mini.lead, lead);
  assert.equal(songs.room_mini.oct, 12);
  assert.equal(songs.map.bpm, 118);
});

test('the MEGA tune loops after 30 beats with 28 beats of chords', () => {
  const beats = (list, i) => list.reduce((s, e) => s + e[i], 0);
  assert.equal(MEGA.lead.length, 46);
  assert.equal(beats(MEGA.lead, 1), 30);
  assert.equal(beats(MEGA.chords, 2), 28);
  assert.deepEqual(MEGA.lead.slice(-2), [[62, 2], [0, 1]]);
});
