// Game-controller setup: the connected controller, one row per action showing its buttons, learning a
// new button for an action, and the two presets. While a button is awaited the menu-back keys (or Start
// on the keyboard) cancel the wait, since the controller itself is being listened to.
import { VW, VH } from '../../core/canvas.js';
import { go } from '../../core/scenes.js';
import { starSky } from '../../core/backdrop.js';
import { sceneData } from '../../state.js';
import { txt } from '../../render/drawers.js';
import { sfx } from '../../actors/sound.js';
import { menuList, menuWidth, pressed, fitTxt } from './menu-kit.js';

// Rows that learn a button: [action, what it does in Yiddish and in English, the button's name].
const LEARN = [['A', 'שפרינגען', 'Jump', 'A'], ['B', 'לויפן/פייער', 'Run/fire', 'B'], ['X', 'שפרינגען', 'Jump', 'X'],
  ['Y', 'לויפן/פייער', 'Run/fire', 'Y'], ['start', 'פויזע', 'Pause', 'Start'], ['select', 'מאפע', 'Map', 'Select']];

// The lines shown while no controller is known.
const NO_PAD = ['נאך קיין קאנטראלער נישטא — שטעקט אריין USB אדער פארבינדט Bluetooth, דערנאך דריקט א קנעפל',
  'No controller yet — plug in USB or pair Bluetooth, then press any button'];

export const remap = { waiting: null }; // the action whose button is awaited

const input = () => globalThis.GHInput || null;

export const mapEntry = (list) => (list && list.length ? list.join('/') : '–');

// Stops awaiting a button.
export function cancelWait() {
  const i = input();
  if (i && i.cancelCapture) i.cancelCapture();
  remap.waiting = null;
}

function await_(action) {
  const i = input();
  if (!i || !i.captureNext) return;
  remap.waiting = action;
  i.captureNext((index) => {
    i.setPadButton(action, index);
    remap.waiting = null;
    sfx('select');
  });
}

const back = () => { cancelWait(); go('settings', { back: sceneData.back }); };

export function remapItems() {
  const i = input(), map = (i && i.padMap) || {};
  const rows = LEARN.map(([action, yi, use, name]) => ({
    yi: remap.waiting === action ? `${yi}  ← דריקט יעצט…` : yi,
    en: `${use}: ${name} = button ${mapEntry(map[action])}${remap.waiting === action ? '  ← press it now…' : ''}`,
    fn: () => await_(action),
  }));
  return rows.concat([
    { yi: 'יא רעכטס, צוריק אונטן', en: 'Preset: OK on the right button, back on the bottom', fn: () => i && i.setPadMap(i.DEFAULT_PAD) },
    { yi: 'יא אונטן, צוריק רעכטס', en: 'Preset: OK on the bottom button, back on the right', fn: () => i && i.setPadMap(i.BOTTOM_OK_PAD) },
    { yi: 'צוריק', en: 'Back', fn: back },
  ]);
}

export const remapScene = {
  toastTop: true, // the rows reach the bottom edge; the title band above them is free
  enter() {
    remap.waiting = null;
  },
  draw() {
    starSky();
    txt('🎮 קאנטראלער · Game controller', VW / 2, 13, 11, '#ffe27a', 'center');
    const pads = input() && input().connectedPads ? input().connectedPads() : [];
    const lines = pads.length ? [`פארבונדן · Connected: ${String(pads[0]).slice(0, 48)}`] : NO_PAD;
    lines.forEach((line, i) => fitTxt(line, VW / 2, 25 + 7 * i + (pads.length ? 2 : 0), 6.5, VW - 8,
      pads.length ? '#7dff9a' : '#ffb0b0', 'center', { weight: 500 }));
    if (remap.waiting) {
      if (pressed('mB') || pressed('start')) { cancelWait(); sfx('click'); }
      const i = input();
      if (i && i.clear) i.clear();
    }
    const rowH = Math.min(16, (VH - 50) / 9);
    const w = menuWidth(260);
    menuList(remapItems(), VW / 2 - w / 2, 38, w, rowH, { back: remap.waiting ? null : back });
  },
};
