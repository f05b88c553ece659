// The rooftop sukkah, walked in first or third person: the roof at golden hour with the city all round,
// the family seated at the long table in the sukkah, the men's song from the first step inside (the
// singers sway with it), the big gold coin beside Ruver's chair, and the way back down the ladder (✕, Esc,
// the controller's B or Back, the ladder button, Enter or Space by the ladder).
// Entries: openRoof(opts) with the host's options record, close() (at once, no climb), isOpen(),
// roofState() (the open place's live state, for tests).
import * as THREE from '../yeshiva/three.module.js';
import { makePlayer3D, thirdPersonCam, pickOccluders } from '../player3d.js';
import { makeBigCoin } from '../bigcoin3d.js';
import { makeControls, isTouch } from '../controls3d.js';
import { makeWalker, walkStep, bobY, lookStep } from '../walk3d.js';
import { startFrames, makeOverlay, overlayButton, makeRenderer, viewFitter, makeFrameWatch, disposeScene, releaseAll, hintCard } from '../room3d.js';
import { makeBatch } from '../batch3d.js';
import { moveListener, tapLayer } from '../sound3d.js';
import { makeTextureCache } from '../yeshiva/textures.js';
import { ROOF, SUKKA, TABLE, TABLE_LEN, BIGCOIN, EYE, BLOCKERS, insideSukka } from './layout.js';
import { makeMaterials } from './materials.js';
import { storedPicture, storedColours } from '../stored3d.js';
import { buildCity, SKY, SKY_THROUGH_ROOF } from './city.js';
import { makeOutsideView } from './view.js';
import { buildRooftop } from './rooftop.js';
import { buildBooth } from './booth.js';
import { buildTable } from './table.js';
import { buildHangings } from './hangings.js';
import { buildPeople } from './people.js';
import { makeSong } from './song.js';
import { climbDown, nearLadder } from './climb.js';
import { paintLight, foldPlain, SUN_DIR } from './light.js';

const SPEEDS = { fwd: 1.9, back: 1.3 };
const REST_PITCH = -0.04, PITCH_MAX = 0.7;

let inst = null;

export const isOpen = () => !!inst;
export const roofState = () => inst;

// Opens the roof. opts: audioCtx, out, muted, char, version, onExit (the host's options record).
export function openRoof(opts = {}) {
  if (inst) return;
  const version = opts.version ?? 52;
  const st = { opts, dead: false, t: 0, last: performance.now(), view: 'first', frames: 0 };
  inst = st;
  try {
    build(st, version);
  } catch (e) {
    teardown(st);
    throw e;
  }
  startFrames(st, () => !st.dead && inst === st, step);
  loadFamily(st, version);
}

// The manifest brings the family's measures and the decoration sheet's layout.
async function loadFamily(st, version) {
  try {
    const r = await fetch(`assets/sukka/sukka.json?v=${version}`);
    if (!r.ok) throw new Error(`sukka.json: ${r.status}`);
    const manifest = await r.json();
    if (st.dead) return;
    const soft = !!st.renderer.software;
    const family = new THREE.Group();
    st.scene.add(family);
    st.people = buildPeople(THREE, family, st.tex, manifest.people || {}, globalThis.GH_FACES_VERSION || 1, soft);
    const sheet = st.tex.file('deco.webp');
    if (soft) [sheet, st.M.glowMap].forEach((t) => storedPicture(THREE, t));
    st.hangings = buildHangings(THREE, family, sheet, manifest.deco, st.M, st.lamps);
    st.occluders = null; // chosen again with the family in the scene
    if (soft) {
      storedColours(THREE, st.renderer, family);
      plainFilters(st.scene);
    }
  } catch (e) {
    console.warn('sukka: the family list is missing; the table stays empty', e);
  }
}

function build(st, version) {
  const { overlay, canvas } = makeOverlay('sukka');
  st.overlay = overlay;
  st.renderer = makeRenderer(THREE, canvas, { cheap: true });
  st.scene = new THREE.Scene();
  st.cam = new THREE.PerspectiveCamera(64, 1, 0.05, 400);
  st.cam.rotation.order = 'YXZ';
  st.fit = viewFitter(st.renderer, st.cam);
  st.watch = makeFrameWatch(st.renderer);
  st.tex = makeTextureCache(THREE, version, st.renderer.software ? 1 : 4, 'assets/sukka');
  st.M = makeMaterials(THREE, st.tex);

  const scene = st.scene;
  // real lights only for the player card and the coin (the rest has its light painted in), a little
  // brighter than the sky alone so the card stands as bright as the painted scene round it
  scene.add(new THREE.HemisphereLight('#cfe0f5', '#6b5a48', 2.0));
  const sun = new THREE.DirectionalLight('#ffd7a3', 3.4);
  sun.position.set(TABLE.x, 0, -4.9).addScaledVector(new THREE.Vector3(...SUN_DIR), 40);
  sun.target.position.set(TABLE.x, 0, -4.9);
  scene.add(sun, sun.target);
  // the roof round the sukkah and the city in a group of their own, left undrawn when the walls hide them
  st.outside = new THREE.Group();
  scene.add(st.outside);
  st.skies = [new THREE.Color(SKY_THROUGH_ROOF), new THREE.Color(SKY)];
  scene.background = st.skies[1];
  const outBatch = makeBatch(THREE), inBatch = makeBatch(THREE);
  buildCity(THREE, st.outside, st.tex, outBatch, st.M);
  buildRooftop(THREE, st.outside, outBatch, st.M);
  st.lamps = buildBooth(THREE, inBatch, st.M);
  buildTable(THREE, scene, inBatch, st.M);
  for (const [batch, parent] of [[inBatch, scene], [outBatch, st.outside]]) {
    const statics = batch.build(parent);
    paintLight(THREE, statics, st.lamps.chandeliers);
    foldPlain(THREE, [...statics].reverse(), parent); // built from the outside in, folded from the inside out
  }
  drawInsideOut(scene, st.M);
  st.seesOutside = makeOutsideView(THREE);
  // the camera looks over the skylight's cage, not through its bars
  const c = ROOF.cage;
  st.cageBox = new THREE.Mesh(new THREE.BoxGeometry(c.x1 - c.x0, c.h, c.z1 - c.z0), new THREE.MeshBasicMaterial({ visible: false }));
  st.cageBox.position.set((c.x0 + c.x1) / 2, c.h / 2, (c.z0 + c.z1) / 2);
  scene.add(st.cageBox);

  if (st.renderer.software) {
    plainFilters(scene);
    storedColours(THREE, st.renderer, scene); // before the player card, which keeps the renderer's own colour handling
  }
  st.player = makePlayer3D(THREE, scene, st.opts.char, { glow: 0.25, castShadow: false, floorY: (x, z) => floorAt(x, z) });
  st.player.setVisible(false);
  st.walker = makeWalker(ROOF.start.x, ROOF.start.z, ROOF.start.yaw, REST_PITCH);
  st.eye = EYE;
  st.tp = {};

  overlayButton(overlay, '✕', 'left:12px;top:12px;font-size:20px', () => requestDown(st));
  st.viewBtn = overlayButton(overlay, '👁', 'right:12px;top:12px;font-size:20px;opacity:.7', () => toggleView(st));
  st.downBtn = overlayButton(overlay, '🪜 ▼', 'right:12px;bottom:16px;font-size:22px;display:none', () => requestDown(st));
  st.hint = hintCard(overlay);
  st.hint.show(welcomeLines(isTouch()), 7, st.t);
  st.dip = document.createElement('div');
  st.dip.style.cssText = 'position:absolute;inset:0;z-index:5;background:#000;opacity:0;pointer-events:none';
  overlay.appendChild(st.dip);

  const ctx = st.opts.audioCtx || null;
  st.ctx = ctx;
  const len = TABLE_LEN;
  st.song = makeSong(ctx, st.opts.out, `assets/sukka/vesamachta.mp3?v=${version}`, [TABLE.x, 1.3, TABLE.head + 0.42 * len], !!st.opts.muted);
  const wake = () => {
    if (ctx && ctx.state === 'suspended') ctx.resume().then(() => st.tap.show(false), () => {});
  };
  st.tap = tapLayer(overlay, '', '', wake);
  st.controls = makeControls({
    overlay, canvas, pitchMax: PITCH_MAX, onWake: wake, onLeave: () => requestDown(st),
    onKey: (code) => {
      if (code === 'KeyV') toggleView(st);
      if ((code === 'Enter' || code === 'Space') && nearLadder(st.walker)) requestDown(st);
    },
  });
}

// The card on the way up: where the family is and the keys of the roof.
function welcomeLines(touch) {
  const keys = touch
    ? ['⬆ ⬇ גיין · ⬅ ➡ דריי זיך · פיר מיטן פינגער: קוק ארום · 👁: פון הינטן · ✕: אראפ',
      '⬆ ⬇ walk · ⬅ ➡ turn · swipe: look round · 👁: view from behind · ✕: down']
    : ['↑ ↓ ← → / W A S D: גיין · Shift: לויפן · צי די מויז: קוק ארום · V: פון הינטן · Esc: אראפ',
      'arrows / W A S D: walk · Shift: run · drag the mouse: look round · V: view from behind · Esc: down'];
  return [
    ['א סוכה אויפן דאך · A sukkah on the roof', '700 17px Rubik,Arial,sans-serif', '#ffe27a'],
    ['די משפחה זינגט אין דער סוכה — גיי ארום און אריין · The family sings in the sukkah — walk round and go in', '600 15px Rubik,Arial,sans-serif', '#fff'],
    [keys[0], '500 13px Rubik,Arial,sans-serif', '#dfe6ee'],
    [keys[1], '500 13px Rubik,Arial,sans-serif', '#dfe6ee'],
  ];
}

// On a software renderer every picture is sampled from its full-size level only (no mipmaps): the cheapest
// filtering there, at the price of some shimmer far off.
function plainFilters(scene) {
  const seen = new Set();
  scene.traverse((o) => {
    const m = o.material;
    if (!m) return;
    for (const t of [m.map, m.uniforms && m.uniforms.map && m.uniforms.map.value]) {
      if (!t || seen.has(t)) continue;
      seen.add(t);
      t.generateMipmaps = false;
      t.minFilter = THREE.LinearFilter;
      if (t.image && t.version > 0) t.needsUpdate = true;
    }
  });
}

// The pictured statics drawn after the plain ones (the table, chairs, frames and beams in one draw), from
// the inside out: what hangs on the walls, the rug, the floor, the walls, the roof covering, then the roof
// outside. The nearer pieces of the usual view then hide what lies behind them before it is shaded.
const INSIDE_OUT = ['framed', 'board', 'rug', 'oak', 'linen', 'mat', 'pavers', 'stucco'];
function drawInsideOut(scene, M) {
  const order = new Map(INSIDE_OUT.map((name, i) => [M[name], 1 + i]));
  scene.traverse((o) => { if (order.has(o.material)) o.renderOrder = order.get(o.material); });
}

const floorAt = (x, z) => (insideSukka(x, z) ? SUKKA.floor : 0);

function toggleView(st) {
  if (st.dead) return;
  st.view = st.view === 'first' ? 'third' : 'first';
  st.tp.placed = false;
  st.viewBtn.style.opacity = st.view === 'first' ? '0.7' : '1';
}

// Every way off the roof; ignored while already climbing down.
function requestDown(st) {
  if (st.dead || st.climb) return;
  st.climb = climbDown(st.walker);
  st.downBtn.style.display = 'none';
}

function step(st, dt) {
  st.t += dt;
  const w = st.walker;
  const inp = st.controls.read(dt);
  let sink = 0;
  if (st.climb) {
    const done = st.climb.step(w, dt);
    st.dip.style.opacity = String(st.climb.dip);
    sink = st.climb.sink;
    if (done) { close(); return; }
  } else {
    walkStep(w, inp, dt, SPEEDS, BLOCKERS);
    lookStep(w, inp, dt, REST_PITCH, performance.now(), st.controls.lastDrag, PITCH_MAX);
    const near = nearLadder(w);
    if (near !== st.nearShown) { st.nearShown = near; st.downBtn.style.display = near ? 'block' : 'none'; }
  }
  const inside = insideSukka(w.x, w.z);
  const floor = floorAt(w.x, w.z);
  st.eye += (EYE + floor - st.eye) * Math.min(1, dt * 8);
  const cam = st.cam;
  if (st.view === 'first' || st.climb) {
    st.player.setVisible(false);
    cam.position.set(w.x, st.eye + bobY(w) - sink, w.z);
    cam.rotation.set(w.pitch, w.yaw, 0);
    st.tp.placed = false;
  } else {
    thirdPerson(st, dt, inside, floor);
    st.player.setVisible(true);
    st.player.update(dt, w.x, floor, w.z, w.v, inp.t, cam, false, w.yaw);
  }

  if (!st.coin) {
    st.coin = makeBigCoin(THREE, { id: 'roof338', scene: st.scene, x: BIGCOIN.x, y: BIGCOIN.y, z: BIGCOIN.z, size: 0.75, light: false });
  }
  st.coin.update(dt, w.x, 1.0, w.z);

  if (inside && !st.song.started && !st.song.start() && st.ctx && st.ctx.state === 'suspended') st.tap.show(true);
  if (!inside) st.tap.show(false);
  st.song.update(inside, dt);
  if (st.ctx) moveListener(st.ctx, cam, w.yaw);
  if (st.people) st.people.update(dt, st.t, cam, st.song);
  if (st.hangings) st.hangings.update(st.t);
  st.hint.tick(st.t);
  st.fit();
  cam.updateMatrixWorld();
  st.outside.visible = st.seesOutside(cam);
  st.scene.background = st.skies[st.outside.visible ? 1 : 0];
  st.renderer.render(st.scene, cam);
  st.frames++;
}

function thirdPerson(st, dt, inside, floor) {
  const w = st.walker, touch = isTouch();
  if (!st.occluders) {
    const skip = (m) => m === st.player.mesh || m === st.player.blob || m.userData.person || m.userData.turns;
    st.occluders = [...pickOccluders(THREE, st.scene, skip), st.cageBox];
  }
  const box = inside
    ? { x0: SUKKA.x0, x1: SUKKA.x1, z0: SUKKA.z0, z1: SUKKA.z1, y1: SUKKA.floor + SUKKA.h, m: 0.2, rise: 0.6 }
    : { x0: ROOF.x0, x1: ROOF.x1, z0: ROOF.z0, z1: ROOF.z1, m: 0.25, rise: 0.9 };
  thirdPersonCam(THREE, st.tp, st.cam, dt, w.x, floor, w.z, w.yaw, w.pitch, {
    dist: inside ? 2.2 : touch ? 3.2 : 2.9, head: 1.35, elev: inside ? 0.32 : 0.36, pitch0: REST_PITCH, lookY: 1.1,
    ahead: inside ? 0.7 : 1.0, minDist: 0.7, yMin: floor + 0.5, riseOnHit: inside ? 0 : 0.35, occl: st.occluders, box,
  });
}

// Closes at once (the host's controller exit; also the end of the climb down) and hands back, once.
export function close() {
  const st = inst;
  if (!st || st.dead) return;
  teardown(st);
  try { if (st.opts.onExit) st.opts.onExit(); } catch (e) { console.error(e); }
}

function teardown(st) {
  st.dead = true;
  cancelAnimationFrame(st.raf);
  releaseAll([
    () => st.song && st.song.stop(),
    () => st.controls && st.controls.dispose(),
    () => st.coin && st.coin.dispose(),
    () => st.player && st.player.dispose(),
    () => st.scene && disposeScene(st.scene, st.renderer),
    () => st.tex && st.tex.clear(),
    () => st.overlay && st.overlay.remove(),
  ]);
  if (inst === st) inst = null;
}
