// The sukkah's frame and cloth: the oak floor, linen walls in champagne-gold frames with the opening in
// the front wall, the three ornamental boards, nine framed pictures, the corner drapes, the rug under the
// table and the bamboo-mat roof covering on its poles and beams. Returns where the chandeliers hang (their
// warm light is painted in, light.js) and the other lamps glow (for the glow batch).
import { SUKKA, TABLE, TABLE_LEN, DRAPES, FLOWERS } from './layout.js';

const H = SUKKA.h, T = 0.04;

// The linen and its frame along one straight wall from a to b (along x or z at the fixed coordinate).
function wall(batch, M, along, fixed, a, b, posts) {
  const len = b - a, mid = (a + b) / 2;
  if (along === 'x') batch.box(M.linen, len, H - 0.1, T, mid, H / 2 + 0.03, fixed, 0, { tile: 1.2 });
  else batch.box(M.linen, T, H - 0.1, len, fixed, H / 2 + 0.03, mid, 0, { tile: 1.2 });
  const n = Math.max(1, Math.round(len / 1.9));
  for (let i = 0; i <= n; i++) {
    const s = a + (len * i) / n;
    if (posts) posts.push(along === 'x' ? [s, fixed] : [fixed, s]);
  }
  for (const y of [0.1, H - 0.04]) {
    if (along === 'x') batch.box(M.gold, len, 0.07, 0.09, mid, y, fixed);
    else batch.box(M.gold, 0.09, 0.07, len, fixed, y, mid);
  }
}

// A picture panel of the framed sheet's cell i on a wall (normal along nx, nz), w × h at (x, y, z).
function framed(THREE, batch, M, i, x, y, z, ry, w = 0.5, h = 0.5) {
  const g = new THREE.PlaneGeometry(w, h);
  const u0 = (i % 3) / 3, v0 = 1 - (Math.floor(i / 3) + 1) / 3;
  const uv = g.attributes.uv;
  for (let k = 0; k < uv.count; k++) uv.setXY(k, u0 + uv.getX(k) / 3, v0 + uv.getY(k) / 3);
  batch.geometry(M.framed, g, x, y, z, 0, ry, 0, { unit: true });
}

export function buildBooth(THREE, batch, M) {
  const { x0, x1, z0, z1, door } = SUKKA;
  const cx = (x0 + x1) / 2, cz = (z0 + z1) / 2;
  batch.box(M.oak, x1 - x0, SUKKA.floor, z1 - z0, cx, SUKKA.floor / 2, cz, 0, { tile: 1.6 });

  const posts = [];
  wall(batch, M, 'x', z0, x0, x1, posts);
  wall(batch, M, 'z', x0, z0, z1, posts);
  wall(batch, M, 'z', x1, z0, z1, posts);
  wall(batch, M, 'x', z1, x0, door.x0, posts);
  wall(batch, M, 'x', z1, door.x1, x1, posts);
  batch.box(M.linen, door.x1 - door.x0, 0.5, T, (door.x0 + door.x1) / 2, H - 0.25, z1, 0, { tile: 1.2 });
  for (const [x, z] of posts) batch.box(M.gold, 0.08, H, 0.08, x, H / 2, z);

  // ornamental boards: behind Ruver and on both side walls
  batch.plane(M.board, 1.6, 1.0, TABLE.x, 1.75, z0 + 0.04, 0, 0, 0, { unit: true });
  batch.plane(M.board, 1.4, 0.9, x0 + 0.04, 1.75, -5.2, 0, Math.PI / 2, 0, { unit: true });
  batch.plane(M.board, 1.4, 0.9, x1 - 0.04, 1.75, -5.2, 0, -Math.PI / 2, 0, { unit: true });

  // nine framed pictures
  const left = [-8.0, -2.6, -1.2], right = [-8.0, -2.6, -1.2];
  left.forEach((z, i) => framed(THREE, batch, M, i, x0 + 0.05, 1.6, z, Math.PI / 2));
  right.forEach((z, i) => framed(THREE, batch, M, 3 + i, x1 - 0.05, 1.6, z, -Math.PI / 2));
  framed(THREE, batch, M, 6, 3.2, 1.65, z0 + 0.05, 0, 0.45, 0.6);
  framed(THREE, batch, M, 7, 7.3, 1.65, z0 + 0.05, 0, 0.45, 0.6);
  framed(THREE, batch, M, 8, 6.6, 1.6, z1 - 0.05, Math.PI, 0.6, 0.45);

  // drapes, gathered cones of velvet, tied back
  const drape = new THREE.ConeGeometry(0.24, H - 0.1, 10, 1, true);
  for (const d of DRAPES) batch.geometry(M.drape, drape.clone(), d.x, H / 2, d.z);
  drape.dispose();
  for (const f of FLOWERS) batch.box(M.gold, 0.4, 0.7, 0.4, f.x, 0.41, f.z);

  // the rug under the table
  batch.plane(M.rug, TABLE.w + 1.6, TABLE_LEN + 1.2, TABLE.x, SUKKA.floor + 0.005, TABLE.head + TABLE_LEN / 2, -Math.PI / 2, 0, 0, { unit: true });

  // the roof covering: the mat with its gaps, bamboo poles every 0.55 m along z, beams every 1.9 m
  batch.plane(M.mat, x1 - x0, z1 - z0, cx, H + 0.02, cz, Math.PI / 2, 0, 0, { tile: 1.0 });
  const pole = new THREE.CylinderGeometry(0.025, 0.025, z1 - z0 + 0.3, 6);
  for (let x = x0 + 0.2; x < x1; x += 0.55) batch.geometry(M.bamboo, pole.clone(), x, H + 0.05, cz, Math.PI / 2, 0, 0);
  pole.dispose();
  for (let z = z0; z <= z1 + 1e-6; z += (z1 - z0) / Math.round((z1 - z0) / 1.9)) batch.box(M.beam, x1 - x0 + 0.2, 0.09, 0.07, cx, H - 0.03, z);

  // chandeliers over the table
  const chandeliers = [0.2, 0.5, 0.8].map((k) => ({ x: TABLE.x, y: 1.95, z: TABLE.head + TABLE_LEN * k }));
  // the smaller glowing ones over the open parts, wall sconces, the candle light at the head
  const smallLamps = [[3.0, -8.6], [7.5, -8.6], [3.0, -3.2], [7.5, -3.2], [7.6, -0.6]].map(([x, z]) => ({ x, y: 2.2, z }));
  const sconces = [[x0 + 0.1, -6.5], [x0 + 0.1, -3.9], [x1 - 0.1, -6.5], [x1 - 0.1, -3.9]].map(([x, z]) => ({ x, y: 1.95, z }));
  for (const s of sconces) batch.box(M.gold, 0.08, 0.2, 0.08, s.x, s.y - 0.12, s.z);
  return { chandeliers, smallLamps, sconces };
}
