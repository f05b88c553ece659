// The golden-hour light painted into the static scene once, at its corners: every merged mesh gets a colour
// per vertex from the sky above and the warm ground below, the low sun from the west (softened under the
// sukkah's roof covering) and the warm glow of the chandeliers inside the sukkah, so its materials can be
// unlit and cheap. Only the player card and the coin still see the scene's real lights.
import { SUKKA } from './layout.js';

export const SUN_DIR = [0.772, 19 / 30, 0.636];
const SKY = [0.81, 0.88, 0.96], GROUND = [0.42, 0.35, 0.28], SUN = [1.0, 0.84, 0.64], WARM = [1.0, 0.81, 0.56];
const len = Math.hypot(...SUN_DIR);
const L = SUN_DIR.map((v) => v / len);

const inSukka = (x, y, z) => x > SUKKA.x0 - 0.05 && x < SUKKA.x1 + 0.05 && z > SUKKA.z0 - 0.05 && z < SUKKA.z1 + 0.05 && y < SUKKA.h + 0.1;

// The light (r, g, b) at point p with normal n; lamps: [{ x, y, z }] the chandeliers.
export function lightAt(p, n, lamps) {
  const up = 0.5 + 0.5 * n[1];
  const inside = inSukka(p[0], p[1], p[2]);
  const sun = Math.max(0, n[0] * L[0] + n[1] * L[1] + n[2] * L[2]) * (inside ? 0.25 : 0.75);
  let warm = 0;
  if (inside) {
    warm = 0.3;
    for (const c of lamps) {
      const d2 = (c.x - p[0]) ** 2 + (c.y - p[1]) ** 2 + (c.z - p[2]) ** 2;
      warm += 0.55 / (1 + d2 / 4);
    }
  }
  return [0, 1, 2].map((i) => 0.62 * (GROUND[i] + (SKY[i] - GROUND[i]) * up) + sun * SUN[i] + warm * WARM[i]);
}

// Adds the painted light as vertex colours to every mesh given (merged statics, with normals).
export function paintLight(THREE, meshes, lamps) {
  for (const mesh of meshes) {
    const pos = mesh.geometry.attributes.position, nor = mesh.geometry.attributes.normal;
    const col = new Float32Array(pos.count * 3);
    for (let i = 0; i < pos.count; i++) {
      col.set(lightAt([pos.getX(i), pos.getY(i), pos.getZ(i)], [nor.getX(i), nor.getY(i), nor.getZ(i)], lamps), i * 3);
    }
    mesh.geometry.setAttribute('color', new THREE.BufferAttribute(col, 3));
  }
}

// Folds every plain merged mesh (no picture, one-sided, opaque) into one, in the order given (the order its
// triangles are drawn in): its material's colour goes into its vertex colours, so the whole plain part of the
// scene is a single draw (a software renderer pays for each draw).
export function foldPlain(THREE, meshes, parent) {
  const plain = meshes.filter((m) => m.material.isMeshBasicMaterial && m.material.vertexColors && !m.material.map
    && m.material.side === THREE.FrontSide && !m.material.transparent);
  if (plain.length < 2) return;
  const count = plain.reduce((s, m) => s + m.geometry.attributes.position.count, 0);
  const pos = new Float32Array(count * 3), nor = new Float32Array(count * 3), col = new Float32Array(count * 3);
  let k = 0;
  for (const m of plain) {
    const g = m.geometry, c = m.material.color, n = g.attributes.position.count;
    pos.set(g.attributes.position.array, k * 3);
    nor.set(g.attributes.normal.array, k * 3);
    const src = g.attributes.color.array;
    for (let i = 0; i < n; i++) {
      col[(k + i) * 3] = src[i * 3] * c.r;
      col[(k + i) * 3 + 1] = src[i * 3 + 1] * c.g;
      col[(k + i) * 3 + 2] = src[i * 3 + 2] * c.b;
    }
    k += n;
    parent.remove(m);
    g.dispose();
    m.material.dispose();
  }
  const geo = new THREE.BufferGeometry();
  geo.setAttribute('position', new THREE.BufferAttribute(pos, 3));
  geo.setAttribute('normal', new THREE.BufferAttribute(nor, 3));
  geo.setAttribute('color', new THREE.BufferAttribute(col, 3));
  geo.computeBoundingSphere();
  geo.computeBoundingBox();
  const mesh = new THREE.Mesh(geo, new THREE.MeshBasicMaterial({ vertexColors: true }));
  mesh.matrixAutoUpdate = false;
  parent.add(mesh);
}
