// Still surfaces shaded once instead of in every pixel, for software renderers. There a place is lit by a sky
// light and a sun only (no lamps, no shadow maps), so a surface that never moves gets the same diffuse light
// in every frame: bakeLight works it out at the vertices once, and a pixel's work is one picture read times
// a colour. It does the sums on the pictures' stored (sRGB) values and writes the result without converting
// it again, as every unlit surface there does (stored3d.js): on a power curve a product comes through the
// conversion unchanged, so the look stays while the conversions, much of a simple pixel's price there, go.
import { toStored, drawStored } from './stored3d.js';

// The diffuse light (linear, per unit of surface colour) the scene's visible sky, sun and ambient lights
// give a surface facing n: irr(n, out) fills out with [r, g, b].
function irradiance(THREE, scene) {
  const sky = [], suns = [], ambient = new THREE.Color(0, 0, 0);
  scene.updateMatrixWorld();
  scene.traverseVisible((o) => {
    if (o.isAmbientLight) ambient.add(o.color.clone().multiplyScalar(o.intensity));
    else if (o.isHemisphereLight) {
      sky.push({ up: new THREE.Vector3().setFromMatrixPosition(o.matrixWorld).normalize(),
        top: o.color.clone().multiplyScalar(o.intensity), bottom: o.groundColor.clone().multiplyScalar(o.intensity) });
    } else if (o.isDirectionalLight) {
      const from = new THREE.Vector3().setFromMatrixPosition(o.matrixWorld);
      o.target.updateMatrixWorld();
      suns.push({ dir: from.sub(new THREE.Vector3().setFromMatrixPosition(o.target.matrixWorld)).normalize(),
        colour: o.color.clone().multiplyScalar(o.intensity) });
    }
  });
  const c = new THREE.Color();
  return (n, out) => {
    c.copy(ambient);
    for (const h of sky) {
      const k = 0.5 * n.dot(h.up) + 0.5;
      c.r += h.bottom.r + (h.top.r - h.bottom.r) * k;
      c.g += h.bottom.g + (h.top.g - h.bottom.g) * k;
      c.b += h.bottom.b + (h.top.b - h.bottom.b) * k;
    }
    for (const s of suns) {
      const k = Math.max(0, n.dot(s.dir));
      c.r += s.colour.r * k; c.g += s.colour.g * k; c.b += s.colour.b * k;
    }
    out[0] = c.r; out[1] = c.g; out[2] = c.b;
    return out;
  };
}

// The meshes in one mesh (positions in the first one's parent's frame; colours and picture coordinates
// kept, normals dropped: an unlit material has no use for them), put where the first one was. The result is
// indexed, so a part that shares its corners between triangles (a finely divided floor) keeps them shared
// and each corner is worked out once.
function mergeMeshes(THREE, list) {
  const parent = list[0].parent, toParent = new THREE.Matrix4();
  parent.updateMatrixWorld();
  const inv = parent.matrixWorld.clone().invert();
  const parts = list.map((mesh) => mesh.geometry.clone().applyMatrix4(toParent.multiplyMatrices(inv, mesh.matrixWorld)));
  const names = ['position', 'color', 'uv'].filter((a) => parts.every((g) => g.attributes[a]));
  const geo = new THREE.BufferGeometry();
  for (const a of names) {
    const size = parts[0].attributes[a].itemSize;
    const arr = new Float32Array(parts.reduce((n, g) => n + g.attributes[a].count * size, 0));
    let at = 0;
    for (const g of parts) { arr.set(g.attributes[a].array, at); at += g.attributes[a].array.length; }
    geo.setAttribute(a, new THREE.BufferAttribute(arr, size));
  }
  const index = [];
  let base = 0;
  for (const g of parts) {
    const n = g.attributes.position.count;
    if (g.index) for (const i of g.index.array) index.push(base + i);
    else for (let i = 0; i < n; i++) index.push(base + i);
    base += n;
  }
  geo.setIndex(index);
  geo.computeBoundingSphere();
  geo.userData.coloursInShader = parts.every((g) => g.userData.coloursInShader);
  const mesh = new THREE.Mesh(geo, list[0].material);
  mesh.matrixAutoUpdate = false;
  parent.add(mesh);
  for (const m of list) { m.removeFromParent(); m.geometry.dispose(); }
  for (const g of parts) g.dispose();
  return mesh;
}

// On a software renderer: the meshes given (still, each with one diffuse MeshLambertMaterial, an emissive
// picture only if it is the material's own picture) get their light laid into vertex colours and an unlit
// material that draws in stored values; then those whose new materials differ in nothing but colour are
// drawn as one (each draw has a price of its own there). shade(colour, p, n), when given, may change a vertex's stored colour
// [r, g, b] in place from its world position p and normal n (painted-in shadow or glow, which a see-through
// picture would lay on in stored values too). Returns the meshes now drawn.
export function bakeLight(THREE, renderer, scene, meshes, shade) {
  if (!renderer.software) return meshes;
  const irr = irradiance(THREE, scene);
  const made = new Map();
  const p = new THREE.Vector3(), n = new THREE.Vector3(), nm = new THREE.Matrix3(), light = [0, 0, 0];
  for (const mesh of meshes) {
    const m = mesh.material, g = mesh.geometry;
    mesh.updateMatrixWorld();
    nm.getNormalMatrix(mesh.matrixWorld);
    const P = g.attributes.position, N = g.attributes.normal;
    const col = new Float32Array(P.count * 3);
    const d = m.color, e = m.emissive;
    for (let i = 0; i < P.count; i++) {
      p.fromBufferAttribute(P, i).applyMatrix4(mesh.matrixWorld);
      n.fromBufferAttribute(N, i).applyMatrix3(nm).normalize();
      irr(n, light);
      light[0] = d.r * light[0] / Math.PI + e.r;
      light[1] = d.g * light[1] / Math.PI + e.g;
      light[2] = d.b * light[2] / Math.PI + e.b;
      for (let ch = 0; ch < 3; ch++) light[ch] = toStored(light[ch]);
      if (shade) shade(light, p, n);
      col.set(light, i * 3);
    }
    g.setAttribute('color', new THREE.BufferAttribute(col, 3));
    g.userData.coloursInShader = true; // stored values already
    if (!made.has(m)) {
      const b = new THREE.MeshBasicMaterial({
        map: m.map, vertexColors: true, transparent: m.transparent, opacity: m.opacity, alphaTest: m.alphaTest,
        side: m.side, depthWrite: m.depthWrite, toneMapped: false,
      });
      drawStored(THREE, b);
      made.set(m, b);
    }
    mesh.material = made.get(m);
  }
  const alike = new Map();
  for (const mesh of meshes) {
    const m = mesh.material;
    const key = [m.map ? m.map.uuid : '', m.transparent, m.opacity, m.alphaTest, m.side, m.depthWrite].join('|');
    if (!alike.has(key)) alike.set(key, []);
    alike.get(key).push(mesh);
  }
  return [...alike.values()].map((list) => (list.length > 1 ? mergeMeshes(THREE, list) : list[0]));
}
