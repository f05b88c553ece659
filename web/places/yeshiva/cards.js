// The boys' cut-outs drawn as one mesh: their pictures packed into one picture once all have arrived, every
// card a quad whose corners are worked out each frame (breathing, swaying), tinted through its vertex
// colours. One draw instead of one per boy; a software renderer pays a price for every draw.
import { drawStoredColours } from '../bakedlight3d.js';

const PAD = 8;          // clear pixels round every picture, so the smaller mipmap levels do not bleed
const ATLAS_W = 2048;

// Shelf packing of pictures of the given sizes [{ w, h }] into rows `width` wide, tallest first: returns
// each one's top-left corner (in the given order) and the height used.
export function packAtlas(sizes, width = ATLAS_W, pad = PAD) {
  const order = sizes.map((_, i) => i).sort((a, b) => sizes[b].h - sizes[a].h);
  const at = [];
  let x = pad, y = pad, rowH = 0;
  for (const i of order) {
    const { w, h } = sizes[i];
    if (x + w + pad > width) { x = pad; y += rowH + pad; rowH = 0; }
    at[i] = { x, y };
    x += w + pad;
    rowH = Math.max(rowH, h);
  }
  return { at, height: y + rowH + pad };
}

// The cards: add(card) for each ({ img, x, y, z, a, mirror, tint, w } standing on (x, y, z), turned by a
// about the vertical, w wide), then build(scene); pose(i, h, roll) sets card i's height and its lean about
// its own axis, commit() hands the frame's poses over. The mesh stays hidden until its pictures are in;
// after dispose() (the room closed) pictures arriving late are left alone.
export function makeCards(THREE, renderer, tex) {
  const cards = [];
  let pos = null, mesh = null, closed = false;
  const c = new THREE.Vector3();

  function build(scene) {
    const n = cards.length;
    pos = new Float32Array(n * 12);
    const uv = new Float32Array(n * 8), col = new Float32Array(n * 12), index = [];
    cards.forEach((card, k) => {
      const tint = new THREE.Color(card.tint);
      if (renderer.software) tint.convertLinearToSRGB();
      for (let i = 0; i < 4; i++) col.set([tint.r, tint.g, tint.b], (4 * k + i) * 3);
      index.push(4 * k, 4 * k + 2, 4 * k + 1, 4 * k + 2, 4 * k + 3, 4 * k + 1);
    });
    const geo = new THREE.BufferGeometry();
    geo.setAttribute('position', new THREE.BufferAttribute(pos, 3));
    geo.setAttribute('uv', new THREE.BufferAttribute(uv, 2));
    geo.setAttribute('color', new THREE.BufferAttribute(col, 3));
    geo.setIndex(index);
    const mat = new THREE.MeshBasicMaterial({ vertexColors: true, alphaTest: 0.5, side: THREE.DoubleSide, toneMapped: false });
    mesh = new THREE.Mesh(geo, mat);
    mesh.frustumCulled = false;
    mesh.matrixAutoUpdate = false;
    mesh.visible = false;
    mesh.castShadow = true;
    scene.add(mesh);
    cards.forEach((_, k) => pose(k, cards[k].h, 0));
    commit();

    const names = [...new Set(cards.map((card) => card.img))];
    return Promise.all(names.map((name) => tex.picture(`${name}.webp`).catch((e) => {
      console.warn(`classroom: no picture ${name}`, e);
      return null;
    }))).then((images) => {
      if (closed) return;
      const byName = new Map(names.map((name, i) => [name, images[i]]));
      const shown = images.filter(Boolean);
      const { at, height } = packAtlas(shown.map((im) => ({ w: im.width, h: im.height })));
      const canvas = document.createElement('canvas');
      canvas.width = ATLAS_W;
      canvas.height = height;
      const g = canvas.getContext('2d');
      const rect = new Map();
      shown.forEach((im, i) => {
        g.drawImage(im, at[i].x, at[i].y);
        rect.set(im, [at[i].x / ATLAS_W, (at[i].x + im.width) / ATLAS_W, 1 - (at[i].y + im.height) / height, 1 - at[i].y / height]);
      });
      cards.forEach((card, k) => {
        const r = rect.get(byName.get(card.img));
        if (!r) return; // its picture is missing: the quad keeps no picture, all of it cut away
        const [u0, u1, v0, v1] = card.mirror ? [r[1], r[0], r[2], r[3]] : r;
        uv.set([u0, v1, u1, v1, u0, v0, u1, v0], k * 8);
      });
      geo.attributes.uv.needsUpdate = true;
      const map = tex.adopt(new THREE.CanvasTexture(canvas));
      mat.map = map;
      drawStoredColours(THREE, renderer, mat);
      mat.needsUpdate = true;
      mesh.customDepthMaterial = new THREE.MeshDepthMaterial({ map, alphaTest: 0.5, depthPacking: THREE.RGBADepthPacking, side: THREE.DoubleSide });
      mesh.visible = true;
    });
  }

  // Card k's corners: its foot on its spot, h high, leaning by roll in its own plane, then turned by a.
  function pose(k, h, roll) {
    const { x, y, z, a, w } = cards[k];
    const ca = Math.cos(a), sa = Math.sin(a), cr = Math.cos(roll), sr = Math.sin(roll);
    [[-w / 2, h], [w / 2, h], [-w / 2, 0], [w / 2, 0]].forEach(([lx, ly], i) => {
      const px = lx * cr - ly * sr, py = lx * sr + ly * cr;
      c.set(x + px * ca, y + py, z - px * sa);
      pos.set([c.x, c.y, c.z], (4 * k + i) * 3);
    });
  }

  function commit() {
    mesh.geometry.attributes.position.needsUpdate = true;
  }

  return {
    add(card) { cards.push(card); return cards.length - 1; },
    build, pose, commit,
    dispose() { closed = true; },
  };
}
