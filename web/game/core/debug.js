// The debug handle `GH`: live values and entry points for tests, never used by the game itself. Parts that
// come later add their own members to it.
import * as S from '../state.js';
import { save } from '../flow/save.js';
import { CHARS } from '../actors/chars.js';
import { go } from './scenes.js';

export const GH = {};

const live = (name, read) => Object.defineProperty(GH, name, { get: read, enumerable: true });

// Publishes GH on the page.
export function publishDebugHandle() {
  for (const k of ['scene', 'P', 'LV', 'game', 'ENTS', 'cam']) live(k, () => S[k]);
  live('ROOMS', () => globalThis.GH_ROOMS);
  Object.assign(GH, { save, CHARS, go });
  globalThis.GH = GH;
}
