// The live record a level or room becomes when it is played: its own copy of the grid, box items and pipes,
// so play never changes the builder's record.
import { game } from '../state.js';

const LEVELS = () => globalThis.GH_LEVELS || [];
const ROOMS = () => globalThis.GH_ROOMS || {};

function liveRecord(L) {
  return {
    w: L.w, h: L.h,
    g: L.rows.map((row) => row.slice()),
    items: { ...L.items },
    theme: L.theme, name: L.name, yi: L.yi, en: L.en, time: L.time, music: L.music, start: L.start,
    signs: L.signs,
    defs: L.ents,
    arena: L.bossArena || null,
    pipes: L.pipes.map((p) => ({ ...p })),
    protect: new Set(),
    t: 0, // the level's animation clock
  };
}

export function buildLevel(idx) {
  const L = LEVELS()[idx]();
  return { ...liveRecord(L), idx, key: L.key || L.name, def: { ostrel: L.ostrel || null, plane: L.plane || null } };
}

// A room of the room table, played during level `idx` (the current one unless told).
export function buildRoom(id, idx = game.level) {
  const def = ROOMS()[id];
  return {
    ...liveRecord(def.build()),
    idx, room: id, def,
    theme: def.theme, music: def.music, yi: def.yi, en: def.en, name: def.en,
    start: { x: 4, y: 12 }, arena: null,
  };
}

// A place's key: the level's key, or its name when it has none (rooms).
export const lvKey = (L) => L.key || L.name;
