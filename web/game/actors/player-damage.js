// What hurts the player and what follows: damage with its invulnerability, death and the step after it,
// and the landing shock of a ground pound.
import { P, ENTS, cam, game } from '../state.js';
import { save, writeSave } from '../flow/save.js';
import { go } from '../core/scenes.js';
import { MOVE as M } from './player-consts.js';
import { changeForm } from './player-forms.js';
import { megaOff } from '../pickups/mega.js';
import { sfx, stopMusic, stopTrack, playingTrack } from './sound.js';
import { puff } from './fx.js';
import { link } from './links.js';
import { plug } from '../world/plugs.js';
import { FOES, famOn } from './vocab.js';
import { gentleOn } from './gentle.js';
import { knockBack } from './knock-back.js';

// Offered here too for the modules that know it from here.
export { famOn };

// Whether a set piece or a forced camera pan holds the player's buttons: a player who cannot move is not hurt.
export const controlHeld = () => cam.cineX != null || !!link('buttonsTaken');

// Marks the player as held still this step by a set piece that drives the step alone.
export function holdStill() {
  if (P) P.held = true;
}

// Given back after being held still, the player blinks safe for a moment, so nothing that came near
// meanwhile hurts before the player can step away. Run at the start of the player's step.
export function releaseCheck() {
  const p = P;
  if (controlHeld()) { p.held = true; return; }
  if (!p.held) return;
  p.held = false;
  p.inv = Math.max(p.inv, M.releaseInv);
}

// Damage from whatever stands at world x fromX (the player's back when none is given): a step down in form
// with a blink and 2 s of invulnerability, or death when small; in gentle play a knock-back instead.
export function hurt(fromX) {
  const p = P;
  if (p.inv > 0 || p.star > 0 || p.mega > 0 || p.dead || p.flag || game.pipe || controlHeld()) return;
  if (gentleOn()) { knockBack(fromX ?? p.x + p.w / 2 + p.face, 'bump'); return; }
  if (p.form === 0) { die(false); return; }
  changeForm(p.form === 2 ? 1 : 0);
  p.inv = M.inv;
  sfx('shrink');
}

// Death (once): a MEGA body shrinks back at once, the body jumps up and falls, the music stops.
export function die(pit) {
  const p = P;
  if (p.dead) return;
  if (p.mega > 0) megaOff();
  p.dead = 1e-6; p.pit = !!pit;
  p.vy = M.deathVy; p.vx = 0; p.pound = 0; p.onLift = null;
  stopMusic();
  if (playingTrack()) stopTrack(0.3);
  sfx('die');
  game.carryForm = 0;
}

// After the death has played out: Family Play hands over to the next member; Single Player loses a life
// and goes to the game over or back through the level card to the last checkpoint.
export function afterDeath() {
  if (famOn()) { link('famOut'); return; }
  game.lives -= 1;
  if (game.lives <= 0) {
    save.lives = 5;
    writeSave();
    go('gameover');
    return;
  }
  save.lives = game.lives;
  writeSave();
  go('intro', { slot: game.level, fromCheck: true });
}

// The end of a ground pound on the ground: a shock that defeats the foes standing close by.
export function landPound() {
  const p = P;
  p.pound = 0; p.squash = 0.15;
  cam.shake = Math.max(cam.shake, 0.22);
  sfx('pound');
  puff(p.x, p.y + p.h - 2, 1, '#e8dcc8');
  puff(p.x + p.w, p.y + p.h - 2, 1, '#e8dcc8');
  const cx = p.x + p.w / 2, bottom = p.y + p.h;
  for (const e of ENTS.slice()) {
    if (!e.active || !FOES.has(e.kind) || !e.onGround) continue;
    if (Math.abs(e.x + e.w / 2 - cx) <= 48 && Math.abs(e.y + e.h - bottom) <= 20) plug('defeat', e, 'spin');
  }
}

