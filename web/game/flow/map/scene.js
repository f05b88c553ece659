// The world map scene: the player standing on a level dot, walking along the road between dots, the
// dots with their pictures, names and big-coin counts, the header with its warning, the bottom buttons,
// and entering a level.
import { ctx, VW, VH, DPR, SC } from '../../core/canvas.js';
import { go, hit } from '../../core/scenes.js';
import { IMG } from '../../core/pictures.js';
import { LEVEL_INFO } from '../../core/level-info.js';
import { game, tNow, SCENES } from '../../state.js';
import { save, writeSave } from '../save.js';
import { txt, panel, sprite, drawable } from '../../render/drawers.js';
import { charAt } from '../../actors/chars.js';
import { famOn } from '../../actors/vocab.js';
import { sfx, startMusic, stopTrack, playingTrack } from '../../actors/sound.js';
import { bigIdsOf, bigHas, bigMissing, bigCount, BIG_IDS, mapUnl } from '../../pickups/big.js';
import { newRun } from '../run.js';
import { pressed, confirmPressed, backPressed, button, box, fitSize, fitTxt } from '../menus/menu-kit.js';
import { NODES, roadAt, walkStep } from './road.js';
import { drawHills, drawRoad, drawFog } from './landscape.js';
import { thumb } from './thumbs.js';
import { startUnlock, stepUnlock, drawUnlock, unlockLit } from './unlock.js';

const NEED_BIG_TIME = 5;
const FADE_TRACKS = new Set(['playground', 'yhfight']); // the playground's and the boss fight's tracks

// The map scene's state.
export const M = { pos: 0, walk: null, needBig: 0, unlk: null, heldWalk: null };

const slots = () => NODES.length;
const nodeXY = (i) => ({ x: NODES[i].x * VW, y: NODES[i].y * VH });
const finished = (i) => (famOn() ? !!(save.fam.doneL && save.fam.doneL[i]) : !!(save.done && save.done[i]));
const info = (i) => LEVEL_INFO[i] || { name: `1-${i + 1}`, yi: '', en: '' };

// Stores where the player stands: the family's level or the Single Player's last dot.
function storePos(i) {
  if (famOn()) save.fam.level = i;
  else save.lastNode = i;
  writeSave();
}

function walkTo(to) {
  M.walk = { from: M.pos, to, t: 0 };
}

// Enters the level at slot i when it is open: the family's next player card, or the level's card.
export function enterLevel(i) {
  if (i >= mapUnl()) return;
  sfx('select');
  storePos(i);
  if (famOn() && SCENES.famnext) go('famnext', { first: true });
  else go('intro', { slot: i, fromCheck: false });
}

export function enterMap(d = {}) {
  const t = playingTrack();
  if (t && FADE_TRACKS.has(t)) stopTrack(0.5);
  startMusic('map');
  const open = mapUnl();
  const stored = famOn() ? save.fam.level : save.lastNode;
  M.pos = Number.isInteger(d.justCleared) ? d.justCleared : Math.max(0, Math.min(Number.isInteger(stored) ? stored : 0, open - 1));
  M.walk = null;
  M.heldWalk = null;
  M.unlk = null;
  M.needBig = d.needBig ? NEED_BIG_TIME : 0;
  if (Number.isInteger(d.justCleared) && !d.needBig) {
    const to = Math.min(open - 1, d.justCleared + 1);
    if (to !== M.pos) walkTo(to);
  }
  if (Number.isInteger(d.opened) && famOn()) {
    M.unlk = startUnlock(d.opened);
    M.heldWalk = M.walk;
    M.walk = null;
  }
  if (!game.started) newRun();
}

// The place of the player on the road, counted in dots.
export const playerPlace = () => (M.walk ? M.walk.from + (M.walk.to - M.walk.from) * Math.min(1, M.walk.t) : M.pos);

function thumbs() {
  for (let i = 0; i < slots(); i++) {
    const c = thumb(i);
    if (!c) continue;
    const { x, y } = nodeXY(i);
    ctx.save();
    ctx.shadowColor = 'rgba(0,0,0,.35)';
    ctx.shadowBlur = 3;
    box(x - 18, y - 37, 36, 24, 4, '#f6d36a');
    ctx.restore();
    ctx.save();
    ctx.beginPath();
    ctx.roundRect(x - 17, y - 36, 34, 22, 3);
    ctx.clip();
    ctx.drawImage(c, x - 17, y - 36, 34, 22);
    ctx.restore();
  }
}

function dots(open) {
  for (let i = 0; i < slots(); i++) {
    const { x, y } = nodeXY(i);
    ctx.beginPath();
    ctx.arc(x, y, 7, 0, Math.PI * 2);
    const shut = i >= open || (M.unlk && M.unlk.slot === i && !unlockLit(M.unlk));
    ctx.fillStyle = shut ? '#888' : finished(i) ? '#2a6fdb' : '#ff5a4f';
    ctx.fill();
    ctx.lineWidth = 1.5;
    ctx.strokeStyle = '#fff';
    ctx.stroke();
    if (!(M.unlk && M.unlk.slot === i && M.unlk.hidesLabels)) {
      const n = info(i);
      txt(n.name || `1-${i + 1}`, x, y + 13, 7, '#fff', 'center', { ow: 2.2 });
      txt(n.yi, x, y + 20.5, 6, '#ffe27a', 'center', { ow: 2 });
      txt(n.en, x, y + 27, 5, '#fff', 'center', { weight: 600, ow: 1.6 });
      const ids = bigIdsOf(i);
      if (ids.length) {
        // the big coins found of the level's: a coin and the count, the same in both languages
        const got = ids.filter(bigHas).length;
        if (drawable(IMG.gelt)) ctx.drawImage(IMG.gelt, x - 9, y + 30.5, 6, 6);
        txt(`${got}/${ids.length}`, x + 3, y + 33.5, 5.5, got === ids.length ? '#ffd700' : '#fff', 'center', { ow: 2 });
      }
    }
    hit(x - 12, y - 12, 24, 30, () => {
      if (i >= open || M.walk || M.unlk) return;
      if (i === M.pos) enterLevel(i);
      else walkTo(i);
    });
  }
}

function move(dt, open) {
  if (M.unlk) {
    if (confirmPressed()) endUnlock();
    return;
  }
  if (M.walk) {
    M.walk.t += walkStep(dt, M.walk.from, M.walk.to);
    if (M.walk.t >= 1) {
      M.pos = M.walk.to;
      M.walk = null;
      storePos(M.pos);
    }
    return;
  }
  if (pressed('right') && M.pos < open - 1 && M.pos < slots() - 1) { walkTo(M.pos + 1); sfx('click'); }
  else if (pressed('left') && M.pos > 0) { walkTo(M.pos - 1); sfx('click'); }
  else if (confirmPressed()) enterLevel(M.pos);
  else if (backPressed()) go('select');
  else if (pressed('select') || pressed('mY')) go('settings', { back: 'map' });
}

function endUnlock() {
  M.unlk = null;
  if (M.heldWalk) { M.walk = M.heldWalk; M.heldWalk = null; }
}

function figure() {
  const f = playerPlace(), p = roadAt(f), ch = charAt(save.char);
  const walking = !!M.walk, bob = walking ? 2 * Math.abs(Math.sin(12 * tNow)) : Math.abs(Math.sin(3 * tNow));
  const face = walking && M.walk.to < M.walk.from ? -1 : 1;
  sprite(IMG[`${ch.id}_${walking ? 'run' : 'idle'}`], p.x * VW, p.y * VH - 3 - bob, 26, face);
}

// Room kept free at the right for the page's sound and keys buttons, in virtual units.
export function headerReserve(doc = globalThis.document) {
  let rsv = 0;
  for (const id of ['bMute', 'bKeys']) {
    const el = doc && doc.getElementById(id);
    if (!el) continue;
    const r = el.getBoundingClientRect();
    if (!r.width || getComputedStyle(el).display === 'none' || getComputedStyle(el).visibility === 'hidden') continue;
    rsv = Math.max(rsv, ((innerWidth - r.left + 4) * DPR) / SC - 8);
  }
  return rsv;
}

function header() {
  const rsv = headerReserve(), w = VW - 16 - rsv;
  const at = M.walk ? M.walk.to : M.pos, n = info(at), ch = charAt(save.char);
  panel(8, 6, w, 30, 8);
  const half = w / 2 - 12, yi = `וועלט 1 · ${n.yi}`, en = `World ${n.name || `1-${at + 1}`} · ${n.en}`;
  fitTxt(yi, VW - 16 - rsv, 16, 10, half, '#ffe27a', 'right');
  fitTxt(en, 16, 16, 8, half, '#fff', 'left', { weight: 600 });
  const gelt = famOn() ? ((save.fam.coins || {})[ch.id] || 0) : save.gelt || 0, big = `${bigCount()}/${BIG_IDS.length}`;
  const yiLine = `${ch.yi} × ${game.lives}  ·  געלט $${gelt}  ·  גרויסע מטבעות ${big}`;
  const enLine = `${ch.en} × ${game.lives}  ·  gelt $${gelt}  ·  big coins ${big}`;
  fitTxt(yiLine, VW - 16 - rsv, 28.5, 7, half, '#bfe3ff', 'right', { outline: false });
  fitTxt(enLine, 16, 28, 7, half, '#bfe3ff', 'left', { weight: 500, outline: false });
  const missing = bigMissing(at).length;
  if (!missing) return;
  const last = at === slots() - 1, tall = M.needBig > 0;
  panel(8, 40, w, tall ? 24 : 15, 6);
  const hidden = `נאך באהאלטן דא: ${missing} גרויסע ${missing === 1 ? 'מטבע' : 'מטבעות'}`
    + ` · Still hidden here: ${missing} big coin${missing === 1 ? '' : 's'}`;
  fitTxt(hidden, 8 + w / 2, 47, 6.5, w - 8, '#ffe27a', 'center', { weight: 600 });
  if (tall) {
    const find = last ? 'געפינט זיי אלע צו קומען צום סוף · Find them all to reach the finale'
      : 'געפינט זיי אלע צו עפענען דעם קומענדיקן לעוועל · Find them all to open the next level';
    fitTxt(find, 8 + w / 2, 57, 7, w - 8, '#fff', 'center');
  }
}

function buttons() {
  const y = VH - 22, h = 16;
  button(VW / 2 - 46, y, 92, h, '▶ Play · שפילן', () => enterLevel(M.pos));
  button(8, y, 70, h, 'Family · משפחה', () => go('select'));
  const settings = '⚙ Settings · סעטינגס';
  button(VW - 78, y, 70, h, settings, () => go('settings', { back: 'map' }), { size: fitSize(settings, 8, 64) });
}

export const mapScene = {
  enter: enterMap,
  draw(dt) {
    const open = mapUnl();
    if (M.needBig > 0) M.needBig = Math.max(0, M.needBig - dt);
    drawHills();
    drawRoad(open);
    drawFog();
    thumbs();
    dots(open);
    move(dt, open);
    figure();
    if (M.unlk && stepUnlock(M.unlk, dt)) endUnlock();
    if (M.unlk) drawUnlock(M.unlk);
    header();
    buttons();
    if (M.unlk) hit(0, 0, VW, VH, endUnlock);
  },
};
