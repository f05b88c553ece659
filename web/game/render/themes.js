// The colour themes of levels and rooms: the five level themes here, joined by the room themes the room
// script publishes (GH_ROOM_THEMES). Every drawer that needs a theme's colours asks `themeOf`.

const HILLS_BRICK = ['#d9783a', '#a24f22', '#f2a46a'];

export const THEMES = {
  hills: {
    sky: ['#6ec6ff', '#bfe9ff'], ground: ['#c98d4b', '#a8703a', '#7a4f28'], top: '#58b837', top2: '#3d8f25',
    brick: HILLS_BRICK, stone: ['#d8c59a', '#b29a6b', '#8a744a'], plat: ['#a0662f', '#6e4320'], col: ['#f1ead8', '#c9bfa6'],
  },
  cave: {
    sky: ['#141a33', '#2a2346'], ground: ['#6d6a8a', '#55526f', '#3a3852'], top: '#8f8bb4', top2: '#6d6a8a',
    brick: ['#4f7fbf', '#2f507f', '#86b3ea'], stone: ['#7b78a0', '#5c5980', '#3f3d5c'], plat: ['#7a6a55', '#4b3f30'],
    col: ['#b8b3d6', '#8984ad'],
  },
  sky: {
    sky: ['#ff9a6b', '#ffe0a0'], ground: ['#e2c69a', '#c4a574', '#9c7d4f'], top: '#7cc448', top2: '#5a9a30',
    brick: HILLS_BRICK, stone: ['#f2e2bf', '#d4bf93', '#a8925f'], plat: ['#ffffff', '#d7e6f5'], col: ['#f7f0dc', '#d9cfb2'],
    cloud: true,
  },
  fort: {
    sky: ['#0d1030', '#2b2560'], ground: ['#8a8a96', '#6c6c78', '#4a4a55'], top: '#a3a3b3', top2: '#7d7d8c',
    brick: ['#f4f6fb', '#c9d3e3', '#ffffff'], stone: ['#9a96a8', '#77738a', '#55516a'], plat: ['#8a5a30', '#5a3a1e'],
    col: ['#cfcadb', '#a19cb3'], cloud: true,
  },
  temple: {
    sky: ['#0b0f2a', '#26306b'], ground: ['#d6b97c', '#b8985a', '#8c6f3a'], top: '#e8d29a', top2: '#c9ad6c',
    brick: ['#d9a04a', '#9c6a22', '#f7cf7f'], stone: ['#e6d3a3', '#c4ab72', '#9c844c'], plat: ['#e6c46a', '#a8862e'],
    col: ['#fff3d4', '#d8c79c'],
  },
};

// The theme record of a name, looking in the room themes as well; `hills` when the name is unknown.
export function themeOf(name) {
  const rooms = (typeof window !== 'undefined' && window.GH_ROOM_THEMES) || {};
  return THEMES[name] || rooms[name] || THEMES.hills;
}

// Mean luminance (0..1) of a '#rgb' or '#rrggbb' colour, weighted 0.3 R + 0.59 G + 0.11 B.
export function luma(hex) {
  const [r, g, b] = rgbOf(hex);
  return (0.3 * r + 0.59 * g + 0.11 * b) / 255;
}

// [r, g, b] of a '#rgb' or '#rrggbb' colour.
export function rgbOf(hex) {
  let h = String(hex).replace('#', '');
  if (h.length === 3) h = h.split('').map((c) => c + c).join('');
  const n = parseInt(h, 16) || 0;
  return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
}
