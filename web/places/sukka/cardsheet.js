// The seated family's cards in one draw (the places' shared card sheet, cardsheet3d.js), each card cut down
// to its figure and its corners worked out each frame from where its person sits and sways; and the cards'
// material: the picture warm-tinted in front, a dark silhouette from behind.
import { makeCardSheet as sharedSheet, cutCard } from '../cardsheet3d.js';
import { storedPicture, withoutOutputStep } from '../stored3d.js';

// The material of a family card (map may come later). stored: it works in stored values (stored3d.js).
export function cardMaterial(THREE, map, stored) {
  const mat = new THREE.MeshBasicMaterial({ map, alphaTest: 0.5, side: THREE.DoubleSide });
  const [front, back] = [[0.953, 0.925, 0.886], [0.227, 0.204, 0.180]].map((c) => new THREE.Color(...c));
  if (stored) {
    if (map) storedPicture(THREE, map);
    [front, back].forEach((c) => c.convertLinearToSRGB());
    mat.userData.coloursInShader = true;
  }
  const vec = (c) => `vec3(${c.r.toFixed(3)}, ${c.g.toFixed(3)}, ${c.b.toFixed(3)})`;
  mat.onBeforeCompile = (sh) => {
    sh.fragmentShader = sh.fragmentShader.replace('#include <color_fragment>',
      `#include <color_fragment>\n  diffuseColor.rgb *= gl_FrontFacing ? ${vec(front)} : ${vec(back)};`);
    if (stored) sh.fragmentShader = withoutOutputStep(sh.fragmentShader);
  };
  mat.customProgramCacheKey = () => `sukka-card${stored ? '-stored' : ''}`;
  return mat;
}

// cards: [{ anchor, file }]: anchor an Object3D standing for the card (a unit square with its bottom middle
// at its origin, the picture once across it; a negative x scale mirrors it), file its picture in tex's
// folder. Returns { mesh, update() }: update() after the anchors' world matrices are up to date. The mesh
// stays hidden until the pictures are in; a card whose picture is missing is left out.
export function makeCardSheet(THREE, tex, cards, stored) {
  const sheet = sharedSheet(THREE, cards.map((c) => ({
    picture: tex.picture(c.file),
    parts: ({ boxes }) => [{ anchor: c.anchor, ...cutCard(boxes) }],
  })), {
    material: cardMaterial(THREE, null, stored),
    texture(t) {
      if (!stored) return t;
      // a software renderer: read as stored, from the full-size picture only
      t.generateMipmaps = false;
      t.minFilter = THREE.LinearFilter;
      return storedPicture(THREE, t);
    },
  });
  sheet.mesh.renderOrder = -2; // before the table, chairs and walls behind, whose hidden pixels are then skipped
  sheet.mesh.userData.person = true;
  return sheet;
}
