// Drawing the pool yard: the back-yard picture with parallax and an evening glow, the travertine deck and
// its coping, the pool seen a little from above (water, streaks, caustics, the tiled inside with its
// lights), the children, the player behind the front water body and its glass, the stone waterfall wall
// with the steps up to it, the water pouring down them and its mist, the big coin, the drone and the way-out sign.
import { YARD, H, PLAYER_H } from './layout.js';
import { drawParts, sprite, shadow, surfaceAt } from './fx.js';
import { standAt } from './yard-move.js';
import { drawSwimmers } from './swimmers.js';
import { drawCarried, drawDrone } from './flight.js';
import { drawSign } from './garden.js';

const { pool, fall, back, ground } = YARD;

export function drawYard(g, s, W) {
  const cx = s.camX, t = s.t;
  backdrop(g, s, W);
  deck(g, s, W);
  poolTop(g, s, W);
  poolInside(g, s, W);
  drawSwimmers(g, s.swimmers, s.pics, s.fx, cx, t, W);
  drawParts(g, s.fx, ['bubble'], cx);
  const d = s.yard.drone;
  if (d && !d.dropped) drawCarried(g, s, d.x - cx, d.y, 1, 0.05 * Math.sin(2 * t));
  else drawPlayer(g, s);
  frontWater(g, s, W);
  waterfall(g, s);
  drawSign(g, WAY_OUT_X - cx, ground - 44 + 3 * Math.sin(3 * t), -1);
  coin(g, s);
  drawParts(g, s.fx, ['mist', 'drop', 'spark'], cx);
  if (d && d.dropped && !d.gone) drawDrone(g, s, d.x - cx, d.y, 1);
  wayOutCue(g, s);
}

// Where the way-out sign stands on the deck, by the yard's left end.
const WAY_OUT_X = 30;

// Whether the way-out cue shows: the player has looked for a way out (pushed against the far end or taken
// the coin) and the sign by the way out is not in the picture.
export const wayOutCueShown = (s) => s.yard.showWayOut && WAY_OUT_X - s.camX < -24;

// The sign's board, half as big again, at the screen's left edge, nudging toward the way out behind two
// arrowheads, on a soft light so it shows against the garden.
function wayOutCue(g, s) {
  if (!wayOutCueShown(s)) return;
  const nudge = Math.abs(Math.sin(3.2 * s.t)), y = ground - 124;
  g.save();
  const glow = g.createRadialGradient(50, y, 4, 50, y, 60);
  glow.addColorStop(0, 'rgba(255,246,220,.55)'); glow.addColorStop(1, 'rgba(255,246,220,0)');
  g.fillStyle = glow; g.fillRect(0, y - 60, 120, 120);
  g.globalAlpha = 0.8 + 0.2 * nudge;
  g.translate(8 - 8 * nudge, y);
  g.scale(1.5, 1.5);
  drawSign(g, 44, 0, -1, false);
  g.fillStyle = '#fff4d6'; g.strokeStyle = '#3a2412'; g.lineWidth = 1.2;
  for (const x of [16, 7]) {
    g.beginPath(); g.moveTo(x, 0); g.lineTo(x + 7, -8); g.lineTo(x + 7, 8); g.closePath(); g.fill(); g.stroke();
  }
  g.restore();
}

function backdrop(g, s, W) {
  const img = s.pics.get('yardreal');
  if (img) {
    const aspect = img.naturalWidth / img.naturalHeight;
    const bw = Math.max(280 * 1.18 * aspect, W + 60), bh = bw / aspect;
    const share = YARD.w > W ? s.camX / (YARD.w - W) : 0;
    g.drawImage(img, -(bw - W) * share, back + 1 - bh, bw, bh);
  } else {
    const gr = g.createLinearGradient(0, 0, 0, back);
    gr.addColorStop(0, '#f3a86b'); gr.addColorStop(0.6, '#ffd59a'); gr.addColorStop(1, '#8fb07a');
    g.fillStyle = gr; g.fillRect(0, 0, W, back + 1);
  }
  const glow = g.createLinearGradient(0, 0, 0, back);
  glow.addColorStop(0, 'rgba(255,150,80,.18)'); glow.addColorStop(1, 'rgba(255,200,120,.06)');
  g.fillStyle = glow; g.fillRect(0, 0, W, back + 1);
}

function deck(g, s, W) {
  if (!s.stone) s.stone = g.createPattern(s.travertine, 'repeat');
  g.save();
  g.translate(-s.camX, 0);
  g.fillStyle = s.stone;
  g.fillRect(s.camX, back, W, H - back);
  g.restore();
  const x0 = -s.camX;
  g.fillStyle = 'rgba(120,90,60,.28)'; g.fillRect(0, ground, W, H - ground); // the deck's front face, in shade
  g.fillStyle = 'rgba(90,70,50,.3)'; g.fillRect(0, ground + 8, W, 2);
  g.fillStyle = '#f2e8da'; g.fillRect(0, ground - 2, W, 8);                // front coping
  g.fillStyle = '#f6eee2'; g.fillRect(x0 + pool.x0 - 8, back - 3, pool.x1 - pool.x0 + 16, 6); // back coping
  g.fillStyle = 'rgba(40,30,20,.18)'; g.fillRect(0, back, W, 2);
}

// The water seen from above between the far edge and the front, with moving light streaks and caustics.
function poolTop(g, s, W) {
  const x0 = pool.x0 - s.camX, w = pool.x1 - pool.x0, t = s.t;
  const gr = g.createLinearGradient(0, back + 3, 0, ground);
  gr.addColorStop(0, '#1f9fc8'); gr.addColorStop(1, '#47c9e6');
  g.fillStyle = gr; g.fillRect(x0, back + 3, w, ground - back - 3);
  g.save();
  g.beginPath(); g.rect(Math.max(0, x0), back + 3, Math.min(W, x0 + w) - Math.max(0, x0), ground - back - 3); g.clip();
  g.strokeStyle = 'rgba(255,255,255,.35)'; g.lineWidth = 1.2;
  const from = Math.floor(Math.max(pool.x0, s.camX) / 60) * 60;
  for (let x = from; x < Math.min(pool.x1, s.camX + W) + 60; x += 60) {
    for (let row = 0; row < 4; row++) {
      const yy = back + 10 + row * 14, sx = x - s.camX + 20 * Math.sin(0.9 * t + x * 0.03 + row);
      g.beginPath(); g.moveTo(sx, yy); g.quadraticCurveTo(sx + 12, yy - 2 + Math.sin(2 * t + row), sx + 26, yy); g.stroke();
    }
  }
  g.restore();
}

// The inside of the pool behind the swimmer: tiled wall with lights every 140 units, floor tiles, caustics.
function poolInside(g, s, W) {
  const x0 = pool.x0 - s.camX, w = pool.x1 - pool.x0, t = s.t, top = pool.surf - 6;
  g.fillStyle = '#2bb3d8'; g.fillRect(x0, top, w, pool.floor - top);
  g.strokeStyle = 'rgba(255,255,255,.16)'; g.lineWidth = 0.8;
  g.beginPath();
  for (let y = top + 10; y < pool.floor; y += 10) { g.moveTo(Math.max(0, x0), y); g.lineTo(Math.min(W, x0 + w), y); }
  for (let x = pool.x0 + 10; x < pool.x1; x += 10) {
    const sx = x - s.camX;
    if (sx < -10 || sx > W + 10) continue;
    g.moveTo(sx, top); g.lineTo(sx, pool.floor);
  }
  g.stroke();
  for (let x = pool.x0 + 70; x < pool.x1; x += 140) {
    const sx = x - s.camX;
    if (sx < -40 || sx > W + 40) continue;
    const gl = g.createRadialGradient(sx, 318, 0, sx, 318, 30);
    gl.addColorStop(0, 'rgba(230,255,255,.8)'); gl.addColorStop(1, 'rgba(230,255,255,0)');
    g.fillStyle = gl; g.fillRect(sx - 30, 288, 60, 60);
  }
  g.strokeStyle = 'rgba(220,255,255,.22)'; g.lineWidth = 1.5;
  for (let x = Math.floor(Math.max(pool.x0, s.camX) / 40) * 40; x < Math.min(pool.x1, s.camX + W); x += 40) {
    const sx = x - s.camX, ph = x * 0.13;
    g.beginPath();
    g.moveTo(sx, pool.floor - 4 - 3 * Math.sin(1.7 * t + ph));
    g.quadraticCurveTo(sx + 14, pool.floor - 16 + 4 * Math.sin(2.3 * t + ph), sx + 30, pool.floor - 6 + 3 * Math.cos(1.3 * t + ph));
    g.stroke();
  }
  g.fillStyle = '#1d86a8'; g.fillRect(x0, pool.floor, w, H - pool.floor);
}

// The water body in front of the swimmer, its wavy surface, and the frameless glass with its sheen.
function frontWater(g, s, W) {
  const t = s.t, from = Math.max(pool.x0, s.camX), to = Math.min(pool.x1, s.camX + W);
  if (to <= from) return;
  g.beginPath();
  g.moveTo(from - s.camX, pool.floor);
  for (let x = from; x <= to; x += 6) g.lineTo(x - s.camX, surfaceAt(s.fx, pool.surf, x, t));
  g.lineTo(to - s.camX, surfaceAt(s.fx, pool.surf, to, t));
  g.lineTo(to - s.camX, pool.floor);
  g.closePath();
  g.fillStyle = 'rgba(30,150,200,.42)'; g.fill();
  g.beginPath();
  for (let x = from; x <= to; x += 6) { const y = surfaceAt(s.fx, pool.surf, x, t); if (x === from) g.moveTo(x - s.camX, y); else g.lineTo(x - s.camX, y); }
  g.strokeStyle = 'rgba(235,252,255,.85)'; g.lineWidth = 1.6; g.stroke();
  g.strokeStyle = 'rgba(255,255,255,.12)'; g.lineWidth = 10;
  for (let x = pool.x0 + 40; x < pool.x1; x += 220) {
    const sx = x - s.camX;
    if (sx < -60 || sx > W + 60) continue;
    g.beginPath(); g.moveTo(sx, ground + 4); g.lineTo(sx + 40, pool.floor - 4); g.stroke();
  }
  g.fillStyle = 'rgba(255,255,255,.5)'; g.fillRect(from - s.camX, ground - 1, to - from, 2);
}

// The stone waterfall wall and the two steps up to it, the water pouring from the wall's lip down the
// steps into the pool.
function waterfall(g, s) {
  const t = s.t;
  stone(g, fall.x0 - s.camX, fall.top, fall.x1 - fall.x0);
  for (const st of YARD.steps) stone(g, st.x0 - s.camX, st.top, st.x1 - st.x0);
  const lips = [fall, ...YARD.steps.slice().reverse()];
  lips.forEach((lip, i) => {
    const below = i + 1 < lips.length ? lips[i + 1].top : pool.surf;
    sheet(g, lip.x0 - s.camX, lip.top, below, t + i * 0.4);
  });
}

// A block of coursed stone from its top to the screen's bottom, under a light coping.
function stone(g, x0, top, w) {
  g.fillStyle = '#9c8a74'; g.fillRect(x0, top, w, H - top);
  g.strokeStyle = '#5e4f3e'; g.lineWidth = 1;
  for (let y = top + 14, row = 0; y < H; y += 14, row++) {
    g.beginPath(); g.moveTo(x0, y); g.lineTo(x0 + w, y); g.stroke();
    for (let x = x0 + (row % 2 ? 10 : 24); x < x0 + w; x += 28) { g.beginPath(); g.moveTo(x, y - 14); g.lineTo(x, y); g.stroke(); }
  }
  g.strokeRect(x0, top, w, H - top);
  g.fillStyle = '#d9ccb8'; g.fillRect(x0 - 4, top - 4, w + 8, 6);
  g.fillStyle = 'rgba(255,255,255,.45)'; g.fillRect(x0 - 4, top - 4, w + 8, 1.5);
}

// A sheet of water falling from a lip at (x, top) to the level below, with streaks running down it.
function sheet(g, x, top, bottom, t) {
  const drop = bottom - top, lean = Math.min(12, 4 + drop / 6);
  const gr = g.createLinearGradient(0, top, 0, bottom);
  gr.addColorStop(0, 'rgba(220,248,255,.9)'); gr.addColorStop(1, 'rgba(200,240,255,.5)');
  g.fillStyle = gr;
  g.beginPath(); g.moveTo(x, top + 2); g.quadraticCurveTo(x - lean * 0.8, top + 10, x - lean, bottom); g.lineTo(x, bottom); g.closePath(); g.fill();
  g.strokeStyle = 'rgba(255,255,255,.7)'; g.lineWidth = 0.8;
  for (let i = 0; i < 4; i++) {
    const off = (t * 60 + i * 20) % Math.max(8, drop - 8);
    g.beginPath(); g.moveTo(x - 2 - i * 2, top + off); g.lineTo(x - 3 - i * 2, top + off + 8); g.stroke();
  }
}

function drawPlayer(g, s) {
  const p = s.player, x = p.x - s.camX, id = s.opts.char;
  const h3 = globalThis.GH_CHAR_H3 && globalThis.GH_CHAR_H3[id];
  const small = h3 ? Math.max(0.5, h3 / 1.62) : 1, h = PLAYER_H.yard * Math.min(1, small);
  const lift = p.swimming && small < 1 ? (PLAYER_H.yard - h) / 2 : 0;
  const floor = standAt(p.x);
  if (!p.swimming && floor !== null) shadow(g, x, floor, 30, 0.28 * Math.max(0.2, 1 - (floor - p.y) / 120));
  const moving = Math.abs(p.vx) > 10;
  const kind = p.swimming || !p.onGround ? 'jump' : moving && Math.floor(p.dist / 16) % 2 ? 'run' : 'idle';
  const rot = p.swimming ? (moving ? 0.35 * Math.sign(p.vx) : 0.08 * Math.sin(1.8 * s.t)) : 0;
  sprite(g, s.pics.player(kind), x, p.y - lift, h, p.face, rot);
}

function coin(g, s) {
  const c = s.yard.coin;
  if (!c.shown || c.vanish >= 1) return;
  const x = YARD.big.x - s.camX, y = YARD.big.y + 4 * Math.sin(2 * s.t) - 60 * c.vanish;
  if (typeof globalThis.GH_COIN2D === 'function') { globalThis.GH_COIN2D(g, x, y, 24, s.t, c.vanish); return; }
  const r = 24 * (1 - c.vanish);
  g.fillStyle = '#ffd24a'; g.strokeStyle = '#a86a08'; g.lineWidth = 2;
  g.beginPath(); g.arc(x, y, r, 0, 6.283); g.fill(); g.stroke();
}
