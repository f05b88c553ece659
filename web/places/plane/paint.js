// The cabin's painted light: plain unlit materials whose colour is shaded in the shader by where a surface
// is (darker toward the floor, a little darker under the bins) and which way it faces (tops brighter than
// sides, undersides darker), with a faint violet in the darker tones, in place of real-time lights, shadow
// maps, ambient occlusion and tone mapping.

const VERT_HEAD = 'varying float vWorldY;\nvarying float vFacing;\n';
const VERT_BODY = `
  vec4 paintWorld = vec4(transformed, 1.0);
  #ifdef USE_INSTANCING
    paintWorld = instanceMatrix * paintWorld;
  #endif
  paintWorld = modelMatrix * paintWorld;
  vWorldY = paintWorld.y;
  vec3 paintNormal = normalize(mat3(modelMatrix) * normal);
  vFacing = 0.86 + 0.14 * paintNormal.y + 0.05 * paintNormal.z;
`;
const FRAG_BODY = `
  float paintShade = mix(0.5, 1.0, smoothstep(0.0, 0.75, vWorldY))
    * (1.0 - 0.18 * smoothstep(1.95, 2.05, vWorldY) * (1.0 - smoothstep(2.35, 2.45, vWorldY)));
  diffuseColor.rgb *= paintShade * vFacing;
  float paintLum = dot(diffuseColor.rgb, vec3(0.299, 0.587, 0.114));
  diffuseColor.rgb *= mix(vec3(0.97, 0.94, 0.99), vec3(1.0, 0.995, 0.99), smoothstep(0.0, 0.7, paintLum)) * 1.03;
`;

// Adds the painted light to a MeshBasicMaterial (all such materials share one shader program).
export function painted(material) {
  material.onBeforeCompile = (sh) => {
    sh.vertexShader = VERT_HEAD + sh.vertexShader.replace('#include <begin_vertex>', `#include <begin_vertex>${VERT_BODY}`);
    sh.fragmentShader = 'varying float vWorldY;\nvarying float vFacing;\n'
      + sh.fragmentShader.replace('#include <map_fragment>', `#include <map_fragment>${FRAG_BODY}`);
  };
  material.customProgramCacheKey = () => 'cabin-painted';
  return material;
}

// The cabin draws in display colours: the renderer writes its output as it is (no conversion per pixel, which
// costs much on a software renderer), pictures are read as stored, and colours are given as they should show.
export const displayColour = (THREE, hex) => new THREE.Color().setHex(hex, THREE.LinearSRGBColorSpace);

// A painted material of colour `color` (hex number) and optional picture `map`; o: side, alphaTest, transparent.
export const paintedMaterial = (THREE, color, map = null, o = {}) =>
  painted(new THREE.MeshBasicMaterial({ color: displayColour(THREE, color), map, ...o }));

// A glowing material (lamps, light strips, screens): unshaded, full brightness.
export const glowMaterial = (THREE, color, o = {}) => new THREE.MeshBasicMaterial({ color: displayColour(THREE, color), ...o });
