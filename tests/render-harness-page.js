// A page entry for the drawing benchmark and the level screenshots: the game's level runtime, actors and
// drawing without its menus. `GHR.play(idx, frames, sweep)` loads a level and runs frames of one step and
// one drawing each, returning their costs in milliseconds.
import { resize } from '../web/game/core/canvas.js';
import { loadAll, bootPictureList, makeBootSprites } from '../web/game/core/pictures.js';
import { CHARS, charPictures } from '../web/game/actors/chars.js';
import { plugActors } from '../web/game/actors/plugs.js';
import { loadLevel, levelStep } from '../web/game/world/index.js';
import { renderLevel } from '../web/game/render/frame.js';
import * as S from '../web/game/state.js';

plugActors();
resize();

const ready = new Promise((done) => loadAll(bootPictureList(CHARS.map((c) => charPictures(c.id, globalThis.GH_FACES_VERSION))), () => { makeBootSprites(); done(); }));

// Places the player at share k (0..1) of the level's width, standing on the ground there or above it.
function placeAt(k) {
  const L = S.LV, P = S.P;
  const x = Math.round(k * (16 * L.w - 40)) + 8;
  P.x = x; P.vx = 0; P.vy = 0; P.inv = 0;
  const col = Math.floor((x + 6) / 16);
  let row = 2;
  while (row < L.h && !'#BSU?M=CKJ'.includes(L.g[row][col])) row++;
  P.y = (row < L.h ? 16 * row : 160) - P.h - 1;
}

globalThis.GHR = {
  ready,
  // Runs `frames` frames of level idx; with sweep the player is carried across the whole level.
  async play(idx, frames, sweep = true) {
    await ready;
    loadLevel(idx, false);
    const costs = [];
    for (let i = 0; i < frames; i++) {
      if (sweep) placeAt(i / Math.max(1, frames - 1));
      const t0 = performance.now();
      levelStep(1 / 60);
      renderLevel();
      costs.push(performance.now() - t0);
      if (S.P.dead || S.game.state !== 'play') { S.P.dead = 0; S.game.state = 'play'; }
      await new Promise(requestAnimationFrame);
    }
    return costs;
  },
  // Shows level idx with the player at share k of its width, after `settle` frames there.
  async show(idx, k, settle = 40) {
    await ready;
    loadLevel(idx, false);
    for (let i = 0; i < settle; i++) {
      placeAt(k);
      levelStep(1 / 60);
      renderLevel();
      await new Promise(requestAnimationFrame);
    }
  },
};
