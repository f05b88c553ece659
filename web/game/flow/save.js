// The save record: all progress, kept as JSON in local storage under "gh2_save". Read once at start (with
// its fields brought into shape and the one-time migrations), written in full by writeSave() after every
// change that matters. Stored text that cannot be read is kept aside under a key of its own before a fresh
// record replaces it; when it cannot be kept aside, nothing is written over it and the game plays from
// memory. A storage that refuses a write is told to the player once.
import { COINSESS } from '../state.js';
import { toast } from '../core/overlay.js';
import { isRecord } from '../core/util.js';
import { migrateOrder2, migrateOrder3 } from './save-migrations.js';
import { shapeSave } from './save-fields.js';
import { mergeSave, storedLacks, nextEra } from './save-merge.js';

export const SAVE_KEY = 'gh2_save';
// Unreadable stored records are kept under this prefix followed by the time they were found.
export const KEPT_PREFIX = 'gh2_save_unreadable_';

export const saveDefaults = () => ({ unlocked: 1, done: {}, best: {}, gelt: 0, char: 0, lives: 5, score: 0 });

// The live record; its identity never changes, so every module may hold on to it.
export const save = saveDefaults();

const FAM_COINS = ['fsc', 'fxc', 'fbig'];

// Told once when progress cannot be stored.
export const NOT_KEPT = '⚠️ דער פארשריט ווערט נישט אפגעהיט · Progress is not being saved';

let store = null;
let held = false; // while the title's demo plays, nothing is stored
let guarded = false; // the stored text could not be read nor kept aside: it is never written over
let told = false;

// Holds every write of the record back (on) or lets them through again (off).
export function holdSaves(on) {
  held = !!on;
}

function pageStorage() {
  try { return globalThis.localStorage || null; } catch { return null; }
}

function tellNotKept() {
  if (told) return;
  told = true;
  try { if (globalThis.document) toast(NOT_KEPT); } catch { /* no toast strip */ }
}

// Stores the whole record; returns whether it was stored. A storage that refuses (quota, switched off)
// leaves the progress in memory, and the player is told once that it is not being kept. While writes are
// held (the title's demo), nothing is stored.
export function writeSave() {
  if (held) return false;
  if (guarded || !store) {
    tellNotKept();
    return false;
  }
  try {
    store.setItem(SAVE_KEY, JSON.stringify(save));
    return true;
  } catch (e) {
    console.warn('save: the record could not be stored', e);
    tellNotKept();
    return false;
  }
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
// Returns whether the text is kept.
function keepAside(text) {
  try {
    for (let i = 0; i < store.length; i++) {
      const k = store.key(i);
      if (k && k.startsWith(KEPT_PREFIX) && store.getItem(k) === text) return true;
    }
    const stamp = Date.now();
    let key = KEPT_PREFIX + stamp;
    for (let n = 1; store.getItem(key) !== null; n++) key = `${KEPT_PREFIX}${stamp}-${n}`;
    store.setItem(key, text);
    if (store.getItem(key) !== text) throw new Error('the copy did not stick');
    console.warn(`save: the stored record could not be read; it is kept as "${key}"`);
    return true;
  } catch (e) {
    console.error('save: the unreadable stored record could not be kept aside; playing from memory', e);
    return false;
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

// Makes rec the live record: defaults, its fields brought into shape over them, the migrations it still
// needs, the transient family field dropped and the family coins linked. Returns whether a migration ran
// (the record is then stored once, as it now is).
function useRecord(rec) {
  for (const k of Object.keys(save)) delete save[k];
  Object.assign(save, saveDefaults());
  for (const [k, v] of Object.entries(shapeSave(rec))) if (k !== '__proto__') save[k] = v;
  const migrated = !save.order2 || !save.order3;
  if (!save.order2) migrateOrder2(save);
  if (!save.order3) migrateOrder3(save);
  if (isRecord(save.fam)) delete save.fam.last;
  linkFamOnce();
  return migrated;
}

// Reads the stored record into `save` (once, at the start of the main script).
export function readSave(storage = pageStorage()) {
  store = storage;
  guarded = false;
  told = false;
  let text = null;
  try { text = store.getItem(SAVE_KEY); } catch { /* no storage: defaults */ }
  const rec = parseSaveText(text);
  if (!rec) guarded = !keepAside(text);
  if (useRecord(rec || {})) writeSave();
}

// The stored record as it is now (null when it cannot be read).
function storedNow() {
  try { return parseSaveText(store.getItem(SAVE_KEY)); } catch { return null; }
}

// Fields of the record that are settings, not progress: erasing the progress keeps them.
const SETTINGS = ['gentle'];

// A fresh record of the era after rec's, with rec's settings.
const freshRecord = (rec) => ({
  ...Object.fromEntries(SETTINGS.filter((k) => k in rec).map((k) => [k, rec[k]])),
  era: nextEra(rec.era),
});

// Takes a record another window of the game has just stored: joined with the live one (so neither
// window's progress is lost when both stored at nearly the same time), it becomes the live record, and is
// stored again when the stored record lacks something of it. A removed record (null) or a blank one
// counts as a reset (the settings kept). Text that is not a plain record is ignored. Returns whether it was
// taken.
export function adoptSaveText(text) {
  const theirs = parseSaveText(text);
  if (!theirs) return false;
  const mine = JSON.parse(JSON.stringify(save));
  const blank = text == null || !String(text).trim();
  useRecord(blank ? freshRecord(mine) : mergeSave(mine, shapeSave(theirs)));
  guarded = false; // the other window has stored a readable record over the unreadable one
  const now = storedNow();
  if (!now || storedLacks(shapeSave(now), save)) writeSave();
  return true;
}

// Erases the progress: the live record becomes a fresh one of a new era (with the settings kept) and is
// stored, so another window of the game takes the fresh record too rather than joining its old progress back in.
export function resetSave() {
  useRecord(freshRecord(save));
  writeSave();
}

// Marks the start of a new family game (or the end of one by "Start over"): records of the old family
// game stored by another window no longer join their family progress into this one.
export function newFamilyEra() {
  save.famEra = nextEra(save.famEra);
}
