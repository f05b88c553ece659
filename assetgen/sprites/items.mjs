// The platformer's items and props: gelt, dreidels, oil jugs and jars, snacks, the oil lamp, the shield and
// the loaded-but-decorative amphora, crate and thorns. Each is a tight cut-out.
import * as kit from '../kit/index.mjs';

const { PALETTE: C, ellipse, rect, poly, shape, inkLine, glow, flame, inkText, FONT, shade, light } = kit;
const S = 4;

export function gelt() {
  return kit.cutout(32, 32, S, (ctx) => {
    shape(ctx, ellipse(16, 16, 15, 15), { fill: C.gold, shadow: C.goldDeep, highlight: C.goldLight, depth: 2.4, width: 1.4 });
    kit.strokePath(ctx, ellipse(16, 16, 11.5, 11.5), C.goldDeep, 1);
    // a little embossed menorah
    ctx.save();
    ctx.strokeStyle = C.goldDeep; ctx.lineWidth = 1.3; ctx.lineCap = 'round';
    ctx.beginPath();
    for (const r of [2.6, 5.2, 7.6]) { ctx.moveTo(16 - r, 11); ctx.quadraticCurveTo(16 - r, 18, 16, 18); ctx.quadraticCurveTo(16 + r, 18, 16 + r, 11); }
    ctx.moveTo(16, 9); ctx.lineTo(16, 22); ctx.moveTo(12.5, 22.5); ctx.lineTo(19.5, 22.5);
    ctx.stroke();
    ctx.restore();
    ctx.save(); ctx.globalAlpha = 0.8;
    shape(ctx, ellipse(10, 9, 3, 1.6, -0.7), { fill: C.white, shadow: false, outline: false });
    ctx.restore();
  });
}

// A dreidel with a letter on its front face; tilt leans it for the spinning item.
function dreidelShape(ctx, letter, { body = C.blue, tilt = 0 } = {}) {
  ctx.save();
  ctx.translate(16, 24); ctx.rotate(tilt); ctx.translate(-16, -24);
  shape(ctx, rect(14, 0, 4, 8, 1.5), { fill: C.woodLight, shadow: C.wood, depth: 0.8, width: 1.2 });           // handle
  shape(ctx, poly([[5, 8], [27, 8], [27, 26], [16, 40], [5, 26]], 1.2), { fill: body, highlight: true, depth: 3, width: 1.4 });
  shape(ctx, poly([[22, 9], [27, 8], [27, 26], [22, 31]]), { fill: shade(body, 0.25), shadow: false, outline: false });
  inkText(ctx, letter, 13.5, 18, { size: 13, fill: C.goldLight, face: FONT.display, width: 1.1 });
  ctx.restore();
}

export const dreidel = () => kit.cutout(32, 42, S, (ctx) => dreidelShape(ctx, 'ג', { tilt: 0.12 }));
// The world map's dreidel: front face square-on so the letter reads while it is squeezed to spin.
export const mapDreidel = () => kit.cutout(32, 42, S, (ctx) => dreidelShape(ctx, 'ג', { body: C.red }));

function jugShape(ctx, { body, neck = body, seal = C.gold, scale = 1 } = {}) {
  ctx.save(); ctx.scale(scale, scale);
  shape(ctx, poly([[9, 16], [7, 26], [9, 38], [23, 38], [25, 26], [23, 16], [19, 12], [13, 12]], 1.1), { fill: body, highlight: true, depth: 2.5, width: 1.4 });
  inkLine(ctx, [[23, 16], [29, 18], [28, 27], [24, 29]], body, 2, C.ink, 1.1);                               // handle
  shape(ctx, rect(12, 5, 8, 8, 1.5), { fill: neck, depth: 1.2, width: 1.3 });
  shape(ctx, rect(10.5, 3, 11, 3.5, 1.2), { fill: neck, depth: 0.8, width: 1.2 });
  shape(ctx, ellipse(16, 26, 4.5, 4.5), { fill: seal, shadow: shade(seal), depth: 1, width: 1 });             // the high priest's seal
  inkLine(ctx, [[14, 26], [18, 26]], shade(seal, 0.5), 0.8, C.ink, 0);
  ctx.restore();
}

export const jug = () => kit.cutout(32, 40, S, (ctx) => jugShape(ctx, { body: '#c98a52', neck: '#b87a44' }));
export const megajar = () => kit.cutout(32, 40, S, (ctx) => {
  glow(ctx, 16, 24, 18, C.goldLight, 0.5);
  jugShape(ctx, { body: C.gold, neck: C.goldDeep, seal: C.white });
  for (const [x, y] of [[5, 8], [27, 6], [28, 34]]) star(ctx, x, y, 2.6);
});
export const minijar = () => kit.cutout(32, 40, S, (ctx) => jugShape(ctx, { body: C.blueLight, neck: C.blue, seal: C.silver }));

function star(ctx, x, y, r) {
  const pts = [];
  for (let i = 0; i < 8; i++) { const a = (i * Math.PI) / 4, rr = i % 2 ? r * 0.35 : r; pts.push([x + Math.cos(a) * rr, y + Math.sin(a) * rr]); }
  shape(ctx, poly(pts), { fill: C.star, shadow: false, width: 0.8 });
}

export const donut = () => kit.cutout(36, 24, S, (ctx) => {
  // a jam-filled sufganiyah with powdered sugar
  shape(ctx, ellipse(18, 13, 16, 10.5), { fill: C.dough, shadow: C.doughDeep, depth: 2.5, width: 1.4 });
  shape(ctx, poly([[5, 10], [10, 4], [18, 2.6], [26, 4], [31, 10], [27, 9], [22, 11], [16, 9], [11, 11]], 1), { fill: C.sugar, shadow: '#e5dccd', depth: 1, width: 1 });
  shape(ctx, poly([[20, 9], [24, 8], [26, 12], [22, 14], [19, 12]], 1), { fill: C.jam, shadow: C.redDeep, depth: 1, width: 1 });
  const r = kit.seeded('donut-sugar');
  for (let i = 0; i < 12; i++) shape(ctx, ellipse(r.range(7, 29), r.range(4, 9), 0.6), { fill: C.white, shadow: false, outline: false });
});

export const latke = () => kit.cutout(34, 26, S, (ctx) => {
  const r = kit.seeded('latke');
  const pts = [];
  for (let i = 0; i < 18; i++) { const a = (i / 18) * Math.PI * 2; const rr = 1 + r.range(-0.09, 0.09); pts.push([17 + Math.cos(a) * 15 * rr, 13 + Math.sin(a) * 10 * rr]); }
  shape(ctx, poly(pts, 1), { fill: C.potato, shadow: C.potatoDeep, highlight: true, depth: 2.5, width: 1.4 });
  ctx.save(); ctx.strokeStyle = C.potatoDeep; ctx.lineWidth = 0.9;
  for (let i = 0; i < 16; i++) {
    const x = r.range(6, 28), y = r.range(6, 20), a = r.range(-0.6, 0.6);
    ctx.beginPath(); ctx.moveTo(x, y); ctx.lineTo(x + Math.cos(a) * 4, y + Math.sin(a) * 4); ctx.stroke();
  }
  ctx.restore();
  shape(ctx, ellipse(24, 8, 4, 2.2), { fill: '#fbf7f0', shadow: '#e5dccd', depth: 0.6, width: 1 });   // a dab of sour cream
});

export const cookie = () => kit.cutout(32, 32, S, (ctx) => {
  // a Chanukah sugar cookie: a blue-iced star of David
  const pts = [];
  for (let i = 0; i < 12; i++) { const a = (i * Math.PI) / 6 - Math.PI / 2, rr = i % 2 ? 9.2 : 15; pts.push([16 + Math.cos(a) * rr, 16 + Math.sin(a) * rr]); }
  shape(ctx, poly(pts, 0.3), { fill: C.dough, shadow: C.doughDeep, depth: 2, width: 1.4 });
  const icing = pts.map(([x, y]) => [16 + (x - 16) * 0.78, 16 + (y - 16) * 0.78]);
  shape(ctx, poly(icing, 0.3), { fill: C.blueLight, shadow: C.blue, highlight: C.white, depth: 1.2, width: 0.9 });
  for (const [x, y] of [[16, 9], [10, 19], [22, 19], [16, 16]]) shape(ctx, ellipse(x, y, 1), { fill: C.white, shadow: false, outline: false });
});

export const lamp = () => kit.cutout(40, 30, S, (ctx) => {
  // a clay oil lamp with its flame, the kind the Temple's oil filled
  glow(ctx, 31, 9, 12, C.flame, 0.45);
  shape(ctx, poly([[3, 18], [10, 12], [24, 12], [34, 15], [35, 19], [28, 24], [8, 24]], 1), { fill: '#c77a48', shadow: '#8e4f2c', highlight: true, depth: 2.5, width: 1.4 });
  shape(ctx, ellipse(17, 13, 6, 2), { fill: '#5e3a22', shadow: false, width: 1 });
  inkLine(ctx, [[5, 17], [1.5, 13], [4, 10]], '#c77a48', 2, C.ink, 1.1);
  flame(ctx, 33, 15, 12, { width: 1.1 });
});

export const shield = () => kit.cutout(32, 32, S, (ctx) => {
  shape(ctx, ellipse(16, 16, 15, 15), { fill: '#c98f3c', shadow: '#94622a', highlight: true, depth: 2.4, width: 1.4 });
  shape(ctx, ellipse(16, 16, 10.5, 10.5), { fill: C.blueDeep, shadow: shade(C.blueDeep), depth: 1.4, width: 1.1 });
  // a white owl-eye pattern that reads as Greek without any red
  shape(ctx, ellipse(16, 16, 5, 5), { fill: C.cream, shadow: false, width: 1 });
  shape(ctx, ellipse(16, 16, 2, 2), { fill: C.ink, shadow: false, outline: false });
});

export const amphora = () => kit.cutout(28, 44, S, (ctx) => {
  shape(ctx, poly([[9, 8], [5, 18], [7, 32], [14, 42], [21, 32], [23, 18], [19, 8]], 1), { fill: '#c56b3a', shadow: '#8a4424', highlight: true, depth: 2.5, width: 1.4 });
  inkLine(ctx, [[9, 9], [3, 8], [5, 16]], '#c56b3a', 1.8, C.ink, 1);
  inkLine(ctx, [[19, 9], [25, 8], [23, 16]], '#c56b3a', 1.8, C.ink, 1);
  shape(ctx, rect(9, 2, 10, 6, 1.5), { fill: '#c56b3a', depth: 1, width: 1.2 });
  shape(ctx, rect(6, 20, 16, 5, 1), { fill: C.ink, shadow: false, outline: false });
  for (let x = 8; x < 21; x += 3) shape(ctx, rect(x, 21, 1.6, 3), { fill: '#e9b27a', shadow: false, outline: false });
});

export const crate = () => kit.cutout(32, 32, S, (ctx) => {
  shape(ctx, rect(1, 1, 30, 30, 2), { fill: C.woodLight, shadow: C.wood, depth: 2.4, width: 1.4 });
  for (const y of [10.5, 20.5]) inkLine(ctx, [[2, y], [30, y]], C.wood, 0.6, C.ink, 0.5);
  shape(ctx, poly([[3, 6], [6, 3], [29, 26], [26, 29]]), { fill: C.wood, shadow: false, width: 1 });
  shape(ctx, rect(3, 3, 26, 26, 1), { fill: 'rgba(0,0,0,0)', shadow: false, width: 1.2 });
});

export const thorns = () => kit.cutout(48, 20, S, (ctx) => {
  const r = kit.seeded('thorns');
  for (let i = 0; i < 9; i++) {
    const x = 3 + i * 5.2 + r.range(-1, 1), h = r.range(9, 17);
    shape(ctx, poly([[x - 3, 20], [x + r.range(-1, 1), 20 - h], [x + 3, 20]]), { fill: C.pine, shadow: C.pineDeep, depth: 1, width: 1.1 });
  }
  shape(ctx, rect(0, 16, 48, 4, 2), { fill: C.earth, shadow: C.earthDeep, depth: 1, width: 1.1 });
});
