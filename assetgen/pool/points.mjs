// Where the pool yard's pictures hold what the place reads: sizes, and points as fractions of a picture
// (x across, y down). The pictures are drawn on these points and the manifest carries them to the game.

export const AERIAL = {
  width: 1800,
  height: 2400,
  street: [0.5, 0.95],
  gate: [0.5, 0.86],
  fountain: [0.5, 0.66],
  roof: [0.5, 0.40],
  roofBack: [0.52, 0.22],
  deck: [0.64, 0.15],
  house: { x0: 0.27, x1: 0.73, y0: 0.25, y1: 0.56 },
  pool: { x0: 0.22, x1: 0.56, y0: 0.095, y1: 0.165 },
};

export const GARDEN = {
  width: 2880,
  height: 1080,
  ground: 0.935,
  path: [0.885, 0.985],
  fountain: { x: 0.50, y: 0.395 },
  lanterns: [[0.333, 0.50], [0.411, 0.525], [0.59, 0.525], [0.669, 0.50]],
};

export const YARD = {
  width: 2400,
  height: 800,
};
