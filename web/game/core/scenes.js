// The scene switch and the canvas's tap regions. A scene is a record in SCENES with draw and, optionally,
// enter, update and tap, and the flag toastTop (its toasts show at the top, clear of its menu); any code may
// call go() to move on.
import { SCENES, hits, scene, sceneData, setScene } from '../state.js';
import { placeToast } from './overlay.js';

// Called first by every switch, with the name switched to (the places' controller-exit hint registers its
// hider here).
export const beforeSwitch = [];

// Switches to scene `name`: hides what belongs to the old one, resets the shared scene state, clears the
// buttons' pressed edges so the press that caused the switch does not act again, then enters the new one.
// Nothing of the scene being left is called. A name that is not registered is refused (and logged): the
// current scene stays, so the page never stops on a scene it cannot draw.
export function go(name, data) {
  if (!SCENES[name]) {
    console.error(`go: no scene "${name}"; staying in "${scene}"`);
    return false;
  }
  for (const fn of beforeSwitch) {
    try { fn(name); } catch { /* a hint that cannot hide does not stop the switch */ }
  }
  const pad = globalThis.document && document.getElementById('pad');
  if (pad) pad.classList.toggle('menu', name !== 'level');
  placeToast(SCENES[name].toastTop);
  setScene(name, data);
  const input = globalThis.GHInput;
  if (input && input.clear) input.clear();
  const s = SCENES[name];
  if (s.enter) s.enter(sceneData);
  return true;
}

// Registers a tap region for the current frame, in virtual units; drawing code calls it where it draws a
// button.
export function hit(x, y, w, h, fn) {
  hits.push({ x, y, w, h, fn });
}

// A press on the canvas at virtual (x, y): the region registered last that contains the point (borders
// included) gets it; when none does, the scene's own tap hook.
export function tapAt(x, y) {
  for (let i = hits.length - 1; i >= 0; i--) {
    const r = hits[i];
    if (x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h) {
      r.fn();
      return;
    }
  }
  const s = SCENES[scene];
  if (s && s.tap) s.tap(x, y);
}
