// The garden path round the house: the player walks along the path line of the garden picture, the
// fountain throws water, the lanterns glow, petals drift and butterflies flutter; the left end leads back
// to the street, the right end on into the yard.
import { GARDEN, H, PLAYER_H } from './layout.js';
import { addPart, drawParts, stepFx, sprite, shadow } from './fx.js';

const PINKS = ['#ffb3c8', '#ff8fb1', '#ffd0dc', '#f77ea6'];
const RUN = 120, JUMP = -330, GRAVITY = 1100;

// The garden picture's size in units: 1.15 × 360 tall, its width from the picture's aspect.
export function gardenSize(s) {
  const img = s.pics.get('garden'), h = GARDEN.scale * H;
  const aspect = img ? img.naturalWidth / img.naturalHeight : GARDEN.aspect;
  return { w: h * aspect, h, top: H - h };
}

export function startGarden(s) {
  Object.assign(s.player, { x: GARDEN.start, y: 0, vx: 0, vy: 0, face: 1, onGround: true, dist: 0 });
  s.petalAt = 0;
  s.flies = [0, 1, 2].map((i) => ({ x: 200 + 300 * i, y: 200 + 30 * i, ph: i * 2.1 }));
  s.sound.water();
}

// One step; returns 'out' (back to the street), 'yard' or null.
export function gardenStep(s, inp, dt, W) {
  const p = s.player, size = gardenSize(s);
  const push = (inp.right ? 1 : 0) - (inp.left ? 1 : 0);
  if (push) p.face = push;
  p.vx += (push * RUN - p.vx) * Math.min(1, dt * 10);
  if (inp.jump && p.onGround) { p.vy = JUMP; p.onGround = false; }
  p.vy += GRAVITY * dt;
  p.y += p.vy * dt;
  if (p.y >= 0) { p.y = 0; p.vy = 0; p.onGround = true; }
  const nx = Math.max(GARDEN.leftEnd, p.x + p.vx * dt);
  p.dist += Math.abs(nx - p.x);
  p.x = nx;
  s.camX = Math.max(0, Math.min(size.w - W, p.x - 0.42 * W));
  if (size.w < W) s.camX = (size.w - W) / 2;
  life(s, dt, size, W);
  if (p.x <= GARDEN.leftEnd && inp.left && s.phaseT > 0.8) return 'out';
  if (p.x > size.w - 40) return 'yard';
  return null;
}

function life(s, dt, size, W) {
  const f = GARDEN.fountain, fx = f.x * size.w, fy = size.top + f.y * size.h;
  for (let i = 0; i < 3; i++) addPart(s.fx, 'drop', fx + (Math.random() - 0.5) * 6, fy, (Math.random() - 0.5) * 70, -(90 + Math.random() * 60), { size: 1.2 + Math.random() });
  s.petalAt -= dt;
  if (GARDEN.petals && s.petalAt <= 0) {
    s.petalAt = 0.33 * (0.5 + Math.random());
    const x0 = Math.max(0, s.camX), x1 = Math.min(size.w, s.camX + W);
    addPart(s.fx, 'petal', x0 + Math.random() * (x1 - x0), -10, 0, 18, { colour: PINKS[Math.floor(Math.random() * 4)], size: 2.2, life: 14 });
  }
  stepFx(s.fx, dt, (p) => (p.kind === 'drop' ? fy + 34 : Infinity));
  for (const b of s.flies) { b.x += 22 * Math.sin(0.6 * s.t + b.ph) * dt + 8 * dt; b.y += 16 * Math.cos(1.1 * s.t + b.ph) * dt; }
}

// Everything is drawn inside the picture: in a window wider than the picture (pillarboxed), nothing drifts
// over the bars either side.
export function drawGarden(g, s, W) {
  const size = gardenSize(s), img = s.pics.get('garden'), cx = s.camX, t = s.t;
  g.save();
  g.beginPath(); g.rect(Math.max(0, -cx), 0, Math.min(W, size.w - cx) - Math.max(0, -cx), H); g.clip();
  if (img) g.drawImage(img, -cx, size.top, size.w, size.h);
  else { g.fillStyle = '#4f8a45'; g.fillRect(0, 0, W, H); }
  for (const [lx, ly] of GARDEN.lanterns) {
    const x = lx * size.w - cx, y = size.top + ly * size.h;
    const gr = g.createRadialGradient(x, y, 0, x, y, 22);
    gr.addColorStop(0, `rgba(255,222,140,${0.35 + 0.15 * Math.sin(5 * t + x)})`);
    gr.addColorStop(1, 'rgba(255,222,140,0)');
    g.fillStyle = gr;
    g.fillRect(x - 22, y - 22, 44, 44);
  }
  drawParts(g, s.fx, ['drop'], cx);
  for (const b of s.flies) drawButterfly(g, b.x - cx, b.y, t + b.ph);
  drawSign(g, size.w - 70 - cx, size.top + GARDEN.ground * size.h - 44 + 3 * Math.sin(3 * t), 1);
  const p = s.player, ground = size.top + GARDEN.ground * size.h, x = p.x - cx;
  shadow(g, x, ground, 34, 0.3 * (1 - Math.min(0.8, -p.y / 120)));
  const kind = !p.onGround ? 'jump' : Math.abs(p.vx) > 10 && Math.floor(p.dist / 16) % 2 ? 'run' : 'idle';
  sprite(g, s.pics.player(kind), x, ground + p.y, PLAYER_H.garden, p.face);
  drawParts(g, s.fx, ['petal'], cx);
  g.restore();
}

function drawButterfly(g, x, y, t) {
  const flap = Math.abs(Math.sin(12 * t));
  g.fillStyle = '#ffb02e'; g.strokeStyle = '#3a2412'; g.lineWidth = 0.7;
  for (const side of [-1, 1]) { g.beginPath(); g.ellipse(x + side * 5 * flap, y, 5 * flap + 0.6, 4, 0, 0, 6.283); g.fill(); g.stroke(); }
  g.fillStyle = '#3a2412'; g.fillRect(x - 0.6, y - 4, 1.2, 8);
}

// A bobbing wooden sign with an arrow pointing `dir` (1 right, −1 left), its foot at (x, y + 40); without
// `post`, only its board.
export function drawSign(g, x, y, dir, post = true) {
  if (post) { g.fillStyle = '#7a4e2e'; g.fillRect(x - 2, y + 8, 4, 32); }
  g.fillStyle = '#c48a56'; g.strokeStyle = '#3a2412'; g.lineWidth = 1.4;
  g.beginPath(); g.roundRect(x - 20, y - 10, 40, 20, 4); g.fill(); g.stroke();
  g.fillStyle = '#fff4d6';
  g.beginPath();
  g.moveTo(x + 12 * dir, y); g.lineTo(x + 2 * dir, y - 7); g.lineTo(x + 2 * dir, y - 3); g.lineTo(x - 12 * dir, y - 3);
  g.lineTo(x - 12 * dir, y + 3); g.lineTo(x + 2 * dir, y + 3); g.lineTo(x + 2 * dir, y + 7);
  g.closePath(); g.fill();
}
