// The player body P: making it and its per-step update (run, jump with hold, coyote time and jump buffer,
// crouch, ground pound, wall slide and wall jump, lifts, landing, tiles taken). Its form and body size are set
// in player-forms.js.
import { P, ENTS, LV, BUMPS, cam, game } from '../state.js';
import { save } from '../flow/save.js';
import { tile, setTile, solid } from '../world/tiles.js';
import { moveX, moveY } from '../world/collide.js';
import { headBump, breakBrick, hitBlock } from '../world/bump.js';
import { FORMS, MINI, MOVE as M, FIREBALL } from './player-consts.js';
import { charAt } from './chars.js';
import { sfx, setSpeed } from './sound.js';
import { puff } from './fx.js';
import { link } from './links.js';
import { setCrouch } from './player-forms.js';
import { hurt, die, afterDeath, landPound, controlHeld, releaseCheck } from './player-damage.js';
import { spawnFireball } from './items.js';
import { gentleOn, noteFirmGround, pitRescue } from './gentle.js';
import { getCoin } from '../pickups/coins.js';
import { megaAhead, megaLand, megaStamp, megaTick } from '../pickups/mega.js';

const NONE = {};
// The buttons that play (not the pause buttons): the first one held ends the level's calm start.
const PLAY_BUTTONS = ['left', 'right', 'up', 'down', 'A', 'B', 'X', 'Y'];

// Offered here too for the modules that know it from here.
export { setCrouch };

// A new small player standing with its feet on groundY, left edge at x.
export function makePlayer(x, groundY) {
  const f = FORMS[0];
  return {
    x, y: groundY - f.h, w: f.w, h: f.h, vx: 0, vy: 0, face: 1, form: 0, mega: 0,
    onGround: true, hitWall: 0, hitHead: null, wallTile: null,
    coyote: 0, jumpBuf: 0, jumpHeld: false, crouch: false, pound: 0, poundT: 0, poundHop: false,
    wallSide: 0, wallLock: 0, inv: 0, star: 0, stun: 0, dead: 0, flag: 0, flagE: null, hidden: false,
    onLift: null, grow: 0, growFrom: 0, miniT: 0, miniFrom: 0, megaGrow: 0,
    anim: 0, runT: 0, squash: 0, skid: false, dustT: 0, wallPuffT: 0, megaWalk: 0, deathDone: false,
    ch: charAt(save.char), land: playerLandTiles,
  };
}

// The buttons of this step as two records; empty ones while stunned, during a forced pan or while a set
// piece holds them.
function readButtons(dt) {
  const input = globalThis.GHInput;
  let held = (input && input.held) || NONE, pressed = (input && input.pressed) || NONE;
  if (P.stun > 0 && !P.dead) {
    P.stun = Math.max(0, P.stun - dt);
    held = pressed = NONE;
  }
  if (controlHeld()) held = pressed = NONE;
  if (game.calm && PLAY_BUTTONS.some((b) => held[b])) game.calm = false;
  return { held, pressed };
}

const toward = (v, target, d) => (v < target ? Math.min(target, v + d) : Math.max(target, v - d));

function horizontal(dt, dir, running) {
  const p = P, top = running ? M.run : M.walk;
  p.skid = false;
  if (p.pound) p.vx = 0;
  else if (p.wallLock > 0) p.wallLock = Math.max(0, p.wallLock - dt);
  else if (p.crouch && p.onGround) p.vx = toward(p.vx, 0, M.crouchFriction * dt);
  else if (dir && p.onGround) {
    if (p.vx * dir < 0) {
      p.vx += dir * M.turn * dt;
      p.skid = true;
      p.dustT -= dt;
      if (Math.abs(p.vx) > 60 && p.dustT <= 0) { p.dustT = 0.12; dust(p.x + p.w / 2); }
    } else if (p.vx * dir > top) p.vx = dir * Math.max(top, p.vx * dir - M.overSlow * dt);
    else p.vx = dir * Math.min(top, p.vx * dir + (running ? M.accRun : M.accWalk) * dt);
  } else if (dir) {
    if (p.vx * dir < top) p.vx = Math.max(-top, Math.min(top, p.vx + dir * M.air * dt));
  } else if (p.onGround) p.vx = toward(p.vx, 0, M.friction * dt);
  if (dir) p.face = dir;
}

const dust = (x) => puff(x, P.y + P.h - 2, 1, '#e8dcc8');

export function jumpSpeed(p = P) {
  const k = p.mega > 0 ? M.jumpMega : p.form === MINI ? M.jumpMini : 1;
  return (M.jump + M.jumpRun * Math.abs(p.vx)) * k;
}

// Starts the ground pound: a short hang, then a fixed fall.
function startPound(p) {
  p.pound = 1; p.poundT = M.poundHang; p.vx = 0; p.vy = 0; p.jumpHeld = false; p.poundHop = false;
  sfx('spin');
}

function jumps(held, pressed) {
  const p = P, inAir = !p.onGround;
  if (p.pound) return;
  if (p.jumpBuf > 0 && p.coyote > 0) {
    setCrouch(false);
    p.jumpBuf = 0; p.coyote = 0; p.onGround = false; p.onLift = null;
    if (held.down) {
      p.vy = M.poundHop; p.poundHop = true; p.jumpHeld = false;
      sfx('jump');
    } else {
      p.vy = -jumpSpeed(); p.jumpHeld = true; p.squash = -0.12;
      sfx(p.form >= 1 ? 'bigjump' : 'jump');
    }
  } else if (p.jumpBuf > 0 && inAir && p.wallSide) {
    const away = -p.wallSide;
    puff(p.wallSide > 0 ? p.x + p.w : p.x, p.y + p.h / 2, 3);
    p.vx = M.wallJumpVx * away; p.vy = M.wallJumpVy; p.wallLock = M.wallLock; p.face = away;
    p.jumpHeld = true; p.jumpBuf = 0; p.wallSide = 0;
    sfx('jump');
  }
  if (inAir && pressed.down && !p.wallSide) startPound(p);
  else if (p.poundHop && p.vy > -40) startPound(p);
}

function vertical(dt) {
  const p = P;
  if (p.pound === 1) {
    p.vy = 0;
    p.poundT -= dt;
    if (p.poundT <= 0) { p.pound = 2; p.vy = M.poundFall; }
    return;
  }
  if (p.pound === 2) { p.vy = M.poundFall; return; }
  const mini = p.form === MINI && !(p.mega > 0);
  let g = p.vy < 0 && p.jumpHeld ? M.gRise : M.gFall;
  if (p.jumpHeld && Math.abs(p.vy) < M.apex) g /= 2;
  if (mini) g *= M.miniG;
  p.vy += g * dt;
  const cap = p.wallSide ? M.wallFall : mini ? M.miniMaxFall : M.maxFall;
  if (p.vy > cap) p.vy = cap;
}

const fireballs = () => ENTS.reduce((n, e) => n + (e.kind === 'fireball' && e.active ? 1 : 0), 0);

// Lands the player on a lift it fell onto this step, or ends a ride it walked off.
function lifts(bottomBefore) {
  const p = P;
  const spans = (l) => p.x < l.x + l.w && p.x + p.w > l.x;
  if (p.onGround) { p.onLift = null; return; }
  if (p.onLift && !spans(p.onLift)) p.onLift = null;
  if (p.vy < 0) return;
  for (const l of ENTS) {
    if (l.kind !== 'lift' || !l.active || !spans(l)) continue;
    if (bottomBefore + (l.y - l.py) <= l.y + 2 && p.y + p.h >= l.y) {
      p.y = l.y - p.h; p.vy = 0; p.onGround = true; p.onLift = l;
      p.pound = 0; p.poundHop = false;
      return;
    }
  }
}

function bouncy(held) {
  const p = P;
  if (!p.onGround || p.pound) return;
  const cx = Math.floor((p.x + p.w / 2) / 16), cy = Math.floor((p.y + p.h + 1) / 16);
  if (tile(cx, cy) !== 'J') return;
  const hi = !!(held.A || held.X);
  p.vy = hi ? M.bounceHigh : M.bounce; p.jumpHeld = hi; p.onGround = false; p.onLift = null;
  BUMPS.push({ x: cx, y: cy, t: 0 });
  sfx('spring');
}

// Wall slide: in the air, falling, pressing toward a solid wall inside the level at both probe heights.
function wallSlide(dt, dir) {
  const p = P;
  p.wallSide = 0;
  if (p.onGround || p.pound || p.vy <= 0 || !dir) return;
  const cx = Math.floor(dir > 0 ? (p.x + p.w + 1) / 16 : (p.x - 1) / 16);
  if (cx < 0 || cx >= LV.w) return;
  if (!solid(cx, Math.floor((p.y + 4) / 16)) || !solid(cx, Math.floor((p.y + p.h - 4) / 16))) return;
  p.wallSide = dir; p.face = dir;
  p.wallPuffT -= dt;
  if (p.wallPuffT <= 0) { p.wallPuffT = 0.1; puff(dir > 0 ? p.x + p.w : p.x, p.y + p.h / 2, 1); }
}

// Coins and snacks in the covered cells are taken; spikes hurt once the feet are 6 pixels into their cell.
function coveredTiles() {
  const p = P;
  for (let cy = Math.floor(p.y / 16); cy <= Math.floor((p.y + p.h - 0.01) / 16); cy++) {
    for (let cx = Math.floor(p.x / 16); cx <= Math.floor((p.x + p.w - 0.01) / 16); cx++) {
      const c = tile(cx, cy);
      if (c === 'o' || c === 'l') {
        setTile(cx, cy, '.');
        getCoin(cx * 16 + 8, cy * 16 + 8, false, cx, cy);
      } else if (c === '^' && p.y + p.h - cy * 16 > 6) hurt();
    }
  }
}

// One fixed step of the player.
export function playerUpdate(dt) {
  const p = P;
  releaseCheck();
  const { held, pressed } = readButtons(dt);
  if (p.dead) {
    p.dead += dt;
    if (p.dead > M.deathHang) { p.vy += M.deathG * dt; p.y += p.vy * dt; }
    if (p.dead >= M.deathEnd && !p.deathDone) { p.deathDone = true; afterDeath(); }
    return;
  }
  if (p.flag) { link('flagUpdate', dt); return; }
  p.anim += dt;
  p.inv = Math.max(0, p.inv - dt);
  p.squash = p.squash > 0 ? Math.max(0, p.squash - dt) : Math.min(0, p.squash + dt);
  if (p.star > 0) {
    p.star = Math.max(0, p.star - dt);
    if (p.star === 0) setSpeed(1);
  }
  const dir = (held.right ? 1 : 0) - (held.left ? 1 : 0);
  const running = !!(held.B || held.Y);
  if (p.onGround && held.down && !p.pound && !(p.mega > 0) && p.form !== MINI) setCrouch(true);
  else if (p.onGround || !held.down) setCrouch(false);
  horizontal(dt, dir, running);
  p.coyote = p.onGround ? M.coyote : Math.max(0, p.coyote - dt);
  p.jumpBuf = pressed.A || pressed.X ? M.jumpBuf : Math.max(0, p.jumpBuf - dt);
  jumps(held, pressed);
  if (!held.A && !held.X) p.jumpHeld = false;
  if ((pressed.B || pressed.Y) && p.form === 2 && !p.pound && !p.crouch && fireballs() < FIREBALL.max) {
    spawnFireball(p);
    sfx('fire');
  }
  vertical(dt);
  if (p.onLift) {
    const l = p.onLift;
    moveX(p, l.x - l.px);
    p.y += l.y - l.py;
  }
  const wasGround = p.onGround, vyBefore = p.vy, bottomBefore = p.y + p.h;
  if (p.mega > 0) megaAhead(dt);
  moveX(p, p.vx * dt);
  if (p.hitWall && p.hitWall === Math.sign(p.vx)) p.vx = 0;
  moveY(p, p.vy * dt);
  lifts(bottomBefore);
  if (p.onGround && !wasGround) {
    if (p.mega > 0 && vyBefore > 120) megaStamp();
    if (p.pound) landPound();
    p.poundHop = false; p.wallSide = 0;
    if (vyBefore > 200) { p.squash = 0.15; dust(p.x); dust(p.x + p.w); }
  }
  if (p.hitHead) headBump(p.hitHead);
  bouncy(held);
  megaTick(dt);
  link('checkPipes');
  wallSlide(dt, dir);
  coveredTiles();
  noteFirmGround();
  if (!p.dead && p.y > LV.h * 16 + 16 && !(gentleOn() && pitRescue())) die(true);
  p.runT += Math.abs(p.vx) * dt;
}

// The landing hook moveY consults when the player falls onto the blocking cells [{x, y}]: true when the
// cells gave way and the fall goes on (MEGA smashing through, a ground pound breaking bricks).
export function playerLandTiles(cells) {
  const p = P;
  if (p.mega > 0 && p.vy >= 250) return megaLand(cells);
  if (p.pound !== 2) return false;
  let broke = false, hard = false;
  for (const { x, y } of cells) {
    const c = tile(x, y);
    if (c === 'B') { breakBrick(x, y); broke = true; }
    else if (c === '?' || c === 'M') hitBlock(x, y, false);
    else hard = true;
  }
  if (broke && !hard) { cam.shake = Math.max(cam.shake, 0.12); return true; }
  return false;
}
