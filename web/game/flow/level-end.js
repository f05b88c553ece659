// The end of a level: the flag pole and the castle gate as entities, grabbing the pole (with an extra
// life from near its top), the slide, the pause and the walk into the castle, the tally, and finishing the
// level with its save writes, then the map, or the finale after the last level.
import { P, ENTS, LV, game } from '../state.js';
import { now } from '../core/util.js';
import { go } from '../core/scenes.js';
import { hooks } from '../core/hooks.js';
import { save, writeSave } from './save.js';
import { setTile } from '../world/tiles.js';
import { moveX, moveY } from '../world/collide.js';
import { fitBody } from '../actors/player-forms.js';
import { megaOff } from '../pickups/mega.js';
import { bigAllFound } from '../pickups/big.js';
import { famOn } from '../actors/vocab.js';
import { sfx, stopMusic } from '../actors/sound.js';
import { pop } from '../actors/fx.js';
import { levelCount } from '../core/level-info.js';

export const FOOT_Y = 176;          // the top of row 11: the pole's foot
export const SLIDE_SPEED = 140;
export const HIGH_GRAB = 125;       // feet this far above the foot earn an extra life
const PAUSE_T = 0.3;
const WALK = { vx: 70, g: 1200, maxFall: 300 };
const TALLY_NOTE = 0.8;             // seconds of tally before the finish is timed
const TALLY_WAIT_MS = 1300;         // wall-clock wait after that

// The pole of a `flag` definition at column c: its foot cell becomes stone that nothing can break.
export function makeFlag(def) {
  const c = def.x;
  setTile(c, 11, 'S');
  if (LV && LV.protect) LV.protect.add(`${c},11`);
  return { x: 16 * c + 6, y: 48, w: 4, h: 128, flagY: 52, tx: c };
}

// The castle of a `gate` definition: 48 × 48, left edge at its column, bottom on its row.
export function makeGate(def, fx, fy) {
  return { x: fx, y: fy - 48, w: 48, h: 48 };
}

// The pole grabs the player whose box reaches from 7 pixels left of it to 4 right of it, at any height.
export function poleUpdate(e) {
  const p = P;
  if (!p || p.dead || p.flag) return;
  if (p.x + p.w >= e.x - 7 && p.x < e.x + e.w + 4) grabPole(e);
}

export function grabPole(e) {
  const p = P;
  if (p.mega > 0) megaOff();
  Object.assign(p, { flag: 1, flagE: e, vx: 0, vy: 0, pound: 0, crouch: false, t: 0 });
  fitBody(p);
  p.x = e.x - p.w + 2;
  stopMusic();
  sfx('flag');
  if (p.y + p.h < FOOT_Y - HIGH_GRAB && !famOn()) {
    game.lives += 1;
    sfx('oneup');
    pop('1UP', p.x + p.w / 2, p.y);
  }
}

const gateOf = () => ENTS.find((e) => e.kind === 'gate') || null;

// The player's step while on the pole (instead of its normal update).
export function flagStep(dt) {
  const p = P, pole = p.flagE;
  if (p.flag === 1) {
    p.y = Math.min(FOOT_Y - p.h, p.y + SLIDE_SPEED * dt);
    pole.flagY = Math.min(FOOT_Y - 20, pole.flagY + SLIDE_SPEED * dt);
    if (FOOT_Y - (p.y + p.h) < 0.5 && FOOT_Y - 20 - pole.flagY < 0.5) {
      p.flag = 2; p.t = 0; p.face = 1;
      p.x = pole.x + 6;
    }
  } else if (p.flag === 2) {
    p.t += dt;
    if (p.t >= PAUSE_T) { p.flag = 3; sfx('clear'); }
  } else if (p.flag === 3) {
    walkToCastle(dt);
  }
}

function walkToCastle(dt) {
  const p = P, gate = gateOf();
  p.vx = WALK.vx;
  p.vy = Math.min(WALK.maxFall, p.vy + WALK.g * dt);
  p.face = 1;
  moveX(p, p.vx * dt);
  moveY(p, p.vy * dt);
  p.anim += dt;
  p.runT += WALK.vx * dt;
  const past = gate ? p.x > gate.x + 18 : p.x > p.flagE.x + 80;
  if (past || p.hitWall) {
    p.flag = 4;
    p.vx = 0;
    p.hidden = !!gate;
    game.state = 'tally';
    game.clearT = 0;
    game.clearAt = 0;
  }
}

// The tally: after 0.8 s the moment is noted; 1.3 s of wall-clock time later the level is finished.
export function levelTally(dt) {
  game.clearT += dt;
  if (game.clearT < TALLY_NOTE) return;
  if (!game.clearAt) game.clearAt = now();
  else if (now() - game.clearAt >= TALLY_WAIT_MS) {
    game.clearAt = Infinity; // once
    finishLevel(game.level);
  }
}

// After the last level: the finale, or the end screen while it is not there.
function afterLastLevel() {
  if (hooks.startFinale) hooks.startFinale({});
  else go('ending');
}

function finishFamily(i, form) {
  const fam = save.fam;
  game.carryForm = form;
  game.check = null;
  fam.score = game.score;
  fam.doneL = fam.doneL && typeof fam.doneL === 'object' ? fam.doneL : {};
  fam.doneL[i] = true;
  if (!bigAllFound(i)) {
    fam.level = i;
    writeSave();
    go('map', { justCleared: i, needBig: true });
    return;
  }
  if (i >= levelCount() - 1) {
    fam.done = true;
    writeSave();
    afterLastLevel();
    return;
  }
  const before = Number.isInteger(fam.unl) ? fam.unl : 1;
  fam.unl = Math.max(before, i + 2);
  fam.level = i + 1;
  writeSave();
  go('map', fam.unl > before ? { justCleared: i, opened: i + 1 } : { justCleared: i });
}

function finishSingle(i, form) {
  save.done = save.done && typeof save.done === 'object' ? save.done : {};
  save.best = save.best && typeof save.best === 'object' ? save.best : {};
  save.done[i] = true;
  if (bigAllFound(i)) save.unlocked = Math.min(levelCount(), Math.max(save.unlocked || 1, i + 2));
  save.best[i] = Math.max(save.best[i] || 0, game.score || 0);
  save.lives = game.lives;
  save.score = game.score;
  save.form = form;
  game.carryForm = form;
  game.check = null;
  writeSave();
  if (i >= levelCount() - 1) afterLastLevel();
  else go('map', { justCleared: i });
}

// How often a level's end was asked for and how often it ran (the debug handle shows it to tests).
export const finishCount = { asked: 0, ran: 0 };

// Finishes level i in the mode being played (also the boss level, some time after its fight is won); once per
// loaded level, whichever part asks first.
export function finishLevel(i = game.level) {
  finishCount.asked += 1;
  if (LV && LV.finished) return;
  if (LV) LV.finished = true;
  finishCount.ran += 1;
  const form = P ? P.form : 0;
  if (famOn()) finishFamily(i, form);
  else finishSingle(i, form);
}
