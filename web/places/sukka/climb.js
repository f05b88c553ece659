// The way down: from far off the screen fades to black, the player is put at the top of the ladder facing
// it and the screen clears; then the view turns to the ladder and looks down, steps onto it, sinks, and
// fades out before the place closes. step() returns true when it is time to close.
import { ROOF } from './layout.js';

const FAR = 1.6, FADE_IN = 0.45, FADE_BACK = 0.4, CLOSE_AT = 1.85;
const smooth = (k) => { const t = Math.max(0, Math.min(1, k)); return t * t * (3 - 2 * t); };
const wrap = (a) => Math.atan2(Math.sin(a), Math.cos(a));

export const nearLadder = (w) => Math.hypot(w.x - ROOF.ladder.x, w.z - ROOF.ladder.z) <= FAR;

// w: the walker. Returns { step(w, dt) → done, dip (0…1 black), sink (m the eye has sunk) }.
export function climbDown(w) {
  const far = !nearLadder(w);
  const rec = { t: far ? -FADE_IN : 0, far, dip: 0, sink: 0, moved: !far };
  let from = null;
  rec.step = (wk, dt) => {
    rec.t += dt;
    wk.v = wk.vt = wk.vs = 0;
    if (rec.t < 0) { rec.dip = 1 + rec.t / FADE_IN; return false; } // fading out before the move
    if (!rec.moved) {
      rec.moved = true;
      Object.assign(wk, { x: ROOF.start.x, z: ROOF.start.z, yaw: Math.PI }); // facing the ladder
    }
    if (!from) from = { x: wk.x, z: wk.z, yaw: wk.yaw };
    const t = rec.t;
    rec.dip = far && t < FADE_BACK ? 1 - t / FADE_BACK : 0;
    const L = ROOF.ladder;
    const face = Math.atan2(-(L.x - from.x), -(L.z - from.z)); // yaw looking at the ladder point
    wk.yaw = from.yaw + wrap(face - from.yaw) * smooth(t / 0.6);
    wk.pitch += (-0.35 - wk.pitch) * Math.min(1, dt * 3);
    const k = smooth((t - 0.6) / 0.5);
    wk.x = from.x + (L.x - from.x) * k;
    wk.z = from.z + (L.z - from.z) * k;
    if (t > 0.9) rec.sink = Math.min(1.6, (t - 0.9) * 1.5);
    if (t > 1.45) rec.dip = Math.min(1, (t - 1.45) / 0.35);
    return t >= CLOSE_AT;
  };
  return rec;
}
