// The school classroom, walked in first person: the player comes in through the side door, the teacher
// gives his lesson at the lectern, the boys sit round the U of tables, the big gold coin hangs beside him,
// and the way out is the same door (button, Esc, the controller's B or Back, or walking into it).
// Entries: openClass(opts) with the host's options record, closeClass() (at once, no walk-out), isOpen().
import * as THREE from './three.module.js';
import { makePlayer3D } from '../player3d.js';
import { makeBigCoin } from '../bigcoin3d.js';
import { makeControls } from '../controls3d.js';
import { makeWalker, walkStep, bobY, lookStep } from '../walk3d.js';
import { startFrames, makeOverlay, overlayButton, makeRenderer, viewFitter, makeFrameWatch, disposeScene, releaseAll, decodeColoursInShader, hintCard } from '../room3d.js';
import { storedColours } from '../stored3d.js';
import { moveListener, tapLayer } from '../sound3d.js';
import { makeTextureCache } from './textures.js';
import { buildRoom } from './room.js';
import { buildBoys, buildTeacher } from './people.js';
import { makeLesson } from './lesson.js';
import { ROOM, DOOR, BLOCKERS, DOOR_POINT, LINE_UP, COIN_AT, onStage, wrapAngle } from './layout.js';
import { walkIn, walkOut } from './walks.js';

const SPEEDS = { fwd: 1.7, back: 1.2, side: 1.2 };
const EYE = 1.6, STAGE_LIFT = 0.28, REST_PITCH = -0.05;
const LISTEN = new THREE.Vector3(0, 1.9, -4.35);

let inst = null;

export const isOpen = () => !!inst;
// The open room's live state (walker, scripted walk, coin), for tests; null when closed.
export const classState = () => inst;


function text(el, css, content) {
  const d = document.createElement('div');
  d.style.cssText = css;
  if (content) d.innerHTML = content;
  el.appendChild(d);
  return d;
}

// Opens the classroom. opts: audioCtx, out, muted, char, version, onExit (the host's contract).
export async function openClass(opts = {}) {
  if (inst) return;
  const version = opts.version ?? 19;
  const st = { opts, dead: false, t: 0, last: performance.now(), releases: [] };
  inst = st;
  try {
    build(st, version);
  } catch (e) {
    teardown(st);
    throw e;
  }
  startFrames(st, () => !st.dead && inst === st, step);
  try {
    const r = await fetch(`assets/yeshiva/class.json?v=${version}`);
    if (!r.ok) throw new Error(`class.json: ${r.status}`);
    const manifest = await r.json();
    if (st.dead) return;
    st.boys = buildBoys(THREE, st.scene, st.renderer, st.tex, manifest.fig || [], Math.random);
    cheapColours(st);
    st.lesson.setSubs(manifest.subs || []);
    st.lesson.setMouth(manifest.mouth);
    st.teacher.setMouth(manifest.ruverMouth);
  } catch (e) {
    console.warn('classroom: the class list is missing; the room stays empty', e);
  }
}

// On a software renderer: unlit materials draw in stored colours, the rest decode their pictures in the
// shader (what is done already is skipped, so this runs again after each addition to the scene).
function cheapColours(st) {
  storedColours(THREE, st.renderer, st.scene);
  decodeColoursInShader(THREE, st.renderer, st.scene);
}

function build(st, version) {
  const touch = ('ontouchstart' in window) || (navigator.maxTouchPoints || 0) > 0;
  const { overlay, canvas } = makeOverlay('yclass');
  st.overlay = overlay;
  st.renderer = makeRenderer(THREE, canvas);
  st.scene = new THREE.Scene();
  st.cam = new THREE.PerspectiveCamera(66, 1, 0.05, 60);
  st.cam.rotation.order = 'YXZ';
  st.fit = viewFitter(st.renderer, st.cam);
  // a software renderer that cannot keep up with a 60 Hz display draws fewer pixels (the room is meant to
  // run at 60 frames a second there too)
  st.watch = makeFrameWatch(st.renderer);
  st.tex = st.renderer.software ? makeTextureCache(THREE, version, 1, undefined, THREE.LinearMipmapNearestFilter)
    : makeTextureCache(THREE, version, 4);
  st.room = buildRoom(THREE, st.scene, st.renderer, st.tex, touch);
  st.teacher = buildTeacher(THREE, st.scene, st.renderer, st.tex, version);
  st.player = makePlayer3D(THREE, st.scene, st.opts.char);
  st.player.setVisible(false);
  cheapColours(st);
  st.walker = makeWalker(ROOM.x1 + 1.1, DOOR.z, Math.PI / 2, REST_PITCH);
  st.eye = EYE;
  st.auto = walkIn();
  st.subsOn = true;

  // Overlay: exit, subtitles switch, hint card, subtitle line, black dip, tap layer.
  overlayButton(overlay, '🚪 ארויס · Exit', 'left:12px;top:12px', () => requestOut(st));
  const subsBtn = overlayButton(overlay, 'א־ב', 'right:12px;top:12px;font-size:17px', () => {
    st.subsOn = !st.subsOn;
    subsBtn.style.opacity = st.subsOn ? '1' : '0.5';
  });
  st.hint = hintCard(overlay);
  st.hint.show([
    ['ישיבה "תורת חסד" אויף לארקמור גאס · The yeshiva on Larkmoor Street', '700 17px Rubik,Arial,sans-serif', '#ffe27a'],
    ['טאטי זאגט א שיעור — גיי צו און הער · Tatty is giving a shiur — go up and listen', '600 15px Rubik,Arial,sans-serif', '#fff'],
    [touch ? '⬆ ⬇ גיין · ⬅ ➡ דריי זיך (די פיילן אונטן לינקס)' : '↑ ↓ גיין · ← → דריי זיך · Esc: ארויס', '500 13px Rubik,Arial,sans-serif', '#dfe6ee'],
    [touch ? '⬆ ⬇ walk · ⬅ ➡ turn (arrows bottom-left)' : '↑ ↓ walk · ← → turn · Esc: exit', '500 13px Rubik,Arial,sans-serif', '#dfe6ee'],
  ], 6, st.t);
  st.line = text(overlay, `position:absolute;bottom:22px;${touch ? 'left:min(210px,48vh);right:12px' : 'left:8%;right:8%'};`
    + 'z-index:3;text-align:center;direction:rtl;color:#fff;font:600 17px Rubik,Arial,sans-serif;'
    + 'text-shadow:0 1px 3px #000,0 0 8px rgba(0,0,0,.8);opacity:0;transition:opacity .3s;pointer-events:none');
  st.dip = text(overlay, 'position:absolute;inset:0;z-index:5;background:#000;opacity:0;pointer-events:none');

  const ctx = st.opts.audioCtx || null;
  st.ctx = ctx;
  const lesson = makeLesson(ctx, st.opts.out, version, st.line);
  st.lesson = lesson;
  const wake = () => {
    st.teacher.play();
    if (ctx && ctx.state === 'suspended') ctx.resume().then(() => { st.tap.show(false); lesson.start(); }, () => {});
  };
  st.tap = tapLayer(overlay, 'טאפ צו הערן דעם שיעור', 'Tap to hear the shiur', wake);
  if (ctx && ctx.state === 'suspended') st.tap.show(true);
  st.controls = makeControls({
    overlay, canvas, sideways: true, onWake: wake, onLeave: () => requestOut(st),
  });
}

// A request to leave: ignored during a walk-out; otherwise the walk-out starts (at once during the walk-in).
function requestOut(st) {
  if (st.dead || (st.auto && st.auto.kind === 'out')) return;
  const w = st.walker;
  const far = Math.hypot(w.x - LINE_UP.x, w.z - LINE_UP.z) > 1.6;
  st.auto = walkOut(far);
  st.hint.hide(st.t);
}

function step(st, dt) {
  st.t += dt;
  const w = st.walker;
  const inp = st.controls.read(dt);
  if (st.auto) {
    const done = st.auto.step(w, dt, st);
    st.doorAngle = st.auto.door;
    if (st.auto.dip !== undefined) st.dip.style.opacity = String(st.auto.dip);
    if (done) {
      if (st.auto.kind === 'out') { close(st); return; }
      st.auto = null;
    }
  } else {
    walkStep(w, inp, dt, SPEEDS, BLOCKERS);
    lookStep(w, inp, dt, REST_PITCH, performance.now(), st.controls.lastDrag);
    st.doorAngle = 0;
    const atDoor = Math.hypot(w.x - DOOR_POINT.x, w.z - DOOR_POINT.z) < 0.45;
    if (atDoor && inp.f > 0.2 && Math.abs(wrapAngle(w.yaw + Math.PI / 2)) < 0.9) requestOut(st);
  }
  st.room.door.rotation.y = st.doorAngle;
  st.eye += (EYE + (onStage(w.x, w.z) ? STAGE_LIFT : 0) - st.eye) * Math.min(1, dt * 8);
  const cam = st.cam;
  cam.position.set(w.x, st.eye + bobY(w), w.z);
  cam.rotation.set(w.pitch, w.yaw, 0);
  st.room.view.update(cam.position);

  // the coin, made on the first frame
  if (!st.coin) {
    st.coin = makeBigCoin(THREE, {
      id: 'classroom', scene: st.scene, x: COIN_AT.x, y: COIN_AT.y, z: COIN_AT.z, size: 0.75, lightI: 1.0,
      light: !st.renderer.software, // a lamp would light every pixel of the room there
      onTake: (value) => st.hint.show([
        [`א גרויסע גאלד־מטבע! +${value} געלט`, '800 22px Rubik,Arial,sans-serif', '#ffd54a'],
        [`A big gold coin! +${value} gelt`, '600 15px Rubik,Arial,sans-serif', '#fff'],
      ], 3.5, st.t),
    });
    cheapColours(st);
  }
  st.coin.update(dt, w.x, 1.0, w.z);

  // sound, subtitles, sway
  if (st.ctx) {
    if (st.ctx.state === 'running') { st.lesson.start(); st.tap.show(false); }
    moveListener(st.ctx, cam, w.yaw);
  }
  const loud = st.lesson.update(cam.position.distanceTo(LISTEN) < 9, st.subsOn);
  if (st.boys) st.boys.update(st.t);
  st.teacher.update(st.t, cam, loud, st.lesson.mouth());
  if (st.t - (st.clockAt || 0) >= 0.5) { st.clockAt = st.t; st.room.tickClock(); }
  st.hint.tick(st.t);
  st.fit();
  // shadows: the first frames (pictures arriving), then twice a second, and every frame the door moves
  st.frames = (st.frames || 0) + 1;
  if (st.frames < 4 || st.frames % 30 === 0 || st.doorAngle !== st.doorDrawn) st.renderer.shadowMap.needsUpdate = true;
  st.doorDrawn = st.doorAngle;
  st.renderer.render(st.scene, cam);
}

// Leaves at once (no walk-out) and hands back to the host: the debug handle's way out.
export function closeClass() {
  if (inst) close(inst);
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
    () => st.lesson && st.lesson.stop(),
    () => st.teacher && st.teacher.dispose(),
    () => st.boys && st.boys.dispose(),
    () => st.controls && st.controls.dispose(),
    () => st.coin && st.coin.dispose(),
    () => st.player && st.player.dispose(),
    () => st.scene && disposeScene(st.scene, st.renderer),
    () => st.tex && st.tex.clear(),
    () => st.overlay && st.overlay.remove(),
  ]);
  if (inst === st) inst = null;
}
