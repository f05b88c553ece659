// One drawn frame of a level or room, `renderLevel`, in its fixed order: backdrop, tiles, lava, ledge snow,
// street set pieces, room show, entities, pipes and effects, atmosphere, the player in its glow, the show's
// front layer, transitions, the heads-up display and the studio's letter. Layers drawn by other subsystems
// plug into `levelLayers`, one named slot each; a missing one is skipped.
import { ctx, SC, VW, VH, W, H } from '../core/canvas.js';
import { IMG } from '../core/pictures.js';
import { now } from '../core/util.js';
import { LV, P, cam, game, tNow, BUMPS } from '../state.js';
import { watchView } from './caches.js';
import { drawBG } from './backdrops.js';
import { drawTiles, placeOf } from './tiles.js';
import { currentLight } from './day-night-sky.js';
import { drawAtmos, drawDarkGlow, isDark } from './atmosphere.js';
import { drawPlayer } from './player.js';
import { drawPipes, drawPipeCues, drawPipeHints } from './pipes.js';
import './preload.js';
import { playerLook } from '../actors/look.js';
import { drawable } from './drawers.js';
import { drawHUD } from '../flow/hud.js';
import { isSurface } from '../../levels/tiles.js';
import { hudFeed } from '../flow/hud-feed.js';
import { drawPits } from './pits.js';

// Drawers owned by other parts, each called with the context in the named space:
// world (camera applied, world units) or screen (virtual units).
export const levelLayers = {
  castleDark: null,   // world: the castle's darkening after the tiles
  lava: null,         // world: the castle's lava and the island of fire
  street: null,       // world: the street set pieces (school door, roof ladder, family house, sky)
  bigCoin: null,      // world: the room's big coin
  show: null,         // world: the room's show
  ents: null,         // world: entities (the flag pole and castle among them)
  fx: null,           // world: effect particles and floating texts
  bossWorld: null,    // world: the boss fight's world layer
  front: null,        // world: the dance show's front layer, over the player
  transitions: null,  // screen: the street flip, ladder, sky, drone and gate fades
  bossOverlay: null,  // screen: the boss fight's overlays
  letter: null,       // screen: the dance studio's zoomed letter, over the heads-up display
  demo: null,         // screen: the title demo's banner, over everything
  shakeAmp: null,     // () => pixels of shake (2 unless the boss fight says more)
};

const call = (name, c) => { const f = levelLayers[name]; if (f) f(c); };

// Snow lying on the ledges of "1-3" that have nothing solid and no ledge above them.
function ledgeSnow(c, L, x0, x1) {
  c.fillStyle = '#fbfdff';
  for (let y = 1; y < L.h; y++) {
    let run = -1;
    for (let x = x0; x <= x1 + 1; x++) {
      const snowy = x <= x1 && L.g[y][x] === '=' && !isSurface(L.g[y - 1][x]);
      if (snowy && run < 0) run = x;
      if (!snowy && run >= 0) {
        c.beginPath(); c.roundRect(16 * run - 1, 16 * y - 2.5, 16 * (x - run) + 2, 3.5, 2); c.fill();
        run = -1;
      }
    }
  }
}

function pipeVeil(c, pipe) {
  if (!pipe) return;
  const a = pipe.phase === 'in' ? Math.min(1, Math.max(0, (pipe.t - 0.6) / 0.3)) : Math.max(0, 1 - pipe.t / 0.3);
  if (a <= 0) return;
  c.fillStyle = `rgba(0,0,0,${a})`; c.fillRect(0, 0, VW, VH);
}

// The level's snack picture (latke or cookie) when it has loaded.
function snackPic(place) {
  const img = IMG[place.th.snack || 'latke'];
  return drawable(img) ? img : null;
}

// Behind a menu the level is drawn with `hud` false (no heads-up display) or `sign` false (no sign's hint box).
export function renderLevel({ hud = true, sign = true } = {}) {
  const L = LV;
  if (!L) return;
  const c = ctx, t = L.t != null ? L.t : tNow;
  watchView(L, SC, VW, VH);
  c.setTransform(SC, 0, 0, SC, 0, 0);
  drawBG(c, L, cam, t, VW, VH, SC);

  let sx = 0, sy = 0;
  if (cam.shake > 0) {
    const amp = levelLayers.shakeAmp ? levelLayers.shakeAmp() : 2;
    sx = (Math.random() * 2 - 1) * amp; sy = (Math.random() * 2 - 1) * amp;
  }
  const camX = Math.round((cam.x + sx) * SC), camY = Math.round((cam.y + sy) * SC);
  const p = Math.round(16 * SC);
  const place = placeOf(L);
  const atlas = drawable(IMG.texAtlas) ? IMG.texAtlas : null;
  const light = place.sky ? currentLight(L, t) : null;
  c.setTransform(SC, 0, 0, SC, -camX, -camY);
  drawPits(c, L, Math.floor(cam.x / 16) - 1, Math.ceil((cam.x + VW) / 16) + 1, cam.y + VH + 16);
  c.setTransform(1, 0, 0, 1, 0, 0);
  drawTiles(L, { c, p, camX, camY, vw: W, vh: H }, t,
    { atlas, gelt: drawable(IMG.gelt) ? IMG.gelt : null, snack: snackPic(place) }, light, BUMPS);

  const world = () => c.setTransform(SC, 0, 0, SC, -camX, -camY);
  const screen = () => c.setTransform(SC, 0, 0, SC, 0, 0);
  world();
  call('castleDark', c);
  call('lava', c);
  if (L.key === '1-3' && !L.room) {
    ledgeSnow(c, L, Math.max(0, Math.floor(camX / p)), Math.min(L.w - 1, Math.floor((camX + W) / p)));
  }
  call('street', c);
  if (L.room) {
    const coinOnTop = L.def && (L.def.film || L.def.stage || L.def.swings || L.def.tiblo);
    if (coinOnTop) { call('show', c); call('bigCoin', c); } else { call('bigCoin', c); call('show', c); }
  }
  call('ents', c);
  if (!game.pipe) { drawPipes(c, L, cam, VW); drawPipeCues(c, L, cam, VW, t); drawPipeHints(c, L, P, t); }
  call('fx', c);
  call('bossWorld', c);

  screen();
  drawAtmos(c, L, cam, t, now(), VW, VH);

  world();
  if (P) {
    const look = P.ch ? playerLook(P) : { img: null, h: P.h };
    if (isDark(L)) drawDarkGlow(c, P.x + P.w / 2, P.y + P.h / 2, look.h);
    drawPlayer(c, L, P, look, t);
  }
  if (game.pipe) drawPipes(c, L, cam, VW);
  call('front', c);

  screen();
  call('transitions', c);
  pipeVeil(c, game.pipe);
  if (hud) drawHUD(c, { ...hudFeed(L, P, game, VW, VH), ...(sign ? {} : { sign: null }) });
  call('bossOverlay', c);
  call('letter', c);
  call('demo', c);
}
