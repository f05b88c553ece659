// The picture gallery's room: Havrel at his desk typing (and looking up, proud) in one framing, the chair's
// back leg and the screen's middle where the scene reads them (DESK), and his twenty-four pictures: small
// landscapes, town and holiday scenes, each its own, in the levels' warm style.
import * as kit from '../kit/index.mjs';
import { PEOPLE } from '../chars/people.mjs';
import { drawPersonSide } from '../chars/render.mjs';
import { cloud, hills, house, pineTree, palm, smallMenorah, stars } from '../backdrops/scenery.mjs';

const { PALETTE: C, rect, poly, shape, ellipse, glow } = kit;

export const DESK = { w: 360, h: 300, leg: [0.047, 0.995], screen: [0.796, 0.287] };
const havrel = PEOPLE.find((p) => p.id === 'havrel');
const TYPING = { lean: 14, head: 6, near: { thigh: 88, knee: 90, arm: 70, elbow: 40 }, far: { thigh: 84, knee: 86, arm: 64, elbow: 44 } };
const PROUD = { lean: -4, head: -14, near: { thigh: 88, knee: 90, arm: 40, elbow: 70 }, far: { thigh: 84, knee: 86, arm: 30, elbow: 80 } };

// Both poses in one framing: chair at the left with its back leg on the floor at DESK.leg, the monitor's
// screen centred on DESK.screen.
export function desk(proud) {
  const { w, h } = DESK;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  const floor = DESK.leg[1] * h, legX = DESK.leg[0] * w;
  const [sx, sy] = [DESK.screen[0] * w, DESK.screen[1] * h];
  // desk top and legs, under the monitor
  shape(ctx, rect(130, 150, 226, 12, 3), { fill: C.wood, shadow: C.woodDeep, highlight: true, depth: 3, width: 2.5 });
  for (const x of [140, 336]) shape(ctx, rect(x, 160, 12, floor - 160), { fill: C.woodDeep, width: 2.5 });
  // the monitor, its stand and keyboard
  shape(ctx, rect(sx - 6, sy + 30, 12, 150 - sy - 30), { fill: C.silverDeep, width: 2 });
  shape(ctx, rect(sx - 52, sy - 36, 104, 70, 5), { fill: '#2a2a34', shadow: '#1a1a22', depth: 3, width: 2.5 });
  const glowGrad = ctx.createLinearGradient(sx - 46, sy - 30, sx + 46, sy + 28);
  glowGrad.addColorStop(0, '#bfe6ff'); glowGrad.addColorStop(1, '#7fb0e6');
  ctx.fillStyle = glowGrad; ctx.fillRect(sx - 46, sy - 30, 92, 58);
  ctx.fillStyle = 'rgba(255,255,255,0.5)';
  for (let i = 0; i < 3; i++) ctx.fillRect(sx - 38 + i * 28, sy - 20, 22, 15);
  shape(ctx, rect(150, 142, 70, 8, 2), { fill: '#e6e6ea', shadow: '#b8b8c0', depth: 2, width: 2 });
  // the chair: back leg exactly on its mark
  shape(ctx, rect(legX - 3, 150, 8, floor - 150), { fill: '#3a3a44', width: 2 });
  shape(ctx, rect(legX + 66, 196, 8, floor - 196), { fill: '#3a3a44', width: 2 });
  shape(ctx, rect(legX - 4, 88, 14, 110, 5), { fill: '#b43a3a', shadow: '#7e2626', depth: 3, width: 2.5 });
  shape(ctx, rect(legX - 4, 186, 84, 14, 4), { fill: '#b43a3a', shadow: '#7e2626', depth: 3, width: 2.5 });
  // Havrel seated, hands on the keyboard (or back, proud)
  drawPersonSide(ctx, havrel, proud ? PROUD : TYPING, { x: legX + 40, feetY: 300, height: 250 });
  return canvas;
}

// One of his pictures: a little scene of its own, landscape 8:5.
function scene(i) {
  const w = 160, h = 100;
  const rng = kit.seeded(`gallery-picture-${i}`);
  const { canvas, ctx } = kit.makeCanvas(w, h);
  const night = i % 5 === 3, dusk = i % 5 === 1;
  kit.fillVertical(ctx, w, h, night ? [[0, '#101638'], [1, '#3a3a78']] : dusk ? [[0, '#ff9a5a'], [1, '#ffd6a0']] : [[0, '#7fb8ec'], [1, '#d7ecf8']]);
  if (night) { stars(ctx, w, h, 30, { seed: `gs${i}`, maxY: 0.6 }); shape(ctx, ellipse(126, 20, 9, 9), { fill: C.moon, shadow: false, width: 1.5 }); }
  else glow(ctx, rng.range(20, 140), rng.range(15, 35), 14, dusk ? '#fff0b0' : '#fff6d0', 0.9);
  if (!night && rng.chance(0.6)) cloud(ctx, rng.range(20, 120), rng.range(15, 30), 50, { width: 1.5, seed: `gc${i}` });
  const kind = i % 6;
  if (kind === 0) { // sea with a boat
    ctx.fillStyle = '#3f8fc8'; ctx.fillRect(0, 62, w, 38);
    shape(ctx, poly([[60, 70], [100, 70], [94, 78], [66, 78]]), { fill: C.wood, width: 1.5 });
    shape(ctx, poly([[80, 44], [80, 68], [98, 68]]), { fill: C.snow, width: 1.5 });
  } else if (kind === 1) { // hills and pines
    hills(ctx, w, 70, 16, C.grass, { seed: `gh${i}`, width: 1.5, bottom: h });
    for (let k = 0; k < 4; k++) pineTree(ctx, 20 + k * 38 + rng.range(-6, 6), 82, 30, { width: 1.5, snow: night });
  } else if (kind === 2) { // a street of houses
    ctx.fillStyle = '#9a9aa4'; ctx.fillRect(0, 84, w, 16);
    for (let k = 0; k < 3; k++) house(ctx, 8 + k * 52, 86, 44, 50, { wall: [C.brick, '#e8d8b0', '#c98a6a'][k], floors: 2, width: 1.5 });
  } else if (kind === 3) { // a menorah in a window
    ctx.fillStyle = '#3a2a44'; ctx.fillRect(0, 0, w, h);
    shape(ctx, rect(30, 12, 100, 76, 4), { fill: night ? '#1d2452' : '#8fc3ea', width: 2 });
    smallMenorah(ctx, 80, 80, 70);
  } else if (kind === 4) { // palms on a beach
    ctx.fillStyle = '#f0d8a0'; ctx.fillRect(0, 74, w, 26);
    ctx.fillStyle = '#4aa8d8'; ctx.fillRect(0, 62, w, 12);
    palm(ctx, 40, 86, 56, { seed: `gp${i}`, width: 1.5 }); palm(ctx, 118, 88, 46, { seed: `gq${i}`, width: 1.5 });
  } else { // flowers in a field
    hills(ctx, w, 72, 8, '#7ab84a', { seed: `gf${i}`, width: 1.5, bottom: h });
    for (let k = 0; k < 26; k++) {
      ctx.fillStyle = [C.red, C.gold, C.pink, C.white, C.plum][k % 5];
      ctx.fill(ellipse(rng.range(4, 156), rng.range(76, 98), 2.6));
    }
  }
  return canvas;
}

export const PICTURES = 24;

export default {
  name: 'gallery',
  needs: { packages: ['@napi-rs/canvas'] },
  async make(out) {
    out.picture('assets/real/rooms/gallery/desk.webp', desk(false), { format: 'webp', quality: 92 });
    out.picture('assets/real/rooms/gallery/desk_proud.webp', desk(true), { format: 'webp', quality: 92 });
    for (let i = 1; i <= PICTURES; i++) out.picture(`assets/real/rooms/gallery/p${String(i).padStart(2, '0')}.webp`, scene(i), { format: 'webp', quality: 88 });
  },
};
