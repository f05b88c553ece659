// The Greek soldiers: two walking frames facing left, the flattened soldier, and the father's-joke toilets
// that stand in for them. Only the helmet's plume is in the recolourable red (see plumePasses).
import * as kit from '../kit/index.mjs';

const { PALETTE: C, PLUME, ellipse, rect, poly, shape, inkLine } = kit;
const BRONZE = '#c98f3c', BRONZE_DEEP = '#94622a', TUNIC = '#3f7f8c', LEATHER = '#8a5a34';
export const SCALE = 4;

// The boot's test for the pixels it turns blue: r > 120 and r > 1.7 g and r > 1.7 b.
export const plumePasses = (r, g, b) => r > 120 && r > 1.7 * g && r > 1.7 * b;

// The plume's box in design units (the crest over the helmet), for checking that nothing else is red.
export const PLUME_BOX = { x0: 8, y0: -1, x1: 33, y1: 13 };

function plume(ctx) {
  const crest = poly([[10, 10], [12, 3], [18, 0], [26, 0], [31, 4], [32, 10], [29, 12], [25, 7], [18, 6], [14, 9]], 1);
  shape(ctx, crest, { fill: PLUME.base, shadow: PLUME.deep, highlight: PLUME.light, depth: 1.6, width: 1.2 });
  ctx.save();
  ctx.strokeStyle = PLUME.deep;
  ctx.lineWidth = 0.6;
  for (let i = 0; i < 5; i++) {
    ctx.beginPath();
    ctx.moveTo(15 + i * 3.2, 3 + Math.abs(i - 2) * 0.4);
    ctx.lineTo(17 + i * 3.4, 8 - Math.abs(i - 2) * 0.3);
    ctx.stroke();
  }
  ctx.restore();
}

function head(ctx) {
  // face (looking left), then the bronze helmet with its cheek guard and the crest on top
  shape(ctx, ellipse(15, 17, 6.5, 6.5), { fill: C.skin, depth: 1.4, width: 1.2 });
  shape(ctx, poly([[9, 16], [9.5, 10], [15, 7.5], [24, 8.5], [26, 14], [25, 21], [21, 23], [20, 16], [13, 15]], 1),
    { fill: BRONZE, shadow: BRONZE_DEEP, highlight: true, depth: 1.4, width: 1.2 });
  plume(ctx);
  // a stern little eyebrow and eye, nose and moustache
  inkLine(ctx, [[10.8, 15.6], [14.2, 16.6]], C.ink, 0.9, C.ink, 0);
  shape(ctx, ellipse(12.4, 18.1, 1, 1.2), { fill: C.ink, shadow: false, outline: false });
  shape(ctx, ellipse(8.6, 19.6, 1.2, 1.4), { fill: C.skinDeep, shadow: false, width: 0.8 });
  shape(ctx, poly([[9.5, 21.4], [13.5, 20.8], [14, 22], [10, 22.6]], 1), { fill: C.earthDeep, shadow: false, width: 0.6 });
}

function leg(ctx, hipX, footX, lift) {
  inkLine(ctx, [[hipX, 38], [(hipX + footX) / 2, 46 - lift], [footX, 52 - lift]], C.skinDeep, 3.2, C.ink, 1.1);
  shape(ctx, rect(footX - 3.2, 51 - lift, 5.6, 3, 1.2), { fill: LEATHER, depth: 0.8, width: 1 });
}

function body(ctx, frame) {
  const stride = frame === 1 ? 7 : 0.5;
  leg(ctx, 20, 20 + stride, 0);                 // back leg
  // spear behind the body, held upright in the front hand
  inkLine(ctx, [[7, 6], [7, 50]], C.woodLight, 1.4, C.ink, 0.9);
  shape(ctx, poly([[7, -1], [9, 5], [7, 7], [5, 5]]), { fill: C.silver, shadow: C.silverDeep, depth: 0.8, width: 1 });
  // tunic skirt with leather strips, bronze breastplate
  shape(ctx, poly([[11, 30], [27, 30], [29, 40], [9, 40]], 1), { fill: TUNIC, depth: 1.5, width: 1.2 });
  for (let x = 12; x <= 25; x += 4.3) shape(ctx, rect(x, 33, 2.6, 8, 0.8), { fill: LEATHER, shadow: false, width: 0.7 });
  shape(ctx, poly([[11, 23], [26, 22], [28, 33], [10, 33]], 1), { fill: BRONZE, shadow: BRONZE_DEEP, highlight: true, depth: 1.6, width: 1.2 });
  inkLine(ctx, [[14, 27], [18, 28.5], [23, 27]], BRONZE_DEEP, 0.6, C.ink, 0);
  leg(ctx, 16, 16 - stride, frame === 1 ? 1.5 : 0);   // front leg
  // front arm reaching to the spear
  inkLine(ctx, [[15, 25], [11, 30], [7.6, 29]], C.skin, 3, C.ink, 1.1);
  shape(ctx, ellipse(7.4, 29, 2, 2), { fill: C.skin, depth: 0.6, width: 1 });
  head(ctx);
}

export function soldier(frame) {
  return kit.cutoutMapped(36, 56, SCALE, (ctx) => body(ctx, frame));
}

// Stomped flat: squashed helmet and crest, dizzy eyes, feet sticking out.
export function soldierFlat() {
  return kit.cutout(40, 14, SCALE, (ctx) => {
    shape(ctx, rect(4, 9, 6, 3, 1.2), { fill: LEATHER, width: 1 });
    shape(ctx, rect(28, 9, 6, 3, 1.2), { fill: LEATHER, width: 1 });
    shape(ctx, poly([[6, 7], [33, 7], [35, 12], [4, 12]], 1), { fill: TUNIC, width: 1.2 });
    shape(ctx, poly([[9, 4], [30, 4], [32, 9], [7, 9]], 1), { fill: BRONZE, shadow: BRONZE_DEEP, depth: 1, width: 1.2 });
    shape(ctx, ellipse(14, 5, 5, 2.6), { fill: C.skin, width: 1.1 });
    for (const x of [12, 16]) {
      inkLine(ctx, [[x - 1, 4], [x + 1, 6]], C.ink, 0.6, C.ink, 0);
      inkLine(ctx, [[x + 1, 4], [x - 1, 6]], C.ink, 0.6, C.ink, 0);
    }
    shape(ctx, poly([[18, 3], [32, 1], [36, 4], [20, 5]], 1), { fill: PLUME.base, shadow: PLUME.deep, depth: 0.8, width: 1.1 });
  });
}

// The toilets of the father's joke, facing left like the soldiers: bowl, tank, little feet or wings.
function toilet(ctx, { frame = 0, wings = false } = {}) {
  const white = '#f4f6fa', shadow = '#b8c2d6';
  if (wings) {
    const flap = frame ? -4 : 3;
    shape(ctx, poly([[24, 16], [38, 8 + flap], [36, 18 + flap / 2], [26, 22]], 1), { fill: C.snow, shadow: C.snowShade, width: 1.1 });
  } else {
    const s = frame ? 4 : 1.5;
    shape(ctx, rect(12 - s, 40, 6, 3, 1.3), { fill: C.blueDeep, width: 1 });
    shape(ctx, rect(20 + s, 40, 6, 3, 1.3), { fill: C.blueDeep, width: 1 });
  }
  shape(ctx, rect(22, 6, 10, 20, 2), { fill: white, shadow, depth: 1.5, width: 1.2 });           // tank
  shape(ctx, rect(24, 3, 8, 3.5, 1), { fill: white, shadow, depth: 0.8, width: 1 });              // tank lid
  shape(ctx, poly([[12, 30], [26, 30], [24, 41], [14, 41]], 1), { fill: white, shadow, depth: 1.5, width: 1.2 }); // pedestal
  shape(ctx, ellipse(17, 26, 12, 5.5), { fill: white, shadow, depth: 1.5, width: 1.2 });          // bowl
  shape(ctx, ellipse(16, 24.5, 9, 2.6), { fill: '#7fb6dd', shadow: false, width: 0.9 });          // water
  shape(ctx, poly([[4, 22], [22, 21], [23, 24], [5, 25]], 1), { fill: C.woodLight, width: 1 });   // seat
  shape(ctx, rect(27, 9, 3.5, 1.6, 0.6), { fill: C.silver, shadow: false, width: 0.7 });          // handle
  // a worried face on the tank
  shape(ctx, ellipse(25, 13, 1.1, 1.4), { fill: C.ink, shadow: false, outline: false });
  shape(ctx, ellipse(29, 13, 1.1, 1.4), { fill: C.ink, shadow: false, outline: false });
  inkLine(ctx, [[25, 18], [27, 17], [29, 18]], C.ink, 0.7, C.ink, 0);
}

export const toiletWalk = (frame) => kit.cutout(40, 46, SCALE, (ctx) => toilet(ctx, { frame }));
export const toiletFly = (frame) => kit.cutout(44, 46, SCALE, (ctx) => toilet(ctx, { frame, wings: true }));

export function toiletFlat() {
  return kit.cutout(40, 14, SCALE, (ctx) => {
    shape(ctx, ellipse(20, 9, 17, 4.5), { fill: '#f4f6fa', shadow: '#b8c2d6', depth: 1, width: 1.2 });
    shape(ctx, ellipse(20, 8, 11, 2), { fill: '#7fb6dd', shadow: false, width: 0.9 });
    shape(ctx, rect(27, 2, 9, 5, 1.5), { fill: '#f4f6fa', shadow: '#b8c2d6', depth: 0.8, width: 1.1 });
  });
}

export function toiletLid() {
  return kit.cutout(30, 30, SCALE, (ctx) => {
    shape(ctx, ellipse(15, 15, 13, 13), { fill: C.woodLight, shadow: C.wood, highlight: true, depth: 2, width: 1.3 });
    shape(ctx, ellipse(15, 15, 7, 7), { fill: C.wood, shadow: false, width: 0.9 });
  });
}
