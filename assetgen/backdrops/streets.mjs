// The three street strips the levels scroll past once, and the banner on the family's house in Florida.
// Each street stands on its ground line; the family's house sits at the points the game lines up with.
import * as kit from '../kit/index.mjs';
import { house, palm, pineTree, streetLamp, cloud } from './scenery.mjs';
import { townHouse, townLook, snowHouse, snowLook, villa, villaLook } from './fronts.mjs';

const { PALETTE: C, rect, poly, ellipse, shape, glow, shade, inkText, FONT } = kit;

// Larkmoor Street: 7124 × 1280, ground at 1219, transparent sky; the family's flat roof (with the sukkah)
// at y 372 where the ladder stands at x 4236, house number pin at (4350, 1064).
export const LARKMOOR = { width: 7124, height: 1280, ground: 1219, ladderX: 4236, roofY: 372, pin: [4350, 1064] };
// The two other streets: ground at 0.9 of the height; in Florida the family's house is centred at 0.49814.
export const FLORIDA = { width: 5600, height: 1008, ground: 0.9, houseX: 0.49814 };
export const SNOWY = { width: 5600, height: 1008, ground: 0.9 };

function pavement(ctx, w, groundY, h) {
  shape(ctx, rect(-10, groundY, w + 20, 32), { fill: '#b8b0a6', shadow: '#8c857c', depth: 5, lightDir: [0, -1], width: 4 });
  for (let x = 0; x < w; x += 96) kit.inkLine(ctx, [[x, groundY + 3], [x - 8, groundY + 30]], '#8c857c', 2, C.ink, 0);
  ctx.fillStyle = '#3c3a40'; ctx.fillRect(0, groundY + 32, w, h - groundY - 32);
}

// Golden-hour light: a warm wash over everything drawn so far, stronger towards the top.
function goldenHour(ctx, w, h, alpha = 0.22) {
  ctx.save();
  ctx.globalCompositeOperation = 'source-atop';
  kit.fillVertical(ctx, w, h, [[0, `rgba(255,170,80,${alpha})`], [1, `rgba(255,120,60,${alpha * 0.4})`]]);
  ctx.restore();
}

function sukkah(ctx, x, roofY, w) {
  const h = w * 0.55;
  for (const px of [x, x + w]) kit.inkLine(ctx, [[px, roofY], [px, roofY - h]], C.woodLight, 10, C.ink, 3);
  shape(ctx, rect(x, roofY - h * 0.62, w, h * 0.62), { fill: '#f3e6c8', shadow: '#d8c8a4', depth: 6, width: 4 });
  for (let i = 0; i < 5; i++) shape(ctx, ellipse(x + 20 + i * (w - 40) / 4, roofY - h * 0.45, 12, 14), { fill: [C.red, C.gold, C.green, C.orange, C.blue][i], shadow: false, width: 3 });
  // the roof of green branches
  const r = kit.seeded('schach');
  for (let i = 0; i < 22; i++) shape(ctx, ellipse(x + r.range(-10, w + 10), roofY - h - r.range(-6, 10), r.range(22, 40), r.range(10, 16), r.range(-0.4, 0.4)), { fill: r.pick([C.pine, C.grass, '#4a8a44']), shadow: C.pineDeep, depth: 3, width: 3 });
  for (let i = 0; i <= 8; i++) glow(ctx, x + (i * w) / 8, roofY - h + 8, 16, '#fff2a0', 0.9);
}

export function larkmoor() {
  const { width: w, height: h, ground, ladderX, roofY, pin } = LARKMOOR;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  const familyX = pin[0] - 390, familyW = 780, r = kit.seeded('larkmoor-row');
  // a row of town houses, each its own; the lamps stand in the narrow gaps between them
  let x = -60, i = 0;
  while (x < w) {
    let hw = Math.round(r.range(470, 660));
    if (x < familyX && x + hw + 40 > familyX) hw = familyX - 40 - x;
    if (x >= familyX - 40 && x < familyX + familyW) { x = familyX + familyW + 40; continue; }
    if (hw < 300) { x = familyX + familyW + 40; continue; }
    const look = townLook(i, r), hh = Math.round(look.floors === 4 ? r.range(800, 880) : r.range(620, 760));
    townHouse(ctx, x, ground, hw, hh, look, { seed: `lark-${i}`, width: 5 });
    streetLamp(ctx, x + hw + 20, ground, 260, { width: 4 });
    x += hw + 40; i++;
  }
  // the family's house: flat roof at the roof line, front door under the house-number pin, a sukkah on top
  // house() puts a flat roof's cornice 0.03 of the wall height above the wall top: place it on the roof line
  const wallTop = (roofY + 0.03 * ground) / 1.03;
  house(ctx, familyX, ground, familyW, ground - wallTop, { wall: '#c4704a', roof: 'flat', floors: 3, cols: 3, lit: 0.9, seed: 'family', width: 5, doorColour: C.blueDeep });
  sukkah(ctx, familyX + familyW - 330, roofY, 280);
  // the ladder's rail meets the roof here: a little awning marks the spot on the wall
  shape(ctx, rect(ladderX - 40, roofY + 40, 80, 14, 3), { fill: C.green, shadow: C.grassDeep, depth: 3, width: 4 });
  shape(ctx, rect(pin[0] - 60, pin[1] - 150, 120, 50, 8), { fill: C.blue, shadow: C.blueDeep, depth: 4, width: 4 });
  inkText(ctx, '338', pin[0], pin[1] - 124, { size: 40, fill: C.goldLight, face: FONT.display });
  goldenHour(ctx, w, h);
  pavement(ctx, w, ground, h);
  return canvas;
}

export function florida() {
  const { width: w, height: h } = FLORIDA, ground = Math.round(h * FLORIDA.ground), cx = FLORIDA.houseX * w;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  const g = ctx.createLinearGradient(0, 0, 0, ground);
  g.addColorStop(0, '#4a90e2'); g.addColorStop(0.7, '#9cc8f2'); g.addColorStop(1, '#d6ecfb');
  ctx.fillStyle = g; ctx.fillRect(0, 0, w, ground);
  for (let i = 0; i < 10; i++) cloud(ctx, 300 + i * 560, 140 + (i % 3) * 60, 260, { seed: `fl-cloud-${i}`, width: 4 });
  // villas of their own shapes with palms in the gardens between them, the family's in the middle
  const r = kit.seeded('florida-row'), familyW = 900, familyX = cx - 0.31 * familyW;
  let x = 40, i = 0;
  while (x < w) {
    const vw = Math.round(r.range(560, 700));
    if (x + vw + 200 > familyX && x < familyX + familyW + 60) { x = familyX + familyW + 200; continue; }
    villa(ctx, x, ground, vw, Math.round(r.range(290, 340)), villaLook(i, r), { seed: `fl-${i}`, width: 4 });
    palm(ctx, x + vw + 75, ground, r.range(380, 460), { seed: `fl-palm-${i}`, width: 4 });
    x += vw + 150; i++;
  }
  // the family's villa, its main block centred on its point, with its two palms
  villa(ctx, familyX, ground, familyW, 420, { ...villaLook(0, kit.seeded('fl-family-look')), wall: '#fbf4e6', roofColour: '#c86a44', door: C.blueDeep, wing: 'right', wingKind: 'terrace', balcony: false, lit: 0.6 }, { seed: 'fl-family', width: 4 });
  palm(ctx, cx + 700, ground, 480, { seed: 'fl-family-palm', width: 4 });
  shape(ctx, rect(-10, ground - 26, w + 20, 30), { fill: '#6fbf5a', shadow: '#4a9a44', depth: 4, lightDir: [0, -1], width: 4 });
  pavement(ctx, w, ground, h);
  return canvas;
}

// The banner hung on the family's villa: a blue pennant cloth with a greeting in gold.
export function banner() {
  return kit.cutout(220, 80, 2, (ctx) => {
    shape(ctx, poly([[0, 6], [220, 6], [212, 40], [220, 74], [0, 74], [8, 40]]), { fill: C.blue, shadow: C.blueDeep, highlight: true, depth: 4, width: 3 });
    kit.inkLine(ctx, [[-4, 4], [224, 4]], C.gold, 3, C.ink, 2);
    inkText(ctx, 'א פריילעכן חנוכה', 110, 40, { size: 30, fill: C.goldLight, face: FONT.display });
  });
}

export function snowyStreet() {
  const { width: w, height: h } = SNOWY, ground = Math.round(h * SNOWY.ground);
  const { canvas, ctx } = kit.makeCanvas(w, h);
  const g = ctx.createLinearGradient(0, 0, 0, ground);
  g.addColorStop(0, '#e8794a'); g.addColorStop(0.6, '#ffb36a'); g.addColorStop(1, '#ffe2b0');
  ctx.fillStyle = g; ctx.fillRect(0, 0, w, ground);
  glow(ctx, w * 0.3, ground - 200, 400, '#fff0c0', 0.6);
  for (let i = 0; i < 8; i++) {
    ctx.save(); ctx.globalAlpha = 0.5;
    shape(ctx, ellipse(200 + i * 700, 120 + (i % 3) * 70, 220, 18), { fill: '#ffb0a0', shadow: false, outline: false });
    ctx.restore();
  }
  // homes of their own shapes; in each gap between two a snowy pine or a street lamp, never before a door
  const r = kit.seeded('snowy-row');
  let x = 30, i = 0;
  while (x < w) {
    const hw = Math.round(r.range(360, 450)), hh = Math.round(r.range(340, 470));
    snowHouse(ctx, x, ground, hw, hh, snowLook(i, r), { seed: `snow-${i}`, width: 4 });
    const gap = Math.round(r.range(110, 150)), mid = x + hw + gap / 2;
    if (i % 2) streetLamp(ctx, mid, ground, 240, { width: 4 });
    else pineTree(ctx, mid, ground, r.range(180, 230), { snow: true, width: 4 });
    x += hw + gap; i++;
  }
  shape(ctx, rect(-10, ground - 16, w + 20, h - ground + 30, 10), { fill: C.snow, shadow: C.snowShade, depth: 8, lightDir: [0, -1], width: 4 });
  goldenHour(ctx, w, h, 0.12);
  return canvas;
}
