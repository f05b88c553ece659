// The great war elephant of the generic boss, facing left like the soldiers: walking with its trunk down,
// and rearing with its trunk raised. Armour plate, a red blanket with gold studs and a wooden tower.
import * as kit from '../kit/index.mjs';

const { PALETTE: C, ellipse, rect, poly, shape, inkLine } = kit;
const GREY = '#8f95a3', GREY_DEEP = '#646a7a';

function legs(ctx, step) {
  for (const [x, dx] of [[62, -step], [30, step]]) shape(ctx, rect(x + dx, 62, 13, 26, 4), { fill: GREY_DEEP, depth: 2, width: 1.6 });
  for (const [x, dx] of [[70, step], [38, -step]]) {
    shape(ctx, rect(x + dx, 62, 14, 27, 4), { fill: GREY, shadow: GREY_DEEP, depth: 2.5, width: 1.6 });
    for (let i = 0; i < 3; i++) shape(ctx, ellipse(x + dx + 3 + i * 4, 87.5, 1.6, 1.2), { fill: C.cream, shadow: false, width: 0.7 });
  }
}

function elephant(ctx, raised) {
  legs(ctx, raised ? 0 : 3);
  // tail, body, blanket and tower
  inkLine(ctx, [[92, 40], [98, 52], [97, 60]], GREY, 1.6, C.ink, 1.1);
  shape(ctx, ellipse(60, 48, 36, 25), { fill: GREY, shadow: GREY_DEEP, highlight: true, depth: 4, width: 1.8 });
  shape(ctx, poly([[36, 28], [86, 28], [90, 58], [34, 58]], 1), { fill: C.red, shadow: C.redDeep, depth: 2.5, width: 1.6 });
  for (let x = 40; x < 88; x += 7) shape(ctx, ellipse(x, 55, 1.5), { fill: C.gold, shadow: C.goldDeep, depth: 0.5, width: 0.8 });
  shape(ctx, rect(44, 6, 34, 22, 2), { fill: C.wood, shadow: C.woodDeep, depth: 2.5, width: 1.6 });
  for (let x = 45; x < 78; x += 8) shape(ctx, rect(x, 2, 5, 5, 1), { fill: C.woodLight, shadow: C.wood, depth: 1, width: 1.2 });
  shape(ctx, rect(50, 12, 7, 8, 1), { fill: C.woodDeep, shadow: false, width: 1 });
  shape(ctx, rect(65, 12, 7, 8, 1), { fill: C.woodDeep, shadow: false, width: 1 });
  inkLine(ctx, [[76, 2], [76, -14]], C.woodDeep, 1, C.ink, 0.9);
  shape(ctx, poly([[76, -14], [88, -11], [76, -8]], 0.6), { fill: C.blue, shadow: C.blueDeep, depth: 1, width: 1.1 });
  // head, ear, trunk, tusk, eye and the gold headpiece
  shape(ctx, ellipse(26, 40, 17, 17), { fill: GREY, shadow: GREY_DEEP, highlight: true, depth: 3, width: 1.8 });
  shape(ctx, poly([[30, 28], [44, 26], [48, 44], [38, 54], [30, 48]], 1), { fill: '#9ea4b2', shadow: GREY_DEEP, depth: 2, width: 1.6 });
  const trunk = raised ? [[14, 46], [6, 38], [2, 24], [6, 12]] : [[14, 48], [9, 60], [8, 72], [12, 80]];
  inkLine(ctx, trunk, GREY, 8, C.ink, 1.8);
  shape(ctx, poly(raised ? [[16, 50], [8, 52], [2, 50], [6, 48]] : [[18, 52], [8, 58], [2, 56], [8, 51]], 0.6), { fill: C.cream, shadow: C.stone, depth: 0.8, width: 1.2 });
  shape(ctx, poly([[12, 26], [30, 22], [38, 30], [20, 34]], 1), { fill: C.gold, shadow: C.goldDeep, highlight: true, depth: 1.5, width: 1.4 });
  shape(ctx, ellipse(22, 28.5, 2), { fill: C.blueLight, shadow: false, width: 0.9 });
  shape(ctx, ellipse(20, 38, 2.2, 2.6), { fill: C.ink, shadow: false, outline: false });
  shape(ctx, ellipse(19.3, 37.2, 0.8), { fill: C.white, shadow: false, outline: false });
  inkLine(ctx, [[16, 33.5], [23, 35]], C.ink, 1, C.ink, 0);
}

// The flag pole reaches 14 units above the tower, so the drawing is moved down to stay inside the canvas.
const draw = (raised) => (ctx) => { ctx.translate(0, 16); elephant(ctx, raised); };
export const elephantWalk = () => kit.cutout(100, 116, 3, draw(false));
export const elephantRaised = () => kit.cutout(100, 116, 3, draw(true));
