// The family in their seats, each a folded flat cut-out of the person's standing picture so they read from
// every side: head to hips leaning back against the seat, hips to knees lying forward over the cushion with
// the knees a little raised, knees to feet hanging down. The upper band turns a little toward a camera in
// front of the person and breathes. A lap child sits on its parent's knees. A person whose picture is
// missing stays unseen.
import { SEAT_H } from './layout.js';
import { paintedMaterial } from './paint.js';

const HIPS = 0.54, KNEES = 0.76, LEAN = 0.08, KNEE_UP = 0.12, BEHIND = 0.13;
const heightOf = (id) => (globalThis.GH_REAL_H && GH_REAL_H[id]) || (globalThis.GH_CHAR_H3 && GH_CHAR_H3[id]) || 1.62;

// A quad from corner points (bottom-left, bottom-right, top-right, top-left) with picture rows v0 (bottom)
// to v1 (top), into arrays.
function quad(pos, uv, [a, b, c, d], v0, v1) {
  for (const [p, u, v] of [[a, 0, v0], [b, 1, v0], [c, 1, v1], [a, 0, v0], [c, 1, v1], [d, 0, v1]]) { pos.push(...p); uv.push(u, v); }
}

function geometry(THREE, pos, uv) {
  const g = new THREE.BufferGeometry();
  g.setAttribute('position', new THREE.Float32BufferAttribute(pos, 3));
  g.setAttribute('uv', new THREE.Float32BufferAttribute(uv, 2));
  g.computeVertexNormals();
  return g;
}

// One seated person at hips (x, y, z) in the group's space: the upper band (its own mesh, turned at the
// hips) and the lower bands folded at the knees. Sizes follow height h and the picture's aspect.
function shapeBands(THREE, h, aspect) {
  const w = h * aspect, hw = w / 2;
  const up = [], upUv = [];
  quad(up, upUv, [[-hw, 0, 0], [hw, 0, 0], [hw, HIPS * h, 0], [-hw, HIPS * h, 0]], 1 - HIPS, 1);
  const thigh = (KNEES - HIPS) * h, shin = (1 - KNEES) * h;
  const kz = Math.cos(KNEE_UP) * thigh, ky = Math.sin(KNEE_UP) * thigh;
  const low = [], lowUv = [];
  quad(low, lowUv, [[-hw, ky, kz], [hw, ky, kz], [hw, 0, 0], [-hw, 0, 0]], 1 - KNEES, 1 - HIPS);
  quad(low, lowUv, [[-hw, ky - shin, kz + 0.02], [hw, ky - shin, kz + 0.02], [hw, ky, kz], [-hw, ky, kz]], 0, 1 - KNEES);
  return { upper: geometry(THREE, up, upUv), lower: geometry(THREE, low, lowUv), knee: { y: ky, z: kz } };
}

// people: [{ id, x, z }] seat places; lap: { id, parentId } or null. Returns { list, update(t, cam) }.
export function buildFamily(THREE, scene, tex, people, lap) {
  const faces = globalThis.GH_FACES_VERSION || 1;
  const list = [];
  const add = (id, x, y, z, scale) => {
    const group = new THREE.Group();
    group.position.set(x, y, z);
    group.visible = false;
    scene.add(group);
    const person = { id, group, upper: null, yaw: 0, phase: (list.length * 1.7) % 6.28, knee: null, h: heightOf(id) * scale };
    list.push(person);
    const mat = paintedMaterial(THREE, 0xffffff, null, { alphaTest: 0.5, side: THREE.DoubleSide });
    person.material = mat;
    person.ready = new Promise((done) => {
      const t = tex.person(`assets/chars/${id}/idle.webp?v=${faces}`, (loaded) => {
        const img = loaded.image;
        const bands = shapeBands(THREE, person.h, img.width / img.height);
        person.upper = new THREE.Mesh(bands.upper, mat);
        person.upper.rotation.order = 'YXZ';
        person.upper.rotation.x = -LEAN;
        person.upper.renderOrder = 2;
        const lower = new THREE.Mesh(bands.lower, mat);
        lower.renderOrder = 2;
        group.add(person.upper, lower);
        person.knee = bands.knee;
        group.visible = true;
        done(person);
      });
      mat.map = t;
    });
    return person;
  };
  for (const p of people) add(p.id, p.x, SEAT_H, p.z - BEHIND, 1);
  if (lap) {
    const parent = list.find((p) => p.id === lap.parentId);
    if (parent) {
      const child = add(lap.id, parent.group.position.x + 0.04, SEAT_H, parent.group.position.z, 0.95);
      parent.ready.then(() => {
        child.group.position.y = SEAT_H + parent.knee.y + 0.02;
        child.group.position.z = parent.group.position.z + parent.knee.z * 0.45;
      });
    }
  }
  return {
    list,
    // Turns each upper band toward a camera more than 0.3 m in front of the person, and breathes.
    update(t, cam) {
      for (const p of list) {
        if (!p.upper) continue;
        const g = p.group.position;
        let want = 0;
        if (cam.position.z > g.z + 0.3) want = Math.max(-0.5, Math.min(0.5, Math.atan2(cam.position.x - g.x, cam.position.z - g.z)));
        p.yaw += (want - p.yaw) * 0.08;
        p.upper.rotation.y = p.yaw;
        p.upper.scale.y = 1 + 0.004 * Math.sin(t * 1.6 + p.phase);
      }
    },
  };
}
