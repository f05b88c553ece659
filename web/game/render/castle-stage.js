// The castle level's own look: the castle hall backdrop (or generated towers and arches), the sea of fire
// and the fortress of fire during the fight, sky bolts, the gold after the win, the lava in the pits with
// the falling sky fireballs, and the fire island the arena becomes. `plugCastleStage` puts these and the
// bosses, the fight's effects and overlays into the level frame.
import { clamp, seeded, mk } from '../core/util.js';
import { SC, DPR, VW, VH } from '../core/canvas.js';
import { LV, cam, game } from '../state.js';
import { isCastle, bossOf, BRIDGE_TOP } from '../actors/boss-fight.js';
import { fortressGate } from '../actors/boss-bridge.js';
import { boltBrightness } from '../actors/boss-lightning.js';
import { castle } from './backdrops.js';
import { levelLayers } from './frame.js';
import { ENT_DRAW } from './entities.js';
import { onDrop } from './caches.js';
import { pic, scaled, strip, rockPattern, GLOW, FIRE } from './castle-stage-kit.js';
import { drawStrike, drawFightWorld, drawFightOverlay, drawOutroWorld, drawOutroOverlay } from './castle-stage-fx.js';
import { drawBoss, drawDarkfire, drawMenorahEnd, drawElephantDots } from './castle-stage-boss.js';
import { STAGE_PICTURES as PICS, FORTRESS } from './castle-stage-points.js';

// Draws a pre-scaled canvas at whole device pixels from screen point (x, y) (virtual units).
function blit(c, canvas, x, y) {
  c.save();
  c.setTransform(1, 0, 0, 1, 0, 0);
  c.drawImage(canvas, Math.round(x * SC), Math.round(y * SC));
  c.restore();
}
const fill = (c, style, vw, vh, alpha = 1, op = 'source-over') => {
  c.save(); c.globalAlpha = alpha; c.globalCompositeOperation = op; c.fillStyle = style; c.fillRect(0, 0, vw, vh); c.restore();
};
const stretch = (c, s, x, y, w, h, alpha = 1, op = 'source-over') => {
  c.save(); c.globalAlpha = alpha; c.globalCompositeOperation = op; c.drawImage(s, x, y, w, h); c.restore();
};

// ---- The castle hall ----

// Without the hall picture: a band of nine dark towers, 640 wide, generated once (seed 7).
let towers = null;
onDrop(() => { towers = null; });
function towerBand(vh) {
  if (towers) return towers;
  const h = Math.ceil(vh), cv = mk(Math.ceil(640 * SC), Math.ceil(h * SC)), g = cv.getContext('2d'), r = seeded(7);
  g.scale(SC, SC);
  for (let i = 0; i < 9; i++) {
    const x = i * 71 + r() * 20, w = 34 + r() * 22, top = h * (0.18 + r() * 0.3);
    g.fillStyle = '#140a1a';
    g.fillRect(x, top, w, h - top);
    for (let k = 0; k < w; k += 8) g.fillRect(x + k, top - 5, 5, 5);
    g.beginPath(); g.moveTo(x - 3, top - 5); g.lineTo(x + w / 2, top - 28 - r() * 20); g.lineTo(x + w + 3, top - 5); g.fill();
    g.fillStyle = '#ffb050';
    for (let k = 0; k < 3; k++) if (r() < 0.7) g.fillRect(x + 6 + r() * (w - 14), top + 14 + k * 22, 3, 5);
  }
  towers = cv;
  return cv;
}

function hallFallback(c, cam, t, vw, vh) {
  const band = towerBand(vh), bw = 640;
  const off = -((0.12 * cam.x) % bw);
  for (let x = off; x < vw; x += bw) blit(c, band, x, 0);
  const off2 = -((0.35 * cam.x) % 110);
  c.fillStyle = '#0c0610';
  for (let x = off2 - 110; x < vw + 110; x += 110) {
    c.fillRect(x, vh * 0.35, 16, vh * 0.65);
    c.beginPath(); c.arc(x + 63, vh * 0.4, 47, Math.PI, 0); c.lineTo(x + 110, vh * 0.35); c.lineTo(x + 16, vh * 0.35); c.fill();
    c.save(); c.globalCompositeOperation = 'lighter'; c.globalAlpha = 0.35 + 0.1 * Math.sin(9 * t + x);
    c.drawImage(FIRE(), x - 4, vh * 0.5 - 12, 24, 24); c.restore();
  }
}

// The hall picture's drawn size in virtual units: 1.08 screen heights high.
const hallSize = (img, vh) => ({ h: 1.08 * vh, w: (1.08 * vh * img.width) / img.height });

// The hall's two copies (the second mirrored) at its drawn size; small ones at SOFT_HALL of the device
// pixels when soft.
const SOFT_HALL = 0.4;
function hallCopies(img, vh, soft) {
  const { w, h } = hallSize(img, vh), k = soft ? SOFT_HALL * SC : SC, copy = soft ? 'soft' : '';
  return [scaled(img, w * k, h * k, false, copy), scaled(img, w * k, h * k, true, copy)];
}

// soft: the sea of fire is fading in over the hall (the fight's first second and a half, under its flash and
// shake). The hall is then drawn from small copies: the canvas holds every distinct picture of a frame until
// the frame is shown and draws everything at once in mid-frame when they pass about 32 MB, which the full
// hall, the sea of fire, the fortress and the tiles together would.
function hall(c, cam, t, vw, vh, soft) {
  stretch(c, strip('castle-sky', [[0, '#07040d'], [0.6, '#1b0e26'], [1, '#3a1420']]), 0, 0, vw, vh);
  const img = pic(PICS.hall);
  if (img) {
    const { w, h } = hallSize(img, vh), [a, b] = hallCopies(img, vh, soft);
    const shift = (0.1 * cam.x) % (2 * w);
    for (let i = 0, x = -shift; x < vw; i++, x += w) {
      if (soft) c.drawImage(i % 2 ? b : a, x, -0.04 * vh, w, h); else blit(c, i % 2 ? b : a, x, -0.04 * vh);
    }
    fill(c, 'rgb(255,140,60)', vw, vh, 0.05 + 0.02 * Math.sin(11 * t) + 0.015 * Math.sin(7.3 * t), 'lighter');
    c.save();
    c.globalCompositeOperation = 'lighter';
    for (let i = 0; i < 14; i++) {
      const k = (t * (0.08 + (i % 5) * 0.02) + i * 0.137) % 1;
      const x = ((i * 97 - 0.2 * cam.x) % vw + vw) % vw + 8 * Math.sin(t + i);
      c.globalAlpha = 0.7 * Math.sin(Math.PI * k);
      c.drawImage(FIRE(), x - 1.5, vh * (1 - k) - 1.5, 3, 3);
    }
    c.restore();
  } else hallFallback(c, cam, t, vw, vh);
  fill(c, `rgba(255,${70 + 10 * Math.sin(t)},20,0.10)`, vw, vh, 1, 'screen');
  stretch(c, strip('castle-red', [[0, 'rgba(190,20,10,0.18)'], [1, 'rgba(190,20,10,0)']]), 0, 0, vw, 0.55 * vh);
  stretch(c, strip('castle-glow', [[0, 'rgba(255,120,30,0)'], [1, 'rgba(255,120,30,1)']]), 0, 0.7 * vh, vw, 0.3 * vh, 0.6 + 0.08 * Math.sin(2 * t));
}

// ---- The fire world ----

function islandLayer(c, img, cam, t, vw, vh, F) {
  const w = 1.12 * vw, h = 1.06 * vh, over = w - vw;
  const x = -over / 2 + Math.sin(0.002 * cam.x) * 0.4 * (over / 2), y = vh + 0.03 * vh - h;
  c.save();
  c.globalAlpha = F;
  blit(c, scaled(img, w * SC, h * SC), x, y);
  c.restore();
  fill(c, `rgb(255,${80 + 20 * Math.sin(3.1 * t)},20)`, vw, vh, 0.05 + 0.04 * Math.sin(5.3 * t), 'lighter');
}

function redWash(c, red, fireIn, vw, vh) {
  const rk = red * (fireIn ? 0.35 : 1);
  fill(c, `rgb(255,${Math.round(255 - 200 * rk)},${Math.round(255 - 215 * rk)})`, vw, vh, 1, 'multiply');
  stretch(c, strip('blood', [[0, 'rgba(150,0,0,0.55)'], [0.6, 'rgba(90,0,0,0.25)'], [1, 'rgba(90,0,0,0)']]), 0, 0, vw, vh, rk);
}

function fortress(c, d, cam, t, vw, vh) {
  const img = pic(PICS.fortress), b = bossOf();
  if (d.castle <= 0) return;
  const g = fortressGate(b), gb = BRIDGE_TOP - cam.y - 6;
  const ph = 1.1 * vh, pw = FORTRESS.aspect * ph;
  const cine = b && b.state === 'castle';
  const alpha = d.castle * (cine ? 1 : 0.85) * (1 - d.gold);
  if (img && alpha > 0) {
    const s = scaled(img, pw * SC, ph * SC), x = g.sx - FORTRESS.gate[0] * pw, y = gb - 0.72 * ph;
    c.save();
    c.globalAlpha = alpha;
    blit(c, s, x, y);
    c.globalCompositeOperation = 'lighter';
    c.globalAlpha = alpha * Math.max(0, 0.10 + 0.08 * Math.sin(7.3 * t) + 0.06 * Math.sin(11.9 * t + 1));
    blit(c, s, x, y);
    c.restore();
  }
  const r = 18 + 38 * d.gate, gy = gb - 0.1 * ph;
  c.save();
  c.globalCompositeOperation = 'lighter';
  c.globalAlpha = alpha;
  c.drawImage(FIRE(), g.sx - r, gy - r, 2 * r, 2 * r);
  c.restore();
  if (d.gate > 0.05) fill(c, 'rgb(255,120,40)', vw, vh, 0.18 * d.gate);
}

function skyBoltLayer(c, L, vw, vh) {
  const bolt = L.lava && L.lava.bolt;
  if (!bolt) return;
  const br = boltBrightness(bolt.age);
  if (br < 0.01) return;
  fill(c, 'rgb(170,185,255)', vw, vh, 0.18 * br, 'lighter');
  c.save();
  c.globalCompositeOperation = 'lighter';
  c.globalAlpha = 0.5 * br;
  c.drawImage(GLOW(), bolt.x - vh / 2, -vh / 2, vh, vh);
  c.restore();
  drawStrike(c, bolt.ch, br, 0.7);
}

// The castle backdrop in screen space.
function drawCastleBG(c, L, cam, t, vw, vh) {
  const d = L.yhd, o = game.yh, island = pic(PICS.island);
  const F = d && d.red > 0 && island ? d.red : 0;
  if (!d) warmUp(vw, vh);
  if (F < 1) hall(c, cam, t, vw, vh, F > 0);
  if (F > 0) islandLayer(c, island, cam, t, vw, vh, F);
  if (d && d.red > 0) redWash(c, d.red, !!island, vw, vh);
  if (d) fortress(c, d, cam, t, vw, vh);
  skyBoltLayer(c, L, vw, vh);
  const gold = o ? clamp(o.t / 2.5, 0, 1) : 0;
  if (gold > 0) {
    if (d) stretch(c, strip('gold', [[0, 'rgba(255,214,90,0.8)'], [0.6, 'rgba(255,190,70,0.55)'], [1, 'rgba(255,235,170,0.5)']]), 0, 0, vw, vh, gold);
    else fill(c, 'rgba(255,248,220,0.55)', vw, vh, gold);
  }
}

// Before the fight, every 400 ms: the fire pictures and the hall's small copies scaled to their drawn
// sizes, so the fight starts smoothly.
let lastWarm = 0;
function warmUp(vw, vh) {
  const nowMs = performance.now();
  if (nowMs - lastWarm < 400) return;
  lastWarm = nowMs;
  const island = pic(PICS.island), fort = pic(PICS.fortress), img = pic(PICS.hall);
  if (island) scaled(island, 1.12 * vw * SC, 1.06 * vh * SC);
  if (fort) scaled(fort, FORTRESS.aspect * 1.1 * vh * SC, 1.1 * vh * SC);
  if (img) hallCopies(img, vh, true);
}

// ---- Tint, lava and the fire island (world space) ----

function castleTint(c) {
  if (!isCastle()) return;
  const k = game.yh ? 1 - game.yh.t / 2.5 : 1;
  if (k <= 0) return;
  c.save();
  c.setTransform(SC, 0, 0, SC, 0, 0);
  fill(c, 'rgb(255,214,196)', VW, VH, 0.85 * k, 'multiply');
  c.restore();
}

const visibleCols = () => [Math.max(0, Math.floor(cam.x / 16) - 1), Math.min(LV.w - 1, Math.ceil((cam.x + VW) / 16) + 1)];

function drawLava(c, t) {
  const L = LV, [x0, x1] = visibleCols(), rowTop = 16 * (L.h - 2), surf = rowTop + 6;
  const tex = pic(PICS.lava);
  const pattern = tex ? rockPattern(c, tex, Math.round(40 * SC)) : null;
  if (pattern && pattern.setTransform) {
    pattern.setTransform(new DOMMatrix().translateSelf(12 * Math.sin(0.15 * t) + 2.5 * t, 1.2 * t).scaleSelf(1 / SC, 1 / SC));
  }
  const body = pattern || strip('lava-body', [[0, '#fff2a0'], [0.12, '#ffb020'], [0.45, '#ff5a10'], [1, '#b81808']]);
  for (let x = x0; x <= x1; x++) {
    if (L.g[L.h - 1][x] !== '.' || L.g[L.h - 2][x] !== '.') continue;
    const px = 16 * x;
    c.beginPath();
    c.moveTo(px, 16 * L.h);
    for (let i = 0; i <= 4; i++) {
      const wx = px + 4 * i;
      c.lineTo(wx, surf + 2.2 * Math.sin(2.6 * t + 0.11 * wx) + 1.5 * Math.sin(1.3 * t + 0.05 * wx));
    }
    c.lineTo(px + 16, 16 * L.h);
    c.closePath();
    if (pattern) { c.fillStyle = pattern; c.fill(); } else { c.save(); c.clip(); c.drawImage(body, px, surf - 3, 16, 16 * L.h - surf + 3); c.restore(); }
    c.save();
    c.globalCompositeOperation = 'lighter';
    if (pattern) { c.globalAlpha = 0.55; c.drawImage(strip('lava-band', [[0, 'rgba(255,230,120,1)'], [1, 'rgba(255,120,20,0)']]), px, surf - 2, 16, 17); }
    c.globalAlpha = 0.35;
    c.drawImage(strip('lava-up', [[0, 'rgba(255,120,30,0)'], [1, 'rgba(255,120,30,1)']]), px - 2, surf - 46, 20, 46);
    c.globalAlpha = 0.8;
    for (let k = 0; k < 2; k++) {
      const ph = (t * 0.9 + x * 0.37 + k * 0.5) % 1, fh = 6 + 10 * Math.sin(Math.PI * ph);
      c.drawImage(FIRE(), px + 3 + 8 * k, surf - fh, 6, fh + 2);
    }
    if ((x + Math.floor(t * 1.5)) % 2 === 0) {
      const bp = (t * 0.7 + x * 0.21) % 1;
      c.globalAlpha = 1 - bp;
      c.drawImage(FIRE(), px + 6, surf - 4 - 14 * bp, 4, 4);
    }
    c.restore();
  }
  const lava = L.lava;
  if (!lava) return;
  for (const f of lava.fb) {
    c.save();
    for (let i = 5; i >= 1; i--) {
      c.globalAlpha = 0.12 * (6 - i) / 5;
      c.fillStyle = '#2a1a1a';
      c.beginPath(); c.arc(f.x - f.vx * 0.02 * i, f.y - f.vy * 0.02 * i, f.r * (1 + 0.15 * i), 0, 6.283); c.fill();
    }
    c.globalCompositeOperation = 'lighter';
    c.globalAlpha = 1;
    const r = 2.2 * f.r;
    c.drawImage(FIRE(), f.x - r, f.y - r, 2 * r, 2 * r);
    c.restore();
  }
}

function drawIsland(c, d, t) {
  const a = LV.arena;
  if (!a || d.red <= 0) return;
  const [v0, v1] = visibleCols(), x0 = Math.max(a.x0 - 1, v0), x1 = Math.min(a.x1, v1);
  const basalt = pic(PICS.basalt), glow = pic(PICS.basaltGlow), size = Math.round(144 * DPR);
  const rock = basalt ? rockPattern(c, basalt, size) : '#1a1212', cracks = glow ? rockPattern(c, glow, size) : null;
  if (rock.setTransform) rock.setTransform(new DOMMatrix().scaleSelf(1 / SC, 1 / SC));
  if (cracks && cracks.setTransform) cracks.setTransform(new DOMMatrix().scaleSelf(1 / SC, 1 / SC));
  c.save();
  c.globalAlpha = d.red;
  const pulse = 0.12 + 0.06 * (0.5 + 0.5 * Math.sin(2.4 * t));
  for (let y = 0; y < LV.h; y++) {
    for (let x = x0; x <= x1; x++) {
      const ch = LV.g[y][x], ledge = ch === '=';
      if (!ledge && !'#BSUMCK?'.includes(ch)) continue;
      const hh = ledge ? 7 : 16;
      c.fillStyle = rock;
      c.globalAlpha = d.red;
      c.fillRect(16 * x, 16 * y, 16, hh);
      if (cracks) {
        c.globalCompositeOperation = 'lighter';
        c.globalAlpha = d.red * (0.55 + 0.45 * Math.sin(2.2 * t + 0.45 * x + 0.3 * y));
        c.fillStyle = cracks;
        c.fillRect(16 * x, 16 * y, 16, hh);
        c.globalCompositeOperation = 'source-over';
      }
      if (ledge) { c.globalAlpha = d.red * 0.6; c.fillStyle = '#ff7a20'; c.fillRect(16 * x, 16 * y + 7, 16, 2); }
      if (y > 0 && LV.g[y - 1][x] === '.') {
        c.globalAlpha = d.red * pulse * 3;
        c.drawImage(strip('top-glow', [[0, 'rgba(255,140,40,1)'], [1, 'rgba(255,140,40,0)']]), 16 * x, 16 * y, 16, 6);
      }
    }
  }
  c.restore();
  fireWalls(c, d, t);
}

// Walls of fire at both arena edges and embers rising over the screen.
function fireWalls(c, d, t) {
  const a = LV.arena, flame = pic(PICS.flame), top = cam.y;
  c.save();
  c.globalCompositeOperation = 'lighter';
  for (const side of [-1, 1]) {
    const edge = side < 0 ? 16 * a.x0 : 16 * a.x1;
    const grad = strip('wall-fire', [[0, 'rgba(255,70,10,1)'], [1, 'rgba(255,70,10,0)']], false);
    c.globalAlpha = 0.28 * d.red;
    c.save();
    c.translate(edge, 0); c.scale(-side, 1);
    c.drawImage(grad, 0, top, 60, BRIDGE_TOP - top);
    c.restore();
    for (let i = 0; i < 5; i++) {
      const h = (62 + ((17 * i) % 30)) * (1 + 0.14 * Math.sin(3 * t + i)), w = h * 0.4;
      const x = edge - side * (6 + i * 9);
      c.globalAlpha = d.red * (0.55 + 0.25 * Math.sin(9.1 * t + 1.3 * i));
      if (flame) {
        c.save();
        c.translate(x, BRIDGE_TOP);
        if (i % 2) c.scale(-1, 1);
        c.drawImage(flame, -w / 2, -h, w, h); // a small picture: drawn as it is
        c.restore();
      }
    }
    for (let i = 0; i < 8; i++) {
      const k = (t * 0.8 + i / 8) % 1;
      c.globalAlpha = d.red * (1 - k);
      c.drawImage(FIRE(), edge - side * (4 + ((i * 13) % 40)) - 1.5, BRIDGE_TOP - k * 120, 3, 3);
    }
  }
  for (let i = 0; i < 34; i++) {
    const k = (t * (0.05 + (i % 7) * 0.012) + i * 0.173) % 1;
    c.globalAlpha = d.red * 0.8 * Math.sin(Math.PI * k);
    c.drawImage(FIRE(), cam.x + ((i * 53.7) % VW) + 6 * Math.sin(t + i), top + VH * (1 - k), 2.5, 2.5);
  }
  c.restore();
}

function castleLava(c) {
  if (!isCastle()) return;
  const t = LV.t, d = LV.yhd;
  drawLava(c, t);
  if (d) drawIsland(c, d, t);
  if (game.yh) drawOutroWorld(c, game.yh, cam);
}

function castleWorld(c) {
  if (!isCastle() || !LV.yhd) return;
  drawFightWorld(c, LV.yhd, cam, LV.t);
}

function castleOverlay(c) {
  if (!LV) return;
  drawElephantDots(c, bossOf());
  if (!isCastle()) return;
  if (LV.yhd) drawFightOverlay(c, LV.yhd, VW, VH);
  if (game.yh) drawOutroOverlay(c, game.yh, VW, VH);
}

export function plugCastleStage() {
  castle.drawBG = drawCastleBG;
  Object.assign(levelLayers, { castleDark: castleTint, lava: castleLava, bossWorld: castleWorld, bossOverlay: castleOverlay });
  levelLayers.shakeAmp = () => 2 * (LV && LV.yhd && isCastle() ? LV.yhd.amp : 1);
  ENT_DRAW.boss = (c, e, t) => drawBoss(c, e, t);
  ENT_DRAW.darkfire = (c, e, t) => drawDarkfire(c, e, t);
  ENT_DRAW.menorahEnd = (c, e) => drawMenorahEnd(c, e);
}
