// What hangs and glows in the sukkah, in a handful of batches: the decorations from the picture sheet
// (flower balls, fruit and lanterns on a jittered grid under the roof, lower over the table, kept off the
// chandeliers and the table's middle line; garlands along the wall tops and over the opening; the
// chandeliers, and on the table cups, candlesticks and flowers), their cords, paper chains in six colours,
// and the additive glows of every bulb, fairy light and lamp, twinkling.
import { makeBillboards, sheetRect } from './billboards.js';
import { bakedMesh, crossedQuads } from './baked.js';
import { SUKKA, TABLE, TABLE_LEN, TABLE_END, FLOWERS, seating } from './layout.js';

const H = SUKKA.h;
const TOP = SUKKA.floor + TABLE.top; // the table's top over the sukkah's floor
const HANGING = ['flowerRose', 'flowerWhite', 'pomegranate', 'grapes', 'lemon', 'lanternRed', 'lanternGold'];
const CHAIN_COLOURS = ['#e2533c', '#f2b634', '#4f8a46', '#3a7ac8', '#b34fa0', '#f4f0f6'];

function rnd(seed) {
  let s = seed >>> 0;
  return () => { s = (Math.imul(s, 1664525) + 1013904223) >>> 0; return s / 4294967296; };
}

// Cords (crossed squares) or links placed by [x, y, z, sx, sy, sz, ry, rx] as one baked mesh.
function placed(THREE, geo, mat, list, colours) {
  const e = new THREE.Euler();
  const places = list.map(([x, y, z, sx, sy, sz, ry = 0, rx = 0]) => ({
    position: new THREE.Vector3(x, y, z), quaternion: new THREE.Quaternion().setFromEuler(e.set(rx, ry, 0)), scale: new THREE.Vector3(sx, sy, sz),
  }));
  return bakedMesh(THREE, geo, mat, places, colours);
}

export function buildHangings(THREE, scene, sheet, layout, M, lamps) {
  const r = rnd(338);
  const pics = [], cords = [], glows = [];
  const rect = (id) => sheetRect(layout, id);
  const overTable = (x, z) => Math.abs(x - TABLE.x) < TABLE.w / 2 + 0.1 && z > TABLE.head - 0.2 && z < TABLE_END + 0.2;

  // the grid of hanging things
  for (let x = SUKKA.x0 + 0.4; x < SUKKA.x1 - 0.3; x += 0.62) {
    for (let z = SUKKA.z0 + 0.4; z < SUKKA.z1 - 0.3; z += 0.66) {
      const jx = x + (r() - 0.5) * 0.24, jz = z + (r() - 0.5) * 0.24;
      if (lamps.chandeliers.some((c) => Math.hypot(c.x - jx, c.z - jz) < 0.7)) continue;
      if (Math.abs(jx - TABLE.x) < 0.3 && overTable(jx, jz)) continue;
      const size = 0.26 + r() * 0.1;
      const top = overTable(jx, jz) ? H - 0.55 - r() * 0.25 : H - 0.12 - r() * 0.3;
      pics.push({ x: jx, y: top - size, z: jz, w: size, h: size, rect: rect(HANGING[Math.floor(r() * HANGING.length)]) });
      if (top < H - 0.1) cords.push([jx, (top + H) / 2, jz, 0.008, H - top, 0.008]);
    }
  }
  // garlands along the wall tops and over the opening
  const garland = (x, z) => pics.push({ x, y: H - 0.42, z, w: 0.2, h: 0.2, rect: rect(r() < 0.5 ? 'flowerRose' : 'flowerWhite') });
  for (let x = SUKKA.x0 + 0.2; x < SUKKA.x1; x += 0.32) { garland(x, SUKKA.z0 + 0.12); garland(x, SUKKA.z1 - 0.12); }
  for (let z = SUKKA.z0 + 0.2; z < SUKKA.z1; z += 0.32) { garland(SUKKA.x0 + 0.12, z); garland(SUKKA.x1 - 0.12, z); }

  // chandeliers, small lamps, sconces and their glows
  for (const c of lamps.chandeliers) {
    pics.push({ x: c.x, y: c.y - 0.35, z: c.z, w: 0.8, h: 0.8, rect: rect('chandelier') });
    cords.push([c.x, (c.y + 0.45 + H) / 2, c.z, 0.012, H - c.y - 0.45, 0.012]);
    glows.push({ x: c.x, y: c.y - 0.4, z: c.z, w: 1.1, h: 0.75, phase: 0 });
  }
  for (const l of lamps.smallLamps) {
    pics.push({ x: l.x, y: l.y - 0.25, z: l.z, w: 0.4, h: 0.4, rect: rect('lanternGold') });
    glows.push({ x: l.x, y: l.y - 0.35, z: l.z, w: 0.9, h: 0.6 });
  }
  for (const s of lamps.sconces) glows.push({ x: s.x, y: s.y - 0.25, z: s.z, w: 0.5, h: 0.5 });

  // string lights round the top, and fairy lights sagging across the roof
  const bulb = (x, y, z, k = 0.16) => glows.push({ x, y: y - k / 2, z, w: k, h: k, phase: r() * 6.3 });
  for (let x = SUKKA.x0; x <= SUKKA.x1; x += 0.3) { bulb(x, H - 0.1, SUKKA.z0 + 0.06); bulb(x, H - 0.1, SUKKA.z1 - 0.06); }
  for (let z = SUKKA.z0; z <= SUKKA.z1; z += 0.3) { bulb(SUKKA.x0 + 0.06, H - 0.1, z); bulb(SUKKA.x1 - 0.06, H - 0.1, z); }
  for (let z = SUKKA.z0 + 1.0; z < SUKKA.z1 - 0.5; z += 1.7) {
    for (let x = SUKKA.x0 + 0.1; x < SUKKA.x1; x += 0.22) {
      const u = (x - SUKKA.x0) / (SUKKA.x1 - SUKKA.x0);
      bulb(x, H - 0.05 - Math.sin(u * Math.PI) * 0.32, z + Math.sin(u * 9) * 0.05, 0.12);
    }
  }

  // on the table: cups and candlesticks down the middle, flowers as centrepieces; the tall arrangements
  const n = Math.max(2, Math.round(TABLE_LEN / 1.2));
  for (let i = 0; i < n; i++) {
    const z = TABLE.head + 0.9 + (i * (TABLE_LEN - 1.5)) / (n - 1);
    for (const dx of [-0.25, 0.25]) {
      const kind = (i + (dx > 0 ? 1 : 0)) % 3;
      const id = kind === 0 ? 'vase' : kind === 1 ? 'candlestick' : 'grapes';
      const hgt = id === 'vase' ? 0.45 : id === 'candlestick' ? 0.38 : 0.26;
      pics.push({ x: TABLE.x + dx, y: TOP, z, w: hgt, h: hgt, rect: rect(id) });
      if (id === 'candlestick') glows.push({ x: TABLE.x + dx, y: TOP + 0.22, z, w: 0.3, h: 0.3 });
    }
  }
  for (const s of seating()) {
    if (s.side === 'floor' || s.side === 'head') continue;
    pics.push({ x: s.x + s.dir * 0.78, y: TOP, z: s.z - 0.18, w: 0.13, h: 0.13, rect: rect('cup') });
  }
  pics.push({ x: TABLE.x + 0.2, y: TOP, z: TABLE.head + 0.3, w: 0.2, h: 0.2, rect: rect('cup') }); // Ruver's cup
  for (const dx of [-0.45, -0.3]) {
    pics.push({ x: TABLE.x + dx, y: TOP, z: TABLE.head + 0.25, w: 0.42, h: 0.42, rect: rect('candlestick') });
    glows.push({ x: TABLE.x + dx, y: TOP + 0.26, z: TABLE.head + 0.25, w: 0.35, h: 0.35 });
  }
  for (const f of FLOWERS) pics.push({ x: f.x, y: 0.76, z: f.z, w: 0.9, h: 0.9, rect: rect('vase') });
  for (const d of [[3.0, 0.5], [4.8, 0.5]]) glows.push({ x: d[0], y: 1.9, z: d[1], w: 0.6, h: 0.6 }); // the warm light by the door

  const deco = makeBillboards(THREE, sheet, pics);
  const glow = makeBillboards(THREE, M.glowMap, glows, { additive: true, twinkle: 0.35, tint: '#ffd9a0' });
  scene.add(deco.mesh, glow.mesh);

  // cords, then paper chains swagged across under the roof
  scene.add(placed(THREE, crossedQuads(THREE), M.cord, cords));
  const links = [], colours = [];
  for (let z = SUKKA.z0 + 1.85; z < SUKKA.z1 - 0.5; z += 1.7) {
    for (let x = SUKKA.x0 + 0.1, i = 0; x < SUKKA.x1; x += 0.1, i++) {
      const u = (x - SUKKA.x0) / (SUKKA.x1 - SUKKA.x0);
      links.push([x, H - 0.08 - Math.sin(u * Math.PI * 2 % Math.PI) * 0.28, z, 1, 1, 1, Math.PI / 2, i % 2 ? Math.PI / 2 : 0]);
      colours.push(CHAIN_COLOURS[i % CHAIN_COLOURS.length]);
    }
  }
  // each link a flat square with the loop's picture: two triangles where a ring of its own would take dozens
  scene.add(placed(THREE, new THREE.PlaneGeometry(0.11, 0.11), M.link, links, colours));
  return { update(t) { glow.update(t); } };
}
