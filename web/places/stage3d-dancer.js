// One dancer of the dance layer: her four pictures as textures, and her card in real depth with what goes
// with it, all unlit and sharing one unit card (origin at the bottom middle): the card itself, a coloured
// rim behind it, her shadow thrown by the follow spot onto the floor and her reflection in the glossy
// floor. The shadow and the reflection are the card's own transform squashed onto or mirrored under the
// floor, so they take the picture's shape without a shadow map or a second render.
import { addLight } from './stage3d-ribbon.js';

export const PICTURES = ['idle', 'run', 'jump', 'back'];
const RATIO_UNLOADED = 0.4;
const MAX_TURN = 0.85;     // the card never shows edge-on
const RIM_GROW = 1.08;     // the rim card's size against the card

// Loads her pictures; onDone(ok) runs once per picture.
function loadPictures(THREE, url, onDone) {
  const loader = new THREE.TextureLoader();
  const pics = {};
  for (const name of PICTURES) {
    const pic = { tex: null, ratio: RATIO_UNLOADED, loaded: false, failed: false };
    pic.tex = loader.load(url(name), (tex) => {
      const img = tex.image;
      pic.ratio = img.width / img.height;
      pic.loaded = true;
      onDone(true);
    }, undefined, () => { pic.failed = true; onDone(false); });
    pic.tex.colorSpace = THREE.SRGBColorSpace;
    pics[name] = pic;
  }
  return pics;
}

// The mirror under the floor (y → −y).
function mirrorY(THREE) {
  return new THREE.Matrix4().makeScale(1, -1, 1);
}

// Squashes points onto the floor (y = 0) along rays from the light at L: a planar projection.
export function floorShadowMatrix(m, L) {
  return m.set(
    L.y, -L.x, 0, 0,
    0, 0, 0, 0,
    0, -L.z, L.y, 0,
    0, -1, 0, L.y,
  );
}

// Dancer with picture URLs url(name); returns her meshes (added to scene) and place(...) for each frame.
export function makeDancer(THREE, scene, geo, url, onDone) {
  const pics = loadPictures(THREE, url, onDone);
  // Every part blends the picture's own soft edge (no stair steps); the card still writes depth there, so
  // her rim light behind shows only outside her dark outline.
  const basic = (o) => new THREE.MeshBasicMaterial({ map: pics.idle.tex, side: THREE.DoubleSide, transparent: true, alphaTest: 0.02, ...o });
  const mats = {
    card: basic({}),
    rim: basic({ depthWrite: false, ...addLight(THREE) }),
    shadow: basic({ color: 0x000000, depthWrite: false }),
    refl: basic({ depthWrite: false }),
  };
  const mesh = (mat, order, free) => {
    const m = new THREE.Mesh(geo, mat);
    m.renderOrder = order;
    m.frustumCulled = false;
    if (free) m.matrixAutoUpdate = false;
    scene.add(m);
    return m;
  };
  // drawn in this order: reflection, shadow, card, rim (the rim is depth-tested behind the card)
  const refl = mesh(mats.refl, 0, true), shadow = mesh(mats.shadow, 1, true);
  const card = mesh(mats.card, 2, false), rim = mesh(mats.rim, 3, true);
  card.rotation.order = 'YXZ';
  const mirror = mirrorY(THREE), work = new THREE.Matrix4(), grow = new THREE.Matrix4(), down = new THREE.Matrix4();
  const growBy = new THREE.Vector3(RIM_GROW, 1 + (RIM_GROW - 1) / 2, 1);
  const show = (m, matrix) => { m.matrix.copy(matrix); m.matrixWorldNeedsUpdate = true; };
  let shown = null;

  // Places her for pose p: height H (m), d in metres, the camera position, the spot's position, the rim
  // colour (0..1 triple), the light level `on` and the card's brightness.
  function place(p, H, d, cam, spot, rimCol, on) {
    const back = pics.back.loaded && Math.cos(p.spin) < 0;
    const pic = back ? pics.back : pics[p.img] || pics.idle;
    if (pic !== shown) {
      shown = pic;
      for (const m of Object.values(mats)) m.map = pic.tex;
    }
    const x = p.x * d, y = p.lift * H * 1.6, z = p.z * d;
    card.position.set(x, y, z);
    const turn = Math.max(-MAX_TURN, Math.min(MAX_TURN, Math.atan2(Math.sin(p.spin), Math.abs(Math.cos(p.spin)))));
    card.rotation.set(0.32 * p.bow, Math.atan2(cam.x - x, cam.z - z) + turn, -p.lean);
    card.scale.set(H * pic.ratio * (back ? 1 : p.face), H * (1 - 0.12 * p.bow), 1);
    card.updateMatrix();
    const lit = 0.42 + 0.58 * on;
    mats.card.color.setRGB(lit, lit * 0.97, lit * 0.92, THREE.SRGBColorSpace);

    show(refl, work.multiplyMatrices(mirror, card.matrix));
    mats.refl.opacity = 0.16 * Math.max(0, 1 - y / (H / 2));
    refl.visible = mats.refl.opacity > 0.005;

    show(shadow, floorShadowMatrix(work, spot).multiply(card.matrix));
    mats.shadow.opacity = 0.5 * on;
    shadow.visible = on > 0.01;

    // the rim: the card grown about its middle, nudged outward and behind her
    const side = Math.sign(p.x) || 1;
    grow.makeTranslation(0.03 * side * Math.sign(card.scale.x), 0.5, -0.02).scale(growBy).multiply(down.makeTranslation(0, -0.5, 0));
    show(rim, work.multiplyMatrices(card.matrix, grow));
    mats.rim.color.setRGB(rimCol[0], rimCol[1], rimCol[2], THREE.SRGBColorSpace);
    rim.visible = rimCol[0] + rimCol[1] + rimCol[2] > 0.02;
    return { x, y, z, H };
  }

  // The corners of everything she draws (card, rim, reflection and shadow), as world points
  // handed to visit(v) one by one; the vector is reused.
  const corner = new THREE.Vector3();
  function outline(visit) {
    for (const m of [card, rim, refl, shadow]) {
      if (!m.visible) continue;
      for (const [cx, cy] of [[-0.5, 0], [0.5, 0], [-0.5, 1], [0.5, 1]]) visit(corner.set(cx, cy, 0).applyMatrix4(m.matrix));
    }
  }

  function dispose() {
    for (const m of Object.values(mats)) m.dispose();
    for (const p of Object.values(pics)) p.tex.dispose();
  }

  return { pics, card, place, outline, dispose };
}
