// Havrel's twenty-four little pictures, each a scene of its own (160 × 100, landscape 8:5): the sea, the
// hills, towns and holidays, at every time of day, in the levels' warm outlined style.
import * as kit from '../kit/index.mjs';
import { cloud, hills, house, pineTree, palm, smallMenorah, stars } from '../backdrops/scenery.mjs';

const { PALETTE: C, rect, poly, shape, ellipse, glow, inkLine, shade } = kit;
const W = 160, H = 100, LINE = 1.5;

const SKIES = {
  day: [[0, '#7fb8ec'], [1, '#d7ecf8']], dusk: [[0, '#ff9a5a'], [1, '#ffd6a0']], night: [[0, '#101638'], [1, '#3a3a78']],
  dawn: [[0, '#c9a8e0'], [1, '#ffe0c0']], storm: [[0, '#5a6a8a'], [1, '#aab4c8']], sunset: [[0, '#6a3a7a'], [0.6, '#f07a5a'], [1, '#ffc070']],
};

function sky(ctx, kind) {
  kit.fillVertical(ctx, W, H, SKIES[kind]);
  if (kind === 'night') stars(ctx, W, H, 30, { seed: `gallery-${kind}`, maxY: 0.6 });
}
const sun = (ctx, x, y, r = 9, colour = '#fff2b0') => {
  glow(ctx, x, y, r * 2.6, colour, 0.8);
  shape(ctx, ellipse(x, y, r), { fill: colour, shadow: false, outline: false });
};
const moon = (ctx, x, y) => shape(ctx, ellipse(x, y, 8), { fill: C.moon, shadow: false, width: LINE });
const sea = (ctx, y, colour = '#3f8fc8') => { ctx.fillStyle = colour; ctx.fillRect(0, y, W, H - y); };
const ground = (ctx, y, colour) => { ctx.fillStyle = colour; ctx.fillRect(0, y, W, H - y); };
const tree = (ctx, x, y, r, colour) => {
  shape(ctx, rect(x - 1.5, y - r * 0.6, 3, r * 0.9), { fill: C.woodDeep, shadow: false, width: 1 });
  shape(ctx, ellipse(x, y - r * 1.1, r, r * 0.85), { fill: colour, shadow: shade(colour, 0.2), depth: 2, width: LINE });
};

const SCENES = [
  function sailboat(ctx) {
    sky(ctx, 'dusk'); sun(ctx, 40, 52, 10);
    sea(ctx, 62);
    for (let y = 66; y < 96; y += 6) inkLine(ctx, [[30 + y % 13, y], [50 + y % 13, y]], '#ffd6a0', 1.2, C.ink, 0);
    shape(ctx, poly([[70, 72], [112, 72], [106, 80], [76, 80]]), { fill: C.wood, width: LINE });
    shape(ctx, poly([[90, 40], [90, 70], [110, 70]]), { fill: C.snow, width: LINE });
    shape(ctx, poly([[88, 46], [88, 70], [74, 70]]), { fill: C.red, width: LINE });
  },
  function snowyPines(ctx) {
    sky(ctx, 'night'); moon(ctx, 128, 20);
    hills(ctx, W, 72, 14, C.snow, { seed: 'g-snowhills', width: LINE, bottom: H });
    for (let k = 0; k < 4; k++) pineTree(ctx, 18 + k * 40, 84, 32, { width: LINE, snow: true });
  },
  function townStreet(ctx) {
    sky(ctx, 'day'); cloud(ctx, 110, 18, 44, { width: LINE, seed: 'g-town' });
    ground(ctx, 84, '#9a9aa4');
    for (let k = 0; k < 3; k++) house(ctx, 8 + k * 52, 86, 44, 50, { wall: [C.brick, '#e8d8b0', '#c98a6a'][k], floors: 2, width: LINE, seed: `g-town-${k}` });
  },
  function menorahWindow(ctx) {
    ctx.fillStyle = '#3a2a44'; ctx.fillRect(0, 0, W, H);
    shape(ctx, rect(30, 12, 100, 76, 4), { fill: '#1d2452', width: 2 });
    stars(ctx, W, 60, 10, { seed: 'g-window' });
    ctx.fillStyle = '#3a2a44'; ctx.fillRect(0, 0, 30, H); ctx.fillRect(130, 0, 30, H); ctx.fillRect(0, 0, W, 12); ctx.fillRect(0, 88, W, 12);
    kit.strokePath(ctx, rect(30, 12, 100, 76, 4), C.ink, 2);
    smallMenorah(ctx, 80, 80, 70);
  },
  function beachPalms(ctx) {
    sky(ctx, 'day'); sun(ctx, 130, 20);
    sea(ctx, 60, '#4aa8d8'); ground(ctx, 74, '#f0d8a0');
    palm(ctx, 40, 86, 56, { seed: 'g-palm-a', width: LINE }); palm(ctx, 118, 88, 46, { seed: 'g-palm-b', width: LINE });
  },
  function flowerField(ctx) {
    sky(ctx, 'day'); cloud(ctx, 50, 20, 50, { width: LINE, seed: 'g-field' });
    hills(ctx, W, 72, 8, '#7ab84a', { seed: 'g-flowers', width: LINE, bottom: H });
    const r = kit.seeded('g-flowers');
    for (let k = 0; k < 30; k++) { ctx.fillStyle = [C.red, C.gold, C.pink, C.white, C.plum][k % 5]; ctx.fill(ellipse(r.range(4, 156), r.range(76, 98), 2.6)); }
  },
  function lighthouse(ctx) {
    sky(ctx, 'sunset'); sea(ctx, 70, '#4a6a9a');
    shape(ctx, poly([[80, 100], [96, 74], [130, 70], [150, 100]], 0.3), { fill: '#6a6470', width: LINE });
    shape(ctx, poly([[106, 74], [110, 30], [122, 30], [126, 74]]), { fill: C.snow, width: LINE });
    for (const y of [40, 56]) shape(ctx, rect(108.5, y, 16, 6), { fill: C.red, shadow: false, width: 1 });
    shape(ctx, rect(107, 22, 18, 9, 2), { fill: '#ffe27a', width: LINE });
    shape(ctx, poly([[105, 22], [116, 14], [127, 22]]), { fill: C.red, width: LINE });
    ctx.fillStyle = 'rgba(255,240,170,0.35)'; ctx.fill(poly([[107, 26], [20, 12], [20, 40]]));
  },
  function mountainLake(ctx) {
    sky(ctx, 'dawn');
    shape(ctx, poly([[-10, 64], [40, 18], [70, 46], [100, 12], [170, 64]]), { fill: '#7a7aa0', width: LINE });
    for (const [x, y] of [[40, 18], [100, 12]]) shape(ctx, poly([[x - 10, y + 10], [x, y], [x + 10, y + 10], [x, y + 7]]), { fill: C.snow, shadow: false, width: 1 });
    sea(ctx, 64, '#6a9ac8');
    ctx.save(); ctx.globalAlpha = 0.35; ctx.translate(0, 128); ctx.scale(1, -1);
    ctx.fillStyle = '#7a7aa0'; ctx.fill(poly([[-10, 64], [40, 18], [70, 46], [100, 12], [170, 64]])); ctx.restore();
  },
  function dreidelAndGelt(ctx) {
    kit.fillVertical(ctx, W, H, [[0, '#5a3a5a'], [1, '#3a2438']]);
    shape(ctx, rect(-4, 70, W + 8, 34), { fill: '#9a6a3a', shadow: '#7a4a2a', depth: 3, width: LINE });
    shape(ctx, rect(64, 20, 8, 15, 2), { fill: C.blueDeep, width: LINE });
    shape(ctx, poly([[48, 34], [88, 34], [88, 56], [68, 74], [48, 56]], 0.2), { fill: C.blue, shadow: C.blueDeep, depth: 3, width: LINE });
    kit.inkText(ctx, 'נ', 68, 46, { size: 20, fill: C.goldLight, face: kit.FONT.display });
    for (const [x, y] of [[98, 72], [112, 76], [104, 66]]) shape(ctx, ellipse(x, y, 9, 5), { fill: C.gold, shadow: C.goldDeep, depth: 1.5, width: LINE });
  },
  function balloons(ctx) {
    sky(ctx, 'day');
    hills(ctx, W, 80, 10, '#8fbf5a', { seed: 'g-balloons', width: LINE, bottom: H });
    for (const [x, y, r, c] of [[46, 34, 14, C.red], [104, 24, 11, C.gold], [130, 52, 8, C.teal]]) {
      shape(ctx, ellipse(x, y, r, r * 1.15), { fill: c, width: LINE });
      inkLine(ctx, [[x - r * 0.4, y + r], [x - r * 0.25, y + r * 1.6]], C.ink, 0.8, C.ink, 0);
      inkLine(ctx, [[x + r * 0.4, y + r], [x + r * 0.25, y + r * 1.6]], C.ink, 0.8, C.ink, 0);
      shape(ctx, rect(x - r * 0.3, y + r * 1.55, r * 0.6, r * 0.45, 1), { fill: C.wood, shadow: false, width: 1 });
    }
  },
  function windmill(ctx) {
    sky(ctx, 'dusk'); sun(ctx, 30, 40);
    ground(ctx, 78, '#c8a84a');
    shape(ctx, poly([[98, 80], [104, 36], [118, 36], [124, 80]]), { fill: '#e8dcc0', width: LINE });
    shape(ctx, poly([[100, 36], [111, 26], [122, 36]]), { fill: C.roof, width: LINE });
    for (let k = 0; k < 4; k++) {
      const a = 0.4 + (k * Math.PI) / 2, ex = 111 + Math.cos(a) * 30, ey = 36 + Math.sin(a) * 30;
      inkLine(ctx, [[111, 36], [ex, ey]], '#e8dcc0', 4, C.ink, 1);
    }
  },
  function citySkyline(ctx) {
    sky(ctx, 'night'); moon(ctx, 24, 18);
    const r = kit.seeded('g-city');
    for (let x = 0; x < W; x += 16) {
      const top = r.range(30, 70);
      shape(ctx, rect(x, top, 15, H - top), { fill: r.pick(['#2a2a4a', '#34345a', '#222240']), shadow: false, width: 1 });
      for (let y = top + 5; y < H - 6; y += 8) for (const dx of [3, 9]) if (r.chance(0.5)) { ctx.fillStyle = '#ffd27a'; ctx.fillRect(x + dx, y, 3, 4); }
    }
  },
  function riverBridge(ctx) {
    sky(ctx, 'day'); cloud(ctx, 36, 18, 40, { width: LINE, seed: 'g-bridge' });
    ground(ctx, 64, '#7ab84a'); sea(ctx, 76, '#5a9ad0');
    const arch = kit.newPath();
    arch.moveTo(20, 64); arch.lineTo(140, 64); arch.lineTo(140, 82); arch.arc(110, 82, 14, 0, Math.PI, true); arch.arc(50, 82, 16, 0, Math.PI, true); arch.lineTo(20, 82); arch.closePath();
    shape(ctx, arch, { fill: '#c8b08a', shadow: '#a08a68', depth: 2, width: LINE });
    shape(ctx, rect(18, 58, 124, 6, 2), { fill: '#b09a78', shadow: false, width: LINE });
  },
  function duckPond(ctx) {
    sky(ctx, 'day');
    ground(ctx, 60, '#7ab84a');
    shape(ctx, ellipse(80, 80, 66, 16), { fill: '#5aa0d8', shadow: '#4a88c0', depth: 2, width: LINE });
    for (const x of [60, 92]) {
      shape(ctx, ellipse(x, 78, 8, 5), { fill: C.snow, width: LINE });
      shape(ctx, ellipse(x + 7, 72, 4), { fill: x < 80 ? '#3a7a4a' : C.snow, width: LINE });
      shape(ctx, poly([[x + 10, 72], [x + 15, 73], [x + 10, 74]]), { fill: C.orange, shadow: false, width: 0.8 });
    }
    for (let k = 0; k < 8; k++) inkLine(ctx, [[14 + k * 4, 82], [12 + k * 4, 62 - (k % 3) * 4]], '#4a6a2a', 1.5, C.ink, 0);
  },
  function autumnTrees(ctx) {
    sky(ctx, 'dusk');
    hills(ctx, W, 76, 6, '#b89a4a', { seed: 'g-autumn', width: LINE, bottom: H });
    const cols = ['#d8602a', '#e8a030', '#b8402a', '#e0782a', '#c89a2a'];
    for (let k = 0; k < 5; k++) tree(ctx, 16 + k * 32, 86, 12 + (k % 2) * 3, cols[k]);
  },
  function oasis(ctx) {
    sky(ctx, 'day'); sun(ctx, 120, 22, 10, '#fff8d0');
    shape(ctx, poly([[-10, 100], [-10, 62], [40, 54], [90, 64], [170, 56], [170, 100]], 0.8), { fill: '#e8c88a', shadow: '#d0aa6a', depth: 3, width: LINE });
    shape(ctx, ellipse(70, 84, 28, 7), { fill: '#4aa8c8', shadow: false, width: LINE });
    palm(ctx, 50, 82, 40, { seed: 'g-oasis-a', width: LINE }); palm(ctx, 94, 84, 34, { seed: 'g-oasis-b', width: LINE });
  },
  function oldCityWalls(ctx) {
    sky(ctx, 'sunset');
    shape(ctx, rect(-4, 54, W + 8, 50), { fill: '#e8cc98', shadow: '#c8aa78', depth: 3, width: LINE });
    for (let x = 0; x < W; x += 12) shape(ctx, rect(x, 48, 7, 7), { fill: '#e8cc98', shadow: false, width: 1 });
    for (const x of [30, 118]) { shape(ctx, rect(x, 34, 18, 66), { fill: '#dcc08a', shadow: '#bca068', depth: 2, width: LINE }); for (let k = 0; k < 3; k++) shape(ctx, rect(x + k * 6.5, 29, 4.5, 6), { fill: '#dcc08a', shadow: false, width: 1 }); }
    const gate = kit.newPath(); gate.moveTo(70, 100); gate.lineTo(70, 76); gate.arc(80, 76, 10, Math.PI, 0); gate.lineTo(90, 100); gate.closePath();
    shape(ctx, gate, { fill: '#4a3020', shadow: false, width: LINE });
  },
  function viaductTrain(ctx) {
    sky(ctx, 'day'); hills(ctx, W, 70, 10, '#6aa05a', { seed: 'g-via', width: LINE, bottom: H });
    shape(ctx, rect(-4, 50, W + 8, 6), { fill: '#b08a6a', shadow: false, width: LINE });
    for (let x = 10; x < W; x += 30) shape(ctx, rect(x, 56, 8, 44), { fill: '#b08a6a', shadow: '#906a4a', depth: 1.5, width: LINE });
    for (let k = 0; k < 4; k++) shape(ctx, rect(24 + k * 26, 38, 24, 12, 2), { fill: k ? C.green : C.red, width: LINE });
    shape(ctx, rect(30, 30, 5, 8), { fill: C.ink, shadow: false, width: 1 });
    for (let k = 0; k < 3; k++) shape(ctx, ellipse(26 - k * 8, 24 - k * 5, 4 + k), { fill: '#eeeeee', shadow: false, width: 1 });
  },
  function shootingStar(ctx) {
    sky(ctx, 'night');
    inkLine(ctx, [[40, 40], [110, 14]], '#fff6c8', 2, C.ink, 0);
    shape(ctx, ellipse(110, 14, 3.5), { fill: '#ffffff', shadow: false, outline: false });
    glow(ctx, 110, 14, 10, '#fff6c8', 0.9);
    hills(ctx, W, 80, 12, '#2a3a4a', { seed: 'g-night-hills', width: LINE, bottom: H });
  },
  function snowman(ctx) {
    sky(ctx, 'storm');
    ground(ctx, 76, C.snow);
    shape(ctx, ellipse(80, 78, 17), { fill: C.snow, shadow: C.snowShade, depth: 3, width: LINE });
    shape(ctx, ellipse(80, 52, 12), { fill: C.snow, shadow: C.snowShade, depth: 2, width: LINE });
    shape(ctx, rect(72, 34, 16, 8, 1), { fill: C.ink, shadow: false, width: 1 });
    shape(ctx, poly([[80, 52], [90, 54], [80, 55]]), { fill: C.orange, shadow: false, width: 0.8 });
    inkLine(ctx, [[70, 60], [92, 60]], C.red, 3, C.ink, 1);
    const r = kit.seeded('g-snowfall');
    for (let k = 0; k < 40; k++) { ctx.fillStyle = '#ffffff'; ctx.fill(ellipse(r.range(0, W), r.range(0, 76), 1.3)); }
  },
  function rainbow(ctx) {
    sky(ctx, 'day');
    ['#e84a4a', '#f0a030', '#f0e040', '#5ac05a', '#4a8ae0', '#8a5ae0'].forEach((c, k) => {
      ctx.save(); ctx.strokeStyle = c; ctx.lineWidth = 3; ctx.beginPath(); ctx.arc(80, 96, 70 - k * 3, Math.PI, 0); ctx.stroke(); ctx.restore();
    });
    hills(ctx, W, 80, 12, C.grass, { seed: 'g-rainbow', width: LINE, bottom: H });
  },
  function vaseOfFlowers(ctx) {
    kit.fillVertical(ctx, W, H, [[0, '#f4e6c8'], [1, '#e8d0a8']]);
    shape(ctx, rect(-4, 78, W + 8, 26), { fill: '#a0704a', shadow: false, width: LINE });
    shape(ctx, poly([[68, 80], [64, 62], [72, 50], [88, 50], [96, 62], [92, 80]], 0.5), { fill: C.blue, width: LINE });
    for (const [x, y, c] of [[70, 36, C.red], [82, 30, C.gold], [94, 38, C.pink], [76, 24, C.plum], [90, 22, C.red]]) {
      inkLine(ctx, [[80, 52], [x, y]], C.green, 1.5, C.ink, 0);
      shape(ctx, ellipse(x, y, 5), { fill: c, width: LINE });
    }
  },
  function waterfall(ctx) {
    sky(ctx, 'day');
    shape(ctx, poly([[-10, 100], [-10, 30], [60, 26], [60, 100]]), { fill: '#6a6a72', width: LINE });
    shape(ctx, poly([[100, 100], [100, 30], [170, 24], [170, 100]]), { fill: '#5e5e66', width: LINE });
    shape(ctx, rect(60, 28, 40, 60), { fill: '#9ad0f0', shadow: false, width: LINE });
    for (let x = 64; x < 100; x += 7) inkLine(ctx, [[x, 30], [x, 86]], '#e6f6ff', 1.5, C.ink, 0);
    sea(ctx, 86, '#5aa0d8');
    for (const x of [12, 36, 124, 148]) pineTree(ctx, x, 32, 22, { width: LINE });
  },
  function harbour(ctx) {
    sky(ctx, 'dusk');
    const fronts = ['#e8605a', '#f0c050', '#5aa0c8', '#8ac86a', '#e8a0c0'];
    fronts.forEach((c, k) => {
      shape(ctx, rect(6 + k * 30, 30 + (k % 2) * 6, 28, 36 - (k % 2) * 6), { fill: c, width: LINE });
      shape(ctx, poly([[6 + k * 30, 30 + (k % 2) * 6], [20 + k * 30, 20 + (k % 2) * 6], [34 + k * 30, 30 + (k % 2) * 6]]), { fill: C.roof, width: LINE });
      for (const dx of [6, 16]) { ctx.fillStyle = '#ffd27a'; ctx.fillRect(6 + k * 30 + dx, 44, 5, 6); }
    });
    sea(ctx, 66, '#3a6a9a');
    shape(ctx, poly([[40, 78], [80, 78], [74, 86], [46, 86]]), { fill: C.red, width: LINE });
    inkLine(ctx, [[60, 78], [60, 58]], C.woodDeep, 1.5, C.ink, 0);
  },
];

export const PICTURES = SCENES.length;

// Picture i (1-based).
export function picture(i) {
  const { canvas, ctx } = kit.makeCanvas(W, H);
  SCENES[i - 1](ctx);
  return canvas;
}
