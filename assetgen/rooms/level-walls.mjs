// The back walls of the rooms behind the levels' pipes that the standard drawing pans across: the toy store,
// the throne hall, the copy room, the simcha hall, the deep sea, the lake at dusk, the purple paint shop,
// the dip factory and the picture gallery. Each takes its frame ({ width, height, floor, ... }).
import * as kit from '../kit/index.mjs';
import { stars, hills } from '../backdrops/scenery.mjs';
import * as I from './interior.mjs';
import * as T from './props.mjs';

const { PALETTE: C, rect, poly, ellipse, shape, inkLine, glow } = kit;

export function start(f) {
  const { canvas, ctx } = kit.makeCanvas(f.width, f.height);
  return { canvas, ctx, w: f.width, h: f.height, fy: Math.round(f.height * f.floor) };
}

export function toystore(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  I.wall(ctx, w, fy, '#fff0dc', '#ffd9e8');
  I.stripes(ctx, w, 0, fy, '#ff9ec0', { every: 56, width: 22, alpha: 0.22 });
  I.wainscot(ctx, w, fy - 120, fy, '#f7c9a0', { panel: 200 });
  const r = kit.seeded('toystore');
  const toys = [
    (x, y) => T.teddy(ctx, x, y, 46, r.pick([C.woodLight, '#e8c090', '#c8a0e0'])),
    (x, y) => T.ball(ctx, x, y, 20, r.pick([C.red, C.blue, C.orange])),
    (x, y) => T.block(ctx, x, y, 34, r.pick([C.red, C.blue, C.green, C.gold])),
    (x, y) => T.dreidel(ctx, x, y, 40, r.pick([C.blue, C.plum, C.teal])),
    (x, y) => T.giftBox(ctx, x, y, 44, 36, r.pick([C.red, C.green, C.blue, C.pink])),
  ];
  for (let x0 = 40; x0 < w - 300; x0 += 560) {
    for (const y of [fy - 420, fy - 270]) {
      I.shelf(ctx, x0, y, 440, C.woodLight);
      for (let x = x0 + 40; x < x0 + 420; x += 74) r.pick(toys)(x, y - 2);
    }
  }
  for (let x = 320; x < w; x += 560) {
    T.toyTrain(ctx, x - 70, fy - 126, 40);
    I.hangingLamp(ctx, x + 180, 60, 60, C.pink);
  }
  I.windowView(ctx, w - 250, 90, 170, 220, { curtain: C.pink, seed: 'toystore-w' });
  for (let x = 0; x < w; x += 260) {
    const pts = Array.from({ length: 9 }, (_, i) => [x + i * 32.5, 34 + 26 * Math.sin((i / 8) * Math.PI)]);
    inkLine(ctx, pts, C.gold, 3, C.ink, 0);
    for (let i = 1; i < 8; i += 2) shape(ctx, poly([[pts[i][0] - 10, pts[i][1]], [pts[i][0] + 10, pts[i][1]], [pts[i][0], pts[i][1] + 22]]), { fill: r.pick([C.red, C.blue, C.gold, C.green]), shadow: false, width: 1.5 });
  }
  I.planks(ctx, w, fy, h, '#d8a66a', { seed: 'toystore' });
  I.rug(ctx, w * 0.3, fy + 20, 420, 70, C.blue);
  I.warmth(ctx, w, h);
  return canvas;
}

export function throne(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  I.wall(ctx, w, fy, '#6a0c18', '#3a0408');
  I.motif(ctx, w, 0, fy, C.gold, { every: 72, size: 9, alpha: 0.18 });
  for (let x = 120; x < w; x += 360) {
    T.pillar(ctx, x, fy, 64, C.gold);
    shape(ctx, poly([[x + 90, 120], [x + 270, 120], [x + 270, 440], [x + 180, 400], [x + 90, 440]]), { fill: '#8e1424', shadow: '#5a0812', highlight: true, depth: 8, width: 3 });
    shape(ctx, ellipse(x + 180, 230, 46), { fill: C.gold, shadow: C.goldDeep, highlight: true, depth: 5, width: 3 });
    shape(ctx, poly([[x + 150, 240], [x + 165, 200], [x + 180, 225], [x + 195, 200], [x + 210, 240]]), { fill: C.goldLight, shadow: C.goldDeep, depth: 2, width: 2 });
    I.chandelier(ctx, x + 180, 60, 110);
  }
  I.drape(ctx, -20, 0, 160, fy - 40, '#a0182a', { folds: 5 });
  I.drape(ctx, w - 140, 0, 160, fy - 40, '#a0182a', { folds: 5 });
  shape(ctx, rect(w * 0.5 - 260, fy - 40, 520, 44, 4), { fill: '#b0182a', shadow: '#7a0c18', depth: 4, lightDir: [0, -1], width: 3 });
  I.checkerFloor(ctx, w, fy, h, '#efe6d6', '#c9b48a');
  I.rug(ctx, w * 0.5, fy + 6, 360, h - fy, '#b0182a', C.gold);
  I.warmth(ctx, w, h, { alpha: 0.1 });
  return canvas;
}

export function copyroom(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  I.wall(ctx, w, fy, '#f4f7fb', '#d6dfea');
  for (let x = 0; x < w; x += 240) {
    shape(ctx, rect(x + 30, 8, 180, 18, 4), { fill: '#ffffff', shadow: '#c9d3de', depth: 2, width: 2 });
    glow(ctx, x + 120, 40, 120, '#fff6da', 0.45);
  }
  for (const x of [160, 1100]) {
    shape(ctx, rect(x, 110, 300, 240, 6), { fill: '#bfe0f4', shadow: '#8ab8d8', depth: 5, width: 3 });
    for (let y = 122; y < 344; y += 18) inkLine(ctx, [[x + 8, y], [x + 292, y]], '#eef4fa', 6, '#9aa8b8', 1);
  }
  for (let x = 560; x < 1000; x += 110) {
    shape(ctx, rect(x, fy - 260, 100, 260, 4), { fill: '#9fb3c8', shadow: '#6f8399', highlight: true, depth: 5, width: 3 });
    for (let k = 0; k < 3; k++) {
      shape(ctx, rect(x + 10, fy - 250 + k * 84, 80, 70, 3), { fill: '#b8c8da', shadow: '#8a9ab0', depth: 3, width: 2 });
      inkLine(ctx, [[x + 38, fy - 218 + k * 84], [x + 62, fy - 218 + k * 84]], C.silver, 5, C.ink, 1.5);
    }
  }
  const r = kit.seeded('copyroom');
  for (const x of [1500, 1560, 1620]) for (let k = 0; k < r.int(4, 8); k++) shape(ctx, rect(x, fy - 14 - k * 10, 50, 10, 1), { fill: '#ffffff', shadow: '#dde4ee', depth: 1, width: 1.5 });
  for (const x of [1460, 1700]) I.painting(ctx, x, 150, 150, 110, { seed: `copy-${x}`, frame: '#5a6a7a' });
  shape(ctx, rect(1780, fy - 210, 70, 210, 6), { fill: '#e8eef5', shadow: '#b8c4d2', depth: 4, width: 3 });
  shape(ctx, ellipse(1815, fy - 250, 34, 44), { fill: '#a8d8f8', shadow: '#78b0e0', highlight: true, depth: 5, width: 3 });
  I.plant(ctx, 80, fy, 170, { seed: 'copy-plant' });
  I.plant(ctx, 1000, fy, 150, { seed: 'copy-plant2', pot: C.blue });
  I.baseboard(ctx, w, fy, '#a9b5c3');
  I.checkerFloor(ctx, w, fy, h, '#c9d3de', '#a9b5c3');
  I.warmth(ctx, w, h, { alpha: 0.08, vignette: 0.2 });
  return canvas;
}

export function simcha(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  I.wall(ctx, w, fy, '#3a2414', '#24160c');
  I.stripes(ctx, w, 0, fy, '#f2c890', { every: 64, width: 8, alpha: 0.12 });
  I.wainscot(ctx, w, fy - 170, fy, '#6a4528', { panel: 180 });
  for (let x = 0; x < w; x += 480) {
    I.windowView(ctx, x + 150, 140, 170, 240, { night: true, curtain: '#8a1c2c', seed: `simcha-${x}` });
    I.chandelier(ctx, x + 400, 70, 120);
  }
  for (let x = -100; x < w; x += 320) T.stringLights(ctx, x, 24, x + 320, 24, 70, { seed: `simcha-l-${x}` });
  const r = kit.seeded('simcha');
  // round tables laid for the feast, a chair at each side, a candle and flowers in the middle
  for (let x = 60; x < w; x += 240) {
    const tx = x + r.range(-20, 20), ty = fy - 4, top = ty - 58;
    for (const side of [-1, 1]) {
      shape(ctx, rect(tx + side * 96 - 14, top - 44, 28, 48, 6), { fill: C.gold, shadow: C.goldDeep, highlight: true, depth: 3, width: 2.5 });
      inkLine(ctx, [[tx + side * 96 - 10, top + 4], [tx + side * 96 - 10, ty]], C.goldDeep, 4, C.ink, 1.5);
      inkLine(ctx, [[tx + side * 96 + 10, top + 4], [tx + side * 96 + 10, ty]], C.goldDeep, 4, C.ink, 1.5);
    }
    inkLine(ctx, [[tx, top + 20], [tx, ty]], C.woodDeep, 10, C.ink, 2);
    shape(ctx, ellipse(tx, ty, 40, 6), { fill: C.woodDeep, shadow: false, width: 2 });
    const cloth = poly([[tx - 84, top], [tx + 84, top], [tx + 78, top + 30], [tx + 52, top + 26], [tx + 26, top + 32], [tx, top + 26], [tx - 26, top + 32], [tx - 52, top + 26], [tx - 78, top + 30]], 0.4);
    shape(ctx, cloth, { fill: '#fbf4e6', shadow: '#e0d2b8', highlight: true, depth: 4, width: 2.5 });
    shape(ctx, ellipse(tx, top, 84, 13), { fill: '#fffaf0', shadow: '#e8dcc4', depth: 2, width: 2.5 });
    for (const dx of [-50, 50]) shape(ctx, ellipse(tx + dx, top, 14, 4), { fill: C.white, shadow: C.silver, depth: 1, width: 1.5 });
    for (const [dx, col] of [[-12, C.red], [0, C.pink], [12, C.gold]]) shape(ctx, ellipse(tx + dx, top - 16, 7), { fill: col, shadow: false, width: 1.5 });
    shape(ctx, rect(tx + 26, top - 34, 7, 30, 2), { fill: C.candle, shadow: C.wax, depth: 2, width: 1.5 });
    kit.flame(ctx, tx + 29.5, top - 34, 12, { width: 1.2 });
    glow(ctx, tx + 29.5, top - 40, 60, '#ffd98a', 0.5);
  }
  I.planks(ctx, w, fy, h, '#8a5e36', { seed: 'simcha' });
  I.warmth(ctx, w, h, { alpha: 0.18 });
  return canvas;
}

export function chomp(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  kit.fillVertical(ctx, w, h, [[0, '#1a8ab8'], [0.45, '#0b5a86'], [1, '#052a48']]);
  ctx.save(); ctx.globalCompositeOperation = 'lighter';
  for (let x = 0; x < w; x += 170) {
    const g = ctx.createLinearGradient(0, 0, 0, h * 0.8);
    g.addColorStop(0, 'rgba(180,240,255,0.22)'); g.addColorStop(1, 'rgba(180,240,255,0)');
    ctx.fillStyle = g;
    ctx.beginPath(); ctx.moveTo(x, 0); ctx.lineTo(x + 60, 0); ctx.lineTo(x + 180, h * 0.8); ctx.lineTo(x + 90, h * 0.8); ctx.closePath(); ctx.fill();
  }
  ctx.restore();
  const r = kit.seeded('chomp');
  hills(ctx, w, fy - 120, 60, '#1f5a7a', { seed: 'chomp-far', bottom: h, width: 3, bumps: 6 });
  for (let i = 0; i < 26; i++) T.fishSilhouette(ctx, r.range(0, w), r.range(60, fy - 200), r.range(30, 60), r.pick(['#f2a03a', '#f7d05a', '#7ad0e0', '#f27a9a']), r.chance(0.5) ? 1 : -1);
  for (let x = 30; x < w; x += r.range(90, 160)) {
    if (r.chance(0.5)) T.kelp(ctx, x, fy + 10, r.range(180, 320), { seed: `kelp-${x}` });
    else T.coral(ctx, x, fy + 4, r.range(110, 170), r.pick(['#f27a6a', '#f2a0c0', '#f7c05a', '#c87ae0']));
  }
  for (let x = 0; x < w; x += 300) shape(ctx, ellipse(x + r.range(0, 200), fy + 10, r.range(60, 110), r.range(30, 50)), { fill: '#6a7a8a', shadow: '#4a5a6a', highlight: true, depth: 6, width: 3 });
  ctx.fillStyle = '#e6cf98'; ctx.fillRect(0, fy + 10, w, h - fy - 10);
  shape(ctx, rect(-10, fy + 4, w + 20, h - fy), { fill: '#e6cf98', shadow: '#c9ad6e', depth: 6, lightDir: [0, -1], width: 3 });
  for (let i = 0; i < 60; i++) {
    const bx = r.range(0, w), by = r.range(0, fy), br = r.range(3, 9);
    ctx.strokeStyle = 'rgba(220,250,255,0.7)'; ctx.lineWidth = 2;
    ctx.beginPath(); ctx.arc(bx, by, br, 0, 7); ctx.stroke();
  }
  return canvas;
}

export function sedra(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  const horizon = Math.round(h * f.horizon);
  kit.fillVertical(ctx, w, horizon, [[0, '#3a2a5a'], [0.5, '#b0507a'], [0.85, '#ff8a50'], [1, '#ffc070']]);
  stars(ctx, w, horizon, 40, { seed: 'sedra', maxY: 0.35 });
  for (let i = 0; i < 5; i++) {
    ctx.save(); ctx.globalAlpha = 0.55;
    shape(ctx, ellipse(200 + i * 400, 90 + (i % 2) * 60, 180, 16), { fill: '#ffb0a0', shadow: false, outline: false });
    ctx.restore();
  }
  glow(ctx, w * 0.5, horizon, 420, '#ffd080', 0.5);
  // the far shore: a soft line of dark treetops standing on the horizon, a little house with a lit window
  const r = kit.seeded('sedra-shore'), tops = [[-20, horizon + 2]];
  for (let x = -20; x <= w + 40; x += r.range(30, 60)) tops.push([x, horizon - 10 - r.range(4, 26) - (Math.sin(x / 260) + 1) * 10]);
  tops.push([w + 40, horizon + 2]);
  shape(ctx, poly(tops, 1), { fill: '#2a1e3a', shadow: false, width: 2 });
  shape(ctx, rect(w * 0.78, horizon - 34, 40, 32, 2), { fill: '#3a2a4a', shadow: false, width: 2 });
  shape(ctx, poly([[w * 0.78 - 6, horizon - 34], [w * 0.78 + 20, horizon - 50], [w * 0.78 + 46, horizon - 34]]), { fill: '#2a1e3a', shadow: false, width: 2 });
  glow(ctx, w * 0.78 + 20, horizon - 20, 20, '#ffd070', 0.8);
  ctx.fillStyle = '#ffd070'; ctx.fillRect(w * 0.78 + 14, horizon - 26, 10, 10);
  // the water from the horizon down, a few calm ripples; the sun and its glitter path are the room's own
  // drawing, under wherever the sun stands
  const water = ctx.createLinearGradient(0, horizon, 0, h);
  water.addColorStop(0, '#c86a6a'); water.addColorStop(0.4, '#6a3a6a'); water.addColorStop(1, '#2a1a3a');
  ctx.fillStyle = water; ctx.fillRect(0, horizon, w, h - horizon);
  for (let y = horizon + 6; y < fy - 10; y += r.range(8, 16)) {
    const k = (y - horizon) / (fy - horizon);
    ctx.fillStyle = `rgba(255,200,170,${0.16 - 0.1 * k})`;
    for (let x = r.range(-40, 40); x < w; x += r.range(60, 160)) ctx.fillRect(x, y, r.range(20, 60) * (0.5 + k), 2);
  }
  // reeds at the sides and the deck in front
  for (let x = 0; x < w; x += r.range(14, 30)) if (x < w * 0.25 || x > w * 0.75) inkLine(ctx, [[x, fy], [x + r.range(-8, 8), fy - r.range(60, 140)]], '#3a4a2a', 3, C.ink, 0);
  shape(ctx, rect(-10, fy - 8, w + 20, h - fy + 10), { fill: '#a8743e', shadow: '#8a5a2e', depth: 5, lightDir: [0, -1], width: 3 });
  for (let x = 0; x < w; x += 120) inkLine(ctx, [[x, fy - 6], [x, h]], '#8a5a2e', 3, C.ink, 0);
  for (let x = 40; x < w; x += 240) {
    inkLine(ctx, [[x, fy - 8], [x, fy - 70]], '#8a5a2e', 10, C.ink, 2);
    inkLine(ctx, [[x - 120, fy - 60], [x + 120, fy - 60]], '#a8743e', 6, C.ink, 2);
  }
  return canvas;
}

export function paint(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  I.wall(ctx, w, fy, '#5a2a7a', '#b98ae0');
  I.stripes(ctx, w, 0, fy, '#ffffff', { every: 60, width: 24, alpha: 0.08 });
  const r = kit.seeded('paint');
  const colours = ['#8a3ac8', '#b070e0', '#6a2aa8', '#d0a0f0', C.blue, C.red, C.gold, C.green, '#f27ac0'];
  for (let x0 = 40; x0 < w; x0 += 620) {
    for (const y of [fy - 430, fy - 300, fy - 170]) {
      I.shelf(ctx, x0, y, 420, '#7a5a8a');
      for (let x = x0 + 36; x < x0 + 400; x += 58) T.paintTin(ctx, x, y - 2, 44, r.pick(colours));
    }
    for (let k = 0; k < 8; k++) shape(ctx, rect(x0 + 470 + (k % 2) * 60, 90 + Math.floor(k / 2) * 70, 50, 60, 3), { fill: r.pick(colours), shadow: '#4a2a6a', depth: 3, width: 2 });
  }
  for (let x = 300; x < w; x += 620) I.hangingLamp(ctx, x, 40, 56, '#7a3aa8');
  ctx.save(); ctx.globalAlpha = 0.5;
  for (let i = 0; i < 30; i++) shape(ctx, ellipse(r.range(0, w), r.range(fy - 40, fy), r.range(10, 30), r.range(4, 8)), { fill: r.pick(colours), shadow: false, outline: false });
  ctx.restore();
  I.planks(ctx, w, fy, h, '#8a7a90', { seed: 'paint' });
  I.warmth(ctx, w, h, { alpha: 0.1 });
  return canvas;
}

export function dips(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  I.wall(ctx, w, fy, '#e8edf2', '#c9d2dc');
  ctx.save(); ctx.strokeStyle = 'rgba(90,100,120,0.18)'; ctx.lineWidth = 2;
  for (let y = fy - 260; y < fy; y += 32) { ctx.beginPath(); ctx.moveTo(0, y); ctx.lineTo(w, y); ctx.stroke(); }
  for (let y = fy - 260, row = 0; y < fy; y += 32, row++) for (let x = (row % 2) * 32; x < w; x += 64) { ctx.beginPath(); ctx.moveTo(x, y); ctx.lineTo(x, y + 32); ctx.stroke(); }
  ctx.restore();
  for (let x = 80; x < w; x += 460) {
    shape(ctx, rect(x, 70, 320, 200, 4), { fill: '#cfe6f5', shadow: '#9ac0d8', depth: 5, width: 3 });
    for (let k = 1; k < 4; k++) inkLine(ctx, [[x + k * 80, 70], [x + k * 80, 270]], '#7a8494', 6, C.ink, 1.5);
    glow(ctx, x + 160, 170, 200, '#ffffff', 0.3);
  }
  inkLine(ctx, [[-10, 34], [w + 10, 34]], '#8a96a6', 22, C.ink, 3);
  for (let x = 200; x < w; x += 460) {
    inkLine(ctx, [[x, 34], [x, fy - 300], [x + 140, fy - 300], [x + 140, fy - 10]], '#b8c0ca', 16, C.ink, 3);
    shape(ctx, ellipse(x + 70, fy - 300, 18), { fill: C.red, shadow: C.redDeep, depth: 3, width: 2.5 });
    I.hangingLamp(ctx, x + 300, 60, 60, '#7a8494');
  }
  for (let x = 40; x < w; x += 520) { T.crate(ctx, x, fy, 80); T.crate(ctx, x + 84, fy, 80); T.crate(ctx, x + 40, fy - 80, 80); }
  I.baseboard(ctx, w, fy, '#7a828c');
  I.checkerFloor(ctx, w, fy, h, '#9aa2ac', '#8a929c');
  I.warmth(ctx, w, h, { alpha: 0.06, vignette: 0.2 });
  return canvas;
}

export function gallery(f) {
  const { canvas, ctx, w, h, fy } = start(f);
  I.wall(ctx, w, fy, '#f4ead8', '#d9c8aa');
  I.wainscot(ctx, w, fy - 90, fy, '#c4a074', { panel: 240 });
  inkLine(ctx, [[-10, 30], [w + 10, 30]], '#5a4a3a', 8, C.ink, 2);
  for (let x = 60; x < w; x += 180) {
    shape(ctx, poly([[x - 10, 34], [x + 10, 34], [x + 16, 62], [x - 16, 62]], 0.2), { fill: '#3a3030', shadow: false, width: 2 });
    ctx.save(); ctx.globalAlpha = 0.18; ctx.fillStyle = '#fff2c0';
    ctx.beginPath(); ctx.moveTo(x - 14, 62); ctx.lineTo(x + 14, 62); ctx.lineTo(x + 110, fy - 100); ctx.lineTo(x - 110, fy - 100); ctx.closePath(); ctx.fill();
    ctx.restore();
  }
  I.painting(ctx, 90, 170, 200, 140, { seed: 'gallery-a' });
  I.painting(ctx, w - 320, 150, 220, 160, { seed: 'gallery-b' });
  for (const x of [700, 1300]) {
    shape(ctx, rect(x, fy - 44, 220, 20, 4), { fill: '#6a4a2a', shadow: '#4a3018', depth: 3, width: 3 });
    for (const lx of [x + 20, x + 190]) shape(ctx, rect(lx, fy - 26, 10, 26, 2), { fill: '#4a3018', shadow: false, width: 2 });
  }
  I.plant(ctx, 420, fy, 190, { seed: 'gallery-plant' });
  I.plant(ctx, w - 80, fy, 200, { seed: 'gallery-plant2', pot: '#5a6a7a' });
  I.planks(ctx, w, fy, h, '#b08050', { seed: 'gallery' });
  I.warmth(ctx, w, h, { alpha: 0.1, vignette: 0.18 });
  return canvas;
}
