// The frame loop: fixed 1/60 s steps for scenes with update (at most 5 per frame, frame time capped at
// 0.25 s, a longer backlog dropped), one draw per frame, and an error in one frame never stops the next.
import { SCENES, hits, scene, addSceneT, addTNow } from '../state.js';

export const STEP = 1 / 60;
export const MAX_STEPS = 5;
export const MAX_FRAME = 0.25;
const EPS = 1e-9; // frame times are sums of floats; a step due within this counts as due

// What a frame needs from the page, filled in at boot: poll the buttons, clear their pressed edges, set the
// drawing transform, and (while a film is up outside the level) let the film hold or end.
export const frameIO = { poll() {}, clear() {}, beginDraw() {}, film: null };

let acc = 0; // seconds of simulation owed to the stepping scene

// One fixed step of scene s (named name): poll the buttons, update; false when the step switched scenes.
function stepOnce(s, name) {
  frameIO.poll();
  s.update(STEP);
  if (scene !== name) return false;
  addSceneT(STEP);
  return true;
}

// Runs up to n fixed steps of the current scene without drawing, as fast as the machine allows (tests use
// it to pass game time); stops after a step that switches scenes, or at once in a scene without steps.
// Returns the steps run.
export function runSteps(n) {
  const name = scene, s = SCENES[name];
  if (!s || !s.update) return 0;
  for (let i = 0; i < n; i++) if (!stepOnce(s, name)) return i + 1;
  return n;
}

// One display frame that took dt seconds.
export function frame(dt) {
  dt = Math.min(Math.max(dt, 0), MAX_FRAME);
  const name = scene;
  const s = SCENES[name];
  if (!s) return;
  if (s.update) {
    acc += dt;
    for (let n = 0; acc >= STEP - EPS && n < MAX_STEPS; n++) {
      acc -= STEP;
      if (!stepOnce(s, name)) { acc = 0; break; } // the new scene's clock starts at 0
    }
    if (acc > MAX_STEPS * STEP + EPS) acc = 0;
    hits.length = 0;
    frameIO.beginDraw();
    if (frameIO.film && scene !== 'level') frameIO.film();
    if (scene === name) {
      s.draw(dt);
    } else {
      frameIO.clear();
      const next = SCENES[scene];
      if (next) next.draw(0);
    }
  } else {
    frameIO.poll();
    hits.length = 0;
    addTNow(dt);
    addSceneT(dt);
    frameIO.beginDraw();
    s.draw(dt);
    acc = 0;
  }
}

// Runs frame() once per animation frame of the browser, for the life of the page.
export function startLoop() {
  let last = null;
  const tick = (ts) => {
    const dt = last === null ? 0 : (ts - last) / 1000;
    last = ts;
    try {
      frame(dt);
    } catch (e) {
      console.error(e);
    }
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}
