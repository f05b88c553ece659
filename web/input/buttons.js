// The twelve game buttons in poll order, the keyboard map by physical key code, and blank records.

export const BUTTONS = ['mB', 'mY', 'left', 'right', 'up', 'down', 'A', 'B', 'X', 'Y', 'start', 'select'];

// The keyboard, the touch pad and the latch hold the menu buttons under the face button they share.
export const SOURCE_NAME = { mB: 'B', mY: 'Y' };

export const KEY_MAP = {
  ArrowLeft: 'left', KeyA: 'left',
  ArrowRight: 'right', KeyD: 'right',
  ArrowUp: 'up', KeyW: 'up',
  ArrowDown: 'down', KeyS: 'down',
  KeyZ: 'A', Space: 'A', KeyK: 'A',
  KeyX: 'X',
  KeyJ: 'B', ShiftLeft: 'B', ShiftRight: 'B',
  KeyC: 'Y', KeyI: 'Y', KeyV: 'Y', KeyU: 'Y',
  Enter: 'start', Escape: 'start', KeyP: 'start',
  Backspace: 'select', Tab: 'select',
};

// A record with every button false.
export function blankButtons() {
  const r = {};
  for (const b of BUTTONS) r[b] = false;
  return r;
}
