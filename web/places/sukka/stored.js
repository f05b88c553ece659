// The roof's own unlit materials on a software renderer work in the values their pictures and colours are
// stored in (sRGB) instead of linear light: no turning each picture's sample into linear light and no
// turning the result back for the screen, the two costliest steps of such a pixel there. Light and colour
// multiply the same in either (the curve between them is close to a power), so the look stays. The player
// card and the coin keep the renderer's own handling.

// Marks a picture to be uploaded as stored (not turned to linear light when sampled).
export function storedColours(THREE, t) {
  if (t.userData.stored) return t;
  t.colorSpace = THREE.NoColorSpace;
  t.userData.stored = true;
  if (t.image) t.needsUpdate = true;
  return t;
}

// A linear colour (r, g, b, 0…1 or above) as stored.
export const storedColour = (THREE, c) => new THREE.Color(c).convertLinearToSRGB();

// The output step of a material's fragment shader left out (its colour is already as stored).
export const withoutOutputStep = (fragmentShader) => fragmentShader.replace('#include <colorspace_fragment>', '');

// Every plain (non-shader) material under root, and the vertex colours of its meshes, turned to stored
// values once; materials already marked userData.stored (which see to it themselves) are left alone.
export function drawStored(THREE, root) {
  const c = new THREE.Color();
  root.traverse((o) => {
    const m = o.material;
    if (!m || Array.isArray(m) || m.isShaderMaterial || !m.isMeshBasicMaterial) return;
    const col = o.geometry && o.geometry.attributes.color;
    if (col && !o.geometry.userData.stored) {
      for (let i = 0; i < col.count; i++) {
        c.setRGB(col.getX(i), col.getY(i), col.getZ(i)).convertLinearToSRGB();
        col.setXYZ(i, c.r, c.g, c.b);
      }
      col.needsUpdate = true;
      o.geometry.userData.stored = true;
    }
    if (m.userData.stored) return;
    m.userData.stored = true;
    m.color.convertLinearToSRGB();
    if (m.map) storedColours(THREE, m.map);
    m.onBeforeCompile = (shader) => { shader.fragmentShader = withoutOutputStep(shader.fragmentShader); };
    m.customProgramCacheKey = () => 'stored';
    m.needsUpdate = true;
  });
}
