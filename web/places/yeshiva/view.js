// The street beyond the windows: a picture on an upright plane a few metres outside the window wall, drawn
// only where the eye sees it through the window openings. Each frame every opening is cast from the eye onto
// the plane (the plane and the openings are parallel, so each cast is an upright rectangle), cut to the
// picture's edges, and the picture is laid on those rectangles alone, so no pixel behind the wall is drawn.
import { ROOM, WIN } from './layout.js';

// The picture's plane: x, its centre (y, z) and its size.
export const VIEW = { x: ROOM.x0 - 4.2, y: 3.1, z: 0, w: 16, h: 10.6 };

// The part of the plane seen from eye through every opening: for each window { z0, z1, y0, y1 } (empty
// when z1 <= z0 or y1 <= y0). An opening runs through the wall from its inner face to its outer one; what
// is seen is where both faces' casts overlap.
export function viewRects(eye) {
  const lo = { z: VIEW.z - VIEW.w / 2, y: VIEW.y - VIEW.h / 2 }, hi = { z: VIEW.z + VIEW.w / 2, y: VIEW.y + VIEW.h / 2 };
  return WIN.zs.map((zc) => {
    const r = { z0: lo.z, z1: hi.z, y0: lo.y, y1: hi.y };
    for (const x of [ROOM.x0, ROOM.x0 - WIN.depth]) {
      const s = (VIEW.x - eye.x) / (x - eye.x);
      const at = (a, e) => e + s * (a - e);
      r.z0 = Math.max(r.z0, at(zc - WIN.w / 2, eye.z));
      r.z1 = Math.min(r.z1, at(zc + WIN.w / 2, eye.z));
      r.y0 = Math.max(r.y0, at(WIN.y0, eye.y));
      r.y1 = Math.min(r.y1, at(WIN.y1, eye.y));
    }
    return r;
  });
}

// The view's mesh with material mat (facing into the room); update(eye) fits it to the eye's position.
export function makeWindowView(THREE, mat) {
  const n = WIN.zs.length;
  const pos = new Float32Array(n * 4 * 3), uv = new Float32Array(n * 4 * 2), index = [];
  for (let k = 0; k < n; k++) index.push(4 * k, 4 * k + 2, 4 * k + 1, 4 * k + 2, 4 * k + 3, 4 * k + 1);
  const geo = new THREE.BufferGeometry();
  geo.setAttribute('position', new THREE.BufferAttribute(pos, 3));
  geo.setAttribute('uv', new THREE.BufferAttribute(uv, 2));
  geo.setIndex(index);
  const mesh = new THREE.Mesh(geo, mat);
  mesh.frustumCulled = false;
  mesh.matrixAutoUpdate = false;
  const last = new THREE.Vector3(Infinity, 0, 0);
  return {
    mesh,
    // (nothing is handed to the renderer again while the eye stands still)
    update(eye) {
      if (last.equals(eye)) return;
      last.copy(eye);
      viewRects(eye).forEach((r, k) => {
        if (r.z1 <= r.z0 || r.y1 <= r.y0) r.z1 = r.z0 = r.y1 = r.y0 = 0;
        // corners: top (far z), top (near z), bottom (far z), bottom (near z), as the plane's own picture runs
        [[r.z1, r.y1], [r.z0, r.y1], [r.z1, r.y0], [r.z0, r.y0]].forEach(([z, y], i) => {
          pos.set([VIEW.x, y, z], (4 * k + i) * 3);
          uv.set([(VIEW.z + VIEW.w / 2 - z) / VIEW.w, (y - VIEW.y + VIEW.h / 2) / VIEW.h], (4 * k + i) * 2);
        });
      });
      geo.attributes.position.needsUpdate = true;
      geo.attributes.uv.needsUpdate = true;
    },
  };
}
