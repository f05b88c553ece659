// The walking model the walkable places share: soft starts and stops, turning, sliding along the walk
// blockers (floor rectangles [x0, z0, x1, z1] grown by the body radius), the first-person step bob, and the
// pitch easing back to rest after looking round.

export const BODY_R = 0.26;
export const DT_MAX = 0.05;
export const TURN_SPEED = 1.9;
export const RUN = 1.6;

export const blocked = (x, z, rects, r = BODY_R) =>
  rects.some(([x0, z0, x1, z1]) => x > x0 - r && x < x1 + r && z > z0 - r && z < z1 + r);

// A fresh walker at (x, z) facing yaw.
export const makeWalker = (x, z, yaw, pitch = 0) => ({ x, z, yaw, pitch, v: 0, vs: 0, vt: 0, bob: 0 });

// One frame of walking: w the walker, inp the summed input ({f, t, s, run}), speeds { fwd, back, side },
// rects the blockers. Movement is tried on x and on z separately so the walker slides along walls.
export function walkStep(w, inp, dt, speeds, rects) {
  const run = inp.run ? RUN : 1;
  const want = inp.f >= 0 ? inp.f * speeds.fwd * run : inp.f * speeds.back * run;
  const k = Math.min(1, dt * 7);
  w.v += (want - w.v) * k;
  w.vs += ((inp.s || 0) * (speeds.side || 0) * run - w.vs) * k;
  w.vt += (inp.t * TURN_SPEED - w.vt) * Math.min(1, dt * 9);
  w.yaw += w.vt * dt;
  const s = Math.sin(w.yaw), c = Math.cos(w.yaw);
  const dx = (-s * w.v + c * w.vs) * dt, dz = (-c * w.v - s * w.vs) * dt;
  if (!blocked(w.x + dx, w.z, rects)) w.x += dx;
  if (!blocked(w.x, w.z + dz, rects)) w.z += dz;
  w.bob += (dt * 8.5 * Math.abs(w.v)) / 1.7;
}

// The step bob of the first-person eye, in metres.
export const bobY = (w) => Math.sin(w.bob) * 0.022 * Math.min(1, Math.abs(w.v) / 0.3);

// Applies a dragged or steered look change, and eases the pitch back to rest while walking or turning with
// the keys, but not within 1.5 s of the last drag. now and lastDrag in ms.
export function lookStep(w, inp, dt, rest, now, lastDrag, pitchMax = 0.6) {
  w.yaw += inp.dyaw;
  w.pitch = Math.max(-0.8, Math.min(pitchMax, w.pitch + inp.dpitch));
  if ((inp.f || inp.t) && now - lastDrag > 1500) {
    const d = rest - w.pitch, step = 1.5 * dt;
    w.pitch += Math.abs(d) < step ? d : Math.sign(d) * step;
  }
}
