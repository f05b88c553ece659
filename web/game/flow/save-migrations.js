// The two one-time repairs of old save records that follow the reorderings of World 1. Each changes the
// record in place and sets its flag; the caller stores the record afterwards.
import { isRecord } from '../core/util.js';

// First reordering: old slot → new slot. Entries under any other key are dropped.
export const ORDER2 = { 0: 3, 1: 2, 2: 0, 3: 1, 4: 4 };
// Second reordering: slots 1 and 2 traded places; every other slot stays.
export const ORDER3 = { 1: 2, 2: 1 };

// A per-slot record with every key moved through map; keys the map lacks are dropped, or kept as they are
// when keepOthers is set.
function remapSlots(rec, map, keepOthers) {
  const out = {};
  if (!isRecord(rec)) return out;
  for (const [k, v] of Object.entries(rec)) {
    const to = Object.hasOwn(map, k) ? map[k] : keepOthers ? k : undefined;
    if (to !== undefined) out[to] = v;
  }
  return out;
}

export function migrateOrder2(save) {
  save.done = remapSlots(save.done, ORDER2, false);
  save.best = remapSlots(save.best, ORDER2, false);
  if (save.lastNode != null && Object.hasOwn(ORDER2, save.lastNode)) {
    save.lastNode = Math.min(ORDER2[save.lastNode], (save.unlocked || 1) - 1);
  }
  save.order2 = true;
}

export function migrateOrder3(save) {
  save.done = remapSlots(save.done, ORDER3, true);
  save.best = remapSlots(save.best, ORDER3, true);
  const slot = (n) => (Object.hasOwn(ORDER3, n) ? ORDER3[n] : n);
  if (save.lastNode != null) save.lastNode = slot(save.lastNode);
  if (isRecord(save.fam)) {
    if (save.fam.level != null) save.fam.level = slot(save.fam.level);
    // The family's finished levels are per-slot too and move with its level.
    if (isRecord(save.fam.doneL)) save.fam.doneL = remapSlots(save.fam.doneL, ORDER3, true);
  }
  save.order3 = true;
}
