// The picture gallery through its steps: the pictures leave the screen in order and hang in three full rows
// of eight, each landing with its note; at the end the coin shows and a 1-up rises once; a visit that leaves
// early and comes back starts with an empty wall.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { sounds } from './actor-fixture.mjs';
import { setLV, setENTS, ENTS } from '../web/game/state.js';

globalThis.Image = class { set src(p) { this.complete = true; this.width = 360; this.height = 300; this.naturalWidth = 360; } addEventListener() {} };
const notes = [];
globalThis.GHAudio.note = (m) => notes.push(m);
const { galleryState, galleryStep, slotCentre } = await import('../web/game/setpieces/gallery.js');

const CONF = { x: 5, h: 84, wallX: 10, cols: 8, slotW: 50, slotH: 32, gapY: 3, rowTop: 134, wait: 1.6, every: 1.15, flyT: 1.1 };
const room = () => { setLV({ w: 40, h: 14, room: 'hgallery', def: { gallery: CONF }, pipes: [{ x: 35, y: 10, w: 2, exit: true }] }); setENTS([]); };

test('twenty-four pictures hang in order in three rows of eight, then the coin and one 1-up', () => {
  room();
  sounds.length = 0; notes.length = 0;
  const s = galleryState();
  for (let i = 0; i < 60 * 40; i++) galleryStep(1 / 60, s);
  assert.deepEqual(s.hung, [...Array(24).keys()]);
  assert.equal(notes.length, 24);
  assert.deepEqual(notes.slice(0, 13), [67, 71, 74, 72, 71, 69, 67, 69, 71, 72, 74, 76, 67]);
  assert.ok(s.done && s.oneup);
  assert.equal(ENTS.filter((e) => e.item === '1up').length, 1);
  assert.equal(sounds.filter((n) => n === 'whoosh').length, 24);
  const rows = new Set([...Array(24).keys()].map((i) => slotCentre(CONF, i).y));
  assert.equal(rows.size, 3);
  assert.equal(slotCentre(CONF, 7).x, 10 * 16 + 7 * 50 + 25);
});

test('a fresh visit starts with an empty wall', () => {
  const s = galleryState();
  assert.deepEqual([s.hung, s.fly, s.made], [[], [], 0]);
});
