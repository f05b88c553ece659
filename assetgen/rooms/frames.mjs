// The framing of every room's back wall: its size, where its own floor meets the wall, and the measured
// points the game reads (as fractions of the picture). The pictures are drawn to these numbers and the
// manifest the game reads is written from them, so the two cannot drift.

// Most walls: wider than a screen, panned across the room; the wall meets the floor about where the room's
// floor row stands on screen.
export const WALL = { width: 1920, height: 800, floor: 0.8 };

// Rooms that draw their own back wall, and the lake whose horizon the sunset follows.
export const POINTS = {
  // The dance studio: the studio's sign is drawn on the blank wall panel.
  twirlan: { width: 2000, height: 900, floor: 0.8, panel: { x0: 0.305, x1: 0.695, y0: 0.05, y1: 0.36, room: 56 }, signFy: 0.13 },
  // The evening playground, placed like the stage: the room floor and the ground line where the swings stand.
  swings: { width: 1536, height: 1024, floor: 0.86, ground: 0.81 },
  // The arena stage: the dancers' floor, the stage's front edge, the LED wall, the truss lamps, the pyro points.
  dancestage: {
    width: 1536, height: 1024, floor: 0.85, dancers: 0.8, front: 0.875,
    led: { x0: 0.228, x1: 0.778, y0: 0.392, y1: 0.665 },
    lamps: { y: 0.345, x: [0.265, 0.345, 0.425, 0.5, 0.575, 0.655, 0.735] },
    pyro: [0.17, 0.33, 0.67, 0.83],
  },
  // The lake at dusk: the far shore at the horizon (the room draws the sun and its glitter on the water).
  sedra: { width: 1920, height: 800, floor: 0.8, horizon: 0.41 },
  // The deep sea is long: the chase room is 120 tiles wide.
  chomp: { width: 2400, height: 800, floor: 0.8 },
};

// The picture of each room, by room id.
export const WALL_FILES = {
  toystore: 'toystore', throne: 'throne', copyroom: 'copyroom', simcha: 'simcha', twirlan: 'twirlan',
  chomp: 'chomp', sedra: 'sedra_lake', paint: 'paint', swings: 'swings-bg', dancestage: 'dancestage2', dips: 'dips',
  hgallery: 'gallery', kitchen: 'kitchen', living: 'living', cellar: 'cellar', roof: 'roof', toys: 'toys',
  clouds: 'clouds', workshop: 'workshop', backyard: 'backyard', dollhouse: 'dollhouse', treasure: 'treasure',
  cookiejar: 'cookiejar',
};

export const wallPath = (id) => `assets/real/rooms/${WALL_FILES[id]}.jpg`;
export const frameOf = (id) => ({ ...WALL, ...(POINTS[id] || {}) });
