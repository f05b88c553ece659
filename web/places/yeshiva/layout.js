// The classroom's fixed layout in metres (x across, z from the stage (−) to the back (+), y up): the room,
// the side door, the windows, the stage, the U of tables, the seat spots and who sits where, and the walk
// blockers.

export const ROOM = { x0: -3.8, x1: 3.8, z0: -5.0, z1: 4.0, h: 3.2 };
export const DOOR = { z: -3.15, half: 0.5, h: 2.15, open: 1.5 };
export const TABLE_H = 0.76;
export const WIN = { zs: [-2.3, 0.0, 2.2], w: 1.3, y0: 1.12, y1: 2.86, depth: 0.2 };
export const STAGE = { w: 3.2, d: 1.4, h: 0.28, x: 0, z: -4.3, step: { w: 1.0, d: 0.32, h: 0.14, z: -3.45 } };
export const STAGE_AREA = { x0: -1.6, x1: 1.6, z0: -5.0, z1: -3.6 };
export const DOOR_POINT = { x: ROOM.x1 - 0.3, z: DOOR.z };
export const LINE_UP = { x: ROOM.x1 - 1.0, z: DOOR.z };     // where the walk-in ends and the walk-out lines up
export const RUVER_AT = { x: 0, y: STAGE.h, z: -4.45 };
export const RUVER = { img: 'ruver.webp', mp4: 'ruver.mp4', webm: 'ruver.webm', ar: 2 / 3, h: 1.12, lift: 0.85,
  lectern: { w: 0.55, h: 0.86, d: 0.32, x: -0.005 } };
export const COIN_AT = { x: -0.8, y: 1.7, z: -4.3 };
export const VOICE_AT = [0, 1.95, -4.35];

// The U: [x0, z0, x1, z1] of the left, right and back tables.
export const TABLES = [[-3.0, -2.6, -2.4, 2.65], [2.4, -2.6, 3.0, 2.65], [-3.0, 2.65, 3.0, 3.2]];
export const BENCHES = [{ x: -3.4, z: 0.0, len: 5.4, along: 'z' }, { x: 3.4, z: 0.0, len: 5.4, along: 'z' }, { x: 0, z: 3.55, len: 6.4, along: 'x' }];
export const BENCH_H = 0.45;

// The 24 seat spots: 8 on the left (facing +x), 8 at the back (facing the front), 8 on the right (facing −x).
export const SPOTS = [
  ...Array.from({ length: 8 }, (_, i) => ({ x: -3.1, z: -2.3 + 0.66 * i, row: 'left' })),
  ...Array.from({ length: 8 }, (_, i) => ({ x: -2.45 + 0.7 * i, z: 3.3, row: 'back' })),
  ...Array.from({ length: 8 }, (_, i) => ({ x: 3.1, z: -2.3 + 0.66 * i, row: 'right' })),
];
// Spot → picture; the 25th boy stands at the right front bookcase.
export const SEATING = ['lk-sd1a', 'lk-sd2a', 'lk-sd2b', 'lk-st1a', 'lk-sd3b', 'lk-sd4b', 'lk-sd3a', 'lk-sd1c',
  'lk-bk1b', 'lk-bk2a', 'lk-bk1a', 'lk-bk2b', 'lk-bk1c', 'lk-bk2c', 'ch-c1', 'lk-st1c',
  'lk-sd1b', 'lk-sd2c', 'lk-sd4a', 'lk-sd3c', 'lk-st1b', 'lk-sd4c', 'lk-sd2b', 'lk-sd3b'];
export const READER = { img: 'lk-st1d', x: 2.55, z: -4.22, angle: -0.5, tint: '#e8e2da' };
export const TINTS = ['#ece6dd', '#e6e0d8', '#f0e9df', '#e2ddd6', '#ebe4da'];

const FAR = 50;
// Walk blockers [x0, z0, x1, z1]: walls (moved 0.25 m in), front bookcases, tables and the seating zones,
// the bin by the door, the chair on the stage, the standing reader and the lectern.
export const BLOCKERS = [
  [-FAR, -FAR, ROOM.x0 + 0.25, FAR], [ROOM.x1 - 0.25, -FAR, FAR, FAR], [-FAR, -FAR, FAR, ROOM.z0 + 0.25], [-FAR, ROOM.z1 - 0.25, FAR, FAR],
  [-3.7, -5.0, -1.7, -4.55], [1.7, -5.0, 3.7, -4.55],
  ...TABLES,
  [-4, -2.75, -2.4, 4], [2.4, -2.75, 4, 4], [-4, 2.6, 4, 4],
  [3.3, -4.5, 3.8, -4.1], [0.65, -4.9, 1.25, -4.3],
  [READER.x - 0.25, READER.z - 0.2, READER.x + 0.25, READER.z + 0.2],
  [-0.45, -4.9, 0.45, -4.0],
];

export const onStage = (x, z) => x >= STAGE_AREA.x0 && x <= STAGE_AREA.x1 && z >= STAGE_AREA.z0 && z <= STAGE_AREA.z1;
export const wrapAngle = (a) => Math.atan2(Math.sin(a), Math.cos(a));
