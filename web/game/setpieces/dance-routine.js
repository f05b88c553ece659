// The dance show's choreography: where each of the two dancers is and how she looks at show time T, as a
// pure function, so the 2D dancers (and any other drawing of the show) follow one routine. Offsets are in
// screen units from the stage centre; lifts upward from the dancers' floor line.
export const B = 0.4;            // one beat
export const SHOW_LEN = 25.6;    // the routine; after 0.8 s more it loops back to LOOP_TO
export const LOOP_AT = 26.4, LOOP_TO = 3.4;
export const DANCERS = ['luzzidrennic', 'wenla'];

const ease = (k) => { const u = Math.min(1, Math.max(0, k)); return u * u * (3 - 2 * u); };
const lerp = (a, b, k) => a + (b - a) * k;

// The show clock after the loop: past 26.4 s it runs again from 3.4 s.
export const loopT = (T) => (T < LOOP_AT ? T : LOOP_TO + ((T - LOOP_TO) % (LOOP_AT - LOOP_TO)));

// A bounce of amplitude a at time t: lift and the squash at the bottom of each bounce.
function bounce(f, a, t) {
  const b = Math.abs(Math.sin((Math.PI * t) / B));
  f.y += a * b;
  f.sy *= 1 - 0.05 * (1 - b);
  f.sx *= 1 + 0.03 * (1 - b);
}

// A spin at angle α: the picture narrows with cos α and shows her back while sin α > 0.
function spin(f, alpha) {
  f.sx *= Math.cos(alpha);
  if (Math.sin(alpha) > 0) f.pic = 'back';
}

const steps = (t, every) => (Math.floor(t / every) % 2 ? 'idle' : 'run');

// Dancer i (0 on the left, 1 on the right) at show time T; d is the half-spacing, half the screen width.
export function dancerAt(i, T, d, halfW) {
  const s = i === 0 ? -1 : 1;
  const f = { x: s * d, y: 0, face: -s, pic: 'idle', sx: 1, sy: 1, rot: 0, sc: 1, z: 0 };
  if (T < 2.6) {                                   // run in from the wings
    f.x = lerp(s * (halfW + 30), s * d, ease(T / 2.6));
    f.pic = steps(T, 0.2);
    f.y = 3 * Math.abs(Math.sin((Math.PI * T) / 0.2)) * (1 - T / 2.6);
  } else if (T < 3.4) {                            // a bow to the audience
    const b = Math.sin((Math.PI * (T - 2.6)) / 0.8);
    f.sy = 1 - 0.13 * b;
    f.rot = f.face * 0.12 * b;
  } else if (T < 6.6) {                            // mirrored step-touch
    const t = T - 3.4, w = Math.sin((Math.PI * t) / (2 * B));
    f.x = s * d + s * 12 * w;
    bounce(f, 4, t);
    f.rot = s * 0.1 * w;
    if (Math.floor(t / (4 * B)) % 2) f.face = s;
    f.pic = steps(t, 2 * B);
  } else if (T < 9.0) {                            // two spins, a jump into a pose, a settle
    const t = T - 6.6;
    if (t < 1.6) { spin(f, (2 * Math.PI * t) / 0.8); f.y = 6 * Math.sin((Math.PI * t) / 1.6); }
    else if (t < 2.0) { f.y = 12 * Math.sin((Math.PI * (t - 1.6)) / 0.4); f.pic = 'jump'; }
    else { f.sy = 1 - 0.06 * Math.sin((Math.PI * (t - 2.0)) / 0.4); f.pic = t < 2.4 ? 'jump' : 'idle'; }
  } else if (T < 12.2) {                           // travelling together left, then right
    const t = T - 9.0, ph = (2 * Math.PI * t) / 3.2;
    f.x = s * d - 0.65 * d * Math.sin(ph);
    f.face = Math.cos(ph) > 0 ? -1 : 1;
    bounce(f, 5, t);
    f.pic = steps(t, B);
  } else if (T < 14.6) {                           // canon jumps, then a leap together with a spin
    const t = T - 12.2, beat = Math.floor(t / B), u = (t % B) / B;
    if (beat < 4) {
      if (beat % 2 === i) { f.y = 24 * Math.sin(Math.PI * u); f.pic = 'jump'; } else bounce(f, 2, t);
    } else {
      const k = Math.min(1, (t - 1.6) / 0.8);
      f.y = 36 * Math.sin(Math.PI * k);
      f.pic = 'jump';
      spin(f, 2 * Math.PI * k);
    }
  } else if (T < 18.6) {                           // circling each other, the left one half a turn ahead
    const t = T - 14.6, th = (i === 0 ? Math.PI : 0) + 2 * Math.PI * ease(t / 4);
    f.x = 0.95 * d * Math.cos(th);
    f.z = Math.sin(th);
    f.sc = 1 + 0.12 * f.z;
    f.face = -Math.sin(th) > 0 ? 1 : -1;
    bounce(f, 4, t);
    f.pic = steps(t, B);
    if (t >= 1.6 && t < 2.4) spin(f, (2 * Math.PI * (t - 1.6)) / 0.8);
  } else if (T < 21.0) {                           // back to back, a shoulder sway, opposite spins
    const t = T - 18.6;
    f.x = s * lerp(0.95 * d, 0.3 * d, ease(t / 0.8));
    f.face = s;
    if (t >= 0.8 && t < 1.6) f.rot = 0.12 * Math.sin((Math.PI * (t - 0.8)) / B);
    if (t >= 1.6) spin(f, s * ((2 * Math.PI * (t - 1.6)) / 0.8));
  } else if (T < 23.4) {                           // run apart, three leap-spins back in, land the pose
    const t = T - 21.0;
    if (t < 0.8) { f.x = s * lerp(0.3 * d, 1.05 * d, ease(t / 0.8)); f.face = s; f.pic = steps(t, 0.2); }
    else {
      const k = Math.min(1, (t - 0.8) / 1.6), j = Math.min(2, Math.floor((t - 0.8) / 0.533)), u = Math.min(1, ((t - 0.8) - 0.533 * j) / 0.533);
      f.x = s * lerp(1.05 * d, 0.42 * d, k);
      if (k < 1) { f.y = [18, 26, 34][j] * Math.sin(Math.PI * u); f.pic = 'jump'; spin(f, -s * 2 * Math.PI * u); }
      else f.pic = 'jump';
    }
  } else if (T < 25.6) {                           // hold the pose, then bow
    const t = T - 23.4;
    f.x = s * 0.42 * d;
    f.pic = 'jump';
    if (t < 0.35) f.y = 10 * Math.sin((Math.PI * t) / 0.35);
    if (t > 1.1) {
      f.pic = 'idle';
      const b = Math.sin(Math.PI * Math.min(1, (t - 1.1) / 1.1));
      f.sy = 1 - 0.14 * b;
      f.rot = f.face * 0.12 * b;
    }
  } else {                                         // walk back to their marks
    const t = T - 25.6;
    f.x = s * lerp(0.42 * d, d, ease(t / 0.8));
    f.face = s;
    f.pic = steps(t, 0.2);
  }
  return f;
}
