// The classroom's scripted walks: in from the hall through the side door, and out the same way (with a
// dip to black first when the player is far from the door). Each is a record whose step(walker, dt) moves
// the walker and sets the door's swing (`door`, radians) and the black layer (`dip`); it returns true when
// the walk is over.
import { ROOM, DOOR, LINE_UP } from './layout.js';

const smooth = (u) => { u = Math.max(0, Math.min(1, u)); return u * u * (3 - 2 * u); };
const ease = (a, b, u) => a + (b - a) * smooth(u);

// In: from the hall (4.9, −3.15) facing the room, to the lined-up point over 1.7 s, turning toward the
// stage from 1.0 s to 2.1 s; the door shuts from 1.6 s to 2.4 s.
export function walkIn() {
  const x0 = ROOM.x1 + 1.1;
  let t = 0;
  return {
    kind: 'in', door: DOOR.open,
    step(w, dt) {
      t += dt;
      w.x = ease(x0, LINE_UP.x, t / 1.7);
      w.z = DOOR.z;
      w.yaw = ease(Math.PI / 2, 0.62, (t - 1.0) / 1.1);
      w.v = t < 1.7 ? 1.4 : 0;
      w.bob += (dt * 8.5 * Math.abs(w.v)) / 1.7;
      w.vt = w.vs = 0;
      this.door = DOOR.open * (1 - smooth((t - 1.6) / 0.8));
      return t >= 2.4;
    },
  };
}

// Out: far → dip to black (0 → 1 by 0.35 s, black to 0.55 s, clear by 0.9 s) and stand at the lined-up
// point facing −π/2 + 0.5 at 0.35 s; then turn to the door over 0.6 s while it opens (0.2 to 0.9 s), line
// up over 0.8 s at walking speed 1.0, walk out to x 5.0 over 1.3 s at 1.4, and end at 2.15 s.
export function walkOut(far) {
  let t = 0, from = null;
  const lead = far ? 0.35 : 0;
  return {
    kind: 'out', door: 0, dip: far ? 0 : undefined,
    step(wk, dt) {
      t += dt;
      if (far) {
        this.dip = t < 0.35 ? t / 0.35 : t < 0.55 ? 1 : Math.max(0, 1 - (t - 0.55) / 0.35);
        if (t < lead) return false;
      }
      if (!from) {
        if (far) { wk.x = LINE_UP.x; wk.z = LINE_UP.z; wk.yaw = -Math.PI / 2 + 0.5; }
        from = { x: wk.x, z: wk.z, yaw: wk.yaw };
        from.yawTo = from.yaw + Math.atan2(Math.sin(-Math.PI / 2 - from.yaw), Math.cos(-Math.PI / 2 - from.yaw));
      }
      const u = t - lead;
      wk.yaw = ease(from.yaw, from.yawTo, u / 0.6);
      this.door = DOOR.open * smooth((u - 0.2) / 0.7);
      if (u < 0.8) {
        wk.x = ease(from.x, LINE_UP.x, u / 0.8);
        wk.z = ease(from.z, LINE_UP.z, u / 0.8);
        wk.v = 1.0;
      } else {
        wk.x = ease(LINE_UP.x, ROOM.x1 + 1.2, (u - 0.8) / 1.3);
        wk.z = LINE_UP.z;
        wk.v = 1.4;
      }
      wk.bob += (dt * 8.5 * wk.v) / 1.7;
      wk.vt = wk.vs = 0;
      return u >= 2.15;
    },
  };
}
