// Drawing the entities, effect particles, floating texts and the room's big coin: which picture each kind
// is drawn with, its size and mirroring, the view rule and the ageing of particles, on a real 2D canvas
// under Node; and a level in headless Chromium with foes, items, a checkpoint and a sign in view (the
// screenshots land in <build>/shots/ents-*.png for a person to look at).
import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { createCanvas } from '@napi-rs/canvas';
import { installCanvasPage, gridLevel } from '../web/game/render/test-canvas.mjs';

installCanvasPage({ width: 640, height: 360 });
const canvas = await import('../web/game/core/canvas.js');
const state = await import('../web/game/state.js');
const { IMG, SPR } = await import('../web/game/core/pictures.js');
const { drawEntities, drawFx, drawBigCoin, plugEntityDrawing } = await import('../web/game/render/entities.js');
const { levelLayers } = await import('../web/game/render/frame.js');
const { painted } = await import('../web/game/render/sprite-pictures.js');
const { puff, sparkle, coinPop, debris, flipFx, pop, updateFX } = await import('../web/game/actors/fx.js');
canvas.resize(globalThis);

// Pictures of known shapes standing in for the loaded ones.
const PICS = {};
for (const [k, w, h] of [['soldier1', 40, 60], ['soldier2', 40, 60], ['soldierFlat', 40, 20], ['shieldImg', 30, 30],
  ['jug', 30, 40], ['megajar', 30, 40], ['minijar', 30, 40], ['dreidel', 30, 40], ['donut', 40, 30], ['lamp', 40, 30],
  ['gelt', 30, 30], ['toilet1', 30, 40], ['toilet2', 30, 40], ['toiletFly1', 50, 40], ['toiletFly2', 50, 40],
  ['toiletFlat', 40, 20], ['toiletLid', 40, 10]]) {
  PICS[k] = IMG[k] = createCanvas(w, h);
  const g = PICS[k].getContext('2d');
  g.fillStyle = '#c04020'; g.fillRect(0, 0, w, h);
}
SPR.blue1 = createCanvas(40, 60); SPR.blue2 = createCanvas(40, 60);
SPR.goldJug = IMG.megajar; SPR.blueJug = IMG.minijar;
const nameOf = (img) => Object.keys(PICS).find((k) => PICS[k] === img) || (img === SPR.blue1 ? 'blue1' : img === SPR.blue2 ? 'blue2' : 'other');

// Records each picture drawn: its name, drawn height and width in world units, mirrored, left and bottom.
function spy(c) {
  const calls = [];
  const draw = c.drawImage.bind(c);
  c.drawImage = (img, x, y, w, h) => {
    const m = c.getTransform();
    const p0 = m.transformPoint({ x, y }), p1 = m.transformPoint({ x: x + w, y: y + h });
    calls.push({ pic: nameOf(img), w: +Math.abs(p1.x - p0.x).toFixed(2), h: +Math.abs(p1.y - p0.y).toFixed(2),
      mirrored: m.a < 0, flipped: m.d < 0, left: Math.min(p0.x, p1.x), bottom: Math.max(p0.y, p1.y) });
    return draw(img, x, y, w, h);
  };
  return calls;
}
const world = () => { const c = createCanvas(640, 360).getContext('2d'); return { c, calls: spy(c) }; };

function level(fields = {}) {
  state.setLV(gridLevel(Array(14).fill('.'.repeat(60)), { t: 0, ...fields }));
  state.setP({ x: 10, y: 150, w: 12, h: 16, ch: { id: 'mommy' } });
  state.setENTS([]); state.setFX([]); state.setPOPS([]);
  state.cam.x = 0; state.cam.y = 0;
}
const ent = (kind, fields) => ({ kind, x: 100, y: 100, w: 14, h: 18, vx: 0, vy: 0, active: true, ...fields });

test('each kind is drawn with its picture, height and mirroring', () => {
  level();
  const cases = [
    // [entity, picture, drawn height, mirrored]
    [ent('soldier', { vx: -30, anim: 0 }), 'soldier1', 24, false],
    [ent('soldier', { vx: 30, anim: 1 / 6 }), 'soldier2', 24, true], // the second step, mid-bob
    [ent('hoplite', { h: 22, vx: -28, anim: 0 }), 'blue1', 28, false],
    [ent('flyer', { h: 22, vx: 20, anim: 1 / 6 }), 'blue2', 28, true],
    [ent('flat', { t: 0.6 }), 'soldierFlat', 12, false],
    [ent('shield', { h: 13, t: 7, grace: 0 }), 'shieldImg', 15, false],
    [ent('item', { item: 'grow', w: 14, h: 14, emerge: 0, ey: 86 }), 'jug', 17, false],
    [ent('item', { item: 'mini', w: 14, h: 14, emerge: 0, ey: 86 }), 'minijar', 9, false],
    [ent('item', { item: 'star', w: 14, h: 14, emerge: 0, ey: 86 }), 'dreidel', 17, false],
    [ent('item', { item: '1up', w: 14, h: 14, emerge: 0, ey: 86 }), 'donut', 13, false],
    [ent('item', { item: 'fire', w: 14, h: 14, emerge: 0, ey: 86 }), 'lamp', 17, false],
  ];
  for (const [e, pic, h, mirrored] of cases) {
    const { c, calls } = world();
    drawEntities(c, [e]);
    const body = calls.find((d) => d.pic === pic);
    assert.ok(body, `${e.kind} ${e.item || ''} draws ${pic}; drew ${calls.map((d) => d.pic)}`);
    assert.equal(body.h, h, `${pic} height`);
    assert.equal(body.mirrored, mirrored, `${pic} mirroring`);
  }
  // the hoplite carries a shield disc of radius 6.5 behind it: on its right while it walks left
  const { c, calls } = world();
  drawEntities(c, [ent('hoplite', { h: 22, vx: -28, anim: 0 })]);
  const disc = calls.find((d) => d.pic === 'shieldImg');
  assert.equal(disc.h, 13);
  assert.equal(disc.left + disc.w / 2, 107 + 6);
});

test('soldiers stand on their box bottom plus one; the golden jar pulses around 23', () => {
  level();
  let { c, calls } = world();
  drawEntities(c, [ent('soldier', { vx: -30, anim: 0 })]);
  assert.equal(calls[0].bottom, 119);
  ({ c, calls } = world());
  const sizes = [0, 0.13, 0.26].map((t) => {
    state.LV.t = t;
    calls.length = 0;
    drawEntities(c, [ent('item', { item: 'mega', w: 14, h: 14, emerge: 0, ey: 86 })]);
    return calls.find((d) => d.pic === 'megajar').h;
  });
  assert.equal(sizes[0], 23);
  assert.ok(sizes.some((h) => h > 23) && sizes.every((h) => h <= 23 * 1.06 + 1e-9), `pulse ${sizes}`);
});

test('the father\'s joke draws toilets at their own heights, and soldiers when a toilet picture is missing', () => {
  level();
  state.P.ch = { id: 'ruver' };
  IMG.toilet1 = Object.assign(createCanvas(30, 40), { naturalWidth: 30 }); // ready() asks for a loaded picture
  PICS.toilet1 = IMG.toilet1;
  try {
    for (const [e, pic, h] of [
      [ent('soldier', { vx: -30, anim: 0, onGround: true }), 'toilet1', 29],
      [ent('flyer', { h: 22, vx: -20, anim: 0 }), 'toiletFly1', 32],
      [ent('flat', { t: 0.6 }), 'toiletFlat', 11],
      [ent('shield', { h: 13, t: 7 }), 'toiletLid', 6.5],
    ]) {
      const { c, calls } = world();
      drawEntities(c, [e]);
      assert.deepEqual(calls.map((d) => [d.pic, d.h]), [[pic, h]], e.kind);
    }
    delete IMG.toiletFly1;
    const { c, calls } = world();
    drawEntities(c, [ent('flyer', { h: 22, vx: -20, anim: 0 })]);
    assert.equal(calls[0].pic, 'blue1');
  } finally {
    IMG.toilet1 = PICS.toilet1 = createCanvas(30, 40);
    IMG.toiletFly1 = PICS.toiletFly1;
  }
});

test('only entities within 64 of the view are drawn; removed ones never', () => {
  level();
  state.cam.x = 200;
  const { c, calls } = world();
  const at = (x, more) => ent('soldier', { x, vx: -30, anim: 0, ...more });
  drawEntities(c, [at(200 - 64 - 14 - 1), at(200 - 64 - 14 + 1), at(200 + canvas.VW + 63), at(200 + canvas.VW + 65),
    at(300, { active: false })]);
  assert.deepEqual(calls.map((d) => Math.round(d.left + d.w / 2 - 7)), [200 - 64 - 14 + 1, Math.round(200 + canvas.VW + 63)]);
});

test('a rising item shows only above its box', () => {
  level();
  const { c } = world();
  c.fillStyle = '#000'; c.fillRect(0, 0, 640, 360);
  const boxTop = 96;
  drawEntities(c, [ent('item', { item: 'grow', x: 97, y: boxTop - 7, w: 14, h: 14, emerge: 0.27, ey: boxTop - 14 })]);
  const lit = (y) => Array.from(c.getImageData(90, y, 30, 1).data).some((v, i) => i % 4 !== 3 && v > 0);
  assert.ok(lit(boxTop - 4), 'above the box');
  assert.ok(!lit(boxTop + 2), 'inside the box');
});

test('missing pictures fall back to painted ones, the jars to the recoloured jug', () => {
  level();
  const keep = { soldier1: IMG.soldier1, megajar: IMG.megajar, minijar: IMG.minijar, shieldImg: IMG.shieldImg };
  try {
    for (const k of Object.keys(keep)) delete IMG[k];
    SPR.goldJug = IMG.jug; // what boot makes when the golden jar failed
    const { c, calls } = world();
    drawEntities(c, [ent('soldier', { vx: -30, anim: 0 }), ent('item', { item: 'mega', w: 14, h: 14, emerge: 0, ey: 86 }),
      ent('shield', { h: 13, t: 7 })]);
    assert.deepEqual(calls.map((d) => d.pic), ['other', 'jug', 'other']);
    assert.equal(painted('soldier1'), painted('soldier1'), 'painted once');
    assert.ok(painted('soldier1').width > 1 && painted('shieldImg').width > 1);
  } finally {
    Object.assign(IMG, keep);
    SPR.goldJug = IMG.megajar;
  }
});

test("lifts take the sky level's night and warm weights inside their own outline", async () => {
  const { drawLift } = await import('../web/game/render/props.js');
  const c = createCanvas(80, 40).getContext('2d');
  const pixel = (x, y) => [...c.getImageData(x, y, 1, 1).data.slice(0, 3)];
  const lift = { x: 10, y: 10, w: 48, h: 8 };
  const shades = {};
  for (const cloudy of [true, false]) {
    for (const [name, light] of [['day', null], ['night', { night: 1, warm: 0 }], ['warm', { night: 0, warm: 1 }]]) {
      c.fillStyle = '#4080c0'; c.fillRect(0, 0, 80, 40);
      drawLift(c, lift, cloudy, light);
      shades[`${cloudy ? 'cloud' : 'wood'} ${name}`] = { on: pixel(30, 14), off: pixel(30, 24) };
    }
  }
  for (const kind of ['cloud', 'wood']) {
    const [day, night, warm] = ['day', 'night', 'warm'].map((n) => shades[`${kind} ${n}`]);
    assert.ok(night.on[0] < day.on[0] && night.on[2] < day.on[2], `${kind}: darker at night`);
    assert.ok(warm.on[0] - warm.on[2] > day.on[0] - day.on[2], `${kind}: warmer at sunset`);
    assert.deepEqual([night.off, warm.off], [day.off, day.off], `${kind}: the sky around it untouched`);
  }
});

test('lifts, checkpoints, signs and fireballs paint inside their boxes', () => {
  level();
  const { c } = world();
  const painted = (e) => {
    c.clearRect(0, 0, 640, 360);
    drawEntities(c, [e]);
    const d = c.getImageData(0, 0, 640, 360).data;
    let n = 0, x0 = 1e9, x1 = -1, y0 = 1e9, y1 = -1;
    for (let i = 3; i < d.length; i += 4) {
      if (d[i] < 40) continue;
      const x = ((i - 3) / 4) % 640, y = Math.floor((i - 3) / 4 / 640);
      n++; x0 = Math.min(x0, x); x1 = Math.max(x1, x); y0 = Math.min(y0, y); y1 = Math.max(y1, y);
    }
    return { n, x0, x1, y0, y1 };
  };
  const lift = painted(ent('lift', { x: 100, y: 100, w: 48, h: 8 }));
  assert.ok(lift.n > 200 && lift.x0 >= 99 && lift.x1 <= 148 && lift.y0 >= 97 && lift.y1 <= 108, JSON.stringify(lift));
  const sign = painted(ent('sign', { w: 16, h: 16 }));
  assert.ok(sign.n > 100 && sign.y0 >= 99 && sign.y1 <= 116, JSON.stringify(sign));
  const flag = painted(ent('check', { w: 12, h: 32, taken: false }));
  const banner = painted(ent('check', { w: 12, h: 32, taken: true }));
  assert.ok(banner.n > flag.n, 'the banner is bigger than the pennant');
  const ball = painted(ent('fireball', { w: 8, h: 8 }));
  assert.ok(ball.n > 40 && ball.x0 >= 98 && ball.x1 <= 110, JSON.stringify(ball));
});

test('particles and floating texts draw while they live and age out', () => {
  level();
  puff(50, 50, 3); sparkle(60, 60, 4); coinPop(5, 5); debris(7, 7); debris(8, 7, true); pop('1UP', 80, 80);
  flipFx(ent('soldier', { x: 90, y: 40 }), 'soldier', 1);
  const { c, calls } = world();
  const fills = [];
  const fill = c.fillRect.bind(c);
  c.fillRect = (...a) => { fills.push(c.fillStyle); return fill(...a); };
  const texts = [];
  const text = c.fillText.bind(c);
  c.fillText = (s, ...a) => { texts.push([s, c.fillStyle]); return text(s, ...a); };
  drawFx(c);
  assert.deepEqual(texts, [['1UP', '#5dff6a']]);
  assert.ok(calls.some((d) => d.pic === 'gelt' && d.h === 12), 'the coin pops with the gelt picture');
  const flip = calls.find((d) => d.pic === 'soldier1');
  assert.ok(flip && flip.flipped && flip.h === 24, 'the defeated soldier falls upside down');
  assert.ok(fills.includes('#fff6b0') && fills.includes('#3fae4a'), 'sparkles and green pipe debris');
  for (let i = 0; i < 90; i++) updateFX(1 / 60);
  assert.equal(state.POPS.length, 0);
  assert.ok(state.FX.every((f) => f.type === 'debris' || f.type === 'flip'));
  for (let i = 0; i < 60; i++) updateFX(1 / 60);
  calls.length = 0; fills.length = 0; texts.length = 0;
  drawFx(c);
  assert.deepEqual([state.FX.length, calls.length, fills.length, texts.length], [0, 0, 0, 0]);
});

test('the room\'s big coin is drawn only while it shows, and the layers plug into the frame', () => {
  level({ room: 'toystore', bigCoin: { id: 'toystore', x: 200, y: 118.4, shown: false, t: 0 } });
  const { c } = world();
  const paints = () => { c.clearRect(0, 0, 640, 360); drawBigCoin(c); return c.getImageData(180, 100, 40, 40).data.some((v) => v > 0); };
  assert.ok(!paints());
  state.LV.bigCoin.shown = true;
  assert.ok(paints());
  plugEntityDrawing();
  assert.deepEqual([levelLayers.ents, levelLayers.fx, levelLayers.bigCoin], [drawEntities, drawFx, drawBigCoin]);
  Object.assign(levelLayers, { ents: null, fx: null, bigCoin: null });
});

const SHOTS = path.resolve(process.env.GH_BUILD || 'build', 'shots');

test('a level in Chromium shows its foes, items, checkpoint and sign', { timeout: 90000 }, async () => {
  const { serveTree } = await import('./lib/static-server.mjs');
  const { launchBrowser, openPage } = await import('./lib/browser.mjs');
  const server = await serveTree();
  const browser = await launchBrowser();
  try {
    const { page, errors } = await openPage(browser, server.url, { width: 960, height: 540 });
    await page.waitForFunction(() => window.GH && GH.scene !== 'loading', null, { timeout: 15000 });
    await page.evaluate(() => GH.go('intro', { slot: 0 }));
    await page.waitForFunction(() => GH.scene === 'level', null, { timeout: 10000 });
    fs.mkdirSync(SHOTS, { recursive: true });
    const frames = (n) => page.evaluate((k) => new Promise((done) => {
      const next = () => (k-- > 0 ? requestAnimationFrame(next) : done());
      next();
    }), n);
    // Street start: the sign, a risen jug over its box, one foe of every kind and a fireball meeting a soldier.
    const drawn = await page.evaluate(() => {
      const { P, ENTS, game } = GH;
      P.x = 16 * 6; P.vx = 0;
      P.ch = GH.CHARS.find((ch) => ch.id !== 'ruver');
      const foe = (kind, col, more) => ENTS.push({ kind, x: 16 * col + 1, y: 192 - more.h, w: 14, vx: -30, vy: 0,
        active: true, awake: true, anim: 0, onGround: true, ...more });
      foe('hoplite', 10, { h: 22 });
      foe('shield', 13, { h: 13, vx: 0, t: 7, grace: 0 });
      foe('flat', 17, { h: 18, vx: 0, t: 99 });
      foe('flyer', 18, { h: 22, y: 120, baseY: 120, x0: 16 * 18, vx: 20 });
      foe('soldier', 20, { h: 18, vx: 0 });
      ENTS.push({ kind: 'fireball', x: 16 * 20 - 30, y: 178, w: 8, h: 8, vx: 230, vy: 60, life: 2, n: 0, active: true, awake: true });
      ENTS.push({ kind: 'item', item: 'grow', x: 16 * 8 + 1, y: 128 - 14, w: 14, h: 14, vx: 0, vy: 0, emerge: 0, ey: 128 - 14, active: true, awake: true });
      ENTS.push({ kind: 'item', item: 'mega', x: 16 * 11 + 1, y: 128 - 7, w: 14, h: 14, vx: 0, vy: 0, emerge: 0.27, ey: 128 - 14, active: true, awake: true });
      ENTS.push({ kind: 'check', x: 16 * 7, y: 192 - 32, w: 12, h: 32, taken: false, active: true, awake: true });
      game.frozen = 0;
      return ENTS.length;
    });
    assert.ok(drawn > 8);
    await frames(4);
    await page.evaluate(() => { GH.game.frozen = 99; });
    await frames(2);
    await page.screenshot({ path: path.join(SHOTS, 'ents-street.png') });
    // The taken checkpoint's banner, the other items, a lift and the joke's toilets.
    await page.evaluate(() => {
      const { ENTS } = GH;
      for (const e of ENTS) if (e.kind === 'check') e.taken = true;
      const item = (it, col) => ENTS.push({ kind: 'item', item: it, x: 16 * col + 1, y: 192 - 14, w: 14, h: 14, vx: 0, vy: 0, emerge: 0, ey: 0, active: true, awake: true });
      item('star', 13); item('1up', 14); item('mini', 16); item('fire', 18);
      ENTS.push({ kind: 'lift', x: 16 * 20, y: 110, w: 48, h: 8, x0: 16 * 20, y0: 110, dx: 0, dy: 0, t: 0, active: true, awake: true });
    });
    await frames(2);
    await page.screenshot({ path: path.join(SHOTS, 'ents-items.png') });
    const toilets = await page.evaluate(() => {
      GH.P.ch = GH.CHARS.find((ch) => ch.id === 'ruver') || GH.P.ch;
      return GH.P.ch.id;
    });
    await frames(2);
    await page.screenshot({ path: path.join(SHOTS, `ents-${toilets}.png`) });
    assert.deepEqual(errors.filter((e) => !/^404 /.test(e)), []);
  } finally {
    await browser.close();
    await server.close();
  }
});
