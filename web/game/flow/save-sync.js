// Keeps two windows of the game on one profile from erasing each other's progress: when the other window
// stores the save record, this window takes that newer record as its live one.
import { SAVE_KEY, adoptSaveText } from './save.js';

// Listens on target (the page's window) for storage changes of the save key made by another window.
export function followOtherWindows(target = globalThis) {
  target.addEventListener('storage', (e) => {
    if (e.key !== SAVE_KEY) return;
    try {
      adoptSaveText(e.newValue);
    } catch (err) {
      console.error('save: the record stored by another window could not be taken', err);
    }
  });
}
