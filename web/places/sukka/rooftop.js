// The roof itself at golden hour: rubber pavers, grey membrane parapets with a metal coping, the black
// railing (every picket, post and rail, and the skylight cage's bars, baked into one mesh; over the
// bulkhead it rises with it), the stucco stair bulkhead with its door and a coiled green hose, the two
// flat skylights, the bin, three folding lounge chairs and the ladder's top hooked over the front parapet.
import { ROOF } from './layout.js';
import { bakedMesh, crossedQuads } from './baked.js';

const PICKET = 0.12, POST = 1.6;

// The railing's bars along a straight run from (x0, z0) to (x1, z1) standing on height y.
function railRun(bars, x0, z0, x1, z1, y, h) {
  const len = Math.hypot(x1 - x0, z1 - z0), along = x1 !== x0 ? 'x' : 'z';
  const dx = (x1 - x0) / len, dz = (z1 - z0) / len;
  for (let s = 0; s <= len + 1e-6; s += PICKET) {
    const post = Math.abs(s / POST - Math.round(s / POST)) < PICKET / (2 * POST);
    const w = post ? 0.05 : 0.018;
    bars.push([x0 + dx * s, y + h / 2, z0 + dz * s, w, h, w]);
    // the picket's top curls outward: a short tilted piece
    if (!post) bars.push([x0 + dx * s + (along === 'z' ? Math.sign(x0 - 5.25) * 0.03 : 0), y + h + 0.03, z0 + dz * s + (along === 'x' ? Math.sign(z0) * 0.03 : 0), 0.02, 0.06, 0.02]);
  }
  for (const ry of [0.12, h * 0.55, h]) {
    bars.push([(x0 + x1) / 2, y + ry, (z0 + z1) / 2, along === 'x' ? len : 0.03, 0.03, along === 'z' ? len : 0.03]);
  }
}

// The bars of the railing and the cage as one baked mesh: the upright ones (most of them, pickets only a
// couple of centimetres thick) as two crossed quads, a third of a box's triangles; the rest as boxes.
function barsMesh(THREE, bars, mat) {
  const upright = bars.filter(([, , , w, h, d]) => h > w && h > d), lying = bars.filter((b) => !upright.includes(b));
  const place = ([x, y, z, w, h, d]) => ({ position: new THREE.Vector3(x, y, z), quaternion: new THREE.Quaternion(), scale: new THREE.Vector3(w, h, d) });
  const group = new THREE.Group();
  const twoSided = mat.clone();
  twoSided.side = THREE.DoubleSide;
  group.add(bakedMesh(THREE, crossedQuads(THREE), twoSided, upright.map(place)), bakedMesh(THREE, new THREE.BoxGeometry(1, 1, 1), mat, lying.map(place)));
  for (const m of group.children) m.renderOrder = 9; // after the sukkah and the roof, before the city round it
  return group;
}

// A folding lounge chair: frame and a slatted seat and back, turned by ry.
function lounger(batch, M, x, z, ry) {
  const c = Math.cos(ry), s = Math.sin(ry);
  const at = (u, v) => [x + u * c + v * s, z - u * s + v * c];
  let [px, pz] = at(0, 0.2);
  batch.box(M.canvasBlue, 0.6, 0.05, 1.2, px, 0.35, pz, ry);
  [px, pz] = at(0, -0.55);
  batch.box(M.canvasBlue, 0.6, 0.7, 0.05, px, 0.6, pz, ry + 0, {});
  for (const u of [-0.3, 0.3]) {
    [px, pz] = at(u, 0);
    batch.box(M.alu, 0.04, 0.35, 1.3, px, 0.18, pz, ry);
  }
}

export function buildRooftop(THREE, scene, batch, M) {
  const W = ROOF.x1 - ROOF.x0, D = ROOF.z1 - ROOF.z0, cx = (ROOF.x0 + ROOF.x1) / 2;
  batch.plane(M.pavers, W, D, cx, 0, 0, -Math.PI / 2, 0, 0, { tile: 2.4 });

  // parapets (front lower) with their coping
  const t = 0.25, P = ROOF.parapet, F = ROOF.frontParapet;
  batch.box(M.membrane, t, P, D + 2 * t, ROOF.x0 - t / 2, P / 2, 0, 0, { tile: 1.2 });
  batch.box(M.membrane, t, P, D + 2 * t, ROOF.x1 + t / 2, P / 2, 0, 0, { tile: 1.2 });
  batch.box(M.membrane, W, P, t, cx, P / 2, ROOF.z0 - t / 2, 0, { tile: 1.2 });
  batch.box(M.membrane, W, F, t, cx, F / 2, ROOF.z1 + t / 2, 0, { tile: 1.2 });
  for (const [w, h, d, x, y, z] of [[t + 0.06, 0.05, D + 0.6, ROOF.x0 - t / 2, P, 0], [t + 0.06, 0.05, D + 0.6, ROOF.x1 + t / 2, P, 0],
    [W + 0.6, 0.05, t + 0.06, cx, P, ROOF.z0 - t / 2], [W + 0.6, 0.05, t + 0.06, cx, F, ROOF.z1 + t / 2]]) batch.box(M.coping, w, h, d, x, y + 0.025, z);

  // railing on the parapets; on the right it rises over the bulkhead
  const bars = [];
  const b = ROOF.bulkhead, rh = ROOF.rail;
  const xl = ROOF.x0 - t / 2, xr = ROOF.x1 + t / 2;
  railRun(bars, xl, ROOF.z0, xl, ROOF.z1, P + 0.05, rh);
  railRun(bars, xr, ROOF.z0, xr, b.z0, P + 0.05, rh);
  railRun(bars, xr, b.z0, xr, b.z1, b.h, rh);
  railRun(bars, xr, b.z1, xr, ROOF.z1, P + 0.05, rh);
  railRun(bars, ROOF.x0, ROOF.z0 - t / 2, ROOF.x1, ROOF.z0 - t / 2, P + 0.05, rh);
  railRun(bars, ROOF.x0, ROOF.z1 + t / 2, 2.9, ROOF.z1 + t / 2, F + 0.05, rh);
  railRun(bars, 3.9, ROOF.z1 + t / 2, ROOF.x1, ROOF.z1 + t / 2, F + 0.05, rh);

  // the bulkhead: stucco box with a gently sloped roof, a door toward the walkway, and a coiled hose
  const bw = b.x1 - b.x0, bd = b.z1 - b.z0;
  batch.box(M.stucco, bw, b.h, bd, (b.x0 + b.x1) / 2, b.h / 2, (b.z0 + b.z1) / 2, 0, { tile: 2 });
  batch.box(M.coping, bw + 0.1, 0.08, bd + 0.1, (b.x0 + b.x1) / 2, b.h + 0.04, (b.z0 + b.z1) / 2);
  batch.box(M.door, 0.06, 2.05, 0.95, b.x0 - 0.02, 1.03, b.z0 + 1.6);
  const hose = new THREE.TorusGeometry(0.28, 0.035, 4, 14);
  for (let i = 0; i < 3; i++) batch.geometry(M.hose, hose.clone(), b.x0 - 0.04, 0.6 + i * 0.02, b.z1 - 1.0, 0, Math.PI / 2, 0);
  hose.dispose();

  // the caged skylight: a glass hump on a curb inside a cage of black bars
  const c = ROOF.cage, cw = c.x1 - c.x0, cd = c.z1 - c.z0, ccx = (c.x0 + c.x1) / 2, ccz = (c.z0 + c.z1) / 2;
  batch.box(M.membrane, cw - 0.3, 0.35, cd - 0.3, ccx, 0.175, ccz, 0, { tile: 1.2 });
  batch.box(M.glass, cw - 0.4, 0.4, cd - 0.4, ccx, 0.55, ccz);
  for (let x = c.x0; x <= c.x1 + 1e-6; x += 0.15) {
    bars.push([x, c.h / 2, c.z0, 0.02, c.h, 0.02], [x, c.h / 2, c.z1, 0.02, c.h, 0.02], [x, c.h, ccz, 0.02, 0.02, cd]);
  }
  for (let z = c.z0; z <= c.z1 + 1e-6; z += 0.15) {
    bars.push([c.x0, c.h / 2, z, 0.02, c.h, 0.02], [c.x1, c.h / 2, z, 0.02, c.h, 0.02], [ccx, c.h, z, cw, 0.02, 0.02]);
  }
  scene.add(barsMesh(THREE, bars, M.iron));

  // the flat skylights, the bin, the lounge chairs
  for (const s of ROOF.skylights) {
    batch.box(M.coping, s.x1 - s.x0, 0.18, s.z1 - s.z0, (s.x0 + s.x1) / 2, 0.09, (s.z0 + s.z1) / 2);
    batch.box(M.glass, s.x1 - s.x0 - 0.1, 0.02, s.z1 - s.z0 - 0.1, (s.x0 + s.x1) / 2, 0.19, (s.z0 + s.z1) / 2);
  }
  const bin = new THREE.CylinderGeometry(0.27, 0.24, 0.85, 14);
  batch.geometry(M.binGreen, bin, ROOF.bin.x, 0.425, ROOF.bin.z);
  for (const l of ROOF.loungers) lounger(batch, M, l.x, l.z, l.ry);

  // the ladder's top hooked over the front parapet
  const L = ROOF.ladder;
  for (const dx of [-0.22, 0.22]) {
    batch.box(M.alu, 0.05, 0.08, 0.45, L.x + dx, F + 0.1, L.z + 0.05);
    batch.box(M.alu, 0.05, 0.5, 0.05, L.x + dx, F - 0.15, L.z - 0.18);
  }
  batch.box(M.alu, 0.5, 0.04, 0.04, L.x, F + 0.16, L.z + 0.26);
}
