// The family, one row per member: who they are (role, age group) and how they look (hair, beard, head
// covering, glasses, clothes). The figure drawer reads only this table, so each person is a set of choices,
// never a drawing of their own.
//
// Age groups set the body's proportions (see body.mjs): elder and adult, youth (grown but unmarried),
// teen, girl/boy (school age), little (about three), toddler, baby.
// top.long: a long coat's hem as a fraction of the height.
// cover: hat (black hat), kippah, snood, tichel (tied headscarf), wighat (wig with a small hat), none.
// hair.style: short, bob, long, braid, pony, pigtails, buns, curls, topknot, wisp.

const SKIN = { fair: '#f4d2b4', light: '#f1c9a5', warm: '#e7b48c', rosy: '#f0c4a8' };
const HAIR = {
  black: '#2a2226', dark: '#3b2a22', brown: '#6b4428', chestnut: '#8a4f2a', auburn: '#a5522c',
  ginger: '#c0682e', sandy: '#b88a52', blond: '#d9b36a', grey: '#b9b4b0', white: '#e9e6e2',
};
const CLOTH = {
  black: '#1f1d26', coal: '#2a2a33', navy: '#24305a', charcoal: '#3a3c48', grey: '#6d7280',
  white: '#f7f4ee', cream: '#f3e6cc', shirtBlue: '#dfe8f4',
  plum: '#7b3f6e', wine: '#8e2e45', rose: '#d86a86', pink: '#f2a0b8', blush: '#f6c6cf', lilac: '#b39ad8',
  teal: '#2f8f8a', tealDeep: '#1f6663', sky: '#8fbfe6', denim: '#4a6ea8', forest: '#3f7a52', mint: '#9ad8b8',
  mustard: '#e0aa32', gold: '#f2b634', peach: '#f7b58a', coral: '#ee7a5e', red: '#d4453a', brown: '#7a4e2e',
  camel: '#b98b5a', olive: '#7d8a46', lavender: '#cdbdf0',
};

export const PEOPLE = [
  // the parents
  { id: 'ruver', role: 'father', sex: 'm', age: 'elder', scale: 1.0, build: 'stout', skin: SKIN.warm,
    hair: { style: 'short', color: HAIR.grey }, beard: { style: 'long', color: HAIR.white },
    cover: { kind: 'hat', color: CLOTH.black }, glasses: 'round', peyos: 'tucked',
    top: { shirt: CLOTH.white, coat: CLOTH.black, long: 0.88 }, legs: CLOTH.black, shoes: CLOTH.black, tzitzit: true },
  { id: 'mommy', role: 'mother', sex: 'f', age: 'elder', scale: 0.96, build: 'stout', skin: SKIN.light,
    hair: { style: 'bob', color: HAIR.brown }, cover: { kind: 'tichel', color: CLOTH.plum, accent: CLOTH.gold },
    glasses: 'square', top: { shirt: CLOTH.cream, cardigan: CLOTH.plum }, skirt: CLOTH.navy, legs: CLOTH.coal, shoes: CLOTH.black },

  // married daughters and their husbands
  { id: 'nuvela', role: 'daughter', sex: 'f', age: 'adult', scale: 0.96, skin: SKIN.fair,
    hair: { style: 'bob', color: HAIR.dark }, cover: { kind: 'snood', color: CLOTH.teal, accent: CLOTH.sky },
    top: { shirt: CLOTH.sky, cardigan: CLOTH.tealDeep }, skirt: CLOTH.tealDeep, legs: CLOTH.coal, shoes: CLOTH.black },
  { id: 'gudri', role: 'son-in-law', sex: 'm', age: 'adult', scale: 1.0, skin: SKIN.light,
    hair: { style: 'short', color: HAIR.black }, beard: { style: 'full', color: HAIR.black },
    cover: { kind: 'hat', color: CLOTH.black, round: true }, peyos: 'curl',
    top: { shirt: CLOTH.white, coat: CLOTH.coal, long: 0.955 }, legs: CLOTH.black, shoes: CLOTH.black, tzitzit: true,
    // his arms hang long and straight beside the coat, the hands low,
    // in a frame 73 wide and 188 tall, his body's axis at x 31.5 and his left foot turned out to fill the
    // frame's right side: the swings lift his arms off this picture by those numbers
    build: 'broad', stance: { turnedFoot: 'left', spread: 6 },
    arms: { frame: { h: 188, axis: 31.5 }, right: { shoulder: [13, 64], elbow: [6, 108], hand: [24, 157] },
      left: { shoulder: [50, 66], elbow: [58, 108], hand: [61, 152] } } },
  { id: 'kesli', role: 'daughter', sex: 'f', age: 'adult', scale: 0.95, skin: SKIN.rosy,
    hair: { style: 'bob', color: HAIR.chestnut }, cover: { kind: 'tichel', color: CLOTH.blush, accent: CLOTH.white },
    glasses: 'round', top: { shirt: CLOTH.white, cardigan: CLOTH.lavender }, skirt: '#9aa6c4', legs: CLOTH.grey, shoes: CLOTH.charcoal },
  { id: 'pelno', role: 'son-in-law', sex: 'm', age: 'adult', scale: 1.0, skin: SKIN.fair,
    hair: { style: 'short', color: HAIR.ginger }, beard: { style: 'full', color: HAIR.ginger },
    cover: { kind: 'kippah', color: CLOTH.black }, glasses: 'round', peyos: 'curl',
    top: { shirt: CLOTH.white, vest: CLOTH.black }, legs: CLOTH.black, shoes: CLOTH.black, tzitzit: true },
  { id: 'dorvy', role: 'daughter', sex: 'f', age: 'adult', scale: 0.95, skin: SKIN.light,
    hair: { style: 'bob', color: HAIR.auburn }, cover: { kind: 'snood', color: CLOTH.wine, accent: CLOTH.mustard },
    top: { shirt: CLOTH.cream, cardigan: CLOTH.mustard }, skirt: CLOTH.denim, legs: CLOTH.coal, shoes: CLOTH.brown },
  { id: 'tarvo', role: 'son-in-law', sex: 'm', age: 'adult', scale: 1.0, skin: SKIN.warm,
    hair: { style: 'short', color: HAIR.sandy }, beard: { style: 'short', color: HAIR.sandy },
    cover: { kind: 'hat', color: CLOTH.black }, glasses: 'square',
    top: { shirt: CLOTH.shirtBlue, coat: CLOTH.charcoal }, legs: CLOTH.charcoal, shoes: CLOTH.black, tzitzit: true },

  // the son and his wife
  { id: 'havrel', role: 'son', sex: 'm', age: 'adult', scale: 1.0, skin: SKIN.light,
    hair: { style: 'short', color: HAIR.brown }, beard: { style: 'full', color: HAIR.brown },
    cover: { kind: 'hat', color: CLOTH.black }, peyos: 'tucked',
    top: { shirt: CLOTH.white, coat: CLOTH.navy }, legs: CLOTH.navy, shoes: CLOTH.black, tzitzit: true },
  { id: 'meksa', role: 'daughter-in-law', sex: 'f', age: 'adult', scale: 0.96, skin: SKIN.light,
    hair: { style: 'bob', color: HAIR.blond }, cover: { kind: 'wighat', color: CLOTH.forest, accent: CLOTH.gold },
    top: { shirt: CLOTH.cream, cardigan: CLOTH.forest }, skirt: CLOTH.camel, legs: CLOTH.coal, shoes: CLOTH.brown },

  // the unmarried grown sons
  { id: 'nodrel', role: 'son', sex: 'm', age: 'youth', scale: 0.97, skin: SKIN.light,
    hair: { style: 'short', color: HAIR.dark }, beard: { style: 'young', color: HAIR.dark },
    cover: { kind: 'kippah', color: CLOTH.black }, peyos: 'curl',
    top: { shirt: CLOTH.white, vest: CLOTH.navy }, legs: CLOTH.black, shoes: CLOTH.black, tzitzit: true },
  { id: 'kavri', role: 'son', sex: 'm', age: 'youth', scale: 0.97, skin: SKIN.fair,
    hair: { style: 'short', color: HAIR.chestnut }, cover: { kind: 'kippah', color: CLOTH.navy },
    glasses: 'square', peyos: 'curl',
    top: { shirt: CLOTH.white }, legs: CLOTH.charcoal, shoes: CLOTH.black, tzitzit: true },

  // the daughters at home
  { id: 'tiblo', role: 'daughter', sex: 'f', age: 'teen', scale: 0.9, skin: SKIN.fair,
    hair: { style: 'braid', color: HAIR.brown, band: CLOTH.navy }, cover: null,
    top: { shirt: CLOTH.white, cardigan: CLOTH.rose }, skirt: CLOTH.navy, legs: CLOTH.navy, shoes: CLOTH.black },
  { id: 'yarni', role: 'daughter', sex: 'f', age: 'girl', scale: 0.88, skin: SKIN.rosy,
    hair: { style: 'pony', color: HAIR.dark, band: CLOTH.red }, cover: null, glasses: 'round',
    top: { shirt: CLOTH.white, cardigan: CLOTH.forest }, skirt: CLOTH.wine, legs: CLOTH.coal, shoes: CLOTH.black },
  { id: 'luzzi', role: 'daughter', sex: 'f', age: 'girl', scale: 0.84, skin: SKIN.light,
    hair: { style: 'curls', color: HAIR.auburn, bow: CLOTH.gold }, cover: null,
    top: { shirt: CLOTH.cream, dress: CLOTH.mustard }, skirt: CLOTH.mustard, legs: CLOTH.white, shoes: CLOTH.brown },

  // grandchildren
  { id: 'luzzidrennic', role: 'granddaughter', sex: 'f', age: 'girl', scale: 0.8, skin: SKIN.fair,
    hair: { style: 'buns', color: HAIR.sandy, bow: CLOTH.pink }, cover: null,
    top: { shirt: CLOTH.white, dress: CLOTH.rose }, skirt: CLOTH.rose, legs: CLOTH.white, shoes: CLOTH.wine },
  { id: 'wenla', role: 'granddaughter', sex: 'f', age: 'toddler', scale: 0.62, skin: SKIN.rosy,
    hair: { style: 'topknot', color: HAIR.blond, bow: CLOTH.lilac }, cover: null,
    top: { shirt: CLOTH.white, dress: CLOTH.lilac }, skirt: CLOTH.lilac, legs: CLOTH.white, shoes: CLOTH.plum },
  { id: 'luzzio', role: 'granddaughter', sex: 'f', age: 'little', scale: 0.76, skin: SKIN.fair,
    hair: { style: 'curls', color: HAIR.blond, bow: CLOTH.coral }, cover: null,
    top: { shirt: CLOTH.white, dress: CLOTH.mint }, skirt: CLOTH.mint, legs: CLOTH.white, shoes: CLOTH.red },
  { id: 'yarnio', role: 'granddaughter', sex: 'f', age: 'toddler', scale: 0.62, skin: SKIN.light,
    hair: { style: 'bob', color: HAIR.chestnut, bow: CLOTH.pink }, cover: null,
    top: { shirt: CLOTH.white, dress: CLOTH.peach }, skirt: CLOTH.peach, legs: CLOTH.white, shoes: CLOTH.coral },
  { id: 'pimbo', role: 'grandson', sex: 'm', age: 'little', scale: 0.62, skin: SKIN.warm,
    hair: { style: 'short', color: HAIR.ginger }, cover: { kind: 'kippah', color: CLOTH.sky }, peyos: 'curl',
    top: { shirt: CLOTH.white, vest: CLOTH.red }, legs: CLOTH.navy, shoes: CLOTH.brown, tzitzit: true },
  { id: 'teppor', role: 'grandson', sex: 'm', age: 'little', scale: 0.64, skin: SKIN.light,
    hair: { style: 'short', color: HAIR.black }, cover: { kind: 'kippah', color: CLOTH.navy }, peyos: 'curl',
    top: { shirt: CLOTH.white, vest: CLOTH.teal }, legs: '#1b1b1f', shoes: '#111111', tzitzit: true },
  { id: 'anwe', role: 'granddaughter', sex: 'f', age: 'little', scale: 0.6, skin: SKIN.fair,
    hair: { style: 'pigtails', color: HAIR.dark, bow: CLOTH.red }, cover: null,
    top: { shirt: CLOTH.white, dress: CLOTH.red }, skirt: CLOTH.red, legs: '#1b1b1f', shoes: '#111111' },
  { id: 'pelnobaby', role: 'baby', sex: 'm', age: 'baby', scale: 0.5, skin: SKIN.rosy,
    hair: { style: 'wisp', color: HAIR.dark }, cover: { kind: 'kippah', color: CLOTH.sky },
    top: { onesie: '#f4f4f2', bib: CLOTH.sky, print: CLOTH.sky, shortSleeves: true }, legs: '#f4f4f2', shoes: '#f4f4f2' },
];

// The three youngest stand side-on while idle in play.
export const SIDE_IDLE = ['teppor', 'anwe', 'pelnobaby'];
