// Small helpers for writing tunes: transposing note lists and chord charts, and a run of equal notes.

// A lead [[note, beats]] moved by k semitones; rests (0) stay rests.
export function transposeLead(lead, k) {
  return lead.map(([n, beats]) => [n ? n + k : 0, beats]);
}

// A chord chart [[root, quality, beats]] moved by k semitones.
export function transposeChords(chords, k) {
  return chords.map(([root, q, beats]) => [root + k, q, beats]);
}

// Notes of equal length: [62, 66, 0] → [[62, b], [66, b], [0, b]].
export function even(notes, beats) {
  return notes.map((n) => [n, beats]);
}
