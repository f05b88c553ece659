// Many copies of one small shape baked into a single plain mesh: a software renderer draws the copies of an
// instanced mesh one by one, at a price per copy, so the railing's bars and the chains' links are placed
// once into one geometry instead.

// geo: the shape (its picture coordinates, if it has them, go with every copy); places: [{ position,
// quaternion, scale }]; colours: a colour per copy (or none, then the material's own). Returns the mesh; the
// shape itself is disposed.
export function bakedMesh(THREE, geo, mat, places, colours) {
  const src = geo.index ? geo.toNonIndexed() : geo;
  const shape = src.attributes.position, n = shape.count, shapeUv = src.attributes.uv;
  const pos = new Float32Array(places.length * n * 3);
  const uv = shapeUv ? new Float32Array(places.length * n * 2) : null;
  const col = colours ? new Float32Array(places.length * n * 3) : null;
  const m4 = new THREE.Matrix4(), v = new THREE.Vector3(), c = new THREE.Color();
  places.forEach(({ position, quaternion, scale }, k) => {
    m4.compose(position, quaternion, scale);
    if (col) c.set(colours[k]);
    for (let i = 0; i < n; i++) {
      v.fromBufferAttribute(shape, i).applyMatrix4(m4).toArray(pos, (k * n + i) * 3);
      if (col) c.toArray(col, (k * n + i) * 3);
    }
    if (uv) uv.set(shapeUv.array, k * n * 2);
  });
  if (src !== geo) src.dispose();
  geo.dispose();
  const out = new THREE.BufferGeometry();
  out.setAttribute('position', new THREE.BufferAttribute(pos, 3));
  if (uv) out.setAttribute('uv', new THREE.BufferAttribute(uv, 2));
  if (col) {
    out.setAttribute('color', new THREE.BufferAttribute(col, 3));
    mat.vertexColors = true;
  }
  out.computeBoundingSphere();
  const mesh = new THREE.Mesh(out, mat);
  mesh.matrixAutoUpdate = false;
  return mesh;
}

// A thin upright bar's stand-in: two unit squares crossed along the vertical (positions only), a third of a
// box's triangles; drawn from both sides.
export function crossedQuads(THREE) {
  const flat = [new THREE.PlaneGeometry(1, 1), new THREE.PlaneGeometry(1, 1).rotateY(Math.PI / 2)].map((g) => { const f = g.toNonIndexed(); g.dispose(); return f; });
  const out = new THREE.BufferGeometry();
  out.setAttribute('position', new THREE.Float32BufferAttribute(flat.flatMap((g) => [...g.attributes.position.array]), 3));
  flat.forEach((g) => g.dispose());
  return out;
}
