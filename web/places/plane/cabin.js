// The airliner's business-class cabin, walked in first person: the family already in their seats, the
// player's own window seat 1A marked by a gold ring, and once the player sits down the flight to Brussels:
// the roll, the take-off and the climb to cruise, the windows going from the airport to the clouds, the
// seat screen's moving map and flight information. There is no landing; the exit button (or Esc, or a
// controller's Back) leaves whenever the player likes.
// Entries: openPlane(opts) with the host's options record, closePlane(), isOpen(), and cabinState() (the
// open cabin's live record, for tests; null when closed).
import * as THREE from '../yeshiva/three.module.js';
import { startFrames, makeOverlay, makeRenderer, viewFitter, makeFrameWatch, disposeScene, releaseAll } from '../room3d.js';
import { tapLayer } from '../sound3d.js';
import {
  AIRLINE, START, SIT_SPOT, MY_SEAT, PAPER, seatPlan, lapSeat, LAP, blockers, isBlocked, nearSeat, standingEye, seatedEye, SCREEN,
} from './layout.js';
import { newFlight, stepFlight, engineLevel, airborne, CRUISE_FT } from './flight.js';
import { makeTextures } from './textures.js';
import { buildInterior } from './interior.js';
import { buildSeats } from './seats.js';
import { buildWindows } from './windows.js';
import { buildFamily } from './family.js';
import { buildMarkers } from './markers.js';
import { makeOwnScreen, drawWelcome, PAGE_W, PAGE_H } from './screens.js';
import { makeHud } from './hud.js';
import { makeCabinInput } from './input.js';
import { makeCabinSound } from './sound.js';
import { makeBatch } from '../batch3d.js';
import { displayColour } from './paint.js';

const SOFT_SCALE = 0.5;
const SPEED = { fwd: 1.7, side: 1.3, turn: 2.0 };
const WALK_PITCH = -0.08;
const clamp = (v, a, b) => Math.max(a, Math.min(b, v));

let inst = null;

export const isOpen = () => !!inst;
export const cabinState = () => inst;

// Opens the cabin. opts: audioCtx, out, muted, char, version, onExit, bigOutside (the cabin never shows a
// big coin of its own).
export function openPlane(opts = {}) {
  if (inst) return;
  const st = { opts, dead: false, t: 0, last: performance.now(), flightSpeed: 1 };
  inst = st;
  try {
    build(st, opts.version ?? 55);
  } catch (e) {
    teardown(st);
    throw e;
  }
  startFrames(st, () => !st.dead && inst === st, step);
}

// Leaves at once (no walk-out), then hands back to the host.
export function closePlane() {
  if (inst) close(inst);
}

function build(st, version) {
  const me = st.opts.char || 'ruver';
  const h3 = (globalThis.GH_CHAR_H3 && GH_CHAR_H3[me]) || 1.62;
  st.eye = standingEye(h3);
  st.seatEye = seatedEye(h3);
  const { overlay, canvas } = makeOverlay('pcabin');
  st.overlay = overlay;
  st.renderer = makeRenderer(THREE, canvas, { cheap: true });
  st.renderer.shadowMap.enabled = false;
  st.renderer.outputColorSpace = THREE.LinearSRGBColorSpace;
  // on a software renderer the cabin draws fewer pixels and lets the page scale them up
  if (st.renderer.software) st.renderer.setPixelRatio(SOFT_SCALE);
  st.watch = makeFrameWatch(st.renderer);
  st.scene = new THREE.Scene();
  st.scene.background = displayColour(THREE, 0xcfccc5);
  st.cam = new THREE.PerspectiveCamera(62, 1, 0.03, 40);
  st.cam.rotation.order = 'YXZ';
  st.fit = viewFitter(st.renderer, st.cam);
  st.tex = makeTextures(THREE, version, st.renderer.software);

  st.seats = seatPlan(me);
  st.blockers = blockers();
  buildInterior(THREE, st.scene, st.tex);
  const pods = buildSeats(THREE, st.scene, st.tex, st.seats);
  st.windows = buildWindows(THREE, st.scene, st.tex);
  const lapAt = lapSeat(st.seats, me);
  st.family = buildFamily(THREE, st.scene, st.tex, st.seats.filter((s) => s.id), lapAt ? { id: LAP.child, parentId: lapAt.id } : null);
  st.markers = buildMarkers(THREE, st.scene);
  st.own = makeOwnScreen(THREE);
  buildScreens(st, pods.screens);

  st.walker = { x: START.x, z: START.z, yaw: START.yaw, pitch: WALK_PITCH, v: 0, vs: 0, vt: 0, bob: 0 };
  st.seated = false;
  st.view = { yaw: 0.12, pitch: 0 };
  st.flight = newFlight();
  st.sky = { groundU: 0, skyU: 0, air: 0, drift: 0 };

  st.hud = makeHud({ overlay, onExit: () => close(st), onSit: () => toggleSeat(st), onSeats: () => st.hud.toggleMap(st.seats) });
  st.hud.setSeated(false);
  st.hud.say([
    [`${AIRLINE} · ביזנעס · Business`, '700 18px Rubik,Arial,sans-serif', '#ffe27a'],
    ['ברוך הבא! דיין פלאץ איז 1A — ביים פענסטער ✨', '600 16px Rubik,Arial,sans-serif', '#fff', true],
    ['Welcome aboard! Your seat is 1A, by the window', '500 15px Rubik,Arial,sans-serif', '#dfe6ee'],
  ], 6, 0);

  const ctx = st.opts.audioCtx || null;
  st.sound = makeCabinSound(ctx, st.opts.out);
  const wake = () => {
    if (ctx && ctx.state === 'suspended') ctx.resume().then(() => st.tap.show(false), () => {});
  };
  st.tap = tapLayer(overlay, 'טאפ פאר קלאנג', 'Tap for sound', wake);
  if (ctx && ctx.state === 'suspended') st.tap.show(true);
  st.input = makeCabinInput({
    overlay, canvas, onWake: wake, onLeave: () => close(st), onSit: () => toggleSeat(st),
    onMap: () => st.hud.toggleMap(st.seats), onTap: (x, y) => tapSeat(st, x, y),
  });
  let hint = ['W A S D / פיילן: גיין · קליק, דערנאך ריר די מויז צו קוקן · Space: זעץ זיך · Esc: ארויס',
    'W A S D / arrows: walk · click, then move the mouse to look · Space: sit · Esc: exit'];
  if (st.input.gamePad) hint = ['פיילן: גיין · A: זעץ זיך · X/B: קוק ארויף/אראפ · Y: זיצן', 'arrows: walk · A: sit · X/B: look up/down · Y: seats'];
  else if (st.input.touch) hint = ['דזשויסטיק: גיין · פיר מיטן פינגער: קוק ארום', 'joystick: walk · swipe: look round'];
  st.hud.hint(hint, 7, 0);
}

// The screens: the player's own (live), the papered ones, and the welcome page on all the others.
function buildScreens(st, places) {
  const welcome = document.createElement('canvas');
  welcome.width = PAGE_W; welcome.height = PAGE_H;
  drawWelcome(welcome.getContext('2d'));
  const wTex = new THREE.CanvasTexture(welcome);
  const mats = {
    welcome: new THREE.MeshBasicMaterial({ map: wTex }),
    paper: new THREE.MeshBasicMaterial({ map: st.tex.paper(), color: displayColour(THREE, 0xe8e2d2) }),
  };
  const b = makeBatch(THREE);
  for (const p of places) {
    const mine = p.seat.row === 0 && p.seat.col === 'A';
    if (mine) {
      const m = new THREE.Mesh(new THREE.PlaneGeometry(SCREEN.w, SCREEN.h), new THREE.MeshBasicMaterial({ map: st.own.texture }));
      m.position.set(p.x, p.y, p.z);
      m.rotation.y = Math.PI;
      st.scene.add(m);
      st.ownScreen = m;
    } else {
      b.plane(PAPER.has(p.seat.id) ? mats.paper : mats.welcome, SCREEN.w, SCREEN.h, p.x, p.y, p.z, 0, Math.PI, 0, { unit: true });
    }
  }
  b.build(st.scene);
}

function toggleSeat(st) {
  if (st.dead) return;
  if (st.seated) { stand(st); return; }
  if (nearSeat(st.walker.x, st.walker.z)) sit(st);
}

function sit(st) {
  st.seated = true;
  st.view.yaw = 0.12;
  st.view.pitch = clamp(Math.atan2(1.12 - st.seatEye, 2.4), -0.14, 0.12);
  st.input.clearKeys();
  if (st.input.joy.el) st.input.joy.el.style.display = 'none';
  st.hud.setSeated(true);
  if (st.flight.phase === 'gate' && st.flight.satAt === null) {
    st.flight.satAt = st.flight.t;
    st.sound.chime();
    st.hud.say([
      ['שנאל אן דעם פאס — מיר פליען!', '700 18px Rubik,Arial,sans-serif', '#ffe27a', true],
      ['Seat belt on — we\'re taking off!', '500 15px Rubik,Arial,sans-serif', '#fff'],
    ], 4, st.t);
  }
}

function stand(st) {
  st.seated = false;
  Object.assign(st.walker, { x: SIT_SPOT.x, z: SIT_SPOT.z, yaw: Math.PI / 2, pitch: 0, v: 0, vs: 0, vt: 0 });
  if (st.input.joy.el) st.input.joy.el.style.display = 'block';
  st.hud.setSeated(false);
}

// A short tap on the gold ring or the player's seat sits down (when near it).
function tapSeat(st, cx, cy) {
  if (st.seated || !nearSeat(st.walker.x, st.walker.z)) return;
  const r = st.renderer.domElement.getBoundingClientRect();
  for (const [x, y, z] of [[SIT_SPOT.x, 0, SIT_SPOT.z], [MY_SEAT.x, 0.6, MY_SEAT.z]]) {
    const p = new THREE.Vector3(x, y, z).project(st.cam);
    if (p.z < 1 && Math.hypot((p.x + 1) / 2 * r.width - (cx - r.left), (1 - p.y) / 2 * r.height - (cy - r.top)) < 0.12 * r.height) {
      sit(st);
      return;
    }
  }
}

function walk(st, inp, dt) {
  const w = st.walker;
  w.v += (inp.f * SPEED.fwd - w.v) * Math.min(1, dt * 8);
  w.vs += (inp.s * SPEED.side - w.vs) * Math.min(1, dt * 8);
  w.vt += (inp.t * SPEED.turn - w.vt) * Math.min(1, dt * 10);
  w.yaw += w.vt * dt + inp.dyaw;
  w.pitch = clamp(w.pitch + inp.dpitch, -0.75, 0.6);
  const s = Math.sin(w.yaw), c = Math.cos(w.yaw);
  const dx = (-s * w.v + c * w.vs) * dt, dz = (-c * w.v - s * w.vs) * dt;
  if (!isBlocked(w.x + dx, w.z, st.blockers)) w.x += dx;
  if (!isBlocked(w.x, w.z + dz, st.blockers)) w.z += dz;
  const looking = st.input.locked() || performance.now() - st.input.lastLook < 300;
  if (inp.f && !looking) w.pitch += (WALK_PITCH - w.pitch) * Math.min(1, dt * 2);
  const speed = Math.hypot(w.v, w.vs);
  if (speed > 0.15) w.bob += (dt * 8.5 * speed) / 1.7;
  st.cam.position.set(w.x, st.eye + 0.015 * Math.sin(w.bob), w.z);
  st.cam.rotation.set(w.pitch, w.yaw, 0);
  const near = nearSeat(w.x, w.z);
  if (near && !st.toldSeat) {
    st.toldSeat = true;
    st.hud.say([
      ['דא איז דיין פלאץ 1A', '700 18px Rubik,Arial,sans-serif', '#ffe27a', true],
      ['Here is your seat 1A — sit down 💺', '500 15px Rubik,Arial,sans-serif', '#fff'],
    ], 3, st.t);
  }
  st.hud.showSit(near);
}

function seatedView(st, inp, dt) {
  const v = st.view, f = st.flight;
  v.yaw = clamp(v.yaw - inp.dyaw - inp.t * 1.2 * dt, -1.3, 1.6);
  v.pitch = clamp(v.pitch + inp.dpitch + inp.f * 0.8 * dt, -0.7, 0.5);
  const tilt = f.phase === 'climb' ? 0.06 * (1 - Math.min(1, f.t / 60)) : 0;
  let shake = 0;
  if (f.phase === 'roll') shake = Math.min(1, f.speed / 200) * 0.012;
  else if (f.phase === 'climb') shake = 0.006 * (1 - Math.min(1, f.t / 30));
  const jig = () => (Math.random() * 2 - 1) * shake;
  const cam = st.cam;
  cam.position.set(-2.09 + jig(), st.seatEye + jig(), 0.02 + jig());
  const cy = Math.cos(v.pitch);
  cam.lookAt(cam.position.x - Math.sin(v.yaw) * cy, cam.position.y + Math.sin(v.pitch + tilt), cam.position.z + Math.cos(v.yaw) * cy);
  st.hud.showSit(true);
}

function fly(st, dt) {
  const f = st.flight;
  const ev = stepFlight(f, dt * st.flightSpeed);
  if (ev === 'roll') {
    st.hud.say([['✈️', '28px sans-serif', '#fff'], ['מיר פארן!', '700 18px Rubik,Arial,sans-serif', '#ffe27a', true],
      ['Take-off', '500 15px Rubik,Arial,sans-serif', '#fff']], 3, st.t);
  } else if (ev === 'climb') {
    st.sound.chime();
  } else if (ev === 'cruise') {
    st.hud.say([['מיר פליען קיין בריסל · 37,000 פיס', '700 18px Rubik,Arial,sans-serif', '#ffe27a', true],
      ['Cruising to Brussels', '500 15px Rubik,Arial,sans-serif', '#fff']], 4, st.t);
  }
  st.sound.update(dt, engineLevel(f), f.phase === 'gate');
  const sky = st.sky, u = st.windows.uniforms;
  sky.groundU += f.speed * 0.0025 * dt;
  if (airborne(f)) {
    sky.skyU += 0.018 * dt;
    sky.air += (1 - sky.air) * Math.min(1, dt * 0.5);
    sky.drift += dt * (f.phase === 'climb' ? 0.9 : 0.35);
  }
  u.uGroundU.value = sky.groundU % 1;
  u.uSkyU.value = sky.skyU % 1;
  u.uSkyV.value = clamp(0.38 - (0.2 * f.alt) / CRUISE_FT, 0, 0.38);
  u.uAir.value = sky.air;
  u.uDrift.value = sky.drift;
  u.uClouds.value = f.phase === 'cruise' ? 0.45 : 1;
}

function step(st, dt) {
  st.t += dt;
  const inp = st.input.read(dt);
  if (st.seated) seatedView(st, inp, dt); else walk(st, inp, dt);
  fly(st, dt);
  st.own.tick(st.t, st.flight);
  st.family.update(st.t, st.cam);
  st.markers.update(st.t, st.seated, st.cam);
  st.hud.tick(st.t);
  st.fit(window.innerWidth / Math.max(1, window.innerHeight) < 1.2 ? 74 : 62);
  st.renderer.render(st.scene, st.cam);
}

// Tears everything down and hands back to the host, once.
function close(st) {
  if (st.dead) return;
  teardown(st);
  try { if (st.opts.onExit) st.opts.onExit(); } catch (e) { console.error(e); }
}

function teardown(st) {
  st.dead = true;
  cancelAnimationFrame(st.raf);
  releaseAll([
    () => st.sound && st.sound.stop(),
    () => st.input && st.input.dispose(),
    () => st.family && st.family.dispose(),
    () => st.own && st.own.texture.dispose(),
    () => st.scene && disposeScene(st.scene, st.renderer),
    () => st.tex && st.tex.clear(),
    () => st.overlay && st.overlay.remove(),
  ]);
  if (inst === st) inst = null;
}
