// Real-material tables: the cells of the texture atlas and which textures build the ground of a place.

// Atlas cells in order; cell i sits at column i mod 6, row ⌊i/6⌋.
export const TEXN = ['soil', 'caverock', 'sandstone', 'limestone', 'oak', 'checker', 'snow', 'roof', 'cobble', 'cloud',
  'darkplank', 'grass', 'brick', 'crateGold', 'crateUsed', 'granite', 'beam', 'books', 'basalt'];

// Textures prepared as a 2 × 2 mirrored block covering 8 × 8 tiles; the rest cover 4 × 4 tiles.
export const TEXM = new Set(['cloud', 'sandstone', 'limestone', 'oak', 'checker', 'roof', 'cobble', 'darkplank']);

// Ground materials by level key or theme: body texture, cap kind, cap texture and the two shades.
const soilGrass = { body: 'soil', cap: 'grass' };
const fortStone = { body: 'sandstone', cap: 'stone', capTex: 'limestone' };
const oakOak = { body: 'oak', cap: 'stone', capTex: 'oak' };
const oakPlank = { body: 'oak', cap: 'stone', capTex: 'darkplank' };
const cellarStone = { body: 'cobble', cap: 'stone', capTex: 'granite' };
export const MAT = {
  hills: soilGrass,
  sky: soilGrass,
  '1-1': { body: 'cobble', cap: 'stone', capTex: 'granite', capShade: 'rgba(40,40,45,.22)' },
  '1-2': { body: 'sandstone', cap: 'stone', capTex: 'limestone', capShade: 'rgba(60,50,30,.18)' },
  '1-3': { body: 'cobble', cap: 'snow' },
  '1-5': { body: 'basalt', cap: 'stone', capTex: 'basalt', capShade: 'rgba(255,120,40,.10)' },
  cave: { body: 'caverock', cap: 'stone', capTex: 'caverock' },
  fort: fortStone,
  temple: { body: 'limestone', cap: 'stone', capTex: 'limestone' },
  throne: fortStone,
  kitchen: { body: 'checker', cap: 'stone', capTex: 'oak', bodyShade: 'rgba(70,45,20,.42)' },
  living: oakPlank,
  simcha: oakPlank,
  dancestage: oakPlank,
  cellar: cellarStone,
  street415: { ...cellarStone, capShade: 'rgba(40,40,45,.22)' },
  roof: { body: 'roof', cap: 'snow' },
  clouds: { body: 'cloud', cap: 'cloud' },
  backyard: { body: 'snow', cap: 'snow' },
  workshop: { body: 'darkplank', cap: 'stone', capTex: 'oak' },
  treasure: { body: 'cobble', cap: 'stone', capTex: 'sandstone' },
  toys: oakOak, dollhouse: oakOak, cookiejar: oakOak, toystore: oakOak, copyroom: oakOak, twirlan: oakOak,
  sedra: oakOak, gallery: oakOak, paint: oakOak,
  dips: { body: 'granite', cap: 'stone', capTex: 'granite', bodyShade: 'rgba(120,125,130,.35)' },
  chomp: { body: 'sandstone', cap: 'stone', capTex: 'sandstone', bodyShade: 'rgba(30,110,150,.18)' },
};

const CAP_SHADE = 'rgba(255,255,255,.18)';

// The material of a live level or room record: a level by its key, then its theme; a room by its theme.
export function matFor(L) {
  const m = (!L.room && MAT[L.key]) || MAT[L.theme] || MAT.hills;
  return { capTex: m.body, capShade: CAP_SHADE, ...m };
}
