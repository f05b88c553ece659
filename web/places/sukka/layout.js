// The rooftop's measures in metres: x across the building, z from the street (+10.2) to the back (−10.2),
// y up; yaw 0 looks toward −z, at the sukkah. The roof, the sukkah, the long table, the coin, the family
// at the table and where each of them sits, and the walk blockers ([x0, z0, x1, z1] floor rectangles).

export const ROOF = {
  x0: 1.6, x1: 8.9, z0: -10.2, z1: 10.2, parapet: 0.95, frontParapet: 0.8, rail: 1.0,
  ladder: { x: 3.4, z: 10.2 }, start: { x: 3.4, z: 9.75, yaw: 0 },
  bulkhead: { x0: 7.0, x1: 8.9, z0: 1.0, z1: 6.2, h: 2.65, slope: 0.02 },
  tile: 0.6, gap: 2.5,
  skylights: [{ x0: 4.6, x1: 5.7, z0: 7.3, z1: 8.4 }, { x0: 6.6, x1: 7.6, z0: -0.15, z1: 0.65 }],
  bin: { x: 2.0, z: 8.7 },
  loungers: [{ x: 6.6, z: 8.6, ry: 2.6 }, { x: 7.6, z: 7.9, ry: 2.3 }, { x: 7.9, z: 9.3, ry: 3.2 }],
  neighbourLeft: -0.3, neighbourRight: 0.25,
};
// The caged skylight between the parapet and the open walkway beside the bulkhead.
ROOF.cage = { z0: 2.9, z1: 6.2, h: 1.85, x0: ROOF.x0 + 0.06, x1: ROOF.bulkhead.x0 - ROOF.gap * ROOF.tile };

export const SUKKA = { x0: 1.95, x1: 8.55, z0: -10.0, z1: 0.2, h: 2.75, door: { x0: 2.5, x1: 4.3 }, floor: 0.06 };

export const TABLE = { x: 5.25, w: 2.2, head: -8.3, top: 0.76, spacing: 0.62 };

export const BIGCOIN = { x: 4.5, y: 1.6, z: -8.7 };
export const EYE = 1.6;

// The family: side (head, men, women, floor), seated height h (m, floor to crown), and the flags of the
// ones who sing, whose feet dangle (lift), who sit in a high chair, and the idle children shown from their
// standing picture (cf: the kept top share) with legs made of shapes.
export const PEOPLE = [
  { id: 'ruver', side: 'head', h: 1.46, sing: true },
  { id: 'gudri', side: 'men', h: 1.45, sing: true },
  { id: 'pelno', side: 'men', h: 1.45, sing: true },
  { id: 'tarvo', side: 'men', h: 1.45, sing: true },
  { id: 'havrel', side: 'men', h: 1.45, sing: true },
  { id: 'nodrel', side: 'men', h: 1.40, sing: true },
  { id: 'kavri', side: 'men', h: 1.38, sing: true },
  { id: 'pimbo', side: 'men', h: 0.82, lift: 0.30, sing: true },
  { id: 'luzzidrennic', side: 'men', h: 0.92, lift: 0.08 },
  { id: 'wenla', side: 'men', h: 0.72, lift: 0.36, high: true },
  { id: 'teppor', side: 'men', h: 0.98, idle: true, cf: 0.56, legs: '#1b1b1f', shoes: '#111111' },
  { id: 'mommy', side: 'women', h: 1.26 },
  { id: 'nuvela', side: 'women', h: 1.26 },
  { id: 'anwe', side: 'women', h: 0.88, idle: true, cf: 0.56, high: true, legs: '#1b1b1f', shoes: '#111111' },
  { id: 'kesli', side: 'women', h: 1.26 },
  { id: 'dorvy', side: 'women', h: 1.26 },
  { id: 'meksa', side: 'women', h: 1.27 },
  { id: 'luzzio', side: 'women', h: 0.80, lookLeft: true, lift: 0.17 },
  { id: 'yarnio', side: 'women', h: 0.60, lookLeft: true, lift: 0.36, high: true },
  { id: 'tiblo', side: 'women', h: 1.05 },
  { id: 'yarni', side: 'women', h: 1.01, lookLeft: true },
  { id: 'luzzi', side: 'women', h: 0.98, lookLeft: true },
  { id: 'pelnobaby', side: 'floor', h: 0.64, idle: true, cf: 0.6, legs: '#f4f4f2', by: 'nuvela' },
];

const count = (side) => PEOPLE.filter((p) => p.side === side).length;
export const TABLE_LEN = Math.max(3.6, Math.max(count('men'), count('women')) * TABLE.spacing + 0.8);
export const TABLE_END = TABLE.head + TABLE_LEN;
export const MEN_X = TABLE.x - TABLE.w / 2 - 0.36;
export const WOMEN_X = TABLE.x + TABLE.w / 2 + 0.36;
export const seatZ = (i) => TABLE.head + 0.75 + TABLE.spacing * i;
export const RUVER_CHAIR_Z = -8.8;
export const RUVER_PIC_Z = -8.72;

// Each person's seat: { ...person, x, z, dir (+1 looks toward +x, −1 toward −x, 0 down the table) }; the
// baby lies in his bouncer behind his mother's chair.
export function seating() {
  const idx = { men: 0, women: 0 };
  const seats = PEOPLE.map((p) => {
    if (p.side === 'head') return { ...p, x: TABLE.x, z: RUVER_PIC_Z, dir: 0 };
    if (p.side === 'floor') return { ...p };
    const i = idx[p.side]++;
    return p.side === 'men' ? { ...p, x: MEN_X, z: seatZ(i), dir: 1 } : { ...p, x: WOMEN_X, z: seatZ(i), dir: -1 };
  });
  for (const s of seats) {
    if (s.side !== 'floor') continue;
    const mother = seats.find((q) => q.id === s.by);
    Object.assign(s, { x: mother.x + 0.56, z: mother.z + 0.34, dir: -1 });
  }
  return seats;
}

// Inside the sukkah (the song starts on the first step in).
export const insideSukka = (x, z) => x > SUKKA.x0 && x < SUKKA.x1 && z > SUKKA.z0 && z < SUKKA.z1;

// The five drapes: the two back corners behind Ruver (reaching only 0.1 m toward the table, so one can
// walk behind his chair), the front right corner, and the two sides of the opening, tied back. Each is
// { x, z } where it hangs and its blocker.
const D = 0.5;
export const DRAPES = [
  { x: SUKKA.x0 + 0.2, z: SUKKA.z0 + 0.2, rect: [SUKKA.x0, SUKKA.z0, SUKKA.x0 + D, SUKKA.z0 + 0.1 + 0.08] },
  { x: SUKKA.x1 - 0.2, z: SUKKA.z0 + 0.2, rect: [SUKKA.x1 - D, SUKKA.z0, SUKKA.x1, SUKKA.z0 + 0.1 + 0.08] },
  { x: SUKKA.x1 - 0.2, z: SUKKA.z1 - 0.2, rect: [SUKKA.x1 - D, SUKKA.z1 - D, SUKKA.x1, SUKKA.z1] },
  { x: SUKKA.door.x0 + 0.12, z: SUKKA.z1 - 0.14, rect: [SUKKA.door.x0, SUKKA.z1 - D, SUKKA.door.x0 + 0.2, SUKKA.z1] },
  { x: SUKKA.door.x1 - 0.12, z: SUKKA.z1 - 0.14, rect: [SUKKA.door.x1 - 0.2, SUKKA.z1 - D, SUKKA.door.x1, SUKKA.z1] },
];
export const FLOWERS = [{ x: SUKKA.x0 + 0.4, z: SUKKA.z0 + 0.45 }, { x: SUKKA.x1 - 0.4, z: SUKKA.z0 + 0.45 }, { x: SUKKA.x1 - 0.4, z: SUKKA.z1 - 0.5 }];

// The sukkah's wall pieces, 0.16 m thick: back, two sides, and the front on both sides of the opening.
const T = 0.16;
export const WALLS = [
  [SUKKA.x0, SUKKA.z0 - T / 2, SUKKA.x1, SUKKA.z0 + T / 2],
  [SUKKA.x0 - T / 2, SUKKA.z0, SUKKA.x0 + T / 2, SUKKA.z1],
  [SUKKA.x1 - T / 2, SUKKA.z0, SUKKA.x1 + T / 2, SUKKA.z1],
  [SUKKA.x0, SUKKA.z1 - T / 2, SUKKA.door.x0, SUKKA.z1 + T / 2],
  [SUKKA.door.x1, SUKKA.z1 - T / 2, SUKKA.x1, SUKKA.z1 + T / 2],
];

function blockers() {
  const b = ROOF.bulkhead, c = ROOF.cage;
  const sq = (x, z, s) => [x - s / 2, z - s / 2, x + s / 2, z + s / 2];
  const seatsMen = seating().filter((s) => s.side === 'men'), seatsWomen = seating().filter((s) => s.side === 'women');
  const row = (list, x0, x1) => [x0, list[0].z - 0.45, x1, list[list.length - 1].z + 0.45];
  const baby = seating().find((s) => s.side === 'floor');
  const rects = [
    [-100, -100, 1.65, 100], [8.85, -100, 100, 100], [-100, -100, 100, -10.15], [-100, 10.15, 100, 100],
    [b.x0, b.z0, 100, b.z1 + 0.02],
    [c.x0, c.z0, c.x1, c.z1],
    sq(ROOF.bin.x, ROOF.bin.z, 0.6),
    ...ROOF.loungers.map((l) => sq(l.x, l.z, 0.7)),
    ...WALLS,
    [TABLE.x - TABLE.w / 2 - 0.05, TABLE.head - 0.05, TABLE.x + TABLE.w / 2 + 0.05, TABLE_END + 0.05],
    [TABLE.x - 0.4, -8.9, TABLE.x + 0.4, -8.3],
    row(seatsMen, MEN_X - 0.4, MEN_X + 0.3),
    row(seatsWomen, WOMEN_X - 0.3, WOMEN_X + 0.4),
    sq(baby.x, baby.z, 0.5),
    ...FLOWERS.map((f) => sq(f.x, f.z, 0.56)),
  ];
  for (const d of DRAPES) rects.push(d.rect);
  return rects;
}
export const BLOCKERS = blockers();
