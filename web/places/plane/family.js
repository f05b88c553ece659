// The family in their seats, each a folded flat cut-out of the person's standing picture so they read from
// every side: head to hips leaning back against the seat, hips to knees lying forward over the cushion with
// the knees a little raised, knees to feet hanging down. The upper band turns a little toward a camera in
// front of the person and breathes. A lap child sits on its parent's knees. A person whose picture is
// missing stays unseen.
import { SEAT_H } from './layout.js';
import { paintedMaterial } from './paint.js';
import { figureBands } from '../sukka/cardfit.js';

const HIPS = 0.54, KNEES = 0.76, LEAN = 0.08, KNEE_UP = 0.12, BEHIND = 0.13;
const heightOf = (id) => (globalThis.GH_REAL_H && GH_REAL_H[id]) || (globalThis.GH_CHAR_H3 && GH_CHAR_H3[id]) || 1.62;

// A quad from corner points (bottom-left, bottom-right, top-right, top-left) with picture rows v0 (bottom)
// to v1 (top), into arrays, cut to the figure's bands (picture [u0, u1, vb, vt] boxes) so the empty
// picture round a person is not drawn: a software renderer shades every pixel of a cut-out before it
// throws the empty ones away.
function quad(pos, uv, [a, b, c, d], v0, v1, boxes = [[0, 1, 0, 1]]) {
  const at = (u, k) => a.map((_, i) => a[i] + (b[i] - a[i]) * u + (d[i] - a[i]) * k);
  for (const [u0, u1, vb, vt] of boxes) {
    const lo = Math.max(v0, vb), hi = Math.min(v1, vt);
    if (hi <= lo) continue;
    const k0 = (lo - v0) / (v1 - v0), k1 = (hi - v0) / (v1 - v0);
    const p = [[at(u0, k0), u0, lo], [at(u1, k0), u1, lo], [at(u1, k1), u1, hi], [at(u0, k1), u0, hi]];
    for (const i of [0, 1, 2, 0, 2, 3]) { pos.push(...p[i][0]); uv.push(p[i][1], p[i][2]); }
  }
}

// The picture's figure as [u0, u1, vb, vt] boxes (v up), from its drawn pixels band by band.
function figureBoxes(img) {
  const scale = Math.min(1, 512 / img.height);
  const w = Math.max(1, Math.round(img.width * scale)), h = Math.max(1, Math.round(img.height * scale));
  const c = document.createElement('canvas');
  c.width = w; c.height = h;
  const g = c.getContext('2d', { willReadFrequently: true });
  g.drawImage(img, 0, 0, w, h);
  return figureBands(g.getImageData(0, 0, w, h).data, w, h, 24).map(([x0, x1, y0, y1]) => [x0 / w, x1 / w, 1 - y1 / h, 1 - y0 / h]);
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
function shapeBands(THREE, h, aspect, boxes) {
  const w = h * aspect, hw = w / 2;
  const up = [], upUv = [];
  quad(up, upUv, [[-hw, 0, 0], [hw, 0, 0], [hw, HIPS * h, 0], [-hw, HIPS * h, 0]], 1 - HIPS, 1, boxes);
  const thigh = (KNEES - HIPS) * h, shin = (1 - KNEES) * h;
  const kz = Math.cos(KNEE_UP) * thigh, ky = Math.sin(KNEE_UP) * thigh;
  const low = [], lowUv = [];
  quad(low, lowUv, [[-hw, ky, kz], [hw, ky, kz], [hw, 0, 0], [-hw, 0, 0]], 1 - KNEES, 1 - HIPS, boxes);
  quad(low, lowUv, [[-hw, ky - shin, kz + 0.02], [hw, ky - shin, kz + 0.02], [hw, ky, kz], [-hw, ky, kz]], 0, 1 - KNEES, boxes);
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
        const bands = shapeBands(THREE, person.h, img.width / img.height, figureBoxes(img));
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
