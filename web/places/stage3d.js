// The dance show's 3D layer: the two dancers as picture cards standing in real depth on the stage, with
// follow-spot shadows, reflections in the glossy floor, coloured rim light on the beat, a slowly moving
// camera and a ribbon of light in their turns and leaps. The room draws its own picture and lights in 2D
// and draws this layer's see-through canvas over them each frame, where `render` says. Anything that goes
// wrong marks the layer dead, and the room's 2D dancers take over for good.
//
// Built to be cheap on a software renderer: pixel ratio 1, unlit materials with the light painted in,
// shadows and reflections made from the cards' own transforms, no shadow map and no second render pass. It
// draws at the game canvas's own resolution (at least 1.5 pixels per screen unit), so the dancers are as
// sharp as the room around them. The canvas covers only the window of the screen that holds what
// the layer draws (the room copies it onto its own canvas every frame, at a cost that grows with the
// canvas's pixels), so `render` says where that window goes.
import { stagePose } from './stage3d-routine.js';
import { makeDancer, PICTURES } from './stage3d-dancer.js';
import { makeRibbon } from './stage3d-ribbon.js';
import { isSoftwareGL } from './room3d.js';

export const DANCER_IDS = ['luzzidrennic', 'wenla'];
const TALL = 1.55;                 // the first dancer's height in metres; the camera is fitted to her
const FOV = 28;
const MIN_PX_PER_UNIT = 1.5;
const TRAIL_DT_MAX = 0.1;
const MARGIN = 8;                  // pixels round the drawn window: the points' size, the rim's glow
const GRAIN = 32;                  // the canvas grows and shrinks in steps of this many pixels

export { stagePose };

// o.chars: the absolute URL of the character pictures' folder (ending in "/").
export function makeStage3D(THREE, o = {}) {
  const version = globalThis.GH_FACES_VERSION || 1;
  const canvas = document.createElement('canvas');
  canvas.width = canvas.height = 64;
  const renderer = new THREE.WebGLRenderer({ canvas, alpha: true, antialias: false, powerPreference: 'low-power', premultipliedAlpha: true });
  renderer.setPixelRatio(1);
  renderer.setClearColor(0x000000, 0);
  renderer.outputColorSpace = THREE.SRGBColorSpace;

  const scene = new THREE.Scene();
  const camera = new THREE.PerspectiveCamera(FOV, 16 / 9, 0.1, 200);
  const card = new THREE.PlaneGeometry(1, 1).translate(0, 0.5, 0);
  const ribbon = makeRibbon(THREE, scene);

  let loaded = 0, failed = false, dead = false, lastT = null;
  const settle = (ok) => { if (ok) loaded++; else failed = true; };
  const dancers = DANCER_IDS.map((id) => makeDancer(THREE, scene, card, (pic) => `${o.chars}${id}/${pic}.webp?v=${version}`, settle));
  canvas.addEventListener('webglcontextlost', () => { dead = true; });

  const spot = new THREE.Vector3(), probe = new THREE.Vector3();
  // A point in the world as virtual screen units, given where the canvas is drawn.
  const onScreen = (x, y, z, a, ox, oy) => {
    probe.set(x, y, z).project(camera);
    return { x: ox + ((probe.x + 1) / 2) * a.VW, y: oy + ((1 - probe.y) / 2) * a.VH };
  };

  // The whole screen's picture size in pixels: the game canvas's own, or 1.5 pixels per screen unit when
  // that is sharper.
  function fullSize(a) {
    const k = Math.max(1, MIN_PX_PER_UNIT / (a.W / a.VW));
    return { w: Math.max(64, Math.round(a.W * k)), h: Math.max(64, Math.round(a.H * k)) };
  }

  // The pixels of the whole-screen picture that hold everything drawn this frame, down to the line `low`
  // (the room cuts the reflections off at the stage's front edge).
  const box = { x0: 0, y0: 0, x1: 0, y1: 0 };
  function drawnBox(full, low) {
    Object.assign(box, { x0: Infinity, y0: Infinity, x1: -Infinity, y1: -Infinity });
    const grow = (v) => {
      v.project(camera);
      const x = ((v.x + 1) / 2) * full.w, y = ((1 - v.y) / 2) * full.h;
      box.x0 = Math.min(box.x0, x); box.x1 = Math.max(box.x1, x);
      box.y0 = Math.min(box.y0, y); box.y1 = Math.max(box.y1, y);
    };
    for (const dancer of dancers) dancer.outline(grow);
    ribbon.outline(grow);
    box.y1 = Math.min(box.y1, low);
    return box;
  }

  // The canvas's size and where it sits in the whole picture: the drawn box with a margin, the canvas
  // resized only when the box outgrows it or shrinks well under it.
  function windowFor(b, full) {
    const clampTo = (v, lo, hi) => Math.min(hi, Math.max(lo, v));
    const x0 = clampTo(Math.floor(b.x0 - MARGIN), 0, full.w), x1 = clampTo(Math.ceil(b.x1 + MARGIN), 0, full.w);
    const y0 = clampTo(Math.floor(b.y0 - MARGIN), 0, full.h), y1 = clampTo(Math.ceil(b.y1 + MARGIN), 0, full.h);
    const needW = Math.max(GRAIN, x1 - x0), needH = Math.max(GRAIN, y1 - y0);
    let w = canvas.width, h = canvas.height;
    if (needW > w || needH > h || needW * needH < 0.4 * w * h || w > full.w || h > full.h) {
      w = Math.min(full.w, Math.ceil(needW / GRAIN) * GRAIN);
      h = Math.min(full.h, Math.ceil(needH / GRAIN) * GRAIN);
      renderer.setSize(w, h, false);
    }
    const x = clampTo(Math.round((x0 + x1 - w) / 2), 0, full.w - w), y = clampTo(Math.round((y0 + y1 - h) / 2), 0, full.h - h);
    return { x, y, w, h };
  }

  function frame(a) {
    const full = fullSize(a);
    const mPerUnit = TALL / (a.h * a.fh);
    const heights = [TALL, (TALL * a.sh) / a.fh];
    const d = a.d * mPerUnit;
    const half = Math.tan(((FOV / 2) * Math.PI) / 180);
    const D = (TALL * a.VH) / (2 * half * a.h * a.fh);
    const T = a.T;
    let orbit = 0.11 * Math.sin(0.23 * T);
    if (T >= 14.6 && T < 18.6) orbit += 0.1 * Math.sin((Math.PI * (T - 14.6)) / 4);
    camera.position.set(D * Math.sin(orbit), TALL * (0.28 + 0.12 * Math.sin(0.17 * T)) + 0.11 * D, D * Math.cos(orbit));
    camera.lookAt(0, TALL / 2, 0);
    camera.far = 4 * D;
    camera.aspect = full.w / full.h;
    camera.clearViewOffset();
    camera.updateMatrixWorld();
    spot.set(0.6 * D * Math.sin(orbit), 0.75 * D, 0.75 * D);

    const dt = lastT == null ? 0 : Math.min(TRAIL_DT_MAX, Math.max(0, T - lastT));
    lastT = T;
    const at = dancers.map((dancer, i) => {
      const p = stagePose(i, T);
      const got = dancer.place(p, heights[i], d, camera.position, spot, a.col[i], a.on);
      if (p.trail && dt > 0) ribbon.shed(i, got.x, got.y, got.z, got.H, p.spin);
      return { ...got, pz: p.z };
    });
    ribbon.step(dt, 0.09 * Math.max(0.5, D / 9), (FOV * Math.PI) / 180);

    // where the whole picture goes on screen: the stage's middle on the room's stage point
    const mid = onScreen(0, 0, 0, a, 0, 0);
    const ox = a.cx - mid.x, oy = a.floor - mid.y;
    const scr = at.map((g) => {
      const foot = onScreen(g.x, 0, g.z, a, ox, oy);
      const low = onScreen(g.x, g.y, g.z, a, ox, oy);
      const top = onScreen(g.x, g.y + g.H, g.z, a, ox, oy);
      return { x: foot.x, foot: foot.y, low: low.y, top: top.y, z: g.pz };
    });

    // only the window that holds the drawing is rendered, and placed
    const front = a.front == null ? full.h : ((a.front - oy) / a.VH) * full.h;
    const win = windowFor(drawnBox(full, front), full);
    camera.setViewOffset(full.w, full.h, win.x, win.y, win.w, win.h);
    renderer.render(scene, camera);
    const unit = a.VW / full.w;
    return { ox: ox + win.x * unit, oy: oy + win.y * (a.VH / full.h), w: win.w * unit, h: win.h * (a.VH / full.h), scr };
  }

  // Draws one frame for the room's record a, in screen units: T (show time), VW, VH (the screen), W, H (the
  // game canvas's pixels), cx, floor (the stage's middle and the dancers' floor line), front (the stage's
  // front edge, where the room cuts the layer off; optional), h (the stage picture's height), d (half the
  // dancers' spacing), fh, sh (their heights as shares of h), col (two rim colours, 0..1), on (light level).
  // Returns where to draw the canvas (ox, oy, w, h) and per dancer her screen x, the y of the floor under
  // her (foot), of her card's bottom (low) and top (top), and her depth z. Throws, and stays dead, on any
  // fault.
  function render(a) {
    if (dead) throw new Error('stage3d: the layer is dead');
    try {
      return frame(a);
    } catch (e) {
      dead = true;
      throw e;
    }
  }

  function dispose() {
    dead = true;
    for (const dancer of dancers) dancer.dispose();
    ribbon.dispose();
    card.dispose();
    renderer.dispose();
    renderer.forceContextLoss();
  }

  return {
    canvas,
    get ready() { return loaded === DANCER_IDS.length * PICTURES.length && !failed; },
    get failed() { return failed; },
    software: isSoftwareGL(renderer),
    get dead() { return dead; },
    set dead(v) { dead = dead || !!v; },
    pose: stagePose,
    render,
    dispose,
  };
}
