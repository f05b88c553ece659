// The city round the roof: the two skyline half-panoramas on an open cylinder of radius 150 m centred on
// the roof, with the horizon at eye height (0.69 of the way down each picture), the picture's own aspect
// keeping the buildings true; the plain sky above is the scene's background colour (SKY) and a dark ground disc
// lies below. All unlit, writing no depth, and drawn after the rest of the solid scene so that only the
// pixels nothing covers are shaded. Also the neighbours' roofs on both sides.
import { ROOF, EYE } from './layout.js';

const R = 150;
const ASPECT = 2048 / 768; // each half's width / height

// The plain sky's colour (the scene's background), that of the pictures' top edge; and the sky the roof
// covering's gaps show from inside the sukkah (the pictures' sky a little above the roofs), for when the
// city is left undrawn there.
export const SKY = '#6494c6', SKY_THROUGH_ROOF = '#a6b6ca';

export function buildCity(THREE, scene, tex, batch, M) {
  const cx = (ROOF.x0 + ROOF.x1) / 2;
  const height = (Math.PI * R) / ASPECT; // half the circumference over the picture's aspect
  const y0 = EYE - 0.31 * height;
  const unlit = (file) => new THREE.MeshBasicMaterial({ map: tex.file(file), side: THREE.BackSide, depthWrite: false, fog: false });
  // west half toward +x (the low sun), east toward −x
  for (const [file, start] of [['sky-w.webp', 0], ['sky-e.webp', Math.PI]]) {
    const geo = new THREE.CylinderGeometry(R, R, height, 24, 1, true, start, Math.PI);
    const m = new THREE.Mesh(geo, unlit(file));
    m.position.set(cx, y0 + height / 2, 0);
    m.renderOrder = 10;
    scene.add(m);
  }
  const ground = new THREE.Mesh(new THREE.CircleGeometry(R, 24), new THREE.MeshBasicMaterial({ color: '#4a4640', depthWrite: false }));
  ground.rotation.x = -Math.PI / 2;
  ground.position.set(cx, y0 + 0.5, 0);
  ground.renderOrder = 11;
  scene.add(ground);

  // the neighbours: a lower roof on the left, a higher one on the right, each with parapet, and a bulkhead
  // and a water tank on legs
  const left = ROOF.neighbourLeft, right = ROOF.neighbourRight;
  batch.box(M.tar, 6, 0.2, 22, ROOF.x0 - 3.1, left - 0.1, 0, 0, { tile: 2.4 });
  batch.box(M.tar, 6, 0.2, 22, ROOF.x1 + 3.1, right - 0.1, 0, 0, { tile: 2.4 });
  batch.box(M.membrane, 0.3, 0.9, 22, ROOF.x0 - 6.1, left + 0.45, 0, 0, { tile: 1.2 });
  batch.box(M.membrane, 0.3, 0.9, 22, ROOF.x1 + 6.1, right + 0.45, 0, 0, { tile: 1.2 });
  batch.box(M.brick, 2.4, 2.5, 3, ROOF.x0 - 3.4, left + 1.25, -4, 0, { tile: 1.2 });
  batch.box(M.tankWood, 2.2, 2.6, 2.2, ROOF.x1 + 3.2, right + 3.0, 3, 0, { tile: 1.0 });
  for (const [dx, dz] of [[-0.9, -0.9], [0.9, -0.9], [-0.9, 0.9], [0.9, 0.9]]) batch.box(M.iron, 0.12, 1.7, 0.12, ROOF.x1 + 3.2 + dx, right + 0.85, 3 + dz);
  const cone = new THREE.ConeGeometry(1.45, 0.9, 8);
  batch.geometry(M.tankRoof, cone, ROOF.x1 + 3.2, right + 4.75, 3);
}
