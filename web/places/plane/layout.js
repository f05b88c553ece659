// The airliner cabin's measures and seat plan, in metres: x across the cabin (left window side −), z along it
// (front +), y up. Seats face the front; a yaw of 0 looks aft. Also the walk limits and the seat pods the
// player walks round, and who sits where for a given player.

export const AIRLINE = 'Skylark Airways';

export const COLS = { A: -2.12, D: -0.42, G: 0.42, K: 2.12 };
export const COL_NAMES = ['A', 'D', 'G', 'K'];
export const ROWS = 6;
export const rowZ = (r) => -1.95 * r;

export const CABIN = { front: 3.5, aft: -11.0, wall: 2.62, ceiling: 2.56, tubeR: 2.92, tubeY: 1.22 };
export const SCREEN = { w: 0.5, h: 0.3, y: 1.02, ahead: 1.12 };
export const START = { x: -1.32, z: 2.4, yaw: 0 };
export const MY_SEAT = { x: COLS.A, z: 0 };
export const SIT_SPOT = { x: -1.3, z: 0.15 };
export const NEAR_SEAT = 1.15;
export const SEAT_H = 0.455;

// Who sits where, row by row, columns A, D, G, K (null: an empty seat; every place has a seat).
export const PLAN = [
  ['pimbo', 'ruver', 'mommy', 'luzzi'],
  ['luzzidrennic', 'dorvy', 'tarvo', 'wenla'],
  ['luzzio', 'havrel', 'meksa', 'yarnio'],
  ['teppor', 'nuvela', 'gudri', 'anwe'],
  ['yarni', 'kesli', 'pelno', 'tiblo'],
  [null, 'kavri', 'nodrel', null],
];
export const PAPER = new Set(['kavri', 'nodrel']);
export const LAP = { child: 'pelnobaby', parent: 'nuvela' };

// All 24 seats as { row, col, x, z, id } for player `me`: the player always has 1A (id null there); the person
// planned for 1A takes the seat planned for the player, and is left out when the player has none.
export function seatPlan(me) {
  const firstA = PLAN[0][0];
  const seats = [];
  PLAN.forEach((row, r) => row.forEach((planned, c) => {
    const col = COL_NAMES[c];
    let id = planned;
    if (r === 0 && c === 0) id = null;
    else if (planned === me) id = firstA === me ? null : firstA;
    seats.push({ row: r, col, x: COLS[col], z: rowZ(r), id });
  }));
  return seats;
}

// Where the lap child sits: the seat of its parent, when both are seated and neither is the player.
export function lapSeat(seats, me) {
  if (me === LAP.child || me === LAP.parent) return null;
  return seats.find((s) => s.id === LAP.parent) || null;
}

// Walk blockers [x0, z0, x1, z1]: each seat's pod (the shell round the seat, from 0.55 m behind it to 1.24 m
// in front) and the galley unit by the door.
export function blockers() {
  const list = [];
  PLAN.forEach((row, r) => row.forEach((_, c) => {
    const x = COLS[COL_NAMES[c]], z = rowZ(r);
    list.push([x - 0.47, z - 0.55, x + 0.47, z + 1.24]);
  }));
  list.push([1.05, 2.8, 2.7, 3.6]);
  return list;
}

export const BODY = 0.22;
export const isBlocked = (x, z, rects) => Math.abs(x) > 2.32 || z > 3.2 || z < -10.7
  || rects.some(([x0, z0, x1, z1]) => x > x0 - BODY && x < x1 + BODY && z > z0 - BODY && z < z1 + BODY);

export const nearSeat = (x, z) => Math.hypot(x - SIT_SPOT.x, z - SIT_SPOT.z) < NEAR_SEAT;

// The player's eye standing and seated, from the character's height in the 3D places.
export const standingEye = (h3) => Math.max(0.6, Math.min(1.45, 0.9 * h3));
export const seatedEye = (h3) => Math.max(0.72, Math.min(1.08, 0.42 + 0.4 * h3));
