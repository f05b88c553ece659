// The cabin's shell round the seats, merged by material: the navy carpet with blue lights along the aisles,
// the side walls following the fuselage's curve, the curved bins over the window seats and the straight row
// over the middle pair, the arched ceiling with its downlights and air vents, the lilac cove lights, the
// front bulkhead (the lit wooden sign, the door on the left, the galley unit on the right) and the aft
// bulkhead with an opening over each aisle, curtains tied back and the lit galley beyond.
import { makeBatch } from '../batch3d.js';
import { CABIN } from './layout.js';
import { paintedMaterial, glowMaterial } from './paint.js';

const Z0 = CABIN.aft, Z1 = CABIN.front;
const MID_BINS = { aft: -10.2, front: 2.2 };

// Points along the fuselage's circle (radius tubeR round y tubeY) from height y0 to y1 on the right side.
function arcPoints(y0, y1, n) {
  const a0 = Math.asin((y0 - CABIN.tubeY) / CABIN.tubeR), a1 = Math.asin((y1 - CABIN.tubeY) / CABIN.tubeR);
  return Array.from({ length: n + 1 }, (_, i) => {
    const a = a0 + ((a1 - a0) * i) / n;
    return [CABIN.tubeR * Math.cos(a), CABIN.tubeY + CABIN.tubeR * Math.sin(a)];
  });
}

// A surface swept along the cabin from z0 to z1 over a cross-section (points [x, y]), facing the inside
// (toward the point `inside`). Texture u runs along the cabin (uTile metres a repeat), v along the section
// (vTile metres a repeat; 0 stretches the picture once over the section).
export function ribbon(THREE, pts, z0, z1, uTile, vTile, inside = [0, 1.3]) {
  const pos = [], nor = [], uv = [];
  let along = 0;
  const total = pts.slice(1).reduce((s, p, i) => s + Math.hypot(p[0] - pts[i][0], p[1] - pts[i][1]), 0);
  for (let i = 0; i < pts.length - 1; i++) {
    const [x0, y0] = pts[i], [x1, y1] = pts[i + 1];
    const len = Math.hypot(x1 - x0, y1 - y0);
    let nx = -(y1 - y0) / len, ny = (x1 - x0) / len;
    const mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    if (nx * (inside[0] - mx) + ny * (inside[1] - my) < 0) { nx = -nx; ny = -ny; }
    const v0 = vTile ? along / vTile : along / total, v1 = vTile ? (along + len) / vTile : (along + len) / total;
    along += len;
    const a = [x0, y0, z0, z0 / uTile, v0], b = [x1, y1, z0, z0 / uTile, v1], c = [x1, y1, z1, z1 / uTile, v1], d = [x0, y0, z1, z0 / uTile, v0];
    d[3] = z1 / uTile;
    // winding so the front face looks the way the normal points
    const e1 = [b[0] - a[0], b[1] - a[1], b[2] - a[2]], e2 = [c[0] - a[0], c[1] - a[1], c[2] - a[2]];
    const cx = e1[1] * e2[2] - e1[2] * e2[1], cy = e1[2] * e2[0] - e1[0] * e2[2];
    const tris = cx * nx + cy * ny > 0 ? [a, b, c, a, c, d] : [a, c, b, a, d, c];
    for (const t of tris) { pos.push(t[0], t[1], t[2]); nor.push(nx, ny, 0); uv.push(t[3], t[4]); }
  }
  const g = new THREE.BufferGeometry();
  g.setAttribute('position', new THREE.Float32BufferAttribute(pos, 3));
  g.setAttribute('normal', new THREE.Float32BufferAttribute(nor, 3));
  g.setAttribute('uv', new THREE.Float32BufferAttribute(uv, 2));
  return g;
}

const mirror = (pts) => pts.map(([x, y]) => [-x, y]).reverse();

export function buildInterior(THREE, scene, tex) {
  const M = {
    carpet: paintedMaterial(THREE, 0xffffff, tex.carpet()),
    panel: paintedMaterial(THREE, 0xffffff, tex.panel()),
    bins: paintedMaterial(THREE, 0xffffff, tex.bins()),
    oak: paintedMaterial(THREE, 0xffffff, tex.oak()),
    steel: paintedMaterial(THREE, 0xc9ccd2),
    dark: paintedMaterial(THREE, 0x4a4c52),
    curtain: paintedMaterial(THREE, 0x6a3f78),
    led: glowMaterial(THREE, 0x5fa8ff),
    cove: glowMaterial(THREE, 0xd9c2ff),
    lamp: glowMaterial(THREE, 0xfff3d6),
    sign: glowMaterial(THREE, 0xffffff, { map: tex.sign() }),
    galley: glowMaterial(THREE, 0xffffff, { map: tex.galley() }),
  };
  const b = makeBatch(THREE);
  const unit = { unit: true };

  // floor and the blue lines along both aisles
  b.plane(M.carpet, 2 * CABIN.wall, Z1 - Z0, 0, 0, (Z0 + Z1) / 2, -Math.PI / 2, 0, 0, { tile: 1.2 });
  for (const x of [-1.62, -0.92, 0.92, 1.62]) b.box(M.led, 0.018, 0.006, 13.8, x, 0.004, -3.75);

  // the walls, bins and ceiling as one section, both sides
  const wall = [[CABIN.wall, 0], [2.8, 0.5], ...arcPoints(0.5, 1.9, 8)];
  const underBin = [[2.84, 1.9], [1.62, 1.98]];
  const binFace = [[1.62, 1.98], [1.56, 2.14], [1.6, 2.3], [1.7, 2.42]];
  const ceiling = [1.7, 1.3, 0.9, 0.5, 0.2, 0].map((x) => [x, 2.42 + 0.14 * (1 - (x / 1.7) ** 2)]);
  for (const side of [1, -1]) {
    const s = (pts) => (side > 0 ? pts : mirror(pts));
    for (const [pts, mat, vt] of [[wall, M.panel, 1.2], [underBin, M.panel, 1.2]]) {
      b.geometry(mat, ribbon(THREE, s(pts), Z0, Z1, 1.2, vt), 0, 0, 0, 0, 0, 0, unit);
    }
    // the middle of the ceiling is hidden from below by the middle bins along their length: it is laid only
    // fore and aft of them, so its pixels are not drawn and thrown away
    b.geometry(M.panel, ribbon(THREE, s(ceiling.slice(0, 4)), Z0, Z1, 1.2, 1.2), 0, 0, 0, 0, 0, 0, unit);
    for (const [z0, z1] of [[Z0, MID_BINS.aft], [MID_BINS.front, Z1]]) {
      b.geometry(M.panel, ribbon(THREE, s(ceiling.slice(3)), z0, z1, 1.2, 1.2), 0, 0, 0, 0, 0, 0, unit);
    }
    b.geometry(M.bins, ribbon(THREE, s(binFace), Z0 + 0.6, Z1 - 0.8, 1.3, 0), 0, 0, 0, 0, 0, 0, unit);
    b.box(M.cove, 0.03, 0.015, Z1 - Z0 - 1.4, side * 1.6, 1.972, (Z0 + Z1) / 2 - 0.1);
    b.box(M.lamp, 0.02, 0.008, Z1 - Z0 - 1.4, side * 2.45, 1.918, (Z0 + Z1) / 2 - 0.1); // the reading-light strip
    // downlights and air vents along the ceiling
    for (let z = Z0 + 1.2; z < Z1 - 0.6; z += 1.6) {
      b.geometry(M.lamp, new THREE.CircleGeometry(0.055, 10), side * 0.95, 2.475, z, Math.PI / 2);
      b.geometry(M.dark, new THREE.CircleGeometry(0.035, 8), side * 1.3, 2.455, z + 0.8, Math.PI / 2);
    }
  }
  // the straight bins over the middle pair
  const mid = [[0.72, 2.44], [0.74, 2.2], [0.72, 2.02]];
  for (const side of [1, -1]) b.geometry(M.bins, ribbon(THREE, side > 0 ? mid : mirror(mid), MID_BINS.aft, MID_BINS.front, 1.3, 0, [0, 1.3]), 0, 0, 0, 0, 0, 0, unit);
  b.geometry(M.panel, ribbon(THREE, [[0.72, 2.02], [-0.72, 2.02]], MID_BINS.aft, MID_BINS.front, 1.2, 1.2, [0, 1]), 0, 0, 0, 0, 0, 0, unit);
  for (const z of [MID_BINS.aft, MID_BINS.front]) b.box(M.panel, 1.46, 0.42, 0.02, 0, 2.23, z);

  // the front bulkhead: cream panels, an oak band with the lit sign, the galley unit on the right
  b.plane(M.panel, 5.9, 2.7, 0, 1.3, Z1, 0, Math.PI, 0, { tile: 1.2 });
  b.box(M.oak, 1.9, 0.8, 0.04, -0.15, 1.35, Z1 - 0.02, 0, { tile: 0.9 });
  b.plane(M.sign, 1.5, 0.375, -0.15, 1.95, Z1 - 0.03, 0, Math.PI, 0, unit);
  b.box(M.steel, 1.65, 1.95, 0.7, 1.875, 0.975, 3.15);
  b.box(M.oak, 1.7, 0.05, 0.74, 1.875, 1.0, 3.15, 0, { tile: 0.9 });
  for (let x = 1.2; x < 2.6; x += 0.45) b.box(M.dark, 0.02, 0.9, 0.01, x, 0.45, 2.795);
  // the door in the left wall by the front
  b.box(M.panel, 0.06, 1.95, 1.05, -2.83, 1.0, 2.65, 0, { tile: 1.2 });
  b.box(M.steel, 0.04, 0.06, 0.5, -2.79, 1.05, 2.65);
  b.box(M.dark, 0.03, 1.97, 0.04, -2.8, 1.0, 2.11);
  b.box(M.dark, 0.03, 1.97, 0.04, -2.8, 1.0, 3.19);

  // the aft bulkhead with an opening over each aisle, curtains tied back, and the galley beyond
  for (const [x0, x1] of [[-2.9, -1.65], [-0.9, 0.9], [1.65, 2.9]]) b.box(M.panel, x1 - x0, 2.7, 0.06, (x0 + x1) / 2, 1.35, Z0, 0, { tile: 1.2 });
  for (const side of [-1, 1]) {
    b.box(M.panel, 0.75, 0.6, 0.06, side * 1.275, 2.3, Z0);
    for (const dx of [-0.33, 0.33]) b.box(M.curtain, 0.1, 1.95, 0.08, side * 1.275 + dx, 1.0, Z0 + 0.06);
    b.box(M.dark, 0.75, 0.02, 1.2, side * 1.275, 0.001, Z0 - 0.6);
  }
  b.plane(M.galley, 4.2, 2.5, 0, 1.25, Z0 - 1.2, 0, 0, 0, unit);
  return { meshes: b.build(scene), materials: M };
}
