// Reading game controllers through the Gamepad API: buttons through the controller map, the D-pad, the
// left stick and the hat switch of non-standard controllers, the shoulders, and learn mode.

const STICK = 0.45;

// A controller button counts as down when it reports pressed or a value above one half.
export function buttonDown(b) {
  return !!b && (b.pressed === true || b.value > 0.5);
}

// Directions of a hat switch reported on one axis; the neutral value (outside the band) gives none.
export function hatDirections(h) {
  const out = { up: false, down: false, left: false, right: false };
  if (!(Math.abs(h) > 0.05 && h > -1.01 && h < 1.01)) return out;
  const p = Math.round((h + 1) * 3.5);
  out.up = p === 0 || p === 1 || p === 7;
  out.right = p >= 1 && p <= 3;
  out.down = p >= 3 && p <= 5;
  out.left = p >= 5 && p <= 7;
  return out;
}

const NONE = new Set();

// ORs one controller's state into out (buttons by name) and shoulder ({L, R}); returns whether anything is on.
// Button indices in `skip` count as up.
export function readController(gp, map, out, shoulder, skip = NONE) {
  const btn = gp.buttons || [], axes = gp.axes || [];
  const down = (i) => !skip.has(i) && buttonDown(btn[i]);
  const any = (list) => list.some(down);
  const got = {
    A: any(map.A), X: any(map.X), Y: any(map.Y), mB: any(map.mB), mY: any(map.mY),
    start: any(map.start), select: any(map.select), B: any(map.B) || any(map.run),
    left: down(14) || axes[0] < -STICK, right: down(15) || axes[0] > STICK,
    up: down(12) || axes[1] < -STICK, down: down(13) || axes[1] > STICK,
  };
  if (gp.mapping !== 'standard' && axes.length > 9) {
    const hat = hatDirections(axes[9]);
    for (const k in hat) got[k] = got[k] || hat[k];
  }
  let on = false;
  for (const k in got) if (got[k]) { out[k] = true; on = true; }
  shoulder.L = shoulder.L || down(4) || down(6);
  shoulder.R = shoulder.R || down(5) || down(7);
  return on;
}

// The indices of the buttons down on a controller.
export function downSet(gp) {
  const s = new Set();
  (gp.buttons || []).forEach((b, i) => { if (buttonDown(b)) s.add(i); });
  return s;
}

// Learn mode: remembers per controller what was down at the previous poll; `step` returns the index of
// the first button that went down since then, or -1. Buttons down when learning starts are ignored.
export function createLearner() {
  const before = new Map();
  return {
    step(pads) {
      let found = -1;
      for (const gp of pads) {
        const now = downSet(gp), prev = before.get(gp.index);
        if (prev && found < 0) {
          for (const i of now) if (!prev.has(i)) { found = i; break; }
        }
        before.set(gp.index, now);
      }
      return found;
    },
  };
}
