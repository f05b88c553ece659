// The numbers of both boss fights as tables: the castle-bridge tempter, his fight's effects, the knock-back
// that replaces harm, the lava run, the outro, and the generic war elephant. Seconds, pixels, px/s.

export const BOSS_HP = 3;
export const HIT_INV = 1.6;       // the boss flashes this long after a hit
export const YH_SLOW = 1.6;       // from the killing stomp to the finale, time runs this many times slower

// The tempter on the bridge.
export const BRIDGE = {
  g: 1200, maxFall: 420,
  box: { w: 32, h: 56, dx: 10, dy: -12 },   // his body once he stands in the castle level
  castleT: 6.0, riseFrom: 3.0, riseT: 4.2,
  walk: 34, walkT: 2.1, walkTPerHit: 0.45, spPerHit: 0.35,
  throwP: 0.45, callP: 0.75,                // below 0.45 throw, below 0.75 call, else jump
  jumpVy: -370, jumpVx: 70, throwGap: 0.6, throwEnd: 0.7, callT: 2.1, dizzyT: 1.3,
  defeatT: 2.25, explodeT: 0.35,
  landShake: 0.45, landThrow: 120, landThrowVy: -230,
  wallIn: 4,                                // held this far inside the arena
};

// The speed factor at hp hit points left: 1, 1.35, 1.7 at 3, 2, 1.
export const speedAt = (hp) => 1 + (BOSS_HP - hp) * BRIDGE.spPerHit;
// How long he walks before his next move: 2.1, 1.65, 1.2 s.
export const walkTimeAt = (hp) => BRIDGE.walkT - (BOSS_HP - hp) * BRIDGE.walkTPerHit;
// Dark fireball speed: 95, 125, 155 px/s.
export const shotSpeedAt = (hp) => 95 + (BOSS_HP - hp) * 30;

export const DARKFIRE = { size: 14, ahead: 16, below: 7, vyMin: -60, vyMax: 80, aim: 0.9, wobble: 0.35, life: 6, margin: 40 };

// Contact with the tempter.
export const STOMP = {
  zoneSide: 14, zoneAbove: 8, zoneDown: 0.7,
  assistGap: 52, assistVy: -200, assistBase: 70, assistPerPx: 1.2,
  fromAboveVy: -60, feetLow: 0.7, feetAir: 0.45,
  bounceVy: -400, bounceVx: 110, flashBounceVy: -320, starVx: 120, push: 170, bumpT: 0.7,
  impactGapMs: 120,
};

// The knock-back of his fire and lightning: never a life or a form.
export const ZAP = { vx: 170, vy: -200, stun: 0.5, inv: 1.0, shake: 0.6, sparkles: 14, flash: 0.7 };

// Called lightning and the bolts on the bridge.
export const BOLT = {
  markLife: 1.6, markGrow: 1.2, markIn: 14, boltIn: 12, side: [48, 70], life: 0.46, reach: 11,
  flash: 0.4, flashCol: '200,215,255', shake: 0.5, sparks: 10, smoke: 4, top: 20, spread: 40,
};
// Marks a call puts down at hp hit points left: 1, 2, 3.
export const marksAt = (hp) => 1 + BOSS_HP - hp;

// The fight record's start and decay.
export const FIGHT = {
  amp: 3, flash: 0.6, flashCol: '255,40,20', startShake: 1.4,
  redUp: 1 / 1.5, redDown: 1 / 1.2, goldUp: 1 / 2.0, flashDown: 1.6, ampDown: 2.5,
  rumbleP: 0.25, rumble: 0.25, maxParts: 420,
};

// The lava run: falling sky fireballs and sky bolts.
export const LAVA = {
  firstFire: 2, firstBolt: 3, boltGap: [3.5, 4], boltLife: 0.5, boltShake: 0.15,
  fireGap: [1.1, 1.3], minCol: 26, stopBefore: 2, ahead: [-40, 170], rightIn: 48,
  vx: [-18, 6], vy: [70, 40], r: [5, 2.5], g: 120, maxVy: 190, above: 20,
};

// The outro on the cloud, in its own clock.
export const OUTRO = {
  cloudSide: 46, cloudIn: 40, downFrom: 1.6, downT: 2.4, high: 200, riseFrom: 6.2, riseT: 2.6, riseBy: 240,
  walkFrom: 4.4, walkTo: 6.2, walk: 60, hopAfter: 5.2, hopVy: -150, rideFrom: 5.4, rideG: 900,
  songBy: 6.4, end: 9.4, g: 1200, maxFall: 400, textFrom: 0.6, textTo: 6.6, whiteFrom: 7.6, whiteT: 1.6,
};

// The great war elephant.
export const ELEPHANT = {
  g: 1200, maxFall: 400, introT: 1.4, walk: 40, walkPerHit: 15, walkT: 2.6, walkTPerHit: 0.4, prepP: 0.55,
  jumpVy: -400, jumpVx: 80, prepT: 0.6, charge: 150, chargePerHit: 25, stunT: 1.0, dizzyT: 1.5, defeatT: 2.2,
  landThrow: 70, landThrowVy: -200, bounceVy: -380, flashBounceVy: -300, megaVx: 80, starVx: 120, push: 120,
  fireHits: 6, finishAfter: 5.2, candleGap: 0.35, confetti: 90,
};
