// The card of the family member who plays next (`famnext`): who is out, who is next with their portrait,
// their place in the turn order and round, and a start button (no timer).
import { ctx, VW, VH } from '../core/canvas.js';
import { go, hit } from '../core/scenes.js';
import { twinklingStars } from '../core/backdrop.js';
import { IMG } from '../core/pictures.js';
import { sceneData, sceneT, tNow } from '../state.js';
import { save } from './save.js';
import { txt, drawable } from '../render/drawers.js';
import { charAt, FAM_ORDER } from '../actors/chars.js';
import { stopMusic } from '../actors/sound.js';
import { pressed, box, fitTxt } from './menus/menu-kit.js';

export const START_AFTER = 0.5;

// A member's portrait in a circle of radius r around (x, y).
export function portrait(id, x, y, r) {
  const img = IMG[`${id}_portrait`];
  ctx.save();
  ctx.beginPath();
  ctx.arc(x, y, r, 0, Math.PI * 2);
  ctx.fillStyle = '#1a2460';
  ctx.fill();
  if (drawable(img)) {
    ctx.clip();
    ctx.drawImage(img, x - r, y - r, 2 * r, 2 * r);
  }
  ctx.restore();
}

function stars() {
  ctx.fillStyle = '#05081e';
  ctx.fillRect(0, 0, VW, VH);
  twinklingStars();
}

// "Player k of 22", the round from the second on, and the one life.
export function turnLine(turn, yi = false) {
  const n = FAM_ORDER.length, t = Math.max(0, turn | 0), round = Math.floor(t / n) + 1;
  if (yi) return `שפילער ${(t % n) + 1} פון ${n}${round > 1 ? ` · רונדע ${round}` : ''} · 1 לעבן`;
  return `Player ${(t % n) + 1} of ${n}${round > 1 ? ` · round ${round}` : ''} · 1 life`;
}

function start() {
  if (sceneT < START_AFTER) return;
  const d = sceneData;
  const slot = Number.isInteger(d.slot) ? d.slot : (save.fam && save.fam.level) || 0;
  go('intro', { slot, fromCheck: !d.first });
}

function startButton() {
  const w = 110, h = 22, cx = VW / 2, cy = 0.86 * VH, s = 1 + 0.03 * Math.sin(4 * tNow);
  ctx.save();
  ctx.translate(cx, cy);
  ctx.scale(s, s);
  box(-w / 2, -h / 2, w, h, 9, '#2fb84f', '#ffe27a', 1.5);
  txt('▶ Start · שפילן', 0, 0, 10, '#fff', 'center', { ow: 2 });
  ctx.restore();
  hit(cx - w / 2, cy - h / 2, w, h, start);
}

export const famNextScene = {
  enter() {
    stopMusic();
  },
  draw() {
    stars();
    const d = sceneData, out = Number.isInteger(d.out) ? charAt(d.out) : null;
    if (out && d.passed) txt(`${out.yi} גיט איבער · ${out.en} hands over`, VW / 2, 0.06 * VH, 8, '#bfe3ff', 'center', { weight: 600 });
    else if (out) txt(`${out.yi} איז ארויס · ${out.en} is out`, VW / 2, 0.06 * VH, 8, '#ff9a9a', 'center', { weight: 600 });
    txt(d.first && !out ? 'משפחה־שפיל · Family Play' : 'יעצט · Next up', VW / 2, 0.14 * VH, 11, '#ffe27a', 'center', { ow: 3 });
    const ch = charAt(save.char), y = 0.4 * VH;
    ctx.beginPath();
    ctx.arc(VW / 2, y, 32, 0, Math.PI * 2);
    ctx.fillStyle = '#ffd76a';
    ctx.fill();
    portrait(ch.id, VW / 2, y, 30);
    txt(ch.yi, VW / 2, y + 44, 14, '#fff', 'center', { ow: 3 });
    txt(ch.en, VW / 2, y + 59, 9, '#bfe3ff', 'center', { weight: 600 });
    ctx.save();
    ctx.globalAlpha = 0.75;
    const turn = save.fam ? save.fam.turn : 0, line = `${turnLine(turn, true)} · ${turnLine(turn)}`;
    fitTxt(line, VW / 2, y + 71, 7, VW - 8, '#fff', 'center');
    ctx.restore();
    startButton();
    if (pressed('A') || pressed('start')) start();
  },
};
