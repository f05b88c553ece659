// Static pieces of a 3D place gathered by material and merged into one mesh each, so a room of many boxes
// and panels costs a handful of draw calls. Boxes and panels get texture coordinates in real metres
// (`tile` metres per repeat of the material's picture), so neighbouring pieces line up; `unit` pieces
// get the whole picture once.

// Texture coordinates in metres from a world position and the face's normal.
function metreUV(p, n, tile) {
  const ax = Math.abs(n.x), ay = Math.abs(n.y), az = Math.abs(n.z);
  if (ay >= ax && ay >= az) return [p.x / tile, p.z / tile];
  if (ax >= az) return [p.z / tile, p.y / tile];
  return [p.x / tile, p.y / tile];
}

export function makeBatch(THREE) {
  const groups = new Map(); // material → { parts: [], shadow: {cast, receive} }
  const m4 = new THREE.Matrix4(), q = new THREE.Quaternion(), e = new THREE.Euler(), one = new THREE.Vector3(1, 1, 1);

  function add(mat, geo, x, y, z, rx, ry, rz, o) {
    e.set(rx || 0, ry || 0, rz || 0);
    q.setFromEuler(e);
    m4.compose(new THREE.Vector3(x, y, z), q, one);
    const g = (geo.index ? geo.toNonIndexed() : geo);
    g.applyMatrix4(m4);
    if (!groups.has(mat)) groups.set(mat, { parts: [], cast: false, receive: false });
    const rec = groups.get(mat);
    rec.parts.push({ g, tile: o.tile, unit: !!o.unit });
    if (o.cast) rec.cast = true;
    if (o.receive !== false) rec.receive = true;
    if (g !== geo) geo.dispose();
  }

  return {
    // A box w × h × d centred at (x, y, z), turned by ry about the vertical. o: tile, unit, cast, receive.
    box(mat, w, h, d, x, y, z, ry = 0, o = {}) {
      add(mat, new THREE.BoxGeometry(w, h, d), x, y, z, 0, ry, 0, o);
    },
    // A flat panel w × h facing +z before turning by (rx, ry, rz).
    plane(mat, w, h, x, y, z, rx = 0, ry = 0, rz = 0, o = {}) {
      add(mat, new THREE.PlaneGeometry(w, h), x, y, z, rx, ry, rz, o);
    },
    // A geometry of one's own, already made, placed by (x, y, z) and turns.
    geometry(mat, geo, x, y, z, rx = 0, ry = 0, rz = 0, o = {}) {
      add(mat, geo, x, y, z, rx, ry, rz, o);
    },
    // Merges every material's pieces into one mesh each and adds them to parent; returns the meshes.
    build(parent) {
      const meshes = [];
      const p = new THREE.Vector3(), n = new THREE.Vector3();
      for (const [mat, rec] of groups) {
        const count = rec.parts.reduce((s, part) => s + part.g.attributes.position.count, 0);
        const pos = new Float32Array(count * 3), nor = new Float32Array(count * 3), uv = new Float32Array(count * 2);
        let k = 0;
        for (const { g, tile, unit } of rec.parts) {
          const P = g.attributes.position, N = g.attributes.normal, U = g.attributes.uv;
          for (let i = 0; i < P.count; i++, k++) {
            p.fromBufferAttribute(P, i);
            n.fromBufferAttribute(N, i);
            pos.set([p.x, p.y, p.z], k * 3);
            nor.set([n.x, n.y, n.z], k * 3);
            uv.set(unit || !tile ? [U.getX(i), U.getY(i)] : metreUV(p, n, tile), k * 2);
          }
          g.dispose();
        }
        const geo = new THREE.BufferGeometry();
        geo.setAttribute('position', new THREE.BufferAttribute(pos, 3));
        geo.setAttribute('normal', new THREE.BufferAttribute(nor, 3));
        geo.setAttribute('uv', new THREE.BufferAttribute(uv, 2));
        geo.computeBoundingSphere();
        geo.computeBoundingBox();
        const mesh = new THREE.Mesh(geo, mat);
        mesh.castShadow = rec.cast;
        mesh.receiveShadow = rec.receive;
        mesh.matrixAutoUpdate = false;
        parent.add(mesh);
        meshes.push(mesh);
      }
      groups.clear();
      return meshes;
    },
  };
}
