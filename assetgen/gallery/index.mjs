// The picture gallery's room: Havrel at his desk typing (and looking up, proud) in one framing, the chair's
// back leg and the screen's middle where the scene reads them (DESK), and his twenty-four pictures: small
// landscapes, town and holiday scenes, each its own, in the levels' warm style.
import * as kit from '../kit/index.mjs';
import { PEOPLE } from '../chars/people.mjs';
import { drawPersonSide } from '../chars/render.mjs';
import { PICTURES, picture } from './pictures.mjs';

const { PALETTE: C, rect, shape } = kit;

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


export default {
  name: 'gallery',
  needs: { packages: ['@napi-rs/canvas'] },
  async make(out) {
    out.picture('assets/real/rooms/gallery/desk.webp', desk(false), { format: 'webp', quality: 92 });
    out.picture('assets/real/rooms/gallery/desk_proud.webp', desk(true), { format: 'webp', quality: 92 });
    for (let i = 1; i <= PICTURES; i++) out.picture(`assets/real/rooms/gallery/p${String(i).padStart(2, '0')}.webp`, picture(i), { format: 'webp', quality: 88 });
  },
};
