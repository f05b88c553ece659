// The fire pictures of the castle fight: the sea of fire with its dark island (opaque), the fortress of fire
// (3:2, transparent, its gate on the point the game reads) and a column of flame (transparent, cropped).
import * as kit from '../kit/index.mjs';
import { FORTRESS } from '../../web/game/render/castle-stage-points.js';

const { shape, poly, rect, glow } = kit;
const INK = '#1a0a0c';

// A licking flame from (x, base) up h tall, w wide at its foot, in three nested tongues.
function tongue(ctx, x, base, w, h, r, { outline = false } = {}) {
  const bend = r.range(-0.25, 0.25) * w;
  const layer = (k, fill) => {
    const hw = (w / 2) * k, top = base - h * (0.35 + 0.65 * k);
    const p = poly([[x - hw, base], [x - hw * 0.8, base - h * 0.35 * k], [x + bend * k - hw * 0.25, top + h * 0.12], [x + bend * k, top],
      [x + bend * k + hw * 0.25, top + h * 0.12], [x + hw * 0.8, base - h * 0.35 * k], [x + hw, base]], 0.8);
    shape(ctx, p, { fill, shadow: false, outline: outline && k === 1 ? INK : false, width: 2 });
  };
  layer(1, '#e8401a');
  layer(0.72, '#ff8a24');
  layer(0.45, '#ffd25a');
  layer(0.22, '#fff6c8');
}

// The sea of fire: a smoky red sky, a glowing horizon, rolling molten waves and a black rock island.
export function fireIsland() {
  const w = 1600, h = 900, r = kit.seeded('fire-island');
  const { canvas, ctx } = kit.makeCanvas(w, h);
  kit.fillVertical(ctx, w, h, [[0, '#1a0608'], [0.35, '#5a1208'], [0.55, '#c8400e'], [0.62, '#ff9a2a'], [1, '#7a1804']]);
  const sky = kit.valueNoise('fire-smoke');
  for (let i = 0; i < 160; i++) {
    const x = r.range(-100, w + 100), y = r.range(-40, h * 0.5), rad = r.range(60, 160);
    glow(ctx, x, y, rad, sky(x / 300, y / 300) > 0.5 ? '#2a0a0c' : '#6a1a0c', 0.35, 'source-over');
  }
  glow(ctx, w / 2, h * 0.58, 700, '#ffb040', 0.55);
  for (let row = 0; row < 16; row++) {
    const y = h * 0.58 + row * row * 1.35 + row * 8, amp = 3 + row * 1.2, len = 40 + row * 10;
    for (let x = -len; x < w + len; x += len) {
      const hue = row % 3 === 0 ? '#ffe07a' : row % 3 === 1 ? '#ff8a24' : '#d8401a';
      ctx.save();
      ctx.globalAlpha = 0.55;
      kit.strokePath(ctx, poly([[x, y], [x + len * 0.5, y - amp], [x + len, y]], 1), hue, 2 + row * 0.35);
      ctx.restore();
    }
  }
  for (let i = 0; i < 40; i++) tongue(ctx, r.range(0, w), r.range(h * 0.62, h), r.range(50, 100), r.range(50, 130), r);
  // the island: black basalt with glowing cracks, where the bridge would stand
  const isle = poly([[w * 0.16, h * 0.93], [w * 0.22, h * 0.8], [w * 0.35, h * 0.74], [w * 0.5, h * 0.72], [w * 0.66, h * 0.74],
    [w * 0.79, h * 0.8], [w * 0.86, h * 0.93], [w * 0.9, h + 10], [w * 0.1, h + 10]], 0.5);
  shape(ctx, isle, { fill: '#2a1818', shadow: '#140a0a', highlight: '#4a2a22', depth: 14, width: 5, outline: INK });
  for (let i = 0; i < 26; i++) {
    const x = r.range(w * 0.22, w * 0.8), y = r.range(h * 0.78, h * 0.98);
    kit.strokePath(ctx, poly([[x, y], [x + r.range(-30, 30), y + r.range(8, 26)], [x + r.range(-50, 50), y + r.range(20, 40)]]), '#ff7a20', 2.5);
  }
  glow(ctx, w / 2, h * 0.72, 260, '#ff6020', 0.3);
  return canvas;
}

// The fortress of fire: dark towers wreathed in flame round an arched gate, the gate's middle at
// FORTRESS.gate of the picture; the picture runs on below the gate's sill into flame and rock.
export function fireFortress() {
  const h = 800, w = Math.round(h * FORTRESS.aspect), r = kit.seeded('fire-fortress');
  const { canvas, ctx } = kit.makeCanvas(w, h);
  const gx = FORTRESS.gate[0] * w, gy = FORTRESS.gate[1] * h, sill = 0.72 * h, gw = 120;
  glow(ctx, gx, gy - 120, 520, '#ff5a1a', 0.45);
  const stone = { fill: '#2a1414', shadow: '#150808', highlight: '#4a2420', depth: 8, width: 4, outline: INK };
  // [x, top, width]: the middle tower highest, its roof's tip and flames still inside the picture
  const towers = [[gx - 430, 300, 104], [gx - 250, 230, 116], [gx + 250, 230, 116], [gx + 430, 300, 104], [gx - 80, 180, 136]];
  for (const [x, top, tw] of towers) {
    shape(ctx, rect(x - tw / 2, top, tw, sill - top), stone);
    shape(ctx, poly([[x - tw / 2 - 14, top], [x, top - tw * 1.1], [x + tw / 2 + 14, top]]), { ...stone, fill: '#3a1414' });
    for (let k = 0; k < 3; k++) {
      const wy = top + 50 + k * 70;
      if (wy > sill - 60) break;
      shape(ctx, rect(x - 9, wy, 18, 30, 9), { fill: '#ffb040', shadow: '#ff6a20', depth: 3, width: 3, outline: INK });
    }
  }
  shape(ctx, rect(gx - 360, 300, 720, sill - 300), stone);
  for (let x = gx - 360; x < gx + 360; x += 48) shape(ctx, rect(x, 276, 30, 28), stone);
  const gate = kit.newPath();
  gate.moveTo(gx - gw / 2, sill); gate.lineTo(gx - gw / 2, gy - 10); gate.arc(gx, gy - 10, gw / 2, Math.PI, 0); gate.lineTo(gx + gw / 2, sill); gate.closePath();
  shape(ctx, gate, { fill: '#ff9a2a', shadow: '#ffd25a', depth: 10, width: 5, outline: INK });
  glow(ctx, gx, gy, 90, '#fff0b0', 0.8);
  // flames on the battlements and the tower roofs, and along the foot of the walls, never over the gate
  for (let x = gx - 340; x <= gx + 340; x += 56) if (Math.abs(x - gx) > 60) tongue(ctx, x + r.range(-10, 10), 290, r.range(60, 90), r.range(70, 150), r, { outline: true });
  for (const [x, top, tw] of towers) tongue(ctx, x, top - tw * 0.6, tw * 0.7, r.range(60, 84), r, { outline: true });
  for (let x = gx - 400; x <= gx + 400; x += 64) if (Math.abs(x - gx) > 110) tongue(ctx, x + r.range(-12, 12), sill + 4, r.range(70, 100), r.range(80, 170), r, { outline: true });
  // below the sill: rock and flame fading out
  shape(ctx, poly([[gx - 520, sill], [gx + 520, sill], [gx + 420, h * 0.86], [gx - 420, h * 0.86]]), { ...stone, fill: '#1e0e0e' });
  for (let i = 0; i < 16; i++) tongue(ctx, r.range(gx - 420, gx + 420), h * 0.9, r.range(60, 100), r.range(40, 90), r);
  kit.keepInside(canvas, { threshold: 40, open: ['bottom'] }); // towers, tips and flames all inside; only its fiery glow fades out at the edges
  return canvas;
}

// One column of flame, tight-cropped, foot at the bottom.
export function fireColumn() {
  return kit.cutout(40, 120, 3, (ctx) => {
    const r = kit.seeded('fire-col');
    tongue(ctx, 20, 120, 34, 118, r, { outline: true });
    tongue(ctx, 12, 120, 16, 70, r);
    tongue(ctx, 28, 120, 16, 60, r);
  });
}
