// The pool yard's play: the arrival (carried down by the drone, or in from the garden gate), the player's
// moves, the swimming children, the water's ripples, bubbles and mist, the big coin that shows after a
// while and pays once through the host, and the way out at the left end of the deck (pointed to from the
// screen's left edge once the player has pushed against the far end or taken the coin).
import { YARD, POOL_END } from './layout.js';
import { addPart, addRipple, splashDrops, sparks, stepFx, smoothstep } from './fx.js';
import { newPlayer, moveStep, touchesCoin } from './yard-move.js';
import { makeSwimmers, stepSwimmers } from './swimmers.js';

const DROP_AT = 1.6, DRONE_GONE = 3.2, COIN_ID = 'pool';
const safe = (fn, fallback) => { try { return fn(); } catch (e) { console.error(e); return fallback; } };

// Starts the yard; how: 'drone' or 'gate'.
export function startYard(s, how) {
  const x = how === 'drone' ? YARD.droneLand : YARD.gateStart;
  const host = globalThis.GH_BIG;
  s.player = newPlayer(x);
  s.yard = {
    how,
    t: 0,
    drone: how === 'drone' ? { x, y: -80, dropped: false, gone: false } : null,
    arrivedAt: how === 'drone' ? null : 0,
    coin: { offered: !(host && safe(() => host.hide(COIN_ID), false)), shown: false, got: false, vanish: 0 },
    rippleIn: 0,
    bubbleIn: 0,
    mistIn: 0,
    showWayOut: false,
  };
  s.swimmers = makeSwimmers(s.opts.char);
  s.sound.water();
}

// One step of the yard; returns 'out' when the player walks out at the left end.
export function yardStep(s, inp, dt, W) {
  const y = s.yard, p = s.player, t = s.t;
  y.t += dt;
  if (y.drone) arrival(s, dt);
  if (y.arrivedAt !== null) {
    moveStep(p, inp, dt, {
      splash: (size, x) => {
        s.sound.splash(size);
        splashDrops(s.fx, x, YARD.pool.surf, Math.round(10 * size), size);
        addRipple(s.fx, x, size);
      },
      bubble: () => s.sound.bubble(),
    });
  }
  if (p.swimming) {
    y.rippleIn -= dt;
    if (y.rippleIn <= 0) { y.rippleIn = 0.4; addRipple(s.fx, p.x, 0.5); }
    y.bubbleIn -= dt;
    if (y.bubbleIn <= 0) { y.bubbleIn = 0.25; addPart(s.fx, 'bubble', p.x + (Math.random() - 0.5) * 14, p.y - 40, 0, -20, { size: 1.6 }); }
  }
  y.mistIn -= dt;
  while (y.mistIn <= 0) {
    y.mistIn += 1 / 30;
    addPart(s.fx, 'mist', POOL_END - 4 - Math.random() * 20, YARD.pool.surf - 4, -10 - Math.random() * 20, -6, { size: 3 + 3 * Math.random() });
  }
  stepSwimmers(s.swimmers, s.fx, dt, t);
  stepFx(s.fx, dt, (d) => (d.x > YARD.pool.x0 && d.x < POOL_END ? YARD.pool.surf : YARD.ground));
  coinStep(s, dt);
  if ((inp.right && p.x >= YARD.w - YARD.edge - 1) || y.coin.got) y.showWayOut = true;
  s.camX = Math.max(0, Math.min(YARD.w - W, p.x - 0.45 * W));
  if (y.arrivedAt !== null && y.t - y.arrivedAt > 1 && p.x <= YARD.exitX + 2 && inp.left) return 'out';
  return null;
}

// The drone carrying the player down, letting go, and climbing away.
function arrival(s, dt) {
  const y = s.yard, d = y.drone, p = s.player;
  if (!d.dropped) {
    d.y = -80 + (YARD.ground - 62 - 34 + 80) * smoothstep(y.t / DROP_AT);
    Object.assign(p, { x: d.x, y: d.y + 96, vx: 0, vy: 0, onGround: false });
    if (y.t >= DROP_AT) {
      d.dropped = true;
      y.arrivedAt = y.t;
      Object.assign(p, { y: YARD.ground, onGround: true });
      s.sound.blip(660, 990);
    }
  } else if (!d.gone) {
    d.y -= (y.t - DROP_AT) * 260 * dt;
    d.x += 60 * dt;
    if (y.t >= DRONE_GONE) { d.gone = true; s.sound.humStop(); }
  }
}

function coinStep(s, dt) {
  const y = s.yard, c = y.coin, host = globalThis.GH_BIG;
  if (!c.offered || y.arrivedAt === null) return;
  if (!c.shown && y.t - y.arrivedAt >= YARD.big.after) {
    c.shown = true;
    s.sound.blip(784, 1568);
    sparks(s.fx, YARD.big.x, YARD.big.y, 14);
  }
  if (c.shown && !c.got && touchesCoin(s.player)) {
    c.got = true;
    if (host) safe(() => host.take(COIN_ID), false);
    s.sound.blip(988, 1976);
    sparks(s.fx, YARD.big.x, YARD.big.y, 16);
  }
  if (c.got) c.vanish = Math.min(1, c.vanish + dt / 0.9);
}
