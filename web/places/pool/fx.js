// The pool yard's small moving things: particles (drops, petals, bubbles, mist, sparks) and the water's
// surface ripples, with the surface height they give, and the shared sprite drawer.

const LIFE = { drop: 1.2, petal: 6, bubble: 1.6, mist: 1.8, spark: 0.9 };
const GRAVITY = { drop: 600, petal: 0, bubble: -60, mist: -8, spark: 120 };

export function makeFx() {
  return { parts: [], ripples: [] };
}

// Adds a particle of a kind at (x, y) moving (vx, vy); o: colour, size.
export function addPart(fx, kind, x, y, vx, vy, o = {}) {
  if (fx.parts.length > 900) fx.parts.shift();
  fx.parts.push({ kind, x, y, vx, vy, age: 0, life: o.life ?? LIFE[kind], colour: o.colour, size: o.size ?? 2, phase: Math.random() * 6.28 });
}

// Eight or more drops thrown up from (x, y).
export function splashDrops(fx, x, y, n, power = 1) {
  for (let i = 0; i < n; i++) {
    addPart(fx, 'drop', x + (Math.random() - 0.5) * 16, y, (Math.random() - 0.5) * 140 * power, -(80 + Math.random() * 160) * power, { size: 1.5 + Math.random() * 2 });
  }
}

export function sparks(fx, x, y, n) {
  for (let i = 0; i < n; i++) {
    const a = (i / n) * Math.PI * 2, s = 60 + Math.random() * 80;
    addPart(fx, 'spark', x, y, Math.cos(a) * s, Math.sin(a) * s, { size: 2 + Math.random() * 1.5 });
  }
}

// Moves the particles; `floorY(p)`, when given, removes drops that fall below it (into the water).
export function stepFx(fx, dt, floorY) {
  for (const p of fx.parts) {
    p.age += dt;
    p.vy += GRAVITY[p.kind] * dt;
    if (p.kind === 'petal') { p.vx = 14 * Math.sin(1.6 * p.age + p.phase) - 6; p.vy = 26; }
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    if (p.kind === 'drop' && floorY && p.vy > 0 && p.y > floorY(p)) p.age = p.life;
  }
  fx.parts = fx.parts.filter((p) => p.age < p.life);
  for (const r of fx.ripples) r.age += dt;
  fx.ripples = fx.ripples.filter((r) => r.age < 1.6);
}

export const addRipple = (fx, x, size) => { if (fx.ripples.length < 40) fx.ripples.push({ x, size, age: 0 }); };

// The water surface's height at x: two travelling waves plus the ripples (each ring's front runs out at
// 120 units/s, lifting 22 units either side with a cosine shape, fading over its 1.6 s).
export function surfaceAt(fx, surf, x, t) {
  let y = surf + 1.3 * Math.sin(0.045 * x + 2.2 * t) + 0.7 * Math.sin(0.11 * x - 3.1 * t);
  for (const r of fx.ripples) {
    const d = Math.abs(Math.abs(x - r.x) - 120 * r.age);
    if (d < 22) y += 3.2 * r.size * (1 - r.age / 1.6) * Math.cos((d / 22) * (Math.PI / 2));
  }
  return y;
}

// Draws the particles of the given kinds (camera offset cx).
export function drawParts(g, fx, kinds, cx) {
  for (const p of fx.parts) {
    if (!kinds.includes(p.kind)) continue;
    const k = p.age / p.life, x = p.x - cx;
    if (p.kind === 'drop') { g.fillStyle = `rgba(220,244,255,${0.85 * (1 - k)})`; dot(g, x, p.y, p.size); }
    else if (p.kind === 'bubble') { g.strokeStyle = `rgba(235,250,255,${0.7 * (1 - k)})`; g.lineWidth = 0.8; g.beginPath(); g.arc(x, p.y, p.size, 0, 6.283); g.stroke(); }
    else if (p.kind === 'mist') { g.fillStyle = `rgba(255,255,255,${0.22 * (1 - k)})`; dot(g, x, p.y, p.size * (1 + 2 * k)); }
    else if (p.kind === 'spark') { g.fillStyle = `rgba(255,236,140,${1 - k})`; dot(g, x, p.y, p.size * (1 - 0.5 * k)); }
    else if (p.kind === 'petal') {
      g.save(); g.translate(x, p.y); g.rotate(p.phase + 2 * p.age);
      g.fillStyle = p.colour; g.globalAlpha = Math.min(1, 4 * (1 - k));
      g.beginPath(); g.ellipse(0, 0, p.size * 1.6, p.size * 0.8, 0, 0, 6.283); g.fill();
      g.restore();
    }
  }
}

function dot(g, x, y, r) { g.beginPath(); g.arc(x, y, Math.max(0.3, r), 0, 6.283); g.fill(); }

// A picture h units tall with its bottom centre at (x, bottom), mirrored when face < 0, turned by rot
// about its middle.
export function sprite(g, img, x, bottom, h, face = 1, rot = 0) {
  if (!img) return;
  const w = (h * img.naturalWidth) / img.naturalHeight;
  g.save();
  g.translate(x, bottom - h / 2);
  if (rot) g.rotate(rot);
  if (face < 0) g.scale(-1, 1);
  g.drawImage(img, -w / 2, -h / 2, w, h);
  g.restore();
}

// A soft round shadow on the ground at (x, y), w wide.
export function shadow(g, x, y, w, alpha = 0.28) {
  g.fillStyle = `rgba(40,30,20,${alpha})`;
  g.beginPath(); g.ellipse(x, y, w / 2, w / 8, 0, 0, 6.283); g.fill();
}

export const smoothstep = (v) => { const k = Math.max(0, Math.min(1, v)); return k * k * (3 - 2 * k); };
export const lerp = (a, b, k) => a + (b - a) * k;
