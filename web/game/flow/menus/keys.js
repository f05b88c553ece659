// The keys page of the settings: every key of the keyboard map, grouped by what it does, in Yiddish and
// English. The keys come from the controls' own keyboard map, so a key added there shows up here.
import { VW, VH } from '../../core/canvas.js';
import { go } from '../../core/scenes.js';
import { sceneData } from '../../state.js';
import { txt } from '../../render/drawers.js';
import { KEY_MAP } from '../../../input/buttons.js';
import { menuList, menuWidth, fitSize, box } from './menu-kit.js';
import { settingsBackdrop } from './settings.js';

// What the buttons do, one row per use; the keys of every listed button are shown on the row.
export const KEY_USES = [
  { buttons: ['left', 'right'], yi: 'גיין לינקס און רעכטס', en: 'Walk left and right' },
  { buttons: ['A', 'X'], yi: 'שפרינגען (אראפ + שפרינגען צעברעכט ציגל)', en: 'Jump (down + jump breaks bricks)' },
  { buttons: ['B', 'Y'], yi: 'לויפן (האלטן), פייער ווארפן; אין מעניו: צוריק', en: 'Run (hold), throw fire; in menus: back' },
  { buttons: ['up'], yi: 'עפענען א טיר, קלעטערן אויף א לייטער', en: 'Open a door, climb a ladder' },
  { buttons: ['down'], yi: 'זיך בוקן, אריין אין א רער; אין דער לופטן: א קלאפ', en: 'Duck, go down a pipe; in the air: ground pound' },
  { buttons: ['start'], yi: 'פויזע; אין מעניו: אויסקלייבן (Esc: צוריק)', en: 'Pause; in menus: choose (Esc: back)' },
  { buttons: ['select'], yi: 'פויזע; אויף דער מאפע: סעטינגס', en: 'Pause; on the map: settings' },
];

const ARROWS = { ArrowLeft: '←', ArrowRight: '→', ArrowUp: '↑', ArrowDown: '↓' };

// The name a key code is shown by: "←", "Z", "Space", "Shift" (for either Shift), "Esc".
export function keyName(code) {
  if (ARROWS[code]) return ARROWS[code];
  if (code === 'Escape') return 'Esc';
  return code.replace(/^Key/, '').replace(/(Left|Right)$/, '');
}

// The rows of the page: each use with the names of its keys, arrows first, then in the keyboard map's
// order, without repeats.
export function keyRows(map = KEY_MAP) {
  const arrow = (name) => (Object.values(ARROWS).includes(name) ? 0 : 1);
  return KEY_USES.map((use) => {
    const keys = [];
    for (const [code, button] of Object.entries(map)) {
      const name = keyName(code);
      if (use.buttons.includes(button) && !keys.includes(name)) keys.push(name);
    }
    return { ...use, keys: keys.sort((a, b) => arrow(a) - arrow(b)) };
  });
}

// The page's rows and their keys' text: the map does not change while the game runs.
const ROWS = keyRows(), ROW_KEYS = ROWS.map((r) => r.keys.join('  '));

const back = () => go('settings', { back: sceneData.back });

export const keysScene = {
  draw() {
    settingsBackdrop();
    txt('קלאווישן · Keys', VW / 2, 12, 11, '#ffe27a', 'center');
    const w = menuWidth(330), x = VW / 2 - w / 2, top = 22;
    const backH = 16, rh = Math.min(20, (VH - top - backH - 6) / ROWS.length);
    const kw = Math.round(0.3 * w), tx = x + kw + 4, tw = w - kw - 12, h = rh - 2;
    // one size per column, the largest at which every row's text fits
    const size = (texts, max, room, weight) => Math.min(...texts.map((t) => fitSize(t, max, room, weight)));
    const kz = size(ROW_KEYS, Math.min(8, 0.45 * h), kw - 8), yz = size(ROWS.map((r) => r.yi), Math.min(7, 0.36 * h), tw);
    const ez = size(ROWS.map((r) => r.en), Math.min(6.5, 0.33 * h), tw, 500);
    ROWS.forEach((r, i) => {
      const y = top + i * rh;
      box(x, y, w, h, 5, 'rgba(16,22,70,.85)', 'rgba(255,215,106,.45)');
      txt(ROW_KEYS[i], x + 6, y + h / 2, kz, '#ffe27a', 'left', { outline: false });
      txt(r.yi, x + w - 6, y + 0.3 * h, yz, '#fff', 'right', { outline: false });
      txt(r.en, tx, y + 0.72 * h, ez, '#bfe3ff', 'left', { outline: false, weight: 500 });
    });
    const bw = Math.min(120, w);
    menuList([{ yi: 'צוריק', en: 'Back', fn: back }], VW / 2 - bw / 2, top + ROWS.length * rh + 3, bw, backH + 4, { back });
  },
};
