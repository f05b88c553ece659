// The player's body sizes per form and every constant of its movement, in world pixels and seconds.

// Forms: 0 small, 1 big, 2 flame, 3 MINI; ch is the crouching height.
export const FORMS = [
  { w: 11, h: 24, ch: 17 },
  { w: 13, h: 31, ch: 18 },
  { w: 13, h: 31, ch: 18 },
  { w: 6, h: 11, ch: 11 },
];
export const MEGA_BODY = { w: 40, h: 92 };
export const MINI = 3;

export const MOVE = {
  walk: 88, run: 152,
  accWalk: 330, accRun: 420,
  overSlow: 300,        // slowing to the top speed when above it, on the ground
  turn: 900,            // pressing against the motion on the ground
  friction: 380, crouchFriction: 260,
  air: 300,
  jump: 318, jumpRun: 0.2, jumpMega: 1.08, jumpMini: 0.92,
  gRise: 700, gFall: 1500, apex: 60, miniG: 0.55,
  maxFall: 300, miniMaxFall: 150, wallFall: 70,
  coyote: 0.1, jumpBuf: 0.13,
  wallJumpVx: 155, wallJumpVy: -300, wallLock: 0.13,
  poundHop: -250, poundHang: 0.17, poundFall: 440,
  bounce: -380, bounceHigh: -470,
  deathVy: -330, deathHang: 0.5, deathG: 900, deathEnd: 3,
  inv: 2, star: 10,
  releaseInv: 2,        // the safe blink after a set piece or a forced pan gives the player back
};

export const FIREBALL = { w: 8, h: 8, vx: 230, vy: 60, life: 2.5, max: 2 };

// Seconds the world stands still while a form change shows.
export const FREEZE = { form: 0.6, megaStart: 0.9, megaEnd: 0.7 };
export const MEGA_TIME = 12;
