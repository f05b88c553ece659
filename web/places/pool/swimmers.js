// The family's small children floating in swim rings across the pool: each drifts along and in depth,
// turns now and then, splashes, and is drawn on the water seen from above with the part under the
// waterline faint, the ring's back half behind and its front half before the waist.
import { YARD, SWIMMERS, DEPTHS, RINGS, POOL_END } from './layout.js';
import { addPart, addRipple, splashDrops, lerp, surfaceAt } from './fx.js';

const { pool } = YARD;
const NO_HEIGHT = 1.3; // metres, for a child the roster gives no height

// The children (without the player's own character), spread evenly along the pool.
export function makeSwimmers(playerId, rnd = Math.random) {
  const ids = SWIMMERS.filter((id) => id !== playerId);
  const span = POOL_END - pool.x0 - 110;
  return ids.map((id, i) => ({
    id,
    ring: RINGS[i % RINGS.length],
    x: pool.x0 + 50 + (ids.length > 1 ? (span * i) / (ids.length - 1) : span / 2),
    z: DEPTHS[i % DEPTHS.length],
    vx: (rnd() < 0.5 ? -1 : 1) * (8 + 12 * rnd()),
    dz: (rnd() - 0.5) * 0.08,
    phase: rnd() * 6.28,
    splash: 0,
    turnIn: 2 + 4 * rnd(),
  }));
}

export const waterlineOf = (z) => lerp(YARD.back + 10, YARD.ground + 4, z);

export function stepSwimmers(list, fx, dt, t, rnd = Math.random) {
  for (const c of list) {
    c.turnIn -= dt;
    if (c.turnIn <= 0) {
      c.turnIn = 2 + 4 * rnd();
      if (rnd() < 0.4) c.vx = -c.vx;
      c.dz = (rnd() - 0.5) * 0.08;
    }
    c.x += c.vx * dt;
    if (c.x < pool.x0 + 26) { c.x = pool.x0 + 26; c.vx = Math.abs(c.vx); }
    if (c.x > POOL_END - 34) { c.x = POOL_END - 34; c.vx = -Math.abs(c.vx); }
    c.z = Math.max(0.08, Math.min(0.92, c.z + c.dz * dt));
    c.splash = Math.max(0, c.splash - dt);
    const wl = waterlineOf(c.z);
    if (rnd() < (0.35 * dt) / list.length) { // about 0.35 splashes a second in all
      c.splash = 0.5;
      splashDrops(fx, c.x, wl, 8, 0.6);
      if (c.z > 0.6) addRipple(fx, c.x, 0.6);
    }
    if (rnd() < 0.5 * dt) addPart(fx, 'bubble', c.x + (rnd() - 0.5) * 20, wl + 8, 0, -10, { size: 1.2 });
  }
}

// Draws the children far ones first (near ones ride the front wave); camX is the camera's left edge.
export function drawSwimmers(g, list, pics, fx, camX, t, W) {
  const order = [...list].sort((a, b) => a.z - b.z);
  for (const c of order) {
    const x = c.x - camX;
    if (x < -80 || x > W + 80) continue;
    const s = lerp(0.82, 1.12, c.z), h3 = (globalThis.GH_CHAR_H3 && globalThis.GH_CHAR_H3[c.id]) || NO_HEIGHT;
    const h = 100 * s * Math.max(0.42, h3 / 1.62);
    const wave = c.z > 0.85 ? surfaceAt(fx, pool.surf, c.x, t) - pool.surf : 0;
    const wl = waterlineOf(c.z) + wave + 2 * Math.sin(2.4 * t + c.phase) + (c.splash > 0 ? 3 : 0);
    const img = pics.child(c.id), rock = 0.07 * Math.sin(1.7 * t + c.phase), face = c.vx < 0 ? -1 : 1;
    const ringW = h * 0.42, ringH = ringW * 0.34, waist = wl - 0.02 * h;
    // rings of water round the child
    g.strokeStyle = 'rgba(255,255,255,.55)'; g.lineWidth = 1.4;
    g.beginPath(); g.ellipse(x, wl + 2, ringW * 0.62, ringH * 0.55, 0, 0, 6.283); g.stroke();
    const ring = (t * 0.7 + c.phase) % 1;
    g.strokeStyle = `rgba(255,255,255,${0.4 * (1 - ring)})`;
    g.beginPath(); g.ellipse(x, wl + 2, ringW * (0.7 + 0.6 * ring), ringH * (0.6 + 0.5 * ring), 0, 0, 6.283); g.stroke();
    ringHalf(g, c.ring, x, waist, ringW, ringH, true);
    if (img) {
      const w = (h * img.naturalWidth) / img.naturalHeight, top = wl - 0.6 * h;
      g.save();
      g.translate(x, wl); g.rotate(rock); if (face < 0) g.scale(-1, 1); g.translate(0, -wl);
      g.save(); g.beginPath(); g.rect(-w, top - 10, 2 * w, wl - top + 10); g.clip();
      g.drawImage(img, -w / 2, top, w, h); g.restore();
      g.save(); g.globalAlpha = 0.25; g.beginPath(); g.rect(-w, wl, 2 * w, h); g.clip();
      g.drawImage(img, -w / 2, top, w, h); g.restore();
      g.restore();
    }
    ringHalf(g, c.ring, x, waist, ringW, ringH, false);
  }
}

// One half of a swim ring round (x, y): the back half (behind the child) or the front half, with shade,
// highlight and, on the front, the valve. Striped rings alternate their colours in 12 pieces per half.
function ringHalf(g, [colour, stripe], x, y, rw, rh, back) {
  const from = back ? Math.PI : 0, thick = rh * 0.9;
  const pieces = stripe ? 12 : 1;
  for (let i = 0; i < pieces; i++) {
    const a0 = from + (Math.PI * i) / pieces, a1 = from + (Math.PI * (i + 1)) / pieces;
    g.strokeStyle = stripe && i % 2 ? stripe : colour;
    g.lineWidth = thick; g.lineCap = 'butt';
    g.beginPath(); g.ellipse(x, y, rw / 2, rh / 2, 0, a0, a1); g.stroke();
  }
  g.strokeStyle = back ? 'rgba(0,0,0,.22)' : 'rgba(0,0,0,.16)';
  g.lineWidth = thick * 0.35;
  g.beginPath(); g.ellipse(x, y + thick * 0.3, rw / 2, rh / 2, 0, from, from + Math.PI); g.stroke();
  if (!back) {
    g.strokeStyle = 'rgba(255,255,255,.6)'; g.lineWidth = thick * 0.22;
    g.beginPath(); g.ellipse(x, y - thick * 0.25, rw / 2, rh / 2, 0, 0.35 * Math.PI, 0.75 * Math.PI); g.stroke();
    g.fillStyle = '#f4f4f4'; g.strokeStyle = '#555'; g.lineWidth = 0.6;
    g.beginPath(); g.rect(x + rw * 0.3, y + rh * 0.2, 3, 3); g.fill(); g.stroke();
  }
  g.lineCap = 'round';
}
