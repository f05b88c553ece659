// Tile pictures: variants, the shine of boxes, the switch to real materials once the atlas is there, the
// darkening of deep ground, and the special looks of the boss level.
import test from 'node:test';
import assert from 'node:assert/strict';
import { createCanvas } from '@napi-rs/canvas';
import { installCanvasPage, gridLevel } from '../web/game/render/test-canvas.mjs';

installCanvasPage();
await import('../web/rooms/index.js'); // the room themes
const { drawTiles, tileVariant, tileImg, placeOf, stats } = await import('../web/game/render/tiles.js');
const { dropCaches } = await import('../web/game/render/caches.js');

// An atlas of 24 flat grey cells, each a little lighter than the one before.
const atlas = createCanvas(600, 400);
{ const a = atlas.getContext('2d'); for (let i = 0; i < 24; i++) { const v = 60 + 6 * i; a.fillStyle = `rgb(${v},${v},${v})`; a.fillRect((i % 6) * 100, Math.floor(i / 6) * 100, 100, 100); } }

const ROWS = ['......', '..C...', '..C.#.', '.##.#.', '.##.#.', '.##.#.', '######'];

test('variants: open sides of ground and columns, the level edges closed for ground', () => {
  const L = gridLevel(ROWS);
  const cases = [
    ['#', 1, 3, 1 | 2],      // open top and left
    ['#', 2, 3, 1 | 4],      // open top and right
    ['#', 1, 4, 2],          // left only
    ['#', 1, 6, 0],          // ground above and on both sides
    ['#', 0, 6, 1],          // column 0 is never open to the left
    ['#', 5, 6, 1],          // last column never open to the right
    ['C', 2, 1, 1 | 2 | 4],  // the capital
    ['C', 2, 2, 2 | 4],
  ];
  for (const [code, x, y, want] of cases) assert.equal(tileVariant(L, x, y, code, 0, false), want, `${code} at ${x},${y}`);
});

test("a box's shine frame comes round every 2/3 s", () => {
  const L = gridLevel(ROWS);
  const frames = [0, 1 / 6, 2 / 6, 3 / 6].map((t) => tileVariant(L, 0, 0, '?', t + 0.01, false));
  assert.deepEqual(frames, [0, 1, 2, 3]);
  assert.equal(tileVariant(L, 0, 0, '?', 2 / 3 + 0.05, false), tileVariant(L, 0, 0, '?', 0.05, false));
});

const lumaAt = (img, x, y) => { const d = img.getContext('2d').getImageData(x, y, 1, 1).data; return d[0] + d[1] + d[2]; };

test('ground lying deeper under ground is drawn darker, down to four cells', () => {
  dropCaches();
  const L = gridLevel(['..', ...Array.from({ length: 7 }, () => '##')]);
  const place = placeOf(L);
  const mid = (y) => lumaAt(tileImg(L, place, '#', 0, y, tileVariant(L, 0, y, '#', 0, false), 16, atlas).img, 8, 12);
  const depth = [2, 3, 4, 5, 6].map(mid); // 1, 2, 3, 4 and 5 cells of ground above
  for (let i = 1; i < 4; i++) assert.ok(depth[i] < depth[i - 1], `depth ${i + 1} darker than ${i}`);
  assert.equal(depth[4], depth[3]);
});

test('tiles are painted until the atlas is there and switch to textures on the next frame', () => {
  dropCaches();
  const L = gridLevel(ROWS);
  const c = createCanvas(96, 112).getContext('2d');
  const frame = (pics) => { drawTiles(L, { c, p: 16, camX: 0, camY: 0, vw: 96, vh: 112 }, 0, pics, null, []); return c.getImageData(24, 104, 1, 1).data.join(); };
  const painted = frame({});
  const before = stats.chunksMade;
  const real = frame({ atlas });
  assert.notEqual(real, painted);
  assert.ok(stats.chunksMade > before);
});

test('8-tile materials continue across 8 columns before they repeat: limestone columns and cloud banks', () => {
  // Every cell a left-to-right gradient, so each column of a mirrored 8-tile block has its own shade.
  const ramp = createCanvas(600, 400);
  const a = ramp.getContext('2d');
  for (let i = 0; i < 24; i++) {
    const g = a.createLinearGradient((i % 6) * 100, 0, (i % 6) * 100 + 100, 0);
    g.addColorStop(0, '#202020'); g.addColorStop(1, '#e0e0e0');
    a.fillStyle = g; a.fillRect((i % 6) * 100, Math.floor(i / 6) * 100, 100, 100);
  }
  const cases = [['C', { key: '1-2', theme: 'temple' }], ['S', { key: 'sky', theme: 'fort' }]];
  for (const [code, fields] of cases) {
    dropCaches();
    const L = gridLevel(Array.from({ length: 6 }, () => code.repeat(12)), fields);
    const place = placeOf(L);
    const shade = (x) => lumaAt(tileImg(L, place, code, x, 3, tileVariant(L, x, 3, code, 0, place.sky), 16, ramp).img, 8, 12);
    const row = Array.from({ length: 9 }, (_, x) => shade(x));
    for (let x = 1; x < 4; x++) assert.ok(row[x] > row[x - 1], `${code}: brighter towards the block's middle (${row})`);
    for (let x = 5; x < 8; x++) assert.ok(row[x] < row[x - 1], `${code}: darker in the mirrored half (${row})`);
    assert.notEqual(row[4], row[0], `${code}: no repeat after 4 tiles`);
    assert.equal(row[8], row[0], `${code}: the block repeats after 8`);
  }
});

test('on the boss level bricks and stones are both basalt; in a crate theme stones are crates', () => {
  dropCaches();
  const pix = (L, code) => tileImg(L, placeOf(L), code, 0, 0, 0, 16, atlas).img.getContext('2d').getImageData(0, 0, 16, 16).data.join();
  const boss = gridLevel(ROWS, { key: '1-5', theme: 'temple' });
  assert.equal(pix(boss, 'B'), pix(boss, 'S'));
  dropCaches();
  const street = gridLevel(ROWS, { key: '1-2' });
  assert.notEqual(pix(street, 'B'), pix(street, 'S'));
  dropCaches();
  const workshop = gridLevel(ROWS, { room: 'workshop', theme: 'workshop' });
  assert.equal(pix(workshop, 'S'), pix(workshop, 'U'));
});
