// The pool yard's measures: the drone flight's camera keyframes over the aerial picture, the garden path's
// points on its picture, the yard in scene units, the swimming children and their ring colours. The
// picture points are also in the pictures' manifest (assets/pool/points.json), which wins when it loads.

export const H = 360; // the screen is always 360 units tall

// The flight: 7.4 s; t is the share of it, the rest are fractions of the aerial picture.
export const FLIGHT = {
  seconds: 7.4,
  skipAfter: 1.2,
  keys: [
    { t: 0.00, cx: 0.50, cy: 0.86, vh: 0.30, dx: 0.50, dy: 1.04, ds: 1.30 },
    { t: 0.22, cx: 0.50, cy: 0.66, vh: 0.36, dx: 0.50, dy: 0.70, ds: 1.20 },
    { t: 0.46, cx: 0.50, cy: 0.40, vh: 0.42, dx: 0.50, dy: 0.36, ds: 1.10 },
    { t: 0.72, cx: 0.52, cy: 0.22, vh: 0.36, dx: 0.55, dy: 0.21, ds: 0.90 },
    { t: 1.00, cx: 0.58, cy: 0.14, vh: 0.24, dx: 0.64, dy: 0.15, ds: 0.60 },
  ],
};

export const GARDEN = {
  scale: 1.15,
  aspect: 2.667, // until the picture loads
  ground: 0.935,
  fountain: { x: 0.50, y: 0.395 },
  lanterns: [[0.333, 0.50], [0.411, 0.525], [0.59, 0.525], [0.669, 0.50]],
  petals: true,
  start: 40,
  leftEnd: 14,
};

export const YARD = {
  w: 2150,
  ground: 280,
  back: 224,
  pool: { x0: 520, x1: 1600, surf: 288, floor: 354 },
  fall: { x0: 1600, x1: 1656, top: 214 },
  // Two stone steps at the pool's right end, against the waterfall wall: a swimmer climbs out onto the
  // lower one and walks up them onto the wall, from which the far deck and its coin are reached.
  steps: [{ x0: 1566, x1: 1584, top: 264 }, { x0: 1584, x1: 1600, top: 238 }],
  big: { x: 2050, y: 178, after: 8 },
  exitX: 24,
  // The nearest the player's centre comes to the yard's right end, where the camera stops: half the widest
  // player picture at the yard's height (a running figure, about 23 units) with room to spare.
  edge: 28,
  droneLand: 420,
  gateStart: 40,
};

// Where the water ends on the right: the face of the first step, which stands on the pool's floor.
export const POOL_END = YARD.steps[0].x0;

export const PLAYER_H = { garden: 66, yard: 62 };

export const SWIMMERS = ['luzzi', 'luzzio', 'luzzidrennic', 'yarnio', 'teppor', 'anwe', 'pelnobaby', 'wenla', 'pimbo'];
export const DEPTHS = [0.2, 0.62, 0.38, 0.85, 0.28, 0.7, 0.5, 0.15, 0.78];
// The characters whose standing picture is side-on.
export const SIDE_IDLE = ['teppor', 'anwe', 'pelnobaby'];

// Ring colours by the child's place in the swimming list, repeating: [colour, stripe colour or null].
export const RINGS = [
  ['#ff5fa2', null], ['#2f8cff', null], ['#ffd21f', null], ['#ff4b3e', '#ffffff'], ['#28c98a', null],
  ['#a45cff', '#ffffff'], ['#ff9a1f', null], ['#1fc6e0', '#ffffff'], ['#ff5fa2', '#fff27a'],
];

// Takes the measured garden points from the manifest into GARDEN (a missing field keeps its value).
export function applyPoints(points) {
  const g = points && points.garden;
  if (!g) return;
  for (const k of ['ground', 'aspect']) if (Number.isFinite(g[k])) GARDEN[k] = g[k];
  if (g.fountain && Number.isFinite(g.fountain.x)) GARDEN.fountain = { x: g.fountain.x, y: g.fountain.y };
  if (Array.isArray(g.lanterns) && g.lanterns.length) GARDEN.lanterns = g.lanterns.map(([x, y]) => [x, y]);
}
