// The host scenes while a place is open: a dark fill (and, for some, a loading caption) seen only until
// the place's overlay covers the window, the loading line while the place's module takes more than a second
// to come, and the controller exit for the places that have one.
import { VW, VH, W, H, ctx } from '../core/canvas.js';
import { txt } from '../render/drawers.js';
import { PLACES } from './table.js';
import { closePlace, placeLoadingStep } from './host.js';
import { lrExit } from './lr-exit.js';

function placeScene(name, row) {
  // The fill is drawn once per visit and again after a resize (which clears the canvas): a canvas left as it
  // is costs nothing to show, one drawn every frame is copied to the screen every frame, under the place.
  let drawnAt = null;
  const s = {
    enter() { drawnAt = null; },
    draw() {
      placeLoadingStep();
      if (drawnAt === `${W}x${H}`) return;
      drawnAt = `${W}x${H}`;
      ctx.fillStyle = row.fill;
      ctx.fillRect(0, 0, VW, VH);
      if (!row.caption) return;
      const [[yi, yiSize, yiColour, yiWeight], [en, enSize, enColour, enWeight]] = row.caption;
      txt(yi, VW / 2, VH / 2 - 8, yiSize, yiColour, 'center', { weight: yiWeight, outline: false });
      txt(en, VW / 2, VH / 2 + 8, enSize, enColour, 'center', { weight: enWeight, outline: false });
    },
  };
  if (row.lr) s.update = (dt) => lrExit(dt, () => closePlace(name));
  return s;
}

// Scene name → scene record, for every place.
export function placeScenes() {
  const out = {};
  for (const [name, row] of Object.entries(PLACES)) out[row.scene] = placeScene(name, row);
  return out;
}
