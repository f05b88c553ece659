// What a person wears, reduced to the few colours the figure drawer paints: sleeves, the torso's layers,
// the skirt or trousers, and the hems' lengths for their age.
import { PALETTE, light } from '../kit/index.mjs';

export function outfit(person) {
  const t = person.top;
  const onesie = t.onesie;
  return {
    shirt: onesie ?? t.shirt,
    // the outer layer over the shirt, if any, and whether it is open in front
    outer: t.coat ?? t.cardigan ?? t.vest ?? t.dress ?? null,
    outerKind: t.coat ? (t.long ? 'longcoat' : 'jacket') : t.cardigan ? 'cardigan' : t.vest ? 'vest' : t.dress ? 'pinafore' : null,
    // a dark coat's sleeves catch a little more light than its body, so the arms read against it
    sleeve: t.coat ? light(t.coat, 0.1) : t.cardigan ?? onesie ?? t.shirt,
    shortSleeves: Boolean(t.shortSleeves),
    cuff: (t.coat || t.cardigan) ? t.shirt : null,
    skirt: person.skirt ?? null,
    legs: person.legs,
    shoes: person.shoes,
    bib: t.bib ?? null,
    print: t.print ?? null,
    onesie: Boolean(onesie),
    tzitzit: Boolean(person.tzitzit),
    stringColor: PALETTE.snow,
  };
}

// Where a skirt ends, in figure units from the top (a standing figure is 100 tall).
export function skirtHem(person) {
  return { elder: 90, adult: 89, youth: 89, teen: 88, girl: 84, little: 80, toddler: 79 }[person.age] ?? 86;
}

// Where a long coat ends.
export function coatHem(person) {
  return person.top.long * 100;
}
