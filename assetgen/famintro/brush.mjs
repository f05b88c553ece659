// The storybook painting kit of the flashback film: washes of sky and land, the old city and the Temple,
// the seven-branched Menorah, robed people and Greek soldiers, jars, trees, elephants, and the paper grain
// and warm edge that give every picture the same hand. All drawing is in design units of 1920 × 1080.
import * as kit from '../kit/index.mjs';

const { PALETTE: C, shape, ellipse, rect, poly, inkLine, glow, flame, shade, light, mix, rgba } = kit;

export const W = 1920;
export const H = 1080;
export { C, shape, ellipse, rect, poly, inkLine, glow, flame, shade, light, mix, rgba };

// A top-to-bottom wash over the whole picture; stops are [offset, colour].
export function wash(ctx, stops, y0 = 0, y1 = H) {
  const g = ctx.createLinearGradient(0, y0, 0, y1);
  for (const [at, c] of stops) g.addColorStop(at, c);
  ctx.fillStyle = g;
  ctx.fillRect(0, y0, W, y1 - y0);
}

// A band of rolling hills whose crest wanders around `y` by `amp`; filled down to the bottom.
export function hills(ctx, rnd, y, amp, fill, { outline = true, bottom = H } = {}) {
  const pts = [[-20, bottom]];
  const phase = rnd.range(0, 6), f1 = rnd.range(1.5, 3), f2 = rnd.range(4, 7);
  for (let x = -20; x <= W + 20; x += 40) {
    pts.push([x, y - amp * (0.6 * Math.sin(phase + (f1 * x) / W * Math.PI) + 0.4 * Math.sin(phase * 2 + (f2 * x) / W * Math.PI))]);
  }
  pts.push([W + 20, bottom]);
  shape(ctx, poly(pts, 1), { fill, shadow: false, outline: outline ? rgba(C.ink, 0.55) : false, width: 3 });
}

// Stars over the upper part of the picture.
export function stars(ctx, rnd, n, maxY = 0.55 * H) {
  for (let i = 0; i < n; i++) {
    const x = rnd.range(0, W), y = rnd.range(0, maxY), r = rnd.range(0.8, 2.4);
    ctx.fillStyle = rgba(C.star, rnd.range(0.4, 0.95));
    ctx.beginPath(); ctx.arc(x, y, r, 0, Math.PI * 2); ctx.fill();
  }
}

// A block of stone houses with flat roofs and dark arched windows, standing on `base`.
export function houses(ctx, rnd, x0, x1, base, { tone = C.stoneLight, scale = 1, lit = 0 } = {}) {
  for (let x = x0; x < x1;) {
    const w = rnd.range(60, 120) * scale, h = rnd.range(50, 110) * scale, y = base - h - rnd.range(0, 20) * scale;
    const fill = mix(tone, C.stoneDeep, rnd.range(0, 0.35));
    shape(ctx, rect(x, y, w, base - y), { fill, shadow: shade(fill, 0.2), depth: 6 * scale, width: 2.4 * scale });
    if (rnd.chance(0.35)) shape(ctx, ellipse(x + w / 2, y, w * 0.3, w * 0.22), { fill: light(fill, 0.1), shadow: false, width: 2 * scale });
    for (let k = 0; k < 2; k++) {
      const wx = x + w * (0.22 + 0.4 * k), wy = y + h * 0.35;
      const on = rnd.chance(lit);
      if (on) glow(ctx, wx + 6 * scale, wy + 8 * scale, 26 * scale, C.goldLight, 0.5);
      shape(ctx, rect(wx, wy, 12 * scale, 18 * scale, 6 * scale), { fill: on ? C.goldLight : C.inkSoft, shadow: false, width: 1.5 * scale });
    }
    x += w * rnd.range(0.8, 1);
  }
}

// A city wall with square merlons from x0 to x1, its top at y.
export function wall(ctx, x0, x1, y, h, fill = C.stone) {
  shape(ctx, rect(x0, y, x1 - x0, h), { fill, shadow: shade(fill, 0.2), depth: 8, width: 3 });
  for (let x = x0; x < x1 - 20; x += 44) shape(ctx, rect(x, y - 18, 24, 20), { fill, shadow: false, width: 2.5 });
  for (let r = y + 26; r < y + h - 10; r += 26) {
    ctx.strokeStyle = rgba(C.stoneDeep, 0.5); ctx.lineWidth = 2;
    ctx.beginPath(); ctx.moveTo(x0 + 6, r); ctx.lineTo(x1 - 6, r); ctx.stroke();
  }
}

// The Temple: a tall white-and-gold house on stepped courts, centre x, standing on `base`, s its scale.
export function temple(ctx, x, base, s = 1, { glowing = true } = {}) {
  const court = (w, h, y, fill) => shape(ctx, rect(x - w / 2, y - h, w, h), { fill, shadow: shade(fill, 0.18), depth: 8 * s, width: 3 * s });
  court(620 * s, 60 * s, base, C.stone);
  court(460 * s, 50 * s, base - 60 * s, C.stoneLight);
  const top = base - 110 * s;
  if (glowing) glow(ctx, x, top - 150 * s, 380 * s, C.goldLight, 0.35);
  shape(ctx, rect(x - 150 * s, top - 250 * s, 300 * s, 250 * s), { fill: C.cream, shadow: '#e3cfa5', depth: 10 * s, width: 3.5 * s });
  shape(ctx, rect(x - 95 * s, top - 330 * s, 190 * s, 90 * s), { fill: C.cream, shadow: '#e3cfa5', depth: 8 * s, width: 3 * s });
  shape(ctx, rect(x - 160 * s, top - 262 * s, 320 * s, 16 * s), { fill: C.gold, shadow: C.goldDeep, depth: 4 * s, width: 2.5 * s });
  shape(ctx, rect(x - 102 * s, top - 340 * s, 204 * s, 14 * s), { fill: C.gold, shadow: C.goldDeep, depth: 4 * s, width: 2.5 * s });
  for (let k = -2; k <= 2; k++) {
    if (k === 0) continue;
    shape(ctx, rect(x + k * 50 * s - 9 * s, top - 230 * s, 18 * s, 230 * s), { fill: '#f3e5c4', shadow: '#d9c395', depth: 4 * s, width: 2 * s });
  }
  shape(ctx, rect(x - 34 * s, top - 190 * s, 68 * s, 190 * s, 30 * s), { fill: C.goldDeep, shadow: C.brown, depth: 5 * s, width: 2.5 * s });
  for (let k = -4; k <= 4; k++) shape(ctx, rect(x + k * 20 * s - 4 * s, top - 350 * s, 8 * s, 12 * s), { fill: C.gold, shadow: false, width: 1.5 * s });
}

// The seven-branched golden Menorah standing on (x, base), h tall; `lit` 0..1 how much each lamp burns.
export function menorah(ctx, x, base, h, lit = 1) {
  const s = h / 400, top = base - h, arm = 15 * s;
  shape(ctx, poly([[x - 70 * s, base], [x + 70 * s, base], [x + 30 * s, base - 40 * s], [x - 30 * s, base - 40 * s]], 0.4),
    { fill: C.gold, shadow: C.goldDeep, depth: 6 * s, width: 3 * s });
  shape(ctx, rect(x - arm / 2, top + 20 * s, arm, h - 60 * s), { fill: C.gold, shadow: C.goldDeep, depth: 5 * s, width: 3 * s });
  for (let k = 1; k <= 3; k++) {
    const rx = k * 62 * s, ry = k * 70 * s;
    const p = kit.newPath();
    p.ellipse(x, top + 20 * s, rx, ry, 0, 0, Math.PI);
    ctx.save();
    ctx.lineCap = 'round';
    ctx.strokeStyle = C.ink; ctx.lineWidth = arm + 6 * s; ctx.stroke(p);
    ctx.strokeStyle = C.gold; ctx.lineWidth = arm; ctx.stroke(p);
    ctx.strokeStyle = rgba(C.goldLight, 0.7); ctx.lineWidth = arm * 0.3; ctx.stroke(p);
    ctx.restore();
  }
  for (let k = -3; k <= 3; k++) {
    const lx = x + k * 62 * s, ly = top + 20 * s;
    if (k !== 0) shape(ctx, rect(lx - arm / 2, ly - 10 * s, arm, 14 * s), { fill: C.gold, shadow: false, width: 2 * s });
    shape(ctx, ellipse(lx, ly - 10 * s, 18 * s, 8 * s), { fill: C.goldLight, shadow: C.goldDeep, depth: 3 * s, width: 2.5 * s });
    if (lit > 0) {
      glow(ctx, lx, ly - 40 * s, 90 * s * lit, C.goldLight, 0.55);
      flame(ctx, lx, ly - 14 * s, 46 * s * lit, { width: 2 * s });
    }
  }
}

// A robed person of old, standing on (x, feet), h tall, facing `face` (1 right, -1 left).
// o: robe, cloak, skin, beard (colour or false), head ('cloth', 'turban', 'hair', 'priest'), arm
// ('down', 'up', 'forward', 'hold'), child.
export function person(ctx, x, feet, h, o = {}) {
  const face = o.face || 1, s = h / 300;
  const robe = o.robe || C.cream, skin = o.skin || C.skinWarm;
  ctx.save();
  ctx.translate(x, feet);
  ctx.scale(face * s, s);
  ctx.fillStyle = 'rgba(20,10,20,.25)';
  ctx.beginPath(); ctx.ellipse(0, 0, 60, 12, 0, 0, Math.PI * 2); ctx.fill();
  shape(ctx, poly([[-48, 0], [48, 0], [30, -200], [-30, -200]], 0.25), { fill: robe, shadow: shade(robe, 0.22), depth: 10, width: 4 });
  if (o.cloak) shape(ctx, poly([[-52, -10], [-10, -4], [20, -196], [-32, -200]], 0.3), { fill: o.cloak, shadow: shade(o.cloak, 0.2), depth: 8, width: 4 });
  if (o.sash) shape(ctx, rect(-34, -140, 68, 16, 5), { fill: o.sash, shadow: false, width: 3 });
  const sh = [18, -185];
  const hand = { down: [34, -95], up: [52, -300], forward: [95, -170], hold: [70, -215] }[o.arm || 'down'];
  inkLine(ctx, [sh, [(sh[0] + hand[0]) / 2 + 8, (sh[1] + hand[1]) / 2], hand], robe, 26, C.ink, 4);
  shape(ctx, ellipse(hand[0], hand[1], 13, 13), { fill: skin, shadow: false, width: 3 });
  shape(ctx, ellipse(2, -236, 34, 40), { fill: skin, shadow: shade(skin, 0.15), depth: 6, width: 4 });
  // the face, turned three-quarters towards where the person looks
  shape(ctx, poly([[30, -248], [44, -226], [30, -220]], 0.5), { fill: skin, shadow: false, width: 3 }); // nose
  shape(ctx, ellipse(-12, -232, 7, 10), { fill: skin, shadow: shade(skin, 0.2), depth: 2, width: 3 }); // ear
  ctx.fillStyle = 'rgba(240,120,110,.3)';
  ctx.beginPath(); ctx.ellipse(14, -222, 9, 6, 0, 0, Math.PI * 2); ctx.fill();
  if (o.beard) shape(ctx, poly([[-22, -232], [32, -232], [26, -196], [4, -170], [-16, -196]], 0.6), { fill: o.beard, shadow: shade(o.beard, 0.15), depth: 4, width: 3 });
  face3q(ctx, 16, -244, o.beard || C.brown, !!o.beard);
  const head = o.head || 'cloth', hc = o.headColour || (head === 'priest' ? C.white : C.brown);
  if (head === 'cloth') shape(ctx, poly([[-40, -200], [-38, -266], [0, -284], [38, -266], [30, -246], [-20, -250], [-26, -196]], 0.5), { fill: hc, shadow: shade(hc, 0.2), depth: 5, width: 3.5 });
  else if (head === 'turban' || head === 'priest') shape(ctx, ellipse(0, -268, 38, 22), { fill: hc, shadow: shade(hc, 0.15), depth: 5, width: 3.5 });
  else shape(ctx, poly([[-36, -236], [-30, -272], [0, -282], [32, -268], [34, -248], [-10, -262]], 0.6), { fill: hc, shadow: false, width: 3 });
  ctx.restore();
  return { hand: [x + face * hand[0] * s, feet + hand[1] * s] };
}

// Eye, brow and mouth of a face seen three-quarters, the eye at (ex, ey) in a person's 300-unit drawing;
// the mouth shows over a beard (or on a stern soldier) as a short line, else as a gentle smile.
function face3q(ctx, ex, ey, brow, bearded, { stern = false } = {}) {
  shape(ctx, ellipse(ex, ey, 6.5, 5.5), { fill: C.white, shadow: false, width: 2.5 });
  shape(ctx, ellipse(ex + 2.5, ey + 0.5, 3.2, 3.6), { fill: C.ink, shadow: false, outline: false });
  inkLine(ctx, stern ? [[ex - 9, ey - 12], [ex + 9, ey - 7]] : [[ex - 9, ey - 9], [ex + 1, ey - 13], [ex + 10, ey - 10]], brow, 3, C.ink, 0);
  const m = bearded || stern ? [[ex - 2, ey + 30], [ex + 10, ey + 29]] : [[ex - 4, ey + 27], [ex + 4, ey + 31], [ex + 12, ey + 27]];
  inkLine(ctx, m, C.ink, 2.5, C.ink, 0);
}

// A Greek soldier: crested helmet, round bronze shield and a spear, on (x, feet), h tall, facing `face`.
export function soldier(ctx, x, feet, h, face = 1, { dark = 0 } = {}) {
  const s = h / 300, bronze = mix(C.gold, C.brown, 0.35 + dark), red = mix(C.red, C.black, dark), tunic = mix('#c9b59a', C.black, dark);
  ctx.save();
  ctx.translate(x, feet);
  ctx.scale(face * s, s);
  ctx.fillStyle = 'rgba(20,10,20,.25)';
  ctx.beginPath(); ctx.ellipse(0, 0, 60, 12, 0, 0, Math.PI * 2); ctx.fill();
  inkLine(ctx, [[-16, 0], [-12, -90]], mix(C.skinDeep, C.black, dark), 16, C.ink, 4);
  inkLine(ctx, [[16, 0], [12, -90]], mix(C.skinDeep, C.black, dark), 16, C.ink, 4);
  shape(ctx, poly([[-40, -80], [40, -80], [30, -200], [-30, -200]], 0.2), { fill: tunic, shadow: shade(tunic, 0.2), depth: 8, width: 4 });
  shape(ctx, poly([[-32, -120], [32, -120], [28, -200], [-28, -200]], 0.3), { fill: bronze, shadow: shade(bronze, 0.25), depth: 6, width: 4 });
  inkLine(ctx, [[70, 40], [70, -360]], C.woodDeep, 7, C.ink, 3);
  shape(ctx, poly([[70, -390], [80, -360], [70, -350], [60, -360]]), { fill: C.silver, shadow: false, width: 3 });
  shape(ctx, ellipse(0, -236, 32, 38), { fill: mix(C.skinDeep, C.black, dark), shadow: false, width: 4 });
  face3q(ctx, 4, -244, C.ink, false, { stern: true });
  shape(ctx, poly([[-36, -230], [-34, -272], [0, -286], [34, -272], [36, -236], [16, -236], [14, -256], [-20, -256], [-22, -218]], 0.4), { fill: bronze, shadow: shade(bronze, 0.25), depth: 5, width: 3.5 });
  shape(ctx, poly([[-46, -276], [-20, -318], [30, -320], [48, -290], [20, -290], [-20, -290]], 0.6), { fill: red, shadow: shade(red, 0.25), depth: 5, width: 3.5 });
  shape(ctx, ellipse(30, -150, 58, 62), { fill: bronze, shadow: shade(bronze, 0.3), depth: 10, width: 4 });
  shape(ctx, ellipse(30, -150, 20, 22), { fill: mix(bronze, C.goldLight, 0.3), shadow: false, width: 3 });
  ctx.restore();
}

// A clay jar on (x, base), h tall; broken: a jagged top and a dark inside; sealed: a stamped disc on its neck.
export function jar(ctx, x, base, h, { broken = false, lying = false, sealed = false, fill = '#b9744a' } = {}) {
  const s = h / 100;
  ctx.save();
  ctx.translate(x, base);
  if (lying) ctx.rotate(-Math.PI / 2 * 0.95);
  ctx.scale(s, s);
  const body = broken
    ? poly([[-22, 0], [22, 0], [34, -40], [26, -70], [14, -60], [8, -78], [-4, -64], [-14, -80], [-30, -56], [-34, -40]], 0.3)
    : poly([[-22, 0], [22, 0], [36, -45], [22, -78], [12, -84], [12, -98], [-12, -98], [-12, -84], [-22, -78], [-36, -45]], 0.5);
  shape(ctx, body, { fill, shadow: shade(fill, 0.25), depth: 6, width: 3.5 });
  if (!broken) {
    shape(ctx, ellipse(0, -98, 15, 5), { fill: shade(fill, 0.2), shadow: false, width: 2.5 });
    inkLine(ctx, [[-30, -50], [30, -50]], light(fill, 0.2), 3, rgba(C.ink, 0.6), 1);
  }
  if (sealed) {
    shape(ctx, ellipse(0, -96, 18, 10), { fill: '#a8322c', shadow: '#7a201c', depth: 2, width: 2.5 });
    shape(ctx, ellipse(0, -97, 8, 4), { fill: '#c9483e', shadow: false, width: 1.2 });
  }
  ctx.restore();
}

// A golden pool of spilled oil with a bright rim.
export function oilPool(ctx, x, y, rx, ry) {
  shape(ctx, ellipse(x, y, rx, ry), { fill: C.oil, shadow: C.goldDeep, depth: 6, width: 2.5 });
  glow(ctx, x - rx * 0.3, y - ry * 0.2, rx * 0.5, C.goldLight, 0.4);
}

// A leafy tree (or a dark cypress with `cypress`) on (x, base), h tall.
export function tree(ctx, rnd, x, base, h, { cypress = false, leaf = C.pine, dark = 0 } = {}) {
  const trunk = mix(C.woodDeep, C.black, dark);
  shape(ctx, rect(x - h * 0.035, base - h * 0.45, h * 0.07, h * 0.45), { fill: trunk, shadow: false, width: 3 });
  const g = mix(leaf, C.black, dark);
  if (cypress) {
    shape(ctx, poly([[x, base - h], [x + h * 0.12, base - h * 0.5], [x + h * 0.08, base - h * 0.2], [x - h * 0.08, base - h * 0.2], [x - h * 0.12, base - h * 0.5]], 0.8),
      { fill: g, shadow: shade(g, 0.25), depth: h * 0.02, width: 3 });
    return;
  }
  for (let k = 0; k < 5; k++) {
    const cx = x + rnd.range(-0.2, 0.2) * h, cy = base - h * rnd.range(0.55, 0.9), r = h * rnd.range(0.16, 0.24);
    shape(ctx, ellipse(cx, cy, r, r * 0.85), { fill: mix(g, C.grass, rnd.range(0, 0.3)), shadow: shade(g, 0.25), depth: r * 0.15, width: 3 });
  }
}

// A war elephant with a tower on its back, facing `face`, standing on (x, base), h tall at the back.
export function elephant(ctx, x, base, h, face = -1, { dark = 0 } = {}) {
  const s = h / 300, grey = mix('#8f95a3', C.black, dark), deep = mix('#646a7a', C.black, dark);
  ctx.save();
  ctx.translate(x, base);
  ctx.scale(face * s, s);
  for (const lx of [-90, -40, 50, 100]) shape(ctx, rect(lx - 22, -110, 44, 110, 10), { fill: lx % 20 ? deep : grey, shadow: false, width: 4 });
  shape(ctx, ellipse(0, -160, 150, 100), { fill: grey, shadow: deep, depth: 12, width: 5 });
  shape(ctx, poly([[-90, -250], [90, -250], [100, -120], [-100, -120]], 0.3), { fill: mix(C.red, C.black, dark), shadow: false, width: 4 });
  shape(ctx, rect(-70, -340, 140, 90, 6), { fill: mix(C.wood, C.black, dark), shadow: false, width: 4 });
  shape(ctx, ellipse(150, -200, 62, 62), { fill: grey, shadow: deep, depth: 8, width: 5 });
  shape(ctx, ellipse(120, -190, 40, 56), { fill: deep, shadow: false, width: 4 });
  inkLine(ctx, [[200, -190], [225, -120], [215, -50], [240, -20]], grey, 28, C.ink, 5);
  inkLine(ctx, [[190, -160], [240, -150], [255, -170]], C.cream, 10, C.ink, 4);
  ctx.restore();
}

// Paper grain, a warm glaze and darkened edges: the look every picture of the film shares.
// `fine` shrinks the grain for a picture drawn larger than the screen (its grain stays the same on screen).
export function storybookFinish(ctx, rnd, { warmth = 0.08, edge = 0.45, fine = 1 } = {}) {
  ctx.save();
  ctx.globalCompositeOperation = 'multiply';
  ctx.fillStyle = rgba('#ffdcaa', warmth);
  ctx.fillRect(0, 0, W, H);
  ctx.restore();
  ctx.save();
  for (let i = 0; i < 1400 * fine * fine; i++) {
    const x = rnd.range(0, W), y = rnd.range(0, H), r = rnd.range(2, 9) / fine;
    ctx.fillStyle = rnd.chance(0.5) ? 'rgba(255,245,220,.05)' : 'rgba(60,30,20,.05)';
    ctx.beginPath(); ctx.ellipse(x, y, r * 2.4, r, rnd.range(0, 3), 0, Math.PI * 2); ctx.fill();
  }
  const g = ctx.createRadialGradient(W / 2, H / 2, H * 0.45, W / 2, H / 2, W * 0.62);
  g.addColorStop(0, 'rgba(0,0,0,0)');
  g.addColorStop(1, `rgba(40,20,15,${edge})`);
  ctx.fillStyle = g;
  ctx.fillRect(0, 0, W, H);
  ctx.restore();
}

// A soft beam of light from (x0, y0) spreading down to the band [x1, x2] at y.
export function beam(ctx, x0, y0, x1, x2, y, colour = C.goldLight, alpha = 0.25) {
  const g = ctx.createLinearGradient(0, y0, 0, y);
  g.addColorStop(0, rgba(colour, alpha));
  g.addColorStop(1, rgba(colour, 0));
  ctx.fillStyle = g;
  ctx.beginPath(); ctx.moveTo(x0 - 30, y0); ctx.lineTo(x0 + 30, y0); ctx.lineTo(x2, y); ctx.lineTo(x1, y); ctx.closePath(); ctx.fill();
}
