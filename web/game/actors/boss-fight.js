// The castle-bridge fight's record `LV.yhd`: starting the fight, its per-step decay, lightning on the
// bridge (announced marks and bolts), the knock-back that replaces harm, the fight's particles, the hit and
// explosion effects, and the fight music.
import { LV, P, ENTS, cam, game } from '../state.js';
import { VW, VH } from '../core/canvas.js';
import { clamp, rnd, random } from '../core/util.js';
import { sfx, startMusic, stopMusic, stopTrack, playingTrack, playTrack, trackReady, currentTune } from './sound.js';
import { sparkle } from './fx.js';
import { strike } from './boss-lightning.js';
import { knockBack } from './knock-back.js';
import { shake } from '../world/camera.js';
import { fightLoad, fightSound } from './fight-sounds.js';
import { skySplit } from './boss-lava.js';
import { BOLT, FIGHT, ZAP, HIT_INV, marksAt } from './boss-consts.js';
import { hooks } from '../core/hooks.js';

export const BRIDGE_TOP = 12 * 16;
const HIT_SOUND = { key: 'yhhit', url: 'assets/sfx/yh-hit.mp3?v=1' };
const DEATH_SOUND = { key: 'yhdeath', url: 'assets/sfx/yh-death.mp3?v=2' };

export const bossOf = () => ENTS.find((e) => e.kind === 'boss') || null;
export const isCastle = (L = LV) => !!(L && !L.room && L.key === '1-5');
export const centreX = (e) => e.x + e.w / 2;
const arenaLo = () => 16 * LV.arena.x0;
const arenaHi = () => 16 * LV.arena.x1;

// Raises the full-screen flash to at least v, in the colour "r,g,b".
export function flash(v, col) {
  const d = LV.yhd;
  if (!d || d.flash > v) return;
  d.flash = v;
  d.flashCol = col;
}

// The fight record as the fight starts; the recorded sounds start loading, the fight music takes over.
export function startFight() {
  LV.yhd = {
    t: 0, red: 0, gold: 0, amp: FIGHT.amp, flash: FIGHT.flash, flashCol: FIGHT.flashCol,
    bolts: [], marks: [], parts: [], ring: null, castle: 0, gate: 0, kill: false, end: false, deathSnd: false,
  };
  fightLoad(HIT_SOUND.key, HIT_SOUND.url);
  fightLoad(DEATH_SOUND.key, DEATH_SOUND.url);
  stopMusic();
  if (trackReady('yhfight')) playTrack('yhfight');
  else startMusic('yhdrums');
  sfx('thunder');
  cam.shake = FIGHT.startShake;
  prefetchFlight();
}

// The finale's module is fetched in the background through its host and asked to fetch the flight's
// pictures; failures are quiet.
function prefetchFlight() {
  try { if (hooks.prefetchFinale) hooks.prefetchFinale(); } catch { /* the film fetches them itself */ }
}

// ---- Particles ----

// n particles of kind ('fire', 'smoke', 'spark', 'rock') from (x, y): speed, radius and life as [min, max],
// thrown within the angle range `dir` (radians, default all round).
export function burst(kind, x, y, n, { speed = [40, 140], r = [2, 5], life = [0.4, 0.9], dir = [0, 2 * Math.PI] } = {}) {
  const d = LV.yhd;
  if (!d) return;
  for (let i = 0; i < n; i++) {
    const a = rnd(dir[0], dir[1]), s = rnd(speed[0], speed[1]);
    d.parts.push({ k: kind, x, y, vx: Math.cos(a) * s, vy: Math.sin(a) * s, age: 0, life: rnd(life[0], life[1]),
      r: rnd(r[0], r[1]), a: rnd(0, 6.28) });
  }
}
const UP = [-Math.PI * 0.95, -Math.PI * 0.05];

function moveParts(d, dt) {
  let n = 0;
  for (const p of d.parts) {
    p.age += dt;
    if (p.age >= p.life) continue;
    if (p.k === 'fire') {
      const f = Math.max(0, 1 - 2.2 * dt);
      p.vx *= f; p.vy = p.vy * f - 40 * dt;
    } else if (p.k === 'smoke') {
      p.vx *= Math.max(0, 1 - 0.8 * dt); p.vy = p.vy * Math.max(0, 1 - 0.6 * dt) - 6 * dt;
    } else p.vy += 300 * dt;
    p.x += p.vx * dt; p.y += p.vy * dt;
    d.parts[n++] = p;
  }
  d.parts.length = n;
  if (n > FIGHT.maxParts) d.parts.splice(0, n - FIGHT.maxParts);
}

// ---- Lightning on the bridge ----

// A bolt on the bridge at world x (kept inside the arena); a hurtful one knocks back a player within reach.
export function boltAt(x, hurts) {
  const d = LV.yhd;
  if (!d) return;
  x = clamp(x, arenaLo() + BOLT.boltIn, arenaHi() - BOLT.boltIn);
  d.bolts.push({ x, age: 0, hurts: !!hurts,
    ch: strike(x + rnd(-BOLT.spread, BOLT.spread), cam.y - BOLT.top, x, BRIDGE_TOP, undefined, random) });
  flash(BOLT.flash, BOLT.flashCol);
  shake(BOLT.shake);
  sfx('thunder');
  burst('spark', x, BRIDGE_TOP - 2, BOLT.sparks, { speed: [80, 220], r: [1, 2], dir: UP });
  burst('smoke', x, BRIDGE_TOP - 4, BOLT.smoke, { speed: [10, 40], r: [8, 14], life: [0.8, 1.4], dir: UP });
  if (hurts && P && Math.abs(centreX(P) - x) <= BOLT.reach) zap(x);
}

// A call: marks on the bridge at the player and, with fewer hit points, to both sides of the player.
export function callLightning(b) {
  const d = LV.yhd;
  if (!d || !P) return;
  const px = centreX(P), off = rnd(BOLT.side[0], BOLT.side[1]) * (random() < 0.5 ? -1 : 1);
  for (const x of [px, px + off, px - off].slice(0, marksAt(b.hp))) {
    d.marks.push({ x: clamp(x, arenaLo() + BOLT.markIn, arenaHi() - BOLT.markIn), age: 0, done: false });
  }
  sfx('charge');
}

// ---- Knock-back instead of harm ----

// The player is thrown away from fromX, stunned and briefly invulnerable, with a white flash; never loses a
// life or a form.
export function zap(fromX) {
  if (!knockBack(fromX)) return false;
  flash(ZAP.flash, '255,255,255');
  return true;
}

// ---- The fight's effects on a hit and at the explosion ----

let lastImpact = -1e9;
// The big impact: the recorded hit, or "boom" while it has not loaded; never twice within 120 ms.
export function yhImpact() {
  const t = performance.now();
  if (t - lastImpact < 120) return;
  lastImpact = t;
  if (!fightSound(HIT_SOUND.key, 1)) sfx('boom');
}

export function yhdHitFx(b) {
  const d = LV.yhd;
  if (!d) return;
  const cx = centreX(b);
  d.amp = 5;
  shake(1.0);
  burst('rock', cx, BRIDGE_TOP - 2, 10, { speed: [90, 220], r: [2, 4], life: [0.8, 1.4], dir: UP });
  for (let i = 0; i < 6; i++) burst('rock', cx + rnd(-120, 120), cam.y - 4, 1, { speed: [10, 40], r: [2, 4], life: [1, 1.6], dir: [1.2, 1.9] });
  flash(0.7, '255,150,60');
  const sx = clamp(cx - cam.x + rnd(-60, 60), 20, VW - 20);
  const sy = clamp(b.y - cam.y + rnd(-40, 40), 30, VH - 30);
  skySplit(sx, sy, 5);
  burst('fire', cx, b.y + b.h * 0.4, 14, { speed: [60, 180], r: [3, 6], life: [0.4, 0.8] });
  yhImpact();
  if (b.hp <= 0) {
    d.kill = true;
    flash(1.0, '255,255,255');
    shake(1.4);
    sfx('crack');
  }
}

// One hit on either boss: a hit point, a flash of invulnerability, dizzy or defeated; the bridge boss also
// gets the fight's hit effects.
export function bossHit(b) {
  b.hp -= 1;
  b.inv = HIT_INV;
  shake(0.3);
  sparkle(centreX(b), b.y + 4, 12);
  b.state = b.hp <= 0 ? 'defeat' : 'dizzy';
  b.t = 0;
  b.vx = 0;
  if (b.yetzer) yhdHitFx(b);
  else sfx('boss');
}

export const clearDarkfire = () => { for (const e of ENTS) if (e.kind === 'darkfire') e.active = false; };

// He blows apart: fire, smoke and sparks, the shock ring, the death sound; the fight music is over.
export function yhdExplode(b) {
  const d = LV.yhd;
  b.exploded = true;
  if (!d) return;
  const cx = centreX(b), cy = b.y + b.h * 0.55;
  burst('fire', cx, cy, 70, { speed: [40, 260], r: [5, 12], life: [0.5, 1.1] });
  burst('smoke', cx, cy, 40, { speed: [20, 120], r: [12, 24], life: [1.4, 2.6] });
  burst('spark', cx, cy, 40, { speed: [120, 340], r: [1, 2.2], life: [0.5, 1.0] });
  d.ring = { x: cx, y: cy, age: 0 };
  flash(1.0, '255,220,150');
  d.flash = 1.0; d.flashCol = '255,220,150';
  d.amp = 5;
  shake(1.6);
  stopMusic();
  d.end = true;
  if (playingTrack() === 'yhfight') stopTrack(0.25);
  d.deathSnd = !!fightSound(DEATH_SOUND.key, 1);
  if (!d.deathSnd) sfx('boom');
  clearDarkfire();
}

// ---- One step of the fight record ----

export function yhdStep(dt) {
  const d = LV && LV.yhd;
  if (!d) return;
  const b = bossOf();
  const fight = !game.yh && !!b && b.state !== 'gone' && !b.exploded;
  d.t += dt;
  d.red = fight ? Math.min(1, d.red + FIGHT.redUp * dt) : Math.max(0, d.red - FIGHT.redDown * dt);
  if (game.yh) d.gold = Math.min(1, d.gold + FIGHT.goldUp * dt);
  d.flash = Math.max(0, d.flash - FIGHT.flashDown * dt);
  d.amp = Math.max(1, d.amp - FIGHT.ampDown * dt);
  if (d.ring) d.ring.age += dt;
  if (fight && b.state !== 'rise' && cam.shake < 0.05 && random() < FIGHT.rumbleP * dt) cam.shake = FIGHT.rumble;
  d.bolts = d.bolts.filter((x) => (x.age += dt) < BOLT.life);
  if (!fight) d.marks.length = 0;
  for (const m of d.marks) {
    m.age += dt;
    if (m.age > BOLT.markLife) { m.done = true; boltAt(m.x, true); }
  }
  d.marks = d.marks.filter((m) => !m.done);
  moveParts(d, dt);
}

// ---- Fight music ----

// Whether the fight is on: its record exists, he stands, the player plays in the level and is alive.
export function yhFightOn() {
  const d = LV && LV.yhd, b = bossOf();
  return !!(d && !d.end && b && !b.exploded && b.state !== 'gone' && !LV.room && P && !P.dead && !game.yh &&
    game.state === 'play');
}

// Each step: the fight track fades out while the fight is off; the drums give way to the track once it is
// decoded.
export function fightMusic() {
  if (!LV || !LV.yhd) return;
  const on = yhFightOn();
  if (!on && playingTrack() === 'yhfight') stopTrack(0.4);
  else if (on && currentTune() === 'yhdrums' && trackReady('yhfight')) {
    stopMusic();
    playTrack('yhfight');
  }
}

// Resume from the pause menu: once the fight has begun, the level's own song never comes back; the fight
// track starts again while the fight is on (the drums while it is not decoded). True when handled.
export function resumeBossMusic() {
  if (!LV || !LV.yhd) return false;
  if (!yhFightOn()) return true;
  if (trackReady('yhfight')) playTrack('yhfight');
  else startMusic('yhdrums');
  return true;
}
