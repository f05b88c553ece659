// The end castles of the levels (snow, sun, grey, sky: door at the bottom centre, where the player walks in),
// the boss level's dark castle hall, and the world map's hills.
import * as kit from '../kit/index.mjs';
import { cloud, hills, pineTree, windowPane } from '../backdrops/scenery.mjs';

const { PALETTE: C, rect, poly, shape, glow, shade } = kit;

const STYLES = {
  snow: { wall: '#dfe6f2', roof: '#5a7ab8', flag: C.blue, snow: true },
  sun: { wall: '#f0d6a0', roof: '#d0744a', flag: C.gold },
  grey: { wall: '#a8a4a8', roof: '#5a4a6a', flag: C.blue },
  sky: { wall: '#f4f0fa', roof: '#8aa8e0', flag: C.gold, clouds: true },
};

function tower(ctx, x, baseY, w, h, s) {
  shape(ctx, rect(x, baseY - h, w, h), { fill: s.wall, shadow: shade(s.wall, 0.2), highlight: true, depth: 4, width: 2.5 });
  shape(ctx, poly([[x - 6, baseY - h], [x + w / 2, baseY - h - w * 1.1], [x + w + 6, baseY - h]]), { fill: s.roof, shadow: shade(s.roof, 0.25), depth: 4, width: 2.5 });
  if (s.snow) shape(ctx, poly([[x + w / 2 - 10, baseY - h - w * 0.75], [x + w / 2, baseY - h - w * 1.1], [x + w / 2 + 10, baseY - h - w * 0.75]], 0.5), { fill: C.snow, shadow: false, width: 2 });
  kit.inkLine(ctx, [[x + w / 2, baseY - h - w * 1.1], [x + w / 2, baseY - h - w * 1.1 - 22]], C.woodDeep, 2, C.ink, 1.5);
  shape(ctx, poly([[x + w / 2, baseY - h - w * 1.1 - 22], [x + w / 2 + 18, baseY - h - w * 1.1 - 16], [x + w / 2, baseY - h - w * 1.1 - 10]]), { fill: s.flag, shadow: false, width: 2 });
  windowPane(ctx, x + w / 2 - 6, baseY - h + 20, 12, 18, { width: 2 });
}

// Drawn in a 160 × 160 box: the gate's door is centred on x 80 at the bottom. The sky castle's clouds
// spread wider and run on below the gate's foot, where they are cut off level with it.
function castle(s) {
  const side = s.clouds ? 20 : 0, foot = 168;
  return kit.cutout(160 + 2 * side, 186, 3, (ctx) => {
    ctx.translate(side, 26); // room above for the middle tower's flag
    ctx.beginPath();
    ctx.rect(-side - 8, -40, 176 + 2 * side, foot + 40);
    ctx.clip();
    if (s.clouds) cloud(ctx, 80, 150, 180, { seed: 'castle-cloud-back', width: 2.5 });
    tower(ctx, 10, 160, 34, 110, s);
    tower(ctx, 116, 160, 34, 110, s);
    shape(ctx, rect(38, 70, 84, 90), { fill: s.wall, shadow: shade(s.wall, 0.2), highlight: true, depth: 4, width: 2.5 });
    for (let x = 38; x < 120; x += 17) shape(ctx, rect(x, 60, 11, 12), { fill: s.wall, shadow: shade(s.wall, 0.2), depth: 2, width: 2.5 });
    tower(ctx, 62, 110, 36, 70, s);
    // the gate: an arched door at the bottom centre, a star of David over it
    const door = kit.newPath();
    door.moveTo(64, 160); door.lineTo(64, 128); door.arc(80, 128, 16, Math.PI, 0); door.lineTo(96, 160); door.closePath();
    shape(ctx, door, { fill: '#4a2a1c', shadow: '#2e1a12', depth: 3, width: 2.5 });
    glow(ctx, 80, 150, 20, '#ffcf70', 0.35);
    kit.strokePath(ctx, poly([[80, 100], [87, 112], [73, 112]]), C.gold, 2);
    kit.strokePath(ctx, poly([[80, 116], [87, 104], [73, 104]]), C.gold, 2);
    if (s.snow) shape(ctx, rect(34, 66, 92, 6, 3), { fill: C.snow, shadow: C.snowShade, depth: 2, width: 2 });
    if (s.clouds) { cloud(ctx, 30, 166, 80, { seed: 'castle-cloud-l', width: 2.5 }); cloud(ctx, 134, 168, 70, { seed: 'castle-cloud-r', width: 2.5 }); }
  }, { open: s.clouds ? ['bottom'] : [] });
}

export function castleHall() {
  const w = 2048, h = 1152;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  kit.fillVertical(ctx, w, h, [[0, '#12080c'], [0.7, '#3a1410'], [1, '#7a2a10']]);
  for (let i = 0; i < 6; i++) {
    const x = 100 + i * 340;
    shape(ctx, rect(x, 200, 90, h), { fill: '#2a1a1c', shadow: '#1a0e10', depth: 10, width: 4 });
    const arch = kit.arc(x + 215, 420, 125, 140, Math.PI, 0);
    kit.strokePath(ctx, arch, '#1a0e10', 26);
    kit.strokePath(ctx, arch, '#3a2426', 16);
    glow(ctx, x + 45, 560, 60, '#ff8a30', 0.7);
    kit.flame(ctx, x + 45, 560, 40, { width: 3 });
    shape(ctx, rect(x + 30, 560, 30, 50, 4), { fill: '#4a3a3a', shadow: '#2a1a1a', depth: 3, width: 3 });
  }
  glow(ctx, w / 2, h, 700, '#ff6020', 0.5);
  return canvas;
}

// Painted hills for the world map: a warm valley rising from lower left to upper right, room for the road.
export function mapHills() {
  const w = 1920, h = 1080;
  const { canvas, ctx } = kit.makeCanvas(w, h);
  kit.fillVertical(ctx, w, h, [[0, '#f6c89a'], [0.35, '#f2d8b0'], [1, '#cfd8a0']]);
  glow(ctx, w * 0.8, h * 0.18, 300, '#fff0c0', 0.8);
  kit.shape(ctx, kit.ellipse(w * 0.8, h * 0.18, 44), { fill: '#fff7dc', shadow: false, outline: false });
  hills(ctx, w, h * 0.34, 60, '#b8c0d8', { seed: 'map-far', bumps: 3, bottom: h + 10, width: 4 });
  hills(ctx, w, h * 0.46, 50, '#a8c48a', { seed: 'map-mid', bumps: 4, bottom: h + 10, width: 4 });
  hills(ctx, w, h * 0.62, 44, '#8fb070', { seed: 'map-near', bumps: 5, bottom: h + 10, width: 4 });
  hills(ctx, w, h * 0.82, 36, '#7c9a58', { seed: 'map-front', bumps: 6, bottom: h + 10, width: 4 });
  const r = kit.seeded('map-trees');
  for (let i = 0; i < 40; i++) {
    const x = r.range(0, w), y = r.range(h * 0.45, h);
    // keep the band where the road climbs from (0.10, 0.67) to (0.77, 0.50) free of trees
    const roadY = h * (0.67 - ((x / w - 0.1) / 0.67) * 0.17);
    if (Math.abs(y - roadY) < 90) continue;
    pineTree(ctx, x, y, r.range(50, 90), { width: 3 });
  }
  for (let i = 0; i < 5; i++) cloud(ctx, 200 + i * 400, 120 + (i % 2) * 60, 220, { seed: `map-cloud-${i}`, width: 4 });
  return canvas;
}

export const CASTLES = Object.keys(STYLES);

export default {
  name: 'castles',
  async make(out) {
    for (const name of CASTLES) out.picture(`assets/real/castles/${name}.webp`, castle(STYLES[name]), { format: 'webp', quality: 100 });
    out.picture('assets/real/castle-lava.jpg', castleHall(), { format: 'jpg', quality: 88 });
    out.picture('assets/real/map-hills.jpg', mapHills(), { format: 'jpg', quality: 88 });
  },
};
