// The frame order of a level and the rules of the level caches, on real 2D canvases under Node.
import test from 'node:test';
import assert from 'node:assert/strict';
import { createCanvas } from '@napi-rs/canvas';
import { installCanvasPage, gridLevel } from '../web/game/render/test-canvas.mjs';

installCanvasPage({ width: 640, height: 360 });
const canvas = await import('../web/game/core/canvas.js');
const state = await import('../web/game/state.js');
const { IMG } = await import('../web/game/core/pictures.js');
const { renderLevel, levelLayers } = await import('../web/game/render/frame.js');
const { stats } = await import('../web/game/render/tiles.js');
canvas.resize(globalThis);

const ROWS = [
  '..............................', '..............................', '..............................',
  '..............................', '.......B?B.....===............', '..............................',
  '..............................', '.....SS...............oooo....', '....SSSS......................',
  '...SSSSSS.....................', '..............................', '##########...#################',
  '##########...#################', '##########...#################',
];

function playLevel(fields) {
  state.setLV(gridLevel(ROWS, fields));
  state.setP({ x: 40, y: 160, w: 12, h: 16, vx: 0, vy: 0, face: 1, form: 0, mega: 0, onGround: true, inv: 0, star: 0,
    dead: 0, pound: 0, poundT: 0, runT: 0, ch: { id: 'x', scale: 1 } });
  state.setGame(state.newGame());
  state.cam.x = 0; state.cam.y = 32; state.cam.shake = 0;
}

// Logs the frame's layers: the plugged ones by name, the player and the pipe by their pictures.
function spyFrame() {
  const order = [];
  for (const k of ['castleDark', 'lava', 'street', 'bigCoin', 'show', 'ents', 'fx', 'bossWorld', 'front', 'transitions', 'bossOverlay', 'letter']) {
    levelLayers[k] = () => order.push(k);
  }
  const face = createCanvas(10, 20);
  IMG.x_idle = face;
  const ctx = canvas.ctx, draw = ctx.drawImage.bind(ctx), grad = ctx.createLinearGradient.bind(ctx);
  ctx.drawImage = (img, ...a) => { if (img === face) order.push('player'); return draw(img, ...a); };
  ctx.createLinearGradient = (...a) => { const g = grad(...a); const add = g.addColorStop.bind(g);
    g.addColorStop = (s, col) => { if (s === 0.12 && col === '#2a7a2c' && order.at(-1) !== 'pipes') order.push('pipes'); return add(s, col); };
    return g; };
  return { order, done() { delete ctx.drawImage; delete ctx.createLinearGradient; } };
}

test('a frame draws its layers in order, and pipes go over the player during a pipe move', () => {
  const spy = spyFrame();
  try {
    playLevel({ pipes: [{ x: 20, y: 9, w: 2, h: 2, dir: 'up', to: 'toys' }] });
    renderLevel();
    assert.deepEqual(spy.order, ['castleDark', 'lava', 'street', 'ents', 'pipes', 'fx', 'bossWorld', 'player', 'front', 'transitions', 'bossOverlay', 'letter']);
    spy.order.length = 0;
    playLevel({ room: 'toys', theme: 'toys', def: {}, pipes: [{ x: 20, y: 9, w: 2, h: 2, dir: 'up', exit: true }] });
    state.game.pipe = { phase: 'in', t: 0.2 };
    renderLevel();
    assert.deepEqual(spy.order, ['castleDark', 'lava', 'street', 'bigCoin', 'show', 'ents', 'fx', 'bossWorld', 'player', 'pipes', 'front', 'transitions', 'bossOverlay', 'letter']);
    spy.order.length = 0;
    playLevel({ room: 'swings', theme: 'dancestage', def: { swings: true } }); // the coin lies over this show
    renderLevel();
    assert.deepEqual(spy.order.slice(3, 5), ['show', 'bigCoin']);
  } finally {
    spy.done();
    for (const k of Object.keys(levelLayers)) levelLayers[k] = null;
  }
});

test('static tiles are made once per load and view; a frame alone redraws nothing static', () => {
  playLevel({});
  renderLevel();
  const made = { ...stats };
  state.LV.t = 1.3; // boxes shine and coins turn; neither touches the static layer
  renderLevel();
  renderLevel();
  assert.equal(stats.chunksMade, made.chunksMade);
  const shineFrames = stats.tilesMade;

  state.LV.g[4][7] = '.'; // a brick broken in play: only its chunk is redrawn
  renderLevel();
  assert.equal(stats.chunksMade, made.chunksMade + 1);
  assert.equal(stats.tilesMade, shineFrames);

  state.setLV({ ...state.LV, g: state.LV.g.map((r) => r.slice()) }); // a level load
  renderLevel();
  assert.ok(stats.tilesMade > made.tilesMade, 'a new level record empties the tile pictures');

  const afterLoad = { ...stats };
  globalThis.innerHeight = 720; canvas.resize(globalThis); // a resize changes the scale
  renderLevel();
  assert.ok(stats.tilesMade > afterLoad.tilesMade, 'a resize empties the tile pictures');
});
