// The seated family's cards in one draw: their pictures packed into one sheet once all have come, each card
// cut down to its figure (cardfit.js) and its corners worked out each frame from where its person sits and
// sways. A software renderer pays for every draw and every picture switched between draws. Also the cards'
// material: the picture warm-tinted in front, a dark silhouette from behind.
import { packAtlas } from '../yeshiva/cards.js';
import { figureBands } from './cardfit.js';
import { storedColours, withoutOutputStep } from './stored.js';

const SHEET_W = 2048;

// The material of a family card (map may come later). stored: it works in stored values (stored.js).
export function cardMaterial(THREE, map, stored) {
  const mat = new THREE.MeshBasicMaterial({ map, alphaTest: 0.5, side: THREE.DoubleSide });
  const [front, back] = [[0.953, 0.925, 0.886], [0.227, 0.204, 0.180]].map((c) => new THREE.Color(...c));
  if (stored) {
    if (map) storedColours(THREE, map);
    [front, back].forEach((c) => c.convertLinearToSRGB());
    mat.userData.stored = true;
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
  const mat = cardMaterial(THREE, null, stored);
  const mesh = new THREE.Mesh(new THREE.BufferGeometry(), mat);
  mesh.visible = false;
  mesh.frustumCulled = false;
  mesh.matrixAutoUpdate = false;
  mesh.renderOrder = -2; // before the table, chairs and walls behind, whose hidden pixels are then skipped
  mesh.userData.person = true;
  const corners = []; // per card: its corners in the anchor's space, and where they start in the mesh
  const v = new THREE.Vector3();

  Promise.all(cards.map((c) => tex.picture(c.file).catch((e) => {
    console.warn(`sukka: no picture ${c.file}`, e);
    return null;
  }))).then((images) => {
    const shown = images.map((im, i) => (im ? i : -1)).filter((i) => i >= 0);
    const { at, height } = packAtlas(shown.map((i) => ({ w: images[i].width, h: images[i].height })), SHEET_W);
    const canvas = document.createElement('canvas');
    canvas.width = SHEET_W;
    canvas.height = height;
    const g = canvas.getContext('2d', { willReadFrequently: true });
    const pos = [], uv = [], index = [];
    shown.forEach((i, s) => {
      const im = images[i], { x: ax, y: ay } = at[s], w = im.width, h = im.height;
      g.drawImage(im, ax, ay);
      const first = pos.length / 3, mirrored = cards[i].anchor.scale.x < 0;
      for (const [x0, x1, y0, y1] of figureBands(g.getImageData(ax, ay, w, h).data, w, h)) {
        const k = pos.length / 3;
        for (const [x, y] of [[x0, y1], [x1, y1], [x1, y0], [x0, y0]]) {
          pos.push(x / w - 0.5, 1 - y / h, 0);
          uv.push((ax + x) / SHEET_W, 1 - (ay + y) / height);
        }
        // a mirrored card keeps its picture on its front face
        index.push(...(mirrored ? [k, k + 2, k + 1, k, k + 3, k + 2] : [k, k + 1, k + 2, k, k + 2, k + 3]));
      }
      corners.push({ anchor: cards[i].anchor, local: pos.slice(first * 3), start: first });
    });
    const geo = new THREE.BufferGeometry();
    geo.setAttribute('position', new THREE.Float32BufferAttribute(pos, 3));
    geo.setAttribute('uv', new THREE.Float32BufferAttribute(uv, 2));
    geo.setIndex(index);
    mesh.geometry.dispose();
    mesh.geometry = geo;
    mat.map = new THREE.CanvasTexture(canvas);
    mat.map.colorSpace = THREE.SRGBColorSpace;
    if (stored) { // a software renderer: read as stored, from the full-size picture only
      storedColours(THREE, mat.map);
      mat.map.generateMipmaps = false;
      mat.map.minFilter = THREE.LinearFilter;
    }
    mat.needsUpdate = true;
    update();
    mesh.visible = true;
  });

  function update() {
    if (!corners.length) return;
    const out = mesh.geometry.attributes.position;
    for (const { anchor, local, start } of corners) {
      for (let j = 0; j < local.length; j += 3) {
        v.set(local[j], local[j + 1], local[j + 2]).applyMatrix4(anchor.matrixWorld).toArray(out.array, (start + j / 3) * 3);
      }
    }
    out.needsUpdate = true;
  }
  return { mesh, update };
}
