// A page entry for the drawing benchmark and the level screenshots: the game's level runtime, actors and
// drawing without its menus. `GHR.play(idx)` loads a level and carries the player across it at the top run
// speed, one step and one drawing a frame, returning the frames' costs in milliseconds. Levels are loaded
// and read through the debug handle `GH`, as the game's own page offers them.
import { resize } from '../web/game/core/canvas.js';
import { loadAll, bootPictureList, makeBootSprites } from '../web/game/core/pictures.js';
import { CHARS, charPictures } from '../web/game/actors/chars.js';
import { plugActors } from '../web/game/actors/plugs.js';
import { levelStep, buildRoom, jumpCamera } from '../web/game/world/index.js';
import { renderLevel } from '../web/game/render/frame.js';
import { plugEntityDrawing } from '../web/game/render/entities.js';
import { plugBoss } from '../web/game/actors/boss-plug.js';
import { plugCastleStage } from '../web/game/render/castle-stage.js';
import * as S from '../web/game/state.js';
import { MOVE } from '../web/game/actors/player-consts.js';
import { GH, publishDebugHandle } from '../web/game/core/debug.js';

plugActors();
plugEntityDrawing();
plugBoss();
plugCastleStage();
publishDebugHandle();
resize();

const ready = new Promise((done) => loadAll(bootPictureList(CHARS.map((c) => charPictures(c.id, globalThis.GH_FACES_VERSION))), () => { makeBootSprites(); done(); }));

// Places the player at world x, or at the nearest column on from it with ground to stand on (and no
// spikes), standing on its first surface.
function placeAt(x) {
  const L = GH.LV, P = GH.P;
  const surface = (col) => {
    if (col < 0 || col >= L.w || L.g.some((row) => row[col] === '^')) return -1;
    for (let row = 2; row < L.h; row++) if ('#BSU?M=CKJ'.includes(GH.tile(col, row))) return row;
    return -1;
  };
  let col = Math.floor((x + 6) / 16);
  for (let k = 0; k < L.w && surface(col) < 0; k++) col = (col + 1) % L.w;
  P.x = 16 * col + 2; P.vx = 0; P.vy = 0; P.inv = 0; P.dead = 0;
  P.y = 16 * surface(col) - P.h - 1;
}

globalThis.GHR = {
  ready,
  // Runs level idx while the player is carried from its start to its end at the top run speed (or for
  // `frames` frames when given).
  async play(idx, frames) {
    await ready;
    GH.loadLevel(idx, false);
    const costs = [];
    const step = MOVE.run / 60, end = 16 * S.LV.w - 40;
    const n = frames || Math.ceil(end / step);
    for (let i = 0; i < n; i++) {
      placeAt(Math.min(end, 8 + i * step));
      const t0 = performance.now();
      levelStep(1 / 60);
      renderLevel();
      costs.push(performance.now() - t0);
      if (S.game.state !== 'play') S.game.state = 'play';
      await new Promise(requestAnimationFrame);
    }
    return costs;
  },
  // Runs the castle's fight: the player walks into the arena, the cinematic and the rise pass unmeasured,
  // then `frames` frames of the fight are measured with a bolt and a sky split every half second.
  async fight(frames = 600) {
    await ready;
    const idx = GH_LEVELS.length - 1;
    GH.loadLevel(idx, false);
    const a = S.LV.arena, costs = [];
    placeAt(16 * a.x0 + 20);
    const boss = S.ENTS.find((e) => e.kind === 'boss');
    for (let i = 0; i < 900 && !['walk', 'throw', 'call', 'jump'].includes(boss.state); i++) levelStep(1 / 60);
    for (let i = 0; i < frames; i++) {
      placeAt(16 * a.x0 + 40 + (i % 240));
      S.P.inv = 1;
      if (i % 30 === 0) { GH.testBolt(boss.x - 30); GH.testSky(100 + (i % 200)); }
      const t0 = performance.now();
      levelStep(1 / 60);
      renderLevel();
      costs.push(performance.now() - t0);
      if (S.game.state !== 'play') S.game.state = 'play';
      await new Promise(requestAnimationFrame);
    }
    return costs;
  },
  // Shows room `id` (entered from level 0) with the player a few columns in, after `settle` frames.
  async room(id, settle = 40) {
    await ready;
    GH.loadLevel(0, false);
    S.setLV(buildRoom(id, 0));
    S.setENTS([]);
    for (let i = 0; i < settle; i++) {
      placeAt(16 * 9);
      if (i === 0) jumpCamera();
      levelStep(1 / 60);
      renderLevel();
      await new Promise(requestAnimationFrame);
    }
  },
  // Shows level idx with the player at share k of its width, after `settle` frames there, the level's
  // clock moved on by `later` seconds after the first frame.
  async show(idx, k, settle = 40, later = 0) {
    await ready;
    GH.loadLevel(idx, false);
    for (let i = 0; i < settle; i++) {
      if (i === 1) S.LV.t += later;
      placeAt(Math.round(k * (16 * S.LV.w - 40)) + 8);
      jumpCamera();
      levelStep(1 / 60);
      renderLevel();
      await new Promise(requestAnimationFrame);
    }
  },
};
