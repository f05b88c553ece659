// The family in their seats, each a folded flat cut-out of the person's standing picture so they read from
// every side: head to hips leaning back against the seat, hips to knees lying forward over the cushion with
// the knees a little raised, knees to feet hanging down. The upper band turns a little toward a camera in
// front of the person and breathes. A lap child sits on its parent's knees. A person whose picture is
// missing stays unseen. The whole family is one draw.
import { SEAT_H } from './layout.js';
import { paintedMaterial } from './paint.js';
import { makeCardSheet } from '../cardsheet3d.js';

const HIPS = 0.54, KNEES = 0.76, LEAN = 0.08, KNEE_UP = 0.12, BEHIND = 0.13;
const heightOf = (id) => (globalThis.GH_REAL_H && GH_REAL_H[id]) || (globalThis.GH_CHAR_H3 && GH_CHAR_H3[id]) || 1.62;

// A quad from corner points (bottom-left, bottom-right, top-right, top-left) with picture rows v0 (bottom)
// to v1 (top), into arrays, cut to the figure's bands (picture [u0, u1, vb, vt] boxes) so the empty
// picture round a person is not drawn: a software renderer shades every pixel of a cut-out before it
// throws the empty ones away.
function quad(part, [a, b, c, d], v0, v1, boxes) {
  const at = (u, k) => a.map((_, i) => a[i] + (b[i] - a[i]) * u + (d[i] - a[i]) * k);
  for (const [u0, u1, vb, vt] of boxes) {
    const lo = Math.max(v0, vb), hi = Math.min(v1, vt);
    if (hi <= lo) continue;
    const k0 = (lo - v0) / (v1 - v0), k1 = (hi - v0) / (v1 - v0), n = part.pos.length / 3;
    for (const [p, u, v] of [[at(u0, k0), u0, lo], [at(u1, k0), u1, lo], [at(u1, k1), u1, hi], [at(u0, k1), u0, hi]]) {
      part.pos.push(...p);
      part.uv.push(u, v);
    }
    part.index.push(n, n + 1, n + 2, n, n + 2, n + 3);
  }
}

// Where the knees of a person h tall sit, from the hips (y up, z forward).
function kneeOf(h) {
  const thigh = (KNEES - HIPS) * h;
  return { y: Math.sin(KNEE_UP) * thigh, z: Math.cos(KNEE_UP) * thigh };
}

// One seated person's two parts for the family's sheet: the upper band (on the anchor `upper`, turned at the
// hips) and the lower bands folded at the knees (on the person's group). Sizes follow height h and the
// picture's aspect.
function shapeBands(h, aspect, boxes, upper, group) {
  const w = h * aspect, hw = w / 2;
  const up = { anchor: upper, pos: [], uv: [], index: [] }, low = { anchor: group, pos: [], uv: [], index: [] };
  quad(up, [[-hw, 0, 0], [hw, 0, 0], [hw, HIPS * h, 0], [-hw, HIPS * h, 0]], 1 - HIPS, 1, boxes);
  const shin = (1 - KNEES) * h, { y: ky, z: kz } = kneeOf(h);
  quad(low, [[-hw, ky, kz], [hw, ky, kz], [hw, 0, 0], [-hw, 0, 0]], 1 - KNEES, 1 - HIPS, boxes);
  quad(low, [[-hw, ky - shin, kz + 0.02], [hw, ky - shin, kz + 0.02], [hw, ky, kz], [-hw, ky, kz]], 0, 1 - KNEES, boxes);
  return [up, low];
}

// people: [{ id, x, z }] seat places; lap: { id, parentId } or null. Everyone is drawn in one draw from one
// sheet of their pictures (cardsheet3d.js), shown once all have come. Returns { list, mesh, update(t, cam) }.
export function buildFamily(THREE, scene, tex, people, lap) {
  const faces = globalThis.GH_FACES_VERSION || 1;
  const list = [];
  const add = (id, x, y, z, scale) => {
    const group = new THREE.Group();
    group.position.set(x, y, z);
    scene.add(group);
    const upper = new THREE.Object3D();
    upper.rotation.order = 'YXZ';
    upper.rotation.x = -LEAN;
    group.add(upper);
    const person = { id, group, upper, yaw: 0, phase: (list.length * 1.7) % 6.28, h: heightOf(id) * scale };
    list.push(person);
    return person;
  };
  for (const p of people) add(p.id, p.x, SEAT_H, p.z - BEHIND, 1);
  if (lap) {
    const parent = list.find((p) => p.id === lap.parentId);
    if (parent) {
      const knee = kneeOf(parent.h), at = parent.group.position;
      add(lap.id, at.x + 0.04, SEAT_H + knee.y + 0.02, at.z + knee.z * 0.45, 0.95);
    }
  }
  const sheet = makeCardSheet(THREE, list.map((p) => ({
    picture: tex.picture(`assets/chars/${p.id}/idle.webp?v=${faces}`),
    parts: ({ w, h, boxes }) => shapeBands(p.h, w / h, boxes, p.upper, p.group),
  })), {
    material: paintedMaterial(THREE, 0xffffff, null, { alphaTest: 0.5, side: THREE.DoubleSide }),
    bands: 24,
    normals: true,
    texture: (t) => tex.adopt(t),
  });
  sheet.mesh.renderOrder = 2;
  scene.add(sheet.mesh);
  return {
    list,
    mesh: sheet.mesh,
    // Turns each upper band toward a camera more than 0.3 m in front of the person, and breathes.
    update(t, cam) {
      for (const p of list) {
        const g = p.group.position;
        let want = 0;
        if (cam.position.z > g.z + 0.3) want = Math.max(-0.5, Math.min(0.5, Math.atan2(cam.position.x - g.x, cam.position.z - g.z)));
        p.yaw += (want - p.yaw) * 0.08;
        p.upper.rotation.y = p.yaw;
        p.upper.scale.y = 1 + 0.004 * Math.sin(t * 1.6 + p.phase);
        p.group.updateMatrixWorld(true);
      }
      sheet.update();
    },
    dispose: () => sheet.dispose(),
  };
}
