// Backdrops and atmosphere: the street strip's travel, the sky level's day and night, the choice while a
// photo loads, and the motes of a room change.
import test from 'node:test';
import assert from 'node:assert/strict';
import { createCanvas } from '@napi-rs/canvas';
import { installCanvasPage, gridLevel } from '../web/game/render/test-canvas.mjs';

installCanvasPage();
const { stripPlace, drawBG, REAL_BG } = await import('../web/game/render/backdrops.js');
const { LAYER_W } = await import('../web/game/render/painted-layers.js');
const { sunAt, skyLight, CYCLE } = await import('../web/game/render/day-night-sky.js');
const { stepMotes, moteKind } = await import('../web/game/render/atmosphere.js');
const { realLayer } = await import('../web/game/core/pictures.js');

const ROWS = Array.from({ length: 14 }, (_, y) => (y >= 12 ? '#' : '.').repeat(200));

test('the street strip shows its left end at the first column and its right end at the last camera place', () => {
  const L = gridLevel(ROWS, { key: '1-1' });
  const img = { width: 7124, height: 1280 };
  const vw = 341, vh = 192;
  const first = stripPlace(img, REAL_BG['1-1'], L, { x: 0, y: 32 }, vw, vh);
  const last = stripPlace(img, REAL_BG['1-1'], L, { x: 16 * L.w - vw, y: 32 }, vw, vh);
  assert.ok(Math.abs(first.x) < 1e-9);
  assert.ok(Math.abs(last.x + last.w - vw) < 1e-9);
  // The picture's ground line sits on the level's ground line (the top of row 12 on screen, plus one).
  assert.ok(Math.abs(first.y + first.h * REAL_BG['1-1'].groundAt - (192 - 32 + 1)) < 1e-9);
});

test('the sky level runs a whole day and night every 45 s, starting a little after sunrise', () => {
  const start = sunAt(0);
  assert.ok(Math.abs(start.p - 0.06) < 1e-12);
  assert.ok(start.e > 0 && start.e < 0.2, 'low sun at the start');
  assert.ok(Math.abs(sunAt(CYCLE).e - start.e) < 1e-9);
  const noon = sunAt((0.29 - 0.06) * CYCLE), midnight = sunAt((0.79 - 0.06) * CYCLE);
  assert.ok(noon.e > 0.99 && midnight.e < -0.99);
  assert.deepEqual(skyLight(noon.e), { night: 0, warm: 0 });
  assert.equal(skyLight(midnight.e).night, 1);
  assert.ok(skyLight(0.05).warm > 0.89, 'sunset is warm');
});

test('a street level shows painted layers until its photo has loaded, then the photo', () => {
  const L = gridLevel(ROWS, { key: '1-2', theme: 'hills' });
  const c = createCanvas(341, 192).getContext('2d');
  const drawn = [];
  const draw = c.drawImage.bind(c);
  c.drawImage = (img, ...a) => { drawn.push(img); draw(img, ...a); };
  const cam = { x: 0, y: 32 };
  drawBG(c, L, cam, 0, 341, 192, 1);
  assert.ok(drawn.length >= 3 && drawn.every((img) => img.width === LAYER_W), 'painted layers while the photo loads');
  const photo = realLayer(REAL_BG['1-2'].street);
  photo.src = createCanvas(5600, 1008).toBuffer('image/png');
  drawn.length = 0;
  drawBG(c, L, cam, 0, 341, 192, 1);
  const strip = stripPlace(photo, REAL_BG['1-2'], L, cam, 341, 192);
  assert.ok(drawn.length > 0 && drawn.every((img) => img.height === Math.ceil(strip.h)), 'only slices of the photo');
});

test('moving from a snowy room to a dusty one replaces every mote at once', () => {
  assert.equal(moteKind({ room: 'roof' }), 'snow');
  assert.equal(moteKind({ room: 'kitchen' }), 'dust');
  assert.equal(moteKind({ key: '1-5', theme: 'temple' }), 'dust');
  const cam = { x: 0, y: 0 };
  const snow = stepMotes('snow', cam, 0, 0, 320, 192);
  assert.equal(snow.length, 70);
  const before = [...snow];
  const dust = stepMotes('dust', cam, 16, 0, 320, 192);
  assert.equal(dust.length, 26);
  assert.ok(dust.every((m) => !before.includes(m)));
});
