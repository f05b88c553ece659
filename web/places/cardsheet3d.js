// People as flat cut-outs, many drawn as one: their pictures packed into one sheet once all have come, each
// picture cut down to its figure (the empty picture round a person is never drawn), and every cut-out's
// corners worked out each frame from an anchor (an Object3D standing for its part: a card turning to the
// camera, a body bending at the hips). A software renderer pays for every draw and every picture switched
// between draws, and shades every pixel of a cut-out before throwing the empty ones away. The classroom's
// boys, the sukkah's seated family and the cabin's seated family are drawn this way.

const SHEET_W = 2048;
const PAD = 8;    // clear pixels round every picture, so the smaller mipmap levels do not bleed
const BANDS = 10; // figure bands per picture

// Shelf packing of pictures of the given sizes [{ w, h }] into rows `width` wide, tallest first: returns
// each one's top-left corner (in the given order) and the height used.
export function packAtlas(sizes, width = SHEET_W, pad = PAD) {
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

// The bands of an RGBA picture (w × h, rows from the top) holding its drawn pixels (alpha ≥ 128), as
// [x0, x1, y0, y1] in pixels (x1, y1 past the end, a pixel's margin for the filtering at the edge); bands
// without any are left out.
export function figureBands(rgba, w, h, bands = BANDS) {
  const out = [];
  for (let b = 0; b < bands; b++) {
    const y0 = Math.floor((b * h) / bands), y1 = Math.floor(((b + 1) * h) / bands);
    let x0 = w, x1 = -1;
    for (let y = y0; y < y1; y++) {
      for (let x = 0; x < w; x++) {
        if (rgba[(y * w + x) * 4 + 3] >= 128) { if (x < x0) x0 = x; if (x > x1) x1 = x; }
      }
    }
    if (x1 >= 0) out.push([Math.max(0, x0 - 1), Math.min(w, x1 + 2), Math.max(0, y0 - 1), Math.min(h, y1 + 1)]);
  }
  return out;
}

// A unit card (bottom middle at the origin, the picture once across it) cut to the figure's boxes
// [u0, u1, vb, vt] (picture coordinates, v up): one quad per box.
export function cutCard(boxes) {
  const pos = [], uv = [], index = [];
  for (const [u0, u1, vb, vt] of boxes) {
    const k = pos.length / 3;
    for (const [u, v] of [[u0, vb], [u1, vb], [u1, vt], [u0, vt]]) { pos.push(u - 0.5, v, 0); uv.push(u, v); }
    index.push(k, k + 1, k + 2, k, k + 2, k + 3);
  }
  return { pos, uv, index };
}

// Per-vertex normals of triangles (index) over positions pos (flat), as a flat array.
function normalsOf(pos, index) {
  const n = new Float32Array(pos.length);
  for (let i = 0; i < index.length; i += 3) {
    const [a, b, c] = [index[i] * 3, index[i + 1] * 3, index[i + 2] * 3];
    const ux = pos[b] - pos[a], uy = pos[b + 1] - pos[a + 1], uz = pos[b + 2] - pos[a + 2];
    const vx = pos[c] - pos[a], vy = pos[c + 1] - pos[a + 1], vz = pos[c + 2] - pos[a + 2];
    const fx = uy * vz - uz * vy, fy = uz * vx - ux * vz, fz = ux * vy - uy * vx;
    for (const j of [a, b, c]) { n[j] += fx; n[j + 1] += fy; n[j + 2] += fz; }
  }
  for (let j = 0; j < n.length; j += 3) {
    const l = Math.hypot(n[j], n[j + 1], n[j + 2]) || 1;
    n[j] /= l; n[j + 1] /= l; n[j + 2] /= l;
  }
  return n;
}

// The sheet. cards: [{ picture (a promise of an image, null or a rejection when missing), parts(fig),
// colour ([r, g, b] for its vertices, optional; stored values for a material drawing in them, stored3d.js)
// }]; parts(fig) gets the picture's { w, h, boxes } (boxes: its figure bands in picture coordinates) and
// returns [{ anchor, pos, uv, index }]: positions in the anchor's space, picture coordinates (v up),
// triangles (a part whose anchor has a negative scale is wound the other way round, so its picture stays on
// its front face). o: material, bands, normals (keep normals, for a material that shades by them),
// texture(t) (to finish the sheet's picture; returns it).
// Returns { mesh, ready, update(), dispose() }: update() after the anchors' world matrices are up to date;
// the mesh stays hidden until the pictures are in (ready resolves then); a card whose picture is missing is
// left out; after dispose() pictures arriving late are left alone.
export function makeCardSheet(THREE, cards, o) {
  const mesh = new THREE.Mesh(new THREE.BufferGeometry(), o.material);
  mesh.visible = false;
  mesh.frustumCulled = false;
  mesh.matrixAutoUpdate = false;
  const parts = []; // { anchor, local positions, local normals, first vertex }
  const v = new THREE.Vector3(), nm = new THREE.Matrix3();
  let closed = false;

  const ready = Promise.all(cards.map((c) => Promise.resolve(c.picture).catch((e) => {
    console.warn('places: a person\'s picture is missing', e);
    return null;
  }))).then((images) => {
    if (closed) return;
    // each picture once on the sheet, cut to its figure once, however many cards show it
    const pictures = [...new Set(images.filter(Boolean))];
    const { at, height } = packAtlas(pictures.map((im) => ({ w: im.width, h: im.height })));
    const canvas = document.createElement('canvas');
    canvas.width = SHEET_W;
    canvas.height = height;
    const g = canvas.getContext('2d', { willReadFrequently: true });
    const cut = new Map(); // picture → its corner on the sheet and its figure's boxes
    pictures.forEach((im, s) => {
      const { x, y } = at[s], w = im.width, h = im.height;
      g.drawImage(im, x, y);
      const boxes = figureBands(g.getImageData(x, y, w, h).data, w, h, o.bands || BANDS)
        .map(([x0, x1, y0, y1]) => [x0 / w, x1 / w, 1 - y1 / h, 1 - y0 / h]);
      cut.set(im, { x, y, boxes });
    });
    const pos = [], uv = [], col = [], nor = [], index = [];
    const coloured = cards.some((c) => c.colour);
    images.forEach((im, i) => {
      if (!im) return;
      const { x: ax, y: ay, boxes } = cut.get(im), w = im.width, h = im.height;
      for (const p of cards[i].parts({ w, h, boxes })) {
        const first = pos.length / 3, flip = p.anchor.scale.x * p.anchor.scale.y * p.anchor.scale.z < 0;
        pos.push(...p.pos);
        for (let j = 0; j < p.uv.length; j += 2) uv.push((ax + p.uv[j] * w) / SHEET_W, 1 - (ay + (1 - p.uv[j + 1]) * h) / height);
        if (coloured) for (let j = 0; j < p.pos.length; j += 3) col.push(...(cards[i].colour || [1, 1, 1]));
        const normals = o.normals ? normalsOf(p.pos, p.index) : null;
        if (normals) nor.push(...normals);
        for (let j = 0; j < p.index.length; j += 3) {
          const [a, b, c] = p.index.slice(j, j + 3).map((k) => first + k);
          index.push(...(flip ? [a, c, b] : [a, b, c]));
        }
        parts.push({ anchor: p.anchor, local: p.pos, normals, first });
      }
    });
    const geo = new THREE.BufferGeometry();
    geo.setAttribute('position', new THREE.Float32BufferAttribute(pos, 3));
    geo.setAttribute('uv', new THREE.Float32BufferAttribute(uv, 2));
    if (coloured) {
      geo.setAttribute('color', new THREE.Float32BufferAttribute(col, 3));
      // a material drawing in stored values is given its colours as stored: a later pass over the scene
      // (stored3d.js) must not convert them again
      geo.userData.coloursInShader = !!o.material.userData.coloursInShader;
    }
    if (o.normals) geo.setAttribute('normal', new THREE.Float32BufferAttribute(nor, 3));
    geo.setIndex(index);
    mesh.geometry.dispose();
    mesh.geometry = geo;
    const map = new THREE.CanvasTexture(canvas);
    map.colorSpace = THREE.SRGBColorSpace;
    o.material.map = o.texture ? o.texture(map) : map;
    o.material.needsUpdate = true;
    update();
    mesh.visible = true;
  });

  function update() {
    if (!parts.length) return;
    const P = mesh.geometry.attributes.position, N = mesh.geometry.attributes.normal;
    for (const { anchor, local, normals, first } of parts) {
      const m = anchor.matrixWorld;
      for (let j = 0; j < local.length; j += 3) {
        v.set(local[j], local[j + 1], local[j + 2]).applyMatrix4(m).toArray(P.array, first * 3 + j);
      }
      if (!normals) continue;
      nm.getNormalMatrix(m);
      for (let j = 0; j < normals.length; j += 3) {
        v.set(normals[j], normals[j + 1], normals[j + 2]).applyMatrix3(nm).normalize().toArray(N.array, first * 3 + j);
      }
    }
    P.needsUpdate = true;
    if (N) N.needsUpdate = true;
  }

  return { mesh, ready, update, dispose() { closed = true; } };
}
