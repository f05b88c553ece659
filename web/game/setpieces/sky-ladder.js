// The cloud ladder of the sky level ("Q") and the boarding of the airliner: the box bursts into puffs, a
// ladder of cloud grows far up into the sky, the player climbs it, an airliner comes from far away and docks
// with its front left door at the cloud, the door slides open and the player walks in (the cabin). Coming
// back out, the plane's big coin flies to the player on the cloud and the player climbs down again.
import { LV, P, BUMPS, game, cam } from '../state.js';
import { VW, VH } from '../core/canvas.js';
import { GH } from '../core/debug.js';
import { clamp } from '../core/util.js';
import { setTile, TILE } from '../world/tiles.js';
import { PLUGS } from '../world/plugs.js';
import { sfx } from '../actors/sound.js';
import { sparkle, pop } from '../actors/fx.js';
import { bigHas, bigTake, bigBanner } from '../pickups/big.js';
import { enterPlane, PLACE_HOOKS } from '../places/host.js';
import { streetPiece } from './registry.js';
import { walkUp, hidePrompts } from './prompts.js';
import { jetOn, jetIdle, jetOff, jetHush } from './jet-sound.js';
import { SKY_TOP, SKY_CAM, SKY_COME, PLANE_COIN } from './sky-consts.js';
import { loadPlanePictures, planeDoor, drawPlane } from './sky-plane.js';
import { drawCloudLadder, drawPlaneCoin } from './sky-cloud.js';
import { FLOOR, smooth, easeInOut, camLowest, centreX, easeCamera, standAt, walkTo, climbAt } from './street-moves.js';

const POP = 0.35, POP_END = 0.45, GROW = 5, RUNG = 16;
const HOP = 0.45, CLIMB_UP = 54, CLIMB_DOWN = 66, NEAR_TOP = 12, NEAR_FLOOR = 26, ON = 3;
const DOOR_OPEN = 0.9, DING = 0.25, WALK_AT = 1.0, WALK = 0.55, HIDE_AT = 1.75, DARK_AT = 1.55, DARK = 0.4, CABIN_AT = 1.95;
const CLEAR = 0.35, SHOW_AT = 0.3, COIN_AT = 0.9, COIN_FLY = 0.35, OUT_MIN = 1.1, AFTER_COIN = 0.6;

const inSky = () => LV && !LV.room && LV.def && LV.def.plane && LV.def.plane.sky;
const base = (s) => TILE * s.by;
const docked = (s) => s.plane >= 1;

const refused = () => game.sky || game.ladder || game.flip || game.door || game.pipe || !P || P.dead || P.flag;

// The head-bump handler of the "Q" box at column x, row y.
export function cloudBox(x, y) {
  if (refused()) { sfx('bump'); return; }
  setTile(x, y, 'U');
  BUMPS.push({ x, y, t: 0 });
  sfx('appear');
  loadPlanePictures();
  P.vx = 0;
  game.sky = {
    phase: 'pop', t: 0, bx: x, by: y, lx: TILE * x + 8, len: 0, rung: 0, plane: 0, door: 0,
    hx: 0, hy: 0, side: 1, ding: false, went: false, bigDone: false, bigFly: null, bigT: null,
  };
}

const to = (s, phase) => Object.assign(s, { phase, t: 0 });

// The walk-up prompt while the ladder is ready: on the box's top, or on the floor beside or under it.
export function skyCheck() {
  const s = game.sky;
  if (!s || s.phase !== 'ready' || !inSky()) return;
  const cx = centreX(), feet = P.y + P.h;
  const onBox = Math.abs(cx - s.lx) <= NEAR_TOP && Math.abs(feet - base(s)) <= ON;
  const onFloor = Math.abs(cx - s.lx) <= NEAR_FLOOR && Math.abs(feet - FLOOR) <= ON;
  const at = onBox ? base(s) : FLOOR;
  if (walkUp('climb', s.lx, base(s) - TILE - 6, (onBox || onFloor) && P.onGround, at)) skyClimb();
}

// Starts the climb: at once from the box's top, with a hop onto it from the floor.
export function skyClimb() {
  const s = game.sky;
  if (!s || s.phase !== 'ready') return;
  sfx('jump');
  hidePrompts();
  const feet = P.y + P.h;
  if (Math.abs(feet - base(s)) <= ON && Math.abs(centreX() - s.lx) <= NEAR_TOP) { to(s, 'climb'); return; }
  Object.assign(s, { hx: centreX(), hy: feet, side: centreX() < s.lx ? -1 : 1 });
  to(s, 'hop');
}

function stepClimbing(s, dt) {
  if (s.phase === 'hop') {
    const k = Math.min(1, s.t / HOP), b = Math.sin(Math.PI * k);
    standAt(s.hx + (s.lx - s.hx) * k + s.side * 14 * b, s.hy + (base(s) - s.hy) * k - 22 * b, -s.side);
    P.onGround = false;
    if (k >= 1) to(s, 'climb');
  } else if (s.phase === 'climb') {
    const feet = Math.max(SKY_TOP, P.y + P.h - CLIMB_UP * dt);
    climbAt(s.lx, feet, s.t);
    if (feet <= SKY_TOP) {
      standAt(s.lx, SKY_TOP, 1);
      Object.assign(s, { ding: false, went: false });
      if (docked(s)) to(s, 'door');
      else { to(s, 'come'); jetOn(SKY_COME); }
    }
  } else if (s.phase === 'down') {
    const feet = Math.min(base(s), P.y + P.h + CLIMB_DOWN * dt);
    climbAt(s.lx, feet, s.t);
    if (feet >= base(s)) { standAt(s.lx, base(s), 1); to(s, 'ready'); }
  }
}

function stepBoarding(s, dt) {
  if (s.phase === 'come') {
    s.plane = Math.min(1, s.t / SKY_COME);
    if (s.plane >= 1) { to(s, 'door'); jetIdle(); cam.shake = 0.12; }
  } else if (s.phase === 'door') {
    s.door = Math.max(s.door, Math.min(1, s.t / DOOR_OPEN));
    if (s.t >= DING && !s.ding) { s.ding = true; sfx('door'); }
    if (s.t >= WALK_AT) walkTo(s.lx + (planeDoor(s).x - s.lx) * Math.min(1, (s.t - WALK_AT) / WALK), dt, 1);
    if (s.t >= HIDE_AT) P.hidden = true;
    if (s.t >= CABIN_AT && !s.went) { s.went = true; to(s, 'cabin'); enterPlane(); }
  } else if (s.phase === 'out') {
    if (s.t >= SHOW_AT) {
      P.hidden = false;
      const door = planeDoor(s).x;
      if (s.t < SHOW_AT + WALK + dt) walkTo(door + (s.lx - door) * Math.min(1, (s.t - SHOW_AT) / WALK), dt, -1);
      else P.vx = 0;
    }
    handCoin(s);
    if (s.t > OUT_MIN && s.bigDone && (s.bigT == null || s.t - s.bigT >= AFTER_COIN)) to(s, 'down');
  }
}

// The plane's big coin on the way out: flown to the player and taken (or done at once when taken before).
function handCoin(s) {
  if (s.bigDone) return;
  if (bigHas(PLANE_COIN)) { s.bigDone = true; return; }
  if (s.bigFly == null && !P.hidden && s.t >= COIN_AT) s.bigFly = s.t;
  if (s.bigFly == null || s.t - s.bigFly < COIN_FLY) return;
  const x = centreX(), y = P.y + 0.4 * P.h;
  s.bigDone = true;
  s.bigT = s.t;
  sparkle(x, y, 24);
  if (bigTake(PLANE_COIN)) {
    pop('+5', x, y);
    bigBanner();
  } else sfx('coin');
}

// Where the camera's top edge aims: over the growing tip, over the climbing player, or up in the sky.
function cameraY(s) {
  let y = SKY_CAM;
  if (s.phase === 'pop' || s.phase === 'grow') y = base(s) - s.len - 70;
  else if (s.phase === 'hop' || s.phase === 'climb' || s.phase === 'down') y = P.y - 0.42 * VH;
  return clamp(y, SKY_CAM, camLowest());
}

// Runs alone while the cloud ladder is not ready.
export function skyStep(dt) {
  const s = game.sky;
  if (!s || s.phase === 'ready' || !inSky()) return false;
  s.t += dt;
  if (s.phase === 'pop') {
    s.len = 6 * smooth(s.t / POP);
    if (s.t >= POP_END) { to(s, 'grow'); sfx('vine'); }
  } else if (s.phase === 'grow') {
    const k = Math.min(1, s.t / GROW);
    s.len = (base(s) - SKY_TOP) * easeInOut(k);
    const rung = Math.floor(s.len / RUNG);
    if (rung !== s.rung) { s.rung = rung; sfx('kick'); }
    if (k >= 1) {
      to(s, 'ready');
      sfx('oneup');
      game.banner = { yi: 'קלעטער ארויף אויף די וואלקנס!', en: 'Climb up the clouds!', t: 0 };
    }
  } else {
    stepClimbing(s, dt);
    stepBoarding(s, dt);
  }
  easeCamera(s.lx - 0.36 * VW, cameraY(s), 3, dt);
  return true;
}

// Back out of the cabin: the player hidden in the door of the docked plane, the camera up in the sky.
function backFromCabin() {
  const s = game.sky;
  if (!s) return;
  Object.assign(s, { plane: 1, door: 1, bigDone: false, bigFly: null, bigT: null });
  to(s, 'out');
  standAt(planeDoor(s).x, SKY_TOP, -1);
  P.hidden = true;
  cam.y = SKY_CAM;
}

// The screen darkening as the player boards, and clearing on the way out.
export function skyFade(c) {
  const s = game.sky;
  if (!s) return;
  let a = 0;
  if (s.phase === 'door') a = clamp((s.t - DARK_AT) / DARK, 0, 1);
  else if (s.phase === 'cabin') a = 1;
  else if (s.phase === 'out') a = Math.max(0, 1 - s.t / CLEAR);
  if (a <= 0) return;
  c.fillStyle = `rgba(8,10,20,${a})`;
  c.fillRect(0, 0, VW, VH);
}

// The plane, the cloud ladder and the plane's coin, in world space.
export function drawSky(c) {
  const s = game.sky;
  if (!s || !inSky()) return;
  if (s.plane > 0) drawPlane(c, s, LV);
  drawCloudLadder(c, s, LV.t);
  const shown = docked(s) && ['door', 'cabin', 'out'].includes(s.phase) && !bigHas(PLANE_COIN) && !s.bigDone;
  if (shown) drawPlaneCoin(c, s, P, LV.t);
}

streetPiece({
  name: 'sky',
  takeover: skyStep,
  check: skyCheck,
  draw: drawSky,
  fade: skyFade,
  busy: () => !!game.sky && game.sky.phase !== 'ready',
  hush: jetHush,
  reset: jetOff,
});
PLUGS.boxes.Q = cloudBox;
PLACE_HOOKS.plane.enter = () => { jetOff(); hidePrompts(); };
PLACE_HOOKS.plane.back = backFromCabin;
Object.assign(GH, { cloudBox, skyClimb });
if (typeof setTimeout === 'function') setTimeout(loadPlanePictures, 2500);
