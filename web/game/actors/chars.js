// The family roster: every member's id, names and size, the heights the 3D places and the finale read,
// the pick screen's rows and shared frames, and the Family Play turn order. A member's place in CHARS is
// what the save stores, so places never change meaning; newcomers go at the end.

// scale: drawing scale; h3: body height in metres in the 3D places; ds: extra 2D factor for small children.
export const CHARS = [
  { id: 'ruver', en: 'Ruver', yi: 'רוווער', scale: 1.0 },
  { id: 'nuvela', en: 'Nuvela', yi: 'נווועלא', scale: 0.96 },
  { id: 'kesli', en: 'Kesli', yi: 'קעסלי', scale: 0.95 },
  { id: 'dorvy', en: 'Dorvy', yi: 'דארווי', scale: 0.95 },
  { id: 'tiblo', en: 'Tiblo', yi: 'טיבלא', scale: 0.9 },
  { id: 'yarni', en: 'Yarni', yi: 'יארני', scale: 0.88 },
  { id: 'luzzi', en: 'Luzzi', yi: 'לוזי', scale: 0.84 },
  { id: 'havrel', en: 'Havrel', yi: 'האווערל', scale: 1.0 },
  { id: 'meksa', en: 'Meksa Dalvi', yi: 'מעקסא דאלווי', scale: 0.96 },
  { id: 'pelno', en: 'Pelno Ardash', yi: 'פעלנא ארדאש', scale: 1.0 },
  { id: 'gudri', en: 'Gudri', yi: 'גודרי', scale: 1.0 },
  { id: 'tarvo', en: 'Tarvo Kelsh', yi: 'טארווא קעלש', scale: 1.0 },
  { id: 'nodrel', en: 'Ibbo', yi: 'איבא', scale: 0.97 },
  { id: 'kavri', en: 'Kavri', yi: 'קאווורי', scale: 0.97 },
  { id: 'luzzidrennic', en: 'Luzzi Drennic', yi: 'לוזי דרעניק', scale: 0.8, h3: 1.15, ds: 0.9 },
  { id: 'wenla', en: 'Wenla', yi: 'ווענלא', scale: 0.62, h3: 0.86, ds: 0.78 },
  { id: 'mommy', en: 'Mommy', yi: 'מאמי', scale: 0.96 },
  { id: 'luzzio', en: 'Luzzi Ostrel', yi: 'לוזי אסטרעל', scale: 0.76, h3: 1.0, ds: 0.85 },
  { id: 'yarnio', en: 'Yarni Ostrel', yi: 'יארני אסטרעל', scale: 0.62, h3: 0.8, ds: 0.74 },
  { id: 'pimbo', en: 'Pimbo', yi: 'פימבא', scale: 0.62, h3: 0.9, ds: 0.76 },
  { id: 'teppor', en: 'Teppo Rumsk', yi: 'טעפא רומסק', scale: 0.64, h3: 0.95, ds: 0.78 },
  { id: 'anwe', en: 'Anwe', yi: 'אנווע', scale: 0.6, h3: 0.88, ds: 0.75 },
  { id: 'pelnobaby', en: 'Pelno', yi: 'פעלנא', scale: 0.5, h3: 0.62, ds: 0.66 },
];

// The roster entry of a stored place; a missing or out-of-range place reads as place 0.
export const charAt = (place) => CHARS[Number.isInteger(place) && place >= 0 && place < CHARS.length ? place : 0];

// The place of an id in the roster (0 when unknown).
export const charPlace = (id) => Math.max(0, CHARS.findIndex((c) => c.id === id));

const DEFAULT_H3 = 1.62;

// Body heights in the 3D places, only for members that have one; a missing id means DEFAULT_H3.
export const GH_CHAR_H3 = Object.fromEntries(CHARS.filter((c) => c.h3).map((c) => [c.id, c.h3]));

// Standing heights in metres for the finale and the plane's seated family.
export const GH_REAL_H = {
  ruver: 1.82, gudri: 1.8, pelno: 1.8, tarvo: 1.8, havrel: 1.8, nodrel: 1.76, kavri: 1.74, meksa: 1.66,
  mommy: 1.65, nuvela: 1.65, kesli: 1.65, dorvy: 1.65, tiblo: 1.54, yarni: 1.44, luzzi: 1.32,
};

export const realHeight = (id) => GH_REAL_H[id] || GH_CHAR_H3[id] || DEFAULT_H3;

// The whole roster as the finale receives it: [{id, h3}] with each member's real height.
export const rosterHeights = () => CHARS.map((c) => ({ id: c.id, h3: realHeight(c.id) }));

// The pick screen: two rows of places, and the places that share one frame when neighbours in a row.
export const SELECT_ROWS = [
  [0, 16, 3, 11, 14, 15, 7, 8, 17, 18],
  [1, 10, 20, 21, 22, 2, 9, 13, 12, 4, 5, 6, 19],
];
export const SELECT_GROUPS = [[0, 16], [3, 11, 14, 15], [7, 8, 17, 18], [1, 10, 20, 21, 22], [2, 9]];

// Family Play's turn order (every member but meksa).
export const FAM_ORDER = [
  'ruver', 'mommy', 'tarvo', 'dorvy', 'havrel', 'gudri', 'nuvela', 'pelno', 'kesli', 'kavri', 'nodrel',
  'tiblo', 'yarni', 'luzzi', 'pimbo', 'luzzidrennic', 'wenla', 'luzzio', 'yarnio', 'teppor', 'anwe', 'pelnobaby',
];

// Members whose standing picture is a side view of its own.
export const SIDE_IDLE = new Set(['teppor', 'anwe', 'pelnobaby']);

// The picture paths of one member, by image key; version is the page's faces version (1 when absent).
export function charPictures(id, version) {
  const v = `?v=${version || 1}`;
  return {
    [`${id}_idle`]: SIDE_IDLE.has(id) ? `assets/chars/${id}/idle_side.webp?v=1` : `assets/chars/${id}/idle.webp${v}`,
    [`${id}_run`]: `assets/chars/${id}/run.webp${v}`,
    [`${id}_jump`]: `assets/chars/${id}/jump.webp${v}`,
    [`${id}_portrait`]: `assets/chars/${id}/portrait.webp${v}`,
  };
}
