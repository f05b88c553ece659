// Builds the classroom itself: light, soft reflections, floor, walls round the windows and the doorway,
// the suspended ceiling with its light panels, wainscot and seams, the windows with blinds and the street
// beyond, the hall behind the side door and the door leaf, the stage, bookcases, whiteboard, coats, clock,
// bin, chair, and the U of tables with benches. Returns what moves: the door and the clock.
import { makeBatch } from '../batch3d.js';
import { litMaterial } from '../room3d.js';
import { bakeLight } from '../bakedlight3d.js';
import { ROOM, DOOR, WIN, STAGE, TABLES, BENCHES, BENCH_H, TABLE_H } from './layout.js';
import { makeWindowView } from './view.js';
import { drawShelves, drawCoats, drawExitSign, drawBoard, drawClock, drawSoftShadow, drawSeam, drawSunPatch } from './pictures.js';
import { paintedShade, PANELS, TABLE_SHADOW_MARGIN, SEAM } from './painted.js';

const W = ROOM.x1 - ROOM.x0, D = ROOM.z1 - ROOM.z0, Hc = ROOM.h;
const WAINSCOT_H = 1.0;

// The soft reflections: a box the size of the room with six bright ceiling panels and three bright
// windows, prefiltered once.
function environment(THREE, renderer) {
  const env = new THREE.Scene();
  const room = new THREE.Mesh(new THREE.BoxGeometry(W, Hc, D), new THREE.MeshBasicMaterial({ color: '#8a7a68', side: THREE.BackSide }));
  room.position.set(0, Hc / 2, (ROOM.z0 + ROOM.z1) / 2);
  env.add(room);
  const bright = new THREE.MeshBasicMaterial({ color: '#ffffff' });
  const panel = new THREE.PlaneGeometry(0.6, 1.2);
  for (const x of [-1.8, 1.8]) for (const z of [-2.4, 0.6, 3.0]) {
    const m = new THREE.Mesh(panel, bright);
    m.position.set(x, Hc - 0.01, z);
    m.rotation.x = Math.PI / 2;
    env.add(m);
  }
  const win = new THREE.PlaneGeometry(WIN.w, WIN.y1 - WIN.y0);
  const sky = new THREE.MeshBasicMaterial({ color: '#fff4dc' });
  for (const z of WIN.zs) {
    const m = new THREE.Mesh(win, sky);
    m.position.set(ROOM.x0 + 0.01, (WIN.y0 + WIN.y1) / 2, z);
    m.rotation.y = Math.PI / 2;
    env.add(m);
  }
  const pm = new THREE.PMREMGenerator(renderer);
  const rt = pm.fromScene(env, 0.03);
  pm.dispose();
  env.traverse((o) => { if (o.geometry) o.geometry.dispose(); if (o.material) o.material.dispose(); });
  return rt.texture;
}

// Where the sun shines from (its light falls along SUN_FROM toward the origin).
const SUN_FROM = { x: -9.0, y: 6.4, z: 3.4 };

// The patch of sunlight a window throws on the floor: the window's opening moved along the sun's rays down
// to the floor (texture u along the window, v up it).
function sunPatch(THREE, zc) {
  const g = new THREE.PlaneGeometry(1, 1);
  const P = g.attributes.position, U = g.attributes.uv;
  for (let i = 0; i < P.count; i++) {
    const y = WIN.y0 + U.getY(i) * (WIN.y1 - WIN.y0), z = zc - WIN.w / 2 + U.getX(i) * WIN.w;
    const k = y / SUN_FROM.y;
    P.setXYZ(i, ROOM.x0 - SUN_FROM.x * k, 0.004, z - SUN_FROM.z * k);
  }
  g.computeVertexNormals();
  return g;
}

// Wall pieces of the plane x = const (or z = const) with rectangular holes: [a0, a1] along the wall,
// [y0, y1] up; the solid parts are laid as boxes, from height `base` up (below it the wainscot hides the wall).
function wallWithHoles(batch, mat, along, fixed, a0, a1, holes, thick, cast, base = 0) {
  const cuts = [...holes].sort((p, q) => p.a0 - q.a0);
  const piece = (b0, b1, y0, y1) => {
    y0 = Math.max(y0, base);
    if (b1 - b0 < 1e-3 || y1 - y0 < 1e-3) return;
    const c = (b0 + b1) / 2, y = (y0 + y1) / 2;
    if (along === 'z') batch.box(mat, thick, y1 - y0, b1 - b0, fixed, y, c, 0, { tile: 1.25, cast });
    else batch.box(mat, b1 - b0, y1 - y0, thick, c, y, fixed, 0, { tile: 1.25, cast });
  };
  let at = a0;
  for (const h of cuts) {
    piece(at, h.a0, 0, Hc);
    piece(h.a0, h.a1, 0, h.y0);
    piece(h.a0, h.a1, h.y1, Hc);
    at = h.a1;
  }
  piece(at, a1, 0, Hc);
}

// Grid lines from a to b: at both ends, a seam's width in from each, and evenly about `step` apart between.
function gridLines(a, b, step) {
  const in0 = a + SEAM.width, in1 = b - SEAM.width, n = Math.max(1, Math.round((in1 - in0) / step));
  return [a, ...Array.from({ length: n + 1 }, (_, i) => in0 + (in1 - in0) * i / n), b];
}

// The room's floor (up = 1) or ceiling (up = −1) at height y as a grid of cells about 0.4 m wide, its
// corners shared (for light and shade laid into them), the picture repeating every `tile` metres.
function gridPlane(THREE, mat, y, tile, up) {
  const xs = gridLines(ROOM.x0, ROOM.x1, 0.4), zs = gridLines(ROOM.z0, ROOM.z1, 0.4);
  const pos = [], uv = [], index = [];
  for (const z of zs) for (const x of xs) { pos.push(x, y, z); uv.push(x / tile, z / tile); }
  const row = xs.length;
  for (let j = 0; j + 1 < zs.length; j++) {
    for (let i = 0; i + 1 < row; i++) {
      const a = j * row + i, b = a + 1, c = a + row, d = c + 1;
      if (up > 0) index.push(a, c, b, b, c, d); else index.push(a, b, c, b, d, c);
    }
  }
  const g = new THREE.BufferGeometry();
  g.setAttribute('position', new THREE.Float32BufferAttribute(pos, 3));
  g.setAttribute('normal', new THREE.Float32BufferAttribute(Array.from({ length: pos.length / 3 }, () => [0, up, 0]).flat(), 3));
  g.setAttribute('uv', new THREE.Float32BufferAttribute(uv, 2));
  g.setIndex(index);
  const mesh = new THREE.Mesh(g, mat);
  mesh.matrixAutoUpdate = false;
  return mesh;
}

// A box w × h × d centred at (x, y, z), its front (+z before turning by ry about the vertical) a picture
// `pic` in a frame rim = [across, up] wide: the frame's strips and the picture take the place of the box's
// own front face, so no pixel there is laid twice. o as for the batch's boxes.
function framedBox(THREE, batch, mat, pic, [w, h, d], [rx, ry0], x, y, z, ry, o) {
  const box = new THREE.BoxGeometry(w, h, d);
  box.setIndex(Array.from(box.index.array).filter((_, i) => i < 24 || i >= 30)); // the faces but the front
  batch.geometry(mat, box, x, y, z, 0, ry, 0, o);
  const front = (m, sw, sh, lx, ly, lz, po) => {
    const g = new THREE.PlaneGeometry(sw, sh);
    g.translate(lx, ly, lz);
    batch.geometry(m, g, x, y, z, 0, ry, 0, po);
  };
  for (const s of [-1, 1]) {
    front(mat, w, ry0, 0, s * (h - ry0) / 2, d / 2, o);
    front(mat, rx, h - 2 * ry0, s * (w - rx) / 2, 0, d / 2, o);
  }
  front(pic, w - 2 * rx, h - 2 * ry0, 0, 0, d / 2 + 0.005, { unit: true });
}

export function buildRoom(THREE, scene, renderer, tex, touch) {
  const batch = makeBatch(THREE);
  const std = (o) => litMaterial(THREE, renderer, o);
  const M = {
    floor: std({ map: tex.file('floor.jpg', { repeat: true }), roughness: 0.55, metalness: 0 }),
    wall: std({ map: tex.file('wall.jpg', { repeat: true }), roughness: 0.92 }),
    // without lamps (a software renderer) the ceiling gives off a little light of its own
    ceil: std({ map: tex.file('ceiltile.webp', { repeat: true }), roughness: 0.95,
      ...(renderer.software ? { emissive: '#77706a', emissiveMap: tex.file('ceiltile.webp', { repeat: true }) } : {}) }),
    wood: std({ map: tex.file('floor.jpg', { repeat: true }), color: '#b07a4a', roughness: 0.5 }),
    darkWood: std({ map: tex.file('floor.jpg', { repeat: true }), color: '#6b4a30', roughness: 0.55 }),
    white: std({ color: '#f2efe8', roughness: 0.6 }),
    grey: std({ color: '#8c8a86', roughness: 0.5, metalness: 0.4 }),
    blind: std({ color: '#efe9dc', roughness: 0.7 }), // closed boxes: their inner faces are never seen
    glass: std({ color: '#dfeef5', roughness: 0.05, metalness: 0, transparent: true, opacity: 0.12, depthWrite: false }),
    // (on a software renderer the glow round each panel once lay over the panel too and washed it out to
    // white; now that the glow is in the ceiling's vertices, the panel's own colour does that)
    panel: new THREE.MeshBasicMaterial({ map: tex.file('troffer.webp'), toneMapped: false, ...(renderer.software ? { color: new THREE.Color(3, 3, 3) } : {}) }),
    view: new THREE.MeshBasicMaterial({ map: tex.file('view.jpg'), toneMapped: false }),
    shelves: std({ map: tex.drawn('shelves', 256, 320, (g, w, h) => drawShelves(g, w, h, 5)), roughness: 0.8 }),
    shelvesHigh: std({ map: tex.drawn('shelves2', 256, 128, (g, w, h) => drawShelves(g, w, h, 2), { repeat: true }), roughness: 0.8 }),
    board: std({ map: tex.drawn('board', 512, 256, drawBoard), roughness: 0.3 }),
    coats: std({ map: tex.drawn('coats', 256, 160, drawCoats), alphaTest: 0.5, roughness: 0.9, side: THREE.DoubleSide }),
    exit: new THREE.MeshBasicMaterial({ map: tex.drawn('exit', 128, 48, drawExitSign), toneMapped: false }),
    soft: new THREE.MeshBasicMaterial({ map: tex.drawn('soft', 64, 64, drawSoftShadow), transparent: true, depthWrite: false,
      polygonOffset: true, polygonOffsetFactor: -2, polygonOffsetUnits: -2 }),
    seam: new THREE.MeshBasicMaterial({ map: tex.drawn('seam', 8, 64, drawSeam), transparent: true, depthWrite: false,
      polygonOffset: true, polygonOffsetFactor: -1, polygonOffsetUnits: -1 }),
    sunPatch: new THREE.MeshBasicMaterial({ map: tex.drawn('sunpatch', 64, 128, drawSunPatch), blending: THREE.AdditiveBlending, transparent: true,
      depthWrite: false, toneMapped: false, side: THREE.DoubleSide, polygonOffset: true, polygonOffsetFactor: -2, polygonOffsetUnits: -2 }),
    marker: std({ color: '#1f3f80', roughness: 0.4 }),
    clockRim: std({ color: '#2b2b2b', roughness: 0.4, metalness: 0.3 }),
  };

  // (the filmic curve costs a software renderer a quarter of its frame; there the light is set a little lower)
  renderer.toneMapping = renderer.software ? THREE.NoToneMapping : THREE.ACESFilmicToneMapping;
  renderer.toneMappingExposure = 1.05;
  scene.background = new THREE.Color('#9fb3c8');
  // The soft reflections cost a software renderer most of its frame; there a brighter sky light stands in.
  if (!renderer.software) {
    scene.environment = environment(THREE, renderer);
    scene.environmentIntensity = 0.55;
  }

  // ---- light ----
  // A software renderer gets no lamps and no shadow maps: a milder sun for the shading, and the sunny patches
  // under the windows and the glow round the ceiling panels painted on instead (below).
  const soft = renderer.software;
  scene.add(new THREE.HemisphereLight('#fbf6ee', '#7a5c3e', soft ? 1.2 : 0.75));
  const sun = new THREE.DirectionalLight('#ffe9c8', soft ? 1.3 : 5.2);
  sun.position.copy(SUN_FROM);
  sun.target.position.set(0, 0, 0.2);
  sun.castShadow = !soft;
  const sm = touch ? 1024 : 2048;
  sun.shadow.mapSize.set(sm, sm);
  Object.assign(sun.shadow.camera, { left: -7, right: 7, top: 7, bottom: -7, near: 2, far: 24 });
  sun.shadow.bias = -0.0004;
  sun.shadow.normalBias = 0.025;
  sun.shadow.radius = 3;
  scene.add(sun, sun.target);
  if (!soft) {
    [[-3.2, 5], [0.0, 7], [2.8, 6]].forEach(([z, i]) => {
      const l = new THREE.PointLight('#fff4e4', i, 0, 2);
      l.position.set(0, Hc - 0.25, z);
      scene.add(l);
    });
    const hallLight = new THREE.PointLight('#fff0da', 3, 0, 2);
    hallLight.position.set(ROOM.x1 + 1.3, Hc - 0.4, DOOR.z);
    scene.add(hallLight);
  }

  // ---- floor, ceiling, walls ----
  // (a software renderer gets floor and ceiling divided into cells, the tables' shadows, the seams along the floor
  // and the glow round the ceiling panels laid into their vertices: see painted.js)
  const zc = (ROOM.z0 + ROOM.z1) / 2;
  const grids = soft ? [gridPlane(THREE, M.floor, 0, 1.6, 1), gridPlane(THREE, M.ceil, Hc, 0.61, -1)] : [];
  if (soft) scene.add(...grids);
  else {
    batch.plane(M.floor, W, D, 0, 0, zc, -Math.PI / 2, 0, 0, { tile: 1.6 });
    batch.plane(M.ceil, W, D, 0, Hc, zc, Math.PI / 2, 0, 0, { tile: 0.61 });
  }
  const t = 0.2;
  const winHoles = WIN.zs.map((z) => ({ a0: z - WIN.w / 2, a1: z + WIN.w / 2, y0: WIN.y0, y1: WIN.y1 }));
  // A software renderer pays for every pixel it lays, hidden or not: there the walls seen only from inside
  // start above the wainscot (a graphics card keeps them whole, they keep the sun out below the windows).
  const hidden = soft ? WAINSCOT_H : 0;
  wallWithHoles(batch, M.wall, 'z', ROOM.x0 - t / 2, ROOM.z0, ROOM.z1, winHoles, t, true, hidden);
  wallWithHoles(batch, M.wall, 'z', ROOM.x1 + t / 2, ROOM.z0, ROOM.z1, [{ a0: DOOR.z - DOOR.half, a1: DOOR.z + DOOR.half, y0: 0, y1: DOOR.h }], t, true);
  const behind = (list) => (soft ? list : []); // the wall hidden by the bookcases and the high shelf
  wallWithHoles(batch, M.wall, 'x', ROOM.z0 - t / 2, ROOM.x0 - t, ROOM.x1 + t,
    behind([-2.7, 2.7].map((x) => ({ a0: x - 0.9, a1: x + 0.9, y0: 0, y1: 2.3 }))), t, true, hidden);
  wallWithHoles(batch, M.wall, 'x', ROOM.z1 + t / 2, ROOM.x0 - t, ROOM.x1 + t, behind([{ a0: -2.1, a1: 2.1, y0: 2.06, y1: 2.84 }]), t, true, hidden);
  // The shell that closes the room above the ceiling, so the sun comes in only through the glass (only shadow
  // maps need it; a software renderer would pay for its pixels and see nothing).
  if (!soft) {
    const shell = new THREE.Mesh(new THREE.BoxGeometry(W + 1, 0.2, D + 1), new THREE.MeshBasicMaterial({ colorWrite: false, depthWrite: false }));
    shell.position.set(0, Hc + 0.1, (ROOM.z0 + ROOM.z1) / 2);
    shell.castShadow = true;
    scene.add(shell);
  }

  // ceiling light panels: three pairs and one over the stage
  for (const [x, z, turned] of PANELS) batch.plane(M.panel, 0.58, 1.18, x, Hc - 0.005, z, Math.PI / 2, 0, turned ? Math.PI / 2 : 0, { unit: true, receive: false });
  if (soft) for (const z of WIN.zs) batch.geometry(M.sunPatch, sunPatch(THREE, z), 0, 0, 0, 0, 0, 0, { unit: true, receive: false });

  // wainscot: panel, chair rail, stiles every 0.9 m, base board, on all four walls (not across the door)
  const wains = (along, fixed, a0, a1, inward) => {
    const len = a1 - a0, c = (a0 + a1) / 2;
    const put = (w, h, d, y, at) => (along === 'z'
      ? batch.box(M.wood, d, h, w, fixed + inward * d / 2, y, at, 0, { tile: 1.6 })
      : batch.box(M.wood, w, h, d, at, y, fixed + inward * d / 2, 0, { tile: 1.6 }));
    put(len, WAINSCOT_H, 0.02, WAINSCOT_H / 2, c);
    put(len, 0.06, 0.05, WAINSCOT_H, c);
    put(len, 0.12, 0.04, 0.06, c);
    for (let a = a0 + 0.45; a < a1 - 0.1; a += 0.9) put(0.06, 0.88, 0.035, 0.52, a);
  };
  wains('z', ROOM.x0, ROOM.z0, ROOM.z1, 1);
  wains('z', ROOM.x1, ROOM.z0, DOOR.z - DOOR.half, -1);
  wains('z', ROOM.x1, DOOR.z + DOOR.half, ROOM.z1, -1);
  wains('x', ROOM.z0, ROOM.x0, ROOM.x1, 1);
  wains('x', ROOM.z1, ROOM.x0, ROOM.x1, -1);

  // dark seams along the top of every wall, along the floor's edges (painted into the floor on a software
  // renderer) and up every corner
  const seam = (w, x, y, z, rx, ry, rz) => batch.plane(M.seam, w, SEAM.width, x, y, z, rx, ry, rz, { unit: true, receive: false });
  const mid = SEAM.width / 2;
  for (const [len, x, z, ry] of [[W, 0, ROOM.z0 + 0.005, 0], [W, 0, ROOM.z1 - 0.005, Math.PI],
    [D, ROOM.x0 + 0.005, zc, Math.PI / 2], [D, ROOM.x1 - 0.005, zc, -Math.PI / 2]]) seam(len, x, Hc - mid, z, 0, ry, 0);
  if (!soft) {
    for (const [len, x, z, rz] of [[W, 0, ROOM.z0 + mid, 0], [W, 0, ROOM.z1 - mid, Math.PI],
      [D, ROOM.x0 + mid, zc, Math.PI / 2], [D, ROOM.x1 - mid, zc, -Math.PI / 2]]) seam(len, x, 0.003, z, -Math.PI / 2, 0, rz);
  }
  for (const x of [ROOM.x0, ROOM.x1]) for (const z of [ROOM.z0, ROOM.z1]) {
    const rz = (x < 0 ? 1 : -1) * (z < 0 ? 1 : -1) * Math.PI / 2;
    batch.plane(M.seam, Hc, 0.3, x + (x < 0 ? 0.15 : -0.15), Hc / 2, z + (z < 0 ? 0.006 : -0.006), 0, z < 0 ? 0 : Math.PI, rz, { unit: true, receive: false });
  }

  // ---- windows: reveals, frames, sills, glass, blinds, the street beyond ----
  for (const z of WIN.zs) {
    const x = ROOM.x0, y = (WIN.y0 + WIN.y1) / 2, hgt = WIN.y1 - WIN.y0;
    for (const s of [-1, 1]) batch.box(M.wall, WIN.depth, hgt, 0.04, x - WIN.depth / 2 + 0.02, y, z + s * (WIN.w / 2 - 0.02), 0, { tile: 1.25 });
    batch.box(M.wall, WIN.depth, 0.04, WIN.w, x - WIN.depth / 2 + 0.02, WIN.y1 - 0.02, z, 0, { tile: 1.25 });
    batch.box(M.white, 0.26, 0.04, WIN.w + 0.12, x + 0.05, WIN.y0 - 0.02, z, 0, { cast: true });
    const fx = x - WIN.depth + 0.04;
    for (const s of [-1, 1]) batch.box(M.white, 0.06, hgt, 0.06, fx, y, z + s * (WIN.w / 2 - 0.03), 0, { cast: true });
    for (const yy of [WIN.y0 + 0.03, WIN.y1 - 0.03, y]) batch.box(M.white, 0.06, 0.06, WIN.w, fx, yy, z, 0, { cast: true });
    batch.plane(M.glass, WIN.w, hgt, fx, y, z, 0, Math.PI / 2, 0, { unit: true, receive: false });
    // nine slats hanging from the top, lowered halfway
    for (let i = 0; i < 9; i++) {
      batch.geometry(M.blind, new THREE.BoxGeometry(0.004, 0.07, WIN.w - 0.06), x - 0.03, WIN.y1 - 0.06 - i * 0.095, z, 0, 0, 0.5, { cast: true });
    }
  }
  const view = makeWindowView(THREE, M.view);
  scene.add(view.mesh);

  // ---- the hall behind the side door, the door leaf and the exit sign ----
  const hx0 = ROOM.x1 + t, hx1 = ROOM.x1 + 2.6, hz0 = DOOR.z - 1.5, hz1 = DOOR.z + 1.5;
  batch.plane(M.floor, hx1 - hx0, hz1 - hz0, (hx0 + hx1) / 2, 0, DOOR.z, -Math.PI / 2, 0, 0, { tile: 1.6 });
  batch.plane(M.ceil, hx1 - hx0, hz1 - hz0, (hx0 + hx1) / 2, Hc, DOOR.z, Math.PI / 2, 0, 0, { tile: 0.61 });
  batch.box(M.wall, 0.1, Hc, hz1 - hz0, hx1 + 0.05, Hc / 2, DOOR.z, 0, { tile: 1.25 });
  batch.box(M.wall, hx1 - hx0, Hc, 0.1, (hx0 + hx1) / 2, Hc / 2, hz0 - 0.05, 0, { tile: 1.25 });
  batch.box(M.wall, hx1 - hx0, Hc, 0.1, (hx0 + hx1) / 2, Hc / 2, hz1 + 0.05, 0, { tile: 1.25 });
  batch.box(M.white, 0.24, 0.08, 2 * DOOR.half + 0.16, ROOM.x1 + t / 2, DOOR.h + 0.04, DOOR.z, 0);
  batch.plane(M.exit, 0.36, 0.14, ROOM.x1 - 0.02, DOOR.h + 0.28, DOOR.z, 0, -Math.PI / 2, 0, { unit: true, receive: false });

  const door = new THREE.Group();
  door.position.set(ROOM.x1 - 0.02, 0, DOOR.z + DOOR.half);
  const leaf = new THREE.Mesh(new THREE.BoxGeometry(0.045, DOOR.h - 0.02, 2 * DOOR.half - 0.02), M.darkWood);
  leaf.position.set(0, (DOOR.h - 0.02) / 2, -DOOR.half);
  leaf.castShadow = leaf.receiveShadow = true;
  const pane = new THREE.Mesh(new THREE.PlaneGeometry(0.3, 0.5), M.glass);
  pane.position.set(-0.025, 1.55, -DOOR.half);
  pane.rotation.y = -Math.PI / 2;
  const knob = new THREE.Mesh(new THREE.SphereGeometry(0.035, 12, 8), M.grey);
  knob.position.set(-0.06, 1.0, -2 * DOOR.half + 0.1);
  door.add(leaf, pane, knob);
  scene.add(door);

  // ---- the stage, bookcases, whiteboard, coats, clock, bin, chair ----
  batch.box(M.wood, STAGE.w, STAGE.h, STAGE.d, STAGE.x, STAGE.h / 2, STAGE.z, 0, { tile: 1.6, cast: true });
  batch.box(M.wood, STAGE.step.w, STAGE.step.h, STAGE.step.d, 0, STAGE.step.h / 2, STAGE.step.z, 0, { tile: 1.6, cast: true });
  for (const x of [-2.7, 2.7]) framedBox(THREE, batch, M.darkWood, M.shelves, [1.8, 2.3, 0.4], [0.05, 0.05], x, 1.15, ROOM.z0 + 0.2, 0, { tile: 1.6, cast: true });
  framedBox(THREE, batch, M.darkWood, M.shelvesHigh, [4.2, 0.78, 0.3], [0.05, 0.04], 0, 2.45, ROOM.z1 - 0.16, Math.PI, { tile: 1.6 });
  framedBox(THREE, batch, M.darkWood, M.shelvesHigh, [3.6, 0.78, 0.3], [0.05, 0.04], ROOM.x1 - 0.16, 2.45, 1.2, -Math.PI / 2, { tile: 1.6 });
  framedBox(THREE, batch, M.grey, M.board, [2.2, 1.15, 0.03], [0.05, 0.05], ROOM.x1 - 0.015, 1.5, -0.4, -Math.PI / 2, {});
  batch.box(M.grey, 0.08, 0.03, 2.1, ROOM.x1 - 0.06, 0.96, -0.4, 0);
  [-0.9, -0.75, -0.6].forEach((z, i) => batch.box(i === 1 ? M.clockRim : M.marker, 0.02, 0.02, 0.12, ROOM.x1 - 0.07, 0.985, z, 0));
  batch.plane(M.coats, 1.6, 1.0, -1.6, 1.55, ROOM.z1 - 0.06, 0, Math.PI, 0, { unit: true, cast: true });
  const clockTex = tex.drawn('clock', 128, 128, (g, w, h) => { const d = new Date(); drawClock(g, w, h, d.getHours(), d.getMinutes(), d.getSeconds()); });
  const clock = new THREE.Mesh(new THREE.CircleGeometry(0.17, 32), new THREE.MeshBasicMaterial({ map: clockTex, transparent: true, toneMapped: false }));
  clock.position.set(2.9, 2.3, ROOM.z1 - 0.02);
  clock.rotation.y = Math.PI;
  scene.add(clock);
  batch.geometry(M.grey, new THREE.CylinderGeometry(0.17, 0.14, 0.4, 16, 1, true), 3.55, 0.2, -4.3, 0, 0, 0, { cast: true });
  batch.box(M.darkWood, 0.44, 0.04, 0.44, 0.95, STAGE.h + 0.46, -4.6, 0, { cast: true });
  batch.box(M.darkWood, 0.44, 0.48, 0.04, 0.95, STAGE.h + 0.72, -4.8, 0, { cast: true });
  for (const [dx, dz] of [[-0.19, -0.19], [0.19, -0.19], [-0.19, 0.19], [0.19, 0.19]]) {
    batch.box(M.darkWood, 0.035, 0.46, 0.035, 0.95 + dx, STAGE.h + 0.23, -4.6 + dz, 0);
  }

  // ---- the U of tables, their modesty panels, benches and contact shadows ----
  for (const [x0, z0, x1, z1] of TABLES) {
    const cx = (x0 + x1) / 2, cz = (z0 + z1) / 2, w = x1 - x0, d = z1 - z0;
    batch.box(M.wood, w, 0.04, d, cx, TABLE_H - 0.02, cz, 0, { tile: 1.6, cast: true });
    if (d > w) batch.box(M.wood, 0.02, 0.5, d - 0.04, x0 < 0 ? x1 - 0.03 : x0 + 0.03, TABLE_H - 0.3, cz, 0, { tile: 1.6, cast: true });
    else batch.box(M.wood, w - 0.04, 0.5, 0.02, cx, TABLE_H - 0.3, z0 + 0.03, 0, { tile: 1.6, cast: true });
    if (!soft) batch.plane(M.soft, w + TABLE_SHADOW_MARGIN, d + TABLE_SHADOW_MARGIN, cx, 0.004, cz, -Math.PI / 2, 0, 0, { unit: true, receive: false });
  }
  for (const b of BENCHES) {
    const w = b.along === 'x' ? b.len : 0.36, d = b.along === 'z' ? b.len : 0.36;
    batch.box(M.darkWood, w, 0.05, d, b.x, BENCH_H - 0.025, b.z, 0, { tile: 1.6, cast: true });
    for (const s of [-0.45, 0, 0.45]) {
      const off = s * b.len;
      batch.box(M.darkWood, b.along === 'x' ? 0.05 : 0.3, BENCH_H - 0.05, b.along === 'z' ? 0.05 : 0.3,
        b.x + (b.along === 'x' ? off : 0), (BENCH_H - 0.05) / 2, b.z + (b.along === 'z' ? off : 0), 0);
    }
  }

  bakeLight(THREE, renderer, scene, [...grids, ...batch.build(scene).filter((m) => m.material.isMeshLambertMaterial)], paintedShade);
  return {
    door,
    view,
    // The clock's hands follow the computer's local time (redrawn every 0.5 s by the caller).
    tickClock() {
      const d = new Date();
      drawClock(clockTex.image.getContext('2d'), 128, 128, d.getHours(), d.getMinutes(), d.getSeconds());
      clockTex.needsUpdate = true;
    },
  };
}
