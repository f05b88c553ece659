// The seventeen paintings of the flashback film, one function each, drawn in design units of 1920 × 1080
// (f16 also carries the defiled hall at its right edge, drawn fine enough for a close zoom). The lower fifth
// of every picture stays calm ground or floor, since the captions sit there.
import {
  W, H, C, shape, ellipse, rect, poly, inkLine, glow, flame, shade, mix, rgba,
  wash, hills, stars, houses, wall, temple, menorah, person, soldier, jar, oilPool, tree, elephant, beam,
} from './brush.mjs';

const GROUND = 0.8 * H; // figures stand at or above this line; below it the picture stays quiet

const PRIEST = { robe: C.white, head: 'priest', headColour: C.white, sash: C.blue, beard: '#6b4428' };
const ELDER = { robe: C.white, head: 'priest', headColour: C.white, sash: C.red, beard: '#e9e6e2' };
const FOLK = [
  { robe: '#b98b5a', head: 'cloth', headColour: C.cream, beard: '#3b2a22' },
  { robe: '#7d8a46', head: 'cloth', headColour: '#d8ccbc', beard: '#6b4428' },
  { robe: '#8e2e45', head: 'turban', headColour: C.cream, beard: '#2a2226' },
  { robe: '#4a6ea8', head: 'cloth', headColour: '#f3e6cc', beard: '#8a4f2a' },
  { robe: '#a5522c', head: 'hair', headColour: '#3b2a22' },
];
const folk = (i, extra = {}) => ({ ...FOLK[i % FOLK.length], ...extra });

// A calm floor band under the figures.
function floor(ctx, top, stops) {
  wash(ctx, stops, top, H);
}

// A golden sanctuary: walls, pillars and the curtain, lit from the Menorah.
function sanctuary(ctx, brightness) {
  wash(ctx, [[0, mix('#5a3a1a', '#000000', 1 - brightness)], [0.75, mix('#8a5a26', '#000000', 1 - brightness)], [1, mix('#3a2410', '#000000', 1 - brightness)]]);
  for (let x = 120; x < W; x += 340) {
    const fill = mix(C.gold, '#000000', 1 - brightness);
    shape(ctx, rect(x, 60, 70, GROUND - 60), { fill, shadow: shade(fill, 0.3), depth: 10, width: 3 });
    shape(ctx, rect(x - 14, 50, 98, 30, 4), { fill, shadow: false, width: 3 });
  }
  const curtain = mix('#6a2a6a', '#000000', 1 - brightness);
  shape(ctx, poly([[1500, 40], [1900, 40], [1900, GROUND], [1500, GROUND]]), { fill: curtain, shadow: shade(curtain, 0.3), depth: 18, width: 3 });
  for (let x = 1540; x < 1900; x += 60) inkLine(ctx, [[x, 50], [x + 10, GROUND - 10]], shade(curtain, 0.2), 6, rgba(C.ink, 0.4), 1);
  floor(ctx, GROUND, [[0, mix('#7a5a34', '#000000', 1 - brightness)], [1, mix('#4a3420', '#000000', 1 - brightness)]]);
}

export function f1(ctx, rnd) { // Jerusalem long ago
  wash(ctx, [[0, '#f3b86a'], [0.45, '#f7d9a0'], [0.7, '#e6c58e'], [1, '#b89a6a']]);
  glow(ctx, 1450, 260, 420, '#fff3c0', 0.7);
  hills(ctx, rnd, 520, 60, '#c9a978', { outline: false });
  houses(ctx, rnd, 200, 1700, 640, { scale: 1.1 });
  wall(ctx, 120, 1800, 600, 120, C.stoneLight);
  temple(ctx, 980, 600, 0.9);
  houses(ctx, rnd, 60, 1880, 760, { scale: 1.4, tone: C.stone });
  for (const x of [140, 260, 1660, 1790]) tree(ctx, rnd, x, 800, 260, { cypress: true });
  hills(ctx, rnd, 830, 20, '#a88a5e');
  floor(ctx, 860, [[0, '#9a7c52'], [1, '#7a6042']]);
}

export function f2(ctx, rnd) { // the Menorah burning
  sanctuary(ctx, 1);
  glow(ctx, 760, 360, 700, C.goldLight, 0.55);
  menorah(ctx, 760, GROUND, 620, 1);
  person(ctx, 1260, GROUND + 10, 420, { ...PRIEST, arm: 'forward', face: -1 });
  shape(ctx, rect(1100, 470, 110, 16, 6), { fill: C.gold, shadow: false, width: 3 });
  for (let i = 0; i < 30; i++) glow(ctx, rnd.range(300, 1300), rnd.range(80, 500), rnd.range(6, 14), C.goldLight, 0.6);
}

export function f3(ctx, rnd) { // the Greeks come in
  wash(ctx, [[0, '#6a5a80'], [0.5, '#b07a5a'], [1, '#5a3a2a']]);
  temple(ctx, 520, 700, 1.0, { glowing: false });
  wall(ctx, 1000, 1920, 430, 300, C.stone);
  shape(ctx, rect(1380, 470, 240, 260, 110), { fill: '#2a1a18', shadow: false, width: 4 });
  for (let k = 0; k < 9; k++) soldier(ctx, 1250 + k * 70 - (k % 3) * 20, 760 + (k % 3) * 30, 300 + (k % 3) * 20, -1);
  person(ctx, 300, 790, 280, { ...PRIEST, arm: 'up', face: 1 });
  floor(ctx, GROUND + 10, [[0, '#7a5a40'], [1, '#4a3424']]);
}

export function f12(ctx, rnd) { // jars broken, oil spilled
  wash(ctx, [[0, '#2a1a14'], [0.7, '#4a3020'], [1, '#2a1a12']]);
  glow(ctx, 380, 200, 500, '#ff9a2e', 0.35);
  shape(ctx, rect(340, 120, 20, 120), { fill: C.woodDeep, shadow: false, width: 3 });
  flame(ctx, 350, 120, 70, { width: 3 });
  for (let k = 0; k < 5; k++) jar(ctx, 200 + k * 140, 600, 200, { fill: mix('#b9744a', '#6a3a20', k * 0.1) });
  oilPool(ctx, 980, 770, 420, 70);
  for (let k = 0; k < 6; k++) jar(ctx, 700 + k * 170 + rnd.range(-30, 30), 760 - (k % 2) * 40, 170, { broken: true, lying: k % 3 === 0 });
  for (let i = 0; i < 40; i++) {
    const x = rnd.range(620, 1500), y = rnd.range(700, 820);
    shape(ctx, poly([[x, y], [x + rnd.range(10, 40), y + rnd.range(-8, 8)], [x + rnd.range(0, 30), y + rnd.range(10, 24)]]), { fill: '#9a5a36', shadow: false, width: 2 });
  }
  soldier(ctx, 1650, 790, 520, -1);
  floor(ctx, 850, [[0, '#3a2616'], [1, '#1e140c']]);
}

export function f4(ctx, rnd) { // darkness
  wash(ctx, [[0, '#07070e'], [1, '#110d12']]);
  beam(ctx, 1300, 0, 700, 1100, GROUND, '#8fa0d0', 0.12);
  ctx.save();
  ctx.globalAlpha = 0.55;
  menorah(ctx, 900, GROUND, 560, 0);
  ctx.restore();
  for (let i = 0; i < 14; i++) {
    ctx.fillStyle = `rgba(120,110,130,${rnd.range(0.03, 0.08)})`;
    ctx.beginPath(); ctx.ellipse(rnd.range(500, 1300), rnd.range(100, 300), rnd.range(60, 160), rnd.range(20, 50), 0, 0, Math.PI * 2); ctx.fill();
  }
  floor(ctx, GROUND, [[0, '#0e0b10'], [1, '#060508']]);
}

export function f13(ctx, rnd) { // the decree read out
  wash(ctx, [[0, '#9ab0c8'], [0.6, '#d8c8a8'], [1, '#a08a6a']]);
  houses(ctx, rnd, 0, W, 560, { scale: 1.3, tone: C.stoneLight });
  shape(ctx, rect(700, 420, 520, 40), { fill: C.stone, shadow: false, width: 3 });
  for (let k = 0; k < 4; k++) shape(ctx, rect(620 - k * 40, 460 + k * 40, 680 + k * 80, 42), { fill: C.stoneLight, shadow: C.stone, depth: 5, width: 3 });
  soldier(ctx, 860, 460, 300, 1);
  person(ctx, 1000, 460, 320, { robe: '#3a4a8a', cloak: '#c9483e', head: 'hair', headColour: '#2a2226', arm: 'hold', face: 1 });
  shape(ctx, rect(1066, 200, 98, 110, 8), { fill: C.cream, shadow: '#d8c8a0', depth: 5, width: 3 });
  for (let r = 0; r < 5; r++) inkLine(ctx, [[1080, 222 + r * 18], [1150 - (r % 2) * 20, 222 + r * 18]], C.inkSoft, 2, 'transparent', 0);
  soldier(ctx, 1160, 460, 300, -1);
  for (let k = 0; k < 9; k++) person(ctx, 180 + k * 190 + rnd.range(-30, 30), GROUND + (k % 2) * 20, 300, folk(k, { face: k < 5 ? 1 : -1 }));
  floor(ctx, GROUND + 30, [[0, '#8a7456'], [1, '#6a5640']]);
}

export function f14(ctx, rnd) { // children learning in the forest
  wash(ctx, [[0, '#6fa86a'], [0.5, '#3f7a52'], [1, '#2a4a30']]);
  for (let k = 0; k < 14; k++) tree(ctx, rnd, rnd.range(0, W), rnd.range(540, 640), rnd.range(500, 700), { leaf: C.pine, dark: 0.3 });
  for (let k = 0; k < 6; k++) beam(ctx, 300 + k * 260, 0, 200 + k * 260, 420 + k * 260, GROUND, '#fff3c0', 0.12);
  for (let k = 0; k < 8; k++) tree(ctx, rnd, 60 + k * 260 + rnd.range(-40, 40), 700, rnd.range(520, 620), { leaf: C.grass });
  person(ctx, 960, GROUND - 10, 380, { ...ELDER, robe: '#6b4428', head: 'cloth', headColour: C.cream, arm: 'forward' });
  shape(ctx, rect(1040, 520, 120, 60, 24), { fill: C.cream, shadow: '#d8c8a0', depth: 4, width: 3 });
  for (let k = 0; k < 7; k++) {
    const x = 560 + k * 130 + (k > 2 ? 260 : 0);
    person(ctx, x, GROUND + 20, 200, folk(k, { beard: false, head: 'hair', face: x < 960 ? 1 : -1 }));
  }
  floor(ctx, GROUND + 20, [[0, '#3a5a30'], [1, '#22381e']]);
}

export function f15(ctx, rnd) { // scrolls hidden, dreidels out
  wash(ctx, [[0, '#88b07a'], [0.55, '#4f8a5a'], [1, '#2e4a2a']]);
  for (let k = 0; k < 10; k++) tree(ctx, rnd, rnd.range(0, W), 660, rnd.range(480, 640), { leaf: C.pine, dark: 0.2 });
  for (let k = 0; k < 3; k++) soldier(ctx, 1640 + k * 90, 640 - k * 10, 200, -1, { dark: 0.2 });
  shape(ctx, poly([[260, GROUND], [300, 600], [520, 580], [600, GROUND]], 0.5), { fill: C.stone, shadow: C.stoneDeep, depth: 12, width: 4 });
  for (let k = 0; k < 3; k++) shape(ctx, rect(340 + k * 60, 680, 40, 90, 18), { fill: C.cream, shadow: '#d8c8a0', depth: 4, width: 3 });
  for (let k = 0; k < 6; k++) {
    const x = 720 + k * 150;
    person(ctx, x, GROUND + 20, 210, folk(k, { beard: false, head: 'hair', face: k % 2 ? -1 : 1, arm: 'forward' }));
    const dx = x + (k % 2 ? -80 : 80);
    shape(ctx, poly([[dx - 18, GROUND - 30], [dx + 18, GROUND - 30], [dx + 18, GROUND - 4], [dx, GROUND + 12], [dx - 18, GROUND - 4]], 0.2), { fill: mix(C.blue, C.woodLight, k / 6), shadow: false, width: 3 });
    inkLine(ctx, [[dx, GROUND - 30], [dx, GROUND - 46]], C.woodDeep, 4, C.ink, 2);
  }
  floor(ctx, GROUND + 25, [[0, '#3e5e30'], [1, '#24381c']]);
}

export function f6(ctx, rnd) { // the call to arms
  wash(ctx, [[0, '#3a1a2a'], [0.35, '#c2452a'], [0.6, '#f09a3a'], [1, '#5a2a1a']]);
  // the old priest stands on his rock low enough that his head and raised arm stay clear of the film's top bar
  glow(ctx, 480, 400, 520, '#ffd27a', 0.55);
  hills(ctx, rnd, 640, 80, '#5a2a20', { outline: false });
  shape(ctx, poly([[0, 720], [200, 610], [700, 580], [900, 720], [900, H], [0, H]], 0.4), { fill: '#3a1c16', shadow: false, width: 4 });
  person(ctx, 460, 610, 400, { ...ELDER, arm: 'up', cloak: '#3a4a8a' });
  for (let k = 0; k < 14; k++) {
    const x = 900 + k * 75 + rnd.range(-20, 20), y = 720 + (k % 3) * 30;
    person(ctx, x, y, 260 + (k % 3) * 20, folk(k, { face: -1, arm: k % 2 ? 'up' : 'down' }));
  }
  floor(ctx, GROUND + 40, [[0, '#3a1a12'], [1, '#1e0e0a']]);
}

export function f7(ctx, rnd) { // the rebels in the hills at night
  wash(ctx, [[0, '#0b1030'], [0.6, '#1b2a55'], [1, '#0a0c1a']]);
  stars(ctx, rnd, 260);
  shape(ctx, ellipse(1500, 180, 60, 60), { fill: C.moon, shadow: false, width: 3 });
  glow(ctx, 1500, 180, 240, C.moon, 0.35);
  hills(ctx, rnd, 520, 90, '#1a2448', { outline: false });
  hills(ctx, rnd, 640, 60, '#141a34');
  for (const [x, y] of [[300, 640], [1500, 630]]) shape(ctx, poly([[x - 120, y], [x, y - 150], [x + 120, y]]), { fill: '#6a5a4a', shadow: '#3a3028', depth: 10, width: 3 });
  glow(ctx, 900, 700, 400, '#ff9a2e', 0.55);
  flame(ctx, 900, 720, 110, { width: 3 });
  for (let k = 0; k < 8; k++) {
    const a = (k / 8) * Math.PI * 2, x = 900 + Math.cos(a) * 330, y = 760 + Math.sin(a) * 40;
    person(ctx, x, y, 250, folk(k, { face: x < 900 ? 1 : -1, arm: k % 3 ? 'down' : 'hold' }));
  }
  floor(ctx, GROUND + 30, [[0, '#141a30'], [1, '#080a14']]);
}

export function f8(ctx, rnd) { // the charge
  wash(ctx, [[0, '#c8a070'], [0.4, '#e8c890'], [1, '#8a6a4a']]);
  hills(ctx, rnd, 560, 50, '#b08a5a', { outline: false });
  shape(ctx, poly([[0, 300], [500, 380], [1100, 620], [1920, 760], [1920, H], [0, H]], 0.4), { fill: '#9a7a50', shadow: false, width: 4 });
  for (let k = 0; k < 10; k++) {
    const x = 200 + k * 150, y = 420 + k * 38;
    person(ctx, x, y, 280, folk(k, { arm: 'up', face: 1 }));
    inkLine(ctx, [[x + 40, y - 260], [x + 90, y - 360]], C.silver, 8, C.ink, 3);
  }
  for (let i = 0; i < 20; i++) {
    ctx.fillStyle = `rgba(230,210,170,${rnd.range(0.1, 0.25)})`;
    ctx.beginPath(); ctx.ellipse(rnd.range(0, 1600), rnd.range(500, 800), rnd.range(60, 140), rnd.range(20, 40), 0, 0, Math.PI * 2); ctx.fill();
  }
  floor(ctx, GROUND + 50, [[0, '#7a5a3a'], [1, '#5a422a']]);
}

export function f9(ctx, rnd) { // the army with its elephants
  wash(ctx, [[0, '#8a8aa0'], [0.5, '#c8a880'], [1, '#7a6448']]);
  hills(ctx, rnd, 520, 40, '#9a8a70', { outline: false });
  for (let r = 0; r < 3; r++) {
    for (let k = 0; k < 26; k++) soldier(ctx, k * 78 + r * 30, 600 + r * 60, 150 + r * 30, -1, { dark: 0.35 - r * 0.12 });
  }
  elephant(ctx, 520, 760, 340, -1);
  elephant(ctx, 1300, 740, 300, -1, { dark: 0.1 });
  elephant(ctx, 1750, 700, 220, -1, { dark: 0.25 });
  floor(ctx, GROUND + 20, [[0, '#8a6e4a'], [1, '#5e4a32']]);
}

export function f10(ctx, rnd) { // the few against the many
  wash(ctx, [[0, '#3a3a5a'], [0.5, '#8a7a8a'], [1, '#4a3a30']]);
  beam(ctx, 500, 0, 250, 800, GROUND, '#fff3c0', 0.35);
  glow(ctx, 520, 500, 400, '#fff3c0', 0.3);
  shape(ctx, poly([[100, GROUND], [250, 560], [750, 540], [900, GROUND]], 0.5), { fill: '#7a6a50', shadow: false, width: 4 });
  for (let k = 0; k < 6; k++) person(ctx, 300 + k * 80, 580 + (k % 2) * 10, 240, folk(k, { face: 1, arm: k === 2 ? 'up' : 'forward' }));
  for (let r = 0; r < 4; r++) {
    for (let k = 0; k < 14; k++) soldier(ctx, 1000 + k * 66 + r * 20, 560 + r * 60, 130 + r * 24, -1, { dark: 0.45 - r * 0.1 });
  }
  elephant(ctx, 1700, 520, 200, -1, { dark: 0.4 });
  floor(ctx, GROUND + 20, [[0, '#5a4a38'], [1, '#3a3024']]);
}

// The defiled hall, fine detail inside [x0, W] (it fills the screen at the close zoom): soot-stained
// pillars, a foreign idol on its plinth, a torn curtain, a broken altar, shattered jars and the Menorah
// thrown down among the rubble on a cracked floor.
function defiledHall(ctx, rnd, x0) {
  const w = W - x0, cx = x0 + w * 0.5;
  ctx.save();
  ctx.beginPath(); ctx.rect(x0, 0, w, H); ctx.clip();
  wash(ctx, [[0, '#2e241a'], [0.6, '#46382a'], [1, '#2a2018']]);
  for (let y = 60; y < GROUND; y += 38) {
    for (let x = x0 + ((y / 38) % 2) * 30; x < W; x += 60) {
      ctx.strokeStyle = 'rgba(20,14,10,.35)'; ctx.lineWidth = 1.2; ctx.strokeRect(x, y, 60, 38);
    }
  }
  for (const px of [x0 + 50, x0 + w - 110]) {
    shape(ctx, rect(px, 70, 56, GROUND - 70), { fill: '#7a6444', shadow: '#4a3a26', depth: 6, width: 2.5 });
    shape(ctx, rect(px - 12, 52, 80, 26, 4), { fill: '#8a7450', shadow: '#5a4830', depth: 3, width: 2 });
    for (let k = 0; k < 4; k++) inkLine(ctx, [[px + 10 + k * 12, 90], [px + 10 + k * 12, GROUND - 20]], '#6a5438', 2, 'rgba(0,0,0,0)', 0);
  }
  for (let i = 0; i < 70; i++) {
    ctx.fillStyle = `rgba(12,9,8,${rnd.range(0.1, 0.3)})`;
    ctx.beginPath(); ctx.ellipse(x0 + rnd.range(0, w), rnd.range(20, 460), rnd.range(8, 40), rnd.range(20, 80), rnd.range(-0.3, 0.3), 0, Math.PI * 2); ctx.fill();
  }
  // the torn curtain hanging in rags at the right
  shape(ctx, poly([[x0 + w * 0.74, 30], [W + 10, 30], [W + 10, 560], [x0 + w * 0.93, 420], [x0 + w * 0.88, 600], [x0 + w * 0.84, 380], [x0 + w * 0.78, 470]]),
    { fill: '#5a2448', shadow: '#3a1430', depth: 8, width: 2.5 });
  for (let k = 0; k < 5; k++) inkLine(ctx, [[x0 + w * (0.76 + k * 0.045), 40], [x0 + w * (0.77 + k * 0.045), 360 + (k % 2) * 60]], '#6e3058', 3, 'rgba(0,0,0,0)', 0);
  // the idol on its plinth (low enough to stand in the close view): a marble bust with a laurel wreath, its arm raised
  ctx.save();
  ctx.translate(0, 110);
  ctx.scale(1, 0.82);
  ctx.translate(0, 90);
  shape(ctx, rect(cx - 64, 440, 128, 170, 4), { fill: '#9a9aa2', shadow: '#66666e', depth: 6, width: 2.5 });
  shape(ctx, rect(cx - 76, 430, 152, 20, 3), { fill: '#b0b0b8', shadow: '#7a7a84', depth: 3, width: 2 });
  shape(ctx, rect(cx - 76, 600, 152, 20, 3), { fill: '#b0b0b8', shadow: '#7a7a84', depth: 3, width: 2 });
  shape(ctx, poly([[cx - 58, 430], [cx + 58, 430], [cx + 42, 320], [cx + 18, 300], [cx - 18, 300], [cx - 42, 320]], 0.3), { fill: '#c2c2ca', shadow: '#8a8a94', depth: 6, width: 2.5 });
  inkLine(ctx, [[cx + 40, 330], [cx + 76, 280], [cx + 84, 226]], '#c2c2ca', 18, C.ink, 2.5);
  shape(ctx, ellipse(cx, 262, 36, 44), { fill: '#cacad2', shadow: '#8a8a94', depth: 5, width: 2.5 });
  shape(ctx, ellipse(cx + 12, 256, 4, 3), { fill: '#5a5a64', shadow: false, outline: false });
  shape(ctx, ellipse(cx - 8, 256, 4, 3), { fill: '#5a5a64', shadow: false, outline: false });
  inkLine(ctx, [[cx + 2, 262], [cx + 6, 276], [cx, 278]], '#9a9aa4', 1.5, 'rgba(0,0,0,0)', 0);
  for (let k = -4; k <= 4; k++) shape(ctx, ellipse(cx + k * 8, 226 - 6 * Math.cos(k / 3), 6, 3.5, k * 0.3), { fill: '#6a8a4a', shadow: false, width: 1.2 });
  ctx.restore();
  // the broken altar and its stones
  shape(ctx, poly([[x0 + 60, 640], [x0 + 190, 640], [x0 + 200, 560], [x0 + 150, 540], [x0 + 120, 570], [x0 + 70, 556]], 0.2), { fill: '#8a7a66', shadow: '#5e5040', depth: 5, width: 2.5 });
  for (let k = 0; k < 7; k++) shape(ctx, rect(x0 + 30 + rnd.range(0, 220), 630 + rnd.range(0, 40), rnd.range(18, 34), rnd.range(12, 22), 3), { fill: '#7e6e5a', shadow: '#54463a', depth: 2, width: 1.6 });
  // the floor: cracked flagstones strewn with shards, and the Menorah thrown down
  wash(ctx, [[0, '#3a2e22'], [1, '#241a12']], 620, H);
  for (let k = 0; k < 14; k++) {
    const x = x0 + rnd.range(0, w), y = rnd.range(640, 720);
    inkLine(ctx, [[x, y], [x + rnd.range(-30, 30), y + rnd.range(10, 30)], [x + rnd.range(-40, 40), y + rnd.range(30, 60)]], '#1a120c', 1.2, 'rgba(0,0,0,0)', 0);
  }
  for (let k = 0; k < 10; k++) {
    jar(ctx, x0 + 40 + rnd.range(0, w - 80), 640 + rnd.range(0, 50), rnd.range(40, 70), { broken: true, lying: rnd.chance(0.5), fill: '#9a6440' });
  }
  for (let i = 0; i < 120; i++) {
    const x = x0 + rnd.range(0, w), y = rnd.range(630, 720), r = rnd.range(3, 10);
    shape(ctx, poly([[x, y], [x + r, y + rnd.range(-3, 3)], [x + rnd.range(0, r), y + r * 0.7]]), { fill: rnd.chance(0.5) ? '#9a6440' : '#6a4a30', shadow: false, width: 0.8 });
  }
  ctx.save();
  ctx.translate(x0 + w * 0.3, 690);
  ctx.rotate(-1.45);
  menorah(ctx, 0, 0, 150, 0);
  ctx.restore();
  ctx.restore();
  inkLine(ctx, [[x0, 0], [x0, GROUND]], '#2a2018', 14, C.ink, 3);
}

export function f16(ctx, rnd) { // the sealed jug held up, and the defiled hall at the right edge
  const hallX = W - 600;
  defiledHall(ctx, rnd, hallX);
  ctx.save();
  ctx.beginPath(); ctx.rect(0, 0, hallX, H); ctx.clip();
  wash(ctx, [[0, '#2a1a10'], [0.7, '#4a3018'], [1, '#2a1a10']]);
  glow(ctx, 700, 300, 560, '#ffb24a', 0.45);
  for (let k = 0; k < 7; k++) jar(ctx, 150 + k * 130, 600, 150, { broken: k % 2 === 0, fill: '#8a5a3a' });
  const hand = person(ctx, 780, GROUND - 20, 440, { ...PRIEST, arm: 'up' });
  glow(ctx, hand.hand[0], hand.hand[1] - 40, 200, C.goldLight, 0.7);
  jar(ctx, hand.hand[0], hand.hand[1] - 4, 110, { sealed: true, fill: '#c08452' });
  person(ctx, 400, GROUND, 340, folk(0, { robe: C.white, head: 'priest', headColour: C.white, face: 1, arm: 'forward' }));
  person(ctx, 1120, GROUND, 340, folk(3, { robe: C.white, head: 'priest', headColour: C.white, face: -1, arm: 'forward' }));
  ctx.restore();
  floor(ctx, GROUND + 40, [[0, '#2e2012'], [1, '#1a120a']]);
}

export function f17(ctx, rnd) { // close on the seal
  wash(ctx, [[0, '#2a1a10'], [1, '#1a100a']]);
  glow(ctx, 960, 420, 700, '#ffb24a', 0.55);
  jar(ctx, 960, 1500, 1200, { sealed: true, fill: '#c08452' });
  ctx.save();
  ctx.translate(960, 1500 - 1152);
  shape(ctx, ellipse(0, 0, 130, 60), { fill: '#b03a30', shadow: '#7a201c', depth: 8, width: 4 });
  ctx.strokeStyle = '#7a201c'; ctx.lineWidth = 6;
  for (const k of [-2, -1, 0, 1, 2]) { ctx.beginPath(); ctx.moveTo(k * 22, 20); ctx.lineTo(k * 22, -14 + Math.abs(k) * 4); ctx.stroke(); }
  ctx.beginPath(); ctx.moveTo(-50, 24); ctx.lineTo(50, 24); ctx.stroke();
  ctx.restore();
  for (let i = 0; i < 18; i++) glow(ctx, rnd.range(200, 1700), rnd.range(100, 700), rnd.range(8, 18), C.goldLight, 0.5);
  floor(ctx, GROUND, [[0, '#3a2414'], [1, '#1e120a']]);
  inkLine(ctx, [[0, GROUND], [W, GROUND]], '#5a3a20', 6, C.ink, 3);
}

export function f11(ctx, rnd) { // the Menorah lit again
  sanctuary(ctx, 1);
  glow(ctx, 1100, 300, 900, '#fff3c0', 0.6);
  menorah(ctx, 1100, GROUND, 640, 1.2);
  person(ctx, 560, GROUND + 10, 420, { ...PRIEST, arm: 'up' });
  person(ctx, 360, GROUND + 20, 380, { ...ELDER, arm: 'up' });
  for (let i = 0; i < 50; i++) glow(ctx, rnd.range(600, 1600), rnd.range(40, 520), rnd.range(6, 16), C.goldLight, 0.7);
}

export function f5(ctx, rnd, family) { // today: the family's house on a snowy night, the menorah in the window
  wash(ctx, [[0, '#0b1030'], [0.55, '#2a2a6b'], [1, '#3b3a78']]);
  stars(ctx, rnd, 220, 0.4 * H);
  hills(ctx, rnd, 600, 40, '#2a3060', { outline: false });
  houses(ctx, rnd, 0, 640, 680, { scale: 1.3, tone: '#6a6aa0', lit: 0.6 });
  houses(ctx, rnd, 1500, W, 680, { scale: 1.3, tone: '#6a6aa0', lit: 0.6 });
  // the roof kept low, so the sky above it holds the film's last captions
  const hx = 720, hy = 340, hw = 680, roof = 130;
  shape(ctx, rect(hx, hy, hw, 360), { fill: C.brick, shadow: C.brickDeep, depth: 10, width: 4 });
  shape(ctx, poly([[hx - 50, hy], [hx + hw / 2, hy - roof], [hx + hw + 50, hy]]), { fill: C.roof, shadow: C.roofDeep, depth: 10, width: 4 });
  shape(ctx, poly([[hx - 50, hy], [hx + hw / 2, hy - roof], [hx + hw + 50, hy], [hx + hw + 30, hy + 16], [hx + hw / 2, hy - roof + 26], [hx - 30, hy + 16]]), { fill: C.snow, shadow: C.snowShade, depth: 4, width: 3 });
  const wx = hx + 120, wy = hy + 90, ww = 440, wh = 220;
  glow(ctx, wx + ww / 2, wy + wh / 2, 420, C.goldLight, 0.55);
  shape(ctx, rect(wx, wy, ww, wh, 8), { fill: '#ffd98a', shadow: '#f2b050', depth: 8, width: 5 });
  family(ctx, wx + ww / 2, wy + wh);
  const s = ww / 9;
  shape(ctx, rect(wx + 20, wy + wh - 26, ww - 40, 14, 4), { fill: C.silver, shadow: C.silverDeep, depth: 3, width: 3 });
  for (let k = 0; k < 9; k++) {
    const x = wx + s * (k + 0.5), top = wy + wh - (k === 4 ? 120 : 90);
    shape(ctx, rect(x - 6, top, 12, wy + wh - 26 - top), { fill: C.silver, shadow: false, width: 2.5 });
    flame(ctx, x, top, 34, { width: 2.5 });
  }
  inkLine(ctx, [[wx + ww / 2, wy], [wx + ww / 2, wy + wh]], C.wood, 8, C.ink, 3);
  inkLine(ctx, [[wx, wy + wh / 2], [wx + ww, wy + wh / 2]], C.wood, 8, C.ink, 3);
  shape(ctx, rect(wx - 12, wy + wh, ww + 24, 24, 6), { fill: C.snow, shadow: C.snowShade, depth: 4, width: 3 });
  for (let i = 0; i < 160; i++) {
    ctx.fillStyle = rgba(C.snow, rnd.range(0.5, 0.9));
    ctx.beginPath(); ctx.arc(rnd.range(0, W), rnd.range(0, 0.7 * H), rnd.range(2, 5), 0, Math.PI * 2); ctx.fill();
  }
  wash(ctx, [[0, '#e6ecf8'], [1, '#b8c4e0']], 700, H);
}

export const PAINTINGS = { f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17 };
