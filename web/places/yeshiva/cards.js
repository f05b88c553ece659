// The boys' cut-outs drawn as one mesh (the places' shared card sheet, cardsheet3d.js): every card stands on
// its spot, turned about the vertical, and its height and lean are set each frame (breathing, swaying); it is
// tinted through its vertex colours. One draw instead of one per boy; a software renderer pays a price for
// every draw.
import { makeCardSheet, cutCard } from '../cardsheet3d.js';
import { storedPicture, drawStored } from '../stored3d.js';

// The cards: add(card) for each ({ img, x, y, z, a, mirror, tint, w } standing on (x, y, z), turned by a
// about the vertical, w wide), then build(scene); pose(i, h, roll) sets card i's height and its lean about
// its own axis, commit() hands the frame's poses over. The mesh stays hidden until its pictures are in;
// after dispose() (the room closed) pictures arriving late are left alone.
export function makeCards(THREE, renderer, tex) {
  const cards = [];
  let sheet = null;

  function build(scene) {
    const soft = !!renderer.software;
    const mat = new THREE.MeshBasicMaterial({ vertexColors: true, alphaTest: 0.5, side: THREE.DoubleSide, toneMapped: false });
    if (soft) drawStored(THREE, mat);
    const pictures = new Map();
    const picture = (name) => {
      if (!pictures.has(name)) {
        pictures.set(name, tex.picture(`${name}.webp`).catch((e) => {
          console.warn(`classroom: no picture ${name}`, e);
          return null;
        }));
      }
      return pictures.get(name);
    };
    sheet = makeCardSheet(THREE, cards.map((card) => {
      const tint = new THREE.Color(card.tint);
      if (soft) tint.convertLinearToSRGB();
      return { picture: picture(card.img), colour: [tint.r, tint.g, tint.b], parts: ({ boxes }) => [{ anchor: card.anchor, ...cutCard(boxes) }] };
    }), {
      material: mat,
      texture(map) {
        tex.adopt(map);
        if (soft) storedPicture(THREE, map);
        sheet.mesh.customDepthMaterial = new THREE.MeshDepthMaterial({ map, alphaTest: 0.5, depthPacking: THREE.RGBADepthPacking, side: THREE.DoubleSide });
        return map;
      },
    });
    sheet.mesh.castShadow = true;
    scene.add(sheet.mesh);
    cards.forEach((card, k) => pose(k, card.h, 0));
    return sheet.ready;
  }

  // Card k: its foot on its spot, h high, leaning by roll in its own plane, then turned by a.
  function pose(k, h, roll) {
    const { anchor, w, mirror } = cards[k];
    anchor.scale.set(mirror ? -w : w, h, 1);
    anchor.rotation.z = roll;
    anchor.updateMatrixWorld();
  }

  return {
    add(card) {
      const anchor = new THREE.Object3D();
      anchor.position.set(card.x, card.y, card.z);
      anchor.rotation.set(0, card.a, 0, 'YXZ');
      cards.push({ ...card, anchor });
      return cards.length - 1;
    },
    build, pose,
    commit: () => sheet.update(),
    dispose: () => sheet && sheet.dispose(),
  };
}
