// The save record: all progress, kept as JSON in local storage under "gh2_save". Read once at start (with
// the one-time migrations), written in full by writeSave() after every change that matters. Stored text
// that cannot be read is kept aside under a key of its own before a fresh record replaces it.
import { COINSESS } from '../state.js';
import { migrateOrder2, migrateOrder3 } from './save-migrations.js';

export const SAVE_KEY = 'gh2_save';
// Unreadable stored records are kept under this prefix followed by the time they were found.
export const KEPT_PREFIX = 'gh2_save_unreadable_';

export const saveDefaults = () => ({ unlocked: 1, done: {}, best: {}, gelt: 0, char: 0, lives: 5, score: 0 });

// The live record; its identity never changes, so every module may hold on to it.
export const save = saveDefaults();

const FAM_COINS = ['fsc', 'fxc', 'fbig'];
const isRecord = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);

let store = null;

function pageStorage() {
  try { return globalThis.localStorage || null; } catch { return null; }
}

// Stores the whole record; a storage that refuses (quota, switched off) is ignored.
export function writeSave() {
  try { store.setItem(SAVE_KEY, JSON.stringify(save)); } catch { /* progress stays in memory */ }
}

// The stored text as a record: {} when absent or blank, null when it is not a plain JSON record.
export function parseSaveText(text) {
  if (text == null || !String(text).trim()) return {};
  try {
    const v = JSON.parse(text);
    return isRecord(v) ? v : null;
  } catch {
    return null;
  }
}

// Keeps unreadable text under a key of its own (once per distinct text) so a fresh record cannot erase it.
function keepAside(text) {
  try {
    for (let i = 0; i < store.length; i++) {
      const k = store.key(i);
      if (k && k.startsWith(KEPT_PREFIX) && store.getItem(k) === text) return;
    }
    const stamp = Date.now();
    let key = KEPT_PREFIX + stamp;
    for (let n = 1; store.getItem(key) !== null; n++) key = `${KEPT_PREFIX}${stamp}-${n}`;
    store.setItem(key, text);
    console.warn(`save: the stored record could not be read; it is kept as "${key}"`);
  } catch (e) {
    console.error('save: the unreadable stored record could not be kept aside', e);
  }
}

// Family Play's session coin records start from the stored famOnce, and famOnce then refers to them, so
// every write stores their current contents. The session records keep their identity. Run at every read of
// the record and whenever a family game starts.
export function linkFamOnce() {
  if (!isRecord(save.fam) && !isRecord(save.famOnce)) return;
  const stored = isRecord(save.famOnce) ? save.famOnce : {};
  for (const k of FAM_COINS) {
    const from = isRecord(stored[k]) ? stored[k] : {};
    const into = COINSESS[k];
    if (from === into) continue;
    for (const key of Object.keys(into)) delete into[key];
    Object.assign(into, from);
  }
  save.famOnce = { ...stored, fsc: COINSESS.fsc, fxc: COINSESS.fxc, fbig: COINSESS.fbig };
}

// Makes rec the live record: defaults, its fields over them, the migrations it still needs (each one
// stored), the transient family field dropped and the family coins linked.
function useRecord(rec) {
  for (const k of Object.keys(save)) delete save[k];
  Object.assign(save, saveDefaults());
  for (const [k, v] of Object.entries(rec)) if (k !== '__proto__') save[k] = v;
  if (!save.order2) { migrateOrder2(save); writeSave(); }
  if (!save.order3) { migrateOrder3(save); writeSave(); }
  if (isRecord(save.fam)) delete save.fam.last;
  linkFamOnce();
}

// Reads the stored record into `save` (once, at the start of the main script).
export function readSave(storage = pageStorage()) {
  store = storage;
  let text = null;
  try { text = store.getItem(SAVE_KEY); } catch { /* no storage: defaults */ }
  const rec = parseSaveText(text);
  if (!rec) keepAside(text);
  useRecord(rec || {});
}

// Takes a record another window of the game has just stored as the live one; a removed record (null) or a
// blank one counts as a reset to a fresh record. Text that is not a plain record is ignored. Returns whether
// it was taken.
export function adoptSaveText(text) {
  const rec = parseSaveText(text);
  if (!rec) return false;
  useRecord(rec);
  return true;
}

// Erases the progress: the live record becomes a fresh one and is stored, so another window of the game
// takes the fresh record too rather than writing its old progress back.
export function resetSave() {
  useRecord({});
  writeSave();
}
