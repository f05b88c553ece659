// The dance layer's routine: where each of the two dancers stands and how she moves at show time T, as a
// pure function. Positions are in units of d (half the distance between the two at their marks), lifts in
// figure heights, turns in radians (0 = facing the audience). The sections and their times are the dance
// show's own; the figures are drawn for real depth (turns, travelling upstage, circling near and far).

const ease = (k) => { const u = Math.min(1, Math.max(0, k)); return u * u * (3 - 2 * u); };
const TAU = 2 * Math.PI;

// Run and idle pictures alternating every `every` seconds while she glides.
const glide = (t, every) => (Math.floor(t / every) % 2 ? 'idle' : 'run');

// Dancer i (0 starts on the left, 1 on the right) at show time T:
// { x, z, lift, spin, face, img, bow, lean, trail }; face +1 shows the side picture looking right.
export function stagePose(i, T) {
  const s = i === 0 ? -1 : 1;
  const p = { x: s, z: 0, lift: 0, spin: 0, face: -s, img: 'idle', bow: 0, lean: 0, trail: false };
  if (T < 2.6) {                                   // enter from the wings
    const k = ease(T / 2.6);
    p.x = s * (3.4 - 2.4 * k);
    p.z = -0.5 * (1 - k);
    if (k < 0.97) p.img = glide(T, 0.42);
    p.lift = 0.012 * Math.abs(Math.sin((Math.PI * T) / 0.42)) * (1 - k);
  } else if (T < 3.4) {                            // a curtsy
    p.bow = Math.sin((Math.PI * (T - 2.6)) / 0.8);
  } else if (T < 6.6) {                            // a slow waltz sway
    const t = T - 3.4, w = (TAU * t) / 3.2;
    p.x = s * (1 + 0.2 * Math.sin(w));
    p.lean = 0.09 * s * Math.sin(w);
    p.lift = (0.018 * (1 - Math.cos((TAU * t) / 1.6))) / 2;
    p.face = Math.cos(w) > -0.2 ? -s : s;
  } else if (T < 9.0) {                            // one slow mirrored turn on the toes, then open out
    const t = T - 6.6;
    if (t < 1.6) {
      const k = t / 1.6;
      p.spin = s * ease(k) * TAU;
      p.lift = 0.03 * Math.sin(Math.PI * k);
      p.trail = true;
    } else {
      const o = Math.sin((Math.PI * (t - 1.6)) / 0.8);
      p.img = 'jump';
      p.lean = 0.06 * s * o;
      p.lift = 0.01 * o;
    }
  } else if (T < 12.2) {                           // glide together upstage and back
    const t = T - 9.0, th = (TAU * t) / 3.2;
    p.x = s - 0.7 * Math.sin(th);
    p.z = -0.55 * (1 - Math.cos(th));
    p.face = Math.cos(th) > 0 ? -1 : 1;
    p.img = glide(t, 0.4);
    p.lift = 0.012 * Math.abs(Math.sin((Math.PI * t) / 0.8));
    p.lean = 0.05 * Math.cos(th);                  // leaning into the way she glides, without a snap as she turns
  } else if (T < 14.6) {                           // soft leaps one after the other, then one together
    const t = T - 12.2;
    if (t < 1.6) {
      const n = t < 0.8 ? 0 : 1, k = (t - 0.8 * n) / 0.8, up = Math.sin(Math.PI * k);
      if (n === i) {
        p.lift = 0.13 * up;
        p.img = 'jump';
        p.lean = 0.1 * s * up;
        p.trail = true;
      } else p.lift = 0.012 * up;
    } else {
      const k = (t - 1.6) / 0.8;
      p.lift = 0.16 * Math.sin(Math.PI * k);
      p.img = 'jump';
      p.spin = s * ease(k) * TAU;
      p.trail = true;
    }
  } else if (T < 18.6) {                           // circle round each other, near and far
    const t = T - 14.6, th = ease(t / 4) * TAU + (i === 0 ? Math.PI : 0);
    p.x = Math.cos(th);
    p.z = -0.95 * Math.sin(th);
    p.face = Math.sin(th) > 0 ? -1 : 1;
    p.img = glide(t, 0.4);
    p.lift = 0.012 * Math.abs(Math.sin((Math.PI * t) / 0.8));
    if (t >= 1.6 && t < 2.8) { p.spin = s * ease((t - 1.6) / 1.2) * TAU; p.trail = true; }
  } else if (T < 21.0) {                           // meet in the middle, lean, a mirrored turn
    const t = T - 18.6;
    p.x = s * (1 - 0.62 * ease(Math.min(1, t / 1.2)));
    if (t >= 1.2 && t < 1.6) p.lean = 0.1 * s * Math.sin((Math.PI * (t - 1.2)) / 0.4);
    if (t >= 1.6) {
      const k = Math.min(1, (t - 1.6) / 0.8);
      p.spin = s * ease(k) * TAU;
      p.lift = 0.025 * Math.sin(Math.PI * k);
      p.trail = true;
    }
  } else if (T < 23.4) {                           // the finale: apart, two leaping turns back in
    const t = T - 21.0;
    if (t < 0.8) {
      p.x = s * (0.38 + 0.72 * ease(t / 0.8));
      p.face = s;
      p.img = glide(t, 0.4);
    } else {
      const n = Math.min(1, Math.floor((t - 0.8) / 0.8)), k = Math.min(1, (t - 0.8 - 0.8 * n) / 0.8);
      p.x = s * (1.1 - 0.68 * Math.min(1, (t - 0.8) / 1.6));
      p.lift = Math.sin(Math.PI * k) * (0.1 + 0.05 * n);
      p.spin = s * ease(k) * TAU;
      p.img = 'jump';
      p.trail = true;
    }
  } else if (T < 25.6) {                           // hold the pose, then a deep curtsy
    const t = T - 23.4;
    p.x = 0.42 * s;
    if (t < 0.9) p.img = 'jump';
    if (t < 0.4) p.lift = 0.05 * Math.sin((Math.PI * t) / 0.4);
    p.bow = 1.2 * Math.sin(Math.PI * Math.min(1, Math.max(0, t - 1.0)));
  } else {                                         // back to their marks
    const t = T - 25.6, k = ease(t / 0.8);
    p.x = s * (0.42 + 0.58 * k);
    if (k < 0.97) { p.face = s; p.img = glide(t, 0.4); }
  }
  return p;
}
