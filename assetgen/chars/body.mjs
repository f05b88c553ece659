// Body proportions per age group and build, in figure units: a standing figure is 100 units from the top
// of its head (or hat) to its soles. Hips and knees sit on fixed lines of the front picture, because the
// game cuts the standing pictures there (seats, swings, the sukkah table).

const AGES = {
  //        head height/width, neck, half-widths of shoulders, waist, hips; arm and leg widths; hand radius
  elder:   { headH: 20, headW: 17, neck: 2.5, shoulder: 14, waist: 11, hip: 11, arm: 6, leg: 8, hand: 3.1, hipY: 55, kneeY: 76, handY: 66 },
  adult:   { headH: 20, headW: 16.5, neck: 2.5, shoulder: 13.5, waist: 10, hip: 10.5, arm: 5.8, leg: 7.6, hand: 3.0, hipY: 55, kneeY: 76, handY: 66 },
  youth:   { headH: 19.5, headW: 16, neck: 2.6, shoulder: 13, waist: 9.5, hip: 10, arm: 5.5, leg: 7.2, hand: 2.9, hipY: 55, kneeY: 76, handY: 65.5 },
  teen:    { headH: 21, headW: 17, neck: 2.4, shoulder: 11.5, waist: 8.5, hip: 10, arm: 5, leg: 6.6, hand: 2.9, hipY: 55, kneeY: 76, handY: 64.5 },
  girl:    { headH: 23, headW: 19.5, neck: 2, shoulder: 11.5, waist: 9.5, hip: 10.5, arm: 5.2, leg: 6.8, hand: 2.7, hipY: 55, kneeY: 76, handY: 64 },
  little:  { headH: 26, headW: 23, neck: 1.2, shoulder: 11.5, waist: 11, hip: 12.5, arm: 6.4, leg: 10, hand: 4.2, hipY: 55, kneeY: 77, handY: 63, handX: 16 },
  toddler: { headH: 27, headW: 24, neck: 1, shoulder: 11.5, waist: 11.5, hip: 13, arm: 6.8, leg: 10.8, hand: 4.3, hipY: 55, kneeY: 77, handY: 63, handX: 16.5 },
  baby:    { headH: 33, headW: 30, neck: 0.6, shoulder: 13, waist: 14, hip: 15.5, arm: 8, leg: 12.5, hand: 4.6, hipY: 60, kneeY: 74, handY: 63, handX: 19.5 },
};

const BUILDS = { stout: { shoulder: 1.2, waist: 2.4, hip: 1.6 }, broad: { shoulder: 1.5, waist: 0.6, hip: 0.5, arm: 1.6, hand: 0.6 } };

// How far a head covering or hair style rises above the crown, in units (sets where the head begins).
const ABOVE_CROWN = { hat: 10.5, kippah: 1.2, snood: 4.5, tichel: 4, wighat: 5.5 };
const HAIR_ABOVE = { short: 1.4, bob: 2, long: 2, braid: 2, pony: 2, pigtails: 2, curls: 3.2, buns: 4.5, topknot: 5.5, wisp: 1.2 };

export function proportions(person) {
  const a = { ...AGES[person.age] };
  const b = BUILDS[person.build];
  if (b) for (const k of Object.keys(b)) a[k] += b[k];
  if (person.sex === 'f' && ['adult', 'elder', 'youth'].includes(person.age)) {
    a.shoulder -= 1.8; a.waist -= 0.6; a.headW -= 0.8; a.arm -= 0.6; a.hip += 0.8;
  }
  if (person.cover?.kind === 'hat' && person.cover.round) a.hatExtra = 1; // a taller, rounder crown
  return a;
}

// Where the crown of the head lies below the picture's top, in units.
export function aboveCrown(person) {
  const kind = person.cover?.kind;
  let up = kind ? ABOVE_CROWN[kind] : HAIR_ABOVE[person.hair.style] ?? 1.5;
  if (kind === 'hat' && person.cover.round) up += 1;
  if (!kind && person.hair.bow) up = Math.max(up, 4);
  return up;
}

// The key lines of a standing front (or back) view. `fit` may move hips and knees so that they land on
// their measured fractions of the final crop (see render.mjs).
export function standingLayout(person, fit = {}) {
  const p = proportions(person);
  const crown = aboveCrown(person);
  const chin = crown + p.headH;
  const shoulderY = chin + p.neck;
  return {
    p, crown, chin, shoulderY,
    headCY: crown + p.headH / 2,
    hipY: fit.hipY ?? p.hipY,
    kneeY: fit.kneeY ?? p.kneeY,
    handY: p.handY,
    footY: 100,
  };
}

// The measured lines the standing front picture must meet (fractions of its height from the top).
export function targetLines(person) {
  const p = AGES[person.age];
  return { hip: p.hipY / 100, knee: p.kneeY / 100 };
}
