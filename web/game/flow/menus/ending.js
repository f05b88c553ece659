// The end screen after the finale: the menorah lighting up, the greeting, the whole family jumping and
// confetti. In a finished family game the totals follow after 30 s; otherwise a tap, A or Start after
// 2 s goes back to the map.
import { ctx, VW, VH } from '../../core/canvas.js';
import { go } from '../../core/scenes.js';
import { starSky, paintBG } from '../../core/backdrop.js';
import { IMG } from '../../core/pictures.js';
import { FX, sceneT, tNow } from '../../state.js';
import { save } from '../save.js';
import { txt, sprite } from '../../render/drawers.js';
import { CHARS } from '../../actors/chars.js';
import { updateFX } from '../../actors/fx.js';
import { famOn } from '../../actors/vocab.js';
import { startMusic, stopTrack } from '../../actors/sound.js';
import { confirmPressed, drawMenorahAt, menorahWidth, throwConfetti, fitTxt } from './menu-kit.js';

export const FAM_TOTALS_AFTER = 30;
export const LEAVE_AFTER = 2;

const familyDone = () => famOn() && !!save.fam.done;

function confettiLayer(dt) {
  updateFX(Math.min(dt, 0.05));
  for (const f of FX) {
    if (f.type !== 'confetti') continue;
    if (f.y > VH) { f.y = -20; f.t = 0; }
    ctx.save();
    ctx.translate(f.x, f.y);
    ctx.rotate(f.rot);
    ctx.fillStyle = f.col;
    ctx.fillRect(-2, -1, 4, 2);
    ctx.restore();
  }
  if (FX.length < 30) throwConfetti();
}

export const endingScene = {
  enter() {
    stopTrack(1.5);
    startMusic('title');
    FX.length = 0;
    throwConfetti();
  },
  draw(dt) {
    starSky();
    paintBG(0.55);
    const mw = menorahWidth(Math.min(0.5 * VW, 220), 0.51 * VH - 12); // kept clear of the greeting
    drawMenorahAt(VW / 2 - mw / 2, 0.05 * VH, mw, Math.min(9, Math.floor(3 * sceneT) + 1));
    txt('א פריילעכן חנוכה!', VW / 2, 0.56 * VH, 18, '#ffe27a', 'center', { ow: 4 });
    const gelt = save.gelt || 0;
    [['איר האט געראטעוועט דעם בית המקדש! · וועלט 1 פארטיק', 14.5], ['Happy Chanukah! You saved the Beis Hamikdash! · World 1 complete', 22.5]]
      .forEach(([s, dy]) => fitTxt(s, VW / 2, 0.56 * VH + dy, 7.5, VW - 8, '#fff', 'center', { weight: 500 }));
    if (!famOn()) txt(`דיין געלט: $${gelt} · Your gelt: $${gelt}`, VW / 2, 0.56 * VH + 32, 8, '#ffe27a', 'center', { ow: 2 });
    const n = CHARS.length, sp = Math.min(32, (VW - 40) / n);
    CHARS.forEach((c, i) => {
      const x = VW / 2 + (i - (n - 1) / 2) * sp;
      sprite(IMG[`${c.id}_jump`], x, VH - 8 - 8 * Math.abs(Math.sin(5 * tNow + i)), 26);
    });
    confettiLayer(dt);
    if (familyDone()) {
      if (sceneT >= FAM_TOTALS_AFTER) go('famtotals', { stay: true });
    } else if (sceneT >= LEAVE_AFTER && confirmPressed()) go('map');
  },
  tap() {
    if (!familyDone() && sceneT >= LEAVE_AFTER) go('map');
  },
};
