// The castle level's lava run `LV.lava`: sky bolts that cross the sky now and then (never harmful), and
// fireballs falling from the sky over the run before the arena, which hurt as any foe does.
import { LV, P, cam, game } from '../state.js';
import { VW, VH } from '../core/canvas.js';
import { clamp, rnd, random } from '../core/util.js';
import { sfx } from './sound.js';
import { sparkle } from './fx.js';
import { hurt } from './player-damage.js';
import { strike } from './boss-lightning.js';
import { solid } from '../world/tiles.js';
import { LAVA } from './boss-consts.js';

// The lava record of the castle level, made on first use.
export function lavaRec() {
  if (!LV.lava) LV.lava = { fb: [], nf: LAVA.firstFire, nb: LAVA.firstBolt, bolt: null };
  return LV.lava;
}

// A sky bolt in screen space from 10 px above the top at x ± `from` to x ± `to` at the screen height share
// `down`, with `forks`; it replaces any sky bolt still showing.
function skyBolt(x, from, to, down, forks) {
  lavaRec().bolt = { x, age: 0, ch: strike(x + rnd(-from, from), -10, x + rnd(-to, to), down * VH, forks, random) };
}

// The sky splits with lightning at screen point (x, y) with 2 + min(3, n) forks, and thunder.
export function skySplit(x, y, n = 0) {
  const to = y != null ? clamp(y / VH, 0.1, 0.9) : rnd(0.35, 0.5);
  skyBolt(x, 40, 60, to, 2 + Math.min(3, n));
  sfx('thunder');
}

// The falling band's bounds in pixels: from column 26 to 48 px short of two columns before the arena.
export function fallBand(L = LV) {
  const x0 = L.arena ? L.arena.x0 : L.w;
  return [16 * LAVA.minCol, 16 * (x0 - LAVA.stopBefore) - LAVA.rightIn];
}

function dropFireball(lava) {
  const [lo, hi] = fallBand();
  lava.fb.push({
    x: clamp(P.x + rnd(LAVA.ahead[0], LAVA.ahead[1]), lo, hi), y: cam.y - LAVA.above,
    vx: rnd(LAVA.vx[0], LAVA.vx[1]), vy: LAVA.vy[0] + random() * LAVA.vy[1],
    r: LAVA.r[0] + random() * LAVA.r[1],
  });
}

// Whether the player stands where fireballs fall: the same pixel band their x is held in, one rule for both.
const inFallZone = () => {
  const [lo, hi] = fallBand();
  return P.x >= lo && P.x <= hi;
};

// One step of the lava run (the castle level, not its rooms).
export function lavaStep(dt) {
  const lava = lavaRec();
  if (lava.bolt && (lava.bolt.age += dt) >= LAVA.boltLife) lava.bolt = null;
  lava.nb -= dt;
  if (lava.nb <= 0) {
    lava.nb = LAVA.boltGap[0] + random() * LAVA.boltGap[1];
    skyBolt(40 + random() * (VW - 80), 0, 90, rnd(0.38, 0.55), 2 + Math.floor(random() * 3));
    cam.shake = Math.max(cam.shake, LAVA.boltShake);
    sfx('pound');
  }
  if (P && !P.dead && !game.yh && !game.calm && inFallZone()) {
    lava.nf -= dt;
    if (lava.nf <= 0) {
      lava.nf = LAVA.fireGap[0] + random() * LAVA.fireGap[1];
      dropFireball(lava);
    }
  }
  let n = 0;
  for (const f of lava.fb) {
    f.vy = Math.min(LAVA.maxVy, f.vy + LAVA.g * dt);
    f.x += f.vx * dt; f.y += f.vy * dt;
    if (P && !P.dead && f.x + f.r > P.x && f.x - f.r < P.x + P.w && f.y + f.r > P.y && f.y - f.r < P.y + P.h) {
      sparkle(f.x, f.y, 8);
      hurt(f.x);
      continue;
    }
    if (solid(Math.floor(f.x / 16), Math.floor((f.y + f.r) / 16))) { sparkle(f.x, f.y, 6); continue; }
    if (f.y > 16 * LV.h + 20) continue;
    lava.fb[n++] = f;
  }
  lava.fb.length = n;
}
