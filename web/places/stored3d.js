// Unlit surfaces drawn in stored colours on a software renderer, for every place. There the two costliest
// steps of a simple pixel are turning each picture's sample into linear light and turning the result back
// for the screen; a material that works in the values its pictures and colours are stored in (sRGB) skips
// both. Light and colour multiply the same in either (the curve between them is close to a power), so the
// look stays. Markers (userData.coloursInShader) on pictures, materials and geometries say what is done:
// a picture read as stored (a lit material sharing it must decode it in its shader, room3d.js), a material
// drawing in stored values, vertex colours given as stored.

// A linear light value as a stored (sRGB) one; above 1 the curve goes on, the screen clips the result.
export const toStored = (c) => (c <= 0.0031308 ? c * 12.92 : 1.055 * Math.pow(c, 1 / 2.4) - 0.055);

// A linear colour (a THREE.Color or anything it takes) as a stored one.
export const storedColour = (THREE, c) => new THREE.Color(c).convertLinearToSRGB();

// A fragment shader without its output step (its colour is already as stored).
export const withoutOutputStep = (fragmentShader) => fragmentShader.replace('#include <colorspace_fragment>', '');

// Picture t read as stored (not turned to linear light when sampled); returns t.
export function storedPicture(THREE, t) {
  if (t.colorSpace !== THREE.NoColorSpace) {
    t.colorSpace = THREE.NoColorSpace;
    if (t.image) t.needsUpdate = true;
  }
  t.userData.coloursInShader = true;
  return t;
}

// Makes unlit material m draw in stored values (its colours, vertex colours included, given as stored): its
// picture read as stored and its result written unconverted.
export function drawStored(THREE, m) {
  if (m.map) storedPicture(THREE, m.map);
  m.onBeforeCompile = (shader) => { shader.fragmentShader = withoutOutputStep(shader.fragmentShader); };
  m.customProgramCacheKey = () => 'storedColours';
  m.userData.coloursInShader = true;
  m.needsUpdate = true;
}

// On a software renderer, every unlit material under root (a MeshBasicMaterial without a shader patch of its
// own) draws in stored values, its colour turned to a stored one, and the vertex colours of the meshes
// that draw with vertex colours turned to stored ones. Call it again after adding to the scene; what is done
// already (material by material, geometry by geometry) is skipped.
export function storedColours(THREE, renderer, root) {
  if (!renderer.software) return;
  const c = new THREE.Color();
  root.traverse((o) => {
    for (const m of [].concat(o.material || [])) {
      if (!m.isMeshBasicMaterial) continue;
      const own = Object.hasOwn(m, 'onBeforeCompile') && !m.userData.coloursInShader;
      const col = m.vertexColors && o.geometry && o.geometry.attributes.color;
      if (col && !own && !o.geometry.userData.coloursInShader) {
        for (let i = 0; i < col.count; i++) {
          c.setRGB(col.getX(i), col.getY(i), col.getZ(i)).convertLinearToSRGB();
          col.setXYZ(i, c.r, c.g, c.b);
        }
        col.needsUpdate = true;
        o.geometry.userData.coloursInShader = true;
      }
      if (own || m.userData.coloursInShader) continue;
      m.color.convertLinearToSRGB();
      drawStored(THREE, m);
    }
  });
}
