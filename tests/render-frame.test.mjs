// The frame order of a level and the rules of the level caches, on real 2D canvases under Node.
import test from 'node:test';
import assert from 'node:assert/strict';
import { installCanvasPage, gridLevel } from '../web/game/render/test-canvas.mjs';

installCanvasPage({ width: 640, height: 360 });
const canvas = await import('../web/game/core/canvas.js');
const state = await import('../web/game/state.js');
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
    dead: 0, pound: 0, poundT: 0, ch: { id: 'x' } });
  state.setGame(state.newGame());
  state.cam.x = 0; state.cam.y = 32; state.cam.shake = 0;
}

test('a frame draws its layers in order, and pipes go over the player during a pipe move', () => {
  const order = [];
  for (const k of ['castleDark', 'decor', 'room', 'ents', 'pipes', 'fx', 'bossWorld', 'transitions', 'bossOverlay']) {
    levelLayers[k] = () => order.push(k);
  }
  levelLayers.playerLook = () => { order.push('player'); return { img: null, h: 16 }; };
  try {
    playLevel({});
    renderLevel();
    assert.deepEqual(order, ['castleDark', 'decor', 'ents', 'pipes', 'fx', 'bossWorld', 'player', 'transitions', 'bossOverlay']);
    order.length = 0;
    playLevel({ room: 'toys', theme: 'toys', def: {} });
    state.game.pipe = { phase: 'in', t: 0.2 };
    renderLevel();
    assert.deepEqual(order, ['castleDark', 'decor', 'room', 'ents', 'fx', 'bossWorld', 'player', 'pipes', 'transitions', 'bossOverlay']);
  } finally {
    for (const k of Object.keys(levelLayers)) levelLayers[k] = k === 'roomAfter' ? false : null;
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
