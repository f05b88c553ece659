// The points the castle stage reads from its pictures, as fractions of each picture's width and height. The
// picture generator (assetgen/boss) draws the pictures to these same numbers and its tests hold them there.

export const STAGE_PICTURES = {
  hall: 'assets/real/castle-lava.jpg?v=1',
  island: 'assets/real/fire-island.webp?v=1',
  fortress: 'assets/real/fire-castle.webp?v=1',
  flame: 'assets/real/fire-col.webp?v=1',
  basalt: 'assets/real/tex/basalt.jpg?v=1',
  basaltGlow: 'assets/real/tex/basalt-glow.webp?v=1',
  lava: 'assets/real/tex/lava.jpg?v=1',
  tempterA: 'assets/real/tempter-a.webp?v=1',
  tempterB: 'assets/real/tempter-b.webp?v=1',
};

// The tempter's eyes on his two pictures (a reaching, b with raised arms); both pictures face left.
export const TEMPTER_EYES = {
  a: [[0.343, 0.091], [0.391, 0.084]],
  b: [[0.430, 0.087], [0.462, 0.078]],
};
// The raised hand of picture b, where the fire glow burns.
export const TEMPTER_HAND_B = [0.25, 0.02];

// Where the crack lines start on his body, in the order they are taken (3 per hit).
export const CRACK_STARTS = [[0.47, 0.30], [0.52, 0.55], [0.44, 0.75], [0.56, 0.40], [0.50, 0.88], [0.40, 0.48],
  [0.60, 0.68], [0.48, 0.20], [0.53, 0.62]];

// The fortress of fire is 3:2 (width:height); its gate, where the glow sits and he walks out, at this point.
export const FORTRESS = { aspect: 1.5, gate: [0.50, 0.62] };
