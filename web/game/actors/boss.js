// The boss entity, one kind for both fights: made from a level's `boss` definition, waiting until the player
// walks into the arena (the gate shuts, the camera locks), then handed to the castle-bridge tempter in the
// castle level or to the war elephant anywhere else. Also what the player's fireballs do to it.
import { LV, P, cam } from '../state.js';
import { setTile } from '../world/tiles.js';
import { moveY } from '../world/collide.js';
import { sfx, startMusic } from './sound.js';
import { puff } from './fx.js';
import { bossHit, centreX, isCastle, startFight } from './boss-fight.js';
import { shake } from '../world/camera.js';
import { to, yetzerUpdate } from './boss-bridge.js';
import { elephantUpdate } from './boss-elephant.js';
import { BOSS_HP, BRIDGE, ELEPHANT } from './boss-consts.js';

const WAIT = { g: 1200, maxFall: 300 };

// A boss standing on row fy (pixels) from column x; it is stepped from the start, wherever the camera is.
export const makeBoss = (def, fx, fy) => ({
  x: fx, y: fy - 44, w: 52, h: 44, hp: BOSS_HP, fireHits: 0, state: 'wait', t: 0, face: -1, inv: 0, anim: 0,
  yetzer: null, shots: 0, bump: 0, exploded: false, awake: true,
});

// The gate shuts behind the player, the camera locks to the arena, and the fight begins.
function enterArena(b) {
  const a = LV.arena;
  for (const row of [10, 11]) {
    setTile(a.x0 - 1, row, 'S');
    LV.protect.add(`${a.x0 - 1},${row}`);
  }
  cam.lockX0 = 16 * a.x0 - 16;
  cam.lockX1 = 16 * a.x1;
  if (b.yetzer) {
    to(b, 'castle');
    startFight();
  } else {
    to(b, 'intro');
    startMusic('boss');
    sfx('trumpet');
    shake(0.3);
  }
}

export function bossUpdate(b, dt) {
  if (b.yetzer == null) {
    b.yetzer = isCastle();
    if (b.yetzer) Object.assign(b, { w: BRIDGE.box.w, h: BRIDGE.box.h, y: b.y + BRIDGE.box.dy, x: b.x + BRIDGE.box.dx });
  }
  b.t += dt;
  b.anim += dt;
  b.inv = Math.max(0, b.inv - dt);
  if (b.state === 'wait') {
    b.vy = Math.min(WAIT.maxFall, b.vy + WAIT.g * dt);
    moveY(b, b.vy * dt);
    if (LV.arena && P && !P.dead && P.x > 16 * LV.arena.x0 + 8) enterArena(b);
    return;
  }
  if (b.yetzer) yetzerUpdate(b, dt);
  else elephantUpdate(b, dt);
}

// A player fireball reached the boss: the bridge boss shrugs it off; the elephant takes a hit every sixth.
export function bossFireHit(b) {
  if (b.yetzer || b.inv > 0 || b.state === 'wait' || b.state === 'gone' || b.state === 'defeat') return;
  b.fireHits += 1;
  puff(centreX(b), b.y + b.h / 2, 3, '#ffb060');
  if (b.fireHits >= ELEPHANT.fireHits) {
    b.fireHits = 0;
    bossHit(b);
  } else sfx('bump');
}
