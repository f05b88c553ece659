// The names of World 1's levels, read once at boot by building every level of GH_LEVELS: per level, in
// list order, the number shown ("1-4"), the Yiddish and English names and the key.
export const LEVEL_INFO = [];

// The number of levels in the world.
export const levelCount = () => (globalThis.GH_LEVELS || []).length || 5;

export function fillLevelInfo(levels = globalThis.GH_LEVELS || []) {
  LEVEL_INFO.length = 0;
  for (const build of levels) {
    let L = {};
    try {
      L = build();
    } catch (e) {
      console.error('level info: a level could not be built', e);
    }
    LEVEL_INFO.push({ name: L.name, yi: L.yi, en: L.en, key: L.key });
  }
}
